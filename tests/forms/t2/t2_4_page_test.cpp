// T2 page 4 as the engine finds it: the page description, every value
// element in drawing order with its kind, tab order, jump, width and
// formatter, and each script bound through its selector text.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/document.h"
#include "morvane/document/page.h"
#include "morvane/registry/registry.h"
#include "sabrenix.h"
#include "built_page.h"
#include "page_checks.h"

namespace sabrenix {
namespace {

using morvane::Element;
using morvane::ElementKind;
using morvane::Page;
using Formats = TaxFormatsT22025;

class T2Page4Elements : public testing::BuiltPageTest {
 protected:
  T2Page4Elements() : BuiltPageTest("T2_4") {}
};

TEST_F(T2Page4Elements, DescribesThePage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(d.Name, "T2_4");
  EXPECT_EQ(std::make_tuple(d.Visible, d.SplitPage, d.Width, d.Height, d.PrnDepth),
            std::make_tuple(true, false, 816, 1054, 1056));
  EXPECT_EQ(d.PrintSelector, "T2_4_27");
  EXPECT_EQ(d.PdfFile, std::nullopt);
  EXPECT_EQ(d.FrPdfFile, std::nullopt);
  EXPECT_EQ(d.Title, "T2 SBD");
  EXPECT_EQ(d.FTitle, "T2 DPE");
  EXPECT_EQ(d.Tooltip, "T2 SBD");
  EXPECT_EQ(d.FTooltip, "T2 DPE");
  EXPECT_EQ(d.ValidityCell, std::nullopt);
  EXPECT_EQ(d.HelpID, "87000014");
  EXPECT_FALSE(page->hasDiagnostics());
  EXPECT_EQ(count(ElementKind::FramedBox), 1);
  EXPECT_EQ(count(ElementKind::Line), 18);
  EXPECT_EQ(count(ElementKind::RadioButton) + count(ElementKind::Combobox) + count(ElementKind::ScriptLabel) +
                count(ElementKind::DoNotPrintLine),
            0);
}

// Every value element in drawing order: kind (C calculated field, E entry
// field, H hidden field, X check box, F page function), tab, jump, width
// and formatter (null: the kind's usual one).
TEST_F(T2Page4Elements, ValueElementsInDrawingOrder) {
  struct Row {
    const char* name;
    char kind;
    int tab;
    const char* jump;
    int width;
    const morvane::Formatter* format;
  };
  const morvane::Formatter* flag = Formats::DefaultFormatter1();
  const morvane::Formatter* number = Formats::NumericFormatter2();
  const morvane::Formatter* amount = Formats::CurrencyFormatter2();
  // clang-format off
  const Row rows[] = {
    {"S7EligibleAllYear",      'H', 0,   "",                         30,  flag},
    {"substantive",            'H', 0,   "",                         30,  flag},
    {"S33PGI",                 'F', 0,   "",                         25,  flag},
    {"T2_4_1",                 'H', 0,   "",                         30,  number},
    {"CCPCAllYear",            'H', 0,   "",                         30,  flag},
    {"Line400",                'C', 14,  "S7_4.CanadianABI",         100, amount},
    {"Line400Alberta",         'H', 0,   "",                         30,  number},
    {"T2_4_27",                'H', 0,   "",                         30,  number},
    {"Line405",                'C', 20,  "",                         100, amount},
    {"seePageFunctionField21", 'F', 0,   "",                         25,  flag},
    {"Line410",                'C', 26,  "",                         100, amount},
    {"seePageFunctionField8",  'F', 0,   "",                         25,  flag},
    {"T2_4_8",                 'C', 49,  "",                         92,  amount},
    {"Line415",                'C', 53,  "",                         92,  amount},
    {"T2LineE",                'C', 56,  "",                         100, amount},
    {"T2LineE2",               'H', 0,   "",                         30,  flag},
    {"T2LineE1",               'H', 0,   "",                         30,  flag},
    {"T2Line417",              'C', 70,  "S7_WorkChart.S7Line032DE", 92,  amount},
    {"T2_417PIReduction",      'C', 72,  "",                         100, amount},
    {"T2_4_Line410_Copy",      'C', 76,  "",                         92,  amount},
    {"seeCalc181",             'C', 78,  "",                         92,  amount},
    {"T2_417PIReductionG",     'C', 80,  "",                         100, amount},
    {"Line422",                'C', 90,  "",                         100, amount},
    {"Line426",                'C', 95,  "",                         100, amount},
    {"T2_4_lineG",             'C', 99,  "",                         100, amount},
    {"T2Line428",              'C', 104, "",                         100, amount},
    {"SBDBasis",               'H', 0,   "",                         30,  number},
    {"SBDBasisAfter18",        'C', 112, "",                         85,  amount},
    {"Line430",                'C', 115, "",                         100, amount},
    {"T2_4_24",                'X', 133, "",                         16,  flag},
    {"T2_4_25",                'E', 134, "",                         100, Formats::CurrencyFormatter1()},
    {"T2_4_26",                'X', 139, "",                         16,  flag},
    {"T2_4_28",                'C', 143, "",                         204, Formats::TextFormatter2()},
  };
  // clang-format on
  std::vector<const Element*> named;
  for (const Element& element : page->elements()) {
    if (!element.name().empty()) named.push_back(&element);
  }
  ASSERT_EQ(named.size(), std::size(rows));
  for (std::size_t i = 0; i < named.size(); ++i) {
    const Row& row = rows[i];
    const Element& element = *named[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(element.name(), row.name);
    EXPECT_EQ(element.jumpTargets(), row.jump);
    EXPECT_EQ(element.formatter(), row.format);
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      EXPECT_EQ(field->DataEntry ? 'E' : 'C', row.kind);
      EXPECT_EQ(field->TabIndex, row.tab);
      EXPECT_EQ(field->Width, row.width);
      EXPECT_EQ(field->TabStop, field->DataEntry);
      EXPECT_EQ(field->IsCalculated, !field->DataEntry);
    } else if (const auto* box = element.argsAs<morvane::CheckBoxArgs>()) {
      EXPECT_EQ(row.kind, 'X');
      EXPECT_EQ(box->TabIndex, row.tab);
      EXPECT_EQ(std::make_tuple(box->IsCalculated, box->DataEntry, box->TabStop), std::make_tuple(false, true, true));
    } else if (const auto* function = element.argsAs<morvane::PageFunctionArgs>()) {
      EXPECT_EQ(row.kind, 'F');
      EXPECT_EQ(function->Width, row.width);
      EXPECT_TRUE(function->Register);
    } else {
      EXPECT_EQ(element.kind(), ElementKind::HiddenField);
      EXPECT_EQ(row.kind, 'H');
    }
  }
}

TEST_F(T2Page4Elements, EveryScriptIsFoundByItsSelectorText) {
  // Every value element but the two check boxes and the capital entered.
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(registry, *page), 30u);
  EXPECT_EQ(registry.find("T2_4T22025")->scripts().size(), 26u);  // the 4 declared copies are not registered
}

}  // namespace
}  // namespace sabrenix
