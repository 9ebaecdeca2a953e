// The items page views offer and show for combo boxes, read from the forms
// library's combo definitions through the engine's combo manager.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "morvane/io/combo_manager.h"
#include "morvane/views/combo_item_source.h"

namespace orvanta {

class ComboManagerItemSource : public morvane::views::ComboItemSource {
 public:
  explicit ComboManagerItemSource(morvane::ComboManager manager);
  /// The source over the combo manager of the registered forms library.
  static const ComboManagerItemSource& shared();

  /// Every item row of the definition, groups opened in place, in the
  /// definition's order: its code and its text. Read once per name and
  /// language.
  std::vector<morvane::views::ComboItem> items(std::string_view collectionName,
                                               morvane::views::PageLanguage language) const override;

  /// The row a combo box stores for an item: its text when the box stores
  /// texts (value index 1), else its code.
  static std::string storedPart(const morvane::ComboItem& item, int valueIndex);

 private:
  morvane::ComboManager manager_;
  mutable std::map<std::pair<std::string, morvane::views::PageLanguage>, std::vector<morvane::views::ComboItem>>
      cache_;
};

}  // namespace orvanta
