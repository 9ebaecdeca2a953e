// Every combo list of the library in its English and French forms: the
// definition texts and the lookup rows, built once from the list tables and
// constant afterwards.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combos/combo_text.h"

namespace sabrenix::combos {

enum class ComboLanguage { English, French };

/// "English" exactly selects English; any other text (other letter case
/// included) selects French.
ComboLanguage comboLanguageOf(std::string_view language);

/// One combo in one language.
struct CatalogEntry {
  std::string text;               ///< the definition text
  std::vector<LookupRow> rows;    ///< the lookup rows, in stored order
  bool isNested = false;
};

class ComboCatalog {
 public:
  /// The one catalog of the process, built on first use.
  static const ComboCatalog& shared();

  /// The entry of a combo name in a language; nullptr for a name that the
  /// language does not hold (names compare exactly).
  const CatalogEntry* find(ComboLanguage language, std::string_view name) const;

  /// The definition text; "" for an unknown name.
  const std::string& definition(ComboLanguage language, std::string_view name) const;
  /// Code -> text of a flat definition, a later row replacing an earlier one
  /// with the same code; nullopt for an unknown or nested name, an empty
  /// definition, or one whose rows all fail the row rule.
  std::optional<std::map<std::string, std::string>> items(ComboLanguage language,
                                                          std::string_view name) const;
  /// The code of the first row holding exactly `text`; "" when none does.
  const std::string& codeOf(ComboLanguage language, std::string_view name, std::string_view text) const;
  /// The text of the first row holding exactly `code`; "" when none does.
  const std::string& textOf(ComboLanguage language, std::string_view name, std::string_view code) const;

  /// The combo names a language holds, in catalog order.
  std::vector<std::string_view> names(ComboLanguage language) const;

 private:
  ComboCatalog();
  using Half = std::map<std::string_view, CatalogEntry, std::less<>>;
  const Half& half(ComboLanguage language) const;

  Half english_;
  Half french_;
  std::vector<std::string_view> englishOrder_;
  std::vector<std::string_view> frenchOrder_;
};

}  // namespace sabrenix::combos
