// Reads kept resolved between runs follow the return as it changes: forms
// added and removed, copies added and removed, pages rebuilt, returns closed,
// and scripts whose reads differ from run to run or copy to copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "test_return.h"

namespace morvane {
namespace resolved_reads_tests {

using testing::field;
using testing::TestReturn;

// Page "R" reads the multi-copy form "M", the page "Later" the return does
// not hold at first, a field no page describes, and calls a page function
// that reads "M" itself.
Page* buildReader(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "R"});
  field(page, doc, "FromM", [](ExecutionContext& ctx) {
    ctx.Assign("R", "FromM", ctx.CurrentMultiple(), ctx.GetValue("M", "Amount"));
  });
  field(page, doc, "MCopies", [](ExecutionContext& ctx) {
    ctx.Assign("R", "MCopies", ctx.CurrentMultiple(), ctx.ToDecimal(ctx.GetFormInstanceCount("M")));
  });
  field(page, doc, "Unknown", [](ExecutionContext& ctx) {
    ctx.Assign("R", "Unknown", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("M", "NoSuchField"), 1.0));
  });
  field(page, doc, "LaterAmount", [](ExecutionContext& ctx) {
    ctx.Assign("R", "LaterAmount", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("Later", "Value"), 1.0));
  });
  field(
      page, doc, "LaterText",
      [](ExecutionContext& ctx) {
        ctx.AssignStr("R", "LaterText", ctx.CurrentMultiple(), ctx.Concatenate({"[", ctx.GetValueStr("Later", "Name"), "]"}));
      },
      testing::textFormat());
  field(
      page, doc, "LaterFlag",
      [](ExecutionContext& ctx) {
        ctx.AssignStr("R", "LaterFlag", ctx.CurrentMultiple(), ctx.GetValueBool("Later", "Flag") ? "YES" : "NO");
      },
      testing::textFormat());
  field(page, doc, "ViaFunction", [](ExecutionContext& ctx) {
    ctx.Assign("R", "ViaFunction", ctx.CurrentMultiple(), ctx.GetFunctionValueDouble("R", "LastAmount"));
  });
  GenHelper::initPageFunctionDocument(
      page, doc,
      {.ScriptSel = {"R_LastAmount_Script:",
                     [](ExecutionContext& ctx) {
                       ctx.Assign("R", "LastAmount", 0, ctx.multiply(ctx.GetValue("M", "Amount"), 10.0));
                     }},
       .Name = "LastAmount"});
  return page;
}

Page* buildMultiple(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "M"});
  field(page, doc, "Amount");
  return page;
}

Page* buildLater(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Later"});
  field(page, doc, "Value");
  field(page, doc, "Name", nullptr, testing::textFormat());
  GenHelper::initCheckBox(page, doc, {.TabStop = true, .DataEntry = true, .Name = "Flag"});
  return page;
}

DependentsTable multipleTable() {
  DependentsTable table;
  table.add("Amount", GenHelper::makeList({"R", "FromM", "ViaFunction"}));
  return table;
}

DependentsTable laterTable() {
  DependentsTable table;
  table.add("Value", GenHelper::makeList({"R", "LaterAmount"}));
  table.add("Name", GenHelper::makeList({"R", "LaterText"}));
  table.add("Flag", GenHelper::makeList({"R", "LaterFlag"}));
  return table;
}

struct ReaderReturn : TestReturn {
  explicit ReaderReturn(bool resolvesReads = true) {
    calc.setResolvesReads(resolvesReads);
    page("R", &buildReader);
    page("M", &buildMultiple);
    page("Later", &buildLater);
    table("M", &multipleTable);
    table("Later", &laterTable);
    calc.loadForm("R");
    calc.loadForm("M", {"M"}, true);
    calc.setCopyCount("M", 3);
    key("M", "Amount", "1", 0);
    key("M", "Amount", "10", 1);
    key("M", "Amount", "100", 2);
    calc.fullCalculation();
  }
};

TEST(ResolvedReads, AMissingPageReadsBlankUntilItArrivesAndAgainOnceItGoes) {
  ReaderReturn r;
  EXPECT_EQ(r.amount("R", "LaterAmount"), Decimal(1));
  EXPECT_EQ(r.text("R", "LaterText"), "[]");
  EXPECT_EQ(r.text("R", "LaterFlag"), "NO");
  EXPECT_EQ(r.amount("R", "Unknown"), Decimal(1));

  r.calc.loadForm("Later");
  r.key("Later", "Value", "41");
  r.calc.setValue("Later", "Name", 0, Value("here"));
  r.tick("Later", "Flag");
  EXPECT_EQ(r.amount("R", "LaterAmount"), Decimal(42));
  EXPECT_EQ(r.text("R", "LaterText"), "[here]");
  EXPECT_EQ(r.text("R", "LaterFlag"), "YES");

  ASSERT_TRUE(r.calc.removeForm("Later"));
  EXPECT_EQ(r.amount("R", "LaterAmount"), Decimal(1));
  EXPECT_EQ(r.text("R", "LaterText"), "[]");
  EXPECT_EQ(r.text("R", "LaterFlag"), "NO");
}

TEST(ResolvedReads, ReadsOfAnotherFormsLastCopyFollowItsCopies) {
  ReaderReturn r;
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(100));
  EXPECT_EQ(r.amount("R", "ViaFunction"), Decimal(1000));
  EXPECT_EQ(r.amount("R", "MCopies"), Decimal(3));

  r.calc.setCopyCount("M", 2);  // copy removed
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(10));
  EXPECT_EQ(r.amount("R", "ViaFunction"), Decimal(100));
  EXPECT_EQ(r.amount("R", "MCopies"), Decimal(2));

  r.calc.setCopyCount("M", 3);  // copy added, blank
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(0));
  r.key("M", "Amount", "7", 2);
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(7));
  EXPECT_EQ(r.amount("R", "ViaFunction"), Decimal(70));

  // A copy taken out in the middle, as the copy list of a form does.
  r.doc.findForm("M")->removeCopy(0);
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(7));
  EXPECT_EQ(r.amount("R", "MCopies"), Decimal(2));
}

TEST(ResolvedReads, ARebuiltPageIsReadAfresh) {
  ReaderReturn r;
  ASSERT_TRUE(r.calc.removeForm("M"));
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(0));
  EXPECT_EQ(r.amount("R", "MCopies"), Decimal(0));

  r.calc.loadForm("M", {"M"}, true);
  r.key("M", "Amount", "5");
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "FromM"), Decimal(5));
  EXPECT_EQ(r.amount("R", "ViaFunction"), Decimal(50));
  EXPECT_EQ(r.amount("R", "MCopies"), Decimal(1));
}

TEST(ResolvedReads, ClosingAReturnLeavesTheNextItsOwnReads) {
  auto first = std::make_unique<ReaderReturn>();
  EXPECT_EQ(first->amount("R", "FromM"), Decimal(100));
  first.reset();
  auto second = std::make_unique<ReaderReturn>();
  second->key("M", "Amount", "3", 2);
  EXPECT_EQ(second->amount("R", "FromM"), Decimal(3));
  EXPECT_EQ(second->amount("R", "ViaFunction"), Decimal(30));
}

// Page "Alt" (multi-copy): "Pick" reads "A" on even copies and "B" and then
// "A" on odd ones, or only "B" everywhere while "OnlyB" is ticked: what it
// reads at each position changes from copy to copy and from run to run.
Page* buildAlternating(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Alt"});
  field(page, doc, "A");
  field(page, doc, "B");
  GenHelper::initCheckBox(page, doc, {.TabStop = true, .DataEntry = true, .Name = "OnlyB"});
  field(page, doc, "Pick", [](ExecutionContext& ctx) {
    Decimal picked;
    if (ctx.GetValueBool("Alt", "OnlyB")) {
      picked = ctx.GetValue("Alt", "B");
    } else if (ctx.CurrentMultiple() % 2 == 0) {
      picked = ctx.GetValue("Alt", "A");
    } else {
      picked = ctx.subtract(ctx.GetValue("Alt", "B"), ctx.GetValue("Alt", "A"));
    }
    ctx.Assign("Alt", "Pick", ctx.CurrentMultiple(), picked);
  });
  return page;
}

TEST(ResolvedReads, AScriptWhoseReadsChangeReadsWhatItAsksEachTime) {
  TestReturn r;
  r.page("Alt", &buildAlternating);
  r.calc.loadForm("Alt", {"Alt"}, true);
  r.calc.setCopyCount("Alt", 4);
  for (int copy = 0; copy < 4; ++copy) {
    r.calc.setValue("Alt", "A", copy, Value(Decimal(copy + 1)));
    r.calc.setValue("Alt", "B", copy, Value(Decimal(10 * (copy + 1))));
  }
  r.calc.fullCalculation();
  // copy: even -> A; odd -> B - A
  EXPECT_EQ(r.amount("Alt", "Pick", 0), Decimal(1));
  EXPECT_EQ(r.amount("Alt", "Pick", 1), Decimal(18));
  EXPECT_EQ(r.amount("Alt", "Pick", 2), Decimal(3));
  EXPECT_EQ(r.amount("Alt", "Pick", 3), Decimal(36));

  for (int copy = 0; copy < 4; ++copy) r.calc.setValue("Alt", "OnlyB", copy, Value(true));
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("Alt", "Pick", 0), Decimal(10));
  EXPECT_EQ(r.amount("Alt", "Pick", 3), Decimal(40));
}

TEST(ResolvedReads, TheSameCalculationLookingEveryNameUpGivesTheSameValues) {
  ReaderReturn resolved;
  ReaderReturn lookedUp(false);
  for (ReaderReturn* r : {&resolved, &lookedUp}) {
    r->calc.loadForm("Later");
    r->key("Later", "Value", "2");
    r->calc.setCopyCount("M", 2);
    r->calc.fullCalculation();
  }
  for (const char* element : {"FromM", "MCopies", "Unknown", "LaterAmount", "LaterText", "LaterFlag", "ViaFunction"}) {
    SCOPED_TRACE(element);
    const Cell* a = resolved.doc.findPage("R")->cell(element, 0);
    const Cell* b = lookedUp.doc.findPage("R")->cell(element, 0);
    EXPECT_TRUE(a->value.sameAs(b->value));
  }
  // Kept reads exist only where the calculation resolves them.
  const PageInstance* kept = resolved.doc.findPage("R");
  const int fromM = kept->description()->find("FromM")->index();
  EXPECT_EQ(resolved.doc.findPage("R")->resolvedReads(fromM).size(), 1u);
  EXPECT_EQ(lookedUp.doc.findPage("R")->resolvedReads(fromM).size(), 0u);
}

}  // namespace resolved_reads_tests
}  // namespace morvane
