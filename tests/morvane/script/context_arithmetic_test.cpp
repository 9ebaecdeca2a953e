// Tests of the context's arithmetic, lists, comparisons and conversions:
// blank operands, texts carried by amounts, zero divisors and number forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "morvane/script/context.h"

namespace morvane {
namespace {

Decimal D(std::string_view text) { return Decimal::parse(text).value(); }

// An amount read from a text field: the number with the text as typed.
const Decimal kBusinessNumber = Decimal::fromText("012345678");
const double kNotANumber = std::numeric_limits<double>::quiet_NaN();

class ArithmeticTest : public ::testing::Test {
 protected:
  Document doc;
  ReturnServices services{.document = &doc};
  ExecutionContext ctx{services, ScriptBinding{}};
};

struct AmountCase {
  const char* name;
  std::function<Decimal(ExecutionContext&)> compute;
  const char* expected;
};

// Every result is a plain amount: never blank, carrying no text.
void expectAmounts(ExecutionContext& ctx, const std::vector<AmountCase>& cases) {
  for (const AmountCase& row : cases) {
    SCOPED_TRACE(row.name);
    const Decimal result = row.compute(ctx);
    EXPECT_FALSE(result.isBlank());
    EXPECT_FALSE(result.payload().has_value());
    EXPECT_EQ(result, D(row.expected)) << result.toString();
  }
}

TEST_F(ArithmeticTest, ArithmeticReadsBlankAsZeroAndStaysExact) {
  const std::vector<AmountCase> cases = {
      {"blank plus blank is zero", [](auto& c) { return c.add(Decimal(), Decimal()); }, "0"},
      {"decimal sum is exact", [](auto& c) { return c.add(D("0.1"), D("0.2")); }, "0.3"},
      {"a rate given as a number is its short form", [](auto& c) { return c.add(D("1"), 0.16); }, "1.16"},
      {"number first", [](auto& c) { return c.add(0.1, D("0.2")); }, "0.3"},
      {"amount carrying a text adds its number", [](auto& c) { return c.add(kBusinessNumber, 0.0); }, "12345678"},
      {"blank minus a number", [](auto& c) { return c.subtract(Decimal(), 5.0); }, "-5"},
      {"one less a share", [](auto& c) { return c.subtract(1.0, D("0.25")); }, "0.75"},
      {"amount less amount", [](auto& c) { return c.subtract(D("10.00"), D("0.5")); }, "9.5"},
      {"rate times amount", [](auto& c) { return c.multiply(D("1.5"), 0.16); }, "0.24"},
      {"number times blank", [](auto& c) { return c.multiply(3.0, Decimal()); }, "0"},
      {"amount times amount", [](auto& c) { return c.multiply(D("-2"), D("0.5")); }, "-1"},
      {"quotient keeps its fraction", [](auto& c) { return c.Divide(D("10"), D("4")); }, "2.5"},
      {"quotient to 34 digits",
       [](auto& c) { return c.Divide(D("1"), D("3")); }, "0.3333333333333333333333333333333333"},
      {"numbers divided", [](auto& c) { return c.Divide(100.0, 28.0); }, "3.571428571428571428571428571428571"},
      {"number by amount", [](auto& c) { return c.Divide(1.0, D("0.8")); }, "1.25"},
      {"amount by number", [](auto& c) { return c.Divide(D("7"), 2.0); }, "3.5"},
      {"zero divisor gives 0", [](auto& c) { return c.Divide(D("5"), D("0")); }, "0"},
      {"blank divisor gives 0", [](auto& c) { return c.Divide(D("5"), Decimal()); }, "0"},
      {"0 by 0 gives 0", [](auto& c) { return c.Divide(0.0, 0.0); }, "0"},
      {"small divide by number", [](auto& c) { return c.divide(D("7"), 2.0); }, "3.5"},
      {"small divide by zero", [](auto& c) { return c.divide(D("7"), D("0")); }, "0"},
      {"negated blank", [](auto& c) { return c.negate(Decimal()); }, "0"},
      {"negated number", [](auto& c) { return c.negate(1.0); }, "-1"},
      {"negated amount", [](auto& c) { return c.negate(D("-3")); }, "3"},
      {"absolute", [](auto& c) { return c.Absolute(D("-4.5")); }, "4.5"},
      {"absolute of blank", [](auto& c) { return c.Absolute(Decimal()); }, "0"},
      {"floor of a negative", [](auto& c) { return c.Floor(D("-1.5")); }, "-2"},
      {"floor of a positive", [](auto& c) { return c.Floor(D("1.99")); }, "1"},
      {"floor of blank", [](auto& c) { return c.Floor(Decimal()); }, "0"},
      {"half rounds up", [](auto& c) { return c.Round(D("2.5"), 0); }, "3"},
      {"negative half rounds away from zero", [](auto& c) { return c.Round(D("-2.5"), 0); }, "-3"},
      {"cents", [](auto& c) { return c.Round(D("2.345"), 2); }, "2.35"},
      {"below the half", [](auto& c) { return c.Round(D("1234.4999"), 0); }, "1234"},
      {"places taken whole", [](auto& c) { return c.Round(D("0.125"), 2.9); }, "0.13"},
      {"rounded blank", [](auto& c) { return c.Round(Decimal(), 2); }, "0"},
  };
  expectAmounts(ctx, cases);
}

TEST_F(ArithmeticTest, ListsSumCountAndBound) {
  const std::vector<AmountCase> cases = {
      {"empty sum", [](auto& c) { return c.Sum("T2", {}); }, "0"},
      {"sum with a blank", [](auto& c) { return c.Sum("T2", {D("1.10"), Decimal(), D("-0.10")}); }, "1"},
      {"sum of a text-carrying amount", [](auto& c) { return c.Sum("T2", {kBusinessNumber}); }, "12345678"},
      {"floor at zero", [](auto& c) { return c.Maximum(0.0, {D("-5"), D("-2")}); }, "0"},
      {"number alone is its own maximum", [](auto& c) { return c.Maximum(7.0, {}); }, "7"},
      {"blank counts as zero in a maximum", [](auto& c) { return c.Maximum({D("-5"), Decimal(), D("-2")}); }, "0"},
      {"largest of negatives", [](auto& c) { return c.Maximum({D("-5"), D("-2")}); }, "-2"},
      {"maximum drops a carried text", [](auto& c) { return c.Maximum({kBusinessNumber}); }, "12345678"},
      {"empty maximum", [](auto& c) { return c.Maximum({}); }, "0"},
      {"smallest below the cap", [](auto& c) { return c.Minimum(1.0, {D("1.5"), D("0.75")}); }, "0.75"},
      {"cap at one", [](auto& c) { return c.Minimum(1.0, {D("3")}); }, "1"},
      {"number alone is its own minimum", [](auto& c) { return c.Minimum(7.0, {}); }, "7"},
      {"blank counts as zero in a minimum", [](auto& c) { return c.Minimum({D("4"), Decimal(), D("2")}); }, "0"},
      {"empty minimum", [](auto& c) { return c.Minimum({}); }, "0"},
      {"blanks, zeros and NO count nothing",
       [](auto& c) { return c.Count("S50", {"", Decimal(), D("0.00"), false, Decimal::fromText("0")}); }, "0"},
      {"a filled text counts", [](auto& c) { return c.Count("S50", {"Smith"}); }, "1"},
      {"an amount read from a name counts as the name",
       [](auto& c) { return c.Count("S50", {Decimal::fromText("NA")}); }, "1"},
      {"the text of a zero is filled", [](auto& c) { return c.Count("S50", {"0"}); }, "1"},
      {"a text of one blank is filled", [](auto& c) { return c.Count("S50", {" "}); }, "1"},
      {"non-zero amounts and YES count",
       [](auto& c) { return c.Count("S50", {D("2"), true, D("-0.01"), false}); }, "3"},
  };
  expectAmounts(ctx, cases);
}

TEST_F(ArithmeticTest, ComparisonsAreExactWithBlankAsZero) {
  struct Case {
    const char* name;
    std::function<bool(ExecutionContext&)> compare;
    bool expected;
  };
  const Case cases[] = {
      {"blank is not above zero", [](auto& c) { return c.gt(Decimal(), 0.0); }, false},
      {"a cent is above zero", [](auto& c) { return c.gt(D("0.01"), 0.0); }, true},
      {"dates compare as numbers", [](auto& c) { return c.gt(D("2025.182"), D("2025.181")); }, true},
      {"blank is at least zero", [](auto& c) { return c.gtEquals(Decimal(), 0.0); }, true},
      {"scale does not matter", [](auto& c) { return c.gtEquals(D("1.00"), D("1")); }, true},
      {"below by a cent", [](auto& c) { return c.lt(D("-0.01"), 0.0); }, true},
      {"blank is not below blank", [](auto& c) { return c.lt(Decimal(), Decimal()); }, false},
      {"a rate equals its number", [](auto& c) { return c.ltEquals(D("0.16"), 0.16); }, true},
      {"above is not at most", [](auto& c) { return c.ltEquals(D("5"), D("4.99")); }, false},
      {"blank equals zero", [](auto& c) { return c.equals(Decimal(), 0.0); }, true},
      {"equal whatever the scale", [](auto& c) { return c.equals(D("1.10"), 1.1); }, true},
      {"a double near 0.3 is not 0.3",
       [](auto& c) { return c.equals(D("0.30000000000000004"), 0.3); }, false},
      {"sum of tenths is exact", [](auto& c) { return c.equals(D("0.3"), c.add(D("0.1"), D("0.2"))); }, true},
      {"copy index equals an amount", [](auto& c) { return c.equals(std::int32_t{2}, D("2.0")); }, true},
      {"text-carrying amount compares its number",
       [](auto& c) { return c.equals(Decimal::fromText("0012"), 12.0); }, true},
      {"same number is not unequal", [](auto& c) { return c.notEquals(D("1"), 1.0); }, false},
      {"blank is not unequal to zero", [](auto& c) { return c.notEquals(Decimal(), D("0")); }, false},
      {"number first unequal", [](auto& c) { return c.notEquals(0.0, D("0.001")); }, true},
      {"bang of blank", [](auto& c) { return c.bang(Decimal()); }, true},
      {"bang of zero with decimals", [](auto& c) { return c.bang(D("0.00")); }, true},
      {"bang of a negative", [](auto& c) { return c.bang(D("-1")); }, false},
      {"bang of a text that spells no number", [](auto& c) { return c.bang(Decimal::fromText("NA")); }, true},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.compare(ctx), row.expected);
  }
}

// Expected texts are what a text read of the result shows: "" is blank, and
// a text carried along would show instead of the number.
TEST_F(ArithmeticTest, ConversionsToAmounts) {
  struct Case {
    const char* name;
    std::function<Decimal(ExecutionContext&)> convert;
    const char* expectedText;
  };
  const Case cases[] = {
      {"a date value keeps its digits", [](auto& c) { return c.ToDecimal(2011.182); }, "2011.182"},
      {"a non-number is zero", [](auto& c) { return c.ToDecimal(kNotANumber); }, "0"},
      {"YES", [](auto& c) { return c.ToDecimalBool(true); }, "1"},
      {"NO", [](auto& c) { return c.ToDecimalBool(false); }, "0"},
      {"empty text is a blank rate", [](auto& c) { return c.ToDecimalStr(""); }, ""},
      {"text of a rate", [](auto& c) { return c.ToDecimalStr("0.05"); }, "0.05"},
      {"text of a code", [](auto& c) { return c.ToDecimalStr("02"); }, "2"},
      {"text that spells no number is blank", [](auto& c) { return c.ToDecimalStr("NA"); }, ""},
      {"value of a text without digits is 0", [](auto& c) { return c.Value("NA"); }, "0"},
      {"value of the empty text is 0", [](auto& c) { return c.Value(""); }, "0"},
      {"value of a row-list entry", [](auto& c) { return c.Value("0312"); }, "312"},
      {"value keeps the decimals written", [](auto& c) { return c.Value("12.50"); }, "12.50"},
      {"value of a negative", [](auto& c) { return c.Value("-3"); }, "-3"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.convert(ctx).text(), row.expectedText);
  }
}

TEST_F(ArithmeticTest, ConversionsToFlagsAndWholeNumbers) {
  struct FlagCase {
    const char* name;
    std::function<bool(ExecutionContext&)> convert;
    bool expected;
  };
  const FlagCase flags[] = {
      {"non-zero amount", [](auto& c) { return c.ToBool(D("0.01")); }, true},
      {"blank amount", [](auto& c) { return c.ToBool(Decimal()); }, false},
      {"zero number", [](auto& c) { return c.ToBool(0.0); }, false},
      {"negative number", [](auto& c) { return c.ToBool(-0.5); }, true},
      {"non-number", [](auto& c) { return c.ToBool(kNotANumber); }, false},
      {"empty text", [](auto& c) { return c.ToBool(""); }, false},
      {"text 1", [](auto& c) { return c.ToBool("1"); }, true},
      {"text 0.00", [](auto& c) { return c.ToBool("0.00"); }, false},
      {"text no", [](auto& c) { return c.ToBool("no"); }, false},
      {"a business number", [](auto& c) { return c.ToBool("123456782RC0001"); }, true},
  };
  for (const FlagCase& row : flags) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.convert(ctx), row.expected);
  }

  struct WholeCase {
    const char* name;
    std::function<std::int32_t(ExecutionContext&)> convert;
    std::int32_t expected;
  };
  const WholeCase wholes[] = {
      {"truncates", [](auto& c) { return c.ToInt(D("3.99")); }, 3},
      {"truncates toward zero", [](auto& c) { return c.ToInt(D("-3.99")); }, -3},
      {"blank", [](auto& c) { return c.ToInt(Decimal()); }, 0},
      {"too large", [](auto& c) { return c.ToInt(D("1E+12")); }, std::numeric_limits<std::int32_t>::max()},
      {"too small", [](auto& c) { return c.ToInt(-1e12); }, std::numeric_limits<std::int32_t>::min()},
      {"number", [](auto& c) { return c.ToInt(7.9); }, 7},
      {"non-number", [](auto& c) { return c.ToInt(kNotANumber); }, 0},
  };
  for (const WholeCase& row : wholes) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.convert(ctx), row.expected);
  }
}

TEST_F(ArithmeticTest, FixedDecimalTextsAndChoices) {
  struct Case {
    const char* name;
    std::function<std::string(ExecutionContext&)> render;
    const char* expected;
  };
  const Case cases[] = {
      {"pads decimals", [](auto& c) { return c.String(D("45.5"), 2); }, "45.50"},
      {"rounds to the decimals", [](auto& c) { return c.String(D("2.345"), 2); }, "2.35"},
      {"blank is zero", [](auto& c) { return c.String(Decimal(), 0); }, "0"},
      {"copy number", [](auto& c) { return c.String(7.0, 0); }, "7"},
      {"decimals below zero mean none", [](auto& c) { return c.String(D("1.5"), -1); }, "2"},
      {"text when YES", [](auto& c) { return c.If(true, "a", "b"); }, "a"},
      {"empty text on copy 0", [](auto& c) { return c.IfNum(0.0, "previous", ""); }, ""},
      {"previous text on a later copy", [](auto& c) { return c.IfNum(3.0, "previous", ""); }, "previous"},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.render(ctx), row.expected);
  }

  EXPECT_EQ(ctx.If(false, D("1"), 2.0), D("2"));
  EXPECT_EQ(ctx.If(true, 0.5, Decimal()), D("0.5"));
  EXPECT_TRUE(ctx.If(false, 0.5, Decimal()).isBlank()) << "the value chosen passes unchanged";
}

}  // namespace
}  // namespace morvane
