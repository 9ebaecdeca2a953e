// The review page "Diags2": boxes at the limits of their conditions over the
// pages the library builds, the box the user ticks, and the diagnostics that
// report them.
#include <gtest/gtest.h>

#include "diagnosed_return.h"

namespace diags2_page_tests {

using diagnostics_testing::DiagnosedReturn;
using morvane::Decimal;
using morvane::Value;

TEST(Diags2Page, AnAllowanceAboveTheReceivablesIsReviewed) {
  struct Row {
    const char* receivable;
    const char* allowance;
    bool ticked;
  };
  const Row rows[] = {{"1000", "1000", false}, {"999", "1000", true}, {"1000", "0", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.receivable);
    DiagnosedReturn r{"ID", "T2_1", "G100", "Diags"};
    r.amount("G1599", "G1599_1060", row.receivable);
    r.amount("G1599", "G1599_1061", row.allowance);
    EXPECT_EQ(r.value("Diags2", "Diags2_55"), Decimal(row.ticked ? 1 : 0));
    EXPECT_EQ(r.isRaised("Diags2_55"), row.ticked);
  }
}

TEST(Diags2Page, AFirstReturnNeedsExactlyOneTypeOnSchedule24) {
  DiagnosedReturn r{"ID", "T2_1", "Diags"};
  EXPECT_EQ(r.value("Diags2", "Diags2_2"), Decimal(0));
  // No type chosen (the schedule is not in the return) is not exactly one.
  r.key("ID", "Line070", Value(true));
  EXPECT_EQ(r.value("Diags2", "Diags2_2"), Decimal(1));
  EXPECT_TRUE(r.isRaised("Diags2_2"));
}

TEST(Diags2Page, TheBoxTheUserTicksKeepsItsTickThroughRecalculation) {
  DiagnosedReturn r{"ID", "T2_1", "Diags"};
  r.key("Diags2", "Diags2_39", Value(true));
  r.calc->fullCalculation();
  EXPECT_EQ(r.value("Diags2", "Diags2_39"), Decimal(1));
  EXPECT_TRUE(r.isRaised("Diags2_39"));
  // The checks that no longer apply never tick.
  for (const char* box : {"Diags2_19", "Diags2_20", "Diags2_22", "Diags2_49", "Diags2_50", "Diags2_57"}) {
    EXPECT_EQ(r.value("Diags2", box), Decimal(0)) << box;
  }
}

}  // namespace diags2_page_tests
