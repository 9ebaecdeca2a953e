// The menu bar of the main window: its menus and items titled from the
// "MainController" string table, and the rules that enable them.
#pragma once

#include <QObject>
#include <QString>
#include <map>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace orvanta {

class MainController;

class MainMenus : public QObject {
  Q_OBJECT

 public:
  MainMenus(QMainWindow& window, QToolBar& toolbar, MainController& controller);

  /// Titles of the menus and of the toolbar items; the application menu
  /// takes the window's title.
  void setLabels(const QString& windowTitle);
  /// Titles of every menu item (after a language change).
  void retitle();
  /// Enables the items by the state of the selected return and the zoom.
  void validate();

  QMenu* menu(const QString& titleId) const;
  /// The item titled by that id; nullptr when the menus have none.
  QAction* action(const QString& titleId) const;

 private:
  QMenu* addMenu(const QString& titleId);
  QAction* addItem(QMenu* menu, const QString& titleId, void (MainController::*command)());
  QAction* addEditItem(QMenu* menu, const QString& titleId, const char* slot);
  void fillOpenRecent();

  QMainWindow& window_;
  QToolBar& toolbar_;
  MainController& controller_;
  std::map<QString, QMenu*> menus_;
  std::map<QString, QAction*> actions_;
  QAction* openReturnsLabel_ = nullptr;
};

}  // namespace orvanta
