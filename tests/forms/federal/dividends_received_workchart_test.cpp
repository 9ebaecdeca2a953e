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

}  // namespace dividends_workchart_tests
