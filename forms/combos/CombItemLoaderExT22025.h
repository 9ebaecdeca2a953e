// The forms library's combo item loader: answers the engine's combo manager
// with combo definitions, item dictionaries and the text/code lookups.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "morvane/registry/comb_item_loader.h"

/// The loader that the engine creates by name. It holds no state: every
/// answer comes from the library's constant combo lists.
class CombItemLoaderExT22025 : public morvane::CombItemLoader {
 public:
  /// A new loader for the engine (selector "makeInstance").
  static std::unique_ptr<morvane::CombItemLoader> makeInstance();

  /// The definition text of `comboName`: English when `language` is exactly
  /// "English", French for any other value; "" for a name that the chosen
  /// language does not hold.
  std::string comboXml(std::string_view comboName, std::string_view language) const override;
  /// The code of the first row of the combo whose text equals `itemText`
  /// exactly, in the engine's current language; "" for an unknown combo or
  /// text, and for a row whose code is empty.
  std::string itemToItemCode(std::string_view comboName, std::string_view itemText) const override;
  /// The text of the first row of the combo whose code equals `itemCode`
  /// exactly, in the engine's current language; "" for an unknown combo or code.
  std::string itemCodeToItem(std::string_view comboName, std::string_view itemCode) const override;
  /// Code -> text of a flat combo in the engine's current language, a later
  /// row replacing an earlier one with the same code; nullopt for an unknown,
  /// nested or empty combo, or one from which no row is taken.
  std::optional<std::map<std::string, std::string>> itemsofCombo(std::string_view comboName) const override;
};
