// The one-line definition text built from small list tables: blank layout,
// nesting, the ampersand entity and the empty definition.
#include <gtest/gtest.h>

#include "combos/combo_text.h"

namespace sabrenix::combos {
namespace {

// clang-format off
constexpr ComboRow kFlat[] = {
  {"0", ""},
  {"409", "Bus & truck operators"},
};

constexpr ComboRow kGrouped[] = {
  loneGroup({"", "Select"}),
  heading("Mathematics"),
  {"1.01.01", "Pure mathematics"},
  {"1.01.02", "Applied mathematics"},
  storedHeading(R"(Physical sciences")"),
  {"1.03.01", "Physics"},
};

constexpr ComboRow kNamedGroups[] = {
  {"", "Select"},
  namedHeading("Livestock farm", "Livestock Farm", "Livestock farm"),
  {"112420", "Goats"},
};

constexpr ComboRow kGroupPerItem[] = {
  loneGroup({"", "Select"}),
  {"111110", "Soybean farming"},
};
// clang-format on

struct DefinitionCase {
  const char* name;
  ComboDefinition definition;
  std::string_view expected;
};

const DefinitionCase kDefinitionCases[] = {
    {"flat, ampersand as entity",
     {.rows = kFlat},
     R"(<Object type="Element" name="L">    <Property name="Text">"0", ""</Property>    <Property name="Text">"409", "Bus &amp; truck operators"</Property>  </Object>)"},
    {"empty definition",
     {.type = ObjectType::Item},
     R"(<Object type="Item" name="L" />)"},
    {"groups with a lone first group and a stored heading",
     {.rows = kGrouped, .shape = NestedShape::Grouped, .groupPrefix = "Tech"},
     R"(<Object type="Element" name="L">)"
     R"(    <Object type="Item" name="Tech1">      <Property name="Text">"", "Select"</Property>    </Object>)"
     R"(    <Object type="Item" name="Tech2">      <Property name="Text">"Mathematics"</Property>)"
     R"(      <Object type="Item" name="Tech21">        <Property name="Text">"1.01.01", "Pure mathematics"</Property>)"
     R"(        <Property name="Text">"1.01.02", "Applied mathematics"</Property>      </Object>    </Object>)"
     R"(    <Object type="Item" name="Tech3">      <Property name="Text">Physical sciences"</Property>)"
     R"(      <Object type="Item" name="Tech31">        <Property name="Text">"1.03.01", "Physics"</Property>      </Object>    </Object>)"
     R"(  </Object>)"},
    {"named groups after a root row",
     {.rows = kNamedGroups, .shape = NestedShape::Grouped},
     R"(<Object type="Element" name="L">    <Property name="Text">"", "Select"</Property>)"
     R"(    <Object type="Item" name="Livestock Farm">      <Property name="Text">"Livestock farm"</Property>)"
     R"(      <Object type="Item" name="Livestock farm">        <Property name="Text">"112420", "Goats"</Property>      </Object>    </Object>)"
     R"(  </Object>)"},
    {"one group per item, headings named \" Text\"",
     {.rows = kGroupPerItem, .shape = NestedShape::GroupPerItem, .groupPrefix = "NAICS", .headingAttribute = " Text"},
     R"(<Object type="Element" name="L">)"
     R"(    <Object type="Item" name="NAICS1">      <Property name="Text">"", "Select"</Property>    </Object>)"
     R"(    <Object type="Item" name="NAICS2">      <Property name=" Text">"Soybean farming"</Property>)"
     R"(      <Object type="Item" name="NAICS21">        <Property name="Text">"111110", "Soybean farming"</Property>      </Object>    </Object>)"
     R"(  </Object>)"},
};

TEST(DefinitionText, KeepsTheStoredLayout) {
  for (const DefinitionCase& row : kDefinitionCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(definitionText("L", row.definition), row.expected);
  }
}

TEST(DefinitionText, NestedDefinitionsGiveNoLookupRows) {
  EXPECT_TRUE(lookupRowsOf({.rows = kGrouped, .shape = NestedShape::Grouped}).empty());
  EXPECT_EQ(lookupRowsOf({.rows = kFlat}), (std::vector<LookupRow>{{"409", "Bus & truck operators"}}));
}

}  // namespace
}  // namespace sabrenix::combos
