// Combo manager: every stored row form read for what it means, definitions
// read safely, and lookups between codes and texts in both languages.
#include "morvane/io/combo_manager.h"

#include <gtest/gtest.h>

#include "morvane/registry/service_container.h"

namespace morvane {
namespace {

TEST(ComboRows, EveryStoredRowFormGivesTheCodeAndTextItMeans) {
  struct Row {
    const char* name;
    const char* stored;
    const char* code;
    const char* abbreviation;
    const char* text;
  };
  const Row rows[] = {
      {"code and text", R"("1", "Yes")", "1", "", "Yes"},
      {"placeholder with an empty text", R"("0", "")", "0", "", ""},
      {"three values", R"("8", "AB", "Alberta")", "8", "AB", "Alberta"},
      {"one value: code and text in one", R"("3500 Actions ordinaires")", "3500", "", "3500 Actions ordinaires"},
      {"one-value placeholder keeps its blanks", "\"  (nul)\"", "", "", "  (nul)"},
      {"first and last quotes doubled", R"(""1779", "Accumulated amortization of satellites"")", "1779", "",
       "Accumulated amortization of satellites"},
      {"placeholder with its last quote doubled", R"("", "Select"")", "", "", "Select"},
      {"one value with doubled quotes", R"(""9764 Machinery fuel lubricants"")", "9764", "",
       "9764 Machinery fuel lubricants"},
      {"quotation closing the text", R"("2", "2 CCPC elected under 256(2) to be a "third corporation"")", "2", "",
       R"(2 CCPC elected under 256(2) to be a "third corporation")"},
      {"quotation inside the text", R"("5", "5 Associated CCPC subject of a "third corporation" election")", "5", "",
       R"(5 Associated CCPC subject of a "third corporation" election)"},
      {"no closing quote", R"("57", "Class 57 - 8% CCUs that is to be used solely for capturing CO2)", "57", "",
       "Class 57 - 8% CCUs that is to be used solely for capturing CO2"},
      {"no opening quote", R"(Physical sciences")", "", "", "Physical sciences"},
      {"a blank after the closing quote", R"("AB", "Alberta" )", "AB", "", "Alberta"},
      {"a leading blank and no blank after the comma", R"( "USD","US Dollar")", "USD", "", "US Dollar"},
      {"three values, the first separator without blanks", R"("0","", "Sans objet")", "0", "", "Sans objet"},
      {"leading blank before an empty code", R"( "", "None")", "", "", "None"},
      {"French letters stored double-encoded", "\"13\", \"QC\", \"Qu\xC3\x83\xC2\xA9" "bec\"", "13", "QC",
       "Qu\xC3\xA9" "bec"},
      {"double-encoded guillemets, trailing blank kept",
       "\"2\", \"une \xC3\x82\xC2\xABtierce soci\xC3\x83\xC2\xA9t\xC3\x83\xC2\xA9\xC3\x82\xC2\xBB selon 256(2) \"",
       "2", "", "une \xC2\xABtierce soci\xC3\xA9t\xC3\xA9\xC2\xBB selon 256(2) "},
      {"double-encoded apostrophe in a one-value row", "\"2589 Total de l\xC3\xA2\xE2\x82\xAC\xE2\x84\xA2" "actif\"",
       "2589", "", "2589 Total de l\xE2\x80\x99" "actif"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ComboItem item = comboItemFromRow(row.stored);
    EXPECT_EQ(item.code, row.code);
    EXPECT_EQ(item.abbreviation, row.abbreviation);
    EXPECT_EQ(item.text, row.text);
  }
}

TEST(ComboRows, OnlyTextsThatWereDoubleEncodedAreRepaired) {
  struct Row {
    const char* name;
    const char* text;
    const char* expected;
  };
  const Row rows[] = {
      {"plain ASCII", "Alberta", "Alberta"},
      {"genuine accented letters", "Qu\xC3\xA9" "bec", "Qu\xC3\xA9" "bec"},
      {"double-encoded letter", "Qu\xC3\x83\xC2\xA9" "bec", "Qu\xC3\xA9" "bec"},
      {"double-encoded soft hyphen", "cr\xC3\x83\xC2\xA9" "ances \xC3\x82\xC2\xAD" "comptes",
       "cr\xC3\xA9" "ances \xC2\xAD" "comptes"},
      {"bytes that are not UTF-8", "caf\xE9", "caf\xE9"},
      {"a character Windows-1252 cannot write", "\xE2\x82\xAC\xE2\x98\x83", "\xE2\x82\xAC\xE2\x98\x83"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(repairDoubleEncodedText(row.text), row.expected);
  }
}

TEST(ComboDefinitions, FlatNestedAndEmptyDefinitionsBecomeItems) {
  const ComboDefinition yesNo = readComboDefinition(
      R"(<Object type="Element" name="YesNo">    <Property name="Text">"0", ""</Property>    )"
      R"(<Property name="Text">"1", "Yes"</Property>    <Property name="Text">"2", "No"</Property>  </Object>)");
  EXPECT_EQ(yesNo.error, "");
  ASSERT_EQ(yesNo.items.size(), 3u);
  EXPECT_EQ(yesNo.items[2].code, "2");
  EXPECT_EQ(yesNo.items[2].text, "No");
  EXPECT_EQ(yesNo.items[1].complexValue(), "1 Yes");

  const ComboDefinition empty = readComboDefinition(R"(<Object type="Item" name="ABRefund_Code" />)");
  EXPECT_EQ(empty.error, "");
  EXPECT_TRUE(empty.items.empty());

  const ComboDefinition nested = readComboDefinition(
      R"(<Object type="Element" name="NAICS">    <Object type="Item" name="NAICS1">      )"
      R"(<Property name=" Text">"Select"</Property>      <Property name="Text">"", "Select"</Property>    </Object>)"
      R"(    <Object type="Item" name="NAICS2">      <Property name=" Text">"11 Agriculture &amp; fishing"</Property>)"
      R"(      <Object type="Item" name="NAICS21">        <Property name=" Text">"111 Crop production"</Property>)"
      R"(        <Property name="Text">"111110", "Soybean farming"</Property>      </Object>    </Object>  </Object>)");
  EXPECT_EQ(nested.error, "");
  ASSERT_EQ(nested.items.size(), 2u);
  const ComboItem& agriculture = nested.items[1];
  EXPECT_TRUE(agriculture.group);
  EXPECT_EQ(agriculture.text, "11 Agriculture & fishing");
  ASSERT_EQ(agriculture.childeren.size(), 1u);
  EXPECT_EQ(agriculture.childeren[0].text, "111 Crop production");
  ASSERT_EQ(agriculture.childeren[0].childeren.size(), 1u);
  EXPECT_EQ(agriculture.childeren[0].childeren[0].code, "111110");
  EXPECT_EQ(agriculture.childeren[0].childeren[0].text, "Soybean farming");
}

TEST(ComboDefinitions, UnsafeOrMalformedDefinitionsGiveNoItemsAndSayWhy) {
  struct Row {
    const char* name;
    const char* xml;
  };
  const Row rows[] = {
      {"external entity",
       R"(<?xml version="1.0"?><!DOCTYPE Object [<!ENTITY x SYSTEM "file:///etc/passwd">]>)"
       R"(<Object type="Element" name="X"><Property name="Text">"1", "&x;"</Property></Object>)"},
      {"entity expansion",
       R"(<?xml version="1.0"?><!DOCTYPE Object [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;">]>)"
       R"(<Object type="Element" name="X"><Property name="Text">"1", "&b;"</Property></Object>)"},
      {"external document type",
       R"(<?xml version="1.0"?><!DOCTYPE Object SYSTEM "http://example.invalid/combo.dtd"><Object/>)"},
      {"malformed", R"(<Object type="Element" name="X"><Property name="Text">"1", "Yes"</Object>)"},
      {"another root element", R"(<List><Property name="Text">"1", "Yes"</Property></List>)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ComboDefinition definition = readComboDefinition(row.xml);
    EXPECT_TRUE(definition.items.empty());
    EXPECT_NE(definition.error, "");
  }
}

TEST(ComboItems, OrderingsPutNumbersFirstInNumericOrder) {
  std::vector<ComboItem> items = {comboItemFromRow(R"("10", "b")"), comboItemFromRow(R"("1a", "a")"),
                                  comboItemFromRow(R"("9", "c")"), comboItemFromRow(R"("1.5", "d")")};
  std::sort(items.begin(), items.end(), ComboItem::compare1);
  EXPECT_EQ(items[0].code, "1.5");
  EXPECT_EQ(items[1].code, "9");
  EXPECT_EQ(items[2].code, "10");
  EXPECT_EQ(items[3].code, "1a");
  std::sort(items.begin(), items.end(), ComboItem::compare2);
  EXPECT_EQ(items[0].text, "a");
}

// --- The manager over a loader

// A loader with three small lists: Provinces in both languages (the French
// texts stored double-encoded), YesNo in English only, and a nested list.
class FakeLoader : public CombItemLoader {
 public:
  std::string comboXml(std::string_view name, std::string_view language) const override {
    const bool english = language == "English";
    if (name == "Provinces") {
      return english ? R"(<Object type="Element" name="Provinces">)"
                       R"(    <Property name="Text">"0", " ", "Select"</Property>)"
                       R"(    <Property name="Text">"8", "AB", "Alberta"</Property>)"
                       R"(    <Property name="Text">"13", "QC", "Quebec"</Property>  </Object>)"
                     : "<Object type=\"Element\" name=\"Provinces\">    <Property name=\"Text\">\"0\",\"\", \"Sans "
                       "objet\"</Property>    <Property name=\"Text\">\"8\", \"AB\", \"Alberta\"</Property>    "
                       "<Property name=\"Text\">\"13\", \"QC\", \"Qu\xC3\x83\xC2\xA9" "bec\"</Property>  </Object>";
    }
    if (name == "YesNo" && english) {
      return R"(<Object type="Element" name="YesNo">    <Property name="Text">"1", "Yes"</Property>)"
             R"(    <Property name="Text">"2", "No"</Property>  </Object>)";
    }
    if (name == "Tech") {
      return R"(<Object type="Element" name="Tech">    <Object type="Item" name="Tech4">)"
             R"(      <Property name="Text">Physical sciences"</Property>)"
             R"(      <Property name="Text">"1.03.01", "Mathematics"</Property>    </Object>  </Object>)";
    }
    return {};
  }
  std::string itemToItemCode(std::string_view, std::string_view) const override { return {}; }
  std::string itemCodeToItem(std::string_view, std::string_view) const override { return {}; }
  std::optional<std::map<std::string, std::string>> itemsofCombo(std::string_view) const override {
    return std::nullopt;
  }
};

std::unique_ptr<CombItemLoader> makeFakeLoader() { return std::make_unique<FakeLoader>(); }

// Sets the interface language for one test and puts English back after it.
class InLanguage {
 public:
  explicit InLanguage(std::string language) { ServiceContainer::container().setLanguage(std::move(language)); }
  ~InLanguage() { ServiceContainer::container().setLanguage("English"); }
};

TEST(ComboManager, LooksUpTextsAndCodesInBothLanguages) {
  ClassRegistry registry;
  registry.add(kCombItemLoaderClass).addOperation(std::string(kMakeInstance), &makeFakeLoader);
  const ComboManager manager = ComboManager::fromRegistry(registry);

  struct Row {
    const char* name;
    const char* language;
    const char* combo;
    const char* code;
    const char* text;  // text of the code, and the code of this text
  };
  const Row rows[] = {
      {"English province by code", "English", "Provinces", "13", "Quebec"},
      {"French province, letters repaired", "French", "Provinces", "13", "Qu\xC3\xA9" "bec"},
      {"French placeholder", "French", "Provinces", "0", "Sans objet"},
      {"any other language is French", "english", "Provinces", "8", "Alberta"},
      {"English-only list", "English", "YesNo", "2", "No"},
      {"item inside a group", "English", "Tech", "1.03.01", "Mathematics"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    InLanguage language(row.language);
    EXPECT_EQ(manager.textOfCode(row.combo, row.code), row.text);
    EXPECT_EQ(manager.codeOfText(row.combo, row.text), row.code);
    EXPECT_EQ(manager.displayText(row.combo, row.code), row.text);
  }

  InLanguage french("French");
  EXPECT_EQ(manager.textOfCode("Provinces", "QC"), "Qu\xC3\xA9" "bec");  // a field storing the abbreviation
  EXPECT_EQ(manager.codeOfText("Provinces", "Qu\xC3\x83\xC2\xA9" "bec"), "13");  // the text as stored
  const std::vector<ComboItem> provinces = manager.items("Provinces");
  ASSERT_EQ(provinces.size(), 3u);
  EXPECT_EQ(provinces[1].col2(), "AB");
  EXPECT_EQ(provinces[1].col3(), "Alberta");
}

TEST(ComboManager, UnknownNamesAndMissingLoaderGiveNothing) {
  ClassRegistry registry;
  registry.add(kCombItemLoaderClass).addOperation(std::string(kMakeInstance), &makeFakeLoader);
  const ComboManager manager = ComboManager::fromRegistry(registry);
  InLanguage french("French");
  EXPECT_TRUE(manager.items("YesNo").empty());  // no French list
  EXPECT_EQ(manager.comboXml("NoSuchCombo"), "");
  EXPECT_TRUE(manager.items("NoSuchCombo").empty());
  EXPECT_EQ(manager.textOfCode("NoSuchCombo", "1"), "");
  EXPECT_EQ(manager.codeOfText("Provinces", "Ontario"), "");

  const ComboManager withoutLoader = ComboManager::fromRegistry(ClassRegistry());
  EXPECT_EQ(withoutLoader.comboXml("Provinces"), "");
  EXPECT_TRUE(withoutLoader.items("Provinces").empty());
}

}  // namespace
}  // namespace morvane
