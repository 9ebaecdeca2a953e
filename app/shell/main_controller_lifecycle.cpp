// The return lifecycle of the main controller: new, open (with the roll
// forward of older forms versions), roll forward of last year's file, save,
// save as, close and close all.
#include <QComboBox>
#include <QDebug>
#include <QDir>
#include <QStackedWidget>
#include <QUuid>
#include <algorithm>

#include "brassik/file_names.h"
#include "event_manager.h"
#include "execution_state.h"
#include "file_chooser.h"
#include "forms_version_rule.h"
#include "kelsira/kelsira.h"
#include "kelsira/option_keys.h"
#include "main_controller.h"
#include "main_menus.h"
#include "morvane/io/file_structure.h"
#include "morvane/io/roll_forward_manager.h"
#include "ostrel/tx_settings.h"
#include "recent_files.h"
#include "tax_documents.h"
#include "tax_message_box.h"
#include "tax_return_view_controller.h"

namespace orvanta {
namespace {

std::string newDocumentId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

QString startFolderCreated(const QString& folder) {
  if (!QDir().mkpath(folder)) qWarning() << "Cannot create the folder of return files:" << folder;
  return folder;
}

}  // namespace

// --- Workspaces ----------------------------------------------------------------

TaxReturnViewController* MainController::addWorkspace(morvane::Document& document) {
  auto* workspace = new TaxReturnViewController(documents_);
  workspace->setTaxDocument(&document);
  workspace->loadFormManagerData();
  workspace->loadIdentification(&document);
  workspace->setShowDiagView(showDiagnostics_);
  connect(workspace, &TaxReturnViewController::jurisdictionChanged, this, [this] { reloadReturnsList(); });
  connect(this, &MainController::zoomFactorChanged, workspace, &TaxReturnViewController::zoomFactorChanged);
  workspaces_.push_back(workspace);
  mainView_->addWidget(workspace);
  return workspace;
}

void MainController::dropWorkspace(TaxReturnViewController* workspace) {
  workspace->unLoadIdentification(workspace->taxDocument());
  workspace->unregisterForEvent();
  std::erase(workspaces_, workspace);
  mainView_->removeWidget(workspace);
  delete workspace;
}

void MainController::endFieldEditing() {
  if (window_ != nullptr) window_->setFocus();
}

// --- New -----------------------------------------------------------------------

void MainController::newTaxDocument() {
  auto document = std::make_unique<morvane::Document>(newDocumentId());
  morvane::Document& held = documents_.addNewReturn(std::move(document));
  addWorkspace(held);
  selectReturn(QString::fromStdString(held.id()));
}

// --- Open ----------------------------------------------------------------------

void MainController::openTaxDocument() {
  rollForward_ = false;
  openPanelFileContext_ = OpenPanelContext::ReturnFile;
  showOpenPanel({.context = openPanelFileContext_, .title = "Choose a tax file to open", .prompt = "Choose",
                 .startFolder = startFolderCreated(kelsira::Kelsira::t2ClientFileFolder())},
                false);
}

void MainController::rollforwardTaxDocument() {
  rollForward_ = true;
  openPanelFileContext_ = OpenPanelContext::LastYearReturnFile;
  showOpenPanel({.context = openPanelFileContext_, .title = "Choose a tax file to open", .prompt = "Choose",
                 .startFolder = kelsira::Kelsira::lastYrFileFolder()},
                true);
}

void MainController::showOpenPanel(const OpenPanelRequest& request, bool rollForward) {
  const std::optional<QString> chosen = fileChooser_->chooseFileToOpen(request);
  if (chosen) openFile(*chosen, rollForward);
  rollForward_ = false;
}

/// The e-mail authorization values a return carries when it is opened.
void MainController::applyEmailAuthorization(morvane::Document& document) {
  namespace keys = kelsira::keys;
  const std::string authorized = document.systemValue(keys::AuthorizedEmailId).asText();
  if (ostrel::TXSettings::isCERT()) {
    document.setSystemValue(keys::EmailAlreadyReported, morvane::Value(""));
    document.setSystemValue(keys::IsEmailAlreadyReported, morvane::Value("0"));
  } else if (!authorized.empty()) {
    document.setSystemValue(keys::EmailAlreadyReported, morvane::Value(authorized));
    document.setSystemValue(keys::Email, morvane::Value(authorized));
    document.setSystemValue(keys::IsEmailAlreadyReported, morvane::Value("1"));
    document.setSystemValue(keys::IsEmailAuthorized, morvane::Value("1"));
  } else {
    document.setSystemValue(keys::EmailAlreadyReported, morvane::Value(""));
    document.setSystemValue(keys::IsEmailAlreadyReported, morvane::Value("0"));
  }
}

void MainController::openFile(const QString& path, bool rollForward) {
  const std::filesystem::path filePath = path.toStdString();
  morvane::Document* loaded = nullptr;
  try {
    std::unique_ptr<durneth::LoadedFile> file;
    try {
      file = durneth::FileStructure::open(filePath, !rollForward);
    } catch (const std::exception& error) {
      qWarning() << "Cannot read the return file:" << error.what();
      TaxMessageBox::showError("InvalidFile");
      return;
    }
    std::unique_ptr<morvane::RollForwardManager> manager;
    morvane::ReturnSource* source = file.get();
    if (file && rollForward) {
      manager = std::make_unique<morvane::RollForwardManager>(*file, false, documents_.registry());
      source = manager.get();
    } else if (file && rollsForwardOnOpen(QString::fromStdString(morvane::RollForwardManager::fileVersion(*file)),
                                          kelsira::Kelsira::formsVersion())) {
      manager = std::make_unique<morvane::RollForwardManager>(*file, true, documents_.registry());
      source = manager.get();
    }
    if (source == nullptr) {
      TaxMessageBox::showError("NotAValidFileLong");
      return;
    }
    // Opening (even through the version roll) keeps the file's returns and
    // their document ids; the roll-forward command makes new returns.
    const bool keepsStoredReturns = !rollForward;
    LoadingBracket bracket;
    while (source->startNextReturn()) {
      if (manager && keepsStoredReturns) file->startNextReturn();
      const morvane::StoredReturn* stored = keepsStoredReturns ? file->currentReturn() : nullptr;
      const std::string documentId = stored && !stored->documentId.empty() ? stored->documentId : newDocumentId();
      auto document = std::make_unique<morvane::Document>(documentId);
      for (const auto& [key, value] : source->environmentValues()) document->setSystemValue(key, value);
      applyEmailAuthorization(*document);
      if (documents_.collection().documentAllreadyOpen(*document)) {
        TaxMessageBox::showMessage("AlreadyOpenFile");
        selectReturn(QString::fromStdString(documentId));
        documents_.discard(*document);
        break;
      }

      morvane::Calculator& calculator = documents_.calculatorFor(*document);
      morvane::LoadReport report;
      std::vector<std::string> storedForms = source->formNames(false);
      std::vector<std::string> loadedForms;
      const std::vector<std::string> required = documents_.requiredFormIds(*document);
      std::vector<morvane::Form*> forms = documents_.loadForms(*document, required);
      for (morvane::Form* form : forms) {
        loadedForms.push_back(form->id());
        if (documents_.formCat(*document, form->id()) == nullptr) continue;
        try {
          source->loadForm(calculator, *form, report);
        } catch (const std::exception& error) {
          TaxMessageBox::showError(QString::fromUtf8(error.what()));
        }
        std::erase(storedForms, form->id());
      }
      std::vector<std::string> others;
      for (const std::string& name : storedForms) {
        if (documents_.formCat(*document, name) != nullptr) others.push_back(name);
      }
      for (morvane::Form* form : documents_.loadForms(*document, others)) {
        loadedForms.push_back(form->id());
        try {
          source->loadForm(calculator, *form, report);
        } catch (const std::exception& error) {
          qWarning() << "A stored form could not be read:" << error.what();
        }
      }

      morvane::Document& held = documents_.addNewReturn(std::move(document));
      TaxReturnViewController* workspace = addWorkspace(held);
      const std::vector<std::string> tabbed = source->formNames(true);
      for (const std::string& formId : loadedForms) {
        const morvane::FormCatalogueEntry* entry = documents_.formCat(held, formId);
        const bool visible = entry == nullptr || entry->visible;
        if (visible && std::find(tabbed.begin(), tabbed.end(), formId) != tabbed.end()) workspace->addForm(QString::fromStdString(formId));
      }
      documents_.collection().setShownForms(held, workspace->tabbedForms());
      if (stored != nullptr) {
        for (const auto& [key, value] : stored->header) documents_.collection().setHeaderValue(held, key, value);
      }
      documents_.collection().setFileName(held.id(), rollForward ? std::nullopt : std::optional(filePath));
      loaded = &held;
    }
    if (loaded != nullptr) {
      selectReturn(QString::fromStdString(loaded->id()));
      if (rollForward) {
        documents_.collection().setHeaderValue(*loaded, durneth::thEFileStatus,
                                               std::string(durneth::EFileStatus_NotEligible));
        documents_.collection().setHeaderValue(*loaded, durneth::thT1013Status,
                                               std::string(durneth::T1013Status_NotEligible));
      }
      documents_.forceExecution(*loaded);
      const std::string lastSelected = loaded->systemValue("LastSelectedForm").asText();
      if (!lastSelected.empty()) {
        taxReturnViewForDocumentID(QString::fromStdString(loaded->id()))
            ->selectFormInTabs(QString::fromStdString(lastSelected));
      }
      if (!rollForward) RecentFiles::add(path);
    }
  } catch (const std::exception& error) {
    qWarning() << "Loading a return file stopped:" << error.what();
  }
  if (loaded == nullptr) return;
  documents_.executePageFunctions(*loaded);
  // Loading computed values but changed nothing the user keyed; a return
  // rolled forward has no file yet and counts as changed.
  documents_.collection().setDirty(*loaded, rollForward);
  EventManager::raiseUpdateEvent(loaded);
  updateCurrentActiveForm();
}

// --- Save ----------------------------------------------------------------------

std::optional<std::filesystem::path> MainController::chooseSaveFile(const morvane::Document& document) {
  const TaxReturnViewController* workspace = taxReturnViewForDocumentID(QString::fromStdString(document.id()));
  const QString name = workspace ? workspace->taxReturnDisplayText() : QString("Return");
  const QString extension = kelsira::Kelsira::fileExtension().front();
  const QString folder = startFolderCreated(kelsira::Kelsira::t2ClientFileFolder());
  const QString suggested = brassik::FileNames::joinInside(folder, name + "." + extension).value_or(folder);
  std::optional<QString> chosen = fileChooser_->chooseFileToSave(suggested);
  if (!chosen) return std::nullopt;
  if (!chosen->endsWith("." + extension)) *chosen += "." + extension;
  return std::filesystem::path(chosen->toStdString());
}

bool MainController::saveCurrent(bool saveAs) {
  morvane::Document* document = currentActiveDocument();
  if (document == nullptr) return false;
  try {
    const TaxReturnViewController* workspace = currentTaxReturnView();
    documents_.collection().setShownForms(*document, workspace->tabbedForms());
    document->setSystemValue("LastSelectedForm", morvane::Value(workspace->currentForm().toStdString()));
    const bool saved = documents_.saveAndRemove(document->id(), false, true, saveAs,
                                                [this, document] { return chooseSaveFile(*document); });
    if (saved) {
      RecentFiles::add(QString::fromStdString(documents_.collection().filePath(*document)->string()));
      EventManager::raiseUpdateEvent(document);
    }
    return saved;
  } catch (const std::exception& error) {
    // A save that failed must never pass for one that worked.
    qWarning() << "The return was not saved:" << error.what();
    TaxMessageBox::showError(QString::fromUtf8(error.what()));
    return false;
  }
}

void MainController::saveDocument() {
  endFieldEditing();
  morvane::Document* document = currentActiveDocument();
  if (document == nullptr || !documents_.collection().isDocumentDirty(*document)) return;
  saveCurrent(false);
}

void MainController::saveDocumentAs() {
  endFieldEditing();
  saveCurrent(true);
}

bool MainController::canSave() {
  morvane::Document* document = currentActiveDocument();
  return document != nullptr && documents_.collection().isDocumentDirty(*document);
}

// --- Close ---------------------------------------------------------------------

bool MainController::closeTaxDocument() {
  morvane::Document* document = currentActiveDocument();
  if (document == nullptr) return false;
  endFieldEditing();
  bool store = false;
  if (documents_.collection().isDocumentDirty(*document)) {
    QString question = TaxMessageBox::textForMessageID("saveFileOrNot");
    const std::string fileName = documents_.collection().fileName(*document);
    if (!fileName.empty()) question += "\n" + QString::fromStdString(fileName);
    store = TaxMessageBox::showMessageWithYesNo(question) != kSecondButton;
  }
  const std::string id = document->id();
  if (store && !saveCurrent(false)) return false;  // not stored: the return stays open
  for (morvane::Document* member : documents_.collection().documentsForId(id)) {
    if (TaxReturnViewController* workspace = taxReturnViewForDocumentID(QString::fromStdString(member->id()))) {
      dropWorkspace(workspace);
    }
  }
  documents_.saveAndRemove(id, true, false, false);
  mainCombo_->setCurrentIndex(0);
  reloadReturnsList();
  mainCombo_->setCurrentIndex(static_cast<int>(workspaces_.size()));
  return true;
}

void MainController::closeAll() {
  while (!workspaces_.empty()) {
    mainCombo_->setCurrentIndex(static_cast<int>(workspaces_.size()));
    if (!closeTaxDocument()) break;  // a return that could not be stored stays open
  }
}

}  // namespace orvanta
