// Tests of the package data as the engine uses it for a return: the required
// forms a new return gets, page numbers and rate tables reached from field
// scripts, and the display and print orders of a return's forms.
#include <gtest/gtest.h>

#include <set>

#include "morvane/recalc/calculator.h"
#include "package_fixture.h"
#include "test_return.h"

namespace forms {
namespace {

using morvane::CataloguePackageData;
using morvane::Decimal;
using morvane::ExecutionContext;
using testing::professionalLoader;

std::set<std::string> formsOf(const morvane::Document& doc) {
  std::set<std::string> ids;
  for (const auto& form : doc.forms()) ids.insert(form->id());
  return ids;
}

// The calculations here run without page classes: pages are held without
// elements, which is all that adding forms needs.
struct NewReturn {
  explicit NewReturn(std::string_view jurisdiction) : package(professionalLoader(), jurisdiction) {}

  void addRequiredForms() {
    for (const std::string& formId : package.requiredFormIds()) calc.loadForm(formId);
  }

  CataloguePackageData package;
  morvane::ClassRegistry registry;
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};
};

TEST(NewReturn, GetsExactlyTheRequiredFormsOfItsJurisdiction) {
  const std::set<std::string> federal = {
      "AFR_ActBal", "AFR_Balances", "AFR_Data", "BCD", "BCR", "BCR_3", "Comp5", "Diags", "E2_1",
      "EFileInfo_S89", "EFileInfo_T2054", "EFileInformation", "FedInstallments", "FinancialStatements",
      "G100", "G100CompCondensed", "G100Condensed", "G125", "G125CompCondensed", "G125Condensed", "G140",
      "ID", "Invoice", "Letter_Client", "Letter_Eng", "Letter_NoticeReader", "Preferences", "S1",
      "S130Workchart", "S141", "S4", "S5", "T183", "T2_1", "T3Summary", "T5008Summary", "T5Summary", "TwoD"};
  ASSERT_EQ(federal.size(), 38u);
  struct Row {
    const char* jurisdiction;
    std::set<std::string> added;    // beside the federal forms
    std::set<std::string> removed;  // of the federal forms
  };
  // clang-format off
  const Row rows[] = {
      {"Alberta",                   {"AT100", "AT112_1", "AT1_1", "AT1_D", "AT1_EDI", "AT2", "AT2_2", "AT_RSI"}, {}},
      {"British Columbia",          {"S427_After"}, {}},
      {"Manitoba",                  {"S383"},       {}},
      {"New Brunswick",             {"S366"},       {}},
      {"Newfoundland and Labrador", {"S307_After"}, {}},
      {"Northwest Territories",     {"S461"},       {}},
      {"Nova Scotia",               {"S346"},       {}},
      {"Nunavut",                   {"S481"},       {}},
      {"Ontario",                   {"H1"},         {}},
      {"Prince Edward Island",      {"S322"},       {}},
      {"Quebec",                    {},             {}},
      {"Saskatchewan",              {"S411"},       {}},
      {"Yukon",                     {"S443"},       {}},
      {"Non-Resident",              {},             {"E2_1"}},
      {"Multiple Jurisdiction",     {"H1"},         {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.jurisdiction);
    NewReturn r(row.jurisdiction);
    r.addRequiredForms();
    std::set<std::string> expected = federal;
    expected.insert(row.added.begin(), row.added.end());
    for (const std::string& formId : row.removed) expected.erase(formId);
    EXPECT_EQ(formsOf(r.doc), expected);
    // A required form arrives with the pages of its catalogue entry.
    ASSERT_NE(r.doc.findForm("T2_1"), nullptr);
    EXPECT_EQ(r.doc.findForm("T2_1")->pages().size(), 9u);
  }
}

TEST(NewReturn, AJurisdictionOfNoCatalogueGetsNoForm) {
  NewReturn r("ontario");
  EXPECT_FALSE(r.package.hasCatalogue());
  r.addRequiredForms();
  EXPECT_TRUE(r.doc.forms().empty());
  EXPECT_EQ(r.package.catalogueEntry("T2_1"), nullptr);
}

// Page "Probe": scripts that name forms by page number and look up rate
// table 8, as the capital cost allowance workchart does.
morvane::Page* buildProbe(morvane::Document& doc) {
  morvane::Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = "Probe"});
  using morvane::testing::field;
  field(page, doc, "Class101Rate", [](ExecutionContext& ctx) {
    ctx.Assign("Probe", "Class101Rate", 0, ctx.LookUp(testing::decimal("10.1"), 8.0));
  });
  field(page, doc, "WantsS510", [](ExecutionContext& ctx) {  // 224: S510
    ctx.AssignBool("Probe", "WantsS510", 0, ctx.IncludePage(true, Decimal(224)));
  });
  field(page, doc, "WantsT2_2", [](ExecutionContext& ctx) {  // 2: a later page of T2_1
    ctx.AssignBool("Probe", "WantsT2_2", 0, ctx.IncludePage(true, Decimal(2)));
  });
  field(page, doc, "WantsS552", [](ExecutionContext& ctx) {  // 244: a page of no catalogue form
    ctx.AssignBool("Probe", "WantsS552", 0, ctx.IncludePage(true, Decimal(244)));
  });
  field(page, doc, "WantsNone", [](ExecutionContext& ctx) {  // 109: PAGE_NONE
    ctx.AssignBool("Probe", "WantsNone", 0, ctx.IncludePage(true, Decimal(109)));
  });
  field(page, doc, "WantsS566_4", [](ExecutionContext& ctx) {  // 265: S566_4
    ctx.AssignBool("Probe", "WantsS566_4", 0, ctx.IncludePage(true, Decimal(265)));
  });
  field(page, doc, "CopiesOfS566_4", [](ExecutionContext& ctx) {
    ctx.AssignBool("Probe", "CopiesOfS566_4", 0, ctx.IncludeMultiples(Decimal(265), Decimal(3)));
  });
  return page;
}

TEST(NewReturn, ScriptsReachPageNumbersAndRateTablesThroughTheEngine) {
  struct Row {
    const char* jurisdiction;
    std::set<std::string> forms;
  };
  // clang-format off
  const Row rows[] = {
      {"Ontario", {"Probe", "S510", "S566_4", "T2_1"}},
      {"Quebec",  {"Probe", "T2_1"}},  // S510 and S566_4 stand in no Quebec catalogue
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.jurisdiction);
    NewReturn r(row.jurisdiction);
    r.registry.add("ProbeT22025").addOperation("Probe_Func:", &buildProbe);
    r.calc.loadForm("Probe", {"Probe"});
    r.calc.fullCalculation();
    EXPECT_EQ(formsOf(r.doc), row.forms);
    const morvane::Cell* rate = r.doc.findPage("Probe")->cell("Class101Rate", 0);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->value.asDecimal(), testing::decimal("0.3"));
    if (const morvane::Form* innovation = r.doc.findForm("S566_4")) {
      EXPECT_EQ(innovation->copyCount(), 3);
    }
  }
}

TEST(NewReturn, FormsTakeTheDisplayAndPrintOrdersOfTheSequences) {
  const CataloguePackageData package(professionalLoader(), "Ontario");
  const std::vector<std::string> tabs = {"Invoice", "T2_1", "S8", "H1", "G100", "Notes"};
  const std::vector<std::string> byDisplay = {"G100", "S8", "T2_1", "H1", "Invoice", "Notes"};
  EXPECT_EQ(morvane::sortByDisplaySequence(tabs, package.displaySequence()), byDisplay);
  // S3B is a page of S3A; CustomLetter1 stands in no place of the print sequence.
  const std::vector<std::string> held = {"G100", "S3A", "T2_1", "CustomLetter1", "Letter_Client", "S1"};
  const std::vector<std::string> printed = {"Letter_Client", "T2_1", "S1", "S3A", "G100"};
  EXPECT_EQ(morvane::printOrder(held, package.printSequence()), printed);
}

}  // namespace
}  // namespace forms
