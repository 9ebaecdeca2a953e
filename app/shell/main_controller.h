// The main controller: the list of open returns and the main view, the
// return lifecycle (new, open, roll forward, save, close), the return
// commands of the menus, and the engine's "MainUI" service.
#pragma once

#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/main_ui.h"
#include "common/update_event_observer.h"
#include "shell/file_chooser.h"
#include "shell/open_panel_context.h"

class QComboBox;
class QStackedWidget;
class QWidget;

namespace orvanta {

class AutoSave;
class PrefViewController;

class FileChooser;
class MainMenus;
class StartupViewController;
class TaxDocuments;
class TaxReturnViewController;

class MainController : public QObject, public MainUI, public UpdateEventObserver {
  Q_OBJECT

 public:
  /// `mainView` holds the start page and the return views; `mainCombo` is the
  /// list of open returns; `window` ends field editing before a save or close.
  MainController(TaxDocuments& documents, QWidget* window, QStackedWidget* mainView, QComboBox* mainCombo,
                 std::unique_ptr<FileChooser> fileChooser);
  ~MainController() override;

  /// Start-up: start page, list of open returns, "MainUI" registration,
  /// preference and update observers, titles.
  void awakeFromNib(MainMenus* menus);

  // --- Open returns.
  const std::vector<TaxReturnViewController*>& taxReturnsViewControllers() const { return workspaces_; }
  TaxReturnViewController* currentTaxReturnView() const;
  TaxReturnViewController* taxReturnViewForDocumentID(const QString& documentId) const;
  TaxDocuments& documents() { return documents_; }
  bool taxReturnSelected() const;
  void selectReturn(const QString& documentId);
  StartupViewController* startupViewController() const { return startPage_; }
  QString applicationTitle() const { return applicationTitle_; }
  bool showDiagnostics() const { return showDiagnostics_; }
  void setShowDiagnostics(bool show);

  // --- Return lifecycle.
  void newTaxDocument();
  void openTaxDocument();
  void rollforwardTaxDocument();
  /// Loads every return of the file; `rollForward` makes this year's returns
  /// from last year's file.
  void openFile(const QString& path, bool rollForward);
  void saveDocument();
  void saveDocumentAs();
  /// Closes the selected return, asking first whether to store unsaved
  /// changes; false when it stays open (the question or its save was
  /// cancelled, or the save failed).
  bool closeTaxDocument();
  /// Closes every return, last opened first, until one stays open.
  void closeAll();
  /// Offers back, one by one, the recovery copies a crash left: open one (as
  /// an unsaved return without a file), delete it, or keep it for later.
  void offerRecoveredReturns();
  AutoSave& autoSave() { return *autoSave_; }

  // --- Return commands.
  bool canRemoveForm() const;
  void removeSelectedForm();
  void removeAllOverrides();
  void recalculate();
  void performZoomIn();
  void performZoomOut();
  void toggleLanguage();
  void showHelp();
  void downloadRemoteSupportTool();
  void showCalculator();
  void aboutOrvanta();
  /// Opens the preferences window (brought to the front when already open).
  void preferences();
  /// A message-box code as an answer: 1000 gives 1, 1001 gives 2, others 0.
  static int craAnsFromMessageReturnCode(int code);

  // --- Menu state.
  bool canCalculate() { return currentActiveDocument() != nullptr; }
  bool canSave();
  static bool isReturnOptimized(const morvane::Document* document);

  // --- MainUI.
  void updateCurrentActiveForm() override;
  bool isFormVisibleInTabs(const QString& formName) override;
  void setFocusToDocument(const QString& documentId, const QString& formName, const QString& pageName,
                          const QString& elementName) override;
  double zoomFactor() const override { return zoomFactor_; }
  void showTaxMessageDialog(const QString& messageId, const QVariant& arguments) override;
  void showRTBDialogWithMessage(const QString& message, const QString& mainLabel, const QString& dlgTitleText,
                                const QString& leftButtonText, const QString& middleButtonText,
                                const QString& rightButtonText) override;
  void showPensionOptimization(morvane::Document*, morvane::Document*) override {}
  QWidget* taxComboViewControllerWithFrame(const QRect& englishRect, const QRect& frenchRect, const QFont& font,
                                           const QString& collectionName, QWidget* parent) override;
  morvane::Document* currentActiveDocument() override;

  // --- Update events.
  void updateYourSelf(morvane::Document* document, const QString& pageName, const QString& elementName) override;

 signals:
  /// The zoom changed (the value as a single-precision number).
  void zoomFactorChanged(float zoomFactor);
  /// The list of open returns or the selected return changed.
  void returnsChanged();

 public slots:
  void setLabels();
  void languageChanged();

 private:
  void reloadReturnsList();
  void comboBoxSelectionDidChange(int index);
  void showOpenPanel(const OpenPanelRequest& request, bool rollForward);
  void endFieldEditing();
  TaxReturnViewController* addWorkspace(morvane::Document& document);
  void dropWorkspace(TaxReturnViewController* workspace);
  std::optional<std::filesystem::path> chooseSaveFile(const morvane::Document& document);
  bool saveCurrent(bool saveAs);
  /// Loads every return of a file into workspaces; the returns loaded.
  std::vector<morvane::Document*> loadReturnFile(const QString& path, bool rollForward);
  void showLoadedReturns(const std::vector<morvane::Document*>& opened);
  std::vector<morvane::Document*> openDocuments() const;
  void followAutoSaveSetting();
  void setZoomSteps(int steps);

  TaxDocuments& documents_;
  QWidget* window_;
  QStackedWidget* mainView_;
  QComboBox* mainCombo_;
  std::unique_ptr<FileChooser> fileChooser_;
  std::unique_ptr<PrefViewController> prefViewController_;
  std::unique_ptr<AutoSave> autoSave_;
  MainMenus* menus_ = nullptr;
  StartupViewController* startPage_ = nullptr;
  std::vector<TaxReturnViewController*> workspaces_;
  int zoomSteps_ = 0;
  double zoomFactor_ = 1.0;
  bool showDiagnostics_ = true;
  QString applicationTitle_;
  bool rollForward_ = false;
  OpenPanelContext openPanelFileContext_ = OpenPanelContext::ReturnFile;
  bool reloadingList_ = false;
};

}  // namespace orvanta
