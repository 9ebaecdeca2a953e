// The CCA workchart's Alberta column worked by hand beside the federal one:
// an Alberta return copies the federal entries and keeps the 0.5 factor for
// ordinary classes; another province's return leaves the column empty but
// for the proceeds; an override flows through without touching the federal
// column.
#include <gtest/gtest.h>

#include <vector>

#include "cca_fixture.h"

namespace s8workchart_alberta_tests {

using cca_testing::CcaReturn;
using cca_testing::ClassCopy;

// Class 8: 50,000 opening, 20,000 added in 2025, 5,000 proceeds.
std::vector<ClassCopy> classEight() {
  return {{"8", {{"S8W_FedUCCOpen", "50000"}, {"S8W_FedAcqCost", "20000"}, {"S8W_FedAcqDate", "2025.100"}, {"S8W_FedPOD", "5000"}}}};
}

TEST(S8WorkchartAlberta, AnAlbertaReturnKeepsTheHalfFactorForOrdinaryClasses) {
  for (const char* province : {"8", "12"}) {
    SCOPED_TRACE(province);
    CcaReturn r(classEight());
    r.system("Province", province);
    r.calculate();
    // Column 17 = 20,000 - 5,000; Alberta column 18 = 0.5 x 15,000 where the
    // federal factor is 0; balance 65,000 + 7,500 = 72,500 at 20 %.
    cca_testing::expectAmounts(r, {
        {"S8Workchart", "S8W_ABUCCOpen", "50000"}, {"S8Workchart", "S8W_ABfullyear", "20000"},
        {"S8Workchart", "S8W_ABPOD", "5000"}, {"S8Workchart", "S8W_ABCCARate", "0.2"},
        {"S8Workchart", "S8W_ABCol10New", "65000"}, {"S8Workchart", "S8W_ABCol13New", "20000"},
        {"S8Workchart", "S8W_ABCol16", "5000"}, {"S8Workchart", "S8W_ABCol17", "15000"},
        {"S8Workchart", "S8W_ABCol18", "7500"}, {"S8Workchart", "S8W_FedCol18", "0"},
        {"S8Workchart", "S8W_ABCCABalance", "72500"}, {"S8Workchart", "S8W_ABMaxCCA", "14500"},
        {"S8Workchart", "S8W_ABCCA", "14500"}, {"S8Workchart", "S8W_ABUCCEnd", "50500"},
        {"S8Workchart", "S8W_FedUCCEnd", "52000"}});
  }
}

TEST(S8WorkchartAlberta, AnotherProvinceLeavesOnlyTheProceeds) {
  CcaReturn r(classEight());
  r.calculate();
  // Inputs 0, the rate blank; all proceeds still come off: recapture 5,000.
  cca_testing::expectAmounts(r, {
      {"S8Workchart", "S8W_ABUCCOpen", "0"}, {"S8Workchart", "S8W_ABfullyear", "0"}, {"S8Workchart", "S8W_ABCCARate", "0"},
      {"S8Workchart", "S8W_ABPODHid", "5000"}, {"S8Workchart", "S8W_ABCol10New", "0"},
      {"S8Workchart", "S8W_ABRecapture", "5000"}, {"S8Workchart", "S8W_ABMaxCCA", "0"},
      {"S8Workchart", "S8W_FedCCAClaimed", "13000"}});
}

TEST(S8WorkchartAlberta, OverridesFlowThroughTheAlbertaColumnOnly) {
  CcaReturn r({{"8", {{"S8W_FedUCCOpen", "10000"}}}});
  r.system("Province", "8");
  r.key("S8Workchart", "S8W_ABUCCOpen", "30000");
  r.calculate();
  cca_testing::expectAmounts(r, {{"S8Workchart", "S8W_ABCCABalance", "30000"}, {"S8Workchart", "S8W_ABMaxCCA", "6000"},
                                 {"S8Workchart", "S8W_ABUCCEnd", "24000"}, {"S8Workchart", "S8W_FedMaxCCA", "2000"},
                                 {"S8Workchart", "S8W_FedUCCEnd", "8000"}});

  // The last asset gone with a negative Alberta claim typed: that claim is the terminal loss.
  CcaReturn last({{"8", {{"S8W_FedUCCOpen", "10000"}, {"SW8_TerminalLossYes", "yes"}}}});
  last.system("Province", "8");
  last.key("S8Workchart", "S8W_ABCCAClaimed", "-300");
  last.calculate();
  cca_testing::expectAmounts(last, {{"S8Workchart", "S8W_ABTerminal", "-300"}, {"S8Workchart", "S8W_Terminal", "10000"},
                                    {"S8Workchart", "S8W_ABCCA", "0"}});
}

}  // namespace s8workchart_alberta_tests
