// Schedule 6 pages 1 to 4 and the summary as the engine finds them: descriptions, the
// elements by kind, the entries, the jumps to the worksheets and every
// script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s6_page_tests {

using morvane::Element;
using morvane::ElementKind;

const morvane::UserEntryFieldArgs* fieldArgs(const morvane::Page& page, std::string_view name) {
  for (const Element& element : page.elements()) {
    if (element.name() == name) return element.argsAs<morvane::UserEntryFieldArgs>();
  }
  return nullptr;
}

TEST(Schedule6Page1, DescribesItselfAndBindsEveryScript) {
  const sabrenix::testing::BuiltPage built("S6");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector, d.Width, d.Height, d.PrnDepth), std::make_tuple("S6", "S6_256", 816, 1054, 1056));
  EXPECT_FALSE(built.page->hasDiagnostics());
  EXPECT_EQ(built.count(ElementKind::Line), 73);
  EXPECT_EQ(built.count(ElementKind::UserEntryField), 91);
  EXPECT_EQ(built.count(ElementKind::FramedBox), 4);
  EXPECT_EQ(built.count(ElementKind::Label), 54);
  EXPECT_EQ(built.count(ElementKind::HiddenField), 5);
  EXPECT_EQ(built.count(ElementKind::PageFunction), 2);
  EXPECT_EQ(built.count(ElementKind::RadioButton), 2);
  EXPECT_EQ(built.count(ElementKind::ScriptLabel), 3);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), 101u);
}

TEST(Schedule6Page1, OnlyLine050AndLine160AreTypedAndFirstRowsJumpToTheWorksheets) {
  const sabrenix::testing::BuiltPage built("S6");
  const auto* line160 = fieldArgs(*built.page, "S6Line160");
  ASSERT_NE(line160, nullptr);
  EXPECT_TRUE(line160->DataEntry && !line160->HasScript);
  EXPECT_EQ(line160->TabIndex, 105);
  for (const auto& [field, target] : {std::pair{"ShProceeds1", "S6W1.ShProceeds1a"}, std::pair{"RealEstate3", "S6W2.S6A3Line1"},
                                      std::pair{"RealBase6", "S6W2.RealBaseTotal"}}) {
    const auto* args = fieldArgs(*built.page, field);
    ASSERT_NE(args, nullptr) << field;
    EXPECT_EQ(args->JumpPageName, target) << field;
    EXPECT_FALSE(args->DataEntry) << field;
  }
  EXPECT_FALSE(fieldArgs(*built.page, "ShProceeds2")->JumpPageName.has_value());
}

TEST(Schedule6Pages2ToSummary, DescribeThemselvesAndBindEveryScript) {
  struct PageCase {
    const char* id;
    const char* printSelector;
    int width;
    int height;
    int rules;
    int bands;
    std::size_t scripts;
  };
  const PageCase cases[] = {
      {"S6_2", "S6_2_186", 816, 1198, 108, 2, 118},
      {"S6_3", "PrintS6_3", 814, 1198, 66, 2, 42},
      {"S6_4", "PrintS6_4", 814, 1054, 18, 0, 13},
      {"S6Summary", "", 814, 1054, 30, 0, 20},
  };
  for (const PageCase& row : cases) {
    SCOPED_TRACE(row.id);
    const sabrenix::testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height), std::make_tuple(row.id, row.printSelector, row.width, row.height));
    EXPECT_EQ(built.count(ElementKind::Line), row.rules);
    EXPECT_EQ(built.count(ElementKind::DoNotPrintLine), row.bands);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
  }
}

TEST(Schedule6Pages2ToSummary, EntriesAreWhereTheUserTypes) {
  const sabrenix::testing::BuiltPage page2("S6_2");
  for (const char* name : {"Personal1", "PersonalProceeds4", "PersonalExpenses2"}) {
    const auto* args = fieldArgs(*page2.page, name);
    ASSERT_NE(args, nullptr) << name;
    EXPECT_TRUE(args->DataEntry && !args->HasScript) << name;
  }
  EXPECT_EQ(fieldArgs(*page2.page, "OtherBase5")->JumpPageName, "S6W4.S6W4_30");
  EXPECT_EQ(fieldArgs(*page2.page, "BondProceeds3")->JumpPageName, "S6W3.S6W3_17");
  const sabrenix::testing::BuiltPage page3("S6_3");
  for (const char* name : {"Precious1", "PreciousBase4", "ABILExpense2"}) {
    const auto* args = fieldArgs(*page3.page, name);
    ASSERT_NE(args, nullptr) << name;
    EXPECT_TRUE(args->DataEntry && !args->HasScript) << name;
  }
  // Line 875 proposes the T5 capital gains dividends and stays open to typing.
  const auto* dividends = fieldArgs(*page3.page, "CGDividends");
  EXPECT_TRUE(dividends->DataEntry && dividends->HasScript && !dividends->IsCalculated);
  const sabrenix::testing::BuiltPage page4("S6_4");
  for (const char* name : {"S6Line895", "S6Line899Sub", "S6Line901Sub", "S6Line902"}) {
    const auto* args = fieldArgs(*page4.page, name);
    ASSERT_NE(args, nullptr) << name;
    EXPECT_TRUE(args->DataEntry && !args->HasScript) << name;
  }
  EXPECT_TRUE(page4.page->hasDiagnostics());
}

}  // namespace s6_page_tests
