// Schedule 141's two pages as the engine finds them: descriptions, elements
// by kind, the typed and calculated boxes and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "element_rows.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "page_checks.h"

namespace s141_pages_tests {

using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

TEST(ChecklistPages, DescribeThemselvesAndBindEveryScript) {
  const sabrenix::testing::BuiltPage first("S141");
  ASSERT_NE(first.page, nullptr);
  const morvane::PageDocumentArgs& d = first.page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth),
            std::make_tuple("S141", "S141Print", 814, 1054, 1056));
  EXPECT_EQ(first.page->elements().size(), 118u);
  EXPECT_EQ(first.count(ElementKind::CheckBox), 25);
  EXPECT_EQ(first.count(ElementKind::HiddenField), 16);
  EXPECT_EQ(first.count(ElementKind::Label), 67);
  EXPECT_EQ(first.count(ElementKind::FramedBox), 4);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(first.registry, *first.page), 30u);

  const sabrenix::testing::BuiltPage second("S141_2");
  ASSERT_NE(second.page, nullptr);
  EXPECT_EQ(second.page->description().PrintSelector.value_or(""), "Print_S141_2");
  EXPECT_EQ(second.page->elements().size(), 96u);
  EXPECT_EQ(second.count(ElementKind::CheckBox), 14);
  EXPECT_EQ(second.count(ElementKind::UserEntryField), 12);
  EXPECT_EQ(second.count(ElementKind::Line), 10);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(second.registry, *second.page), 7u);
}

TEST(ChecklistPages, YesBoxesAreTypedAndNoBoxesCalculated) {
  const sabrenix::testing::BuiltPage first("S141");
  federal_page_rows::expectElements(*first.page, {
    {"S141_111Yes", 'X', 0, "", Formats::DefaultFormatter1()},
    {"S141_111No", 'X', 0, "", Formats::DefaultFormatter1()},
    {"S141_305", 'E', 68, "", Formats::TextFormatter1()},
    {"seeCalc155", 'C', 14, "", Formats::DateFormatter2()},
    {"S141_2", 'H', 0, "", Formats::TextFormatter1()},
    {"Cond_95Or97", 'H', 0, "", Formats::DefaultFormatter2()},
  });
  for (const auto& [box, typed] : {std::pair{"S141_111Yes", true}, std::pair{"S141_111No", false}, std::pair{"S141_300", true},
                                   std::pair{"S141_35", false}}) {
    const auto* args = federal_page_rows::find(*first.page, box)->argsAs<morvane::CheckBoxArgs>();
    ASSERT_NE(args, nullptr) << box;
    EXPECT_EQ(args->DataEntry, typed) << box;
    EXPECT_EQ(args->IsCalculated, !typed) << box;
  }
  const sabrenix::testing::BuiltPage second("S141_2");
  federal_page_rows::expectElements(*second.page, {
    {"S141Line210", 'E', 17, "", Formats::CurrencyFormatter20()},
    {"S141Line236", 'E', 40, "", Formats::CurrencyFormatter20()},
    {"S141_314", 'E', 84, "", Formats::TextFormatter1()},
    {"seeCalc61", 'C', 87, "", Formats::TextFormatter2()},
  });
}

}  // namespace s141_pages_tests
