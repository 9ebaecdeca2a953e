// Controls the user interface places over a page's combo boxes (the lookup
// combo): a page view asks its factory for one control per combo box the user
// may change and tells the control when the field's value changes.
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

namespace morvane {
class Calculator;
class Element;
class PageInstance;
}  // namespace morvane

namespace morvane::views {

/// What a page view tells the controls it holds.
class ViewElement {
 public:
  virtual ~ViewElement() = default;
  /// The field's value may have changed: show it again.
  virtual void updateView() = 0;
};

/// The combo box a control is wanted for. The frames are in the page view's
/// pixels at its current scale, one for the English and one for the French
/// layout (an empty frame when the box is not on that layout).
struct ComboControlRequest {
  Calculator& calculator;
  PageInstance& page;
  const Element& element;
  int copy = 0;
  QRect englishRect;
  QRect frenchRect;
  QFont font;
};

class ComboControlFactory {
 public:
  virtual ~ComboControlFactory() = default;
  /// A new control for the combo box, a child of `parent`, that is also a
  /// ViewElement; nullptr leaves the box to the page view's own editor.
  virtual QWidget* makeComboControl(const ComboControlRequest& request, QWidget* parent) const = 0;
};

}  // namespace morvane::views
