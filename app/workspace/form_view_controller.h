// The form view: one form of a return, with one tab per copy and the add and
// remove copy controls; it is the identifier of the form's workspace tab.
#pragma once

#include <QIcon>
#include <QWidget>
#include <string>
#include <vector>

class QPushButton;
class QTabWidget;

namespace morvane {
class Document;
class Form;
}  // namespace morvane

namespace orvanta {

class FormInstanceViewController;
class TaxDocuments;
class ZoomNotifier;

class FormViewController : public QWidget {
  Q_OBJECT

 public:
  FormViewController(TaxDocuments& documents, morvane::Document& document, ZoomNotifier* zoom,
                     QWidget* parent = nullptr);
  ~FormViewController() override;

  /// Takes the form's name, its texts and whether it may have several copies
  /// (a form of one copy shows no copy tabs and no copy controls).
  void setupWith(const std::string& formName, const QString& title, const QString& tooltip, bool multiple,
                 bool visible);
  /// One copy tab per copy of the form, each with its pages.
  void loadPages();

  /// Adds a copy to the form through the engine, then its tab, selected.
  void addInstance();
  /// Removes the selected copy through the engine; a copy the engine keeps
  /// (the only one) is refused with "SharedInstanceCanNotRemove".
  void removeInstance();
  /// Removes copy `copy`'s tab after the engine dropped that copy: later
  /// copies move down one place, the tabs are relabelled "%@ - %d" and the
  /// tab now at `copy` (else the one before) is selected. Always true.
  bool removeFormInstance(int copy);
  /// Selects copy `copy` (a negative or too large copy: the last) and its page.
  void selectFormInstance(int copy, const QString& pageId);
  /// Refreshes the selected copy.
  void updateView();
  /// Deletes the page views of every copy now.
  void removePages();
  /// Stores what is being keyed in any page of the form.
  bool commitEntries();
  /// New texts after a language change; copy tabs are relabelled.
  void setTitle(const QString& title, const QString& tooltip);

  const std::string& formName() const { return formName_; }
  QString title() const { return title_; }
  QString tooltip() const { return tooltip_; }
  bool allowMultipleCopies() const { return allowMultipleCopies_; }
  bool isVisibleForm() const { return isVisibleForm_; }
  bool canRemoveInstance() const { return canRemoveInstance_; }
  /// True when a field of the form holds an override that is not legitimate.
  bool hasIllegtimateOverridenCells() const;
  const QIcon& icon() const;
  int copyCount() const { return static_cast<int>(formInstanceControllers_.size()); }
  FormInstanceViewController* instanceView(int copy) const;
  int selectedCopy() const;
  QTabWidget* formTabView() const { return formTabView_; }
  QPushButton* buttonAddInstance() const { return buttonAddInstance_; }
  QPushButton* buttonRemoveInstance() const { return buttonRemoveInstance_; }

 signals:
  /// A page of the form asked to jump to an element of a page.
  void jumpRequested(const QString& pageId, const QString& elementName);

 private:
  morvane::Form* form() const;
  void addCopyView(int copy);
  void relabelCopies();
  void setCanRemoveInstance();

  TaxDocuments& documents_;
  morvane::Document& document_;
  ZoomNotifier* zoom_;
  std::string formName_;
  QString title_;
  QString tooltip_;
  bool allowMultipleCopies_ = false;
  bool isVisibleForm_ = true;
  bool canRemoveInstance_ = false;
  std::vector<FormInstanceViewController*> formInstanceControllers_;
  QTabWidget* formTabView_;
  QPushButton* buttonAddInstance_;
  QPushButton* buttonRemoveInstance_;
};

}  // namespace orvanta
