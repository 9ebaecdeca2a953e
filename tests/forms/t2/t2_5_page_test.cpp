// T2 page 5 as the engine finds it: the page description, every value
// element in drawing order with its kind, tab order, jump and formatter,
// the cells of the assignment table, and each script bound by its selector.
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

class T2Page5Elements : public testing::BuiltPageTest {
 protected:
  T2Page5Elements() : BuiltPageTest("T2_5") {}
};

TEST_F(T2Page5Elements, DescribesThePage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(d.Name, "T2_5");
  EXPECT_EQ(std::make_tuple(d.Visible, d.SplitPage, d.Width, d.Height, d.PrnDepth),
            std::make_tuple(true, false, 816, 1056, 1056));
  EXPECT_EQ(d.PrintSelector, "T2_5_67");
  EXPECT_EQ(d.PdfFile, std::nullopt);
  EXPECT_EQ(d.Title, "T2 Tax reduction");
  EXPECT_EQ(d.FTitle, "T2 réduction d'impôt");
  EXPECT_EQ(d.Tooltip, "T2 Tax reduction");
  EXPECT_EQ(d.FTooltip, "T2 réduction d'impôt");
  EXPECT_EQ(d.HelpID, "87000014");
  EXPECT_FALSE(page->hasDiagnostics());
  EXPECT_EQ(count(ElementKind::FramedBox), 4);
  EXPECT_EQ(count(ElementKind::UserEntryField), 34);
  EXPECT_EQ(count(ElementKind::HiddenField), 10);
  EXPECT_EQ(count(ElementKind::CheckBox) + count(ElementKind::PageFunction) + count(ElementKind::RadioButton) +
                count(ElementKind::Combobox) + count(ElementKind::ScriptLabel) + count(ElementKind::DoNotPrintLine),
            0);
}

// Every value element in drawing order: kind (C calculated field, E entry
// cell, H hidden field), tab, jump and formatter.
TEST_F(T2Page5Elements, ValueElementsInDrawingOrder) {
  struct Row {
    const char* name;
    char kind;
    int tab;
    const char* jump;
    const morvane::Formatter* format;
  };
  const morvane::Formatter* number = Formats::NumericFormatter2();
  const morvane::Formatter* text = Formats::TextFormatter1();
  const morvane::Formatter* flag = Formats::DefaultFormatter1();
  const morvane::Formatter* bn = Formats::FederalBusinessNumberFormatter2();
  const morvane::Formatter* entered = Formats::CurrencyFormatter1();
  const morvane::Formatter* amount = Formats::CurrencyFormatter2();
  // clang-format off
  const Row rows[] = {
    {"T2_5_1", 'H', 0, "", number}, {"T2_5_35", 'H', 0, "", number},
    {"T2Line495rep_1", 'H', 0, "", text}, {"T2Line495rep_2", 'H', 0, "", text},
    {"T2Line495rep_3", 'H', 0, "", text}, {"T2Line495rep_4", 'H', 0, "", text},
    {"T2Line4951", 'E', 22, "", bn}, {"T2Line5001", 'E', 23, "", entered}, {"T2Line5051", 'E', 24, "", entered},
    {"T2Line495rep_5", 'H', 0, "", text},
    {"T2Line4952", 'E', 28, "", bn}, {"T2Line5002", 'E', 29, "", entered}, {"T2Line5052", 'E', 30, "", entered},
    {"T2Line4953", 'E', 33, "", bn}, {"T2Line5003", 'E', 34, "", entered}, {"T2Line5053", 'E', 35, "", entered},
    {"T2Line4954", 'E', 38, "", bn}, {"T2Line5004", 'E', 39, "", entered}, {"T2Line5054", 'E', 40, "", entered},
    {"T2Line4955", 'E', 43, "", bn}, {"T2Line5005", 'E', 44, "", entered}, {"T2Line5055", 'E', 45, "", entered},
    {"T2Line510", 'C', 48, "", amount}, {"T2Line515", 'C', 51, "", amount},
    {"T2_5_2", 'C', 59, "T2_3.Line360", amount}, {"T2_5_3", 'C', 62, "S27_4.S27LineV", amount},
    {"T2_5_4", 'C', 66, "", amount}, {"T2Line432", 'C', 71, "", amount}, {"vT2Line432", 'H', 0, "", flag},
    {"T2_5_6", 'C', 75, "", amount}, {"T2_5_7", 'C', 79, "", amount}, {"T2_5_8", 'C', 82, "", amount},
    {"T2_5_9", 'C', 85, "", amount}, {"GTRCLineL", 'C', 89, "", amount},
    {"T2_5_36", 'C', 102, "T2_3.Line360", amount}, {"T2_5_37", 'C', 105, "", amount},
    {"T2_5_38", 'C', 110, "", amount}, {"vT2Line434", 'H', 0, "", flag}, {"T2Line434", 'C', 116, "", amount},
    {"T2_5_40", 'C', 119, "", amount}, {"T2_5_41", 'C', 123, "", amount}, {"GTRLineV", 'C', 128, "", amount},
    {"T2_5_68", 'C', 134, "", Formats::TextFormatter2()}, {"T2_5_67", 'H', 0, "", number},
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
      EXPECT_EQ(field->HasScript, !field->DataEntry);
      EXPECT_EQ(field->TabStop, field->DataEntry);
    } else {
      EXPECT_EQ(element.kind(), ElementKind::HiddenField);
      EXPECT_EQ(row.kind, 'H');
    }
  }
}

// The hidden business numbers are cells of the "S50List" group, column 15.
TEST_F(T2Page5Elements, BusinessNumbersWithoutBlanksAreTableCells) {
  for (const char* name : {"T2Line495rep_1", "T2Line495rep_2", "T2Line495rep_3", "T2Line495rep_4", "T2Line495rep_5"}) {
    SCOPED_TRACE(name);
    const Element* element = page->find(name);
    ASSERT_NE(element, nullptr);
    const auto* hidden = element->argsAs<morvane::NullArgs>();
    ASSERT_NE(hidden, nullptr);
    ASSERT_TRUE(hidden->cell.has_value());
    EXPECT_EQ(std::make_tuple(hidden->cell->DataGroupName, hidden->cell->FieldIndex, hidden->cell->GroupOrigin,
                              hidden->cell->RecordNumber),
              std::make_tuple(std::string("S50List"), 15, false, 0));
  }
}

TEST_F(T2Page5Elements, EveryScriptIsFoundByItsSelectorText) {
  // Every value element but the fifteen entry cells of the table.
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(registry, *page), 29u);
  EXPECT_EQ(registry.find("T2_5T22025")->scripts().size(), 26u);  // the 3 declared copies are not registered
}

}  // namespace
}  // namespace sabrenix
