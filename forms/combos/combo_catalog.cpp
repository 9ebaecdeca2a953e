// The catalog of combo lists: gathers the families, builds each list's
// texts once and answers the loader's questions from them.
#include "combos/combo_catalog.h"

#include <array>
#include <cassert>

#include "combos/combo_families.h"

namespace sabrenix::combos {
namespace {

const std::string kNothing;

CatalogEntry entryOf(std::string_view name, const ComboDefinition& definition) {
  return CatalogEntry{.text = definitionText(name, definition),
                      .rows = lookupRowsOf(definition),
                      .isNested = definition.shape != NestedShape::Flat};
}

}  // namespace

ComboLanguage comboLanguageOf(std::string_view language) {
  return language == "English" ? ComboLanguage::English : ComboLanguage::French;
}

const ComboCatalog& ComboCatalog::shared() {
  static const ComboCatalog catalog;
  return catalog;
}

ComboCatalog::ComboCatalog() {
  const std::array families = {returnFilingLists(),      scheduleChoiceLists(),
                               classLists(),             gifiBalanceSheetLists(),
                               gifiIncomeStatementLists(), placeAndCurrencyLists(),
                               industryLists()};
  for (const auto family : families) {
    for (const ComboList& list : family) {
      if (list.hasEnglish) {
        const bool added = english_.emplace(list.name, entryOf(list.name, list.english)).second;
        assert(added && "a combo name stands twice in the English lists");
        englishOrder_.push_back(list.name);
      }
      std::optional<CatalogEntry> french;
      switch (list.french) {
        case FrenchVariant::None:
          break;
        case FrenchVariant::Own:
          french = entryOf(list.name, list.frenchOwn);
          break;
        case FrenchVariant::SameAsEnglish:
          french = entryOf(list.name, list.english);
          break;
        case FrenchVariant::Empty:
          french = entryOf(list.name, ComboDefinition{.type = list.english.type});
          break;
      }
      if (french) {
        const bool added = french_.emplace(list.name, std::move(*french)).second;
        assert(added && "a combo name stands twice in the French lists");
        frenchOrder_.push_back(list.name);
      }
    }
  }
}

const ComboCatalog::Half& ComboCatalog::half(ComboLanguage language) const {
  return language == ComboLanguage::English ? english_ : french_;
}

const CatalogEntry* ComboCatalog::find(ComboLanguage language, std::string_view name) const {
  const Half& entries = half(language);
  const auto it = entries.find(name);
  return it == entries.end() ? nullptr : &it->second;
}

const std::string& ComboCatalog::definition(ComboLanguage language, std::string_view name) const {
  const CatalogEntry* entry = find(language, name);
  return entry ? entry->text : kNothing;
}

std::optional<std::map<std::string, std::string>> ComboCatalog::items(ComboLanguage language,
                                                                      std::string_view name) const {
  const CatalogEntry* entry = find(language, name);
  if (entry == nullptr || entry->rows.empty()) return std::nullopt;
  std::map<std::string, std::string> items;
  for (const LookupRow& row : entry->rows) items.insert_or_assign(row.code, row.text);
  return items;
}

const std::string& ComboCatalog::codeOf(ComboLanguage language, std::string_view name,
                                        std::string_view text) const {
  if (const CatalogEntry* entry = find(language, name)) {
    for (const LookupRow& row : entry->rows) {
      if (row.text == text) return row.code;
    }
  }
  return kNothing;
}

const std::string& ComboCatalog::textOf(ComboLanguage language, std::string_view name,
                                        std::string_view code) const {
  if (const CatalogEntry* entry = find(language, name)) {
    for (const LookupRow& row : entry->rows) {
      if (row.code == code) return row.text;
    }
  }
  return kNothing;
}

std::vector<std::string_view> ComboCatalog::names(ComboLanguage language) const {
  return language == ComboLanguage::English ? englishOrder_ : frenchOrder_;
}

}  // namespace sabrenix::combos
