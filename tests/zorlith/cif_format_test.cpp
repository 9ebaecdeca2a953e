// Writing script results on CIF lines: each line type from each kind of
// answer, and the values a line's type and length cannot hold.
#include "zorlith/cif_format.h"

#include <gtest/gtest.h>

namespace cif_format_tests {

using morvane::Decimal;
using morvane::Value;
using zorlith::formatValue;
using zorlith::LineFormat;

Value amount(const char* text) { return Value(*Decimal::parse(text)); }

struct Case {
  const char* name;
  Value value;
  LineFormat format;
  std::vector<std::string> texts;  // expected when `problem` is empty
  const char* problem = "";         // a part of the expected reason
};

void run(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const zorlith::FormattedValue out = formatValue(c.value, c.format);
    if (std::string_view(c.problem).empty()) {
      EXPECT_EQ(out.problem, "");
      EXPECT_EQ(out.texts, c.texts);
    } else {
      EXPECT_TRUE(out.texts.empty());
      EXPECT_NE(out.problem.find(c.problem), std::string::npos) << out.problem;
    }
  }
}

TEST(CifFormat, Amounts) {
  const LineFormat integral{"Integral", 0, false};
  const LineFormat signedIntegral{"Integral", 0, true};
  run({
      {"whole amount", amount("150000"), integral, {"150000"}},
      {"cents rounded half away from zero", amount("10.50"), integral, {"11"}},
      {"blank is 0", Value(Decimal::blank()), integral, {"0"}},
      {"a flag answer is 1 or 0", Value(true), integral, {"1"}},
      {"a text answer is written as given", Value("Wholesale trade"), integral, {"Wholesale trade"}},
      {"negative where allowed", amount("-37000.4"), signedIntegral, {"-37000"}},
      {"a negative rounding to 0 is 0", amount("-0.4"), integral, {"0"}},
      {"13 digits fit", amount("9999999999999"), integral, {"9999999999999"}},
      {"14 digits do not", amount("10000000000000"), integral, {}, "too large"},
      {"negative where not allowed", amount("-5"), integral, {}, "negative"},
      {"with cents", amount("12.5"), {"WithCents", 0, false}, {"12.50"}},
      {"double numeric keeps its decimals", amount("1.250"), {"DoubleNumeric", 0, false}, {"1.25"}},
  });
}

TEST(CifFormat, PercentagesDatesAndAnswers) {
  run({
      {"percentage to five decimals", amount("33.3333349"), {"CIFPercent", 0, false}, {"33.33333"}},
      {"percentage narrowed to its length", amount("33.3333349"), {"CIFPercent", 6, false}, {"33.333"}},
      {"a whole percentage", amount("100"), {"Percent", 6, false}, {"100"}},
      {"too wide for its length", amount("1234567"), {"CIFPercent", 6, false}, {}, "wider"},
      {"a text percentage as given", Value("NA"), {"CIFPercent", 6, false}, {"NA"}},
      {"date", amount("2025.365"), {"Date", 0, false}, {"20251231"}},
      {"leap day", amount("2024.060"), {"Date", 0, false}, {"20240229"}},
      {"no date is empty", amount("0"), {"Date", 0, false}, {""}},
      {"a day its year does not have", amount("2025.366"), {"Date", 0, false}, {}, "not a date"},
      {"a year before the file's range", amount("1899.100"), {"Date", 0, false}, {}, "out of range"},
      {"a year after it", amount("2100.001"), {"Date", 0, false}, {}, "out of range"},
      {"yes", Value(true), {"YesButton", 0, false}, {"1"}},
      {"no", Value(false), {"YesButton", 0, false}, {"2"}},
      {"an amount answer", amount("1"), {"YesButton", 0, false}, {"1"}},
  });
}

TEST(CifFormat, Texts) {
  run({
      {"fits its length", Value("ON"), {"Text", 2, false}, {"ON"}},
      {"longer than its length", Value("ONT"), {"Text", 2, false}, {}, "longer than 2"},
      {"accented letters count as one character", Value("Québec"), {"Text", 6, false}, {"Québec"}},
      {"no declared length takes any text", Value(std::string(300, 'x')), {"Text", 0, false}, {std::string(300, 'x')}},
      {"line breaks become blanks", Value("a\nb"), {"Text", 5, false}, {"a b"}},
      {"an amount answer as its text", amount("5"), {"Text", 3, false}, {"5"}},
      {"notes: a record per line, cut at the width",
       Value("abcdef\ngh"),
       {"GIFINotes", 4, false},
       {"abcd", "ef", "gh"}},
      {"notes: cut between characters, never inside one", Value("ééé"), {"GIFINotes", 2, false}, {"éé", "é"}},
      {"empty notes give no record", Value(""), {"GIFINotes", 78, false}, {}},
  });
}

TEST(CifFormat, DateTimes) {
  EXPECT_EQ(zorlith::formatDateTime(amount("2025.001"), "").texts.front(), "20250101");
  EXPECT_EQ(zorlith::formatDateTime(amount("2025.001"), "08:30").texts.front(), "20250101 0830");
  EXPECT_EQ(zorlith::formatDateTime(amount("0"), "00:00").texts.front(), "0 0000");
  EXPECT_NE(zorlith::formatDateTime(amount("2150.001"), "").problem, "");
}

}  // namespace cif_format_tests
