// The diagnostics lists of the library: their shape (ids, severities,
// categories, targets), and real returns whose changes raise and clear them,
// evaluated by the engine through the generated tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "diagnosed_return.h"
#include "sabrenix.h"
#include "test_return.h"

namespace diagnostic_lists_tests {

using morvane::Decimal;
using morvane::DiagnosticList;
using morvane::FilingKind;
using morvane::Value;
using sabrenix::TaxDiagnosticsT22025;

// --- The lists' shape.

struct ListShape {
  const char* page;
  DiagnosticList (*list)();
  int errors;
  int cautions;
  int information;
};

// clang-format off
const ListShape kLists[] = {
    {"T2_1",         &TaxDiagnosticsT22025::Diags_T2_1,         25, 1,  0},
    {"Diags",        &TaxDiagnosticsT22025::Diags_Diags,        59, 14, 2},
    {"Diags2",       &TaxDiagnosticsT22025::Diags_Diags2,       39, 13, 4},
    {"Diags4",       &TaxDiagnosticsT22025::Diags_Diags4,       33, 8,  6},
    {"Amendment",    &TaxDiagnosticsT22025::Diags_Amendment,    2,  0,  0},
    {"AssociateWorkchart", &TaxDiagnosticsT22025::Diags_AssociateWorkchart, 13, 1, 0},
    {"EPOP_1",       &TaxDiagnosticsT22025::Diags_EPOP_1,       1,  0,  0},
    {"G100",         &TaxDiagnosticsT22025::Diags_G100,         1,  0,  0},
    {"G125",         &TaxDiagnosticsT22025::Diags_G125,         0,  1,  0},
    {"G2008",        &TaxDiagnosticsT22025::Diags_G2008,        1,  0,  0},
    {"ID",           &TaxDiagnosticsT22025::Diags_ID,           3,  2,  0},
    {"S23",          &TaxDiagnosticsT22025::Diags_S23,          1,  0,  0},
    {"S24",          &TaxDiagnosticsT22025::Diags_S24,          3,  0,  0},
    {"S29",          &TaxDiagnosticsT22025::Diags_S29,          0,  1,  0},
    {"S31_2",        &TaxDiagnosticsT22025::Diags_S31_2,        1,  0,  0},
    {"S4",           &TaxDiagnosticsT22025::Diags_S4,           1,  0,  0},
    {"SCH4_2",       &TaxDiagnosticsT22025::Diags_SCH4_2,       1,  0,  0},
    {"S50",          &TaxDiagnosticsT22025::Diags_S50,          1,  0,  0},
    {"S6_4",         &TaxDiagnosticsT22025::Diags_S6_4,         1,  0,  0},
    {"S7",           &TaxDiagnosticsT22025::Diags_S7,           3,  1,  0},
    {"S7_WorkChart", &TaxDiagnosticsT22025::Diags_S7_WorkChart, 1,  0,  0},
    {"S89Validity",  &TaxDiagnosticsT22025::Diags_S89Validity,  0,  3,  0},
    {"S89_2",        &TaxDiagnosticsT22025::Diags_S89_2,        0,  0,  0},
    {"S89_3a",       &TaxDiagnosticsT22025::Diags_S89_3a,       0,  0,  0},
    {"S8Sup",        &TaxDiagnosticsT22025::Diags_S8Sup,        2,  0,  0},
    {"S8Workchart",  &TaxDiagnosticsT22025::Diags_S8Workchart,  14, 0,  0},
    {"S91",          &TaxDiagnosticsT22025::Diags_S91,          2,  0,  0},
    {"SpecifiedPartnerIncome_workchart", &TaxDiagnosticsT22025::Diags_SpecifiedPartnerIncome_workchart, 2, 0, 0},
    {"SPIAssignee",  &TaxDiagnosticsT22025::Diags_SPIAssignee,  4,  0,  0},
    {"SPIAssigner",  &TaxDiagnosticsT22025::Diags_SPIAssigner,  4,  0,  0},
    {"ConnectedDividends_1", &TaxDiagnosticsT22025::Diags_ConnectedDividends_1, 30, 0, 0},
    {"NonConnectedDividends_1", &TaxDiagnosticsT22025::Diags_NonConnectedDividends_1, 10, 0, 0},
    {"S3B",          &TaxDiagnosticsT22025::Diags_S3B,          29, 2,  0},
    {"S130Workchart_1", &TaxDiagnosticsT22025::Diags_S130Workchart_1, 1, 1, 0},
    {"S130_1",       &TaxDiagnosticsT22025::Diags_S130_1,       5,  0,  0},
    {"S130_2",       &TaxDiagnosticsT22025::Diags_S130_2,       9,  0,  0},
    {"S130_3",       &TaxDiagnosticsT22025::Diags_S130_3,       9,  0,  0},
    {"S130_5",       &TaxDiagnosticsT22025::Diags_S130_5,       15, 0,  0},
    {"S130_7",       &TaxDiagnosticsT22025::Diags_S130_7,       5,  0,  0},
    {"S130_13",      &TaxDiagnosticsT22025::Diags_S130_13,      10, 0,  0},
};
// clang-format on

TEST(DiagnosticLists, EachListHasItsSeveritiesOneTargetAndIdsUniqueAcrossTheYear) {
  const std::set<std::string> categories = {"General", "FederalOnlyT2", "S89Only", "EOL_and_MRQ", ""};
  const std::set<std::string> twoTargets = {"Error_10002", "Diags4_30"};
  std::set<std::string> ids;
  for (const ListShape& shape : kLists) {
    SCOPED_TRACE(shape.page);
    const DiagnosticList list = shape.list();
    std::map<std::string, int> severities;
    for (const auto& info : list) {
      SCOPED_TRACE(info->id);
      EXPECT_TRUE(ids.insert(info->id).second) << "id given twice";
      // The workchart's first six checks name the review page "Diags".
      const bool onReviewPage = std::string_view(shape.page) == "AssociateWorkchart" && info->page == "Diags";
      EXPECT_TRUE(info->page == shape.page || onReviewPage) << info->page;
      EXPECT_TRUE(categories.contains(info->category)) << info->category;
      EXPECT_TRUE(info->script) << "every diagnostic has its condition";
      EXPECT_EQ(info->script.name, info->id + "_Script:");
      EXPECT_EQ(info->targets.size(), twoTargets.contains(info->id) ? 2u : 1u);
      ++severities[info->severity];
    }
    EXPECT_EQ(severities["Error"], shape.errors);
    EXPECT_EQ(severities["Caution"], shape.cautions);
    EXPECT_EQ(severities["Information"], shape.information);
    EXPECT_EQ(list.size(), static_cast<std::size_t>(shape.errors + shape.cautions + shape.information));
  }
}

TEST(DiagnosticLists, TextsMissingInOneLanguageShowTheOther) {
  struct Case {
    const char* id;
    bool french;
    const char* title;
    const char* action;
    const char* jumpPage;
  };
  const Case cases[] = {
      // No English title: the text stands for it; a French action of its own.
      {"SCCPC_NotCdn", false,
       "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident "
       "corporation.",
       "Substantive CCPCs (SCCPCs) are Canadian resident corporations. This corporation is not Canadian resident "
       "corporation.",
       "ID"},
      // No suggested action in either language, no jump.
      {"Diags_6", true, "Impôt retenu réclamé par une société non résident", "", ""},
      // No page: the action alone, without a jump, though an element is named.
      {"Diag_060006E", true, "Current year listed personal property loss", "Current year listed personal property loss",
       ""},
      // No title nor text at all: only the action.
      {"S31Line103", true, "",
       "If the corporation claiming a contribution in the current year to an agricultural organization whose goal is "
       "to finance SR&ED work, enter contributions on Line 103",
       "S31_3"},
  };
  std::map<std::string, std::shared_ptr<morvane::DiagnosticInfo>> byId;
  for (const ListShape& shape : kLists) {
    for (const auto& info : shape.list()) byId[info->id] = info;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ASSERT_TRUE(byId.contains(c.id));
    const morvane::DiagnosticTexts texts = morvane::diagnosticTexts(*byId[c.id], c.french);
    EXPECT_EQ(texts.title, c.title);
    EXPECT_EQ(texts.action, c.action);
    EXPECT_EQ(texts.jumpPage, c.jumpPage);
    if (texts.jumpPage.empty()) {
      EXPECT_EQ(texts.jumpElement, "");
    }
  }
}

// --- Real returns.

using diagnostics_testing::DiagnosedReturn;

TEST(DiagnosedReturns, ChangesRaiseAndClearDiagnosticsOfEachPage) {
  using Change = void (*)(DiagnosedReturn&);
  struct Case {
    const char* name;
    Change raise;
    Change clear;
    const char* id;
  };
  const Case cases[] = {
      {"the application counts errors of the identification panel",
       [](DiagnosedReturn& r) {
         r.doc.setSystemValue("T2IDErrors", Value("1"));
         r.calc->diagnostics().evaluateAll();
       },
       [](DiagnosedReturn& r) {
         r.doc.setSystemValue("T2IDErrors", Value("0"));
         r.calc->diagnostics().evaluateAll();
       },
       "IDPanelError"},
      {"a functional currency without its exchange rate",
       [](DiagnosedReturn& r) { r.key("ID", "L079", Value("USD")); },
       [](DiagnosedReturn& r) { r.amount("ID", "exchangeRate", "1.35"); }, "CurrencyDiagnostic"},
      {"a non-resident corporation without its country of residence",
       [](DiagnosedReturn& r) { r.key("ID", "Nonresident", Value(true)); },
       [](DiagnosedReturn& r) { r.key("ID", "RCountry", Value("US")); }, "T2_1_84"},
      {"a balance sheet that does not balance",
       [](DiagnosedReturn& r) { r.amount("G100", "G100_2599", "1000"); },
       [](DiagnosedReturn& r) { r.amount("G100", "G100_3499", "1000"); }, "Error_10002"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiagnosedReturn r{"ID", "T2_1", "G100"};
    EXPECT_FALSE(r.isRaised(c.id));
    c.raise(r);
    EXPECT_TRUE(r.isRaised(c.id));
    c.clear(r);
    EXPECT_FALSE(r.isRaised(c.id));
  }
}

TEST(DiagnosedReturns, EveryReturnWithT2Page1ShowsTheInternetFilingCaution) {
  DiagnosedReturn r{"ID", "T2_1"};
  EXPECT_TRUE(r.isRaised("MandatoryInternetFiling"));
  EXPECT_FALSE(r.isRaised("AddressChange_T2"));
  // An address change raises the one that also stops the paper filing.
  r.key("ID", "AddressChanged", Value(true));
  EXPECT_TRUE(r.isRaised("AddressChangeAndMandatoryFiling"));
  EXPECT_FALSE(r.isRaised("AddressChange_T2"));
  EXPECT_EQ(r.calc->diagnostics().count("Caution", FilingKind::FederalT2), 1);
  // Schedule 7's flag is looked at only with a small business deduction.
  EXPECT_FALSE(r.isRaised("T2Line207Error"));
}

TEST(DiagnosedReturns, AnIncomeStatementCopyWithoutItsOperatingNameIsFlaggedAlone) {
  DiagnosedReturn r{"ID", "G125"};
  r.calc->setCopyCount("G125", 3);
  r.key("G125", "G125_OperatingName", Value("Retail"), 0);
  r.key("G125", "G125_OperatingName", Value("Wholesale"), 2);
  EXPECT_EQ(r.raised().count("OperatingName_Diag@1"), 1u);
  EXPECT_EQ(r.raised().count("OperatingName_Diag"), 0u);
  EXPECT_EQ(r.raised().count("OperatingName_Diag@2"), 0u);
  EXPECT_EQ(r.calc->diagnostics().count("Caution", FilingKind::FederalT2), 1);
  // One operation: no name is needed.
  r.calc->setCopyCount("G125", 1);
  EXPECT_FALSE(r.isRaised("OperatingName_Diag"));
}

// The associated-corporations workchart is built elsewhere: a stand-in of the
// fields its diagnostics read, registering the list as its builder will.
morvane::Page* associateStandIn(morvane::Document& doc) {
  morvane::Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = "AssociateWorkchart"});
  morvane::testing::field(page, doc, "Associate_Codes", nullptr, morvane::testing::textFormat());
  morvane::testing::field(page, doc, "BusLimitPercent");
  morvane::GenHelper::RegisterPageDiagnostics(doc, "AssociateWorkchart",
                                              TaxDiagnosticsT22025::Diags_AssociateWorkchart());
  return page;
}

TEST(DiagnosedReturns, TheBusinessLimitSharesAreCheckedOnEveryAssociatedCopy) {
  morvane::testing::TestReturn r;
  registerSabrenixClasses(r.registry);
  r.page("AssociateWorkchart", &associateStandIn);
  r.package.addForm("AssociateWorkchart", {"AssociateWorkchart"}, /*multipleCopies=*/true);
  r.calc.loadForm("AssociateWorkchart");
  auto raisedCopies = [&r] {
    r.calc.diagnostics().evaluateAll();
    std::vector<int> copies;
    for (const morvane::RaisedDiagnostic& raised : r.calc.diagnostics().raised()) {
      if (raised.info->id == "Associate_SBDLimit") copies.push_back(raised.copy);
    }
    return copies;
  };
  r.calc.setValue("AssociateWorkchart", "Associate_Codes", 0, Value("1"));
  r.key("AssociateWorkchart", "BusLimitPercent", "1", 0);
  EXPECT_EQ(raisedCopies(), std::vector<int>{});
  // A second copy's share takes the total past the whole limit: every copy
  // with an association code is raised, the one without is not.
  r.calc.setCopyCount("AssociateWorkchart", 3);
  r.key("AssociateWorkchart", "BusLimitPercent", "0.25", 1);
  r.calc.setValue("AssociateWorkchart", "Associate_Codes", 2, Value("2"));
  EXPECT_EQ(raisedCopies(), (std::vector<int>{0, 2}));
}

}  // namespace diagnostic_lists_tests
