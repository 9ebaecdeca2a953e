// The start page: three command buttons titled from the "MainController"
// string table, re-titled when the language changes.
#include "shell/startup_view_controller.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/tax_localization.h"
#include "kelsira/kelsira.h"
#include "kelsira/preference_notifier.h"

namespace orvanta {
namespace {
QString text(const char* id) { return TaxLocalization::textForId(id, "MainController"); }
}  // namespace

StartupViewController::StartupViewController(QWidget* parent)
    : QWidget(parent),
      heading_(new QLabel),
      openButton_(new QPushButton),
      newButton_(new QPushButton),
      rollForwardButton_(new QPushButton),
      languageButton_(new QPushButton) {
  setObjectName("StartupViewController");
  auto* layout = new QVBoxLayout(this);
  layout->addStretch();
  heading_->setAlignment(Qt::AlignCenter);
  layout->addWidget(heading_);
  for (QPushButton* button : {openButton_, newButton_, rollForwardButton_, languageButton_}) {
    button->setMinimumWidth(260);
    layout->addWidget(button, 0, Qt::AlignHCenter);
  }
  layout->addStretch();
  languageButton_->setVisible(!hideLanguageChange());
  connect(openButton_, &QPushButton::clicked, this, &StartupViewController::openRequested);
  connect(newButton_, &QPushButton::clicked, this, &StartupViewController::newRequested);
  connect(rollForwardButton_, &QPushButton::clicked, this, &StartupViewController::rollForwardRequested);
  connect(kelsira::Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this,
          &StartupViewController::languageChanged);
  languageChanged();
}

QString StartupViewController::titleOpenFile() { return text("titleOpenFile"); }
QString StartupViewController::titleNewFile() { return text("titleNewFile"); }
QString StartupViewController::titleRollForwardFile() { return text("titleRollForwardFile"); }
QString StartupViewController::titleChangeLanguage() { return text("titleChangeLanguage"); }
QString StartupViewController::titleChangeLanguageTo() { return text("titleChangeLanguageTo"); }
QString StartupViewController::titleOrvantaChannel() { return text("titleOrvantaChannel"); }

void StartupViewController::languageChanged() {
  heading_->setText(titleOrvantaChannel());
  openButton_->setText(titleOpenFile());
  newButton_->setText(titleNewFile());
  rollForwardButton_->setText(titleRollForwardFile());
  languageButton_->setText(titleChangeLanguageTo());
}

}  // namespace orvanta
