// Tests of Decimal: exactness, the blank state, the scale, parsing and
// rendering, rounding at halves, division by zero and the text payload.
#include "morvane/values/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "decimal_literal.h"

namespace morvane {
namespace {

using morvane::testing::d;

TEST(DecimalTest, ParsesAndRendersKeepingTheScale) {
  struct Case {
    const char* name;
    const char* text;
    std::string rendered;
    int scale;
  };
  const Case cases[] = {
      {"tenth", "0.1", "0.1", 1},
      {"date value keeps its trailing zero", "2025.010", "2025.010", 3},
      {"amount with cents", "-45.50", "-45.50", 2},
      {"explicit plus sign", "+3", "3", 0},
      {"positive exponent renders plain digits", "1E+3", "1000", -3},
      {"negative exponent", "1e-2", "0.01", 2},
      {"surrounding spaces", "  12.5 ", "12.5", 1},
      {"no digit before the point", ".5", "0.5", 1},
      {"no digit after the point", "5.", "5", 0},
      {"negative zero renders as zero", "-0", "0", 0},
      {"zero with a scale", "0.000", "0.000", 3},
      {"leading zeros are not significant", "007.25", "7.25", 2},
      {"34 significant digits", "1234567890123456789012345678901234", "1234567890123456789012345678901234", 0},
      {"35th digit a zero before the point", "12345678901234567890123456789012340",
       "12345678901234567890123456789012340", -1},
      {"zeros past 34 digits after the point are dropped", "1.0000000000000000000000000000000000000",
       "1.000000000000000000000000000000000", 33},
      {"exponent beyond the encoding's folds into the coefficient", "1E+6144", "1" + std::string(6144, '0'), -6111},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<Decimal> parsed = Decimal::parse(c.text);
    ASSERT_TRUE(parsed.has_value());
    EXPECT_FALSE(parsed->isBlank());
    EXPECT_EQ(parsed->toString(), c.rendered);
    EXPECT_EQ(parsed->scale(), c.scale);
  }
}

TEST(DecimalTest, RefusesMalformedText) {
  const char* const cases[] = {
      "",                                     // nothing
      "   ",                                  // spaces only
      "abc",                                  // no number
      "1.2.3",                                // two points
      "--1",                                  // two signs
      "1e",                                   // exponent without digits
      "e5",                                   // exponent without a number
      ".",                                    // point alone
      "1,000",                                // grouping is for fromText
      "12 34",                                // space inside
      "$5",                                   // currency is for fromText
      "12345678901234567890123456789012345",  // 35 significant digits
      "1.00000000000000000000000000000000001",  // a digit past 34 that is not zero
      "1E+7000",                              // beyond the range of the type
      "1E-7000",                              // below the smallest step
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(Decimal::parse(text).has_value());
  }
}

TEST(DecimalTest, ArithmeticIsExactAndKeepsTheScale) {
  enum class Op { Add, Subtract, Multiply, Divide };
  struct Case {
    const char* name;
    Decimal a;
    Op op;
    Decimal b;
    const char* expected;
  };
  const Case cases[] = {
      {"0.1 + 0.2 is exactly 0.3", d("0.1"), Op::Add, d("0.2"), "0.3"},
      {"sum keeps the finer scale", d("1.10"), Op::Add, d("2.2"), "3.30"},
      {"product adds the scales", d("45.50"), Op::Multiply, d("2"), "91.00"},
      {"exact quotient", d("10"), Op::Divide, d("4"), "2.5"},
      {"quotient keeps the dividend's scale", d("6.00"), Op::Divide, d("2"), "3.00"},
      {"inexact quotient carries 34 digits", d("1"), Op::Divide, d("3"), "0.3333333333333333333333333333333333"},
      {"100 / 28", d("100"), Op::Divide, d("28"), "3.571428571428571428571428571428571"},
      {"division by zero gives 0", d("5"), Op::Divide, d("0"), "0"},
      {"zero by zero gives 0", d("0"), Op::Divide, d("0.00"), "0"},
      {"division by blank gives 0", d("5"), Op::Divide, Decimal(), "0"},
      {"blank reads as 0", Decimal(), Op::Add, d("2.50"), "2.50"},
      {"blank and blank give 0", Decimal(), Op::Add, Decimal(), "0"},
      {"day of a date value", d("2025.365"), Op::Subtract, d("2025"), "0.365"},
      {"signs", d("-2"), Op::Multiply, d("3"), "-6"},
      {"no negative zero", d("0"), Op::Multiply, d("-1"), "0"},
      {"rounds only at 34 digits", d("9999999999999999999999999999999999"), Op::Add, d("1"),
       "10000000000000000000000000000000000"},
      {"overflow gives 0", d("9E+6144"), Op::Multiply, d("10"), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Decimal result;
    switch (c.op) {
      case Op::Add: result = c.a + c.b; break;
      case Op::Subtract: result = c.a - c.b; break;
      case Op::Multiply: result = c.a * c.b; break;
      case Op::Divide: result = c.a / c.b; break;
    }
    EXPECT_FALSE(result.isBlank());
    EXPECT_FALSE(result.payload().has_value());
    EXPECT_EQ(result.toString(), c.expected);
  }
}

TEST(DecimalTest, CompoundAssignment) {
  Decimal total;
  total += d("1.25");
  total += d("2.75");
  total -= d("0.5");
  EXPECT_EQ(total.toString(), "3.50");
}

TEST(DecimalTest, ComparesNumbersIgnoringScaleAndPayload) {
  struct Case {
    const char* name;
    Decimal a;
    Decimal b;
    std::strong_ordering expected;
  };
  const Case cases[] = {
      {"scale is ignored", d("1.0"), d("1.00"), std::strong_ordering::equal},
      {"blank equals zero", Decimal(), d("0"), std::strong_ordering::equal},
      {"negative below blank", d("-1"), Decimal(), std::strong_ordering::less},
      {"a year lies before its first day", d("2009.0"), d("2009.001"), std::strong_ordering::less},
      {"payload is ignored", Decimal::fromText("12"), d("12.0"), std::strong_ordering::equal},
      {"greater", d("0.3"), d("0.29999"), std::strong_ordering::greater},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a <=> c.b, c.expected);
    EXPECT_EQ(c.a == c.b, c.expected == std::strong_ordering::equal);
  }
  EXPECT_EQ(Max(d("2"), d("3.5")).toString(), "3.5");
  EXPECT_EQ(Min(d("2"), d("3.5")).toString(), "2");
}

TEST(DecimalTest, SameAsComparesTheRepresentation) {
  struct Case {
    const char* name;
    Decimal a;
    Decimal b;
    bool same;
  };
  const Case cases[] = {
      {"equal numbers of equal scale", d("1.50"), d("1.50"), true},
      {"equal numbers of another scale", d("1.5"), d("1.50"), false},
      {"blank and blank", Decimal(), Decimal::blank(), true},
      {"blank and zero", Decimal(), Decimal::zero(), false},
      {"zero and negative zero", d("0"), d("-0"), true},
      {"another payload", Decimal::fromText("12"), d("12"), false},
      {"same payload", Decimal::fromText("ACME"), Decimal::fromText("ACME"), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.sameAs(c.b), c.same);
    EXPECT_EQ(c.b.sameAs(c.a), c.same);
  }
}

TEST(DecimalTest, RoundsHalvesAwayFromZero) {
  struct Case {
    const char* name;
    Decimal value;
    int places;
    std::string expected;
  };
  const Case cases[] = {
      {"half up", d("2.5"), 0, "3"},
      {"negative half away from zero", d("-2.5"), 0, "-3"},
      {"half at one decimal", d("2.45"), 1, "2.5"},
      {"negative half at one decimal", d("-2.45"), 1, "-2.5"},
      {"below half", d("2.449"), 1, "2.4"},
      {"widens to the asked scale", d("45.5"), 2, "45.50"},
      {"exact decimal 1.005 has a true half", d("1.005"), 2, "1.01"},
      {"to hundreds", d("1234.5678"), -2, "1200"},
      {"tiny positive to zero", d("0.004"), 2, "0.00"},
      {"tiny negative to zero has no sign", d("-0.004"), 2, "0.00"},
      {"blank reads as zero", Decimal(), 2, "0.00"},
      {"positive exponent stays whole", d("1E+3"), 0, "1000"},
      {"a long quotient to cents", d("1") / d("3"), 2, "0.33"},
      {"coefficient too long to widen keeps its value", d("1234567890123456789012345678901234"), 2,
       "1234567890123456789012345678901234"},
      {"widens up to 34 digits", d("0.5"), 33, "0.5" + std::string(32, '0')},
      {"past 34 digits keeps its value", d("0.5"), 60, "0.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.rounded(c.places).toString(), c.expected);
  }
}

TEST(DecimalTest, RendersWithFixedDecimals) {
  struct Case {
    const char* name;
    Decimal value;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {"pads with zeros", d("45.5"), 2, "45.50"},
      {"rounds the half away from zero", d("-0.005"), 2, "-0.01"},
      {"blank gives zero", Decimal(), 2, "0.00"},
      {"no decimals", d("1234.5"), 0, "1235"},
      {"negative count counts as none", d("7.7"), -1, "8"},
      {"coefficient too long still shows every decimal", d("1234567890123456789012345678901234"), 2,
       "1234567890123456789012345678901234.00"},
      {"a positive exponent", d("1E+3"), 1, "1000.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.toFixed(c.decimals), c.expected);
  }
}

TEST(DecimalTest, FloorTruncationAndSign) {
  struct Case {
    const char* name;
    Decimal value;
    std::string floor;
    std::int64_t truncated;
    std::string abs;
    std::string negated;
  };
  const Case cases[] = {
      {"positive fraction", d("2.7"), "2", 2, "2.7", "-2.7"},
      {"negative fraction", d("-2.1"), "-3", -2, "2.1", "2.1"},
      {"negative whole with a scale", d("-2.0"), "-2", -2, "2.0", "2.0"},
      {"whole with a scale", d("5.00"), "5", 5, "5.00", "-5.00"},
      {"blank reads as zero", Decimal(), "0", 0, "0", "0"},
      {"small negative", d("-0.5"), "-1", 0, "0.5", "0.5"},
      {"huge positive clamps", d("1E+30"), "1000000000000000000000000000000", std::numeric_limits<std::int64_t>::max(),
       "1000000000000000000000000000000", "-1000000000000000000000000000000"},
      {"huge negative clamps", d("-1E+30"), "-1000000000000000000000000000000",
       std::numeric_limits<std::int64_t>::min(), "1000000000000000000000000000000", "1000000000000000000000000000000"},
      {"int64 limit", d("9223372036854775807.9"), "9223372036854775807", std::numeric_limits<std::int64_t>::max(),
       "9223372036854775807.9", "-9223372036854775807.9"},
      {"tiny fraction", d("1E-40"), "0", 0, "0." + std::string(39, '0') + "1", "-0." + std::string(39, '0') + "1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.floor().toString(), c.floor);
    EXPECT_EQ(c.value.truncated(), c.truncated);
    EXPECT_EQ(c.value.abs().toString(), c.abs);
    EXPECT_EQ((-c.value).toString(), c.negated);
  }
}

TEST(DecimalTest, ConvertsFromNumbers) {
  struct Case {
    const char* name;
    Decimal value;
    const char* expected;
  };
  const Case cases[] = {
      {"rate literal", Decimal(0.16), "0.16"},
      {"date literal", Decimal(2011.182), "2011.182"},
      {"the double nearest 0.1 + 0.2", Decimal(0.1 + 0.2), "0.30000000000000004"},
      {"whole double", Decimal(100.0), "100"},
      {"negative whole double", Decimal(-3.0), "-3"},
      {"whole double beyond 2^53", Decimal(1e16), "10000000000000000"},
      {"tiny double", Decimal(1.5e-7), "0.00000015"},
      {"negative zero double", Decimal(-0.0), "0"},
      {"NaN gives zero", Decimal(std::nan("")), "0"},
      {"infinity gives zero", Decimal(std::numeric_limits<double>::infinity()), "0"},
      {"int", Decimal(5), "5"},
      {"negative long", Decimal(-7L), "-7"},
      {"int64 minimum", Decimal(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
      {"zero", Decimal::zero(), "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.value.isBlank());
    EXPECT_EQ(c.value.toString(), c.expected);
  }
}

TEST(DecimalTest, ConvertsToDouble) {
  EXPECT_EQ(d("0.1").toDouble(), 0.1);
  EXPECT_EQ(d("-2025.365").toDouble(), -2025.365);
  EXPECT_EQ(Decimal().toDouble(), 0.0);
  EXPECT_EQ(d("1E+400").toDouble(), std::numeric_limits<double>::infinity());
}

TEST(DecimalTest, BlankIsDistinctFromZero) {
  const Decimal blank;
  EXPECT_TRUE(blank.isBlank());
  EXPECT_TRUE(blank.isZero());
  EXPECT_FALSE(blank.isNegative());
  EXPECT_EQ(blank.toString(), "");
  EXPECT_EQ(blank.text(), "");
  EXPECT_EQ(blank.scale(), 0);
  EXPECT_FALSE(Decimal::zero().isBlank());
  EXPECT_TRUE(Decimal::zero().isZero());
  EXPECT_TRUE(d("-0.01").isNegative());
  EXPECT_FALSE(d("0.01").isZero());
}

TEST(DecimalTest, ReadsTextLeniently) {
  struct Case {
    const char* name;
    const char* text;
    const char* number;  // toString(); "" for blank
    bool blank;
  };
  const Case cases[] = {
      {"grouping commas", "1,234.50", "1234.50", false},
      {"dollar sign and spaces", "$ 12", "12", false},
      {"accounting negative", "(12)", "-12", false},
      {"negative with a dollar sign", "-$3.25", "-3.25", false},
      {"plain number", "2025.010", "2025.010", false},
      {"a word spells no number", "NA", "", true},
      {"a name spells no number", "ACME Ltd", "", true},
      {"empty text", "", "", true},
      {"signed inside parentheses", "(-12)", "", true},
      {"parenthesis not closed", "(12", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Decimal kept = Decimal::fromText(c.text);
    EXPECT_EQ(kept.isBlank(), c.blank);
    EXPECT_EQ(kept.toString(), c.number);
    if (std::string_view(c.text).empty()) {
      EXPECT_FALSE(kept.payload().has_value());
    } else {
      EXPECT_EQ(kept.payload(), std::optional<std::string>(c.text));
    }
    EXPECT_EQ(kept.text(), c.text);

    const Decimal bare = Decimal::fromText(c.text, /*keepPayload=*/false);
    EXPECT_FALSE(bare.payload().has_value());
    EXPECT_EQ(bare.text(), c.number);
  }
}

TEST(DecimalTest, PayloadTravelsUntilArithmetic) {
  const Decimal name = Decimal::fromText("ACME Ltd");
  EXPECT_EQ(name.text(), "ACME Ltd");
  EXPECT_EQ(Decimal(name).text(), "ACME Ltd");
  EXPECT_EQ((name + d("1")).text(), "1");
  EXPECT_FALSE(name.withoutPayload().payload().has_value());
  EXPECT_EQ(d("12").withPayload("twelve").text(), "twelve");
  EXPECT_EQ(d("12").withPayload("twelve").toString(), "12");
  EXPECT_FALSE(d("12").withPayload("twelve").rounded(0).payload().has_value());
}

}  // namespace
}  // namespace morvane
