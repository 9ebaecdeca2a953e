// The options store over QSettings in the user's configuration folder: one
// key per setting, with the defaults kept here.
#include "kelsira/kelsira.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

#include "kelsira/preference_notifier.h"

namespace kelsira {
namespace {

constexpr int kTaxYear = 2025;
constexpr const char* kFormsVersion = "2025_1";

QSettings& store() {
  static QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  return settings;
}

QString documentsFolder(const QString& name) {
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/" + name);
}

// A stored folder is used only when it is an absolute path; anything else
// (empty, relative, damaged) gives the default.
QString folderSetting(const char* key, const QString& fallback) {
  const QString stored = store().value(key).toString();
  if (stored.isEmpty() || !QDir::isAbsolutePath(stored)) return fallback;
  return QDir::cleanPath(stored);
}

}  // namespace

PreferenceNotifier* Kelsira::notifier() {
  static PreferenceNotifier instance;
  return &instance;
}

QString Kelsira::language() {
  return store().value("language").toString() == "French" ? "French" : "English";
}

void Kelsira::setLanguage(const QString& language) {
  store().setValue("language", language == "French" ? "French" : "English");
  emit notifier()->preferenceChanged();
}

bool Kelsira::isEnglish() { return language() == "English"; }

void Kelsira::saveOptions() {
  store().sync();
  emit notifier()->preferenceChanged();
}

int Kelsira::yor() { return kTaxYear; }

bool Kelsira::isStepsMode() { return store().value("isStepsMode", false).toBool(); }
void Kelsira::setIsStepsMode(bool stepsMode) { store().setValue("isStepsMode", stepsMode); }

QString Kelsira::t2ClientFileFolder() {
  return folderSetting("t2ClientFileFolder", documentsFolder("Orvanta T2 2025"));
}
void Kelsira::setT2ClientFileFolder(const QString& folder) { store().setValue("t2ClientFileFolder", folder); }

QString Kelsira::lastYrFileFolder() {
  return folderSetting("lastYrFileFolder", documentsFolder("Orvanta T2 2024"));
}
void Kelsira::setLastYrFileFolder(const QString& folder) { store().setValue("lastYrFileFolder", folder); }

QString Kelsira::pdfFileFolder() { return folderSetting("pdfFileFolder", documentsFolder("Orvanta T2 2025/PDF")); }
void Kelsira::setPdfFileFolder(const QString& folder) { store().setValue("pdfFileFolder", folder); }

QStringList Kelsira::fileExtension() { return {"t225"}; }
QStringList Kelsira::fileExtensionPreviousYear() { return {"t224"}; }

QString Kelsira::formsVersion() { return kFormsVersion; }

}  // namespace kelsira
