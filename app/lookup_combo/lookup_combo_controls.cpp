// Lookup combos for the page views' combo boxes.
#include "lookup_combo/lookup_combo_controls.h"

#include "common/main_ui.h"
#include "common/shell_services.h"
#include "lookup_combo/combo_manager_item_source.h"
#include "lookup_combo/engine_combo_field.h"
#include "lookup_combo/tax_combo_view.h"
#include "lookup_combo/tax_combo_view_controller.h"
#include "morvane/document/document.h"
#include "morvane/views/page_view.h"

namespace orvanta {

LookupComboControls::LookupComboControls(const morvane::views::ComboItemSource& items) : items_(items) {}

const LookupComboControls& LookupComboControls::shared() {
  static const LookupComboControls controls(ComboManagerItemSource::shared());
  return controls;
}

QWidget* LookupComboControls::makeComboControl(const morvane::views::ComboControlRequest& request,
                                               QWidget* parent) const {
  const auto& combo = *request.element.argsAs<morvane::ComboboxArgs>();
  MainUI* mainUI = ShellServices::container().mainUI();
  if (combo.CollectionName.empty() || mainUI == nullptr) return nullptr;
  QWidget* view = mainUI->taxComboViewControllerWithFrame(request.englishRect, request.frenchRect, request.font,
                                                          QString::fromStdString(combo.CollectionName), parent);
  auto* lookupCombo = qobject_cast<TaxComboView*>(view);
  if (lookupCombo == nullptr) return view;
  lookupCombo->adoptElementDoc(std::make_unique<EngineComboField>(request.calculator, request.page, request.element,
                                                                  request.copy, items_));
  return lookupCombo;
}

void useLookupCombos(morvane::views::PageView& view) {
  view.setComboItemSource(&ComboManagerItemSource::shared());
  view.setComboControlFactory(&LookupComboControls::shared());
}

}  // namespace orvanta
