// Stable sorts, so that items the ordering finds equal keep the definition's order.
#include "lookup_combo/combo_item_ordering.h"

#include <algorithm>

namespace orvanta {
namespace {

using Ordering = bool (*)(const morvane::ComboItem&, const morvane::ComboItem&);

Ordering orderingFor(int displayIndex) {
  if (displayIndex == 0) return &morvane::ComboItem::compare1;
  if (displayIndex == 1) return &morvane::ComboItem::compare2;
  return &morvane::ComboItem::compare3;
}

void sortWith(std::vector<morvane::ComboItem>& items, Ordering ordering) {
  std::stable_sort(items.begin(), items.end(), ordering);
  for (morvane::ComboItem& item : items) sortWith(item.childeren, ordering);
}

}  // namespace

void ComboItemOrdering::sort(std::vector<morvane::ComboItem>& items, int displayIndex) {
  sortWith(items, orderingFor(displayIndex));
}

void ComboItemOrdering::moveNoChoiceFirst(std::vector<morvane::ComboItem>& items, bool english) {
  const std::string noChoice = english ? "Select" : "Sans objet";
  const auto found = std::find_if(items.begin(), items.end(),
                                  [&](const morvane::ComboItem& item) { return item.col2() == noChoice; });
  if (found != items.end()) std::rotate(items.begin(), found, found + 1);
}

}  // namespace orvanta
