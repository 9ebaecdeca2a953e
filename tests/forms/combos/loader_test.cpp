// The combo item loader as the engine meets it: created by name, definitions
// by language, item dictionaries and lookups in the interface language.
#include <gtest/gtest.h>

#include "combos/CombItemLoaderExT22025.h"
#include "morvane/registry/comb_item_loader.h"
#include "morvane/registry/service_container.h"
#include "sabrenix.h"

namespace {

using Items = std::map<std::string, std::string>;

// Sets the engine's interface language for one test and restores it after.
class InterfaceLanguage {
 public:
  explicit InterfaceLanguage(std::string language)
      : saved_(morvane::ServiceContainer::container().language()) {
    morvane::ServiceContainer::container().setLanguage(std::move(language));
  }
  ~InterfaceLanguage() { morvane::ServiceContainer::container().setLanguage(saved_); }

 private:
  std::string saved_;
};

TEST(CombItemLoader, IsCreatedByItsClassName) {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  const morvane::ClassEntry* entry = registry.find("CombItemLoaderExT22025");
  ASSERT_NE(entry, nullptr);
  const auto factory = entry->operation<morvane::CombItemLoaderFactory>("makeInstance");
  ASSERT_NE(factory, nullptr);
  EXPECT_NE(factory(), nullptr);
}

struct XmlCase {
  const char* name;
  std::string_view combo;
  std::string_view language;
  std::string_view expected;
};

// clang-format off
const XmlCase kXmlCases[] = {
  {"English YesNo",                  "YesNo", "English", R"(<Object type="Element" name="YesNo">    <Property name="Text">"0", ""</Property>    <Property name="Text">"1", "Yes"</Property>    <Property name="Text">"2", "No"</Property>  </Object>)"},
  {"English-only name in French",    "YesNo", "French",  ""},
  {"language in lower case is French", "YesNo", "english", ""},
  {"unknown name",                   "NoSuchCombo", "English", ""},
  {"name compared exactly",          "yesno", "English", ""},
  {"French-only name in English",    "ResidencyCode", "English", ""},
  {"French empty definition",        "ABRefund_Code", "French", R"(<Object type="Item" name="ABRefund_Code" />)"},
  {"French empty definition",        "PaymentMethod", "Francais", R"(<Object type="Item" name="PaymentMethod" />)"},
};
// clang-format on

TEST(CombItemLoader, ComboXmlChoosesTheLanguageAndName) {
  CombItemLoaderExT22025 loader;
  for (const XmlCase& row : kXmlCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(loader.comboXml(row.combo, row.language), row.expected);
  }
}

TEST(CombItemLoader, FrenchVariantsOfTheirOwnOrSharedWithEnglish) {
  CombItemLoaderExT22025 loader;
  const std::string residency = loader.comboXml("ResidencyCode", "French");
  EXPECT_NE(residency.find(R"(<Property name="Text">"4", "RÃ©sident Ã)" "\u00a0" R"( l'Ã©tranger"</Property>)"),
            std::string::npos);
  EXPECT_EQ(loader.comboXml("Company_Type", "French"), loader.comboXml("Company_Type", "English"));
  EXPECT_NE(loader.comboXml("Refund_Code", "French"), loader.comboXml("Refund_Code", "English"));
  EXPECT_NE(loader.comboXml("Refund_Code", "French").find("Sans code"), std::string::npos);
}

struct ItemsCase {
  const char* name;
  std::string_view combo;
  std::string_view language;
  std::optional<Items> expected;
};

// clang-format off
const ItemsCase kItemsCases[] = {
  {"placeholder skipped",            "YesNo",         "English", Items{{"1", "Yes"}, {"2", "No"}}},
  {"English-only name in French",    "YesNo",         "French",  std::nullopt},
  {"unknown name",                   "NoSuchCombo",   "English", std::nullopt},
  {"empty French definition",        "ABRefund_Code", "French",  std::nullopt},
  {"type Item definition",           "ABRefund_Code", "English", Items{{"1", "Transfer to instalment account"}, {"0", "Refund"}}},
  {"French refund codes",            "Refund_Code",   "French",  Items{{"1", "Remboursement"}, {"2", "TransfÃ©rer aux acomptes provisionnels"}, {"3", "Satisfaire une autre dette"}}},
  {"quotes inside texts",            "Association_Code", "English", Items{
      {"1", "1 Associated for business limit purposes"},
      {"2", "2 CCPC elected under 256(2) to be a  third corporation"},
      {"3", "3 Non-CCPC elected under 256(2) to be a  third corporation"},
      {"4", "4 Associated non-CCPC"},
      {"5", "5 Associated CCPC subject of a  third corporation  election"},
      {"0", "Not associated"}}},
  {"same text under two codes",      "Regulation",    "English", Items{
      {"402", "Not specified below"}, {"406(2)", "Railway corporations"}, {"413", "Non-resident corporations"},
      {"407", "Airline corporations"}, {"404", "Chartered banks"}, {"408", "Grain elevator operators"},
      {"412", "Divided businesses"}, {"403", "Insurance corporations"}, {"409", "Bus & truck operators"},
      {"410", "Ship operators"}, {"411", "Pipeline operators"}, {"405", "Trust & loan corporations"},
      {"406(1)", "Railway corporations"}}},
};
// clang-format on

TEST(CombItemLoader, ItemsOfComboFollowTheInterfaceLanguage) {
  CombItemLoaderExT22025 loader;
  for (const ItemsCase& row : kItemsCases) {
    SCOPED_TRACE(row.name);
    InterfaceLanguage language{std::string(row.language)};
    EXPECT_EQ(loader.itemsofCombo(row.combo), row.expected);
  }
}

struct ItemCase {
  const char* name;
  std::string_view combo;
  std::string_view language;
  std::string_view key;
  std::optional<std::string_view> expected;
};

// clang-format off
const ItemCase kItemCases[] = {
  {"later row replaces an earlier one", "Farm_NAICS",      "French",  "111211", "Pommes de terre"},
  {"later row replaces an earlier one", "Countries",       "English", "NO",     "Norway"},
  {"blank abbreviation keys the empty string", "Countries", "English", "",      "Select"},
  {"keyed by abbreviation, not number", "Provinces",       "English", "AB",     "Alberta"},
  {"number is no key",                  "Provinces",       "English", "8",      std::nullopt},
  {"trailing blank of a code trimmed",  "Countries_T1135", "English", "SPM",    "Saint Pierre and Miquelon"},
  {"empty key of the French currency",  "FunctionalCurrency", "French", "",     "None"},
  {"tab kept in the text",              "ComprehensiveIncome", "English", "7000", "7000 \tRevaluation surplus"},
  {"trailing blank trimmed",            "S1Add",           "English", "238",    "238 Contractor's completion method adjustment: revenue net of costs on  contracts under 2 years - previous year"},
  {"doubled quotes give plain values",  "COMBO_2200",      "English", "1779",   "Accumulated amortization of satellites"},
};
// clang-format on

TEST(CombItemLoader, ItemDictionariesKeepTheLastRowOfACode) {
  CombItemLoaderExT22025 loader;
  for (const ItemCase& row : kItemCases) {
    SCOPED_TRACE(row.name);
    InterfaceLanguage language{std::string(row.language)};
    const auto items = loader.itemsofCombo(row.combo);
    ASSERT_TRUE(items);
    const auto it = items->find(std::string(row.key));
    EXPECT_EQ(it == items->end() ? std::nullopt : std::optional<std::string_view>(it->second), row.expected);
  }
}

TEST(CombItemLoader, NestedListsHaveNoDictionary) {
  CombItemLoaderExT22025 loader;
  InterfaceLanguage language{"English"};
  for (const char* name : {"NAICS", "Farm_NAICS", "SICCodes", "TechCodes", "ERICodes", "S552Line400"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(loader.itemsofCombo(name));
  }
}

TEST(CombItemLoader, LookupsAskTheLanguageAtEachCall) {
  CombItemLoaderExT22025 loader;
  {
    InterfaceLanguage language{"English"};
    EXPECT_EQ(loader.itemToItemCode("YesNo", "Yes"), "1");
    EXPECT_EQ(loader.itemCodeToItem("YesNo", "1"), "Yes");
  }
  for (const char* french : {"French", "english", ""}) {
    SCOPED_TRACE(french);
    InterfaceLanguage language{french};
    EXPECT_EQ(loader.itemToItemCode("YesNo", "Yes"), "");
    EXPECT_EQ(loader.itemCodeToItem("YesNo", "1"), "");
    EXPECT_EQ(loader.itemToItemCode("Refund_Code", "Remboursement"), "1");
  }
}

TEST(CombItemLoader, CAISOperationsAnswerNothing) {
  CombItemLoaderExT22025 loader;
  EXPECT_FALSE(loader.validateCAIS(1.0, 2.0, "123"));
  EXPECT_EQ(loader.CAISText("anything"), "");
}

}  // namespace
