// The return lifecycle of the main controller: new, open and roll forward
// (the return opener loads; here the outcome is shown and the workspaces
// made), save, save as, close and close all, and the recovery copies a crash
// left behind.
#include <QComboBox>
#include <QDebug>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStackedWidget>
#include <algorithm>
#include <exception>

#include "brassik/file_names.h"
#include "common/event_manager.h"
#include "common/execution_state.h"
#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "documents/return_opener.h"
#include "documents/tax_documents.h"
#include "kelsira/kelsira.h"
#include "shell/auto_save.h"
#include "shell/file_chooser.h"
#include "shell/main_controller.h"
#include "shell/main_menus.h"
#include "shell/recent_files.h"
#include "shell/tax_return_view_controller.h"

namespace orvanta {
namespace {

QString startFolderCreated(const QString& folder) {
  if (!QDir().mkpath(folder)) qWarning() << "Cannot create the folder of return files:" << folder;
  return folder;
}

/// What opening a file has to say: its log lines and skipped entries to the
/// log, its messages to the user in the order they arose.
void showOpenResult(const OpenResult& result) {
  for (const std::string& line : result.logLines) qWarning().noquote() << QString::fromStdString(line);
  for (const OpenedReturn& loaded : result.returns) {
    for (const morvane::LoadIssue& issue : loaded.report.skipped) {
      qInfo().noquote() << "Skipped while opening:" << QString::fromStdString(describe(issue));
    }
  }
  for (const OpenMessage& message : result.messages) {
    const QString text = QString::fromStdString(message.idOrText);
    if (message.kind == OpenMessage::Kind::Notice) {
      TaxMessageBox::showMessage(text);
    } else {
      TaxMessageBox::showError(text);
    }
  }
}

/// The file name offered for a return: its display text without the dots
/// and blanks that would end it ("Acme Inc." gives "Acme Inc.t225").
QString defaultSaveName(const QString& displayText, const QString& extension) {
  QString base = displayText.trimmed();
  while (base.endsWith('.') || base.endsWith(' ')) base.chop(1);
  if (base.isEmpty()) base = "Return";
  return base + "." + extension;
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
  auto document = std::make_unique<morvane::Document>(TaxDocuments::newDocumentId());
  morvane::Document& held = documents_.addNewReturn(std::move(document));
  addWorkspace(held);
  selectReturn(QString::fromStdString(held.id()));
}

// --- Open ----------------------------------------------------------------------

namespace {

// The open panel's texts, in the interface language.
QString openPanelText(const char* id) { return TaxLocalization::textForId(id, "MainController"); }

}  // namespace

void MainController::openTaxDocument() {
  rollForward_ = false;
  openPanelFileContext_ = OpenPanelContext::ReturnFile;
  showOpenPanel({.context = openPanelFileContext_, .title = openPanelText("titleChooseTaxFile"), .prompt = openPanelText("titleChoose"),
                 .startFolder = startFolderCreated(kelsira::Kelsira::t2ClientFileFolder())},
                false);
}

void MainController::rollforwardTaxDocument() {
  rollForward_ = true;
  openPanelFileContext_ = OpenPanelContext::LastYearReturnFile;
  showOpenPanel({.context = openPanelFileContext_, .title = openPanelText("titleChooseTaxFile"), .prompt = openPanelText("titleChoose"),
                 .startFolder = kelsira::Kelsira::lastYrFileFolder()},
                true);
}

void MainController::showOpenPanel(const OpenPanelRequest& request, bool rollForward) {
  const std::optional<QString> chosen = fileChooser_->chooseFileToOpen(request);
  if (chosen) openFile(*chosen, rollForward);
  rollForward_ = false;
}

void MainController::openFile(const QString& path, bool rollForward) {
  const std::vector<morvane::Document*> opened = loadReturnFile(path, rollForward);
  // A path named on the command line may be relative to where the program started.
  if (!opened.empty() && !rollForward) RecentFiles::add(QFileInfo(path).absoluteFilePath());
  showLoadedReturns(opened);
}

std::vector<morvane::Document*> MainController::loadReturnFile(const QString& path, bool rollForward) {
  std::vector<morvane::Document*> opened;
  try {
    LoadingBracket bracket;
    const OpenResult result = openReturnFile(documents_, path.toStdString(), rollForward);
    showOpenResult(result);
    if (!result.alreadyOpenId.empty()) selectReturn(QString::fromStdString(result.alreadyOpenId));
    for (const OpenedReturn& loaded : result.returns) {
      TaxReturnViewController* workspace = addWorkspace(*loaded.document);
      for (const std::string& formId : loaded.tabbedForms) workspace->addForm(QString::fromStdString(formId));
      documents_.collection().setShownForms(*loaded.document, workspace->tabbedForms());
      opened.push_back(loaded.document);
    }
    if (opened.empty()) return opened;
    const morvane::Document& shown = *opened.back();
    selectReturn(QString::fromStdString(shown.id()));
    const std::string lastSelected = shown.systemValue("LastSelectedForm").asText();
    if (!lastSelected.empty()) {
      taxReturnViewForDocumentID(QString::fromStdString(shown.id()))
          ->selectFormInTabs(QString::fromStdString(lastSelected));
    }
  } catch (const std::exception& error) {
    qWarning() << "Opening a return file stopped:" << error.what();
  }
  return opened;
}

void MainController::showLoadedReturns(const std::vector<morvane::Document*>& opened) {
  for (morvane::Document* document : opened) EventManager::raiseUpdateEvent(document);
  if (!opened.empty()) updateCurrentActiveForm();
}

// --- Recovery copies -------------------------------------------------------------

void MainController::offerRecoveredReturns() {
  const bool english = kelsira::Kelsira::isEnglish();
  for (const RecoveryCopy& copy : autoSave_->index().copies()) {
    const QString what = copy.original ? QString::fromStdString(copy.original->string())
                                       : TaxMessageBox::textForMessageID("RecoveredUnsavedReturn");
    const QDateTime when = QFileInfo(QString::fromStdString(copy.copy.string())).lastModified();
    const QString question =
        TaxLocalization::substitute(TaxMessageBox::textForMessageID("RecoveredReturnFound"),
                                    {what, QLocale(english ? QLocale::English : QLocale::French, QLocale::Canada)
                                               .toString(when, QLocale::ShortFormat)});
    const int answer = TaxMessageBox::showMessageWith(question, english ? "Later" : "Plus tard",
                                                      english ? "Delete" : "Supprimer", english ? "Open" : "Ouvrir");
    if (answer == kSecondButton) {
      try {
        autoSave_->index().remove(copy.copy);
      } catch (const std::exception& error) {
        TaxMessageBox::showError(QString::fromUtf8(error.what()));
      }
    }
    if (answer != kFirstButton) continue;
    const std::vector<morvane::Document*> opened = loadReturnFile(QString::fromStdString(copy.copy.string()), false);
    for (morvane::Document* document : opened) {
      // A recovered return is saved only where the user says, never over a file unasked.
      documents_.collection().setFileName(document->id(), std::nullopt);
      documents_.collection().setDirty(*document);
      autoSave_->adopt(document->id(), copy.copy);
    }
    showLoadedReturns(opened);
  }
}

// --- Save ----------------------------------------------------------------------

std::optional<std::filesystem::path> MainController::chooseSaveFile(const morvane::Document& document) {
  const TaxReturnViewController* workspace = taxReturnViewForDocumentID(QString::fromStdString(document.id()));
  const QString name = workspace ? workspace->taxReturnDisplayText() : QString("Return");
  const QString extension = kelsira::Kelsira::fileExtension().front();
  const QString folder = startFolderCreated(kelsira::Kelsira::t2ClientFileFolder());
  const QString suggested = brassik::FileNames::joinInside(folder, defaultSaveName(name, extension)).value_or(folder);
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
      autoSave_->discard(document->id());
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
    const int answer = TaxMessageBox::showSaveChangesQuestion(question);
    if (answer == kThirdButton) return false;  // Cancel: the return stays open, unchanged
    store = answer == kFirstButton;
  }
  const std::string id = document->id();
  if (store && !saveCurrent(false)) return false;  // not stored: the return stays open
  for (morvane::Document* member : documents_.collection().documentsForId(id)) {
    autoSave_->discard(member->id());  // saved, or its changes given up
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
