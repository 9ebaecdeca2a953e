// The dividend pages' diagnostics: row checks raised and cleared copy by copy
// in real returns, and the Schedule 3 lists' forms and targets.
#include <gtest/gtest.h>

#include <string>

#include "diagnosed_return.h"
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace dividend_diagnostics_tests {

using diagnostics_testing::DiagnosedReturn;
using morvane::Value;
using sabrenix::TaxDiagnosticsT22025;

TEST(DividendDiagnostics, ChangesRaiseAndClearTheDividendPagesChecks) {
  using Change = void (*)(DiagnosedReturn&);
  struct Case {
    const char* name;
    const char* form;
    Change raise;
    Change clear;
    const char* id;
  };
  const Case cases[] = {
      {"a non-connected row with dividends but no payer", "NonConnectedDividends",
       [](DiagnosedReturn& r) { r.amount("NonConnectedDividends_1", "NonConnectedRcvd1", "100"); },
       [](DiagnosedReturn& r) { r.key("NonConnectedDividends_1", "NonConnectedName1", Value("Payer Ltd")); },
       "Diag_NCInvalid1"},
      {"a connected row with dividends and nothing else", "ConnectedDividends",
       [](DiagnosedReturn& r) { r.amount("ConnectedDividends_1", "ConnectedRcvd2", "100"); },
       [](DiagnosedReturn& r) { r.amount("ConnectedDividends_1", "ConnectedRcvd2", "0"); }, "Diag_Invalid2"},
      {"eligible dividends above line 450", "S3A",
       [](DiagnosedReturn& r) {
         r.amount("S3B", "S3Line450", "800");
         r.amount("S3B", "S3Line450a", "1000");
       },
       [](DiagnosedReturn& r) { r.amount("S3B", "S3Line450a", "800"); }, "S3BEligibleDividend_Diag"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiagnosedReturn r{"ID", c.form};
    EXPECT_FALSE(r.isRaised(c.id));
    c.raise(r);
    EXPECT_TRUE(r.isRaised(c.id));
    c.clear(r);
    EXPECT_FALSE(r.isRaised(c.id));
  }
}

// Dividends of 0 leave an incomplete row alone; dividends on the third row of
// the third copy raise that row's check on that copy only.
TEST(DividendDiagnostics, ARowCheckIsRaisedOnItsOwnCopyAndRowOnly) {
  DiagnosedReturn r{"ID", "ConnectedDividends"};
  r.calc->setCopyCount("ConnectedDividends", 3);
  r.key("ConnectedDividends_1", "ConnectedName3", Value("Payer Ltd"), 2);
  EXPECT_FALSE(r.isRaised("Diag_Invalid3@2"));
  r.amount("ConnectedDividends_1", "ConnectedRcvd3", "100", 2);
  EXPECT_TRUE(r.isRaised("Diag_Invalid3@2"));
  EXPECT_FALSE(r.isRaised("Diag_Invalid3"));
  EXPECT_FALSE(r.isRaised("Diag_Invalid3@1"));
  EXPECT_FALSE(r.isRaised("Diag_Invalid2@2"));
}

TEST(DividendDiagnostics, ScheduleThreeListsNameTheirFormsAndTargets) {
  const morvane::DiagnosticList received = TaxDiagnosticsT22025::Diags_S3A();
  ASSERT_EQ(received.size(), 10u);
  const auto& blank = *received.front();
  EXPECT_EQ(blank.id, "BlankS3APart1");
  ASSERT_EQ(blank.targets.size(), 2u);
  EXPECT_EQ(blank.targets[0].page + "." + blank.targets[0].element, "ConnectedDividends_1.ConnectedName1");
  EXPECT_EQ(blank.targets[1].page + "." + blank.targets[1].element, "NonConnectedDividends_1.NonConnectedName1");

  for (const auto& info : TaxDiagnosticsT22025::Diags_S3B()) {
    SCOPED_TRACE(info->id);
    const bool ownForm = info->id == "Diag_30010Error" || info->id == "S3BEligibleDividend_Diag";
    EXPECT_EQ(info->form, ownForm ? "S3B" : "S3A");
    EXPECT_EQ(info->page, "S3B");
    if (info->id == "Error_S3BYend9") {
      EXPECT_EQ(info->targets.at(0).element, "S3B_106");
    }
  }
}

}  // namespace dividend_diagnostics_tests
