// The main window's layout and its remembered frame.
#include "shell/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QSettings>
#include <QStackedWidget>
#include <QToolBar>

#include "shell/main_controller.h"
#include "shell/main_menus.h"
#include "shell/qt_file_chooser.h"
#include "shell/tax_return_view_controller.h"

namespace orvanta {

MainWindow::MainWindow(TaxDocuments& documents, std::unique_ptr<FileChooser> fileChooser)
    : mainView_(new QStackedWidget), mainCombo_(new QComboBox) {
  setCentralWidget(mainView_);
  QToolBar* toolbar = addToolBar("Main");
  toolbar->setObjectName("MainToolbar");
  mainCombo_->setMinimumWidth(280);
  if (!fileChooser) fileChooser = std::make_unique<QtFileChooser>(this);
  controller_ = std::make_unique<MainController>(documents, this, mainView_, mainCombo_, std::move(fileChooser));
  menus_ = new MainMenus(*this, *toolbar, *controller_);
  toolbar->insertWidget(toolbar->actions().value(1), mainCombo_);
  controller_->awakeFromNib(menus_);
  resize(1100, 800);
  // The frame is remembered per product and year, under the window's title.
  const QByteArray frame = QSettings("Orvanta", "OrvantaT22025").value("frames/" + windowTitle()).toByteArray();
  if (!frame.isEmpty()) restoreGeometry(frame);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* event) {
  controller_->closeAll();
  if (!controller_->taxReturnsViewControllers().empty()) {
    event->ignore();
    return;
  }
  QSettings("Orvanta", "OrvantaT22025").setValue("frames/" + windowTitle(), saveGeometry());
  event->accept();
}

}  // namespace orvanta
