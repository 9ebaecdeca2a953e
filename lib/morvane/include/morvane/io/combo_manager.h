// The engine's combo manager: combo definitions from the forms library's
// item loader, read into items, and lookups between codes and texts.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/io/combo_item.h"
#include "morvane/registry/comb_item_loader.h"
#include "morvane/registry/registry.h"
#include "morvane/script/services.h"

namespace morvane {

/// The loader class of the forms library and its factory's selector.
inline constexpr std::string_view kCombItemLoaderClass = "CombItemLoaderExT22025";
inline constexpr std::string_view kMakeInstance = "makeInstance";

/// Answers combo lists by name. The language is the engine's interface
/// language at the time of the call ("English" selects English, anything
/// else French) unless one is given. A name the loader does not know, and a
/// manager without a loader, give "" and empty lists.
class ComboManager : public ComboTexts {
 public:
  explicit ComboManager(std::unique_ptr<CombItemLoader> loader);
  /// A manager over the loader made by the registry's `CombItemLoaderExT22025`
  /// (its static `makeInstance`); without that class, a manager without one.
  static ComboManager fromRegistry(const ClassRegistry& registry);

  /// The definition text of a combo; "" for an unknown name.
  std::string comboXml(std::string_view comboName) const;
  std::string comboXml(std::string_view comboName, std::string_view language) const;
  /// The items of a definition text, groups nested; a text that is not a
  /// definition gives no items (readComboDefinition says why).
  static std::vector<ComboItem> dsFromXml(std::string_view xml);
  /// The items of a combo; empty for an unknown name.
  std::vector<ComboItem> items(std::string_view comboName) const;
  std::vector<ComboItem> items(std::string_view comboName, std::string_view language) const;

  /// The text of the first item, at any depth, whose code is `code`, else
  /// of the first whose abbreviation is `code` (a field that stores the
  /// abbreviation of a three-value row); "" when none has it.
  std::string textOfCode(std::string_view comboName, std::string_view code) const;
  /// The code of the first item whose text is `text`, written either as the
  /// item means it or as the definition stores it; "" when none has it.
  std::string codeOfText(std::string_view comboName, std::string_view text) const;

  /// The text a combo field shows for the code it holds (textOfCode).
  std::string displayText(std::string_view collectionName, std::string_view code) const override;

 private:
  std::unique_ptr<CombItemLoader> loader_;
};

}  // namespace morvane
