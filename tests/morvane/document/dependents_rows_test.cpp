// Dependents tables read from constant rows of text, as the generated tables
// hold them.
#include "morvane/document/dependents_rows.h"

#include <gtest/gtest.h>

namespace morvane {
namespace {

TEST(DependentsRows, ATextIsReadAsPagesAndTheirFields) {
  struct Case {
    const char* name;
    const char* text;
    DependentsList expected;
  } cases[] = {
      {"one page, one field", "ID Line950", {{"ID", {"Line950"}}}},
      {"pages in the text's order, each with its fields", "T2_4 Line400 Line405; ID Line950; Diags Diags_8",
       {{"T2_4", {"Line400", "Line405"}}, {"ID", {"Line950"}}, {"Diags", {"Diags_8"}}}},
      {"spaces around names and separators count for nothing", "  ID   Line950 ;T2_1  Line1  ",
       {{"ID", {"Line950"}}, {"T2_1", {"Line1"}}}},
      {"a field spelled like a page id is a field", "ID T2_1 ID", {{"ID", {"T2_1", "ID"}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readDependentsText(c.text), c.expected);
  }
}

TEST(DependentsRows, ATableKeepsTheRowOrderAndALaterRowReplacesItsKey) {
  constexpr DependentsRowText kRows[] = {
      {"Line950", "ID Line951; T2_1 Line1"},
      {"Line100", "T2_1 Line2"},
      {"Line950", "ID Line952"},
  };
  const DependentsTable table = dependentsTableOf(kRows);
  EXPECT_EQ(table.designatedSourceField(), "Line950");
  ASSERT_EQ(table.rows().size(), 2u);
  EXPECT_EQ(table.rows()[1].first, "Line100");
  ASSERT_NE(table.find("Line950"), nullptr);
  EXPECT_EQ(*table.find("Line950"), (DependentsList{{"ID", {"Line952"}}}));
  EXPECT_EQ(table.find("Line999"), nullptr);
  EXPECT_TRUE(dependentsTableOf({}).rows().empty());
}

}  // namespace
}  // namespace morvane
