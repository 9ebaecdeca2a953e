// A small return for Schedule 6: pages 1 to 4 of the schedule and Schedule 1
// over keyed-in stand-ins of the capital gains worksheets, the reserves, the
// T5 summary, Schedule 4 Part 5 and the T2 print flag.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s6_fixture {

using StandInPage = morvane::testing::StandInPage<40>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "S6W1",
    { "Shares1a", "ShName1a", "ShClass1a", "ShDate1a", "ShProceeds1a", "ShBase1a", "ShExpenses1a",
      "Shares2a", "ShName2a", "ShClass2a", "ShDate2a", "ShProceeds2a", "ShBase2a", "ShExpenses2a",
      "ShProceeds3a", "ShBase3a", "ShExpenses3a", "ShareProceeds", "ShareBase", "ShareExpense", "S6W1GainsOnly", "S6W1LossOnly" } },
  { "S6W2", { "RealProceedsTotal", "RealBaseTotal", "RealExpensesTotal" } },
  { "S6W3",
    { "S6BondsFace_1", "S6BondsMaturity_1", "S6W3_3", "S6W3_4", "S6W3_5", "S6W3_6", "S6W3_7",
      "BondProceedsH", "BondBaseH", "BondExpenseH", "S6W3GainsOnly", "S6W3LossOnly" } },
  { "S6W4", { "S10POD", "DepLossRow1", "OtherProceedsH", "OtherBaseH", "OtherExpenseH" } },
  { "S13", { "BFReserves", "Transfers", "CFReserves" } },
  { "T5Summary_1", { "T5_8211" } },
  { "Sch4_5", { "S4Line530" } },
  { "T2_1", { "PrintT2" } },
};
// clang-format on

/// Schedules 1 and 6 with the stand-ins; the shares worksheet is keyed on
/// its first copy, as the schedule reads its first page.
struct CapitalGainsReturn : sabrenix::testing::KeyedReturn {
  CapitalGainsReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S1", {"S1", "S1_2", "S1_3"});
    package.addForm("S6", {"S6", "S6_2", "S6_3", "S6_4", "S6Summary"});
    package.addForm("S4", {"S4"});
    package.addForm("AT18", {"AT18"});
    package.addForm("S89", {"S89"});
    calc.loadForm("S6W1", {"S6W1"}, true);
    calc.loadForm("S6W2", {"S6W2"}, true);
    calc.loadForm("S6W3", {"S6W3"}, true);
    calc.loadForm("S6W4", {"S6W4"}, true);
    calc.loadForm("S13", {"S13"});
    calc.loadForm("T5Summary_1", {"T5Summary_1"});
    calc.loadForm("Sch4_5", {"Sch4_5"});
    calc.loadForm("T2_1", {"T2_1"});
    calc.loadForm("S1");
    calc.loadForm("S6");
  }

  void keyText(std::string_view page, std::string_view field, std::string_view text) {
    calc.setValue(page, field, 0, morvane::Value(std::string(text)));
  }
  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
};

}  // namespace s6_fixture
