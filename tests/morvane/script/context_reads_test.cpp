// Reads of the execution context: copy rules, missing pages and fields,
// display texts of combos, sums over copies, system values, page functions,
// GIFI schedule slots, page inclusion requests and the store.
#include <gtest/gtest.h>

#include "test_return.h"

namespace morvane {
namespace {

using testing::field;
using testing::TestReturn;

// Form "W" has two pages with copies; form "O" is a single page.
Page* buildW(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "W"});
  field(page, doc, "Amount");
  field(page, doc, "Name", nullptr, testing::textFormat());
  GenHelper::initCheckBox(page, doc, {.DataEntry = true, .Name = "Flag"});
  GenHelper::initCombobox(page, doc, {.CollectionName = "Provinces", .Name = "Prov"});
  return page;
}
Page* buildW2(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "W_2"});
  field(page, doc, "Other");
  return page;
}
Page* buildO(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "O"});
  field(page, doc, "Single");
  field(page, doc, "Text", nullptr, testing::textFormat());
  GenHelper::initPageFunctionDocument(
      page, doc,
      {.ScriptSel = {"O_Echo_Script:", [](ExecutionContext& ctx) { ctx.Assign("O", "Echo", 0, ctx.Argument(0)); }},
       .Name = "Echo",
       .Register = false});
  GenHelper::initPageFunctionDocument(
      page, doc,
      {.ScriptSel = {"O_Loop_Script:",
                     [](ExecutionContext& ctx) {
                       ctx.Assign("O", "Loop", 0, ctx.add(ctx.GetFunctionValueDouble("O", "Loop"), 1.0));
                     }},
       .Name = "Loop",
       .Register = false});
  return page;
}

struct Combos : ComboTexts {
  std::string displayText(std::string_view collection, std::string_view code) const override {
    return std::string(collection) + ":" + std::string(code);
  }
};

struct ReadsFixture : ::testing::Test {
  TestReturn r;
  Combos combos;
  ScheduleLists lists;

  void SetUp() override {
    r.page("W", &buildW);
    r.page("W_2", &buildW2);
    r.page("O", &buildO);
    r.calc.loadForm("W", {"W", "W_2"}, true);
    r.calc.loadForm("O");
    r.calc.setCopyCount("W", 3);
    for (int copy = 0; copy < 3; ++copy) {
      r.calc.setValue("W", "Amount", copy, Value(Decimal(10 * (copy + 1))));
      r.calc.setValue("W_2", "Other", copy, Value(Decimal(copy)));
    }
    r.calc.setValue("W", "Flag", 1, Value(true));
    r.calc.setValue("W", "Prov", 2, Value("ON"));
    r.calc.setValue("O", "Single", 0, Value(Decimal(7)));
    r.calc.setValue("O", "Text", 0, Value("Acme Ltd."));
    r.calc.services().comboTexts = &combos;
    r.calc.services().scheduleLists = &lists;
  }

  // A context running for an element of page `pageId` at `copy`.
  ExecutionContext on(std::string_view pageId, int copy = 0) {
    PageInstance* page = r.doc.findPage(pageId);
    return ExecutionContext(r.calc.services(), ScriptBinding{page, nullptr, copy, std::nullopt, {}});
  }
};

TEST_F(ReadsFixture, PlainReadsFollowTheCopyRules) {
  struct Case {
    const char* name;
    const char* from;
    int copy;
    const char* page;
    const char* field;
    int expected;
  } cases[] = {
      {"own page reads the current copy", "W", 1, "W", "Amount", 20},
      {"another page of the same form reads the same copy", "W", 1, "W_2", "Other", 1},
      {"another form reads the last copy", "O", 0, "W", "Amount", 30},
      {"a single-copy page answers its only copy", "W", 2, "O", "Single", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(on(c.from, c.copy).GetValue(c.page, c.field), Decimal(c.expected));
  }
}

TEST_F(ReadsFixture, MissingThingsReadBlank) {
  ExecutionContext ctx = on("O");
  EXPECT_TRUE(ctx.GetValue("Absent", "Amount").isBlank());
  EXPECT_TRUE(ctx.GetValue("W", "Absent").isBlank());
  EXPECT_EQ(ctx.GetValueStr("Absent", "Text"), "");
  EXPECT_FALSE(ctx.GetValueBool("W", "Absent"));
  EXPECT_TRUE(ctx.GetValue("W", -1.0, "Amount").isBlank());
  EXPECT_TRUE(ctx.GetValue("W", 3.0, "Amount").isBlank());
  EXPECT_TRUE(ctx.MultiPageRef("W", "Amount", 4.0).isBlank());
  EXPECT_EQ(ctx.GetFormInstanceCount("Absent"), 0);
  EXPECT_FALSE(ctx.IfForm("Absent"));
  EXPECT_TRUE(ctx.GetFunctionValueDouble("O", "NoSuchFunction").isBlank());
  EXPECT_TRUE(ctx.GetSystemValue("NeverSet").isBlank());
  EXPECT_EQ(ctx.GetSystemText("NeverSet"), "");
}

TEST_F(ReadsFixture, ReadsByCopyPreviousRelatedAndPageNumber) {
  ExecutionContext ctx = on("W", 2);
  EXPECT_EQ(ctx.GetValue("W", 0.0, "Amount"), Decimal(10));
  EXPECT_EQ(ctx.GetValue("W", Decimal(1), "Amount"), Decimal(20));
  EXPECT_TRUE(ctx.GetValueBool("W", 1, "Flag"));
  EXPECT_EQ(ctx.GetValue("W", 1.0, "Flag"), Decimal(1));
  EXPECT_EQ(ctx.GetPrevious("W", "Amount"), Decimal(20));
  EXPECT_EQ(ctx.GetRelatedValue("W_2", "Other"), Decimal(2));
  EXPECT_EQ(ctx.GetRelatedValue("O", "Single"), Decimal(7));  // one copy: its only copy
  EXPECT_EQ(ctx.MultiPageRef("W", "Amount", 1.0), Decimal(10));
  EXPECT_TRUE(on("W", 0).GetPrevious("W", "Amount").isBlank());
  EXPECT_FALSE(on("W", 0).GetPreviousBool("W", "Flag"));
  EXPECT_EQ(on("W", 0).GetPreviousStr("W", "Name"), "");
}

TEST_F(ReadsFixture, TextReadAtCopyTenThousandGivesTheComboDisplayText) {
  ExecutionContext ctx = on("O");
  EXPECT_EQ(ctx.GetValueStr("W", 2.0, "Prov"), "ON");
  EXPECT_EQ(ctx.GetValueStr("W", 10002.0, "Prov"), "Provinces:ON");
  EXPECT_EQ(ctx.GetValueStr("W", Decimal(10002), "Prov"), "Provinces:ON");
  EXPECT_EQ(ctx.GetValueStr("W", 10000.0, "Prov"), "");  // no item chosen on copy 0
}

TEST_F(ReadsFixture, SumOverCopiesWithAndWithoutCondition) {
  ExecutionContext ctx = on("O");
  EXPECT_EQ(ctx.SumAllCondionally("W", "Amount", "", "=", 0), Decimal(60));
  EXPECT_EQ(ctx.SumAllCondionally("W", "Flag", "", "=", 0), Decimal(1));
  EXPECT_EQ(ctx.SumAllCondionally("W", "Amount", "Flag", "=", 1), Decimal(20));
  EXPECT_EQ(ctx.SumAllCondionally("W", "Amount", "Flag", "??", 1), Decimal(0));
  EXPECT_EQ(ctx.SumAllCondionally("Absent", "Amount", "", "=", 0), Decimal(0));
  EXPECT_EQ(ctx.GetFormInstanceCount("W_2"), 3);
}

TEST_F(ReadsFixture, SystemValuesByKey) {
  r.doc.setSystemValue("FYEnd", Value(Decimal::parse("2025.365").value()));
  r.doc.setSystemValue("BN", Value("123456789"));
  ExecutionContext ctx = on("O");
  EXPECT_EQ(ctx.GetSystemValue("FYEnd"), Decimal::parse("2025.365").value());
  EXPECT_EQ(ctx.GetSystemValue("BN"), Decimal(123456789));
  EXPECT_EQ(ctx.GetSystemText("BN"), "123456789");
  EXPECT_TRUE(ctx.GetSystemValue("bn").isBlank());  // keys are case-sensitive
}

TEST_F(ReadsFixture, PageFunctionsReturnWhatTheyAssignedTextIncluded) {
  ExecutionContext ctx = on("O");
  EXPECT_EQ(ctx.GetFunctionValueDouble("O", "Echo", {Decimal(12)}), Decimal(12));
  // A text passed through a decimal read, a function and a decimal store arrives unchanged.
  const Decimal name = ctx.GetValue("O", "Text");
  EXPECT_EQ(ctx.GetFunctionValueDouble("O", "Echo", {name}).text(), "Acme Ltd.");
  EXPECT_EQ(ctx.GetFunctionValueString("O", "Echo", Decimal::parse("2.50").value()), "2.50");
  EXPECT_EQ(ctx.GetFunctionValueDouble("O", "Echo", {true}), Decimal(1));
}

TEST_F(ReadsFixture, AFunctionThatCallsItselfStopsAndIsReported) {
  ExecutionContext ctx = on("O");
  EXPECT_EQ(ctx.GetFunctionValueDouble("O", "Loop"), Decimal(1));
  ASSERT_EQ(r.calc.services().recursionReports.size(), 1u);
  EXPECT_EQ(r.calc.services().recursionReports.front(), "O.Loop");
}

TEST_F(ReadsFixture, ScheduleSlotsCountOnlyFilledItems) {
  lists["Assets"] = {
      GenHelper::initScheduleData("0", "W", "Amount", "1001", "1001", "False", "", "", "False", std::nullopt),
      GenHelper::initScheduleData("1", "O", "Missing", "1002", "1002", "False", "", "", "False", std::nullopt),
      GenHelper::initScheduleData("2", "O", "Single", "1003", "1003", "False", "", "", "False", std::nullopt),
  };
  ExecutionContext ctx = on("O");
  EXPECT_EQ(ctx.GetSchValue("Assets", 0.0), Decimal(30));  // last copy of W
  EXPECT_EQ(ctx.GetSchText("Assets", 1.0), "1003");        // the empty item closes up
  EXPECT_EQ(ctx.GetSchValue("Assets", 2.0), Decimal(0));
  EXPECT_EQ(ctx.GetSchText("Assets", 2.0), "");
  EXPECT_EQ(ctx.GetSchValue("Unknown", 0.0), Decimal(0));
  EXPECT_EQ(ctx.GIFINameDouble(1, "1003", 3), Decimal(7));
  EXPECT_EQ(ctx.GIFINameDouble(1, "9999", 3), Decimal(0));
}

TEST_F(ReadsFixture, InclusionRequestsAreQueuedAndAnswerTheFlag) {
  r.package.setPageNumber(12, "X");
  ExecutionContext ctx = on("O");
  EXPECT_TRUE(ctx.IncludePage(true, "X"));
  EXPECT_FALSE(ctx.IncludePage(Decimal(0), "Y"));
  EXPECT_TRUE(ctx.IncludePageNum(2.0, Decimal(12)));
  EXPECT_TRUE(ctx.IncludePage(true, Decimal(99)));  // a number of no page: nothing queued
  EXPECT_TRUE(ctx.IncludeMultiples("W", Decimal::parse("2.7").value()));
  EXPECT_FALSE(ctx.IncludeMultiples("W", Decimal::parse("0.5").value()));

  const auto& queued = r.calc.services().pendingInclusions;
  ASSERT_EQ(queued.size(), 5u);
  EXPECT_EQ(queued[0].kind, InclusionRequest::Kind::Include);
  EXPECT_EQ(queued[1].kind, InclusionRequest::Kind::Exclude);
  EXPECT_EQ(queued[2].formOrPageId, "X");
  EXPECT_EQ(queued[3].copies, 2);
  EXPECT_EQ(queued[4].copies, 1);  // at least one copy
}

TEST_F(ReadsFixture, StoresGoToTheBoundElementWhateverNamesArePassed) {
  PageInstance* page = r.doc.findPage("O");
  ExecutionContext ctx(r.calc.services(), ScriptBinding{page, page->description()->find("Single"), 0});
  ctx.Assign("Elsewhere", "Other", 5, Decimal(3));
  ctx.AssignStr("P", "E", 0, "last store wins");
  EXPECT_TRUE(ctx.hasResult());
  EXPECT_EQ(ctx.result().asText(), "last store wins");
  EXPECT_EQ(ctx.boundElementName(), "Single");
  EXPECT_EQ(r.amount("O", "Single"), Decimal(7));  // the caller stores, not the context
}

}  // namespace
}  // namespace morvane
