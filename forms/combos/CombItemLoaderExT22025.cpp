// The combo item loader: each operation reads the constant combo catalog in
// the language asked for, or in the engine's current interface language.
#include "combos/CombItemLoaderExT22025.h"

#include "combos/combo_catalog.h"
#include "morvane/script/genhelper.h"

using sabrenix::combos::ComboCatalog;
using sabrenix::combos::comboLanguageOf;

namespace {

sabrenix::combos::ComboLanguage currentLanguage() {
  return comboLanguageOf(morvane::GenHelper::language());
}

}  // namespace

std::unique_ptr<morvane::CombItemLoader> CombItemLoaderExT22025::makeInstance() {
  return std::make_unique<CombItemLoaderExT22025>();
}

std::string CombItemLoaderExT22025::comboXml(std::string_view comboName, std::string_view language) const {
  return ComboCatalog::shared().definition(comboLanguageOf(language), comboName);
}

std::string CombItemLoaderExT22025::itemToItemCode(std::string_view comboName,
                                                   std::string_view itemText) const {
  return ComboCatalog::shared().codeOf(currentLanguage(), comboName, itemText);
}

std::string CombItemLoaderExT22025::itemCodeToItem(std::string_view comboName,
                                                   std::string_view itemCode) const {
  return ComboCatalog::shared().textOf(currentLanguage(), comboName, itemCode);
}

std::optional<std::map<std::string, std::string>> CombItemLoaderExT22025::itemsofCombo(
    std::string_view comboName) const {
  return ComboCatalog::shared().items(currentLanguage(), comboName);
}
