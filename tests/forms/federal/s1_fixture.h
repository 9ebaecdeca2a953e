// A small return of the three Schedule 1 pages and T2 page 3, with
// keyed-in stand-ins for the GIFI statements (two operations) and the
// schedules the pages copy.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s1_fixture {

using StandInPage = morvane::testing::StandInPage<12>;

// The GIFI income statement pages of every operation (form G125, one copy
// an operation) and the statement totals; the schedules the lines copy.
// clang-format off
inline constexpr StandInPage kGifiPages[] = {
  { "G125",    { "G125_9899" } },
  { "G8299_1", { "G8299_8232", "G8299_Realizedgain", "G8299_8234", "G8299_8235", "G8299_8299", "G8299_8242_CEWS", "G8299_8242_CEBA" } },
  { "G9367",   { "G9367_8670", "G9367_8650", "G9367_8570", "G9367_8523" } },
  { "G9367_2", { "G9367_9282" } },
  { "G9659_1", { "G9659_9609", "G9659_9659" } },
};

inline constexpr StandInPage kSchedulePages[] = {
  { "G140",   { "G140_G9999", "G140_G9990", "G140_G9995" } },
  { "S8_2",   { "CCA", "CCARecapture", "CCALosses" } },
  { "S6_3",   { "ABIL" } },
  { "S6W1",   { "TotalShareGains", "TotalShareLosses" } },
  { "S6_4",   { "NetCapitalGains" } },
  { "FTC_NB", { "Used2012" } },
  { "S16_2",  { "Patronage" } },
  { "T661_4", { "S32Line380", "S32Line455", "S32Line460", "T661_4_35" } },
  { "T2_4",   { "S7EligibleAllYear" } },
  { "S21",    { "IncludeT2S21" } },
};
// clang-format on

/// Schedule 1, T2 page 3 and the stand-ins; the GIFI statement has two operations.
struct Schedule1Return : sabrenix::testing::KeyedReturn {
  Schedule1Return() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kGifiPages>(*this);
    morvane::testing::registerStandIns<kSchedulePages>(*this);
    package.addForm("S1", {"S1", "S1_2", "S1_3"});
    package.addForm("T661", {"T661"});
    package.addForm("S7", {"S7"});
    for (const StandInPage& standIn : kSchedulePages) calc.loadForm(standIn.id, {standIn.id});
    calc.loadForm("G125", {"G125", "G8299_1", "G9367", "G9367_2", "G9659_1"}, true);
    calc.setCopyCount("G125", 2);
    calc.loadForm("S1");
    calc.loadForm("T2_3");
  }

  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
  void keyText(std::string_view page, std::string_view field, const char* value) {
    calc.setValue(page, field, 0, morvane::Value(std::string(value)));
  }
};

}  // namespace s1_fixture
