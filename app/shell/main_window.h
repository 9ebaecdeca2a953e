// The single main window: the toolbar with the list of open returns, the main
// view, the menus, and the closing of every return when the window closes.
#pragma once

#include <QMainWindow>
#include <memory>

class QComboBox;
class QStackedWidget;

namespace orvanta {

class FileChooser;
class MainController;
class MainMenus;
class TaxDocuments;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  /// `fileChooser` null gives Qt's file dialogs.
  MainWindow(TaxDocuments& documents, std::unique_ptr<FileChooser> fileChooser = nullptr);
  ~MainWindow() override;

  MainController& controller() { return *controller_; }
  MainMenus& menus() { return *menus_; }
  QComboBox* openReturnsList() const { return mainCombo_; }

 protected:
  /// Closes every open return first, asking for each unsaved one; the window
  /// stays open when one of them could not be stored.
  void closeEvent(QCloseEvent* event) override;

 private:
  QStackedWidget* mainView_;
  QComboBox* mainCombo_;
  std::unique_ptr<MainController> controller_;
  MainMenus* menus_;
};

}  // namespace orvanta
