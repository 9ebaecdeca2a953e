// Schedule 9 worked by hand: corporations placed fifteen to a copy with their
// row numbers and counts carried across copies, each row's checks and e-file
// values, and the duplicate business number test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s9_fixture.h"

namespace s9_related_tests {

using morvane::Decimal;
using s9_fixture::Corporation;
using s9_fixture::RelatedReturn;

// Sixteen corporations: three described in full (the first, the fifteenth
// closing copy 1 and the sixteenth opening copy 2), the others plain
// related-not-associated rows.
std::vector<Corporation> sixteenCorporations() {
  std::vector<Corporation> list;
  list.push_back({.name = "Parent Holdings Ltd", .businessNumber = "111111118RC0001", .code = "1",
                  .commonShares = "600", .commonPercent = "60", .bookValue = "6000"});
  for (int i = 2; i <= 14; ++i) {
    list.push_back({.name = "Related " + std::to_string(i), .businessNumber = "NR", .code = "4", .bookValue = "1"});
  }
  list.push_back({.name = "Sister Co", .businessNumber = "222222226RC0001", .code = "3", .preferredShares = "10",
                  .preferredPercent = "5", .bookValue = "100"});
  list.push_back({.name = "Subsidiary Inc", .businessNumber = "NR", .code = "9", .commonShares = "100",
                  .commonPercent = "100", .bookValue = "100"});
  return list;
}

TEST(Schedule9Copies, SixteenCorporationsFillOneCopyAndOpenTheNext) {
  RelatedReturn r(sixteenCorporations());
  ASSERT_EQ(r.copies(), 2) << "sixteen corporations need two copies of fifteen rows";

  // Placement: position 15k + r of the list on copy k, row r.
  EXPECT_EQ(r.text("S9", "Related11", 0), "Parent Holdings Ltd");
  EXPECT_EQ(r.text("S9", "Related151", 0), "Sister Co");
  EXPECT_EQ(r.text("S9", "Related11", 1), "Subsidiary Inc");
  EXPECT_EQ(r.text("S9", "Related21", 1), "") << "rows past the list's end stay empty";
  EXPECT_EQ(r.amount("S9", "Related19", 0), Decimal(6000));

  // Row numbers run on across copies: 1 to 15, then 16 to 30.
  EXPECT_EQ(r.amount("S9", "S9_5", 0), Decimal(1));
  EXPECT_EQ(r.amount("S9", "RowID9", 0), Decimal(15));
  EXPECT_EQ(r.amount("S9", "S9_5", 1), Decimal(16));
  EXPECT_EQ(r.amount("S9", "RowID9", 1), Decimal(30));

  // Counts carried to the last copy: 16 listed, 3 coded parent, subsidiary or associated.
  EXPECT_EQ(r.amount("S9", "nRelateds", 0), Decimal(15));
  EXPECT_EQ(r.amount("S9", "nRelateds", 1), Decimal(16));
  EXPECT_EQ(r.amount("S9", "CurValidRowTot", 1), Decimal(16));
  EXPECT_EQ(r.amount("S9", "AssociatedS9", 1), Decimal(2)) << "code 9 is no relationship code";
  EXPECT_TRUE(r.flag("IncludeT2S9", 1));
  EXPECT_TRUE(r.flag("PrintS9", 1));
  EXPECT_EQ(r.amount("S9", "T2S9Page", 1), Decimal(2));

  // First-copy markers of the e-file.
  EXPECT_TRUE(r.flag("S9_1", 0));
  EXPECT_EQ(r.text("S9", "S9_2", 0), "009*55*1");
  EXPECT_FALSE(r.flag("S9_1", 1));
  EXPECT_EQ(r.text("S9", "S9_2", 1), "");

  // The bad code on copy 2 leaves copy 1 clean and flags copy 2.
  EXPECT_FALSE(r.flag("InvalidS9400", 0));
  EXPECT_TRUE(r.flag("InvalidS9400", 1));
  EXPECT_FALSE(r.flag("InvalidS9300", 1)) << "NR and full business numbers are valid entries";
}

TEST(Schedule9Copies, NoCorporationLeavesScheduleOut) {
  RelatedReturn r({});
  EXPECT_EQ(r.amount("S9", "nRelateds"), Decimal(0));
  EXPECT_FALSE(r.flag("IncludeT2S9", 0));
  EXPECT_FALSE(r.flag("PrintS9", 0));
}

// One corporation a case; the row's cells on copy 1, row 1.
struct RowCase {
  const char* what;
  Corporation corporation;
  const char* validatedNumber;  // S9_19
  const char* nameAndNumber;    // S9_7
  bool numberCheck;             // S9_270
  bool codeCheck;               // S9_266
  bool sharesCheck;             // S9_267
  bool sharesWithoutBookValue;  // S9_268
  bool bookValueWithoutName;    // S9_269
  bool parentFlag;              // S9_20
};

TEST(Schedule9Rows, EachRowIsCheckedColumnByColumn) {
  // clang-format off
  const std::vector<RowCase> cases = {
    {"valid row, number typed with blanks",
     {.name = "Alpha Ltd", .businessNumber = "111 111 118 RC0001", .code = "2", .commonShares = "50", .commonPercent = "50", .bookValue = "500"},
     "111111118RC0001", "Alpha Ltd*FI*111111118RC0001", false, false, false, false, false, true},
    {"number failing its check is carried in the name line only",
     {.name = "Beta Ltd", .businessNumber = "123", .code = "4", .bookValue = "1"},
     "", "Beta Ltd*FI*123", true, false, false, false, false, false},
    {"nine digits alone are no full number",
     {.name = "Gamma Ltd", .businessNumber = "111111118", .code = "3", .bookValue = "1"},
     "111111118", "Gamma Ltd*FI*111111118", true, false, false, false, false, true},
    {"unregistered corporation",
     {.name = "Delta Ltd", .businessNumber = "NR", .code = "1", .bookValue = "1"},
     "NR", "Delta Ltd*FI*NR", false, false, false, false, false, true},
    {"blank number and code",
     {.name = "Epsilon Ltd", .businessNumber = "", .code = "", .bookValue = "1"},
     "", "Epsilon Ltd", false, false, false, false, false, false},
    {"code outside 1 to 4",
     {.name = "Zeta Ltd", .businessNumber = "NR", .code = "5", .bookValue = "1"},
     "NR", "Zeta Ltd*FI*NR", false, true, false, false, false, false},
    {"common shares without their percentage",
     {.name = "Eta Ltd", .businessNumber = "NR", .code = "4", .commonShares = "100", .bookValue = "1"},
     "NR", "Eta Ltd*FI*NR", false, false, true, false, false, false},
    {"preferred percentage without shares",
     {.name = "Theta Ltd", .businessNumber = "NR", .code = "4", .preferredPercent = "10", .bookValue = "1"},
     "NR", "Theta Ltd*FI*NR", false, false, true, false, false, false},
    {"preferred shares without book value",
     {.name = "Iota Ltd", .businessNumber = "NR", .code = "4", .preferredShares = "10", .preferredPercent = "1"},
     "NR", "Iota Ltd*FI*NR", false, false, false, true, false, false},
    {"book value without a name",
     {.name = "", .businessNumber = "", .code = "4", .bookValue = "100"},
     "", "", false, false, false, false, true, false},
  };
  // clang-format on
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    RelatedReturn r({c.corporation});
    EXPECT_EQ(r.text("S9", "S9_19", 0), c.validatedNumber);
    EXPECT_EQ(r.text("S9", "S9_7", 0), c.nameAndNumber);
    EXPECT_EQ(r.flag("S9_270", 0), c.numberCheck);
    EXPECT_EQ(r.flag("S9_266", 0), c.codeCheck);
    EXPECT_EQ(r.flag("S9_267", 0), c.sharesCheck);
    EXPECT_EQ(r.flag("S9_268", 0), c.sharesWithoutBookValue);
    EXPECT_EQ(r.flag("S9_269", 0), c.bookValueWithoutName);
    EXPECT_EQ(r.flag("S9_20", 0), c.parentFlag);
    // The page flags gather the row's checks.
    EXPECT_EQ(r.flag("InvalidS9300", 0), c.numberCheck);
    EXPECT_EQ(r.flag("InvalidS9400", 0), c.codeCheck);
    EXPECT_EQ(r.flag("InvalidS9500", 0), c.sharesCheck);
    EXPECT_EQ(r.flag("InvalidS9700", 0), c.sharesWithoutBookValue || c.bookValueWithoutName);
  }
}

TEST(Schedule9Rows, PercentagesAreRoundedForTheEfileAndFlaggedAbove100) {
  RelatedReturn r({{.name = "Kappa Ltd", .businessNumber = "NR", .code = "4", .commonShares = "1",
                    .commonPercent = "33.3333333", .preferredShares = "1", .preferredPercent = "150", .bookValue = "1"}});
  EXPECT_EQ(r.amount("S9", "S9_16", 0), *Decimal::parse("33.33333"));
  EXPECT_EQ(r.amount("S9", "S9_17", 0), Decimal(150));
  EXPECT_TRUE(r.flag("S9_267", 0)) << "a percentage of shares above 100 is a fault for the diagnostics";
  EXPECT_TRUE(r.flag("InvalidS9500", 0));

  RelatedReturn exactlyAll({{.name = "Lambda Ltd", .businessNumber = "NR", .code = "2", .commonShares = "1",
                             .commonPercent = "100", .bookValue = "1"}});
  EXPECT_FALSE(exactlyAll.flag("InvalidS9500", 0));
}

TEST(Schedule9Rows, DuplicateOrOwnBusinessNumberIsFlagged) {
  const Corporation first{.name = "One", .businessNumber = "111111118RC0001", .code = "4", .bookValue = "1"};
  const Corporation second{.name = "Two", .businessNumber = "222222226RC0001", .code = "4", .bookValue = "1"};
  const Corporation again{.name = "Three", .businessNumber = "111 111 118 RC0001", .code = "4", .bookValue = "1"};
  const Corporation own{.name = "Own", .businessNumber = "123456782RC0002", .code = "4", .bookValue = "1"};
  const Corporation unregistered{.name = "Four", .businessNumber = "NR", .code = "4", .bookValue = "1"};

  EXPECT_FALSE(RelatedReturn({first, second, unregistered, unregistered}).flag("DiagnosticS9DupBN", 0))
      << "distinct numbers, and NR however often, are no duplicates";
  EXPECT_TRUE(RelatedReturn({first, second, again}).flag("DiagnosticS9DupBN", 0));
  EXPECT_TRUE(RelatedReturn({first, own}).flag("DiagnosticS9DupBN", 0)) << "the filer's own root";
}

}  // namespace s9_related_tests
