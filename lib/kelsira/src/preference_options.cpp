// The preference settings in the options store's file: colours as
// "#RRGGBBAA", fonts as QFont descriptions, the defaults kept here. The
// filer's password never reaches the file (see preparer_password.cpp).
#include "kelsira/preference_options.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace kelsira {
namespace {

QSettings& store() {
  static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  return settings;
}

QVariant read(const char* key, const QVariant& fallback) { return store().value(key, fallback); }
void write(const char* key, const QVariant& value) { store().setValue(key, value); }

QString colorText(const QColor& color) {
  return QString("#%1%2%3%4")
      .arg(color.red(), 2, 16, QChar('0'))
      .arg(color.green(), 2, 16, QChar('0'))
      .arg(color.blue(), 2, 16, QChar('0'))
      .arg(color.alpha(), 2, 16, QChar('0'))
      .toUpper();
}

// "#RRGGBBAA" as written by colorText; anything else gives the default.
QColor readColor(const char* key, const QColor& fallback) {
  const QString text = store().value(key).toString();
  if (text.size() != 9 || !text.startsWith('#')) return fallback;
  bool ok = false;
  const uint rgba = text.mid(1).toUInt(&ok, 16);
  if (!ok) return fallback;
  return QColor((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

void writeColor(const char* key, const QColor& color) { write(key, colorText(color)); }

std::optional<QFont> readFont(const char* key) {
  const QString description = store().value(key).toString();
  QFont font;
  if (description.isEmpty() || !font.fromString(description)) return std::nullopt;
  return font;
}

}  // namespace

void PreferenceOptions::initialize() { store().sync(); }

QColor PreferenceOptions::mainBackColor() { return readColor("mainBackColor", QColor(255, 255, 255)); }
void PreferenceOptions::setMainBackColor(const QColor& c) { writeColor("mainBackColor", c); }
QColor PreferenceOptions::spouseBackColor() { return readColor("spouseBackColor", QColor(230, 240, 255)); }
void PreferenceOptions::setSpouseBackColor(const QColor& c) { writeColor("spouseBackColor", c); }
QColor PreferenceOptions::dataEntryCellBackColor() { return readColor("dataEntryCellBackColor", QColor(255, 255, 204)); }
void PreferenceOptions::setDataEntryCellBackColor(const QColor& c) { writeColor("dataEntryCellBackColor", c); }
QColor PreferenceOptions::calculatedCellBackColor() {
  return readColor("calculatedCellBackColor", QColor(235, 235, 235));
}
void PreferenceOptions::setCalculatedCellBackColor(const QColor& c) { writeColor("calculatedCellBackColor", c); }
QColor PreferenceOptions::legtimateOverridenBackColor() {
  return readColor("legtimateOverridenBackColor", QColor(204, 255, 204));
}
void PreferenceOptions::setLegtimateOverridenBackColor(const QColor& c) {
  writeColor("legtimateOverridenBackColor", c);
}
QColor PreferenceOptions::illegtimateOverridenBackColor() {
  return readColor("illegtimateOverridenBackColor", QColor(255, 204, 204));
}
void PreferenceOptions::setIllegtimateOverridenBackColor(const QColor& c) {
  writeColor("illegtimateOverridenBackColor", c);
}

QString PreferenceOptions::languageOfCorrespondance() {
  return read("languageOfCorrespondance", "English").toString();
}
void PreferenceOptions::setLanguageOfCorrespondance(const QString& l) { write("languageOfCorrespondance", l); }

bool PreferenceOptions::zsupress() { return read("zsupress", true).toBool(); }
void PreferenceOptions::setZsupress(bool v) { write("zsupress", v); }
bool PreferenceOptions::allowOverriding() { return read("allowOverriding", true).toBool(); }
void PreferenceOptions::setAllowOverriding(bool v) { write("allowOverriding", v); }
bool PreferenceOptions::useDefaultLegacyFileName() { return read("useDefaultLegacyFileName", true).toBool(); }
void PreferenceOptions::setUseDefaultLegacyFileName(bool v) { write("useDefaultLegacyFileName", v); }
bool PreferenceOptions::showPrintDia() { return read("showPrintDia", false).toBool(); }
void PreferenceOptions::setShowPrintDia(bool v) { write("showPrintDia", v); }
bool PreferenceOptions::encryptXml() { return read("encryptXml", false).toBool(); }
void PreferenceOptions::setEncryptXml(bool v) { write("encryptXml", v); }
bool PreferenceOptions::bDisclaimer() { return read("bDisclaimer", false).toBool(); }
void PreferenceOptions::setBDisclaimer(bool v) { write("bDisclaimer", v); }
QString PreferenceOptions::disclaimerText() { return read("disclaimerText", QString()).toString(); }
void PreferenceOptions::setDisclaimerText(const QString& t) { write("disclaimerText", t); }

bool PreferenceOptions::printHeaderOption() { return read("printHeaderOption", false).toBool(); }
void PreferenceOptions::setPrintHeaderOption(bool v) { write("printHeaderOption", v); }
QString PreferenceOptions::printHeaderUserHeader() { return read("printHeaderUserHeader", QString()).toString(); }
void PreferenceOptions::setPrintHeaderUserHeader(const QString& t) { write("printHeaderUserHeader", t); }
std::optional<QFont> PreferenceOptions::printFontForHeader() { return readFont("printFontForHeader"); }
void PreferenceOptions::setPrintFontForHeader(const QFont& f) { write("printFontForHeader", f.toString()); }
bool PreferenceOptions::printFooterOption() { return read("printFooterOption", false).toBool(); }
void PreferenceOptions::setPrintFooterOption(bool v) { write("printFooterOption", v); }
std::optional<QFont> PreferenceOptions::printFontFotFooter() { return readFont("printFontFotFooter"); }
void PreferenceOptions::setPrintFontFotFooter(const QFont& f) { write("printFontFotFooter", f.toString()); }

QString PreferenceOptions::printerNameChosen() { return read("printerNameChosen", QString()).toString(); }
void PreferenceOptions::setPrinterNameChosen(const QString& p) { write("printerNameChosen", p); }
bool PreferenceOptions::printWaterMark() { return read("printWaterMark", false).toBool(); }
void PreferenceOptions::setPrintWaterMark(bool v) { write("printWaterMark", v); }
bool PreferenceOptions::donotShowPDFValidityPage() { return read("donotShowPDFValidityPage", false).toBool(); }
void PreferenceOptions::setDonotShowPDFValidityPage(bool v) { write("donotShowPDFValidityPage", v); }
bool PreferenceOptions::printBarCode() { return read("printBarCode", false).toBool(); }
void PreferenceOptions::setPrintBarCode(bool v) { write("printBarCode", v); }

QString PreferenceOptions::cifFileFolder() {
  const QString stored = store().value("cifFileFolder").toString();
  if (!stored.isEmpty() && QDir::isAbsolutePath(stored)) return QDir::cleanPath(stored);
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                         "/Orvanta T2 2025/CIF");
}
void PreferenceOptions::setCifFileFolder(const QString& folder) { write("cifFileFolder", folder); }

int PreferenceOptions::autoSaveAfter() { return read("autoSaveAfter", 0).toInt(); }
void PreferenceOptions::setAutoSaveAfter(int minutes) { write("autoSaveAfter", minutes); }
bool PreferenceOptions::pwdProtectionEnabled() { return read("pwdProtectionEnabled", false).toBool(); }
void PreferenceOptions::setPwdProtectionEnabled(bool v) { write("pwdProtectionEnabled", v); }

QString PreferenceOptions::alberta_FirstName() { return read("alberta_FirstName", QString()).toString(); }
void PreferenceOptions::setAlberta_FirstName(const QString& t) { write("alberta_FirstName", t); }
QString PreferenceOptions::alberta_LastName() { return read("alberta_LastName", QString()).toString(); }
void PreferenceOptions::setAlberta_LastName(const QString& t) { write("alberta_LastName", t); }
QString PreferenceOptions::alberta_Position() { return read("alberta_Position", QString()).toString(); }
void PreferenceOptions::setAlberta_Position(const QString& t) { write("alberta_Position", t); }
QString PreferenceOptions::alberta_OrganizationType() {
  return read("alberta_OrganizationType", QString()).toString();
}
void PreferenceOptions::setAlberta_OrganizationType(const QString& t) { write("alberta_OrganizationType", t); }
QString PreferenceOptions::preparerPhone() { return read("preparerPhone", QString()).toString(); }
void PreferenceOptions::setPreparerPhone(const QString& t) { write("preparerPhone", t); }
QString PreferenceOptions::preparerFax() { return read("preparerFax", QString()).toString(); }
void PreferenceOptions::setPreparerFax(const QString& t) { write("preparerFax", t); }
QString PreferenceOptions::preparerEmail() { return read("preparerEmail", QString()).toString(); }
void PreferenceOptions::setPreparerEmail(const QString& t) { write("preparerEmail", t); }

}  // namespace kelsira
