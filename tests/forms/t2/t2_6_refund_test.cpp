// T2 page 6 (refundable portion of Part I tax) and the refundable dividend
// tax on hand page: their elements, and their figures against hand-worked returns.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/styles/TaxFormatsT22025.h"
#include "sabrenix.h"
#include "test_return.h"
#include "built_page.h"
#include "page_checks.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using morvane::Element;
using morvane::ElementKind;
using morvane::Value;
using Formats = TaxFormatsT22025;

// --- Elements -----------------------------------------------------------

// A built page and its named elements by name.
struct BuiltPage : testing::BuiltPage {
  using testing::BuiltPage::BuiltPage;
  const Element* find(std::string_view name) const {
    for (const Element* element : named()) {
      if (element->name() == name) return element;
    }
    return nullptr;
  }
};

// Each script is bound under "<page>_<element>_Script:" and found by that
// selector in the page's class.
void expectScriptsRegistered(const BuiltPage& built, const std::string& pageId) {
  ASSERT_EQ(built.page->id(), pageId);
  morvane::testing::expectScriptsFoundBySelector(built.registry, *built.page);
}

TEST(T2Page6Elements, DescribesThePageAndItsElementsInDrawingOrder) {
  const BuiltPage built("T2_6");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(d.Name, "T2_6");
  EXPECT_EQ(d.Width, 816);
  EXPECT_EQ(d.Height, 1054);
  EXPECT_EQ(d.PrnDepth, 1056);
  EXPECT_EQ(d.PrintSelector, "T2_6_38");
  EXPECT_EQ(d.Title, "T2 Refunds");
  EXPECT_EQ(d.FTitle, "T2 Remboursements");
  EXPECT_EQ(d.HelpID, "87000014");
  EXPECT_FALSE(built.page->hasDiagnostics());

  // H hidden, C calculated field; every field runs a script and none is keyed in.
  struct Row {
    const char* name;
    char kind;
    int tab;
    const char* jump;
  };
  // clang-format off
  const Row rows[] = {
    {"T2_6_1", 'H', 0, ""}, {"NextYearLine140_S54", 'H', 0, ""},
    {"Line440", 'C', 15, "S7.AggInvestmentIncome"}, {"T2_6_3", 'C', 17, ""}, {"seeCalc645", 'C', 20, ""},
    {"Line445", 'C', 24, "S7_1a.ForInvestmentIncome"}, {"seeCalc641", 'C', 26, ""}, {"T2_6_6", 'C', 29, "T2_6.Line445"},
    {"T2_6_seeCalc450", 'C', 30, "T2_6.Line445"}, {"T2_6_8", 'C', 33, ""}, {"T2_6_9", 'C', 36, "T2_3.Line360"},
    {"T2_6_10", 'C', 41, "T2_4.Line400,T2_4.Line405,T2_4.Line410"}, {"T2_6_seeCalc512", 'C', 45, ""},
    {"seeCalc653", 'C', 47, ""}, {"T2_6_13", 'C', 54, ""}, {"T2_6_14", 'C', 56, ""}, {"T2_6_15", 'C', 59, ""},
    {"T2_6_seeCalc513", 'C', 61, ""}, {"T2_6_16", 'C', 63, ""}, {"T2_6_17", 'C', 66, ""}, {"T2_6_21", 'C', 69, ""},
    {"Line450", 'C', 73, ""}, {"T2_6_37", 'C', 77, ""}, {"T2_6_38", 'H', 0, ""},
  };
  // clang-format on
  const std::vector<const Element*> named = built.named();
  ASSERT_EQ(named.size(), std::size(rows));
  for (std::size_t i = 0; i < named.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const Element& element = *named[i];
    EXPECT_EQ(element.name(), rows[i].name);
    EXPECT_EQ(element.kind(), rows[i].kind == 'H' ? ElementKind::HiddenField : ElementKind::UserEntryField);
    EXPECT_TRUE(element.hasScript());
    EXPECT_FALSE(element.isDataEntry());
    EXPECT_EQ(element.jumpTargets(), rows[i].jump);
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      EXPECT_EQ(field->TabIndex, rows[i].tab);
      EXPECT_FALSE(field->TabStop);
    }
  }
  EXPECT_EQ(built.find("Line450")->formatter(), Formats::CurrencyFormatter2());
  EXPECT_EQ(built.find("T2_6_37")->formatter(), Formats::TextFormatter2());
  EXPECT_EQ(built.find("NextYearLine140_S54")->formatter(), Formats::DefaultFormatter2());
  EXPECT_EQ(built.find("T2_6_1")->formatter(), Formats::NumericFormatter2());
  expectScriptsRegistered(built, "T2_6");
}

TEST(RefundableDividendTaxPageElements, OnlyLines525And540AndAmountKAreKeyedIn) {
  const BuiltPage built("T2_6_2");
  ASSERT_NE(built.page, nullptr);
  const morvane::PageDocumentArgs& d = built.page->description();
  EXPECT_EQ(d.Name, "T2_6_2");
  EXPECT_EQ(d.Width, 814);
  EXPECT_EQ(d.PrintSelector, "T2_7Print");
  EXPECT_EQ(d.Title, std::nullopt);
  EXPECT_EQ(d.Tooltip, std::nullopt);
  EXPECT_EQ(d.HelpID, std::nullopt);
  EXPECT_FALSE(built.page->hasDiagnostics());

  // clang-format off
  const char* const order[] = {
    "Line520After", "Line535After", "RDTOHLineL", "RDTOHLineM", "RDTOHLineN", "Line525After", "Line570After",
    "RDTOHLineQ", "RDTOHLineR", "RDTOHLineS", "RDTOHLineT", "RDTOHLineU", "Line540After", "Line575After",
    "RDTOHLineX", "RDTOHLineY", "Line545After", "RDTOHLineZ", "Line530After", "RDTOHLineAA", "RDTOHLineBB",
    "RDTOHLineCC", "RDTOHLineDD", "RDTOHLineEE", "RDTOHLineFF", "RDTOHLineGG", "RDTOHLineHH", "RDTOHLineII",
    "RDTOHLineJJ", "seeCalc103", "T2_7Print",
  };
  // clang-format on
  const std::set<std::string> keyedIn = {"Line525After", "Line540After", "RDTOHLineT"};
  const std::vector<const Element*> named = built.named();
  ASSERT_EQ(named.size(), std::size(order));
  for (std::size_t i = 0; i < named.size(); ++i) {
    SCOPED_TRACE(order[i]);
    const Element& element = *named[i];
    EXPECT_EQ(element.name(), order[i]);
    const bool entry = keyedIn.contains(element.name());
    EXPECT_EQ(element.isDataEntry(), entry);
    EXPECT_EQ(element.hasScript(), !entry);
    EXPECT_EQ(element.jumpTargets(), "");
    if (const auto* field = element.argsAs<morvane::UserEntryFieldArgs>()) {
      EXPECT_EQ(field->TabStop, entry);
    }
  }
  EXPECT_EQ(built.find("T2_7Print")->kind(), ElementKind::HiddenField);
  EXPECT_EQ(built.find("Line520After")->formatter(), Formats::CurrencyFormatter14());
  EXPECT_EQ(built.find("RDTOHLineU")->formatter(), Formats::CurrencyFormatter2());
  EXPECT_EQ(built.find("RDTOHLineT")->formatter(), Formats::CurrencyFormatter1());
  expectScriptsRegistered(built, "T2_6_2");
}

// --- Calculations ---------------------------------------------------------

/// A stand-in page: its id and the fields these pages read of it, all keyed in.
struct StandIn {
  const char* id;
  std::array<const char*, 12> fields;  // nullptr after the last
};

// clang-format off
constexpr StandIn kStandIns[] = {
  { "T2_1",         { "PrintT200" } },
  { "T2_3",         { "Line360", "TaxableIncome" } },
  { "T2_4",         { "substantive", "CCPCAllYear", "SBDBasis", "Line430" } },
  { "T2_5",         { "GTRCLineL", "GTRLineV" } },
  { "T2_8",         { "Line780", "S3ColumnITotal" } },
  { "ID",           { "ExemptCorporation", "InvestCorpYes", "T2_4TypeCorp" } },
  { "S7",           { "AggInvestmentIncome" } },
  { "S7_1a",        { "ForInvestmentIncome" } },
  { "S21",          { "FFNBITC", "FFBITC" } },
  { "S3_2",         { "S3Line2G", "S3B_19" } },
  { "S3B",          { "S3Line2J", "S3BLine3A", "S3BLine3B" } },
  { "AFR_Balances", { "AFR_CheckRDTOH_Refund", "AFR_CheckRDTOH_NRefund", "AFR_CheckRDTOH_EDiv", "AFR_CheckRDTOH_NEDiv",
                      "ERdtoh_AF", "ERdtoh_RF", "NERdtoh_AF", "NERdtoh_RF", "EDivRef_AF", "EDivRef_RF", "NEDivRef_AF",
                      "NEDivRef_RF" } },
};
// Stand-ins of the pages under test, for the tests of the page that reads them.
constexpr StandIn kPage7StandIn = { "T2_7", { "Line632", "Line636", "Pt1TaxPayable" } };
constexpr StandIn kPage6StandIn = { "T2_6", { "Line450" } };
// clang-format on

morvane::Page* buildStandIn(morvane::Document& doc, const StandIn& standIn) {
  morvane::Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = standIn.id});
  for (const char* field : standIn.fields) {
    if (field != nullptr) morvane::testing::field(page, doc, field, nullptr, nullptr);
  }
  return page;
}

template <std::size_t I>
morvane::Page* buildListedStandIn(morvane::Document& doc) {
  return buildStandIn(doc, kStandIns[I]);
}
morvane::Page* buildPage7StandIn(morvane::Document& doc) { return buildStandIn(doc, kPage7StandIn); }
morvane::Page* buildPage6StandIn(morvane::Document& doc) { return buildStandIn(doc, kPage6StandIn); }

/// A return around T2 page 6 and the dividend refund page; `standInFor`
/// names the T2 pages replaced by their stand-ins ("T2_7" or "T2_6").
struct RefundReturn : morvane::testing::TestReturn {
  explicit RefundReturn(std::initializer_list<std::string_view> standInFor = {}) {
    registerSabrenixClasses(registry);
    registerStandIns(std::make_index_sequence<std::size(kStandIns)>());
    for (std::string_view pageId : standInFor) {
      if (pageId == "T2_7") page("T2_7", &buildPage7StandIn);
      if (pageId == "T2_6") page("T2_6", &buildPage6StandIn);
    }
    for (const StandIn& standIn : kStandIns) load(standIn.id);
    load("T2_6");
    load("T2_6_2");
    load("T2_7");
  }

  void load(std::string_view pageId) { calc.loadForm(pageId, {std::string(pageId)}); }

 private:
  template <std::size_t... I>
  void registerStandIns(std::index_sequence<I...>) {
    (page(kStandIns[I].id, &buildListedStandIn<I>), ...);
  }
};

::testing::AssertionResult holds(const RefundReturn& r, std::string_view pageId, std::string_view field,
                                  const char* expected) {
  const Decimal actual = r.amount(pageId, field);
  if (actual == *Decimal::parse(expected)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << pageId << "." << field << " holds " << actual.toString() << ", expected "
                                       << expected;
}

struct Expected {
  const char* field;
  const char* amount;
};

// The inputs of page 6's worked example: a CCPC throughout the year with
// investment income 50,000, foreign investment income 10,000, a line 632
// credit of 1,500, taxable income 200,000, a basis of 150,000 and Part I tax 30,000.
void keyPage6Example(RefundReturn& r) {
  r.tick("T2_4", "CCPCAllYear");
  r.key("S7", "AggInvestmentIncome", "50000");
  r.key("S7_1a", "ForInvestmentIncome", "10000");
  r.key("T2_7", "Line632", "1500");
  r.key("T2_3", "TaxableIncome", "200000");
  r.key("T2_4", "SBDBasis", "150000");
  r.key("T2_7", "Pt1TaxPayable", "30000");
}

TEST(T2Page6, RefundablePortionOfACcpcWithInvestmentIncome) {
  RefundReturn r({"T2_7"});
  keyPage6Example(r);
  r.calc.fullCalculation();
  // A = 50,000 x 0.3066666 = 15,333.33; C = 800; D = 1,500 - 800; E = A - D;
  // H = 1,500 x 75 / 29 = 3,879.31; J = G + H + I; K = F - J;
  // L = 46,121 x 0.3066666 = 14,143.77; line 450 = least of E, L and M.
  // clang-format off
  const Expected rows[] = {
    {"Line440", "50000"}, {"T2_6_3", "15333"}, {"seeCalc645", "1500"}, {"Line445", "10000"}, {"seeCalc641", "800"},
    {"T2_6_6", "700"}, {"T2_6_seeCalc450", "700"}, {"T2_6_8", "14633"}, {"T2_6_9", "200000"}, {"T2_6_10", "150000"},
    {"T2_6_seeCalc512", "1500"}, {"seeCalc653", "3879"}, {"T2_6_13", "0"}, {"T2_6_14", "0"}, {"T2_6_15", "153879"},
    {"T2_6_seeCalc513", "153879"}, {"T2_6_16", "46121"}, {"T2_6_17", "14144"}, {"T2_6_21", "30000"},
    {"Line450", "14144"}, {"T2_6_1", "1"}, {"NextYearLine140_S54", "0"},
  };
  // clang-format on
  for (const Expected& row : rows) EXPECT_TRUE(holds(r, "T2_6", row.field, row.amount));
}

// Variations on the worked example, each changing one thing.
TEST(T2Page6, EdgeCasesOfTheRefundablePortion) {
  struct Case {
    const char* name;
    void (*change)(RefundReturn&);
    std::vector<Expected> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"neither a CCPC throughout the year nor a substantive CCPC: only G and its subtotals remain",
     [](RefundReturn& r) { r.calc.setValue("T2_4", "CCPCAllYear", 0, Value(false)); },
     {{"Line440", "0"}, {"Line445", "0"}, {"T2_6_3", "0"}, {"seeCalc645", "0"}, {"T2_6_8", "0"}, {"T2_6_9", "0"},
      {"seeCalc653", "0"}, {"T2_6_16", "0"}, {"T2_6_17", "0"}, {"T2_6_21", "0"}, {"Line450", "0"},
      {"T2_6_10", "150000"}, {"T2_6_15", "150000"}, {"T2_6_seeCalc513", "150000"}, {"T2_6_1", "0"}}},
    // K = 200,000 - 3,879 = 196,121; L = 196,121 x 0.3066666 = 60,143.76.
    {"substantive CCPC: computed as for a CCPC, its investment income kept for next year's pool",
     [](RefundReturn& r) {
       r.calc.setValue("T2_4", "CCPCAllYear", 0, Value(false));
       r.tick("T2_4", "substantive");
       r.key("T2_4", "SBDBasis", "0");
     },
     {{"Line440", "50000"}, {"T2_6_8", "14633"}, {"T2_6_16", "196121"}, {"T2_6_17", "60144"},
      {"Line450", "14633"}, {"NextYearLine140_S54", "50000"}}},
    {"investment income of 10,000,000: A is 3,066,666.0, not rounded up",
     [](RefundReturn& r) { r.key("S7", "AggInvestmentIncome", "10000000"); },
     {{"T2_6_3", "3066666"}, {"T2_6_8", "3065966"}}},
    // H = 500 x 75 / 29 = 1,293.10; K = 200,000 - 151,293; L = 48,707 x 0.3066666 = 14,936.81.
    {"credit B below C: D is 0 and E equals A",
     [](RefundReturn& r) { r.key("T2_7", "Line632", "500"); },
     {{"T2_6_6", "0"}, {"T2_6_seeCalc450", "0"}, {"T2_6_8", "15333"}, {"seeCalc653", "1293"},
      {"T2_6_17", "14937"}, {"Line450", "14937"}}},
    {"taxable income below G + H + I: K, L and line 450 are 0",
     [](RefundReturn& r) { r.key("T2_3", "TaxableIncome", "100000"); },
     {{"T2_6_16", "0"}, {"T2_6_17", "0"}, {"Line450", "0"}}},
    {"investment tax credit refund above Part I tax: M and line 450 are 0",
     [](RefundReturn& r) { r.key("T2_8", "Line780", "40000"); },
     {{"T2_6_21", "0"}, {"Line450", "0"}}},
    {"line 636 credit of 1,234.567: I is 4 x the credit in cents",
     [](RefundReturn& r) { r.key("T2_7", "Line636", "1234.567"); },
     {{"T2_6_13", "1234.567"}, {"T2_6_14", "4938.27"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefundReturn r({"T2_7"});
    keyPage6Example(r);
    c.change(r);
    r.calc.fullCalculation();
    for (const Expected& row : c.expected) EXPECT_TRUE(holds(r, "T2_6", row.field, row.amount));
  }
}

// The inputs of the dividend refund page's worked example: ERDTOH 10,000 and
// NERDTOH 20,000 brought forward, last year's refunds 2,000 and 5,000, Part IV
// tax C 3,000, D 1,000 and I 6,000, losses O 500, line 450 of 14,144, and
// 38 1/3 % of eligible dividends 30,000 and non-eligible dividends 90,000.
void keyRefundExample(RefundReturn& r) {
  r.key("AFR_Balances", "ERdtoh_RF", "10000");
  r.key("AFR_Balances", "NERdtoh_RF", "20000");
  r.key("AFR_Balances", "EDivRef_RF", "2000");
  r.key("AFR_Balances", "NEDivRef_RF", "5000");
  r.key("S3_2", "S3Line2G", "3000");
  r.key("S3B", "S3Line2J", "1000");
  r.key("T2_8", "S3ColumnITotal", "6000");
  r.key("S3_2", "S3B_19", "500");
  r.key("T2_6", "Line450", "14144");
  r.key("S3B", "S3BLine3A", "11499.999");
  r.key("S3B", "S3BLine3B", "34499.997");
}

TEST(RefundableDividendTaxOnHand, DividendRefundDrawnFromBothAccounts) {
  RefundReturn r({"T2_6"});
  keyRefundExample(r);
  r.calc.fullCalculation();
  // E = 3,000 + 1,000; L = 6,000 - 4,000; P = 2,000 - 500; line 545 = 20,000 +
  // 14,144 + 1,500 - 5,000; Q = 4,000 (O below L); line 530 = 10,000 + 4,000 -
  // 2,000; FF is limited by NERDTOH, and II pays the rest from the ERDTOH left.
  // clang-format off
  const Expected rows[] = {
    {"Line520After", "10000"}, {"Line535After", "20000"}, {"RDTOHLineL", "3000"}, {"RDTOHLineM", "1000"},
    {"RDTOHLineN", "4000"}, {"Line570After", "2000"}, {"RDTOHLineQ", "14144"}, {"RDTOHLineR", "6000"},
    {"RDTOHLineS", "4000"}, {"RDTOHLineU", "2000"}, {"Line575After", "5000"}, {"RDTOHLineX", "500"},
    {"RDTOHLineY", "1500"}, {"Line545After", "30644"}, {"RDTOHLineZ", "4000"}, {"Line530After", "12000"},
    {"RDTOHLineAA", "11499.999"}, {"RDTOHLineBB", "12000"}, {"RDTOHLineCC", "11499.999"},
    {"RDTOHLineDD", "34499.997"}, {"RDTOHLineEE", "30644"}, {"RDTOHLineFF", "30644"}, {"RDTOHLineGG", "3855.997"},
    {"RDTOHLineHH", "500.001"}, {"RDTOHLineII", "500.001"}, {"RDTOHLineJJ", "42644"},
  };
  // clang-format on
  for (const Expected& row : rows) EXPECT_TRUE(holds(r, "T2_6_2", row.field, row.amount));
}

TEST(RefundableDividendTaxOnHand, EdgeCasesOfTheAccountsAndTheRefund) {
  struct Case {
    const char* name;
    void (*change)(RefundReturn&);
    std::vector<Expected> expected;
  };
  // clang-format off
  const Case cases[] = {
    {"no dividends paid: no refund, and HH is the whole ERDTOH",
     [](RefundReturn& r) { r.key("S3B", "S3BLine3A", "0"); r.key("S3B", "S3BLine3B", "0"); },
     {{"RDTOHLineCC", "0"}, {"RDTOHLineFF", "0"}, {"RDTOHLineGG", "0"}, {"RDTOHLineII", "0"},
      {"RDTOHLineHH", "12000"}, {"RDTOHLineJJ", "0"}}},
    {"eligible dividends above ERDTOH: CC is the ERDTOH and nothing is left for II",
     [](RefundReturn& r) { r.key("S3B", "S3BLine3A", "20000"); },
     {{"RDTOHLineCC", "12000"}, {"RDTOHLineHH", "0"}, {"RDTOHLineII", "0"}, {"RDTOHLineJJ", "42644"}}},
    // L = 3,000 - (4,000 + 500) = -1,500; Q = 4,000 - (500 + 1,500); line 545 =
    // 20,000 + 14,144 - 5,000; line 530 = 10,000 + 2,000 - 2,000.
    {"Part IV tax before deductions below E + K: L is negative and cuts the ERDTOH addition",
     [](RefundReturn& r) { r.key("T2_8", "S3ColumnITotal", "3000"); r.key("T2_6_2", "RDTOHLineT", "500"); },
     {{"RDTOHLineU", "-1500"}, {"RDTOHLineY", "0"}, {"RDTOHLineZ", "2000"}, {"Line545After", "29144"},
      {"Line530After", "10000"}}},
    {"Autofill ticked with an empty auto-fill column: A is 0 though last year's return gives 10,000",
     [](RefundReturn& r) { r.tick("AFR_Balances", "AFR_CheckRDTOH_Refund"); },
     {{"Line520After", "0"}, {"Line530After", "2000"}}},
    {"Autofill ticked: B, G and N come from the auto-fill column",
     [](RefundReturn& r) {
       r.tick("AFR_Balances", "AFR_CheckRDTOH_NRefund");
       r.key("AFR_Balances", "NERdtoh_AF", "25000");
       r.tick("AFR_Balances", "AFR_CheckRDTOH_EDiv");
       r.key("AFR_Balances", "EDivRef_AF", "1000");
       r.tick("AFR_Balances", "AFR_CheckRDTOH_NEDiv");
       r.key("AFR_Balances", "NEDivRef_AF", "4000");
     },
     {{"Line535After", "25000"}, {"Line570After", "1000"}, {"Line575After", "4000"}, {"Line545After", "36644"},
      {"Line530After", "13000"}}},
    // A negative NERDTOH brought forward passes into B: -3,000 + 14,144 + 1,500 - 5,000.
    {"negative NERDTOH brought forward carries into line 545",
     [](RefundReturn& r) { r.key("AFR_Balances", "NERdtoh_RF", "-3000"); },
     {{"Line535After", "-3000"}, {"Line545After", "7644"}}},
    {"a negative ERDTOH brought forward stays, and line 530 never goes below 0",
     [](RefundReturn& r) { r.key("AFR_Balances", "ERdtoh_RF", "-9000"); },
     {{"Line520After", "-9000"}, {"Line530After", "0"}, {"RDTOHLineCC", "0"}}},
    {"typed transfers on an amalgamation add to each account",
     [](RefundReturn& r) { r.key("T2_6_2", "Line525After", "700"); r.key("T2_6_2", "Line540After", "300"); },
     {{"Line530After", "12700"}, {"Line545After", "30944"}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RefundReturn r({"T2_6"});
    keyRefundExample(r);
    c.change(r);
    r.calc.fullCalculation();
    for (const Expected& row : c.expected) EXPECT_TRUE(holds(r, "T2_6_2", row.field, row.amount));
  }
}

// Pages 6, 7 and the dividend refund page together, from the schedules and
// T2 pages 3 to 5 only: Part I tax feeds amount M, line 450 feeds NERDTOH.
TEST(RefundableDividendTaxOnHand, CcpcWithInvestmentIncomePayingNonEligibleDividends) {
  RefundReturn r;
  r.tick("T2_4", "CCPCAllYear");
  r.key("T2_3", "Line360", "200000");
  r.key("T2_3", "TaxableIncome", "200000");
  r.key("T2_4", "SBDBasis", "150000");
  r.key("T2_4", "Line430", "28500");
  r.key("S7", "AggInvestmentIncome", "50000");
  r.key("S7_1a", "ForInvestmentIncome", "10000");
  r.key("S21", "FFNBITC", "1500");
  r.key("S3B", "S3BLine3B", "11499.999");  // 38 1/3 % of 30,000 non-eligible dividends
  r.calc.fullCalculation();
  // Page 7: A = 76,000; J = 50,000 x 0.1066666 = 5,333.33; K = 81,333;
  // M = 28,500 + 20,000 abatement + 1,500; N = 31,333.
  EXPECT_TRUE(holds(r, "T2_7", "Pt1TaxPayable", "31333"));
  // Page 6: E = 14,633, L = 14,144, M = 31,333.
  EXPECT_TRUE(holds(r, "T2_6", "T2_6_21", "31333"));
  EXPECT_TRUE(holds(r, "T2_6", "Line450", "14144"));
  // NERDTOH is line 450 alone; the refund is all of DD.
  EXPECT_TRUE(holds(r, "T2_6_2", "RDTOHLineQ", "14144"));
  EXPECT_TRUE(holds(r, "T2_6_2", "Line545After", "14144"));
  EXPECT_TRUE(holds(r, "T2_6_2", "RDTOHLineFF", "11499.999"));
  EXPECT_TRUE(holds(r, "T2_6_2", "RDTOHLineJJ", "11499.999"));
  EXPECT_TRUE(holds(r, "T2_6_2", "Line530After", "0"));
}

TEST(RefundPagesFooters, PrintFlagsAndVersionStamps) {
  RefundReturn r;
  r.key("T2_1", "PrintT200", "1");
  r.doc.setSystemValue("FormsVersion", Value("2025.1"));
  r.doc.setSystemValue("FormsBuild", Value("17"));
  r.doc.setSystemValue("FederalApprovalNo", Value("RC-25-123"));
  r.calc.fullCalculation();
  EXPECT_TRUE(holds(r, "T2_6", "T2_6_38", "1"));
  EXPECT_TRUE(holds(r, "T2_6_2", "T2_7Print", "1"));
  EXPECT_EQ(r.text("T2_6", "T2_6_37"), "Version: 2025.1-17 RC-25-123");
  EXPECT_EQ(r.text("T2_6_2", "seeCalc103"), "Version: 2025.1-17 RC-25-123");
}

}  // namespace
}  // namespace sabrenix
