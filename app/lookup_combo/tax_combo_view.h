// The lookup combo's view: the field's display text in a text field with a
// narrow pull-down button at its right. It owns its controller.
#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>
#include <memory>
#include <vector>

#include "lookup_combo/combo_field.h"
#include "lookup_combo/tax_combo_view_controller.h"
#include "morvane/views/combo_control.h"

class QLineEdit;
class QPainter;
class QToolButton;

namespace morvane {
struct ComboItem;
}

namespace orvanta {

class TaxPagePrintingProxy;

class TaxComboView : public QWidget, public morvane::views::ViewElement {
  Q_OBJECT

 public:
  explicit TaxComboView(QWidget* parent = nullptr);

  QLineEdit* valueField() const { return valueField_; }
  QToolButton* pulldownButton() const { return pulldownButton_; }

  /// The field shown; not owned. Setting none also drops the controller.
  ComboField* elementDoc() const { return elementDoc_; }
  void setElementDoc(ComboField* field);
  /// Shows `field` and keeps it for as long as it is the field shown.
  void adoptElementDoc(std::unique_ptr<ComboField> field);
  TaxComboViewController* taxComboViewController() const { return controller_; }
  /// Takes ownership of the controller.
  void setTaxComboViewController(TaxComboViewController* controller);

  /// Shows the field's display text; a field without one leaves the text as it is.
  void updateView() override;
  /// Stores the chosen item into the field, shows it and announces the change.
  void setTaxValue(const morvane::ComboItem& item);
  /// Draws the display text on a printed page, one character per box when
  /// the field is laid out in boxes.
  void printMe(TaxPagePrintingProxy& proxy, QPainter& painter) const;

  /// The boxes of `count` characters printed in `kerning` boxes across a
  /// field of `frame` whose text starts at `origin`: one box per character
  /// (also past the last box), frame width / kerning wide.
  static std::vector<QRectF> characterBoxes(int count, const QRectF& frame, int kerning, const QPointF& origin);

 private:
  QLineEdit* valueField_;
  QToolButton* pulldownButton_;
  ComboField* elementDoc_ = nullptr;
  std::unique_ptr<ComboField> ownedField_;
  QPointer<TaxComboViewController> controller_;
};

}  // namespace orvanta
