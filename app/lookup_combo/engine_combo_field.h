// A combo box of a return's page at one copy, seen as the field a lookup
// combo shows and edits.
#pragma once

#include "lookup_combo/combo_field.h"

namespace morvane {
class Calculator;
class Element;
class PageInstance;
struct ComboboxArgs;
namespace views {
class ComboItemSource;
}
}  // namespace morvane

namespace orvanta {

class EngineComboField : public ComboField {
 public:
  /// The combo box `element` of `page` at `copy`; its items come from
  /// `items`. All four must outlive the field.
  EngineComboField(morvane::Calculator& calculator, morvane::PageInstance& page, const morvane::Element& element,
                   int copy, const morvane::views::ComboItemSource& items);

  /// The text of the item the field holds; nullopt when it holds none. A
  /// stored value no item has is answered as it is.
  std::optional<QString> currentComboValue() const override;
  int displayIndex() const override;
  /// The shown part of the item the field holds; "" when it holds nothing
  /// (so a cleared field shows empty).
  std::optional<QString> displayString() const override;
  /// Stores the item's code (its text when the box stores texts) through
  /// the calculator, which recalculates what depends on the field.
  void setMultiLevelValue(const morvane::ComboItem& item) override;
  morvane::Document* taxDocument() const override;
  QString updatePageName() const override;
  QString updateElementName() const override;
  int instance() const override { return copy_; }
  int kerning() const override;

 private:
  const morvane::ComboboxArgs& combo() const;
  std::string stored() const;
  std::string shownPart(int part) const;

  morvane::Calculator& calculator_;
  morvane::PageInstance& page_;
  const morvane::Element& element_;
  int copy_;
  const morvane::views::ComboItemSource& items_;
};

}  // namespace orvanta
