// The start page shown while no return is selected: open, new and roll
// forward a return.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvanta {

class StartupViewController : public QWidget {
  Q_OBJECT

 public:
  explicit StartupViewController(QWidget* parent = nullptr);

  static QString titleOpenFile();
  static QString titleNewFile();
  static QString titleRollForwardFile();
  static QString titleChangeLanguage();
  static QString titleChangeLanguageTo();
  static QString titleOrvantaChannel();
  /// The start page's language switch stays hidden.
  static bool hideLanguageChange() { return true; }

 signals:
  void openRequested();
  void newRequested();
  void rollForwardRequested();

 public slots:
  /// Reads every text again (after a language change).
  void languageChanged();

 private:
  QLabel* heading_;
  QPushButton* openButton_;
  QPushButton* newButton_;
  QPushButton* rollForwardButton_;
  QPushButton* languageButton_;
};

}  // namespace orvanta
