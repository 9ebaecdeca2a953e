// T2 page 1 as the engine finds it: the page description, every value
// element in drawing order with its kind, tab order, jump and formatter, and
// each script bound through its selector text.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/document.h"
#include "morvane/document/element.h"
#include "morvane/document/page.h"
#include "sabrenix.h"
#include "built_page.h"
#include "page_checks.h"

namespace sabrenix {
namespace {

using morvane::Element;
using morvane::ElementKind;
using morvane::Page;
using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

class T2Page1Elements : public testing::BuiltPageTest {
 protected:
  T2Page1Elements() : BuiltPageTest("T2_1") {}
};

TEST_F(T2Page1Elements, DescribesThePage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(d.Name, "T2_1");
  EXPECT_TRUE(d.Visible);
  EXPECT_FALSE(d.SplitPage);
  EXPECT_EQ(d.Width, 816);
  EXPECT_EQ(d.Height, 1054);
  EXPECT_EQ(d.PrnDepth, 1056);
  EXPECT_EQ(d.PrintSelector, "PrintT200");
  EXPECT_EQ(d.PdfFile, std::nullopt);
  EXPECT_EQ(d.FrPdfFile, std::nullopt);
  EXPECT_EQ(d.Title, "T2 Income tax return");
  EXPECT_EQ(d.FTitle, "T2 identification");
  EXPECT_EQ(d.Tooltip, "T2 Income tax return");
  EXPECT_EQ(d.FTooltip, "T2 identification");
  EXPECT_EQ(d.ValidityCell, std::nullopt);
  EXPECT_EQ(d.HelpID, "87000014");
  ASSERT_NE(page->printFlag(), nullptr);
  EXPECT_EQ(page->printFlag()->name(), "PrintT200");
  EXPECT_TRUE(page->hasDiagnostics());
  EXPECT_EQ(page->diagnostics().size(), TaxDiagnosticsT22025::Diags_T2_1().size());
}

// The value elements in drawing order, with their kinds: C calculated field,
// H hidden field, X check box, F page function.
TEST_F(T2Page1Elements, ValueElementsComeInDrawingOrderWithTheirKinds) {
  struct Row {
    const char* name;
    char kind;
  };
  // clang-format off
  const Row rows[] = {
    {"T2_1_Email", 'H'}, {"T2_1_EmailCond", 'H'}, {"S511Line450", 'H'}, {"S511Line550", 'H'}, {"T2_1_1", 'H'},
    {"FirstFiling", 'H'}, {"Line085", 'H'}, {"T2_1_67", 'F'}, {"TaxExempt", 'H'}, {"ashPageFunctionField1", 'F'},
    {"PrintT2", 'H'}, {"IncludeS427", 'F'}, {"seeCalc452", 'C'}, {"seeCalc516", 'C'}, {"RCTSub", 'C'},
    {"Federal", 'H'}, {"S101_1Error", 'H'}, {"seeCalc453", 'C'}, {"mandatoryCIF", 'H'}, {"seeCalc457", 'C'},
    {"T2_1_6", 'C'}, {"TaxYear", 'C'}, {"T2_1_77", 'F'}, {"T2_1_78", 'H'}, {"sanCheck6", 'X'},
    {"sanCheck7", 'X'}, {"sanRadio2", 'X'}, {"sanRadio1", 'X'}, {"AmalgamationDateError", 'H'}, {"T2Line011", 'C'},
    {"T2_1_83", 'H'}, {"sanCalc50", 'C'}, {"DividendrefundDiag", 'H'}, {"T2_1_84", 'H'}, {"T2Line012", 'C'},
    {"S101Diag", 'H'}, {"T2_1_87", 'F'}, {"sanRadio5", 'X'}, {"ONHarmonized", 'H'}, {"T2Line015", 'C'},
    {"HOProvince", 'C'}, {"sanRadio6", 'X'}, {"HOCountry", 'C'}, {"HOPCode", 'C'}, {"sanRadio8", 'X'},
    {"sanRadio7", 'X'}, {"dateofIncorporationDiag", 'H'}, {"T2_1_92", 'F'}, {"sanRadio30", 'X'}, {"sanRadio29", 'X'},
    {"T2_1_91", 'F'}, {"sanRadio10", 'X'}, {"sanRadio9", 'X'}, {"S8LimitPartners", 'H'}, {"T2Line021", 'C'},
    {"sanRadio12", 'X'}, {"sanRadio11", 'X'}, {"PIDonotsubmit", 'F'}, {"T2Line022", 'C'}, {"S8LimitPercent", 'H'},
    {"T2Line023", 'C'}, {"EPOPReport", 'H'}, {"mandatoryFilingandNameChanged", 'H'}, {"T2Line025", 'C'},
    {"T2Line026", 'C'}, {"sanRadio15", 'X'}, {"sanRadio16", 'X'}, {"mandatoryFilingandAddChanged", 'H'},
    {"T2Line027", 'C'}, {"T2Line028", 'C'}, {"sanRadio13", 'X'}, {"sanRadio14", 'X'}, {"AddressChange_Diag", 'H'},
    {"sanRadio18", 'X'}, {"sanRadio17", 'X'}, {"sanRadio32", 'X'}, {"sanRadio31", 'X'}, {"T2_1_80", 'H'},
    {"Line079", 'C'}, {"T2Line031", 'C'}, {"T2Line032", 'C'}, {"sanRadio20", 'X'}, {"sanRadio19", 'X'},
    {"T2Line035", 'C'}, {"T2Line036", 'C'}, {"sanCalc77", 'C'}, {"T2Line037", 'C'}, {"T2Line038", 'C'},
    {"sanRadio22", 'X'}, {"sanRadio21", 'X'}, {"sanRadio33", 'X'}, {"sanRadio36", 'X'}, {"T2_1_81", 'H'},
    {"Diag_0550070", 'H'}, {"sanRadio34", 'X'}, {"sanRadio37", 'X'}, {"sanRadio35", 'X'}, {"sanRadio23", 'X'},
    {"Diag_0910001", 'H'}, {"sanCalc97", 'C'}, {"sanRadio24", 'X'}, {"sanCalc54", 'C'}, {"sanRadio26", 'X'},
    {"DateAndTimeReport", 'H'}, {"typeOfIncorporationDiag", 'H'}, {"T2_1_82", 'H'}, {"T2_1_70", 'C'},
    {"PrintT200", 'H'},
  };
  // clang-format on
  auto kindOf = [](ElementKind kind) {
    switch (kind) {
      case ElementKind::UserEntryField:
        return 'C';
      case ElementKind::HiddenField:
        return 'H';
      case ElementKind::CheckBox:
        return 'X';
      case ElementKind::PageFunction:
        return 'F';
      default:
        return '?';
    }
  };
  std::vector<const Element*> named;
  int bands = 0;
  for (const Element& element : page->elements()) {
    if (element.kind() == ElementKind::DoNotPrintLine) ++bands;
    if (!element.name().empty()) named.push_back(&element);
  }
  EXPECT_EQ(bands, 1);
  ASSERT_EQ(named.size(), std::size(rows));
  for (std::size_t i = 0; i < named.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EXPECT_EQ(named[i]->name(), rows[i].name);
    EXPECT_EQ(kindOf(named[i]->kind()), rows[i].kind);
  }
}

TEST_F(T2Page1Elements, EveryScriptIsFoundByItsSelectorText) {
  // Every element but the do-not-print line has its script.
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(registry, *page), 108u);
  EXPECT_EQ(registry.find("T2_1T22025")->scripts().size(), 65u);  // the 43 declared copies are not registered
}

// Visible fields and check boxes: tab order, jump to the identification
// form (or none), and the formatter of each field.
TEST_F(T2Page1Elements, VisibleElementsCarryTheirTabOrderJumpAndFormat) {
  struct Row {
    const char* name;
    int tab;
    const char* jump;                  // nullptr: no jump
    const morvane::Formatter* format;  // nullptr: a check box's DefaultFormatter1
  };
  const morvane::Formatter* text1 = Formats::TextFormatter1();
  const morvane::Formatter* text2 = Formats::TextFormatter2();
  // clang-format off
  const Row rows[] = {
    {"seeCalc452", 27,  nullptr,                       text1}, {"seeCalc516", 28, nullptr, text1},
    {"RCTSub",     29,  nullptr,                       text1}, {"seeCalc453", 37, nullptr, text1},
    {"seeCalc457", 42,  nullptr,                       text1}, {"T2_1_6",     44, nullptr, text1},
    {"TaxYear",    47,  nullptr,                       text1},
    {"sanCheck6",  61,  "ID.AddressChanged",           nullptr}, {"sanCheck7",  63, "ID.T2_1_9",  nullptr},
    {"sanRadio2",  67,  "ID.ControlChanged",           nullptr}, {"sanRadio1",  69, "ID.T2_1_11", nullptr},
    {"T2Line011",  72,  nullptr,                       text1},
    {"sanCalc50",  76,  "ID.ControlChangeDateAndTime", text2},
    {"T2Line012",  81,  nullptr,                       text1},
    {"sanRadio5",  92,  "ID.T2_1_17",                  nullptr},
    {"T2Line015",  96,  nullptr,                       text1}, {"HOProvince", 98,  nullptr, text1},
    {"sanRadio6",  101, "ID.Line066",                  nullptr},
    {"HOCountry",  110, nullptr,                       text1}, {"HOPCode",    112, nullptr, text1},
    {"sanRadio8",  119, "ID.Line067",                  nullptr}, {"sanRadio7",  121, "ID.T2_1_19", nullptr},
    {"sanRadio30", 129, nullptr,                       nullptr}, {"sanRadio29", 131, nullptr,      nullptr},
    {"sanRadio10", 139, "ID.Line070",                  nullptr}, {"sanRadio9",  141, "ID.T2_1_23", nullptr},
    {"T2Line021",  145, nullptr,                       text1},
    {"sanRadio12", 149, "ID.Line071",                  nullptr}, {"sanRadio11", 151, "ID.T2_1_26", nullptr},
    {"T2Line022",  154, "ID.Mail2",                    text1}, {"T2Line023",  160, "ID.Line023", text1},
    {"T2Line025",  171, "ID.Mail3",                    text1}, {"T2Line026",  173, "ID.Mail4",   text1},
    {"sanRadio15", 176, "ID.Line072",                  nullptr}, {"sanRadio16", 178, "ID.T2_1_33", nullptr},
    {"T2Line027",  186, "ID.MailCountry",              text1}, {"T2Line028",  188, "ID.Line028", text1},
    {"sanRadio13", 191, "ID.FinalYear",                nullptr}, {"sanRadio14", 197, "ID.T2_1_37", nullptr},
    {"sanRadio18", 207, "ID.FinalReturn",              nullptr}, {"sanRadio17", 209, "ID.T2_1_41", nullptr},
    {"sanRadio32", 212, "ID.Line030",                  nullptr}, {"sanRadio31", 214, "ID.T2_1_39", nullptr},
    {"Line079",    220, "ID.L079",                     Formats::NumericTextFormatter2()},
    {"T2Line031",  222, "ID.Books1",                   text1}, {"T2Line032",  227, "ID.Books1a", text1},
    {"sanRadio20", 231, "ID.Canadian",                 nullptr}, {"sanRadio19", 233, "ID.Nonresident", nullptr},
    {"T2Line035",  240, "ID.Line035",                  text1}, {"T2Line036",  242, "ID.Line036", text1},
    {"sanCalc77",  248, nullptr,                       text2},
    {"T2Line037",  250, "ID.BookCountry",              text1}, {"T2Line038",  252, "ID.BookCode", text1},
    {"sanRadio22", 261, "ID.Line82",                   nullptr}, {"sanRadio21", 263, "ID.T2_1_55", nullptr},
    {"sanRadio33", 264, "ID.CCPC",                     nullptr}, {"sanRadio36", 266, "ID.T2_1_53", nullptr},
    {"sanRadio34", 273, "ID.T2_1_56",                  nullptr}, {"sanRadio37", 275, "ID.T2_1_57", nullptr},
    {"sanRadio35", 277, "ID.T2_1_58",                  nullptr}, {"sanRadio23", 278, "ID.Exempt1491e", nullptr},
    {"sanCalc97",  282, nullptr,                       text1},
    {"sanRadio24", 287, "ID.Exempt1491j",              nullptr},
    {"sanCalc54",  291, "ID.DateChanged",              text2},
    {"sanRadio26", 294, "ID.Exempt149Other",           nullptr},
    {"T2_1_70",    309, nullptr,                       text2},
  };
  // clang-format on
  ASSERT_EQ(std::size(rows), 66u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Element* element = page->find(row.name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->jumpTargets(), row.jump ? row.jump : "");
    EXPECT_EQ(element->formatter(), row.format ? row.format : Formats::DefaultFormatter1());
    if (const auto* field = element->argsAs<morvane::UserEntryFieldArgs>()) {
      EXPECT_EQ(field->TabIndex, row.tab);
      EXPECT_TRUE(field->HasScript);
    } else {
      const auto* box = element->argsAs<morvane::CheckBoxArgs>();
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->TabIndex, row.tab);
      EXPECT_EQ(box->TaxFont, Fonts::Font3());
      EXPECT_EQ(std::make_tuple(box->IsCalculated, box->DataEntry, box->TabStop, box->IMMUTABLE, box->Legtimate),
                std::make_tuple(true, false, false, true, false));
    }
  }
}

// Calculated fields are read-only with zeros shown, except where a row says
// otherwise; line 079 alone is open to entry yet immutable.
TEST_F(T2Page1Elements, CalculatedFieldsAreReadOnlyAndLine079IsTheImmutableEntry) {
  for (const Element& element : page->elements()) {
    const auto* field = element.argsAs<morvane::UserEntryFieldArgs>();
    if (field == nullptr) continue;
    SCOPED_TRACE(element.name());
    if (element.name() == "Line079") {
      EXPECT_TRUE(field->DataEntry);
      EXPECT_TRUE(field->TabStop);
      EXPECT_FALSE(field->IsCalculated);
      EXPECT_TRUE(field->IMMUTABLE);
      EXPECT_TRUE(field->ZSuppress);
      EXPECT_EQ(field->VAlign, 2);
      EXPECT_EQ(field->TaxFont, Fonts::Font3());
      continue;
    }
    EXPECT_FALSE(field->DataEntry);
    EXPECT_FALSE(field->TabStop);
    EXPECT_TRUE(field->IsCalculated);
    EXPECT_FALSE(field->IMMUTABLE);
    EXPECT_EQ(field->VAlign, 3);
    const bool dateOfTaxYear = element.name() == "T2_1_6" || element.name() == "TaxYear";
    EXPECT_EQ(field->ZSuppress, dateOfTaxYear);
  }
}

// Comb fields hold one character per cell; the stamp moves in French.
TEST_F(T2Page1Elements, CombFieldsKernOneCellPerCharacter) {
  struct Row {
    const char* name;
    int kerning;
    const morvane::Font* font;
    int hAlign;
  };
  // clang-format off
  const Row rows[] = {
    {"seeCalc452", 5, Fonts::Font1(),  1},
    {"seeCalc516", 4, Fonts::Font1(),  1},
    {"RCTSub",     6, Fonts::Font1(),  1},
    {"T2_1_6",     8, Fonts::Font11(), 1},
    {"TaxYear",    8, Fonts::Font11(), 1},
    {"sanCalc50",  8, Fonts::Font1(),  2},
    {"sanCalc54",  8, Fonts::Font7(),  2},
    {"T2Line011",  0, Fonts::Font11(), 1},
    {"sanCalc97",  0, Fonts::Font2(),  1},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto* field = page->find(row.name)->argsAs<morvane::UserEntryFieldArgs>();
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->Kerning, row.kerning);
    EXPECT_EQ(field->TaxFont, row.font);
    EXPECT_EQ(field->HAlign, row.hAlign);
  }
  const auto* stamp = page->find("T2_1_70")->argsAs<morvane::UserEntryFieldArgs>();
  EXPECT_EQ(std::tie(stamp->frX, stamp->frY), std::make_tuple(325, 1101));
}

TEST_F(T2Page1Elements, HiddenFieldsAndPageFunctionsCarryTheirFormats) {
  struct Row {
    const char* name;
    const morvane::Formatter* format;
    int width;
  };
  // clang-format off
  const Row rows[] = {
    {"T2_1_Email",      Formats::TextFormatter1(),    31}, {"T2_1_EmailCond", Formats::NumericFormatter2(), 31},
    {"FirstFiling",     Formats::DefaultFormatter2(), 30}, {"Line085",        Formats::NumericFormatter2(), 30},
    {"mandatoryCIF",    Formats::DefaultFormatter1(), 39}, {"S8LimitPartners", Formats::PercentFormatter6(), 39},
    {"S8LimitPercent",  Formats::DefaultFormatter1(), 39}, {"S101Diag",       Formats::NumericFormatter2(), 30},
    {"T2_1_81",         Formats::DefaultFormatter1(), 30}, {"PrintT200",      Formats::NumericFormatter2(), 30},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto* hidden = page->find(row.name)->argsAs<morvane::NullArgs>();
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->TaxFormat, row.format);
    EXPECT_EQ(std::tie(hidden->Width, hidden->Height), std::make_tuple(row.width, 16));
  }
  for (const char* name : {"T2_1_67", "T2_1_77", "T2_1_87", "T2_1_92", "T2_1_91", "IncludeS427",
                           "ashPageFunctionField1", "PIDonotsubmit"}) {
    SCOPED_TRACE(name);
    const auto* function = page->find(name)->argsAs<morvane::PageFunctionArgs>();
    ASSERT_NE(function, nullptr);
    EXPECT_TRUE(function->Register);
    EXPECT_EQ(function->TaxFormat, Formats::NumericFormatter2());
    EXPECT_EQ(std::tie(function->Width, function->Height), std::make_tuple(30, 16));
  }
}

TEST_F(T2Page1Elements, TheDoNotPrintLineLiesBelowThePrintedDepthWithoutAScript) {
  for (const Element& element : page->elements()) {
    const auto* band = element.argsAs<morvane::DoNotPrintLineArgs>();
    if (band == nullptr) continue;
    EXPECT_EQ(band->Y, 1172);
    EXPECT_EQ(band->fY, 100);
    EXPECT_FALSE(element.hasScript());
  }
}

// The English layout of each field and check box lies on the page, and no
// two of them overlap.
TEST_F(T2Page1Elements, VisibleValueElementsLieOnThePageApart) {
  struct Box {
    std::string name;
    int x, y, width, height;
  };
  std::vector<Box> boxes;
  for (const Element& element : page->elements()) {
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      boxes.push_back({element.name(), field->X, field->Y, field->Width, field->Height});
    } else if (const auto* box = element.argsAs<morvane::CheckBoxArgs>()) {
      boxes.push_back({element.name(), box->X, box->Y, box->Width, box->Height});
    }
  }
  ASSERT_EQ(boxes.size(), 66u);
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& a = boxes[i];
    SCOPED_TRACE(a.name);
    EXPECT_GE(a.x, 0);
    EXPECT_GE(a.y, 0);
    EXPECT_LE(a.x + a.width, 816);
    EXPECT_LE(a.y + a.height, 1054);
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      const Box& b = boxes[j];
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << b.name;
    }
  }
}

}  // namespace
}  // namespace sabrenix
