// The terse page builder: what it passes to the engine for each element kind
// when a page names only what differs from the kind's usual values.
#include "morvane/script/page_builder.h"

#include <gtest/gtest.h>

#include "morvane/script/context.h"
#include "morvane/script/declared_copy.h"

namespace morvane::builder {
namespace {

void someScript(ExecutionContext&) {}

// A style whose every font, formatter and colour is its own object, so that
// each default can be told apart.
struct TestStyle {
  Font text, caption;
  Formatter keyedAmount, calculatedAmount, number, scriptLabel, flag, plain;
  Colour captionText, captionFill, boxBody;
  PageStyle style{.text = &text, .keyedAmount = &keyedAmount, .calculatedAmount = &calculatedAmount,
                  .number = &number, .scriptLabel = &scriptLabel, .flag = &flag, .plain = &plain,
                  .caption = &caption, .captionText = &captionText, .captionFill = &captionFill,
                  .boxBody = &boxBody};
};

class Builder : public ::testing::Test {
 protected:
  template <class Args>
  const Args& args(std::string_view name) const {
    const Element* element = g.page()->find(name);
    EXPECT_NE(element, nullptr) << name;
    const Args* found = element ? element->argsAs<Args>() : nullptr;
    EXPECT_NE(found, nullptr) << name;
    static const Args kNone{};
    return found ? *found : kNone;
  }
  const Element& last() const { return g.page()->elements().back(); }

  TestStyle s;
  Document doc;
  PageBuilder g{doc, s.style, {.Name = "Fx"}};
};

TEST_F(Builder, ScriptsAreNamedAfterThePageAndTheElement) {
  g.field({.name = "Line100", .at = {10, 10}, .script = &someScript});
  g.field({.name = "Line110", .at = {10, 30}});
  g.band({.name = "seeFlexDoNotPrintLine7", .y = 50, .script = &someScript});
  g.band({.y = 70});

  EXPECT_EQ(args<UserEntryFieldArgs>("Line100").ScriptSel.name, "Fx_Line100_Script:");
  EXPECT_TRUE(args<UserEntryFieldArgs>("Line100").HasScript);
  EXPECT_FALSE(args<UserEntryFieldArgs>("Line110").ScriptSel);
  EXPECT_FALSE(args<UserEntryFieldArgs>("Line110").HasScript);
  // A do-not-print line is found under the name its selector carries.
  const Element* band = g.page()->find("seeFlexDoNotPrintLine7");
  ASSERT_NE(band, nullptr);
  EXPECT_EQ(band->script().name, "Fx_seeFlexDoNotPrintLine7_Script:");
  EXPECT_FALSE(last().hasScript());
}

TEST_F(Builder, FrenchLayoutEqualsTheEnglishUnlessGiven) {
  g.label({.name = "Same", .at = {40, 60}, .size = {200, 16}, .text = "A", .frText = "B"});
  g.label({.name = "Moved", .at = {40, 80}, .frAt = At{24, 82}, .size = {200, 16}, .frSize = Size{260, 18},
           .text = "A", .frText = "B"});
  g.line({.from = {1, 2}, .to = {3, 4}});

  const auto& same = args<LabelArgs>("Same");
  EXPECT_EQ(std::tie(same.frX, same.frY, same.FrWidth, same.FrHeight), std::tie(same.X, same.Y, same.Width, same.Height));
  const auto& moved = args<LabelArgs>("Moved");
  EXPECT_EQ(std::tie(moved.X, moved.Y, moved.Width, moved.Height), std::make_tuple(40, 80, 200, 16));
  EXPECT_EQ(std::tie(moved.frX, moved.frY, moved.FrWidth, moved.FrHeight), std::make_tuple(24, 82, 260, 18));
  const auto* line = last().argsAs<LineArgs>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(std::tie(line->fX, line->fY, line->fX1, line->fY1), std::make_tuple(1, 2, 3, 4));
}

TEST_F(Builder, EntryFlagsFollowTheScriptUnlessGiven) {
  struct Row {
    const char* name;
    ScriptFn script;
    std::optional<bool> dataEntry;
    std::optional<bool> calculated;
    bool expectDataEntry;
    bool expectCalculated;
  };
  // clang-format off
  const Row rows[] = {
    { "Keyed",      nullptr,     {},    {},    true,  false },
    { "Calculated", &someScript, {},    {},    false, true  },
    { "Proposal",   &someScript, true,  false, true,  false },  // a script's value the user may type over
    { "Fixed",      nullptr,     false, true,  false, true  },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    g.field({.name = row.name, .script = row.script, .dataEntry = row.dataEntry, .calculated = row.calculated});
    const auto& field = args<UserEntryFieldArgs>(row.name);
    EXPECT_EQ(field.DataEntry, row.expectDataEntry);
    EXPECT_EQ(field.TabStop, row.expectDataEntry);
    EXPECT_EQ(field.IsCalculated, row.expectCalculated);
    EXPECT_EQ(field.HasScript, row.script != nullptr);

    const std::string check = std::string(row.name) + "Check";
    g.check({.name = check, .script = row.script, .dataEntry = row.dataEntry, .calculated = row.calculated});
    const auto& box = args<CheckBoxArgs>(check);
    EXPECT_EQ(box.DataEntry, row.expectDataEntry);
    EXPECT_EQ(box.TabStop, row.expectDataEntry);
    EXPECT_EQ(box.IsCalculated, row.expectCalculated);
  }
}

TEST_F(Builder, EachKindGetsTheStylesFontAndFormat) {
  g.field({.name = "Keyed"});
  g.field({.name = "Calculated", .script = &someScript});
  g.hidden({.name = "Hidden"});
  g.function({.name = "Function", .script = &someScript});
  g.check({.name = "Check"});
  g.radio({.name = "Radio", .group = "G"});
  g.combo({.name = "Combo", .collection = "Provinces"});
  g.scriptLabel({.name = "ScriptLabel", .script = &someScript});
  g.label({.name = "Label"});
  g.barCode({.name = "Symbol"});
  g.box({.at = {1, 1}, .size = {10, 10}});

  EXPECT_EQ(args<UserEntryFieldArgs>("Keyed").TaxFormat, &s.keyedAmount);
  EXPECT_EQ(args<UserEntryFieldArgs>("Calculated").TaxFormat, &s.calculatedAmount);
  EXPECT_EQ(args<UserEntryFieldArgs>("Keyed").TaxFont, &s.text);
  EXPECT_EQ(args<NullArgs>("Hidden").TaxFormat, &s.number);
  EXPECT_EQ(args<PageFunctionArgs>("Function").TaxFormat, &s.number);
  EXPECT_TRUE(args<PageFunctionArgs>("Function").Register);
  EXPECT_EQ(args<CheckBoxArgs>("Check").TaxFormat, &s.flag);
  EXPECT_EQ(args<RadioButtonArgs>("Radio").TaxFormat, &s.flag);
  EXPECT_EQ(args<RadioButtonArgs>("Radio").Displayability, "DisplayAndPrint");
  EXPECT_EQ(args<ComboboxArgs>("Combo").TaxFormat, &s.plain);
  EXPECT_EQ(args<ComboboxArgs>("Combo").CollectionName, "Provinces");
  EXPECT_EQ(args<Pdf417Args>("Symbol").TaxFormat, &s.plain);
  EXPECT_EQ(args<ScriptLabelArgs>("ScriptLabel").TaxFormat, &s.scriptLabel);
  EXPECT_FALSE(args<ScriptLabelArgs>("ScriptLabel").FrScriptSel);
  EXPECT_EQ(args<LabelArgs>("Label").TaxFont, &s.text);

  const auto* box = last().argsAs<RectangleArgs>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->CaptionFont, &s.caption);
  EXPECT_EQ(box->captionTextColor, &s.captionText);
  EXPECT_EQ(box->captionFillColor, &s.captionFill);
  EXPECT_EQ(box->bodyFillColor, &s.boxBody);
  EXPECT_EQ(box->rectType, 2);
}

TEST_F(Builder, ADeclaredCopyIsCalculatedAndBoundToTheCopyScript) {
  g.field({.name = "Amount", .copyOf = "T2_4.Line410"});
  g.hidden({.name = "Hidden", .copyOf = "ID.Line950"});
  g.check({.name = "Check", .copyOf = "ID.Canadian"});
  g.radio({.name = "Radio", .group = "G", .copyOf = "ID.CCPC"});
  g.field({.name = "Proposal", .copyOf = "T2_4.Line410", .dataEntry = true, .calculated = true});

  const auto& amount = args<UserEntryFieldArgs>("Amount");
  EXPECT_FALSE(amount.DataEntry);
  EXPECT_TRUE(amount.IsCalculated);
  EXPECT_TRUE(amount.HasScript);
  EXPECT_EQ(amount.TaxFormat, &s.calculatedAmount);
  EXPECT_FALSE(args<CheckBoxArgs>("Check").DataEntry);
  EXPECT_TRUE(args<CheckBoxArgs>("Check").IsCalculated);
  EXPECT_TRUE(args<RadioButtonArgs>("Radio").IsCalculated);
  EXPECT_TRUE(args<UserEntryFieldArgs>("Proposal").DataEntry);
  for (const char* name : {"Amount", "Hidden", "Check", "Radio", "Proposal"}) {
    SCOPED_TRACE(name);
    const Element* element = g.page()->find(name);
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->script().name, std::string("Fx_") + name + "_Script:");
    EXPECT_EQ(element->script().fn, &copyDeclaredSource);
  }
  EXPECT_EQ(g.page()->find("Hidden")->copySource(), "ID.Line950");
  EXPECT_DEATH(g.field({.name = "Both", .script = &someScript, .copyOf = "ID.Line950"}), "no script of its own");
}

TEST_F(Builder, DiagnosticsRegisterEvenWhenTheListIsEmpty) {
  EXPECT_FALSE(g.page()->hasDiagnostics());
  g.registerDiagnostics({});
  EXPECT_TRUE(g.page()->hasDiagnostics());
}

TEST(DotLeader, AppendsTheGivenNumberOfPairs) {
  EXPECT_EQ(withDotLeader("Fees paid", 2), "Fees paid . .");
  EXPECT_EQ(withDotLeader("Notes:", 0), "Notes:");
  EXPECT_EQ(withDotLeader("", 1), " .");
}

}  // namespace
}  // namespace morvane::builder
