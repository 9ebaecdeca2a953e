// The view of one open return until its full workspace exists: its
// identification, its jurisdiction, the list of its forms, and the pages of
// the form selected in that list.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QScrollArea;

namespace morvane {
class Document;
}

namespace orvanta {

class TaxDocuments;

class TaxReturnViewController : public QWidget {
  Q_OBJECT

 public:
  TaxReturnViewController(TaxDocuments& documents, QWidget* parent = nullptr);
  ~TaxReturnViewController() override;

  void setTaxDocument(morvane::Document* document);
  morvane::Document* taxDocument() const { return document_; }
  QString documentID() const;
  /// The return's text in the list of open returns: the corporation's name,
  /// else its file's name, else the text for a new return.
  QString taxReturnDisplayText() const;

  /// Fills the list of the return's forms.
  void loadFormManagerData();
  void loadIdentification(morvane::Document* document);
  void unLoadIdentification(morvane::Document* document);
  void setShowDiagView(bool show) { showDiagView_ = show; }
  bool showDiagView() const { return showDiagView_; }
  /// Gives a form a tab.
  void addForm(const std::string& formId);
  const std::vector<std::string>& tabbedForms() const { return tabbedForms_; }
  bool isFormVisibleInTabs(const QString& formName) const;
  void selectFormInTabs(const QString& formName);
  /// The form selected in the list; "" when none.
  QString currentForm() const;
  void updateCurrentActiveForm();
  void setFocusToForm(const QString& formName, const QString& pageName, const QString& elementName);
  /// Drops the page views (before the return itself goes).
  void unregisterForEvent();

 signals:
  /// The user chose the return's jurisdiction: its required forms were loaded.
  void jurisdictionChanged(morvane::Document* document);

 private:
  void showFormPages(const QString& formName);
  void chooseJurisdiction(const QString& jurisdiction);

  TaxDocuments& documents_;
  morvane::Document* document_ = nullptr;
  bool showDiagView_ = true;
  std::vector<std::string> tabbedForms_;
  QLabel* identification_;
  QComboBox* jurisdiction_;
  QListWidget* forms_;
  QScrollArea* pages_;
};

}  // namespace orvanta
