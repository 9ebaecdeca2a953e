// The order in which the lookup combo lists a combo's items: by the column
// the field shows, at every depth, with the "no choice" item first.
#pragma once

#include <vector>

#include "morvane/io/combo_item.h"

namespace orvanta {

struct ComboItemOrdering {
  /// Sorts the items and, to any depth, their children by the engine's
  /// ordering of the shown column: the first for 0, the second for 1, the
  /// third for any other display index.
  static void sort(std::vector<morvane::ComboItem>& items, int displayIndex);
  /// Moves the first top-level item whose second column is "Select" (English
  /// interface) or "Sans objet" (French) to the front; the others keep their order.
  static void moveNoChoiceFirst(std::vector<morvane::ComboItem>& items, bool english);
};

}  // namespace orvanta
