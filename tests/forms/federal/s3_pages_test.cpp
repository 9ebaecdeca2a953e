// Schedule 3's three pages as the engine finds them: descriptions, element
// counts, the entries the user makes, the payer and payee cells with their
// keys and limits, and every script bound.
#include <gtest/gtest.h>

#include <string_view>
#include <tuple>

#include "../t2/built_page.h"
#include "morvane/document/page.h"
#include "morvane/document/style.h"
#include "page_checks.h"

namespace s3_pages_tests {

using morvane::Element;
using morvane::ElementKind;

const Element* elementNamed(const morvane::Page& page, std::string_view name) {
  for (const Element& element : page.elements()) {
    if (element.name() == name) return &element;
  }
  return nullptr;
}

class DividendsReceivedPage : public sabrenix::testing::BuiltPageTest {
 protected:
  DividendsReceivedPage() : BuiltPageTest("S3A") {}
};

TEST_F(DividendsReceivedPage, DescribesItselfWithEveryElementAndScript) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(std::make_tuple(d.Name, d.PrintSelector.value_or(""), d.Width, d.Height, d.PrnDepth), std::make_tuple("S3A", "PrintS3", 816, 1088, 1056));
  EXPECT_EQ(std::make_tuple(d.Title.value_or(""), d.FTitle.value_or("")), std::make_tuple("S3A Dividends", "A3A Dividendes"));
  // clang-format off
  const std::pair<ElementKind, int> counts[] = {
    {ElementKind::UserEntryField, 64}, {ElementKind::CheckBox, 19}, {ElementKind::HiddenField, 114},
    {ElementKind::PageFunction, 32},   {ElementKind::Label, 50},    {ElementKind::Line, 55},
    {ElementKind::FramedBox, 2},       {ElementKind::DoNotPrintLine, 2},
  };
  // clang-format on
  for (const auto& [kind, expected] : counts) EXPECT_EQ(count(kind), expected) << static_cast<int>(kind);
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(registry, *page), 229U);
}

TEST_F(DividendsReceivedPage, OnlyTheSubjectCorporationQuestionTakesEntry) {
  for (const Element& element : page->elements()) {
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      EXPECT_FALSE(field->DataEntry || field->TabStop) << element.name();
    }
    if (const auto* box = element.argsAs<morvane::CheckBoxArgs>()) {
      const bool question = element.name() == "S3A_267";
      EXPECT_EQ(box->DataEntry, question) << element.name();
      EXPECT_EQ(box->TabStop, question) << element.name();
    }
  }
}

TEST_F(DividendsReceivedPage, PayerCellsCarryTheirTableKeysJumpsAndDateLimits) {
  const auto* name1 = elementNamed(*page, "Dividend1")->argsAs<morvane::UserEntryFieldArgs>();
  ASSERT_NE(name1, nullptr);
  EXPECT_EQ(name1->JumpPageName.value_or(""), "T3_1.T3_Issuer,T5_1.T5_Issuer,NonConnectedDividends_1.NonConnectedName1,ConnectedDividends_1.ConnectedName1");
  EXPECT_FALSE(elementNamed(*page, "Dividend2")->argsAs<morvane::UserEntryFieldArgs>()->JumpPageName.has_value());
  EXPECT_TRUE(elementNamed(*page, "Connected1")->argsAs<morvane::CheckBoxArgs>()->Legtimate);
  EXPECT_FALSE(elementNamed(*page, "Connected2")->argsAs<morvane::CheckBoxArgs>()->Legtimate);

  const auto* yearEnd9 = elementNamed(*page, "S3A_152")->argsAs<morvane::UserEntryFieldArgs>();
  ASSERT_NE(yearEnd9, nullptr);
  EXPECT_EQ(std::make_tuple(yearEnd9->MinDate.value_or(""), yearEnd9->MaxDate.value_or("")), std::make_tuple("2012/01/01", "2050/12/31"));
  EXPECT_EQ(std::make_tuple(yearEnd9->Width, yearEnd9->FrWidth), std::make_tuple(108, 80));
  EXPECT_EQ(std::make_tuple(yearEnd9->Y, yearEnd9->frY), std::make_tuple(866, 866));
}

struct PageCase {
  const char* id;
  const char* printSelector;
  int width;
  int height;
  int fields;
  int hidden;
  int functions;
  int labels;
  int lines;
  int boxes;
  std::size_t scripts;
  int tabStops;
};

TEST(Schedule3Pages, TheOtherTwoPagesDescribeThemselvesAndBindEveryScript) {
  // clang-format off
  const PageCase cases[] = {
    {"S3_2", "PrintS3_2", 814, 1054, 66, 32, 3, 62, 71, 2, 98, 2},
    {"S3B",  "S3B_143",   816, 1054, 75, 65, 2, 58, 56, 3, 96, 52},
  };
  // clang-format on
  for (const PageCase& row : cases) {
    SCOPED_TRACE(row.id);
    const sabrenix::testing::BuiltPage built(row.id);
    ASSERT_NE(built.page, nullptr);
    const morvane::PageDocumentArgs& d = built.page->description();
    EXPECT_EQ(std::make_tuple(d.Width, d.Height, d.PrintSelector.value_or("")), std::make_tuple(row.width, row.height, row.printSelector));
    EXPECT_EQ(built.count(ElementKind::UserEntryField), row.fields);
    EXPECT_EQ(built.count(ElementKind::HiddenField), row.hidden);
    EXPECT_EQ(built.count(ElementKind::PageFunction), row.functions);
    EXPECT_EQ(built.count(ElementKind::Label), row.labels);
    EXPECT_EQ(built.count(ElementKind::Line), row.lines);
    EXPECT_EQ(built.count(ElementKind::FramedBox), row.boxes);
    EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page), row.scripts);
    int tabStops = 0;
    for (const Element& element : built.page->elements()) {
      if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) tabStops += field->TabStop ? 1 : 0;
    }
    EXPECT_EQ(tabStops, row.tabStops);
  }
}

TEST(Schedule3Pages, PayeeCellsAreKeyedIntoTheirTableWithDateLimits) {
  const sabrenix::testing::BuiltPage built("S3B");
  ASSERT_NE(built.page, nullptr);
  const auto* yearEnd = elementNamed(*built.page, "S3B_106")->argsAs<morvane::UserEntryFieldArgs>();
  ASSERT_NE(yearEnd, nullptr);
  EXPECT_TRUE(yearEnd->DataEntry);
  EXPECT_EQ(std::make_tuple(yearEnd->MinDate.value_or(""), yearEnd->MaxDate.value_or("")), std::make_tuple("2012/01/01", "2050/12/31"));
  const auto* name = elementNamed(*built.page, "Payee9")->argsAs<morvane::UserEntryFieldArgs>();
  EXPECT_EQ(std::make_tuple(name->Width, name->FrWidth, name->Y), std::make_tuple(229, 213, 522));
  EXPECT_TRUE(elementNamed(*built.page, "S3Line2I")->argsAs<morvane::UserEntryFieldArgs>()->IMMUTABLE);
  // The dividends paid and their eligible part are keyed amounts that refuse a negative entry.
  for (const char* amount : {"S3B_35", "S3B_36"}) {
    SCOPED_TRACE(amount);
    const auto* field = elementNamed(*built.page, amount)->argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->TaxFormat, nullptr);
    EXPECT_TRUE(field->DataEntry);
    EXPECT_EQ(field->TaxFormat->kind, morvane::FormatterKind::Currency);
    EXPECT_FALSE(field->TaxFormat->AllowNegative || field->TaxFormat->AllowNegativeOnly);
  }
}

}  // namespace s3_pages_tests
