// The progress window: application-modal, shown without blocking, its calls
// re-sent to the main thread when they come from elsewhere.
#include "shell/activity_indicator_controller.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QThread>
#include <QVBoxLayout>

namespace orvanta {

ActivityIndicatorController::ActivityIndicatorController(QWidget* parent)
    : QDialog(parent), topLabel_(new QLabel), bottomLabel_(new QLabel), bar_(new QProgressBar) {
  setWindowModality(Qt::ApplicationModal);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(topLabel_);
  layout->addWidget(bar_);
  layout->addWidget(bottomLabel_);
  setBarType(1);
}

bool ActivityIndicatorController::isOffMainThread() const { return QThread::currentThread() != thread(); }

void ActivityIndicatorController::showIndicatorDialog() {
  if (isOffMainThread()) {
    QMetaObject::invokeMethod(this, [this] { showIndicatorDialog(); }, Qt::QueuedConnection);
    return;
  }
  isAnimating_ = true;
  show();
  raise();
  QCoreApplication::processEvents();
}

void ActivityIndicatorController::closeIndicatorDialog() {
  if (isOffMainThread()) {
    QMetaObject::invokeMethod(this, [this] { closeIndicatorDialog(); }, Qt::QueuedConnection);
    return;
  }
  isAnimating_ = false;
  hide();
}

void ActivityIndicatorController::updateTopLabel(const QString& text) {
  if (isOffMainThread()) {
    QMetaObject::invokeMethod(this, [this, text] { updateTopLabel(text); }, Qt::QueuedConnection);
    return;
  }
  topLabel_->setText(text);
}

void ActivityIndicatorController::updateBottomLabel(const QString& text) {
  if (isOffMainThread()) {
    QMetaObject::invokeMethod(this, [this, text] { updateBottomLabel(text); }, Qt::QueuedConnection);
    return;
  }
  bottomLabel_->setText(text);
}

void ActivityIndicatorController::setStopFlag(bool stop) {
  if (stop) closeIndicatorDialog();
}

void ActivityIndicatorController::setBarType(int barType) {
  if (barType == 0) {
    bar_->setRange(0, 100);
  } else {
    bar_->setRange(0, 0);
  }
}

QString ActivityIndicatorController::topLabelString() const { return topLabel_->text(); }
QString ActivityIndicatorController::bottomLabelString() const { return bottomLabel_->text(); }

}  // namespace orvanta
