// Documents: what an element holds once a value is stored in it, copies,
// forms and their pages, and system values.
#include <gtest/gtest.h>

#include "morvane/document/document.h"

namespace morvane {
namespace {

Decimal dec(const char* text) { return Decimal::parse(text).value(); }

TEST(ElementStore, ValuesAreConvertedToWhatTheElementHolds) {
  struct Case {
    const char* name;
    ValueKind kind;
    Value stored;
    Value expected;
  } cases[] = {
      {"text into an amount keeps the text as payload", ValueKind::Amount, Value("Acme"),
       Value(Decimal::fromText("Acme"))},
      {"number text into an amount", ValueKind::Amount, Value("12.50"), Value(dec("12.50"))},
      {"flag into an amount", ValueKind::Amount, Value(true), Value(Decimal(1))},
      {"amount into a text", ValueKind::Text, Value(dec("45.50")), Value("45.50")},
      {"non-zero amount checks a box", ValueKind::Flag, Value(dec("2")), Value(true)},
      {"zero leaves a box unchecked", ValueKind::Flag, Value(Decimal(0)), Value(false)},
      {"blank stays blank in an amount", ValueKind::Amount, Value(), Value()},
      {"page functions keep what they got", ValueKind::Any, Value("x"), Value("x")},
      {"nothing is held by a line", ValueKind::None, Value(Decimal(1)), Value()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(convertForElement(c.kind, c.stored).sameAs(c.expected));
  }
  EXPECT_EQ(convertForElement(ValueKind::Amount, Value("Acme")).asText(), "Acme");
}

struct TwoPageForm : ::testing::Test {
  Document doc;
  Formatter amount{.kind = FormatterKind::Currency};
  Page* first = nullptr;

  void SetUp() override {
    first = &doc.createPage({.Name = "F1"});
    first->add(UserEntryFieldArgs{.Name = "Amount", .TaxFormat = &amount});
    first->add(ScriptLabelArgs{.Name = "Caption"});
    Form& form = doc.addForm("F1", true);
    form.addPage("F1", first);
    form.addPage("F1_2", nullptr);  // a page no class builds
    doc.indexPages(form);
  }
  void put(int copy, int value) {
    PageInstance& page = *doc.findPage("F1");
    doc.store(page, *first->find("Amount"), copy, Value(Decimal(value)));
  }
  Decimal at(int copy) const {
    const Cell* cell = doc.findPage("F1")->cell("Amount", copy);
    return cell ? cell->value.asDecimal() : Decimal();
  }
};

TEST_F(TwoPageForm, CopiesGrowShrinkAndCloseUp) {
  Form& form = *doc.findForm("F1");
  form.setCopyCount(3);
  put(0, 1);
  put(1, 2);
  put(2, 3);
  doc.findPage("F1")->setLabelArguments(1, 2, {"last"});

  form.removeCopy(1);
  EXPECT_EQ(form.copyCount(), 2);
  EXPECT_EQ(at(1), Decimal(3));
  EXPECT_EQ(doc.findPage("F1")->labelArguments(1, 1), std::vector<std::string>{"last"});

  form.setCopyCount(0);  // a form keeps one copy
  EXPECT_EQ(form.copyCount(), 1);
  EXPECT_EQ(at(0), Decimal(1));
  form.removeCopy(0);  // removing the only copy empties it
  EXPECT_TRUE(at(0).isBlank());
}

TEST_F(TwoPageForm, StoreReportsChangesAndIgnoresWhatCannotHold) {
  PageInstance& page = *doc.findPage("F1");
  const Element& amountField = *first->find("Amount");
  EXPECT_TRUE(doc.store(page, amountField, 0, Value(dec("1.50"))));
  EXPECT_FALSE(doc.store(page, amountField, 0, Value(dec("1.50"))));
  EXPECT_TRUE(doc.store(page, amountField, 0, Value(dec("1.5"))));  // the scale is part of the value
  EXPECT_FALSE(doc.store(page, amountField, 7, Value(Decimal(1))));
  EXPECT_EQ(doc.findPage("F1_2")->cell("Anything", 0), nullptr);
}

TEST_F(TwoPageForm, FormsAndPagesAreFoundByIdUntilRemoved) {
  EXPECT_EQ(&doc.addForm("F1", false), doc.findForm("F1"));  // adding again returns the form
  EXPECT_NE(doc.findPage("F1_2"), nullptr);
  EXPECT_EQ(&doc.findPage("F1_2")->form(), doc.findForm("F1"));
  EXPECT_TRUE(doc.removeForm("F1"));
  EXPECT_FALSE(doc.removeForm("F1"));
  EXPECT_EQ(doc.findPage("F1"), nullptr);
  EXPECT_EQ(doc.findPage("F1_2"), nullptr);
}

TEST(SystemValues, UnsetKeysReadBlankAndKeysAreCaseSensitive) {
  Document doc;
  doc.setSystemValue("Province", Value(Decimal(5)));
  EXPECT_EQ(doc.systemValue("Province").asDecimal(), Decimal(5));
  EXPECT_TRUE(doc.systemValue("province").isBlank());
  doc.setSystemValue("Province", Value(Decimal(8)));
  EXPECT_EQ(doc.systemValue("Province").asDecimal(), Decimal(8));
}

TEST(DoNotPrintLine, IsNamedAfterItsScript) {
  Document doc;
  Page& page = doc.createPage({.Name = "FS_Notes"});
  const Element& line = page.add(DoNotPrintLineArgs{
      .Y = 10, .fY = 12, .Script = {"FS_Notes_seeFlexDoNotPrintLine1646_Script:", [](ExecutionContext&) {}}});
  EXPECT_EQ(line.name(), "seeFlexDoNotPrintLine1646");
  EXPECT_EQ(page.find("seeFlexDoNotPrintLine1646"), &line);
  EXPECT_EQ(line.valueKind(), ValueKind::Flag);
}

}  // namespace
}  // namespace morvane
