// Print settings in the options store's file, beside the options it already
// keeps; the PDF folder comes from the options store itself.
#include "print/settings_print_options.h"

#include <QSettings>

#include "kelsira/kelsira.h"
#include "kelsira/preference_options.h"

namespace orvanta {
namespace {
// The options store's own file, opened per use so each write is synced.
QVariant readOption(const char* key) {
  const QSettings options(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  return options.value(key);
}
void writeOption(const char* key, const QVariant& value) {
  QSettings options(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  options.setValue(key, value);
}
}  // namespace

QString SettingsPrintOptions::printFormatsSelected() const {
  return readOption("printFormatsSelected").toString();
}

void SettingsPrintOptions::setPrintFormatsSelected(const QString& text) {
  writeOption("printFormatsSelected", text);
}

void SettingsPrintOptions::setStartPrinting(bool printing) { writeOption("startPrinting", printing); }

void SettingsPrintOptions::setIsMRQPrinting(bool quebec) { writeOption("isMRQPrinting", quebec); }

QString SettingsPrintOptions::pdfFileFolder() const { return kelsira::Kelsira::pdfFileFolder(); }

bool SettingsPrintOptions::showPrintDia() const { return kelsira::PreferenceOptions::showPrintDia(); }

}  // namespace orvanta
