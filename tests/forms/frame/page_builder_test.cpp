// The terse page builder: what it passes to the engine for each element kind
// when a page names only what differs from the kind's usual values.
#include <gtest/gtest.h>

#include "frame/page_builder.h"
#include "frame/styles/TaxColorsT22025.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {
namespace {

using morvane::Element;
using morvane::ExecutionContext;

void someScript(ExecutionContext&) {}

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

  morvane::Document doc;
  PageBuilder g{doc, {.Name = "Fx"}};
};

TEST_F(Builder, ScriptsAreNamedAfterThePageAndTheElement) {
  g.field({.name = "Line100", .at = {10, 10}, .script = &someScript});
  g.field({.name = "Line110", .at = {10, 30}});
  g.band({.name = "seeFlexDoNotPrintLine7", .y = 50, .script = &someScript});
  g.band({.y = 70});

  EXPECT_EQ(args<morvane::UserEntryFieldArgs>("Line100").ScriptSel.name, "Fx_Line100_Script:");
  EXPECT_TRUE(args<morvane::UserEntryFieldArgs>("Line100").HasScript);
  EXPECT_FALSE(args<morvane::UserEntryFieldArgs>("Line110").ScriptSel);
  EXPECT_FALSE(args<morvane::UserEntryFieldArgs>("Line110").HasScript);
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

  const auto& same = args<morvane::LabelArgs>("Same");
  EXPECT_EQ(std::tie(same.frX, same.frY, same.FrWidth, same.FrHeight), std::tie(same.X, same.Y, same.Width, same.Height));
  const auto& moved = args<morvane::LabelArgs>("Moved");
  EXPECT_EQ(std::tie(moved.X, moved.Y, moved.Width, moved.Height), std::make_tuple(40, 80, 200, 16));
  EXPECT_EQ(std::tie(moved.frX, moved.frY, moved.FrWidth, moved.FrHeight), std::make_tuple(24, 82, 260, 18));
  const auto* line = last().argsAs<morvane::LineArgs>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(std::tie(line->fX, line->fY, line->fX1, line->fY1), std::make_tuple(1, 2, 3, 4));
}

TEST_F(Builder, EntryFlagsFollowTheScriptUnlessGiven) {
  struct Row {
    const char* name;
    morvane::ScriptFn script;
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
    const auto& field = args<morvane::UserEntryFieldArgs>(row.name);
    EXPECT_EQ(field.DataEntry, row.expectDataEntry);
    EXPECT_EQ(field.TabStop, row.expectDataEntry);
    EXPECT_EQ(field.IsCalculated, row.expectCalculated);
    EXPECT_EQ(field.HasScript, row.script != nullptr);

    const std::string check = std::string(row.name) + "Check";
    g.check({.name = check, .script = row.script, .dataEntry = row.dataEntry, .calculated = row.calculated});
    const auto& box = args<morvane::CheckBoxArgs>(check);
    EXPECT_EQ(box.DataEntry, row.expectDataEntry);
    EXPECT_EQ(box.TabStop, row.expectDataEntry);
    EXPECT_EQ(box.IsCalculated, row.expectCalculated);
  }
}

TEST_F(Builder, EachKindGetsItsUsualFontAndFormat) {
  g.field({.name = "Keyed"});
  g.field({.name = "Calculated", .script = &someScript});
  g.hidden({.name = "Hidden"});
  g.function({.name = "Function", .script = &someScript});
  g.check({.name = "Check"});
  g.radio({.name = "Radio", .group = "G"});
  g.combo({.name = "Combo", .collection = "Provinces"});
  g.scriptLabel({.name = "ScriptLabel", .script = &someScript});
  g.label({.name = "Label"});
  g.box({.at = {1, 1}, .size = {10, 10}});

  EXPECT_EQ(args<morvane::UserEntryFieldArgs>("Keyed").TaxFormat, TaxFormatsT22025::CurrencyFormatter1());
  EXPECT_EQ(args<morvane::UserEntryFieldArgs>("Calculated").TaxFormat, TaxFormatsT22025::CurrencyFormatter2());
  EXPECT_EQ(args<morvane::UserEntryFieldArgs>("Keyed").TaxFont, TaxFontsT22025::Font3());
  EXPECT_EQ(args<morvane::NullArgs>("Hidden").TaxFormat, TaxFormatsT22025::NumericFormatter2());
  EXPECT_TRUE(args<morvane::PageFunctionArgs>("Function").Register);
  EXPECT_EQ(args<morvane::CheckBoxArgs>("Check").TaxFormat, TaxFormatsT22025::DefaultFormatter1());
  EXPECT_EQ(args<morvane::RadioButtonArgs>("Radio").TaxFormat, TaxFormatsT22025::DefaultFormatter1());
  EXPECT_EQ(args<morvane::RadioButtonArgs>("Radio").Displayability, "DisplayAndPrint");
  EXPECT_EQ(args<morvane::ComboboxArgs>("Combo").CollectionName, "Provinces");
  EXPECT_EQ(args<morvane::ScriptLabelArgs>("ScriptLabel").TaxFormat, TaxFormatsT22025::DefaultFormatter1());
  EXPECT_FALSE(args<morvane::ScriptLabelArgs>("ScriptLabel").FrScriptSel);
  EXPECT_EQ(args<morvane::LabelArgs>("Label").TaxFont, TaxFontsT22025::Font3());

  const auto* box = last().argsAs<morvane::RectangleArgs>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->CaptionFont, TaxFontsT22025::Font4());
  EXPECT_EQ(box->captionTextColor, TaxColorsT22025::Color1());
  EXPECT_EQ(box->captionFillColor, TaxColorsT22025::Color2());
  EXPECT_EQ(box->bodyFillColor, TaxColorsT22025::Color3());
  EXPECT_EQ(box->rectType, 2);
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
}  // namespace sabrenix
