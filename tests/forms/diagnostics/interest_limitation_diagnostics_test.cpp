// The Schedule 130 pages' diagnostics in real returns: a row begun but not
// complete, and the workchart's claim by an exempt or a non-exempt corporation.
#include <gtest/gtest.h>

#include "diagnosed_return.h"
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace interest_limitation_diagnostics_tests {

using diagnostics_testing::DiagnosedReturn;
using morvane::Value;
using sabrenix::TaxDiagnosticsT22025;

TEST(InterestLimitationDiagnostics, AReceivedCapacityRowBegunButIncompleteIsFlagged) {
  DiagnosedReturn r{"ID", "S130", "S130Workchart"};
  EXPECT_FALSE(r.isRaised("S130_ReceivedCapacity2_Diag"));
  r.key("S130_1", "S130Part1_Col1_2", Value("Eligible Entity Ltd"));
  EXPECT_TRUE(r.isRaised("S130_ReceivedCapacity2_Diag"));
  EXPECT_FALSE(r.isRaised("S130_ReceivedCapacity1_Diag"));
  r.key("S130_1", "S130Part1_Col1_2", Value(""));
  EXPECT_FALSE(r.isRaised("S130_ReceivedCapacity2_Diag"));
}

// A return with the schedule raises exactly one of the two workchart checks.
TEST(InterestLimitationDiagnostics, TheWorkchartAsksToConfirmAClaimOrFlagsAnExemptOne) {
  DiagnosedReturn r{"ID", "S130", "S130Workchart"};
  EXPECT_FALSE(r.isRaised("S130_CheckClaimDiag"));
  EXPECT_FALSE(r.isRaised("S130Workchart_ExemptionDiag"));
  r.amount("S130_1", "S130Part1_Col4_1", "1000");
  ASSERT_EQ(r.value("S130_1", "IncludeT2S130"), morvane::Decimal(1));
  EXPECT_TRUE(r.isRaised("S130_CheckClaimDiag"));
  EXPECT_FALSE(r.isRaised("S130Workchart_ExemptionDiag"));
  // Exempt under section 149, with no election made.
  r.key("S130Workchart_1", "S130_Section149Exempt", Value(true));
  r.key("S130Workchart_1", "S130_ElectionExempt", Value(true));
  EXPECT_FALSE(r.isRaised("S130_CheckClaimDiag"));
  EXPECT_TRUE(r.isRaised("S130Workchart_ExemptionDiag"));
}

TEST(InterestLimitationDiagnostics, RowChecksJumpToTheirTablesFields) {
  struct Case {
    morvane::DiagnosticList (*list)();
    const char* id;
    const char* element;
  };
  const Case cases[] = {
      {&TaxDiagnosticsT22025::Diags_S130_13, "S130_PartM_4Diag", "S130Part2L_Col1_1"},
      {&TaxDiagnosticsT22025::Diags_S130_13, "S130_PartM_2_5Diag", "S130Part2LB_Col1_1"},
      {&TaxDiagnosticsT22025::Diags_S130_5, "S130_Part2C_4Diag", "S130Part2C_Col1_2"},
      {&TaxDiagnosticsT22025::Diags_S130_5, "S130_Part2C_10Diag", "S130Part2C_Col1_6"},
      {&TaxDiagnosticsT22025::Diags_S130_7, "S130_Part2E_3Diag", "S130Part2E_Col1_1"},
      {&TaxDiagnosticsT22025::Diags_S130_2, "S130_Part1C_4Diag", "S130Part4_Col4_4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    bool found = false;
    for (const auto& info : c.list()) {
      if (info->id != c.id) continue;
      found = true;
      EXPECT_EQ(info->form, "S130");
      EXPECT_EQ(info->targets.at(0).element, c.element);
    }
    EXPECT_TRUE(found);
  }
}

}  // namespace interest_limitation_diagnostics_tests
