// Recalculation: full and incremental runs, early cut-off, cycles, copies,
// overrides, page inclusion and events on small returns.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_return.h"

namespace morvane {
namespace {

using testing::field;
using testing::TestReturn;

// Page "A": two entries, their sum, its double, and a field reading only In2.
Page* buildA(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "A"});
  field(page, doc, "In1");
  field(page, doc, "In2");
  field(page, doc, "Sum", [](ExecutionContext& ctx) {
    ctx.Assign("A", "Sum", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("A", "In1"), ctx.GetValue("A", "In2")));
  });
  field(page, doc, "Double", [](ExecutionContext& ctx) {
    ctx.Assign("A", "Double", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("A", "Sum"), 2.0));
  });
  field(page, doc, "Triple2", [](ExecutionContext& ctx) {
    ctx.Assign("A", "Triple2", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("A", "In2"), 3.0));
  });
  return page;
}

DependentsTable tableA() {
  DependentsTable table;
  table.add("In1", GenHelper::makeList({"A", "Sum", "", "B", "Capped"}));
  table.add("In2", GenHelper::makeList({"A", "Sum", "Triple2"}));
  table.add("Sum", GenHelper::makeList({"A", "Double"}));
  return table;
}

// Page "B": In1 capped at 10, and a field after the cap.
Page* buildB(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "B"});
  field(page, doc, "Capped", [](ExecutionContext& ctx) {
    ctx.Assign("B", "Capped", ctx.CurrentMultiple(), ctx.Minimum(10.0, {ctx.GetValue("A", "In1")}));
  });
  field(page, doc, "AfterCap", [](ExecutionContext& ctx) {
    ctx.Assign("B", "AfterCap", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("B", "Capped"), 1.0));
  });
  return page;
}

DependentsTable tableB() {
  DependentsTable table;
  table.add("Capped", GenHelper::makeList({"B", "AfterCap"}));
  return table;
}

struct SimpleReturn : TestReturn {
  SimpleReturn() {
    page("A", &buildA);
    page("B", &buildB);
    table("A", &tableA);
    table("B", &tableB);
    calc.loadForm("A");
    calc.loadForm("B");
    calc.setTracer(&tracer);
  }
};

TEST(Recalculation, FullCalculationRunsEveryScriptOnceInDependencyOrder) {
  SimpleReturn r;
  r.calc.setValue("A", "In1", 0, Value(Decimal(40)));
  r.calc.setValue("A", "In2", 0, Value(Decimal(2)));
  r.tracer.clear();
  r.calc.fullCalculation();

  EXPECT_EQ(r.tracer.runs().size(), 5u);
  for (const char* element : {"Sum", "Double", "Triple2"}) EXPECT_EQ(r.tracer.count("A", element), 1) << element;
  EXPECT_EQ(r.amount("A", "Sum"), Decimal(42));
  EXPECT_EQ(r.amount("A", "Double"), Decimal(84));
  EXPECT_EQ(r.amount("B", "AfterCap"), Decimal(11));
}

TEST(Recalculation, AChangeRunsExactlyItsDependentsTransitively) {
  SimpleReturn r;
  r.calc.fullCalculation();
  r.tracer.clear();

  RecalcResult result = r.calc.setValue("A", "In1", 0, Value(Decimal(5)));

  std::vector<std::string> ran;
  for (const ElementRef& run : r.tracer.runs()) ran.push_back(run.pageId + "." + run.element);
  // Triple2 reads only In2: it does not run.
  EXPECT_EQ(ran, (std::vector<std::string>{"A.Sum", "B.Capped", "A.Double", "B.AfterCap"}));
  std::vector<std::string> changed;
  for (const ElementRef& ref : result.changed) changed.push_back(ref.pageId + "." + ref.element);
  EXPECT_EQ(changed, (std::vector<std::string>{"A.In1", "A.Sum", "B.Capped", "A.Double", "B.AfterCap"}));
  EXPECT_EQ(r.amount("A", "Double"), Decimal(10));
}

TEST(Recalculation, StopsWhereAValueDidNotChange) {
  SimpleReturn r;
  r.calc.setValue("A", "In1", 0, Value(Decimal(20)));
  r.tracer.clear();

  r.calc.setValue("A", "In1", 0, Value(Decimal(30)));

  EXPECT_EQ(r.tracer.count("B", "Capped"), 1);
  EXPECT_EQ(r.tracer.count("B", "AfterCap"), 0);  // Capped stayed 10
  EXPECT_EQ(r.amount("B", "AfterCap"), Decimal(11));
}

TEST(Recalculation, SameValueKeyedAgainRunsNothing) {
  SimpleReturn r;
  r.calc.setValue("A", "In1", 0, Value(Decimal(7)));
  r.tracer.clear();
  RecalcResult result = r.calc.setValue("A", "In1", 0, Value(Decimal(7)));
  EXPECT_TRUE(result.changed.empty());
  EXPECT_TRUE(r.tracer.runs().empty());
}

TEST(Recalculation, UnknownTargetsOfAnEntryChangeNothing) {
  SimpleReturn r;
  EXPECT_TRUE(r.calc.setValue("Nope", "In1", 0, Value(Decimal(1))).changed.empty());
  EXPECT_TRUE(r.calc.setValue("A", "Nope", 0, Value(Decimal(1))).changed.empty());
  EXPECT_TRUE(r.calc.setValue("A", "In1", 3, Value(Decimal(1))).changed.empty());
}

TEST(Recalculation, OverrideIsKeptUntilCleared) {
  SimpleReturn r;
  r.calc.setValue("A", "In1", 0, Value(Decimal(1)));
  r.calc.setValue("A", "Sum", 0, Value(Decimal(100)));
  EXPECT_EQ(r.amount("A", "Double"), Decimal(200));

  r.tracer.clear();
  r.calc.setValue("A", "In2", 0, Value(Decimal(5)));
  EXPECT_EQ(r.amount("A", "Sum"), Decimal(100));
  EXPECT_EQ(r.tracer.count("A", "Sum"), 0);  // an overridden value is not recalculated
  ASSERT_EQ(r.doc.overriddenElements(false).size(), 1u);
  EXPECT_EQ(r.doc.overriddenElements(false).front().element, "Sum");

  r.calc.clearOverride("A", "Sum", 0);
  EXPECT_EQ(r.amount("A", "Sum"), Decimal(6));
  EXPECT_EQ(r.amount("A", "Double"), Decimal(12));
  EXPECT_TRUE(r.doc.overriddenElements(false).empty());
}

// Page "C": two fields that read each other and never settle.
Page* buildC(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "C"});
  field(page, doc, "X", [](ExecutionContext& ctx) {
    ctx.Assign("C", "X", 0, ctx.add(ctx.GetValue("C", "Y"), 1.0));
  });
  field(page, doc, "Y", [](ExecutionContext& ctx) {
    ctx.Assign("C", "Y", 0, ctx.add(ctx.GetValue("C", "X"), 1.0));
  });
  field(page, doc, "AfterCycle", [](ExecutionContext& ctx) {
    ctx.Assign("C", "AfterCycle", 0, ctx.GetValue("C", "Y"));
  });
  return page;
}

DependentsTable tableC() {
  DependentsTable table;
  table.add("X", GenHelper::makeList({"C", "Y"}));
  table.add("Y", GenHelper::makeList({"C", "X", "AfterCycle"}));
  return table;
}

TEST(Recalculation, ACycleEndsAndIsReported) {
  TestReturn r;
  r.page("C", &buildC);
  r.table("C", &tableC);
  r.calc.loadForm("C");

  RecalcResult result = r.calc.fullCalculation();

  ASSERT_EQ(result.cycles.size(), 1u);
  EXPECT_EQ(result.cycles.front().chain, (std::vector<std::string>{"C.X", "C.Y"}));
  // What lies after the cycle still runs, on the values the cycle stopped at.
  EXPECT_EQ(r.amount("C", "AfterCycle"), r.amount("C", "Y"));
}

// Pages "G1" and "G2" of one shape: one script and one table function serve
// both, each learning its page at run time.
void doubleOfIn(ExecutionContext& ctx) {
  const std::string_view page = ctx.boundPageId();
  ctx.Assign(page, "Doubled", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue(page, "In"), 2.0));
}

Page* buildTwin(Document& doc, const std::string& id) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = id});
  field(page, doc, "In");
  field(page, doc, "Doubled", &doubleOfIn);
  return page;
}

DependentsTable twinTable(std::string_view pageId) {
  DependentsTable table;
  table.add("In", GenHelper::makeList({pageId, "Doubled"}));
  return table;
}

TEST(Recalculation, OneTableFunctionServesEveryPageItIsRegisteredFor) {
  TestReturn r;
  r.page("G1", [](Document& doc) { return buildTwin(doc, "G1"); });
  r.page("G2", [](Document& doc) { return buildTwin(doc, "G2"); });
  for (const char* pageId : {"G1", "G2"}) {
    r.registry.add(kDependentsClass).addOperation(std::string(pageId) + "_References", &twinTable);
  }
  r.calc.loadForm("G1");
  r.calc.loadForm("G2");
  r.calc.setTracer(&r.tracer);

  r.calc.setValue("G2", "In", 0, Value(Decimal(21)));

  ASSERT_NE(r.calc.dependentsTable("G2"), nullptr);
  EXPECT_EQ(r.calc.dependentsTable("G2")->find("In")->front().pageId, "G2");
  EXPECT_EQ(r.tracer.count("G1", "Doubled"), 0);
  EXPECT_EQ(r.tracer.count("G2", "Doubled"), 1);
  EXPECT_EQ(r.amount("G2", "Doubled"), Decimal(42));
}

// Multi-copy page "M" with a running total, and page "T" reading its last copy.
Page* buildM(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "M"});
  field(page, doc, "Amount");
  field(page, doc, "Running", [](ExecutionContext& ctx) {
    ctx.Assign("M", "Running", ctx.CurrentMultiple(),
               ctx.add(ctx.GetPrevious("M", "Running"), ctx.GetValue("M", "Amount")));
  });
  return page;
}

Page* buildT(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "T"});
  field(page, doc, "Total", [](ExecutionContext& ctx) {
    ctx.Assign("T", "Total", 0, ctx.GetValue("M", "Running"));
  });
  return page;
}

DependentsTable tableM() {
  DependentsTable table;
  table.add("Amount", GenHelper::makeList({"M", "Running"}));
  table.add("Running", GenHelper::makeList({"T", "Total"}));
  return table;
}

TEST(Recalculation, CopiesRunInOrderAndOtherFormsReadTheLastCopy) {
  TestReturn r;
  r.page("M", &buildM);
  r.page("T", &buildT);
  r.table("M", &tableM);
  r.calc.loadForm("M", {"M"}, true);
  r.calc.loadForm("T");
  r.calc.setCopyCount("M", 3);
  r.calc.setValue("M", "Amount", 0, Value(Decimal(1)));
  r.calc.setValue("M", "Amount", 1, Value(Decimal(10)));
  r.calc.setValue("M", "Amount", 2, Value(Decimal(100)));
  EXPECT_EQ(r.amount("M", "Running", 1), Decimal(11));
  EXPECT_EQ(r.amount("T", "Total"), Decimal(111));

  r.calc.setValue("M", "Amount", 0, Value(Decimal(2)));
  EXPECT_EQ(r.amount("M", "Running", 2), Decimal(112));
  EXPECT_EQ(r.amount("T", "Total"), Decimal(112));

  r.calc.setCopyCount("M", 2);
  EXPECT_EQ(r.amount("T", "Total"), Decimal(12));
}

// Page "P" asks for form "X" while In > 0; "X" reads P and P tests for X.
Page* buildP(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "P"});
  field(page, doc, "In");
  field(page, doc, "WantsX", [](ExecutionContext& ctx) {
    ctx.AssignBool("P", "WantsX", 0, ctx.IncludePage(ctx.gt(ctx.GetValue("P", "In"), 0.0), "X"));
  });
  field(page, doc, "HasX", [](ExecutionContext& ctx) {
    ctx.AssignBool("P", "HasX", 0, ctx.IfForm("X"));
  });
  return page;
}

Page* buildX(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "X"});
  field(page, doc, "XVal", [](ExecutionContext& ctx) {
    ctx.Assign("X", "XVal", 0, ctx.multiply(ctx.GetValue("P", "In"), 10.0));
  });
  return page;
}

DependentsTable tableP() {
  DependentsTable table;
  table.add("In", GenHelper::makeList({"P", "WantsX", "", "X", "XVal"}));
  return table;
}

DependentsTable tableX() {
  DependentsTable table;
  table.add("XVal", GenHelper::makeList({"P", "HasX"}));  // designated: IfForm readers
  return table;
}

struct RecordingObserver : EventObserver {
  std::vector<std::string> events;
  void documentUpdated(Document&) override { events.push_back("document"); }
  void elementUpdated(Document&, const ElementRef& ref) override {
    events.push_back("element " + ref.pageId + "." + ref.element);
  }
  void formChanged(Document&, std::string_view form, int instance, FormChange change) override {
    events.push_back("form " + std::string(form) + " " + std::to_string(instance) + " " +
                     std::to_string(static_cast<int>(change)));
  }
};

TEST(Recalculation, PageInclusionAddsAndRemovesFormsAndRecalculatesTheirReaders) {
  TestReturn r;
  r.page("P", &buildP);
  r.page("X", &buildX);
  r.table("P", &tableP);
  r.table("X", &tableX);
  r.package.addForm("P", {"P"});
  r.package.addForm("X", {"X"});
  r.calc.loadForm("P");
  r.calc.fullCalculation();
  RecordingObserver observer;
  r.doc.addObserver(&observer);

  r.calc.setValue("P", "In", 0, Value(Decimal(5)));
  EXPECT_EQ(observer.events.front(), "element P.In");  // the entry itself is published too
  ASSERT_NE(r.doc.findForm("X"), nullptr);
  EXPECT_EQ(r.amount("X", "XVal"), Decimal(50));
  EXPECT_EQ(r.amount("P", "HasX"), Decimal(1));
  EXPECT_EQ(observer.events.back(), "document");

  observer.events.clear();
  r.calc.setValue("P", "In", 0, Value(Decimal(0)));
  EXPECT_EQ(r.doc.findForm("X"), nullptr);
  EXPECT_EQ(r.amount("P", "HasX"), Decimal(0));
  EXPECT_NE(std::find(observer.events.begin(), observer.events.end(), "form X 0 0"), observer.events.end());
  r.doc.removeObserver(&observer);
}

// A calculation that stops asking for a form takes it out only when the
// preparer neither added it nor keyed anything into it.
TEST(Recalculation, AFormThePreparerAddedOrKeyedIntoStaysWhenNoLongerAskedFor) {
  struct Row {
    const char* name;
    bool addedByPreparer;
    bool typedOver;
    bool stays;
  };
  // clang-format off
  const Row rows[] = {
    {"brought in by the calculation, untouched", false, false, false},
    {"added by the preparer",                    true,  false, true},
    {"a calculated value typed over",            false, true,  true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TestReturn r;
    r.page("P", &buildP);
    r.page("X", &buildX);
    r.table("P", &tableP);
    r.table("X", &tableX);
    r.package.addForm("P", {"P"});
    r.package.addForm("X", {"X"});
    r.calc.loadForm("P");
    r.calc.setValue("P", "In", 0, Value(Decimal(5)));
    ASSERT_NE(r.doc.findForm("X"), nullptr);
    r.doc.findForm("X")->setAddedByPreparer(row.addedByPreparer);
    if (row.typedOver) r.calc.setValue("X", "XVal", 0, Value(Decimal(7)));

    r.calc.setValue("P", "In", 0, Value(Decimal(0)));
    EXPECT_EQ(r.doc.findForm("X") != nullptr, row.stays);
    if (row.typedOver) {
      EXPECT_EQ(r.amount("X", "XVal"), Decimal(7));
    }
  }
}

TEST(Recalculation, InclusionOfAFormOutsideTheCatalogueChangesNothing) {
  TestReturn r;
  r.page("P", &buildP);
  r.page("X", &buildX);
  r.calc.loadForm("P");
  r.calc.setValue("P", "In", 0, Value(Decimal(5)));
  EXPECT_EQ(r.doc.findForm("X"), nullptr);
}

// Page "Slips" has copies; page "Summary" totals one field over them.
Page* buildSlips(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Slips"});
  field(page, doc, "Amount");
  return page;
}

Page* buildSummary(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Summary"});
  GenHelper::initUserEntryFieldDocument(
      page, doc,
      {.ScriptSel = {"Summary_Total_Script:",
                     [](ExecutionContext& ctx) {
                       ctx.Assign("Summary", "Total", 0, ctx.GetRelatedValue("Slips", "Amount"));
                     }},
       .Name = "Total",
       .HasScript = true,
       .IsCalculated = true,
       .ref = RefSum{"Slips", "Sum"},
       .TaxFormat = testing::amountFormat()});
  return page;
}

TEST(Recalculation, AReferencedSumTotalsTheScriptOverTheReferencedCopies) {
  TestReturn r;
  r.page("Slips", &buildSlips);
  r.page("Summary", &buildSummary);
  r.table("Slips", +[] {
    DependentsTable table;
    table.add("Amount", GenHelper::makeList({"Summary", "Total"}));
    return table;
  });
  r.calc.loadForm("Slips", {"Slips"}, true);
  r.calc.loadForm("Summary");
  r.calc.setCopyCount("Slips", 3);
  r.calc.setValue("Slips", "Amount", 0, Value(Decimal::parse("1.25").value()));
  r.calc.setValue("Slips", "Amount", 2, Value(Decimal(4)));
  EXPECT_EQ(r.amount("Summary", "Total"), Decimal::parse("5.25").value());
}

// Page "F": a registered page function and a field that calls it.
Page* buildF(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "F"});
  field(page, doc, "In");
  GenHelper::initPageFunctionDocument(
      page, doc,
      {.ScriptSel = {"F_Registered_Script:",
                     [](ExecutionContext& ctx) {
                       ctx.Assign("F", "Registered", 0, ctx.add(ctx.GetValue("F", "In"), 1.0));
                     }},
       .Name = "Registered",
       .Register = true});
  GenHelper::initPageFunctionDocument(
      page, doc,
      {.ScriptSel = {"F_OnDemand_Script:",
                     [](ExecutionContext& ctx) { ctx.Assign("F", "OnDemand", 0, ctx.Argument(0)); }},
       .Name = "OnDemand",
       .Register = false});
  return page;
}

TEST(Recalculation, PageFunctionPassRunsOnlyRegisteredFunctions) {
  TestReturn r;
  r.page("F", &buildF);
  r.calc.loadForm("F");
  r.calc.setTracer(&r.tracer);
  r.calc.setValue("F", "In", 0, Value(Decimal(4)));
  r.calc.fullCalculation();
  EXPECT_TRUE(r.tracer.runs().empty());  // functions run when called or in their pass

  r.calc.executePageFunctions();
  EXPECT_EQ(r.tracer.count("F", "Registered"), 1);
  EXPECT_EQ(r.tracer.count("F", "OnDemand"), 0);
  EXPECT_EQ(r.amount("F", "Registered"), Decimal(5));
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

TEST(Recalculation, ATracerCanRecordWhatEachScriptRead) {
  SimpleReturn r;
  Tracer reads(true);
  r.calc.setTracer(&reads);
  r.calc.fullCalculation();
  std::vector<std::string> seen;
  for (const TracedRead& read : reads.reads()) {
    if (read.readerElement == "Sum") seen.push_back(read.page + "." + read.field);
  }
  std::sort(seen.begin(), seen.end());  // argument order of evaluation is the compiler's
  EXPECT_EQ(seen, (std::vector<std::string>{"A.In1", "A.In2"}));
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Page "R": a yes/no pair whose "Yes" is calculated and "No" is keyed.
Page* buildR(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "R"});
  GenHelper::initRadioButton(page, doc,
                             {.Script = {"R_Yes_Script:", [](ExecutionContext& ctx) { ctx.AssignBool("R", "Yes", 0, true); }},
                              .IsCalculated = true,
                              .GroupName = "Pair",
                              .Name = "Yes"});
  GenHelper::initRadioButton(page, doc, {.GroupName = "Pair", .DataEntry = true, .Name = "No"});
  return page;
}

TEST(Recalculation, ChoosingARadioButtonTurnsItsGroupOffForGood) {
  TestReturn r;
  r.page("R", &buildR);
  r.calc.loadForm("R");
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "Yes"), Decimal(1));

  r.calc.setValue("R", "No", 0, Value(true));
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("R", "Yes"), Decimal(0));
  EXPECT_EQ(r.amount("R", "No"), Decimal(1));

  r.calc.clearOverride("R", "Yes", 0);  // the calculated answer comes back
  EXPECT_EQ(r.amount("R", "Yes"), Decimal(1));
}

}  // namespace
}  // namespace morvane

namespace morvane {
namespace {

// Page "Q": asks to remove "X" then to add it again in the same pass; and to remove "Req".
Page* buildQ(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Q"});
  field(page, doc, "In");
  field(page, doc, "Remove", [](ExecutionContext& ctx) {
    ctx.AssignBool("Q", "Remove", 0, ctx.IncludePage(false, "X"));
  });
  field(page, doc, "AddBack", [](ExecutionContext& ctx) {
    ctx.AssignBool("Q", "AddBack", 0, ctx.IncludePage(ctx.gt(ctx.GetValue("Q", "In"), 0.0), "X"));
  });
  field(page, doc, "DropRequired", [](ExecutionContext& ctx) {
    ctx.AssignBool("Q", "DropRequired", 0, ctx.IncludePage(false, "Req"));
  });
  return page;
}

TEST(Recalculation, TheLastInclusionRequestStandsAndRequiredFormsStay) {
  TestReturn r;
  r.page("Q", &buildQ);
  r.page("X", &buildX);
  r.package.addForm("X", {"X"});
  r.package.addForm("Req", {"Req"}, false, true);
  r.calc.loadForm("Q");
  r.calc.loadForm("X");
  r.calc.loadForm("Req");
  r.calc.setValue("X", "XVal", 0, Value(Decimal(3)));  // an override that must survive

  r.calc.setValue("Q", "In", 0, Value(Decimal(1)));
  r.calc.fullCalculation();

  ASSERT_NE(r.doc.findForm("X"), nullptr);  // removed then added: kept, with its values
  EXPECT_EQ(r.amount("X", "XVal"), Decimal(3));
  EXPECT_NE(r.doc.findForm("Req"), nullptr);
}

}  // namespace
}  // namespace morvane
