// Catalogue entries made from the rows of the catalogue tables: flags read
// from their notation, the French partner of each category, page lists split.
#include "catalogue_rows.h"

#include <algorithm>
#include <cassert>
#include <string>

#include "morvane/script/genhelper.h"

namespace forms::package {
namespace {

struct CategoryPair {
  std::string_view english;
  std::string_view french;
};

// The five category pairs of the form list.
// clang-format off
const CategoryPair kCategoryPairs[] = {
    // English          French
    {"Taxreturn",       "Déclaration"},
    {"Worksheets",      "Plansdetravail"},
    {"Professional",    "Professionnel"},
    {"Supplementary",   "Supplémentaire"},
    {"Miscellaneous",   "Divers"},
};
// clang-format on

std::optional<std::string> textOrNone(const char* text) {
  return text == nullptr ? std::nullopt : std::optional<std::string>(text);
}

std::optional<std::string> frenchCategory(const char* category) {
  if (category == nullptr) return std::nullopt;
  const auto* pair = std::find_if(std::begin(kCategoryPairs), std::end(kCategoryPairs),
                                  [&](const CategoryPair& p) { return p.english == category; });
  assert(pair != std::end(kCategoryPairs) && "a catalogue row names a category of no pair");
  return std::string(pair->french);
}

std::vector<std::string> splitPages(std::string_view pages) {
  constexpr std::string_view kSeparator = ", ";
  std::vector<std::string> ids;
  while (true) {
    const std::size_t end = pages.find(kSeparator);
    ids.emplace_back(pages.substr(0, end));
    if (end == std::string_view::npos) return ids;
    pages.remove_prefix(end + kSeparator.size());
  }
}

const TextRow& textRowOf(std::span<const TextRow> texts, std::string_view formId) {
  const auto row = std::find_if(texts.begin(), texts.end(), [&](const TextRow& r) { return r.formId == formId; });
  assert(row != texts.end() && "a catalogue title row has no text row");
  return *row;
}

bool isSet(char flag, char letter) {
  assert((flag == letter || flag == '-') && "a catalogue flag is its letter or '-'");
  return flag == letter;
}

}  // namespace

EntryFlags readFlags(std::string_view notation) {
  assert(notation.size() == 4 && "catalogue flags are four characters");
  return EntryFlags{.multipleCopies = isSet(notation[0], 'M'),
                    .federal = isSet(notation[1], 'F'),
                    .isRequired = isSet(notation[2], 'R'),
                    .visible = isSet(notation[3], 'V')};
}

std::vector<morvane::FormCatalogueEntry> makeEntries(std::span<const TitleRow> titles,
                                                     std::span<const TextRow> texts,
                                                     std::optional<std::string_view> ownJurisdiction) {
  assert(titles.size() == texts.size() && "a catalogue table pair has rows of different forms");
  std::vector<morvane::FormCatalogueEntry> entries;
  entries.reserve(titles.size());
  for (const TitleRow& row : titles) {
    const TextRow& text = textRowOf(texts, row.formId);
    const EntryFlags flags = readFlags(row.flags);
    const std::optional<std::string_view> province =
        flags.federal ? std::optional<std::string_view>("Federal") : ownJurisdiction;
    entries.push_back(morvane::FormCatalogueEntry{
        .multipleCopies = flags.multipleCopies,
        .federal = flags.federal,
        .isRequired = flags.isRequired,
        .visible = flags.visible,
        .name = std::string(row.formId),
        .pages = splitPages(row.pages),
        .category = textOrNone(row.category),
        .frCategory = frenchCategory(row.category),
        .province = province ? std::optional<std::string>(*province) : std::nullopt,
        .keyWords = textOrNone(text.keyWords),
        .description = std::string(text.description),
        .title = std::string(row.title),
        .frKeyWords = textOrNone(text.frKeyWords),
        .frDescription = std::string(text.frDescription),
        .frTitle = std::string(row.frTitle),
        .formJump = textOrNone(row.jump),
    });
  }
  return entries;
}

}  // namespace forms::package
