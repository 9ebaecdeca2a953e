// The diagnostics evaluator: conditions run per copy of their page, again
// only where a field they read changed, counted by severity for a filing,
// and shown in the user's language.
#include <gtest/gtest.h>

#include "morvane/document/dependents_rows.h"
#include "morvane/recalc/diagnostics.h"
#include "test_return.h"

namespace diagnostics_evaluator_tests {

using namespace morvane;
using morvane::testing::TestReturn;

// A multi-copy page "R" (one copy per row of a workchart) with an entered
// amount and a note; its diagnostics read the amount of their own copy, the
// single-copy page "T" and a page the return never holds.
void amountOver100(ExecutionContext& ctx) {
  ctx.AssignBool("R", "Over100", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("R", "Amount"), 100));
}
void totalNegative(ExecutionContext& ctx) {
  ctx.Assign("R", "TotalNegative", ctx.CurrentMultiple(), ctx.ToDecimal(ctx.lt(ctx.GetValue("T", "Total"), 0) ? 1 : 0));
}
void missingPage(ExecutionContext& ctx) {
  ctx.Assign("R", "MissingPage", ctx.CurrentMultiple(), ctx.GetValue("Absent", "Flag"));
}
void flagText(ExecutionContext& ctx) {
  ctx.AssignStr("T", "FlagText", ctx.CurrentMultiple(), ctx.GetValueStr("T", "Note"));
}

std::shared_ptr<DiagnosticInfo> diagnostic(const char* id, const char* category, const char* severity, ScriptFn fn) {
  auto info = GenHelper::initDiagnosticInfo(id, "R", "R", category, severity, std::nullopt, "text", std::nullopt,
                                            std::nullopt, Selector{std::string(id) + "_Script:", fn});
  info->targets.push_back(GenHelper::initTargetInfo("R", "Amount", "action", std::nullopt));
  return info;
}

Page* buildR(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "R"});
  morvane::testing::field(page, doc, "Amount");
  morvane::testing::field(page, doc, "Other");
  GenHelper::RegisterPageDiagnostics(doc, "R",
                                     {diagnostic("Over100", "General", "Error", &amountOver100),
                                      diagnostic("TotalNegative", "FederalOnlyT2", "Caution", &totalNegative),
                                      diagnostic("MissingPage", "General", "Error", &missingPage),
                                      diagnostic("NoScript", "General", "Error", nullptr)});
  return page;
}

Page* buildT(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "T"});
  morvane::testing::field(page, doc, "Total");
  morvane::testing::field(page, doc, "Note", nullptr, morvane::testing::textFormat());
  GenHelper::RegisterPageDiagnostics(doc, "T", {diagnostic("FlagText", "T1135", "error", &flagText)});
  return page;
}

DependentsTable rReads() {
  DependentsTable table;
  table.add("Amount", GenHelper::makeList({kDiagnosticConditionsPage, "Over100"}));
  return table;
}
DependentsTable tReads() {
  DependentsTable table;
  table.add("Total", GenHelper::makeList({kDiagnosticConditionsPage, "TotalNegative"}));
  table.add("Note", GenHelper::makeList({kDiagnosticConditionsPage, "FlagText"}));
  return table;
}

struct DiagnosedReturn : TestReturn {
  DiagnosedReturn() {
    page("R", &buildR);
    page("T", &buildT);
    registry.add(kDiagnosticDependentsClass).addOperation("R_DiagnosticReferences", &rReads);
    registry.add(kDiagnosticDependentsClass).addOperation("T_DiagnosticReferences", &tReads);
    package.addForm("R", {"R"}, /*multipleCopies=*/true);
    package.addForm("T", {"T"});
    calc.loadForm("R");
    calc.loadForm("T");
    calc.setCopyCount("R", 3);
    calculate();
  }
  const DiagnosticsEvaluator& diags() const { return calc.diagnostics(); }
};

TEST(DiagnosticsEvaluator, RaisesEachCopyOfAMultiCopyPageOnItsOwn) {
  DiagnosedReturn r;
  EXPECT_TRUE(r.diags().raised().empty());
  r.key("R", "Amount", "150", 1);
  EXPECT_FALSE(r.diags().isRaised("Over100", 0));
  EXPECT_TRUE(r.diags().isRaised("Over100", 1));
  EXPECT_FALSE(r.diags().isRaised("Over100", 2));
  r.key("R", "Amount", "101", 2);
  ASSERT_EQ(r.diags().raised().size(), 2u);
  EXPECT_EQ(r.diags().raised()[1].copy, 2);
  EXPECT_EQ(r.diags().raised()[1].pageId, "R");

  // Removing a copy drops what it raised; the copies left keep theirs.
  r.calc.setCopyCount("R", 2);
  EXPECT_TRUE(r.diags().isRaised("Over100", 1));
  EXPECT_FALSE(r.diags().isRaised("Over100", 2));
  r.key("R", "Amount", "100", 1);
  EXPECT_TRUE(r.diags().raised().empty());
}

TEST(DiagnosticsEvaluator, RunsAgainOnlyTheConditionsThatReadAChangedField) {
  DiagnosedReturn r;
  const std::uint64_t before = r.diags().conditionRuns();
  r.key("R", "Other", "5", 0);  // no condition reads it
  EXPECT_EQ(r.diags().conditionRuns(), before);
  r.key("R", "Amount", "5", 0);  // Over100, on each of the 3 copies
  EXPECT_EQ(r.diags().conditionRuns(), before + 3);
  r.key("T", "Total", "-1");  // TotalNegative is registered on R: every copy of R
  EXPECT_EQ(r.diags().conditionRuns(), before + 6);
  EXPECT_TRUE(r.diags().isRaised("TotalNegative", 2));
}

TEST(DiagnosticsEvaluator, MissingPagesAndScriptsLeaveADiagnosticInactive) {
  DiagnosedReturn r;
  EXPECT_FALSE(r.diags().isRaised("MissingPage"));
  EXPECT_FALSE(r.diags().isRaised("NoScript"));
  EXPECT_FALSE(r.diags().isRaised("NoSuchId"));
  EXPECT_FALSE(r.diags().isRaised("Over100", 7));

  // A form that goes takes its diagnostics with it.
  r.key("T", "Note", "1");
  ASSERT_TRUE(r.diags().isRaised("FlagText"));
  r.calc.removeForm("T");
  EXPECT_FALSE(r.diags().isRaised("FlagText"));
}

TEST(DiagnosticsEvaluator, CountsBySeverityForAFiling) {
  DiagnosedReturn r;
  r.key("R", "Amount", "500", 0);
  r.key("R", "Amount", "500", 2);
  r.key("T", "Total", "-3");
  r.calc.setValue("T", "Note", 0, Value(std::string_view("Yes")));
  struct Case {
    const char* severity;
    FilingKind kind;
    int expected;
  };
  const Case cases[] = {
      {"Error", FilingKind::FederalT2, 2},    // Over100 on copies 0 and 2
      {"ERROR", FilingKind::FederalT2, 2},    // severity without regard to case
      {"Caution", FilingKind::FederalT2, 3},  // TotalNegative ("FederalOnlyT2") on the 3 copies
      {"Caution", FilingKind::AlbertaT2, 0},
      {"Error", FilingKind::AlbertaT2, 2},
      {"Error", FilingKind::T1135, 1},  // FlagText, stored as the text of a flag, severity "error"
      {"Information", FilingKind::Any, 0},
      {"Error", FilingKind::Any, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.severity);
    EXPECT_EQ(r.diags().count(c.severity, c.kind), c.expected);
  }
}

TEST(DiagnosticTexts, FrenchFallsBackToEnglishAndATargetWithoutPageOnlySuggests) {
  DiagnosticInfo info;
  info.desc = "Missing date";
  info.fTitle = "Date manquante";
  info.targets.push_back(GenHelper::initTargetInfo("", "S1CCA", "Enter the date", std::nullopt));
  const DiagnosticTexts french = diagnosticTexts(info, true);
  EXPECT_EQ(french.title, "Date manquante");
  EXPECT_EQ(french.text, "Missing date");
  EXPECT_EQ(french.action, "Enter the date");
  EXPECT_EQ(french.jumpPage, "");
  EXPECT_EQ(french.jumpElement, "");
  const DiagnosticTexts english = diagnosticTexts(info, false);
  EXPECT_EQ(english.title, "Missing date");  // no English title: the text stands for it

  info.targets.front() = GenHelper::initTargetInfo("ID", "", std::nullopt, "Voir la page");
  EXPECT_EQ(diagnosticTexts(info, false).action, "");
  EXPECT_EQ(diagnosticTexts(info, true).action, "Voir la page");
  EXPECT_EQ(diagnosticTexts(info, true).jumpPage, "ID");
}

}  // namespace diagnostics_evaluator_tests
