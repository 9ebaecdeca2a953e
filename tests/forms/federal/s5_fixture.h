// A small return for Schedule 5 Part 1: the page itself, with keyed-in
// stand-ins for taxable income, the identification answers, the T2 print and
// Ontario flags and the net tax, inclusion and print flags of Part 2.
#pragma once

#include <string>
#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s5_fixture {

using StandInPage = morvane::testing::StandInPage<4>;

// clang-format off
inline constexpr StandInPage kReadPages[] = {
  { "T2_3", { "TaxableIncome" } },
  { "ID",   { "Nonresident", "ExemptCorporation" } },
  { "T2_1", { "PrintT2", "ONHarmonized" } },
  { "S5_2", { "ProvTaxa", "IncludeS5NLPE", "S5_2_41" } },
  { "S5_3", { "ProvTaxb", "IncludeS5NSNB", "S5_3_47" } },
  { "S5_4", { "ProvTaxc", "IncludeS5ON", "S5_4_48" } },
  { "S5_5", { "ProvTaxd", "IncludeS5MBSK", "S5_5_50" } },
  { "S5_6", { "ProvTaxe", "IncludeBCS5", "S5_6_34" } },
  { "S5_7", { "ProvTaxf", "IncludeS5YTNT", "S5_7_42" } },
};

// The schedules the page switches on, so that the test sees them arrive.
inline constexpr const char* kSwitchedForms[] = {
  "S307_After", "S322", "S346", "S366", "S500", "S383", "S411", "AT271", "AT112_1", "AT_RSI", "AT1_D",
  "S427_After", "S443", "S461", "S481",
};
// clang-format on

/// Schedule 5 Part 1 and the stand-ins of what it reads, for a return of
/// the jurisdiction `province` (the numbering of the system value
/// "Province": 5 Ontario, 6 Manitoba, 12 multiple jurisdictions ...).
struct AllocationReturn : sabrenix::testing::KeyedReturn {
  explicit AllocationReturn(int province) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kReadPages>(*this);
    for (const StandInPage& page : kReadPages) calc.loadForm(page.id, {page.id});
    for (const char* form : kSwitchedForms) package.addForm(form, {form});
    package.addForm("S5", {"S5"});
    doc.setSystemValue("Province", morvane::Value(morvane::Decimal(province)));
    doc.setSystemValue("FYStart", morvane::Value(*morvane::Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", morvane::Value(*morvane::Decimal::parse("2025.365")));
    doc.setSystemValue("DaysinFY", morvane::Value(morvane::Decimal(365)));
    calc.loadForm("S5");
  }

  /// Chooses the allocation regulation (line 100) as the preparer does.
  void chooseRegulation(std::string_view code) { calc.setValue("S5", "S5Line100", 0, morvane::Value(code)); }

  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }
};

}  // namespace s5_fixture
