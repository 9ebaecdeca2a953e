// The lookup combo's search: the top-level items that match every typed
// word, in the list's order, always after the list's first item.
#pragma once

#include <QString>
#include <vector>

#include "morvane/io/combo_item.h"

namespace orvanta {

struct ComboItemSearch {
  /// True when the item's full text contains the word in any letter case,
  /// or when one of its children (to any depth) does.
  static bool findIn(const morvane::ComboItem& item, const QString& word);
  /// The items to show for a search text: all of them for a text without
  /// words; otherwise the first item followed by every other item that
  /// matches each word of the text (words are separated by white space).
  /// A shown item keeps all its children.
  static std::vector<morvane::ComboItem> filter(const std::vector<morvane::ComboItem>& master,
                                                const QString& searchText);
};

}  // namespace orvanta
