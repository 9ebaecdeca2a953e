// The main controller's start-up, its list of open returns and the services
// it gives the engine as "MainUI".
#include "shell/main_controller.h"

#include <QComboBox>
#include <QDir>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QWidget>

#include "common/event_manager.h"
#include "common/execution_state.h"
#include "common/shell_services.h"
#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "documents/tax_documents.h"
#include "kelsira/kelsira.h"
#include "kelsira/option_keys.h"
#include "kelsira/preference_notifier.h"
#include "kelsira/preference_options.h"
#include "lookup_combo/tax_combo_view.h"
#include "lookup_combo/tax_combo_view_controller.h"
#include "preferences/pref_view_controller.h"
#include "preferences/preferences_controller.h"
#include "preferences/qt_folder_chooser.h"
#include "shell/auto_save.h"
#include "shell/file_chooser.h"
#include "shell/main_menus.h"
#include "shell/rtb_controller.h"
#include "shell/startup_view_controller.h"
#include "shell/tax_return_view_controller.h"

namespace orvanta {

MainController::MainController(TaxDocuments& documents, QWidget* window, QStackedWidget* mainView,
                               QComboBox* mainCombo, std::unique_ptr<FileChooser> fileChooser)
    : documents_(documents),
      window_(window),
      mainView_(mainView),
      mainCombo_(mainCombo),
      fileChooser_(std::move(fileChooser)),
      prefViewController_(std::make_unique<PrefViewController>(this, std::make_unique<QtFolderChooser>())) {
  const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  autoSave_ = std::make_unique<AutoSave>(documents_, RecoveryIndex((appData + "/recovery-copies").toStdString()),
                                         [this] { return openDocuments(); });
}

std::vector<morvane::Document*> MainController::openDocuments() const {
  std::vector<morvane::Document*> open;
  for (const TaxReturnViewController* workspace : workspaces_) open.push_back(workspace->taxDocument());
  return open;
}

void MainController::followAutoSaveSetting() {
  autoSave_->setUnsavedFolder(QDir::cleanPath(kelsira::Kelsira::t2ClientFileFolder()).toStdString());
  autoSave_->setIntervalMinutes(kelsira::PreferenceOptions::autoSaveAfter());
}

void MainController::preferences() { prefViewController_->showPrefPanel(); }

MainController::~MainController() { EventManager::removeUpdateEventObserver(this); }

void MainController::awakeFromNib(MainMenus* menus) {
  menus_ = menus;
  applicationTitle_ = QString("Orvanta T2 %1").arg(kelsira::Kelsira::yor());
  window_->setWindowTitle(applicationTitle_);
  startPage_ = new StartupViewController;
  mainView_->addWidget(startPage_);
  connect(startPage_, &StartupViewController::openRequested, this, &MainController::openTaxDocument);
  connect(startPage_, &StartupViewController::newRequested, this, &MainController::newTaxDocument);
  connect(startPage_, &StartupViewController::rollForwardRequested, this, &MainController::rollforwardTaxDocument);
  connect(mainCombo_, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &MainController::comboBoxSelectionDidChange);
  reloadReturnsList();
  zoomSteps_ = 0;
  zoomFactor_ = 1.0;
  ShellServices::container().addService("MainUI", this);
  ShellServices::container().setDocuments(&documents_);
  setShowDiagnostics(true);
  connect(kelsira::Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this,
          &MainController::languageChanged);
  connect(kelsira::Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this,
          &MainController::followAutoSaveSetting);
  followAutoSaveSetting();
  EventManager::addUpdateEventObserver(this);
  setLabels();
}

// --- Open returns ------------------------------------------------------------

TaxReturnViewController* MainController::currentTaxReturnView() const {
  const int index = mainCombo_->currentIndex();
  if (index < 1 || index > static_cast<int>(workspaces_.size())) return nullptr;
  return workspaces_[index - 1];
}

TaxReturnViewController* MainController::taxReturnViewForDocumentID(const QString& documentId) const {
  for (TaxReturnViewController* workspace : workspaces_) {
    if (workspace->documentID() == documentId) return workspace;
  }
  return nullptr;
}

morvane::Document* MainController::currentActiveDocument() {
  const TaxReturnViewController* workspace = currentTaxReturnView();
  if (workspace == nullptr) return nullptr;
  return documents_.collection().findDocumentById(workspace->documentID().toStdString());
}

bool MainController::taxReturnSelected() const { return mainCombo_->currentIndex() > 0; }

void MainController::selectReturn(const QString& documentId) {
  for (std::size_t i = 0; i < workspaces_.size(); ++i) {
    if (workspaces_[i]->documentID() != documentId) continue;
    reloadReturnsList();
    mainCombo_->setCurrentIndex(static_cast<int>(i) + 1);
    return;
  }
}

void MainController::setShowDiagnostics(bool show) {
  showDiagnostics_ = show;
  for (TaxReturnViewController* workspace : workspaces_) workspace->setShowDiagView(show);
}

/// Item 0 is the start page; item k the return of workspace k-1.
void MainController::reloadReturnsList() {
  const int selected = mainCombo_->currentIndex();
  reloadingList_ = true;
  mainCombo_->clear();
  mainCombo_->addItem(TaxLocalization::textForId("titleStartupWindow", "MainController"));
  for (const TaxReturnViewController* workspace : workspaces_) mainCombo_->addItem(workspace->taxReturnDisplayText());
  reloadingList_ = false;
  mainCombo_->setCurrentIndex(std::clamp(selected, 0, static_cast<int>(workspaces_.size())));
  if (selected != mainCombo_->currentIndex()) comboBoxSelectionDidChange(mainCombo_->currentIndex());
}

void MainController::comboBoxSelectionDidChange(int index) {
  if (reloadingList_ || index < 0) return;
  QWidget* view = index == 0 ? static_cast<QWidget*>(startPage_) : workspaces_[index - 1];
  mainView_->setCurrentWidget(view);
  if (!ExecutionState::isCreatingNewHostFromFile()) {
    updateCurrentActiveForm();
    if (morvane::Document* document = currentActiveDocument()) documents_.executePageFunctions(*document);
  }
  if (menus_ != nullptr) menus_->validate();
  emit returnsChanged();
}

// --- Titles --------------------------------------------------------------------

void MainController::setLabels() {
  if (menus_ != nullptr) menus_->setLabels(window_->windowTitle());
}

void MainController::languageChanged() {
  setLabels();
  if (menus_ != nullptr) menus_->retitle();
  reloadReturnsList();
}

void MainController::updateYourSelf(morvane::Document*, const QString&, const QString&) {
  reloadReturnsList();
  if (TaxReturnViewController* workspace = currentTaxReturnView()) {
    mainCombo_->setItemText(mainCombo_->currentIndex(), workspace->taxReturnDisplayText());
  }
  if (menus_ != nullptr) menus_->validate();
}

bool MainController::isReturnOptimized(const morvane::Document* document) {
  return document != nullptr && document->systemValue(kelsira::keys::IsOptimized).asText() == "1";
}

// --- MainUI --------------------------------------------------------------------

void MainController::updateCurrentActiveForm() {
  if (TaxReturnViewController* workspace = currentTaxReturnView()) workspace->updateCurrentActiveForm();
}

bool MainController::isFormVisibleInTabs(const QString& formName) {
  const TaxReturnViewController* workspace = currentTaxReturnView();
  return workspace != nullptr && workspace->isFormVisibleInTabs(formName);
}

void MainController::setFocusToDocument(const QString& documentId, const QString& formName, const QString& pageName,
                                        const QString& elementName) {
  if (ExecutionState::isCreatingNewHostFromFile()) return;
  if (TaxReturnViewController* workspace = taxReturnViewForDocumentID(documentId)) {
    workspace->setFocusToForm(formName, pageName, elementName);
  }
}

void MainController::showTaxMessageDialog(const QString& messageId, const QVariant& arguments) {
  QString text = TaxMessageBox::textForMessageID(messageId);
  if (arguments.isValid()) text = TaxLocalization::substitute(text, {arguments.toString()});
  TaxMessageBox::showMessWithCancel(text, false);
}

QWidget* MainController::taxComboViewControllerWithFrame(const QRect& englishRect, const QRect& frenchRect,
                                                         const QFont& font, const QString& collectionName,
                                                         QWidget* parent) {
  auto* controller = new TaxComboViewController(englishRect, frenchRect, font, collectionName, parent);
  return controller->taxComboView();
}

void MainController::showRTBDialogWithMessage(const QString& message, const QString& mainLabel,
                                              const QString& dlgTitleText, const QString& leftButtonText,
                                              const QString& middleButtonText, const QString& rightButtonText) {
  RTBController dialog(message, leftButtonText, middleButtonText, rightButtonText, window_);
  dialog.setTitleMainLabel(mainLabel);
  dialog.setTitleMainWindow(dlgTitleText);
  dialog.showModal();
}

int MainController::craAnsFromMessageReturnCode(int code) {
  if (code == kFirstButton) return 1;
  if (code == kSecondButton) return 2;
  return 0;
}

}  // namespace orvanta
