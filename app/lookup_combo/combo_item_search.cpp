// Words narrow the list one after another: each word keeps only the items
// that the words before it kept. The list's first item is never dropped.
#include "lookup_combo/combo_item_search.h"

#include <QRegularExpression>
#include <algorithm>

namespace orvanta {

bool ComboItemSearch::findIn(const morvane::ComboItem& item, const QString& word) {
  if (QString::fromStdString(item.complexValue()).contains(word, Qt::CaseInsensitive)) return true;
  return std::any_of(item.childeren.begin(), item.childeren.end(),
                     [&](const morvane::ComboItem& child) { return findIn(child, word); });
}

std::vector<morvane::ComboItem> ComboItemSearch::filter(const std::vector<morvane::ComboItem>& master,
                                                        const QString& searchText) {
  static const QRegularExpression whiteSpace("\\s+");
  const QStringList words = searchText.split(whiteSpace, Qt::SkipEmptyParts);
  if (words.isEmpty() || master.empty()) return master;

  std::vector<std::size_t> shown{0};
  std::vector<std::size_t> candidates(master.size());
  for (std::size_t i = 0; i < master.size(); ++i) candidates[i] = i;
  for (const QString& word : words) {
    for (std::size_t index : candidates) {
      const bool isShown = std::find(shown.begin(), shown.end(), index) != shown.end();
      if (findIn(master[index], word)) {
        if (!isShown) shown.push_back(index);
      } else if (index != 0) {
        std::erase(shown, index);
      }
    }
    candidates = shown;
  }

  std::vector<morvane::ComboItem> result;
  result.reserve(shown.size());
  for (std::size_t index : shown) result.push_back(master[index]);
  return result;
}

}  // namespace orvanta
