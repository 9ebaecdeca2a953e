// The page view: a built page shown at a zoom factor, whose fields, check
// boxes, radio buttons and combo boxes the user edits.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "morvane/document/events.h"
#include "morvane/views/combo_control.h"
#include "morvane/views/combo_item_source.h"
#include "morvane/views/page_language.h"

class QComboBox;
class QLineEdit;

namespace morvane {
class Calculator;
class Element;
class Page;
class PageInstance;
class Value;
struct ElementRef;
}  // namespace morvane

namespace morvane::views {

class PageImageSource;
struct EntryRefusal;

/// Shows one page of the return at one copy, in the English or French
/// layout the return's system value "Language" asks for, and edits it:
/// - Tab and Shift+Tab walk the page's tab stops by tab index, wrapping
///   around at either end; a click focuses the element under the mouse.
/// - A text field takes keys in an editor over it; Enter, Tab or leaving it
///   stores what was keyed when its formatter accepts it. A refusal is told
///   (a tool tip and `entryRefused`), the stored value is kept and the
///   editor shows it again. Escape puts the stored value back in the editor.
///   Emptying an overridden calculated field gives it back its calculated
///   value.
/// - Space or a click toggles a check box and selects a radio button (the
///   other buttons of its group are cleared).
/// - A combo box offers the items its combo definition has in the combo item
///   source; with no source it offers none. With a combo control factory,
///   each combo box the user may change gets the factory's control instead,
///   placed over the box and told when the field's value changes.
/// - Ctrl+J on the focused element, or a double click on any element, asks
///   for the first of its jump targets (`jumpRequested`).
/// Values are stored through the calculator, and what the recalculation
/// changed on this page and copy is repainted. The view also repaints what
/// other views change. The calculator, its document and the page must
/// outlive the view.
class PageView : public QWidget, public EventObserver {
  Q_OBJECT

 public:
  PageView(Calculator& calculator, PageInstance& page, int copy, QWidget* parent = nullptr);
  ~PageView() override;

  const PageInstance& page() const { return page_; }
  int copy() const { return copy_; }
  PageLanguage language() const { return language_; }

  /// Draws the page `factor` times its size; a factor that is not positive
  /// is ignored.
  void setScale(double factor);
  double scale() const { return scale_; }

  /// Where combo boxes find their items; null offers none. Not owned.
  void setComboItemSource(const ComboItemSource* source);
  /// Who makes the controls of the page's combo boxes; null leaves them to
  /// the view's own editor. Not owned; it must outlive the view or be reset.
  void setComboControlFactory(const ComboControlFactory* factory);
  /// The control placed over the named combo box; nullptr when it has none.
  QWidget* comboControl(std::string_view elementName) const;
  /// Where image elements find their images; null draws none. Not owned.
  void setImageSource(const PageImageSource* source);
  /// The language of the messages the view shows (refused entries), asked
  /// each time one is shown; empty shows them in the page's language.
  void setMessageLanguage(std::function<PageLanguage()> language);

  /// Reads the return's language again and redraws the whole page.
  void updateView();

  /// Stops following the return for good, for a view whose page or copy is
  /// going and that is deleted later, when its calculator may be gone: what
  /// is being keyed is dropped, and the view never touches the calculator
  /// again. The view must not be shown again.
  void detachFromReturn();

  /// Gives the keyboard focus to the named element of this page; false when
  /// it has no such element or the user may not change it here.
  bool focusElement(std::string_view name);
  /// The element with the keyboard focus; nullptr when none has it.
  const Element* focusedElement() const;
  /// Stores what is being keyed in the focused field, as leaving the field
  /// would (call it before printing or saving); false, with the refusal told,
  /// when the formatter refuses it. True when nothing is being keyed.
  bool commitEntry();

  /// What page views add to a zoom factor to get their scale: 0, pages are
  /// drawn at their own size at zoom 1.
  static double pageScaleFactor() { return 0.0; }

  /// The page's tool tip in the return's language ("" when it has none).
  QString tooltip() const;
  QSize sizeHint() const override;

 signals:
  /// The user asked to jump to `elementName` of page `pageId` ("" for the
  /// page alone).
  void jumpRequested(const QString& pageId, const QString& elementName);
  /// What the user keyed into `elementName` was refused, for the reason
  /// `message` tells.
  void entryRefused(const QString& elementName, const QString& message);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  void elementUpdated(Document& document, const ElementRef& ref) override;

 private:
  const Page* description() const;
  const Element* elementAt(int index) const;
  /// The element's frame in widget pixels; nullopt when it is not drawn.
  std::optional<QRect> widgetRect(const Element& element) const;
  /// The element's frame in a layout, in widget pixels at a scale.
  static std::optional<QRect> scaledFrame(const Element& element, PageLanguage language, double scale);
  /// The topmost element under a widget point: editable ones only, or any
  /// element with jump targets; -1 when none.
  int editableElementAt(const QPoint& point) const;
  int jumpingElementAt(const QPoint& point) const;

  bool moveFocusTo(int index);
  bool moveInTabOrder(bool forward);
  bool commitEditor();
  void revertEditor();
  void openEditor(const Element& element);
  void openComboEditor(const Element& element);
  void closeEditors();
  void placeEditors();
  void chooseComboItem(int row);
  void rebuildComboControls();
  QWidget* comboControlAt(int index) const;
  int elementOfControl(const QObject* object) const;
  void controlFocused(int index);

  void storeValue(const Element& element, const Value& value);
  void toggle(const Element& element);
  void requestJump(const Element& element);
  void showRefusal(const Element& element, const EntryRefusal& refusal);
  void refreshElement(const Element& element);
  void repaintChanged(const std::vector<ElementRef>& changed);

  Calculator& calculator_;
  PageInstance& page_;
  int copy_;
  double scale_ = 1.0;
  PageLanguage language_;
  const ComboItemSource* combos_ = nullptr;
  const PageImageSource* images_ = nullptr;
  std::function<PageLanguage()> messageLanguage_;
  const ComboControlFactory* comboControls_ = nullptr;
  /// The combo controls by element index.
  std::vector<std::pair<int, QPointer<QWidget>>> controls_;
  int focused_ = -1;
  QLineEdit* lineEditor_;
  QComboBox* comboEditor_;
  std::vector<ComboItem> comboItems_;
  bool switchingFocus_ = false;
  bool detached_ = false;
};

}  // namespace morvane::views
