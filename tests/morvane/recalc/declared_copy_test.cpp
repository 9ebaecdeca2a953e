// Declared copies follow their source on a full calculation and after a change,
// keep the value's kind, and read their own copy or another form's last copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_return.h"

namespace morvane {
namespace {

using testing::TestReturn;

// Page "Src": an amount, a text and a box to tick, all keyed in.
Page* buildSource(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Src"});
  testing::field(page, doc, "Amount");
  testing::field(page, doc, "Text", nullptr, testing::textFormat());
  GenHelper::initCheckBox(page, doc, {.TabStop = true, .DataEntry = true, .Name = "Flag"});
  return page;
}

// Page "Cpy": a copy of each in an element of the same kind, a copy of the
// flag in a hidden field of no kind, and a copy of a page the return lacks.
Page* buildCopies(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Cpy"});
  GenHelper::initUserEntryFieldDocument(
      page, doc, {.Name = "Amount", .IsCalculated = true, .TaxFormat = testing::amountFormat(), .CopyOf = "Src.Amount"});
  GenHelper::initUserEntryFieldDocument(
      page, doc, {.Name = "Text", .IsCalculated = true, .TaxFormat = testing::textFormat(), .CopyOf = "Src.Text"});
  GenHelper::initCheckBox(page, doc, {.IsCalculated = true, .Name = "Flag", .CopyOf = "Src.Flag"});
  GenHelper::initNullDocument(page, doc, {.Name = "UntypedFlag", .CopyOf = "Src.Flag"});
  GenHelper::initNullDocument(page, doc, {.Name = "Missing", .TaxFormat = testing::amountFormat(), .CopyOf = "Gone.Amount"});
  return page;
}

DependentsTable sourceTable() {
  DependentsTable table;
  table.add("Amount", GenHelper::makeList({"Cpy", "Amount"}));
  table.add("Text", GenHelper::makeList({"Cpy", "Text"}));
  table.add("Flag", GenHelper::makeList({"Cpy", "Flag", "UntypedFlag"}));
  return table;
}

struct CopyReturn : TestReturn {
  explicit CopyReturn(bool withTables) {
    page("Src", &buildSource);
    page("Cpy", &buildCopies);
    if (withTables) table("Src", &sourceTable);
    calc.loadForm("Src");
    calc.loadForm("Cpy");
    calc.setTracer(&tracer);
  }
  const Value& value(std::string_view pageId, std::string_view element, int copy = 0) const {
    return doc.findPage(pageId)->cell(element, copy)->value;
  }
  std::vector<std::string> ran() const {
    std::vector<std::string> names;
    for (const ElementRef& run : tracer.runs()) names.push_back(run.pageId + "." + run.element);
    return names;
  }
};

TEST(DeclaredCopy, AFullCalculationCopiesEachKindAsItIs) {
  CopyReturn r(false);  // no tables: only the full calculation copies
  r.key("Src", "Amount", "-1250.75");
  r.calc.setValue("Src", "Text", 0, Value("Northern Lights"));
  r.tick("Src", "Flag");
  EXPECT_TRUE(r.value("Cpy", "Amount").isBlank());

  r.calc.fullCalculation();

  EXPECT_TRUE(r.value("Cpy", "Amount").holdsDecimal());
  EXPECT_EQ(r.amount("Cpy", "Amount"), *Decimal::parse("-1250.75"));  // sign and cents kept
  EXPECT_TRUE(r.value("Cpy", "Text").holdsText());
  EXPECT_EQ(r.text("Cpy", "Text"), "Northern Lights");
  EXPECT_TRUE(r.value("Cpy", "Flag").holdsBool());
  EXPECT_TRUE(r.value("Cpy", "Flag").asBool());
  // An element of no kind holds YES/NO as YES/NO, not as 1.
  EXPECT_TRUE(r.value("Cpy", "UntypedFlag").holdsBool());
  EXPECT_TRUE(r.value("Cpy", "Missing").isBlank());
}

TEST(DeclaredCopy, AChangeRecalculatesOnlyTheCopiesOfThatField) {
  CopyReturn r(true);
  r.key("Src", "Amount", "300");
  r.calc.fullCalculation();
  r.tracer.clear();

  RecalcResult result = r.calc.setValue("Src", "Text", 0, Value("Yellowknife"));
  EXPECT_EQ(r.ran(), std::vector<std::string>{"Cpy.Text"});
  EXPECT_EQ(r.text("Cpy", "Text"), "Yellowknife");
  std::vector<std::string> changed;
  for (const ElementRef& ref : result.changed) changed.push_back(ref.pageId + "." + ref.element);
  EXPECT_EQ(changed, (std::vector<std::string>{"Src.Text", "Cpy.Text"}));

  r.tracer.clear();
  r.key("Src", "Amount", "42.5");
  EXPECT_EQ(r.ran(), std::vector<std::string>{"Cpy.Amount"});
  EXPECT_EQ(r.amount("Cpy", "Amount"), *Decimal::parse("42.5"));

  r.tick("Src", "Flag");
  EXPECT_TRUE(r.value("Cpy", "Flag").asBool());
  r.calc.setValue("Src", "Flag", 0, Value(false));
  EXPECT_FALSE(r.value("Cpy", "Flag").asBool());
  EXPECT_FALSE(r.value("Cpy", "UntypedFlag").asBool());
}

TEST(DeclaredCopy, ItsReadIsTracedAsTheCopyElementsRead) {
  CopyReturn r(true);
  Tracer reads(true);
  r.calc.setTracer(&reads);
  r.calc.fullCalculation();

  std::vector<std::string> traced;
  for (const TracedRead& read : reads.reads()) {
    if (read.readerPage == "Cpy" && read.readerElement == "Amount") traced.push_back(read.page + "." + read.field);
  }
  EXPECT_EQ(traced, std::vector<std::string>{"Src.Amount"});
}

// Form "Slip" of several copies, each copying its own amount; page "Sum" of
// another form copying the slips' amount, which it finds on their last copy.
Page* buildSlip(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Slip"});
  testing::field(page, doc, "Amount");
  GenHelper::initNullDocument(page, doc, {.Name = "OwnAmount", .TaxFormat = testing::amountFormat(), .CopyOf = "Slip.Amount"});
  return page;
}

Page* buildSum(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Sum"});
  GenHelper::initNullDocument(page, doc, {.Name = "LastAmount", .TaxFormat = testing::amountFormat(), .CopyOf = "Slip.Amount"});
  return page;
}

DependentsTable slipTable() {
  DependentsTable table;
  table.add("Amount", GenHelper::makeList({"Slip", "OwnAmount", "", "Sum", "LastAmount"}));
  return table;
}

TEST(DeclaredCopy, ReadsItsOwnCopyOrAnotherFormsLastCopy) {
  TestReturn r;
  r.page("Slip", &buildSlip);
  r.page("Sum", &buildSum);
  r.table("Slip", &slipTable);
  r.calc.loadForm("Slip", {"Slip"}, true);
  r.calc.loadForm("Sum");
  r.calc.setCopyCount("Slip", 3);
  r.key("Slip", "Amount", "1", 0);
  r.key("Slip", "Amount", "10", 1);
  r.key("Slip", "Amount", "100", 2);

  EXPECT_EQ(r.amount("Slip", "OwnAmount", 0), Decimal(1));
  EXPECT_EQ(r.amount("Slip", "OwnAmount", 1), Decimal(10));
  EXPECT_EQ(r.amount("Sum", "LastAmount"), Decimal(100));

  r.key("Slip", "Amount", "7", 2);
  EXPECT_EQ(r.amount("Slip", "OwnAmount", 2), Decimal(7));
  EXPECT_EQ(r.amount("Sum", "LastAmount"), Decimal(7));

  r.calc.setCopyCount("Slip", 2);
  EXPECT_EQ(r.amount("Sum", "LastAmount"), Decimal(10));
}

}  // namespace
}  // namespace morvane
