// Where a combo box finds its items (the interface the combo manager
// implements for the page views), and the text a combo box shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "morvane/views/page_language.h"

namespace morvane::views {

/// One item of a combo definition: its code and its text (the parts a combo
/// box's ValueIndex and DisplayIndex choose between, 0 and 1).
struct ComboItem {
  std::string code;
  std::string text;
  /// The item's code for index 0, its text for index 1; any other index gives
  /// the code.
  const std::string& part(int index) const { return index == 1 ? text : code; }
  friend bool operator==(const ComboItem&, const ComboItem&) = default;
};

class ComboItemSource {
 public:
  virtual ~ComboItemSource() = default;
  /// The items of a combo definition in the order to offer them; empty for a
  /// name the source does not know.
  virtual std::vector<ComboItem> items(std::string_view collectionName, PageLanguage language) const = 0;
};

/// The text a combo box shows for its stored value: the shown part of the
/// item whose stored part equals the value; the value itself when no item
/// has it (or there are no items); "" for a blank value.
std::string comboDisplayText(int valueIndex, int displayIndex, std::string_view stored,
                             const std::vector<ComboItem>& items);

}  // namespace morvane::views
