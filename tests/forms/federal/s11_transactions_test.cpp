// Schedule 11 worked by hand: each row's section 85 answer and completeness,
// and the inclusion, incomplete and first-page flags carried over copies.
#include <gtest/gtest.h>

#include <vector>

#include "s11_fixture.h"

namespace s11_transactions_tests {

using morvane::Decimal;
using s11_fixture::TransactionsReturn;

// Row 1's entries and what its hidden cells hold.
struct RowCase {
  const char* what;
  const char* code;
  const char* payments;
  const char* assets;
  bool yes;
  bool noBox;           // S11_13
  const char* line550;  // S11_14
  bool incomplete;      // S11_15
};

TEST(Schedule11Rows, SectionEightyFiveAnswerAndCompleteness) {
  // clang-format off
  const std::vector<RowCase> cases = {
    {"empty row",                          "0", "0",   "0",    false, false, "0", false},
    {"code without amount",                "2", "0",   "0",    false, false, "0", true},
    {"code, Yes ticked, no amount",        "1", "0",   "0",    true,  false, "1", true},
    {"amount without code",                "0", "300", "0",    false, false, "0", true},
    {"assets without Yes: No is ticked",   "1", "0",   "5000", false, true,  "2", false},
    {"assets with Yes",                    "1", "0",   "5000", true,  false, "1", false},
    {"payments and Yes, no assets",        "3", "200", "0",    true,  false, "1", false},
    {"negative assets: no No box",         "1", "0",   "-50",  false, false, "0", false},
  };
  // clang-format on
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    TransactionsReturn r;
    r.key({{"S11", "S11_7", c.code}, {"S11", "S11_8", c.payments}, {"S11", "S11_11", c.assets}});
    if (c.yes) r.tickAt("S11_12", 0);
    r.calculate();
    EXPECT_EQ(r.flag("S11_13"), c.noBox);
    EXPECT_EQ(r.amount("S11", "S11_14"), *Decimal::parse(c.line550));
    EXPECT_EQ(r.flag("S11_15"), c.incomplete);
    EXPECT_EQ(r.flag("InvalidS11"), c.incomplete);
    EXPECT_EQ(r.flag("S11_6"), std::string_view(c.code) != "0");
  }
}

TEST(Schedule11Copies, FlagsRunOverCopies) {
  // The first copy empty, the second with one complete row in row 13 (S11_128).
  TransactionsReturn later(2);
  later.key("S11", "S11_128", "1", 1);
  later.key("S11", "S11_130", "750", 1);
  later.calculate();
  EXPECT_FALSE(later.flag("IncludeT2S11", 0));
  EXPECT_FALSE(later.flag("S11_230", 0));
  EXPECT_TRUE(later.flag("IncludeT2S11", 1));
  EXPECT_TRUE(later.flag("S11_230", 1));
  EXPECT_FALSE(later.flag("S11_2", 0)) << "the first copy has no code of its own";
  EXPECT_FALSE(later.flag("S11_2", 1));
  EXPECT_EQ(later.amount("S11", "T2S11PageNo", 1), Decimal(2));
  EXPECT_EQ(later.amount("S11", "S11_4", 0), Decimal(2));

  // Rows on the first copy, an incomplete row on the first: both copies carry the flags.
  TransactionsReturn earlier(2);
  earlier.key({{"S11", "S11_7", "1"}, {"S11", "S11_17", "2"}});
  earlier.key("S11", "S11_8", "100");
  earlier.calculate();
  EXPECT_TRUE(earlier.flag("S11_2", 0));
  EXPECT_EQ(earlier.amount("S11", "S11_1", 0), Decimal(1));
  EXPECT_TRUE(earlier.flag("IncludeT2S11", 1));
  EXPECT_TRUE(earlier.flag("S11_230", 1));
  EXPECT_TRUE(earlier.flag("InvalidS11", 1)) << "row 2 has a code and no amount";

  // Amounts without any code: incomplete, yet the schedule is not filed.
  TransactionsReturn uncoded;
  uncoded.key("S11", "S11_9", "400");
  uncoded.calculate();
  EXPECT_TRUE(uncoded.flag("InvalidS11"));
  EXPECT_FALSE(uncoded.flag("IncludeT2S11"));
}

}  // namespace s11_transactions_tests
