// The protocol by which the engine's combo manager asks the forms library for
// its combo lists. The library's loader class offers a static `makeInstance`
// operation (selector "makeInstance") that returns one.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

class CombItemLoader {
 public:
  virtual ~CombItemLoader() = default;
  /// The combo definition text of a combo name; "English" selects the English
  /// table, any other language the French one; an unknown name gives "".
  virtual std::string comboXml(std::string_view comboName, std::string_view language) const = 0;
  /// The code of an item text of a combo.
  virtual std::string itemToItemCode(std::string_view comboName, std::string_view itemText) const = 0;
  /// The text of an item code of a combo.
  virtual std::string itemCodeToItem(std::string_view comboName, std::string_view itemCode) const = 0;
  /// Code -> text of a flat combo; nullopt for a name of no flat list.
  virtual std::optional<std::map<std::string, std::string>> itemsofCombo(std::string_view comboName) const = 0;
  /// Always false.
  virtual bool validateCAIS(double, double, std::string_view) const { return false; }
  /// Always "".
  virtual std::string CAISText(std::string_view) const { return {}; }
};

/// The static operation of a loader class that makes an instance.
using CombItemLoaderFactory = std::unique_ptr<CombItemLoader> (*)();

}  // namespace morvane
