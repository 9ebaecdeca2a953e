// The workchart of dividends received from non-connected corporations: which
// payer rows are valid, the list of valid rows Schedule 3 reads copy by copy,
// and the slip totals it shows for information.
#include <gtest/gtest.h>

#include <string>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace dividends_workchart_tests {

using StandInPage = morvane::testing::StandInPage<2>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "T3Summary_1", { "T3Sum_B49", "T3Sum_B23" } },
  { "T5Summary_1", { "T5Sum_B24", "T5Sum_B10" } },
};
// clang-format on

struct WorkchartReturn : sabrenix::testing::KeyedReturn {
  WorkchartReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("NonConnectedDividends", {"NonConnectedDividends_1"}, true);
  }
  void payer(int copy, int row, const char* name, const char* amount) {
    const std::string suffix = std::to_string(row);
    calc.setValue("NonConnectedDividends_1", "NonConnectedName" + suffix, copy, morvane::Value(std::string(name)));
    key("NonConnectedDividends_1", "NonConnectedRcvd" + suffix, amount, copy);
  }
  std::string validRows(int copy) const { return text("NonConnectedDividends_1", "NCDValidRowSeq", copy); }
};

TEST(NonConnectedDividendsWorkchart, ValidRowsAreListedCopyByCopy) {
  WorkchartReturn r;
  r.calc.setCopyCount("NonConnectedDividends", 2);
  r.payer(0, 5, "Maple Bank", "700");
  r.payer(0, 2, "Birch Trust", "250");
  r.payer(0, 3, "", "400");            // dividends without a payer name
  r.payer(0, 4, "Cedar Fund", "0");    // a name without dividends
  r.payer(1, 1, "Oak Mines", "10");
  r.calculate();
  EXPECT_EQ(r.validRows(0), "00:02,00:05,");
  EXPECT_EQ(r.validRows(1), "00:02,00:05,01:01,");
  EXPECT_TRUE(r.amount("NonConnectedDividends_1", "NonConnectedValidRow3") == morvane::Decimal(0));
  EXPECT_TRUE(r.amount("NonConnectedDividends_1", "NonConnectedValidRow4") == morvane::Decimal(0));
  // Naming the payer of row 3 makes it valid, in its row's place.
  r.payer(0, 3, "Spruce Corp", "400");
  r.calculate();
  EXPECT_EQ(r.validRows(1), "00:02,00:03,00:05,01:01,");
}

TEST(NonConnectedDividendsWorkchart, AnEmptyWorkchartAndTheSlipTotals) {
  WorkchartReturn r;
  r.key({{"T3Summary_1", "T3Sum_B49", "1200"}, {"T5Summary_1", "T5Sum_B10", "300"}});
  r.calculate();
  EXPECT_EQ(r.validRows(0), "");
  r.expect({{"NonConnectedDividends_1", "NCActual_T3", "1200"}, {"NonConnectedDividends_1", "NCOtherActual_T5", "300"},
            {"NonConnectedDividends_1", "seeCheck13", "1"}, {"NonConnectedDividends_1", "seeCheck44", "1"},
            {"NonConnectedDividends_1", "PrintNonConnectedDividends", "0"}});
}

/// The connected workchart with Schedule 3's page of dividends received,
/// whose page functions check business numbers and year ends, for the
/// calendar year 2025.
struct ConnectedReturn : sabrenix::testing::KeyedReturn {
  ConnectedReturn() {
    registerSabrenixClasses(registry);
    calc.loadForm("S3A", {"S3A"});
    calc.loadForm("ConnectedDividends", {"ConnectedDividends_1"}, true);
    key({{"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"}});
  }
  void text(int copy, const std::string& field, const char* value) {
    calc.setValue("ConnectedDividends_1", field, copy, morvane::Value(std::string(value)));
  }
  // A complete payer row: name, number, dividends, year end and total.
  void payer(int copy, int row, const char* number, const char* yearEnd) {
    const std::string k = std::to_string(row);
    text(copy, "ConnectedName" + k, "Subsidiary Ltd");
    text(copy, "ConnectedBN" + k, number);
    key("ConnectedDividends_1", "ConnectedRcvd" + k, "1000", copy);
    key("ConnectedDividends_1", "ConnectedYEnd" + k, yearEnd, copy);
    key("ConnectedDividends_1", "ConnectedTotal" + k, "5000", copy);
  }
  bool flag(const char* field, int copy = 0) const { return !amount("ConnectedDividends_1", field, copy).isZero(); }
};

TEST(ConnectedDividendsWorkchart, CompleteRowsAreListedAndChecked) {
  ConnectedReturn r;
  r.calc.setCopyCount("ConnectedDividends", 2);
  r.payer(0, 1, "NR", "2025.300");
  r.payer(0, 3, "123", "2025.300");       // a number Schedule 3 does not accept: flagged, still listed
  r.payer(1, 2, "NR", "2020.100");        // a year end before the year: flagged, still listed
  r.payer(1, 4, "NR", "2025.300");
  r.key("ConnectedDividends_1", "ConnectedTotal4", "0", 1);  // incomplete: no total
  r.calculate();
  EXPECT_EQ(r.TestReturn::text("ConnectedDividends_1", "CDValidRowSeq", 0), "00:01,00:03,");
  EXPECT_EQ(r.TestReturn::text("ConnectedDividends_1", "CDValidRowSeq", 1), "00:01,00:03,01:02,");
  EXPECT_FALSE(r.flag("ValidateBN_1"));
  EXPECT_TRUE(r.flag("ValidateBN_3"));
  EXPECT_TRUE(r.flag("ValidateYear_2", 1));
  EXPECT_FALSE(r.flag("ValidateYear_1"));
  EXPECT_FALSE(r.flag("ConnectedValidRow4", 1));
  EXPECT_EQ(r.TestReturn::text("ConnectedDividends_1", "seeCalc1123"), "Subsidiary Ltd");
}

TEST(ConnectedDividendsWorkchart, RowsWithoutDividendsAreNotChecked) {
  ConnectedReturn r;
  r.text(0, "ConnectedBN5", "123");
  r.key("ConnectedDividends_1", "ConnectedYEnd5", "2020.100");
  r.calculate();
  EXPECT_FALSE(r.flag("ValidateBN_5"));
  EXPECT_FALSE(r.flag("ValidateYear_5"));
  EXPECT_EQ(r.TestReturn::text("ConnectedDividends_1", "CDValidRowSeq"), "");
}

}  // namespace dividends_workchart_tests
