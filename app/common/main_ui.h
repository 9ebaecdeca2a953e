// What the return engine asks of the user interface, through the service
// registered under the name "MainUI".
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QVariant>

class QWidget;

namespace morvane {
class Document;
}

namespace orvanta {

class MainUI {
 public:
  virtual ~MainUI() = default;
  /// Refreshes the current form of the selected return's workspace.
  virtual void updateCurrentActiveForm() = 0;
  /// Whether the selected return shows that form in a tab; false with no return selected.
  virtual bool isFormVisibleInTabs(const QString& formName) = 0;
  /// Moves the focus to an element of the return with that document id;
  /// ignored while a return is being loaded.
  virtual void setFocusToDocument(const QString& documentId, const QString& formName, const QString& pageName,
                                  const QString& elementName) = 0;
  /// The zoom of page views.
  virtual double zoomFactor() const = 0;
  /// A modal message with an OK button; "%@" in the text shows `arguments`
  /// when they are given.
  virtual void showTaxMessageDialog(const QString& messageId, const QVariant& arguments) = 0;
  /// The rich-text dialog, modal.
  virtual void showRTBDialogWithMessage(const QString& message, const QString& mainLabel, const QString& dlgTitleText,
                                        const QString& leftButtonText, const QString& middleButtonText,
                                        const QString& rightButtonText) = 0;
  /// Personal returns only: a corporation return never has a spouse.
  virtual void showPensionOptimization(morvane::Document* document, morvane::Document* spouseDocument) = 0;
  /// A lookup combo over a page's combo box, a child of `parent`: the view of
  /// a new control for those frames, font and combo name; the view owns the
  /// control.
  virtual QWidget* taxComboViewControllerWithFrame(const QRect& englishRect, const QRect& frenchRect,
                                                   const QFont& font, const QString& collectionName,
                                                   QWidget* parent) = 0;
  /// The engine document of the selected return; nullptr on the start page.
  virtual morvane::Document* currentActiveDocument() = 0;
};

}  // namespace orvanta
