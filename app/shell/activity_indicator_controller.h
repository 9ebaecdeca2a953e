// The progress window shown while a long operation runs; the one window that
// may be driven from another thread.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace orvanta {

class ActivityIndicatorController : public QDialog {
  Q_OBJECT

 public:
  explicit ActivityIndicatorController(QWidget* parent = nullptr);

  /// Shows the window and returns at once, so that the caller's work runs
  /// while it is on screen. Any of the four operations below called off the
  /// main thread is sent to the main thread without waiting.
  void showIndicatorDialog();
  void closeIndicatorDialog();
  void updateTopLabel(const QString& text);
  void updateBottomLabel(const QString& text);
  /// True closes the window; false does nothing.
  void setStopFlag(bool stop);
  /// 0: the bar shows progress; anything else: the bar is busy.
  void setBarType(int barType);

  bool isAnimating() const { return isAnimating_; }
  QString topLabelString() const;
  QString bottomLabelString() const;

 private:
  bool isOffMainThread() const;

  bool isAnimating_ = false;
  QLabel* topLabel_;
  QLabel* bottomLabel_;
  QProgressBar* bar_;
};

}  // namespace orvanta
