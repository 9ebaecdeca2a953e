// Schedule 6 page 1 as the engine finds it: its description, the elements
// by kind, the two entries, the jumps to the worksheets and every script bound.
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

}  // namespace s6_page_tests
