// Dependents tables and catalogue entries.
#include "morvane/document/tables.h"

#include <algorithm>
#include <cctype>

namespace morvane {

void DependentsTable::add(std::string sourceField, DependentsList dependents) {
  auto found = index_.find(sourceField);
  if (found != index_.end()) {
    rows_[found->second].second = std::move(dependents);
    return;
  }
  index_.emplace(sourceField, rows_.size());
  rows_.emplace_back(std::move(sourceField), std::move(dependents));
}

const DependentsList* DependentsTable::find(std::string_view sourceField) const {
  auto it = index_.find(sourceField);
  return it == index_.end() ? nullptr : &rows_[it->second].second;
}

const std::string& DependentsTable::designatedSourceField() const {
  static const std::string kNone;
  return rows_.empty() ? kNone : rows_.front().first;
}

namespace {

bool startsWithCaseFree(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Key words are separated by commas; each is matched without its spaces around.
bool anyWordStartsWith(const std::optional<std::string>& words, std::string_view prefix) {
  if (!words) return false;
  std::string_view rest = *words;
  while (true) {
    const auto comma = rest.find(',');
    std::string_view word = rest.substr(0, comma);
    while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
    if (startsWithCaseFree(word, prefix)) return true;
    if (comma == std::string_view::npos) return false;
    rest.remove_prefix(comma + 1);
  }
}

}  // namespace

bool FormCatalogueEntry::anyKeyWordStartsWith(std::string_view prefix, std::string_view inProvince) const {
  if (!federal && province && *province != inProvince) return false;
  return anyWordStartsWith(keyWords, prefix) || anyWordStartsWith(frKeyWords, prefix);
}

}  // namespace morvane
