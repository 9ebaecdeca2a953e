// The shown text of combo boxes.
#include "morvane/views/combo_item_source.h"

namespace morvane::views {

std::string comboDisplayText(int valueIndex, int displayIndex, std::string_view stored,
                             const std::vector<ComboItem>& items) {
  if (stored.empty()) return {};
  for (const ComboItem& item : items) {
    if (item.part(valueIndex) == stored) return item.part(displayIndex);
  }
  return std::string(stored);
}

}  // namespace morvane::views
