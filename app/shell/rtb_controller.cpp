// The rich-text dialog; its buttons default to "Cancel", "No" and "Yes" in
// the language of the moment it was made, and links open only over https.
#include "shell/rtb_controller.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "kelsira/kelsira.h"

namespace orvanta {

RTBController::RTBController(const QString& message, const QString& leftButtonText, const QString& middleButtonText,
                             const QString& rightButtonText, QWidget* parent)
    : QDialog(parent),
      isEng_(kelsira::Kelsira::isEnglish()),
      leftButtonText_(leftButtonText),
      middleButtonText_(middleButtonText),
      rightButtonText_(rightButtonText),
      mainLabel_(new QLabel),
      text_(new QTextBrowser),
      left_(new QPushButton(titleLeftButton())),
      middle_(new QPushButton(titleMiddleButton())),
      right_(new QPushButton(titleRightButton())) {
  text_->setOpenLinks(false);
  text_->setPlainText(message);
  connect(text_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
    if (url.scheme() == "https") QDesktopServices::openUrl(url);
  });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (QPushButton* button : {left_, middle_, right_}) {
    buttons->addWidget(button);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
  }
  left_->setVisible(showLeftButton());
  middle_->setVisible(showMiddleButton());
  right_->setDefault(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mainLabel_);
  layout->addWidget(text_, 1);
  layout->addLayout(buttons);
  setWindowTitle(titleMainWindow());
}

void RTBController::setTitleMainWindow(const QString& title) {
  titleMainWindow_ = title;
  setWindowTitle(titleMainWindow());
}

void RTBController::setTitleMainLabel(const QString& label) { mainLabel_->setText(label); }

int RTBController::showModal() { return exec(); }

QString RTBController::titleMainWindow() const {
  if (!titleMainWindow_.isEmpty()) return titleMainWindow_;
  return isEng_ ? "Message Dialog" : "un message de dialogue";
}
QString RTBController::titleLeftButton() const {
  return !leftButtonText_.isEmpty() ? leftButtonText_ : (isEng_ ? "Cancel" : "Annuler");
}
QString RTBController::titleMiddleButton() const {
  return !middleButtonText_.isEmpty() ? middleButtonText_ : (isEng_ ? "No" : "Non");
}
QString RTBController::titleRightButton() const {
  return !rightButtonText_.isEmpty() ? rightButtonText_ : (isEng_ ? "Yes" : "Oui");
}

}  // namespace orvanta
