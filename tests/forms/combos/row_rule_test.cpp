// The row rule that turns a stored row into a lookup row (code, text), on
// the worked rows of the stored forms, odd ones included.
#include <gtest/gtest.h>

#include "combos/combo_text.h"

namespace sabrenix::combos {
namespace {

struct RowRuleCase {
  const char* name;
  std::string_view stored;
  std::optional<LookupRow> expected;
};

// clang-format off
const RowRuleCase kRowRuleCases[] = {
  {"two values",                         R"("1", "Yes")",                          LookupRow{"1", "Yes"}},
  {"blank first item: empty text",       R"("0", "")",                             std::nullopt},
  {"placeholder: empty code",            R"("", "Select")",                        std::nullopt},
  {"blank abbreviation trims to empty",  R"("0", " ", "Select")",                  LookupRow{"", "Select"}},
  {"empty abbreviation keeps the code",  R"("0", "", "Select")",                   LookupRow{"0", "Select"}},
  {"three values keyed by abbreviation", R"("6", "MB", "Manitoba")",               LookupRow{"MB", "Manitoba"}},
  {"doubled outer quotes",               R"(""1779", "Accumulated amortization of satellites"")", LookupRow{"1779", "Accumulated amortization of satellites"}},
  {"single value",                       R"(""9764 Machinery fuel lubricants"")",  std::nullopt},
  {"no blank after the comma",           R"( "USD","US Dollar")",                  std::nullopt},
  {"no blank after the first comma",     R"("0","", "Sans objet")",                LookupRow{"0 ,", "Sans objet"}},
  {"blank before the first quote",       R"( "", "None")",                         LookupRow{"", "None"}},
  {"missing closing quote",              R"("57", "Class 57 - 8% CCUs that is to be used solely for capturing CO2)", LookupRow{"57", "Class 57 - 8% CCUs that is to be used solely for capturing CO"}},
  {"quotes inside the text",             R"("2", "2 CCPC elected under 256(2) to be a "third corporation"")", LookupRow{"2", "2 CCPC elected under 256(2) to be a  third corporation"}},
  {"trailing blank of a code",           R"("SPM ", "St. Pierre and Miquelon")",   LookupRow{"SPM", "St. Pierre and Miquelon"}},
  {"trailing blank after the row",       R"("AL", "Alabama" )",                    LookupRow{"AL", "Alabama"}},
  {"inner double blanks stay",           R"("8960", "8960 Repairs and maintenance  - aircraft")", LookupRow{"8960", "8960 Repairs and maintenance  - aircraft"}},
  {"tab inside stays",                   "\"7000\", \"7000 \tRevaluation surplus\"", LookupRow{"7000", "7000 \tRevaluation surplus"}},
  {"four values",                        R"("1", "2", "3", "4")",                  std::nullopt},
  {"empty content",                      "",                                       std::nullopt},
};
// clang-format on

TEST(RowRule, TakesTheLookupRowOfAStoredRow) {
  for (const RowRuleCase& row : kRowRuleCases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(lookupRowOf(row.stored), row.expected);
  }
}

TEST(RowContent, WritesEachStyleAndForm) {
  const ComboRow twoValues{"1779", "Accumulated amortization of satellites"};
  EXPECT_EQ(rowContent(twoValues, RowStyle::Plain), R"("1779", "Accumulated amortization of satellites")");
  EXPECT_EQ(rowContent(twoValues, RowStyle::DoubledQuotes), R"(""1779", "Accumulated amortization of satellites"")");
  EXPECT_EQ(rowContent(ComboRow{"AL", "Alabama"}, RowStyle::TrailingBlank), R"("AL", "Alabama" )");
  EXPECT_EQ(rowContent(plain(twoValues), RowStyle::DoubledQuotes), R"("1779", "Accumulated amortization of satellites")");
  EXPECT_EQ(rowContent(ComboRow{"8", "AB", "Alberta"}, RowStyle::Plain), R"("8", "AB", "Alberta")");
  EXPECT_EQ(rowContent(stored(R"( "USD","US Dollar")"), RowStyle::DoubledQuotes), R"( "USD","US Dollar")");
}

}  // namespace
}  // namespace sabrenix::combos
