// Dependents tables read from constant rows of text.
#include "morvane/document/dependents_rows.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <string>
#include <vector>

namespace morvane {
namespace {

constexpr std::string_view kSpaces = " \t";

// The words of `text`, split on spaces.
std::vector<std::string> wordsOf(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = text.find_first_not_of(kSpaces);
  while (start != std::string_view::npos) {
    const std::size_t end = text.find_first_of(kSpaces, start);
    words.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    start = end == std::string_view::npos ? end : text.find_first_not_of(kSpaces, end);
  }
  return words;
}

}  // namespace

DependentsList readDependentsText(std::string_view text) {
  DependentsList groups;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(';', start), text.size());
    std::vector<std::string> words = wordsOf(text.substr(start, end - start));
    assert(words.size() >= 2 && "a dependents group names a page and at least one field");
    if (!words.empty()) {
      groups.push_back(DependentsGroup{std::move(words.front()), {}});
      groups.back().fields.assign(std::make_move_iterator(words.begin() + 1), std::make_move_iterator(words.end()));
    }
    start = end + 1;
  }
  return groups;
}

DependentsTable dependentsTableOf(std::span<const DependentsRowText> rows) {
  DependentsTable table;
  for (const DependentsRowText& row : rows) table.add(row.sourceField, readDependentsText(row.dependents));
  return table;
}

}  // namespace morvane
