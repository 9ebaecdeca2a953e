// The rich-text dialog: a message (plain, styled, or read from a file) with
// up to three buttons and a label above it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTextBrowser;

namespace orvanta {

class RTBController : public QDialog {
  Q_OBJECT

 public:
  RTBController(const QString& message, const QString& leftButtonText, const QString& middleButtonText,
                const QString& rightButtonText, QWidget* parent = nullptr);

  void setTitleMainWindow(const QString& title);
  void setTitleMainLabel(const QString& label);
  /// Runs the dialog until a button is pressed; the buttons are not told apart.
  int showModal();

  QString titleMainWindow() const;
  QString titleLeftButton() const;
  QString titleMiddleButton() const;
  QString titleRightButton() const;
  bool showLeftButton() const { return !leftButtonText_.isEmpty(); }
  bool showMiddleButton() const { return !middleButtonText_.isEmpty(); }

 private:
  bool isEng_;
  QString leftButtonText_;
  QString middleButtonText_;
  QString rightButtonText_;
  QString titleMainWindow_;
  QLabel* mainLabel_;
  QTextBrowser* text_;
  QPushButton* left_;
  QPushButton* middle_;
  QPushButton* right_;
};

}  // namespace orvanta
