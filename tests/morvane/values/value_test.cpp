// Tests of field values: blank, the typed reads of each kind, the text to
// boolean rule and the representation comparison that recalculation uses.
#include "morvane/values/value.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "decimal_literal.h"

namespace morvane {
namespace {

using morvane::testing::d;

TEST(ValueTest, TypedReadsConvert) {
  struct Case {
    const char* name;
    Value value;
    bool blank;
    const char* decimal;  // toString() of asDecimal(); "" for blank
    const char* text;
    bool flag;
  };
  const Case cases[] = {
      {"never filled", Value(), true, "", "", false},
      {"amount", Value(d("45.50")), false, "45.50", "45.50", true},
      {"zero amount", Value(d("0.00")), false, "0.00", "0.00", false},
      {"blank amount", Value(Decimal()), true, "", "", false},
      {"date value keeps its scale", Value(d("2025.010")), false, "2025.010", "2025.010", true},
      {"text spelling a number", Value("1,234.50"), false, "1234.50", "1,234.50", true},
      {"text spelling zero", Value("0"), false, "0", "0", false},
      {"text spelling no number", Value("ACME Ltd"), false, "", "ACME Ltd", true},
      {"empty text", Value(""), true, "", "", false},
      {"text NO", Value(std::string("no")), false, "", "no", false},
      {"flag YES", Value(true), false, "1", "1", true},
      {"flag NO", Value(false), false, "0", "0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.isBlank(), c.blank);
    EXPECT_EQ(c.value.asDecimal().toString(), c.decimal);
    EXPECT_EQ(c.value.asText(), c.text);
    EXPECT_EQ(c.value.asBool(), c.flag);
  }
}

TEST(ValueTest, KindsAreReported) {
  EXPECT_TRUE(Value(d("1")).holdsDecimal());
  EXPECT_TRUE(Value("x").holdsText());
  EXPECT_TRUE(Value(std::string_view("x")).holdsText());
  EXPECT_TRUE(Value(true).holdsBool());
  EXPECT_FALSE(Value().holdsDecimal() || Value().holdsText() || Value().holdsBool());
}

TEST(ValueTest, TextTravelsThroughADecimalRead) {
  // A text read as an amount, handed on and read back as text arrives unchanged.
  const Value name("ACME Ltd");
  const Value carried(name.asDecimal());
  EXPECT_EQ(carried.asText(), "ACME Ltd");
  EXPECT_FALSE(carried.isBlank());
  EXPECT_TRUE(carried.asDecimal().isBlank());
}

TEST(ValueTest, TextToBool) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"", false},          // empty is NO
      {"0", false},         // numbers: non-zero is YES
      {"0.00", false},
      {"1", true},
      {"-2.5", true},
      {" 0 ", false},
      {"YES", true},        // words, any case
      {"yes", true},
      {"NO", false},
      {"No", false},
      {"TRUE", true},
      {"false", false},
      {"FALSE ", false},
      {"123456789RC0001", true},  // any other non-empty text is YES
      {"N", true},
      {" ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    EXPECT_EQ(textToBool(c.text), c.expected);
    EXPECT_EQ(Value(c.text).asBool(), c.expected);
  }
}

TEST(ValueTest, SameAsComparesKindValueScaleAndPayload) {
  struct Case {
    const char* name;
    Value a;
    Value b;
    bool same;
  };
  const Case cases[] = {
      {"both never filled", Value(), Value(), true},
      {"equal amounts", Value(d("1.50")), Value(d("1.50")), true},
      {"amounts of another scale", Value(d("1.5")), Value(d("1.50")), false},
      {"amount and text of the same number", Value(d("1")), Value("1"), false},
      {"amount and flag", Value(d("1")), Value(true), false},
      {"equal texts", Value("a"), Value("a"), true},
      {"texts differ in case", Value("a"), Value("A"), false},
      {"equal flags", Value(false), Value(false), true},
      {"different flags", Value(true), Value(false), false},
      {"never filled and blank amount", Value(), Value(Decimal()), false},
      {"blank and zero amounts", Value(Decimal()), Value(Decimal::zero()), false},
      {"payloads differ", Value(Decimal::fromText("1")), Value(Decimal::fromText("1.")), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.a.sameAs(c.b), c.same);
    EXPECT_EQ(c.b.sameAs(c.a), c.same);
  }
}

}  // namespace
}  // namespace morvane
