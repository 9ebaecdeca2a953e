// T2 page 8's certification box, language of correspondence, print flag and
// footer, all copied from elsewhere; and the page as the engine finds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "frame/styles/TaxFormatsT22025.h"
#include "t2_8_fixture.h"
#include "built_page.h"
#include "page_checks.h"

namespace sabrenix::t2_8_testing {
namespace {

using morvane::Element;
using morvane::ElementKind;
using Formats = TaxFormatsT22025;

TEST(T2Page8Certification, SigningOfficerAndContactCopyTheIdentificationForm) {
  T2Page8Return r;
  r.load("ID");
  r.keyText("ID", "Line950", "Tremblay");
  r.keyText("ID", "Line951", "Marie-Ève");
  r.keyText("ID", "Line954", "President");
  r.keyAmount("ID", "Line955", "2026.045");  // 14 February 2026
  r.keyText("ID", "Line956", "4165550123");
  r.keyText("ID", "Line958", "Jean Roy");
  r.keyText("ID", "Line959", "5145550199");
  r.calculate();
  const struct {
    const char* field;
    const char* expected;
  } copies[] = {
      {"sanCalc66", "Tremblay"},   {"sanCalc67", "Marie-Ève"}, {"sanCalc68", "President"},
      {"sanCalc70", "4165550123"}, {"sanCalc71", "Jean Roy"},  {"sanCalc69", "5145550199"},
  };
  for (const auto& copy : copies) {
    SCOPED_TRACE(copy.field);
    EXPECT_EQ(r.shown(copy.field), copy.expected);
  }
  r.expectAmount("sanCalc107", "2026.045");
}

TEST(T2Page8Certification, AnswersOnTheIdentificationFormShowAsTheirButtons) {
  struct Row {
    const char* name;
    const char* idButton;
    const char* setOnPage8;
    const char* clearOnPage8;
  };
  // clang-format off
  const Row rows[] = {
    {"contact is the signing officer", "Line957",   "sanCheck8", "sanCheck9"},
    {"another contact person",         "T2_8_48",   "sanCheck9", "sanCheck8"},
    {"English",                        "seeRadio1", "Line990",   "Tongue"},
    {"French",                         "seeRadio2", "Tongue",    "Line990"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.load("ID");
    r.keyFlag("ID", row.idButton, true);
    r.calculate();
    EXPECT_TRUE(r.flag(row.setOnPage8));
    EXPECT_FALSE(r.flag(row.clearOnPage8));
  }
}

// The first button answers the return's own language: in each layout it sits
// closer to that language's label ("1 English", "2 Français") than to the other.
TEST(T2Page8Certification, TheReturnsOwnLanguageButtonSitsByItsLabelInBothLayouts) {
  struct Row {
    const char* pageId;
    const char* button;
  };
  for (const Row& row : {Row{"ID", "seeRadio1"}, Row{"T2_8", "Line990"}}) {
    SCOPED_TRACE(row.pageId);
    const testing::BuiltPage built(row.pageId);
    ASSERT_NE(built.page, nullptr);
    const morvane::LabelArgs* one = nullptr;  // "1 English" / "1 Anglais"
    const morvane::LabelArgs* two = nullptr;  // "2 French" / "2 Français"
    const morvane::RadioButtonArgs* button = nullptr;
    for (const Element& element : built.page->elements()) {
      if (element.kind() == ElementKind::RadioButton && element.name() == row.button) {
        button = element.argsAs<morvane::RadioButtonArgs>();
      }
      if (element.kind() != ElementKind::Label) continue;
      const auto* label = element.argsAs<morvane::LabelArgs>();
      if (label->Text.starts_with("1 English")) one = label;
      if (label->Text.starts_with("2 French")) two = label;
    }
    ASSERT_TRUE(one != nullptr && two != nullptr && button != nullptr);
    // The room between the button and a label, along the line.
    auto gap = [button](int labelX, int labelWidth, int buttonX) {
      return std::max({0, labelX - (buttonX + button->Width), buttonX - (labelX + labelWidth)});
    };
    EXPECT_LT(gap(one->X, one->Width, button->X), gap(two->X, two->Width, button->X)) << "English";
    EXPECT_LT(gap(two->frX, two->FrWidth, button->frX), gap(one->frX, one->FrWidth, button->frX)) << "French";
  }
}

TEST(T2Page8Certification, ChangesOnTheIdentificationFormFollowAtOnce) {
  T2Page8Return r;
  r.load("ID");
  r.keyText("ID", "Line950", "Tremblay");
  r.keyFlag("ID", "seeRadio1", true);
  r.calculate();
  r.keyText("ID", "Line950", "Gagnon");
  r.keyFlag("ID", "seeRadio1", false);
  r.keyFlag("ID", "seeRadio2", true);
  EXPECT_EQ(r.shown("sanCalc66"), "Gagnon");
  EXPECT_FALSE(r.flag("Line990"));
  EXPECT_TRUE(r.flag("Tongue"));
}

TEST(T2Page8Certification, PrintFlagFollowsTheFirstPage) {
  T2Page8Return r;
  r.load("T2_1");
  r.keyAmount("T2_1", "PrintT200", "1");
  r.calculate();
  r.expectAmount("T2_8_53", "1");
  ASSERT_NE(r.doc.findPage("T2_8")->description()->printFlag(), nullptr);
  EXPECT_EQ(r.doc.findPage("T2_8")->description()->printFlag()->name(), "T2_8_53");
}

TEST(T2Page8Certification, FooterCarriesTheVersionStamp) {
  struct Row {
    const char* name;
    const char* build;
    const char* footer;
  };
  const Row rows[] = {
      {"with a build number", "17", "Version: 2025.1-17 RC-25-0123"},
      {"empty build keeps the hyphen", "", "Version: 2025.1- RC-25-0123"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.system("FormsVersion", "2025.1");
    r.system("FormsBuild", row.build);
    r.system("FederalApprovalNo", "RC-25-0123");
    r.calculate();
    EXPECT_EQ(r.shown("T2_8_54"), row.footer);
  }
}

class T2Page8Elements : public testing::BuiltPageTest {
 protected:
  T2Page8Elements() : BuiltPageTest("T2_8") {}
};

TEST_F(T2Page8Elements, DescribesThePage) {
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(d.Name, "T2_8");
  EXPECT_EQ(d.Width, 814);
  EXPECT_EQ(d.Height, 1054);
  EXPECT_EQ(d.PrnDepth, 1056);
  EXPECT_EQ(d.PrintSelector, "T2_8_53");
  EXPECT_EQ(d.Title, "T2 Summary");
  EXPECT_EQ(d.FTitle, "T2 sommaire");
  EXPECT_EQ(d.HelpID, "87000014");
  EXPECT_FALSE(page->hasDiagnostics());
}

// Other pages read these elements by name: each in drawing order with its
// kind, how it gets its value, its jump targets and its formatter.
TEST_F(T2Page8Elements, ValueElementsInDrawingOrder) {
  struct Row {
    const char* name;
    char kind;  // F field, H hidden, R radio button, C combo box
    char mode;  // E keyed in, C calculated, B both
    const char* jump;
    const morvane::Formatter* format;
  };
  const morvane::Formatter* calc = Formats::CurrencyFormatter2();
  const morvane::Formatter* entry = Formats::CurrencyFormatter1();
  const morvane::Formatter* signedAmount = Formats::CurrencyFormatter10();
  const morvane::Formatter* text1 = Formats::TextFormatter1();
  const morvane::Formatter* text2 = Formats::TextFormatter2();
  const morvane::Formatter* plain = Formats::DefaultFormatter1();
  const morvane::Formatter* number = Formats::NumericFormatter2();
  const morvane::Formatter* phone = Formats::IntTelephoneFormatter2();
  // clang-format off
  const Row rows[] = {
    {"Line700",         'F', 'C', "T2_7.Pt1TaxPayable",                                 calc},
    {"S3ColumnITotal",  'H', 'C', "",                                                   plain},
    {"T2_8_62",         'H', 'C', "",                                                   text1},
    {"Line705",         'F', 'C', "",                                                   calc},
    {"S3ColumnKTotal",  'H', 'C', "",                                                   plain},
    {"Line710",         'F', 'C', "S55.S55Line190,S55.S55Line290",                      calc},
    {"Line712",         'F', 'C', "S3_2.PtIVTax",                                       calc},
    {"Line716",         'F', 'E', "",                                                   entry},
    {"Line720",         'F', 'E', "",                                                   entry},
    {"Line724",         'F', 'E', "",                                                   entry},
    {"seeUser1",        'F', 'E', "",                                                   entry},
    {"Line726",         'F', 'C', "S78_5.S78_LineJ",                                    calc},
    {"Line727",         'F', 'E', "",                                                   entry},
    {"Line728",         'F', 'C', "S20_2.S20Line126",                                   calc},
    {"FederalTax",      'F', 'C', "",                                                   calc},
    {"Line750",         'F', 'C', "",                                                   text1},
    {"Line760",         'F', 'C', "S5.AllocIncome",                                     calc},
    {"Line770",         'F', 'C', "",                                                   signedAmount},
    {"Line780",         'F', 'C', "S31_5.S31Line610,S31_4.S31Line310,S31_4.ITCLineE",   calc},
    {"Line784",         'F', 'C', "T2_6_2.RDTOHLineJJ",                                 calc},
    {"Line788",         'F', 'C', "S18.S18Line190",                                     calc},
    {"Line792",         'F', 'E', "",                                                   entry},
    {"Line795",         'F', 'C', "S63_8.S63Line495",                                   calc},
    {"Line796",         'F', 'E', "",                                                   entry},
    {"Line797",         'F', 'E', "",                                                   entry},
    {"Line798",         'F', 'C', "S58_2.S58_2_EmpNm1",                                 calc},
    {"Line799",         'F', 'C', "S65_3.S65Part4LineG",                                calc},
    {"Line800",         'F', 'E', "",                                                   entry},
    {"Line801",         'F', 'E', "",                                                   entry},
    {"Line808",         'F', 'C', "S18_4.S18Line290",                                   calc},
    {"Line812",         'F', 'C', "",                                                   calc},
    {"Line840",         'F', 'C', "T7B.Installments",                                   calc},
    {"TotalCredits",    'F', 'C', "",                                                   calc},
    {"T2_8_31",         'F', 'C', "",                                                   signedAmount},
    {"Line894",         'C', 'C', "",                                                   plain},
    {"T2Refund",        'F', 'C', "",                                                   calc},
    {"T2Balance",       'F', 'C', "",                                                   calc},
    {"T2_8_41",         'H', 'C', "",                                                   number},
    {"Line896",         'R', 'B', "",                                                   plain},
    {"T2_8_40",         'R', 'C', "",                                                   plain},
    {"T2_920",          'F', 'C', "",                                                   text1},
    {"T2_925",          'F', 'C', "",                                                   text1},
    {"T2_8_seeCalc309", 'F', 'C', "",                                                   text2},
    {"sanCalc66",       'F', 'C', "ID.Line950",                                         text2},
    {"sanCalc67",       'F', 'C', "ID.Line951",                                         text2},
    {"sanCalc68",       'F', 'C', "ID.Line954",                                         text2},
    {"sanCalc107",      'F', 'C', "ID.Line955",                                         Formats::DateFormatter1()},
    {"sanCalc70",       'F', 'C', "ID.Line956",                                         phone},
    {"sanCheck8",       'R', 'C', "",                                                   plain},
    {"sanCheck9",       'R', 'C', "",                                                   plain},
    {"sanCalc71",       'F', 'C', "ID.Line958",                                         text1},
    {"sanCalc69",       'F', 'C', "ID.Line959",                                         phone},
    {"Line990",         'R', 'C', "",                                                   plain},
    {"Tongue",          'R', 'C', "",                                                   plain},
    {"T2_8_53",         'H', 'C', "",                                                   number},
    {"T2_8_54",         'F', 'C', "",                                                   text2},
  };
  // clang-format on
  auto kindOf = [](ElementKind kind) {
    switch (kind) {
      case ElementKind::UserEntryField:
        return 'F';
      case ElementKind::HiddenField:
        return 'H';
      case ElementKind::RadioButton:
        return 'R';
      case ElementKind::Combobox:
        return 'C';
      default:
        return '?';
    }
  };
  std::vector<const Element*> named;
  for (const Element& element : page->elements()) {
    if (!element.name().empty()) named.push_back(&element);
  }
  ASSERT_EQ(named.size(), std::size(rows));
  for (std::size_t i = 0; i < named.size(); ++i) {
    const Element& element = *named[i];
    const Row& row = rows[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(element.name(), row.name);
    EXPECT_EQ(kindOf(element.kind()), row.kind);
    // Hidden fields and the combo box run a script without entry flags.
    if (row.kind == 'F' || row.kind == 'R') {
      EXPECT_EQ(element.isDataEntry(), row.mode != 'C');
      EXPECT_EQ(element.isCalculated(), row.mode != 'E');
    }
    EXPECT_EQ(element.hasScript(), row.mode != 'E');
    EXPECT_EQ(element.jumpTargets(), row.jump);
    EXPECT_EQ(element.formatter(), row.format);
  }
}

TEST_F(T2Page8Elements, EveryScriptIsFoundByItsSelectorText) {
  // 56 value elements, ten of them keyed in without a script.
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(registry, *page), 46u);
}

}  // namespace
}  // namespace sabrenix::t2_8_testing
