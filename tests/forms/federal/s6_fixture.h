// A small return for Schedule 6: pages 1 to 4 of the schedule, its four
// capital gains worksheets and Schedule 1 over keyed-in stand-ins of
// Schedule 10, the reserves, the T5 and T5008 summaries, Schedule 4 Part 5
// and the T2 print flag.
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
  { "T5008Summary_1", { "T5008SumS6Transfer", "T5008Sum_B23", "T5008Sum_B21", "T5008Sum_B20", "T5008Sum_Expenses" } },
  { "S10_4", { "S10Line480" } },
  { "S13", { "BFReserves", "Transfers", "CFReserves" } },
  { "T5Summary_1", { "T5_8211" } },
  { "Sch4_5", { "S4Line530" } },
  { "T2_1", { "PrintT2" } },
};
// clang-format on

/// Schedules 1 and 6 with the worksheets; keyed entries go to the first copy
/// unless a test keys another one.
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
    calc.loadForm("S10_4", {"S10_4"});
    calc.loadForm("S13", {"S13"});
    calc.loadForm("T5Summary_1", {"T5Summary_1"});
    calc.loadForm("T5008Summary_1", {"T5008Summary_1"});
    calc.loadForm("Sch4_5", {"Sch4_5"});
    calc.loadForm("T2_1", {"T2_1"});
    calc.loadForm("S1");
    calc.loadForm("S6");
  }

  void keyText(std::string_view page, std::string_view field, std::string_view text) {
    calc.setValue(page, field, 0, morvane::Value(std::string(text)));
  }
  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
  void keyTextAt(std::string_view page, std::string_view field, int copy, std::string_view text) {
    calc.setValue(page, field, copy, morvane::Value(std::string(text)));
  }
  void tickAt(std::string_view page, std::string_view field, int copy) { calc.setValue(page, field, copy, morvane::Value(true)); }
  void setCopies(std::string_view formId, int copies) { calc.setCopyCount(formId, copies); }
};

}  // namespace s6_fixture
