// The controls page views place over their combo boxes: lookup combos made by
// the "MainUI" service, each showing its box through an engine combo field.
#pragma once

#include "morvane/views/combo_control.h"

namespace morvane::views {
class ComboItemSource;
class PageView;
}  // namespace morvane::views

namespace orvanta {

class LookupComboControls : public morvane::views::ComboControlFactory {
 public:
  /// Controls whose fields take their items from `items` (not owned).
  explicit LookupComboControls(const morvane::views::ComboItemSource& items);
  /// The controls over the shared combo item source.
  static const LookupComboControls& shared();

  /// A lookup combo for a combo box that names a combo definition; nullptr
  /// for one without a name, or when no "MainUI" service is registered.
  QWidget* makeComboControl(const morvane::views::ComboControlRequest& request, QWidget* parent) const override;

 private:
  const morvane::views::ComboItemSource& items_;
};

/// Gives a page view of a return the shared combo items and lookup combos.
void useLookupCombos(morvane::views::PageView& view);

}  // namespace orvanta
