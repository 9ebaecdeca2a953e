// The About window's texts from the edition switches and the build stamps.
#include "shell/about_orvanta_controller.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "brassik/date_text.h"
#include "ostrel/orvanta_settings_shared.h"
#include "ostrel/tx_settings.h"

namespace orvanta {

AboutOrvantaController::AboutOrvantaController(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Orvanta");
  auto* layout = new QVBoxLayout(this);
  for (const QString& line : {appHeaderText(), appVersion(), appCertTestingText(), appReleaseDateText()}) {
    if (!line.isEmpty()) layout->addWidget(new QLabel(line));
  }
  if (showBuildDate()) layout->addWidget(new QLabel(appBuildDateText()));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString AboutOrvantaController::appHeaderText() {
  using ostrel::TXSettings;
  return QString("%1 %2 %3 %4")
      .arg("Orvanta", TXSettings::isT2() ? "T2" : "T1", QString::number(TXSettings::YOR()),
           TXSettings::isPROVER() ? "Pro" : "");
}

QString AboutOrvantaController::appVersion() {
  return QString("Version: %1").arg(QCoreApplication::applicationVersion().remove('\n'));
}

QString AboutOrvantaController::appBuildDateText() { return QString("Build Date: %1, %2").arg(__DATE__, __TIME__); }

QString AboutOrvantaController::appReleaseDateText() {
  const std::optional<std::string> release = ostrel::OrvantaSettingsShared::softwareReleaseDate();
  const QDate date = release ? brassik::DateText::fromIsoText(QString::fromStdString(*release)) : QDate();
  if (!date.isValid()) return QString("Release Date: %1").arg(__DATE__);
  return QString("Release Date: %1").arg(brassik::DateText::longEnglishDate(date));
}

QString AboutOrvantaController::appCertTestingText() {
  return ostrel::TXSettings::isCERT() ? "Certification Testing Version" : "";
}

bool AboutOrvantaController::showBuildDate() const { return ostrel::OrvantaSettingsShared::isCERT(); }

int AboutOrvantaController::showModal() { return exec(); }

}  // namespace orvanta
