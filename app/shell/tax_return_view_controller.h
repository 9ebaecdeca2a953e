// The workspace of one open return: the form list with the summary table on
// the left; on the right the form tabs (identification first, then forms in
// display order) above the diagnostics pane.
#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "workspace/focus_request.h"

class QSplitter;
class QTabWidget;
class QTableView;

namespace morvane {
class Document;
}

namespace orvanta {

class DiagnosticsPane;
class FormChangeObserver;
class FormListModel;
class FormListPane;
class FormViewController;
class IdentificationTab;
class PageViewController;
class SummaryTableDataSource;
class TaxDocuments;
class ZoomNotifier;

class TaxReturnViewController : public QWidget {
  Q_OBJECT

 public:
  TaxReturnViewController(TaxDocuments& documents, QWidget* parent = nullptr);
  ~TaxReturnViewController() override;

  // --- The return.
  void setTaxDocument(morvane::Document* document);
  morvane::Document* taxDocument() const { return document_; }
  QString documentID() const;
  /// The return's text in the list of open returns: the corporation's name,
  /// else its file's name, else the text for a new return.
  QString taxReturnDisplayText() const;
  void loadIdentification(morvane::Document* document);
  void unLoadIdentification(morvane::Document* document);
  void setShowDiagView(bool show);
  bool showDiagView() const { return showDiagView_; }
  /// Detaches the workspace from the return before it goes: the summary
  /// table forgets it and every form tab (with its page views) is removed.
  void unregisterForEvent();

  // --- Form tabs.
  /// Gives a loaded form its tab at its display-sequence place (not selected);
  /// nothing for a form the return does not hold or that has a tab.
  void addForm(const QString& formName);
  /// Form names of the form tabs, in tab order.
  std::vector<std::string> tabbedForms() const;
  bool isFormVisibleInTabs(const QString& formName) const;
  /// Selects the form's tab, adding it first for a loaded form without one.
  void selectFormInTabs(const QString& formName);
  /// The form of the selected tab; "" for the identification tab.
  QString currentForm() const;
  FormViewController* formView(const QString& formName) const;
  void updateCurrentActiveForm();
  /// Removes the form's tab; false when it had none.
  bool removeFormView(const QString& formName);
  /// Reloads the return's forms after its jurisdiction changed: forms the
  /// jurisdiction has with other pages go, its required forms come.
  void loadReturn(morvane::Document* document, const QString& lastProvince);

  // --- Focus.
  /// The engine's jump: the form's tab, its last copy, the page and the field.
  void setFocusToForm(const QString& formName, const QString& pageName, const QString& elementName);
  /// The diagnostics pane's request; false when the page or the field could
  /// not be shown.
  bool setFocusToElement(const FocusRequest& request);

  // --- Form list.
  void loadFormManagerData();
  void searchFilterChanged();
  void addSelectedForm();
  /// Removes the selected form with the other forms of its group.
  void removeSelectedForm();
  /// Removes a form with the other forms of its group; with `ask`, the
  /// user first confirms the list of those forms. False when nothing went.
  bool removeFormWithGroup(const QString& formName, bool ask);
  void tableViewSelectionDidChange();
  void handleExclusive(morvane::Document* document, const QString& formName);
  bool canAddSelectedForm() const { return canAddSelectedForm_; }
  bool canRemoveSelectedForm() const { return canRemoveSelectedForm_; }

  // --- Views.
  QTabWidget* formsTabView() const { return formsTabView_; }
  FormListPane* formListPane() const { return formListPane_; }
  FormListModel* formListModel() const { return formListModel_; }
  SummaryTableDataSource* summaryDataSource() const { return stDataSource_; }
  QTableView* summaryTable() const { return summaryTable_; }
  DiagnosticsPane* diagsViewManager() const { return diagsViewManager_; }
  IdentificationTab* identificationTab() const { return idcT2_; }

 public slots:
  /// The main controller's zoom changed: every page stack follows.
  void zoomFactorChanged(float zoomFactor);
  void languageChanged();

 signals:
  /// The user chose the return's jurisdiction: its required forms were loaded.
  void jurisdictionChanged(morvane::Document* document);

 private:
  FormViewController* makeFormView(const QString& formName);
  void addFormView(FormViewController* view);
  void formChanged(const std::string& formName, int instance, int change);
  void chooseJurisdiction(const QString& jurisdiction);
  /// A return whose language of correspondence is not answered corresponds
  /// in its own language: the identification form says so (its first button).
  void answerCorrespondenceLanguage();
  void jumpTo(const QString& pageId, const QString& elementName);
  /// False when the copy has no such page or the page no such field.
  bool focusField(FormViewController* view, const QString& pageName, const QString& elementName, int copy);
  /// Removes a form from the return, its tab first.
  void removeFormFromReturn(const std::string& formName, bool runPageFunctions);
  QString formTitle(const std::string& formName) const;
  QString formTooltip(const std::string& formName) const;

  TaxDocuments& documents_;
  morvane::Document* document_ = nullptr;
  bool showDiagView_ = true;
  bool updateSummary_ = true;
  bool canAddSelectedForm_ = false;
  bool canRemoveSelectedForm_ = false;
  ZoomNotifier* zoom_;
  std::unique_ptr<FormChangeObserver> formObserver_;
  FormListModel* formListModel_;
  FormListPane* formListPane_;
  SummaryTableDataSource* stDataSource_;
  QTableView* summaryTable_;
  QTabWidget* formsTabView_;
  DiagnosticsPane* diagsViewManager_;
  IdentificationTab* idcT2_;
  PageViewController* idPageViewController_;
  QSplitter* splitView_;
};

}  // namespace orvanta
