// The values of the 141 shared field formatters, one table per formatter kind:
// row n - 1 holds the values of the kind's formatter number n.
#pragma once

#include <iterator>

namespace sabrenix::formats {

/// Kinds whose formatters differ in alignment only (1 left, 2 centre, 3 right).
struct AlignRow {
  int hAlign;
};
/// Kinds that also take a separator ("" for none).
struct AlignSeparatorRow {
  int hAlign;
  const char* separator;
};
/// Texts of at most `maxChars` characters; 0 for any length.
struct TextRow {
  int maxChars;
  int hAlign;
};
/// Codes of exactly `digits` digits.
struct NumericTextRow {
  int digits;
  int hAlign;
};
/// Percentages, with or without their sign.
struct PercentRow {
  int nDecimals;
  const char* display;
  int hAlign;
};
/// Plain numbers; no lower bound, and never negatives only.
struct NumericRow {
  bool allowNegative;
  int nDecimals;
  const char* display;
  const char* upperBound;  // "0" for none
  int hAlign;
};
/// Amounts; no lower bound, never negatives only, at most 12 characters.
struct CurrencyRow {
  bool allowNegative;
  bool dataEntry;
  int nDecimals;
  const char* display;
  const char* upperBound;  // "0" for none
  int hAlign;
  const char* separator;
  bool zeroSuppress;
};

// clang-format off
inline constexpr AlignRow kDefaultRows[] = { {1}, {3}, {2} };
inline constexpr AlignRow kDateYearRows[] = { {1}, {2} };
inline constexpr AlignSeparatorRow kTelephoneRows[] = { {1, ""}, {2, ""} };
inline constexpr AlignSeparatorRow kDateRows[] = { {1, ""}, {2, ""}, {2, "-"}, {1, "/"}, {1, "-"}, {2, "/"}, {3, ""} };
inline constexpr AlignRow kFederalBusinessNumberRows[] = { {1}, {2} };
inline constexpr AlignRow kAlbertaBusinessNumberRows[] = { {1}, {2} };
inline constexpr AlignRow kNameRows[] = { {1}, {2} };
inline constexpr AlignRow kAlphaNumericRows[] = { {1} };
inline constexpr AlignRow kEmailRows[] = { {1} };
inline constexpr AlignRow kSINRows[] = { {2}, {1}, {3} };
inline constexpr AlignRow kCharityNumberRows[] = { {1} };
inline constexpr AlignSeparatorRow kCanadianPostalCodeRows[] = { {1, ""}, {2, ""} };
inline constexpr AlignRow kDateTimeRows[] = { {1} };
inline constexpr AlignSeparatorRow kIntTelephoneRows[] = { {2, ""}, {1, ""} };
inline constexpr AlignSeparatorRow kDateYearMonthRows[] = { {1, ""} };
inline constexpr AlignRow kURLRows[] = { {1} };

inline constexpr TextRow kTextRows[] = {
  // chars align
  { 256,  1 },  // 1
  { 256,  2 },  // 2
  { 2,    3 },  // 3
  { 0,    1 },  // 4  any length
  { 256,  3 },  // 5
  { 35,   1 },  // 6
  { 40,   1 },  // 7
  { 50,   1 },  // 8
  { 70,   1 },  // 9
  { 2,    1 },  // 10
  { 9,    1 },  // 11
  { 1,    1 },  // 12
  { 68,   1 },  // 13
  { 5,    1 },  // 14
  { 3,    1 },  // 15
  { 15,   1 },  // 16
  { 6,    1 },  // 17
  { 2,    2 },  // 18
  { 55,   1 },  // 19
  { 4,    1 },  // 20
  { 7,    2 },  // 21
  { 7,    1 },  // 22
};

inline constexpr NumericTextRow kNumericTextRows[] = {
  // digits align
  { 3,     1 },  // 1
  { 10,    1 },  // 2
  { 10,    2 },  // 3
  { 7,     1 },  // 4
  { 9,     1 },  // 5
  { 10,    3 },  // 6
  { 6,     2 },  // 7
  { 4,     3 },  // 8
  { 5,     1 },  // 9
  { 4,     1 },  // 10
  { 12,    1 },  // 11
  { 6,     1 },  // 12
  { 2,     1 },  // 13
};

inline constexpr PercentRow kPercentRows[] = {
  // dec display                                        align
  { 5,  "#,##0.00000;(#,##0.00000)",                   2 },  // 1
  { 0,  "#,##0;(#,##0)",                               3 },  // 2
  { 4,  "#,##0.0000;(#,##0.0000)",                     3 },  // 3
  { 2,  "#,##0.00;(#,##0.00)",                         2 },  // 4
  { 0,  "#,##0;(#,##0)",                               2 },  // 5
  { 2,  "#,##0.00;(#,##0.00)",                         3 },  // 6
  { 3,  "#,##0.000;(#,##0.000)",                       2 },  // 7
  { 13, "#,##0.0000000000000;(#,##0.0000000000000)",   2 },  // 8
  { 3,  "#,##0.000;(#,##0.000)",                       3 },  // 9
  { 4,  "#,##0.0000;(#,##0.0000)",                     2 },  // 10
  { 2,  "#,##0.00;(#,##0.00)",                         1 },  // 11
};

inline constexpr PercentRow kPercentWithoutSignRows[] = {
  // dec display                                        align
  { 3,  "#,##0.000;(#,##0.000)",                       2 },  // 1
  { 2,  "#,##0.00;(#,##0.00)",                         2 },  // 2
  { 0,  "#,##0;(#,##0)",                               2 },  // 3
  { 6,  "#,##0.000000;(#,##0.000000)",                 2 },  // 4
  { 4,  "#,##0.0000;(#,##0.0000)",                     2 },  // 5
};

// AllowNegative is on in NumericFormatter5 only; NDecimals stands as given,
// also where it exceeds the decimals shown (10, 19, 24).
inline constexpr NumericRow kNumericRows[] = {
  // negative dec display                         upper           align
  { false, 0,  "#,##0;(#,##0)",               "0",            2 },  // 1
  { false, 2,  "#,##0;(#,##0)",               "0",            3 },  // 2
  { false, 2,  "#,##0;(#,##0)",               "0",            2 },  // 3
  { false, 0,  "#,##0;(#,##0)",               "0",            3 },  // 4
  { true,  0,  "#,##0;(#,##0)",               "0",            3 },  // 5
  { false, 4,  "###0.0000;(###0.0000)",       "99999",        3 },  // 6
  { false, 4,  "#,##0.0000;(#,##0.0000)",     "0",            3 },  // 7
  { false, 6,  "###0.000000;(###0.000000)",   "99999999",     1 },  // 8
  { false, 2,  "#,##0;(#,##0)",               "0",            1 },  // 9
  { false, 25, "#,##0.00000;(#,##0.00000)",   "0",            3 },  // 10
  { false, 6,  "#,##0.000000;(#,##0.000000)", "0",            3 },  // 11
  { false, 2,  "###0;(###0)",                 "99999999",     1 },  // 12
  { false, 3,  "#,##0;(#,##0)",               "0",            2 },  // 13
  { false, 6,  "#,##0.000000;(#,##0.000000)", "0",            2 },  // 14
  { false, 7,  "###0;(###0)",                 "999999999",    3 },  // 15
  { false, 5,  "#,##0;(#,##0)",               "0",            2 },  // 16
  { false, 4,  "#,##0.0000;(#,##0.0000)",     "0",            2 },  // 17
  { false, 5,  "#,##0;(#,##0)",               "0",            3 },  // 18
  { false, 13, "#,##0.000;(#,##0.000)",       "0",            2 },  // 19
  { false, 0,  "###0;(###0)",                 "9999",         1 },  // 20
  { false, 0,  "###0;(###0)",                 "999999999999", 1 },  // 21
  { false, 3,  "#,##0;(#,##0)",               "0",            3 },  // 22
  { false, 2,  "###0;-###0",                  "99",           3 },  // 23
  { false, 13, "#,##0.000;(#,##0.000)",       "0",            3 },  // 24
  { false, 2,  "###0;(###0)",                 "9999",         2 },  // 25
  { false, 2,  "###0;(###0)",                 "9999",         3 },  // 26
};

inline constexpr CurrencyRow kCurrencyRows[] = {
  // negative entry  dec display                         upper       align sep   zero-suppress
  { false, true,  2,  "#,##0;(#,##0)",               "0",        3, "",  true  },  // 1
  { false, false, 2,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 2
  { false, false, 0,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 3
  { false, true,  2,  "#,##0;(#,##0)",               "0",        3, "",  false },  // 4
  { false, true,  0,  "#,##0;(#,##0)",               "0",        3, "",  false },  // 5
  { false, true,  0,  "#,##0;(#,##0)",               "0",        3, "",  true  },  // 6
  { false, false, 0,  "#,##0;(#,##0)",               "0",        2, "",  false },  // 7
  { false, false, 0,  "#,##0;(#,##0)",               "0",        1, "",  false },  // 8
  { true,  true,  0,  "#,##0;(#,##0)",               "0",        3, "",  true  },  // 9
  { true,  false, 2,  "#,##0;(#,##0)",               "0",        1, "",  false },  // 10
  { false, false, 2,  "#,##0;(#,##0)",               "0",        1, "",  false },  // 11
  { true,  false, 0,  "#,##0;(#,##0)",               "0",        1, "",  false },  // 12
  { false, false, 2,  "#,##0;(#,##0)",               "0",        2, "",  true  },  // 13
  { true,  false, 2,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 14
  { false, true,  0,  "###0;(###0)",                 "99999999", 3, "",  true  },  // 15
  { false, true,  2,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 16
  { false, true,  2,  "#,##0;(#,##0)",               "0",        2, "",  true  },  // 17
  { true,  false, 0,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 18
  { true,  true,  2,  "#,##0;(#,##0)",               "0",        3, "",  false },  // 19
  { true,  true,  2,  "#,##0;(#,##0)",               "0",        3, "",  true  },  // 20
  { true,  true,  0,  "#,##0;(#,##0)",               "0",        3, "",  false },  // 21
  { false, false, 5,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 22
  { false, false, 2,  "#,##0;(#,##0)",               "0",        2, "",  false },  // 23
  { false, true,  2,  "#,##0;(#,##0)",               "0",        1, "",  false },  // 24
  { false, false, 6,  "#,##0.000000;(#,##0.000000)", "0",        1, "",  true  },  // 25
  { false, false, 0,  "#,##0;(#,##0)",               "0",        2, "",  true  },  // 26
  { false, false, 2,  "#,##0;-#,##0",                "0",        1, "/", true  },  // 27
  { true,  true,  2,  "#,##0;(#,##0)",               "0",        1, "",  true  },  // 28
  { false, true,  0,  "#,##0;(#,##0)",               "0",        2, "",  true  },  // 29
  { false, false, 6,  "#,##0.000000;(#,##0.000000)", "0",        1, "",  false },  // 30
  { false, true,  5,  "#,##0;(#,##0)",               "0",        3, "",  true  },  // 31
};
// clang-format on

static_assert(std::size(kDefaultRows) == 3);
static_assert(std::size(kDateYearRows) == 2);
static_assert(std::size(kTelephoneRows) == 2);
static_assert(std::size(kDateRows) == 7);
static_assert(std::size(kFederalBusinessNumberRows) == 2);
static_assert(std::size(kAlbertaBusinessNumberRows) == 2);
static_assert(std::size(kNameRows) == 2);
static_assert(std::size(kAlphaNumericRows) == 1);
static_assert(std::size(kEmailRows) == 1);
static_assert(std::size(kSINRows) == 3);
static_assert(std::size(kCharityNumberRows) == 1);
static_assert(std::size(kCanadianPostalCodeRows) == 2);
static_assert(std::size(kDateTimeRows) == 1);
static_assert(std::size(kIntTelephoneRows) == 2);
static_assert(std::size(kDateYearMonthRows) == 1);
static_assert(std::size(kURLRows) == 1);
static_assert(std::size(kTextRows) == 22);
static_assert(std::size(kNumericTextRows) == 13);
static_assert(std::size(kPercentRows) == 11);
static_assert(std::size(kPercentWithoutSignRows) == 5);
static_assert(std::size(kNumericRows) == 26);
static_assert(std::size(kCurrencyRows) == 31);

}  // namespace sabrenix::formats
