// The Part I tax page (T2 page printed as page 8): its elements, and Part I
// tax of a CCPC, a non-CCPC and the special cases, against hand-worked returns.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "built_page.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/script/declared_copy.h"
#include "sabrenix.h"
#include "test_return.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using morvane::Element;
using morvane::ElementKind;
using morvane::Value;
using Formats = TaxFormatsT22025;

// --- Elements -----------------------------------------------------------

TEST(T2Page7Elements, DescribesThePageAndItsElementsInDrawingOrder) {
  const testing::BuiltPage built("T2_7");
  ASSERT_NE(built.page, nullptr);
  const morvane::Page* page = built.page;
  const morvane::PageDocumentArgs& d = page->description();
  EXPECT_EQ(d.Name, "T2_7");
  EXPECT_EQ(d.Width, 816);
  EXPECT_EQ(d.Height, 1056);
  EXPECT_EQ(d.PrintSelector, "T2_7_46");
  EXPECT_EQ(d.Title, "T2 Part I Tax");
  EXPECT_EQ(d.FTitle, "T2 impôt pt I");
  EXPECT_EQ(d.HelpID, "87000014");
  EXPECT_FALSE(page->hasDiagnostics());

  // H hidden, C calculated, E keyed in (with a script only on line 624).
  struct Row {
    const char* name;
    char kind;
    const morvane::Formatter* format;
    const char* jump;
  };
  const auto* cf1 = Formats::CurrencyFormatter1();
  const auto* cf2 = Formats::CurrencyFormatter2();
  const auto* cf11 = Formats::CurrencyFormatter11();
  const auto* num2 = Formats::NumericFormatter2();
  // clang-format off
  const Row rows[] = {
    {"NBFTCRoom", 'H', num2, ""}, {"BFTCRoom", 'H', num2, ""}, {"ITCPart1Tax", 'H', num2, ""}, {"T2_7_46", 'H', num2, ""},
    {"Line550", 'C', cf11, ""}, {"T2Line555", 'C', cf2, "S7_4.S7Line520"}, {"T2Line560", 'C', cf2, ""},
    {"seeCalc449", 'C', cf11, "S31_8.S31LineOO"}, {"Line580", 'C', cf11, "S31_8.S31LineOO"},
    {"Line602", 'C', cf11, "S31_8.S31LineOO"}, {"T2_7_20", 'C', cf2, "T2_6.Line440"}, {"T2_7_21", 'C', cf2, "T2_3.Line360"},
    {"T2_7_22", 'C', cf2, ""}, {"T2_7_23", 'C', cf2, ""}, {"Line604", 'C', cf11, ""}, {"Part1D", 'C', cf11, ""},
    {"T2_7_26", 'C', cf2, "T2_4.Line430"}, {"Line608", 'C', cf2, "T2_3.Line360"}, {"Line616", 'C', cf2, "S27_4.MPPDDedn"},
    {"Line620", 'C', cf2, "T2_3.Line360,T2_7.Line624"}, {"Line624", 'E', cf1, ""}, {"Line632", 'C', cf2, "S21.FFNBITC"},
    {"Line636", 'C', cf2, "S21.FFBITC"}, {"Line638", 'C', cf2, "T2_5.GTRCLineL"}, {"Line639", 'C', cf2, "T2_5.GTRLineV"},
    {"Line640", 'C', cf2, "S21_2.LoggingTC"}, {"Line641", 'E', cf1, ""}, {"Line648", 'E', cf1, ""},
    {"Line652", 'C', cf2, "S31_14.S31LineB6"}, {"Part1E", 'C', cf2, ""}, {"Pt1TaxPayable", 'C', cf11, ""},
    {"T2_7_47", 'C', Formats::TextFormatter2(), ""},
  };
  // clang-format on
  // Zero suppression is off exactly on the CurrencyFormatter11 amounts and the footer.
  const std::set<std::string> shownAtZero = {"Line550", "seeCalc449", "Line580", "Line602", "Line604",
                                             "Part1D", "Pt1TaxPayable", "T2_7_47"};
  std::vector<const Element*> named;
  for (const Element& element : page->elements()) {
    if (!element.name().empty()) named.push_back(&element);
  }
  ASSERT_EQ(named.size(), std::size(rows));
  for (std::size_t i = 0; i < named.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const Element& element = *named[i];
    EXPECT_EQ(element.name(), rows[i].name);
    EXPECT_EQ(element.kind(), rows[i].kind == 'H' ? ElementKind::HiddenField : ElementKind::UserEntryField);
    EXPECT_EQ(element.formatter(), rows[i].format);
    EXPECT_EQ(element.jumpTargets(), rows[i].jump);
    EXPECT_EQ(element.isDataEntry(), rows[i].kind == 'E');
    EXPECT_EQ(element.hasScript(), element.name() != "Line641" && element.name() != "Line648");
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      EXPECT_EQ(field->TabStop, rows[i].kind == 'E');
      EXPECT_EQ(field->ZSuppress, !shownAtZero.contains(element.name()));
    }
    if (element.hasScript()) {
      EXPECT_EQ(element.script().name, "T2_7_" + element.name() + "_Script:");
      // A declared copy runs the one copy script; every other element its own.
      EXPECT_EQ(element.script().fn == &morvane::copyDeclaredSource, !element.copySource().empty());
      EXPECT_NE(element.script().fn, nullptr);
    }
  }
}

// --- Calculations ---------------------------------------------------------

/// A stand-in page: its id and the fields Part I tax reads of it, all keyed in.
struct StandIn {
  const char* id;
  std::array<const char*, 4> fields;  // nullptr after the last
};

// clang-format off
constexpr StandIn kStandIns[] = {
  { "T2_1",   { "PrintT200" } },
  { "T2_3",   { "Line360", "TaxableIncome" } },
  { "T2_4",   { "substantive", "CCPCAllYear", "SBDBasis", "Line430" } },
  { "T2_5",   { "GTRCLineL", "GTRLineV" } },
  { "ID",     { "ExemptCorporation", "InvestCorpYes", "T2_4TypeCorp" } },
  { "S5",     { "CdnTaxableIncome" } },
  { "S7",     { "AggInvestmentIncome" } },
  { "S7_4",   { "S7Line520" } },
  { "S18",    { "S18Line120" } },
  { "S21",    { "FFNBITC", "FFBITC" } },
  { "S21_2",  { "LoggingTC" } },
  { "S27_4",  { "MPPDDedn" } },
  { "S31_14", { "S31_14_15", "S31LineB6" } },
  { "S74_3",  { "S74Line340" } },
  { "S75_3",  { "S75Line430" } },
  { "S78_3",  { "S78_330" } },
};
// clang-format on

template <std::size_t I>
morvane::Page* buildStandIn(morvane::Document& doc) {
  morvane::Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = kStandIns[I].id});
  for (const char* field : kStandIns[I].fields) {
    if (field != nullptr) morvane::testing::field(page, doc, field, nullptr, nullptr);
  }
  return page;
}

/// A return holding the Part I tax page and stand-ins of every page it reads
/// but Schedule 5, which a case adds when it allocates income.
struct PartITaxReturn : morvane::testing::TestReturn {
  PartITaxReturn() {
    registerSabrenixClasses(registry);
    registerStandIns(std::make_index_sequence<std::size(kStandIns)>());
    for (const StandIn& standIn : kStandIns) {
      if (std::string_view(standIn.id) != "S5") load(standIn.id);
    }
    load("T2_7");
  }

  void load(std::string_view pageId) { calc.loadForm(pageId, {std::string(pageId)}); }
  void taxableIncome(const char* amount) {
    key("T2_3", "Line360", amount);
    key("T2_3", "TaxableIncome", amount);
  }

 private:
  template <std::size_t... I>
  void registerStandIns(std::index_sequence<I...>) {
    (page(kStandIns[I].id, &buildStandIn<I>), ...);
  }
};

struct Expected {
  const char* field;
  const char* amount;
};

void expectFigures(const PartITaxReturn& r, const std::vector<Expected>& rows) {
  for (const Expected& row : rows) {
    const Decimal actual = r.amount("T2_7", row.field);
    EXPECT_EQ(actual, *Decimal::parse(row.amount)) << row.field << " holds " << actual.toString();
  }
}

// A CCPC throughout the year: taxable income 200,000 of which 150,000 is the
// small business deduction basis, investment income 50,000, a small business
// deduction of 28,500 and a foreign non-business credit of 1,500.
void keyCcpc(PartITaxReturn& r) {
  r.tick("T2_4", "CCPCAllYear");
  r.taxableIncome("200000");
  r.key("T2_4", "SBDBasis", "150000");
  r.key("T2_4", "Line430", "28500");
  r.key("S7", "AggInvestmentIncome", "50000");
  r.key("S21", "FFNBITC", "1500");
}

TEST(PartITax, CcpcWithRefundableTaxOnInvestmentIncome) {
  PartITaxReturn r;
  keyCcpc(r);
  r.calc.fullCalculation();
  // A = 38 % of 200,000; I = 200,000 - 150,000; J = 50,000 x 0.1066666 =
  // 5,333.33; K = 76,000 + 5,333; abatement 10 % of 200,000; M = 28,500 +
  // 20,000 + 1,500; N = K - M. Limits: K - (28,500 + 20,000); less 1,500; K - M.
  expectFigures(r, {{"Line550", "76000"}, {"T2Line560", "0"}, {"seeCalc449", "0"}, {"T2_7_20", "50000"},
                    {"T2_7_21", "200000"}, {"T2_7_22", "150000"}, {"T2_7_23", "50000"}, {"Line604", "5333"},
                    {"Part1D", "81333"}, {"T2_7_26", "28500"}, {"Line608", "20000"}, {"Line632", "1500"},
                    {"Part1E", "50000"}, {"Pt1TaxPayable", "31333"}, {"NBFTCRoom", "32833"},
                    {"BFTCRoom", "31333"}, {"ITCPart1Tax", "31333"}});
}

// A public corporation: no refundable tax, taxable income 1,000,001 allocated
// 800,000 to Canada on Schedule 5, personal services income 10,000, labour
// additions on Schedules 75, 78 (two copies) and 74, and a recapture of 50.
TEST(PartITax, NonCcpcWithScheduleFiveAndAdditionalTaxes) {
  PartITaxReturn r;
  r.taxableIncome("1000001");
  r.key("T2_4", "SBDBasis", "90000");
  r.key("S7", "AggInvestmentIncome", "40000");
  r.load("S5");
  r.key("S5", "CdnTaxableIncome", "800000");
  r.key("T2_5", "GTRLineV", "130000");
  r.key("S7_4", "S7Line520", "10000");
  r.key("S31_14", "S31_14_15", "50");
  r.key("S75_3", "S75Line430", "100");
  r.key("S74_3", "S74Line340", "300");
  r.calc.loadForm("S78_3", {"S78_3"}, true);
  r.calc.setCopyCount("S78_3", 2);
  r.key("S78_3", "S78_330", "200", 0);
  r.key("S78_3", "S78_330", "999", 1);
  r.calc.fullCalculation();
  // A = 380,000.38 rounded; B = 5 % of 10,000; D = 100 + 200 (first copy) +
  // 300; K = 380,000 + 50 + 0 + 500 + 600; abatement 10 % of 800,000;
  // M = 80,000 + 130,000; N = K - M.
  expectFigures(r, {{"Line550", "380000"}, {"T2Line555", "10000"}, {"T2Line560", "500"}, {"Line580", "600"},
                    {"Line602", "50"}, {"T2_7_20", "0"}, {"T2_7_21", "0"}, {"T2_7_22", "90000"},
                    {"T2_7_23", "0"}, {"Line604", "0"}, {"Part1D", "381150"}, {"Line608", "80000"},
                    {"Line638", "0"}, {"Line639", "130000"}, {"Part1E", "210000"}, {"Pt1TaxPayable", "171150"},
                    {"NBFTCRoom", "301150"}, {"BFTCRoom", "301150"}, {"ITCPart1Tax", "171150"}});
}

TEST(PartITax, SpecialCases) {
  struct Case {
    const char* name;
    void (*keyIn)(PartITaxReturn&);
    std::vector<Expected> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"an exempt corporation has no base amount; the other lines are computed",
     [](PartITaxReturn& r) { keyCcpc(r); r.tick("ID", "ExemptCorporation"); },
     {{"Line550", "0"}, {"Line604", "5333"}, {"Line608", "20000"}, {"Part1D", "5333"}, {"Pt1TaxPayable", "0"},
      {"NBFTCRoom", "0"}, {"BFTCRoom", "0"}, {"ITCPart1Tax", "0"}}},
    // I = G = 80,000 (H is 0); J = 80,000 x 0.1066666 = 8,533.33.
    {"a substantive CCPC deducts no basis: I is G",
     [](PartITaxReturn& r) {
       r.tick("T2_4", "substantive");
       r.taxableIncome("80000");
       r.key("T2_4", "SBDBasis", "50000");
       r.key("S7", "AggInvestmentIncome", "100000");
     },
     {{"T2_7_20", "100000"}, {"T2_7_22", "0"}, {"T2_7_23", "80000"}, {"Line604", "8533"}}},
    {"a basis above taxable income gives I = 0 and no refundable tax",
     [](PartITaxReturn& r) { keyCcpc(r); r.key("T2_4", "SBDBasis", "250000"); },
     {{"T2_7_23", "0"}, {"Line604", "0"}}},
    // Line 620 = 20 % of (100,000 - 40,000).
    {"an investment corporation deducts 20 % of taxable income above its taxed capital gains",
     [](PartITaxReturn& r) {
       r.taxableIncome("100000");
       r.tick("ID", "InvestCorpYes");
       r.key("S18", "S18Line120", "40000");
     },
     {{"Line624", "40000"}, {"Line620", "12000"}, {"Part1E", "22000"}, {"NBFTCRoom", "16000"}}},
    {"taxed capital gains above taxable income give no deduction",
     [](PartITaxReturn& r) {
       r.taxableIncome("100000");
       r.tick("ID", "InvestCorpYes");
       r.key("S18", "S18Line120", "150000");
     },
     {{"Line624", "150000"}, {"Line620", "0"}}},
    {"no taxed capital gains for a corporation that is not an investment corporation, so no deduction",
     [](PartITaxReturn& r) { r.taxableIncome("100000"); r.key("S18", "S18Line120", "40000"); },
     {{"Line624", "0"}, {"Line620", "0"}}},
    {"deductions above the taxes: N and the limits are 0",
     [](PartITaxReturn& r) { r.taxableIncome("100000"); r.key("T2_4", "Line430", "50000"); },
     {{"Part1D", "38000"}, {"Part1E", "60000"}, {"Pt1TaxPayable", "0"}, {"NBFTCRoom", "0"}, {"ITCPart1Tax", "0"}}},
    // M = 28,500 + 20,000 + 1,500 + 1,000 + 2,000 + 500 + 300 + 700; the
    // investment tax credit limit is M without line 652.
    {"every credit and the entered deductions count in M; line 652 not in the credit limit",
     [](PartITaxReturn& r) {
       keyCcpc(r);
       r.key("S21", "FFBITC", "1000");
       r.key("S27_4", "MPPDDedn", "2000");
       r.key("S21_2", "LoggingTC", "500");
       r.key("T2_7", "Line648", "300");
       r.key("S31_14", "S31LineB6", "700");
     },
     {{"Line636", "1000"}, {"Line616", "2000"}, {"Line640", "500"}, {"Line652", "700"}, {"Part1E", "54500"},
      {"Pt1TaxPayable", "26833"}, {"NBFTCRoom", "30833"}, {"BFTCRoom", "29333"}, {"ITCPart1Tax", "27533"}}},
    // The bank deduction typed on line 641 lowers M, N and the credit limit,
    // not the room of the foreign tax credits: 81,333 - 55,000.
    {"the eligible Canadian bank deduction reduces Part I tax",
     [](PartITaxReturn& r) { keyCcpc(r); r.key("T2_7", "Line641", "5000"); },
     {{"Part1E", "55000"}, {"Pt1TaxPayable", "26333"}, {"ITCPart1Tax", "26333"}, {"NBFTCRoom", "32833"}}},
    {"the general tax reduction of a CCPC stands on line 638",
     [](PartITaxReturn& r) { keyCcpc(r); r.key("T2_5", "GTRCLineL", "1300"); },
     {{"Line638", "1300"}, {"Line639", "0"}, {"Part1E", "51300"}}},
    // Page 5 computes a cooperative's reduction in its CCPC area (amount I)
    // and gives amount P as 0: it is claimed once, on line 638.
    {"a cooperative's general tax reduction is taken once",
     [](PartITaxReturn& r) {
       r.taxableIncome("100000");
       r.key("ID", "T2_4TypeCorp", "1");
       r.key("T2_5", "GTRCLineL", "1300");
     },
     {{"Line638", "1300"}, {"Line639", "0"}, {"Part1E", "11300"}, {"Pt1TaxPayable", "26700"}}},
    // No rate of the page changes within 2025: a short year of 1 July to
    // 31 December keeps 38 %, 10 2/3 % and 10 % whole.
    {"a short tax year prorates nothing",
     [](PartITaxReturn& r) {
       keyCcpc(r);
       r.doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.182")));
       r.doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
       r.doc.setSystemValue("DaysinFY", Value(*Decimal::parse("184")));
     },
     {{"Line550", "76000"}, {"Line604", "5333"}, {"Line608", "20000"}, {"Pt1TaxPayable", "31333"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartITaxReturn r;
    c.keyIn(r);
    r.calc.fullCalculation();
    expectFigures(r, c.expected);
  }
}

TEST(PartITax, PrintFlagAndVersionStampWithoutBuild) {
  PartITaxReturn r;
  r.key("T2_1", "PrintT200", "1");
  r.doc.setSystemValue("FormsVersion", Value("2025.1"));
  r.doc.setSystemValue("FormsBuild", Value("17"));
  r.doc.setSystemValue("FederalApprovalNo", Value("RC-25-123"));
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("T2_7", "T2_7_46"), *Decimal::parse("1"));
  EXPECT_EQ(r.text("T2_7", "T2_7_47"), "Version: 2025.1 RC-25-123");
}

}  // namespace
}  // namespace sabrenix
