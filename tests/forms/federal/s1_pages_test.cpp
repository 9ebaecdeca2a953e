// The three Schedule 1 pages as the engine finds them: page descriptions,
// the value elements that carry the schedule's rules (kind, tab, jump,
// formatter), the rules and bands drawn, and every script bound.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"
#include "element_rows.h"
#include "page_checks.h"

namespace s1_pages_tests {

using morvane::Element;
using morvane::ElementKind;
using Formats = sabrenix::TaxFormatsT22025;

using federal_page_rows::expectElements;
using federal_page_rows::find;

class Schedule1Page1 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule1Page1() : BuiltPageTest("S1") {}
};

TEST_F(Schedule1Page1, DescribesThePage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrnDepth, d.PrintSelector, d.Title, d.FTitle, d.HelpID),
            std::make_tuple("S1", 816, 1153, 1056, "PrintS1_1", "S1 Net Income", "A1 Revenu net", "87000001"));
  EXPECT_FALSE(page->hasDiagnostics());
  EXPECT_EQ(count(ElementKind::Line), 60);
  EXPECT_EQ(count(ElementKind::DoNotPrintLine), 2);
  EXPECT_EQ(count(ElementKind::PageFunction), 2);
}

TEST_F(Schedule1Page1, ElementsCarryTheirKindsAndFormats) {
  expectElements(*page, {
    {"NetEarnings",  'D', 23,  "G140.G140_G9999",                            Formats::CurrencyFormatter20()},
    {"S1Line101",    'C', 28,  "G140.G140_G9990",                            Formats::CurrencyFormatter14()},
    {"S1Line103",    'E', 35,  "",                                           Formats::CurrencyFormatter1()},
    {"seeCalc300",   'C', 50,  "",                                           Formats::CurrencyFormatter2()},
    {"S1Line112",    'C', 59,  "S2.S2Line210,S2_3.S2Line410,S2_3.S2Line520", Formats::CurrencyFormatter2()},
    {"S1Line114",    'D', 66,  "",                                           Formats::CurrencyFormatter1()},
    {"S1_26",        'D', 87,  "G9367.G9367_8523",                           Formats::CurrencyFormatter1()},
    {"S1_129",       'E', 116, "",                                           Formats::CurrencyFormatter20()},
    {"S1Line199",    'C', 130, "",                                           Formats::CurrencyFormatter2()},
    {"S1_175",       'F', 0,   "",                                           Formats::NumericFormatter2()},
    {"S1Line499",    'C', 204, "S1_3.S1Deductions",                          Formats::CurrencyFormatter14()},
    {"S1_62",        'C', 210, "",                                           Formats::CurrencyFormatter18()},
    {"NetIncome",    'C', 216, "",                                           Formats::CurrencyFormatter3()},
    {"S1_67",        'X', 0,   "",                                           Formats::DefaultFormatter1()},
    {"S1_166",       'H', 0,   "",                                           Formats::DefaultFormatter2()},
    {"S1_165",       'H', 0,   "",                                           Formats::TextFormatter1()},
    {"IncludeT2S1",  'H', 0,   "",                                           Formats::NumericFormatter2()},
  });
  for (const char* immutable : {"S1Line107", "seeCalc300", "S1Line402", "S1Line406"}) {
    EXPECT_TRUE(find(*page, immutable)->argsAs<morvane::UserEntryFieldArgs>()->IMMUTABLE) << immutable;
  }
}

TEST_F(Schedule1Page1, EveryScriptIsFoundByItsSelectorText) {
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 70u);
}

class Schedule1Page2 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule1Page2() : BuiltPageTest("S1_2") {}
};

TEST_F(Schedule1Page2, DescribesThePageAndItsBands) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrintSelector, d.Title, d.FTitle),
            std::make_tuple("S1_2", 816, 1056, "S1_2_52", "S1 Additions", "A1 Additions"));
  EXPECT_EQ(count(ElementKind::Line), 55);
  EXPECT_EQ(count(ElementKind::DoNotPrintLine), 10);
  expectElements(*page, {
    {"S1Line201",    'E', 12,  "",                                      Formats::CurrencyFormatter1()},
    {"S1Line204",    'C', 18,  "",                                      Formats::CurrencyFormatter2()},
    {"S1Line248",    'C', 83,  "G8299_1.G8299_8234,G8299_1.G8299_8235", Formats::CurrencyFormatter2()},
    {"S1Line600",    'D', 112, "",                                      Formats::TextFormatter1()},
    {"S1Line290",    'D', 113, "",                                      Formats::CurrencyFormatter1()},
    {"S1L295_CEWS",  'C', 124, "",                                      Formats::CurrencyFormatter11()},
    {"S1Additions",  'C', 142, "",                                      Formats::CurrencyFormatter2()},
    {"L605Cond",     'H', 0,   "",                                      Formats::DefaultFormatter1()},
  });
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 25u);
}

class Schedule1Page3 : public sabrenix::testing::BuiltPageTest {
 protected:
  Schedule1Page3() : BuiltPageTest("S1_3") {}
};

TEST_F(Schedule1Page3, DescribesThePage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.Width, d.Height, d.PrintSelector, d.Title, d.FTitle),
            std::make_tuple("S1_3", 814, 1054, "S1_3_39", "S1 Deductions", "A1 déductions"));
  EXPECT_EQ(count(ElementKind::Line), 31);
  expectElements(*page, {
    {"S1Line300",    'E', 6,   "",                                      Formats::CurrencyFormatter1()},
    {"S1Line306",    'C', 23,  "G8299_1.G8299_8232",                    Formats::CurrencyFormatter2()},
    {"S1Line344",    'C', 75,  "",                                      Formats::CurrencyFormatter14()},
    {"S1Line390",    'E', 84,  "",                                      Formats::CurrencyFormatter20()},
    {"S1Line704",    'E', 93,  "",                                      Formats::TextFormatter1()},
    {"S1Deductions", 'C', 99,  "",                                      Formats::CurrencyFormatter2()},
    {"S1nPages",     'H', 0,   "",                                      Formats::NumericFormatter2()},
  });
  EXPECT_GT(morvane::testing::expectScriptsFoundBySelector(registry, *page), 12u);
}

}  // namespace s1_pages_tests
