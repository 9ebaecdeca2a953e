// Menus built in code, one item per command, each remembered by its title id
// so that a language change re-titles all of them.
#include "shell/main_menus.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QWidgetAction>

#include "common/tax_localization.h"
#include "print/pdf_print_job.h"
#include "print/print_dialog_ctrl.h"
#include "print/settings_print_options.h"
#include "shell/main_controller.h"
#include "shell/print_commands.h"
#include "shell/recent_files.h"
#include "shell/tax_return_view_controller.h"

namespace orvanta {
namespace {
QString text(const QString& id) { return TaxLocalization::textForId(id, "MainController"); }
}  // namespace

MainMenus::MainMenus(QMainWindow& window, QToolBar& toolbar, MainController& controller)
    : QObject(&window), window_(window), toolbar_(toolbar), controller_(controller) {
  QMenu* orvanta = addMenu("miOrvanta");
  addItem(orvanta, "titleAbout", &MainController::aboutOrvanta);
  addItem(orvanta, "titlePreferences", &MainController::preferences)->setMenuRole(QAction::PreferencesRole);
  orvanta->addSeparator();
  QAction* quit = addItem(orvanta, "titleQuitOrvanta", nullptr);
  quit->setShortcut(QKeySequence::Quit);
  connect(quit, &QAction::triggered, &window_, &QWidget::close);

  QMenu* file = addMenu("titleFile");
  addItem(file, "titleNew", &MainController::newTaxDocument)->setShortcut(QKeySequence::New);
  addItem(file, "titleOpen", &MainController::openTaxDocument)->setShortcut(QKeySequence::Open);
  QMenu* recent = file->addMenu(QString());
  menus_["titleOpenRecent"] = recent;
  connect(recent, &QMenu::aboutToShow, this, &MainMenus::fillOpenRecent);
  addItem(file, "titleRollForward", &MainController::rollforwardTaxDocument);
  file->addSeparator();
  addItem(file, "titleClose", nullptr)->setShortcut(QKeySequence::Close);
  connect(action("titleClose"), &QAction::triggered, &controller_, [this] { controller_.closeTaxDocument(); });
  addItem(file, "titleSave", &MainController::saveDocument)->setShortcut(QKeySequence::Save);
  addItem(file, "titleSaveAs", &MainController::saveDocumentAs)->setShortcut(QKeySequence::SaveAs);
  file->addSeparator();
  // The print commands share one set of print settings for the window's life.
  auto printOptions = std::make_shared<SettingsPrintOptions>();
  auto printing = std::make_shared<PrintCommands>(controller_, *printOptions, PrintFormatFiles::standard(),
                                                  &PdfPrintJob::openInViewer);
  QAction* print = addItem(file, "titlePrint", nullptr);
  print->setShortcut(QKeySequence::Print);
  connect(print, &QAction::triggered, this, [this, printOptions, printing] {
    if (PrintDialogCtrl* dialog = printing->printTaxReturn(&window_)) dialog->open();
  });
  connect(addItem(file, "titlePrintForm", nullptr), &QAction::triggered, this,
          [printOptions, printing] { printing->printCurrentForm(); });
  connect(addItem(file, "titleManagePrintFormats", nullptr), &QAction::triggered, this,
          [this, printOptions, printing] { printing->managePrintFormats(&window_); });

  QMenu* edit = addMenu("titleEdit");
  addEditItem(edit, "titleUndo", "undo")->setShortcut(QKeySequence::Undo);
  addEditItem(edit, "titleRedo", "redo")->setShortcut(QKeySequence::Redo);
  edit->addSeparator();
  addEditItem(edit, "titleCut", "cut")->setShortcut(QKeySequence::Cut);
  addEditItem(edit, "titleCopy", "copy")->setShortcut(QKeySequence::Copy);
  addEditItem(edit, "titlePaste", "paste")->setShortcut(QKeySequence::Paste);
  addEditItem(edit, "titleDelete", "del");
  addEditItem(edit, "titleSelectAll", "selectAll")->setShortcut(QKeySequence::SelectAll);

  QMenu* view = addMenu("titleView");
  QAction* showToolbar = addItem(view, "titleShowToolbar", nullptr);
  showToolbar->setCheckable(true);
  showToolbar->setChecked(true);
  connect(showToolbar, &QAction::toggled, &toolbar_, &QToolBar::setVisible);
  addItem(view, "titleZoomIn", &MainController::performZoomIn)->setShortcut(QKeySequence::ZoomIn);
  addItem(view, "titleZoomOut", &MainController::performZoomOut)->setShortcut(QKeySequence::ZoomOut);
  view->addSeparator();
  addItem(view, "titleChangeLanguage", &MainController::toggleLanguage);

  QMenu* tools = addMenu("titleTools");
  addItem(tools, "titleRecalculate", &MainController::recalculate);
  addItem(tools, "titleRemoveForm", &MainController::removeSelectedForm);
  addItem(tools, "titleRemoveAllOverrides", &MainController::removeAllOverrides);
  tools->addSeparator();
  addItem(tools, "titleCalculator", &MainController::showCalculator);

  QMenu* windows = addMenu("titleWindow");
  connect(addItem(windows, "titleMinimize", nullptr), &QAction::triggered, &window_, &QWidget::showMinimized);
  connect(addItem(windows, "titleZoom", nullptr), &QAction::triggered, &window_, &QWidget::showMaximized);
  connect(addItem(windows, "titleBringAllToFront", nullptr), &QAction::triggered, &window_, [this] {
    window_.raise();
    window_.activateWindow();
  });

  QMenu* help = addMenu("titleHelpMain");
  addItem(help, "titleHelp", &MainController::showHelp)->setShortcut(QKeySequence::HelpContents);
  addItem(help, "titleDownloadRemoteSupport", &MainController::downloadRemoteSupportTool);

  openReturnsLabel_ = toolbar_.addAction(QString());
  openReturnsLabel_->setEnabled(false);
  QAction* removeForm = toolbar_.addAction(QString(), &controller_, &MainController::removeSelectedForm);
  actions_["toolbarRemoveForm"] = removeForm;
  for (const auto& [id, each] : menus_) connect(each, &QMenu::aboutToShow, this, &MainMenus::validate);
  retitle();
}

QMenu* MainMenus::addMenu(const QString& titleId) {
  QMenu* menu = window_.menuBar()->addMenu(QString());
  menus_[titleId] = menu;
  return menu;
}

QAction* MainMenus::addItem(QMenu* menu, const QString& titleId, void (MainController::*command)()) {
  QAction* item = menu->addAction(QString());
  if (command != nullptr) connect(item, &QAction::triggered, &controller_, command);
  actions_[titleId] = item;
  return item;
}

// Edit commands go to the widget that has the keyboard focus, when it has them.
QAction* MainMenus::addEditItem(QMenu* menu, const QString& titleId, const char* slot) {
  QAction* item = addItem(menu, titleId, nullptr);
  connect(item, &QAction::triggered, this, [slot] {
    if (QWidget* focused = QApplication::focusWidget()) QMetaObject::invokeMethod(focused, slot);
  });
  return item;
}

void MainMenus::fillOpenRecent() {
  QMenu* recent = menus_["titleOpenRecent"];
  recent->clear();
  for (const QString& path : RecentFiles::list()) {
    recent->addAction(path, &controller_, [this, path] { controller_.openFile(path, false); });
  }
  recent->addSeparator();
  recent->addAction(text("titleClear"), this, [] { RecentFiles::clear(); });
}

QMenu* MainMenus::menu(const QString& titleId) const {
  const auto found = menus_.find(titleId);
  return found == menus_.end() ? nullptr : found->second;
}

QAction* MainMenus::action(const QString& titleId) const {
  const auto found = actions_.find(titleId);
  return found == actions_.end() ? nullptr : found->second;
}

void MainMenus::setLabels(const QString& windowTitle) {
  openReturnsLabel_->setText(text("titleOpenReturns"));
  menus_["miOrvanta"]->setTitle(windowTitle);
  for (const char* id : {"titleFile", "titleEdit", "titleView", "titleTools", "titleWindow", "titleHelpMain",
                         "titleOpenRecent"}) {
    menus_[id]->setTitle(text(id));
  }
  actions_["toolbarRemoveForm"]->setText(text("titleRemoveForm"));
}

void MainMenus::retitle() {
  for (const auto& [id, item] : actions_) {
    if (id != "toolbarRemoveForm") item->setText(text(id));
  }
  actions_["titleManagePrintFormats"]->setText(TaxLocalization::textForId("titleManagePrintFormats", "PrintFormats"));
  setLabels(window_.windowTitle());
}

void MainMenus::validate() {
  const bool hasDocument = controller_.currentActiveDocument() != nullptr;
  actions_["titleZoomIn"]->setEnabled(controller_.zoomFactor() < 4.0);
  actions_["titleZoomOut"]->setEnabled(controller_.zoomFactor() > 1.0);
  actions_["titleSave"]->setEnabled(controller_.canSave());
  for (const char* id : {"titleSaveAs", "titleClose", "titleRecalculate", "titleRemoveAllOverrides", "titlePrint"}) {
    actions_[id]->setEnabled(hasDocument);
  }
  actions_["titleRemoveForm"]->setEnabled(controller_.canRemoveForm());
  const TaxReturnViewController* workspace = controller_.currentTaxReturnView();
  actions_["titlePrintForm"]->setEnabled(workspace != nullptr && !workspace->currentForm().isEmpty());
  actions_["toolbarRemoveForm"]->setEnabled(controller_.canRemoveForm());
}

}  // namespace orvanta
