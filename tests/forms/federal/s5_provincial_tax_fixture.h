// A small return for the provincial and territorial tax blocks of Schedule 5: the built
// Schedule 5 pages and T2 page 8, with keyed-in stand-ins for the
// identification and T2 flags and for the provincial schedules whose
// amounts the blocks gather.
#pragma once

#include <string_view>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s5_provincial_tax_fixture {

using StandInPage = morvane::testing::StandInPage<11>;

// clang-format off
inline constexpr StandInPage kReadPages[] = {
  { "ID",     { "ExemptCorporation", "Nonresident" } },
  { "T2_1",   { "PrintT2", "ONHarmonized" } },
  { "T2_3",   { "TaxableIncome" } },
  // Ontario.
  { "S500",   { "S500LineC", "S500p2l2n" } },
  { "S502_2", { "S502LineH" } },
  { "S506_6", { "S506LineM" } },
  { "S508_3", { "S508LineU" } },
  { "S508_5", { "S508LineOO" } },
  { "S510_3", { "S510LineE" } },
  { "S510_4", { "S510LineP" } },
  { "S525",   { "S525LineL" } },
  { "S550_3", { "S550LineM" } },
  { "S564_2", { "S564LineJK" } },
  { "S566_5", { "OntSRED" } },
  { "S568_2", { "S568LineG" } },
  { "S570_2", { "ROITC_Line340" } },
  { "S572_2", { "S572Line106" } },
  { "S2_2",   { "S2ONCredit", "S2NSCredit", "S2BCCredit" } },
  { "FTC_NB", { "ONTClaim", "ManClaim", "SaskClaim", "BCClaim", "YUKClaim", "NWTClaim", "NvtClaim",
                "NFLDClaim", "PEIClaim", "NSClaim", "NBClaim" } },
  // Newfoundland and Labrador, Prince Edward Island, Nova Scotia, New Brunswick.
  { "S307_After", { "S307_After_2E", "S307_After_2D" } },
  { "S303_1", { "S303_Line160" } },
  { "S304_1", { "S304_Line2C" } },
  { "S301",   { "S301Line160" } },
  { "S322_3", { "S322_L" } },
  { "S346",   { "NSBoth" } },
  { "S346_2", { "S346LineCC", "S346LineDD", "S346LineEE" } },
  { "S340_3", { "NSRDRefund" } },
  { "S340",   { "NSRDCredit" } },
  { "S341",   { "NSNSBD" } },
  { "S366",   { "NBTax366" } },
  { "S367_1", { "S367Line150" } },
  // Manitoba and Saskatchewan.
  { "S383",   { "MBTax383" } },
  { "S381_2", { "S381Line160", "S381Line125" } },
  { "S390",   { "S390Line220" } },
  { "S411_3", { "SKTax411" } },
  { "S404",   { "S404_LineN" } },
  { "S403_4", { "S403LineKK" } },
  { "S403_3", { "S403Line221" } },
  // British Columbia.
  { "S427_After", { "BCLineC2_After" } },
  { "T666_2", { "BCSRED_Part5LineP", "BCSRED_Part4LineF" } },
  { "T666_4", { "BCSRED_Part10LineFF" } },
  // The territories.
  { "S443",   { "S443LineCC" } },
  { "S461",   { "S461_J" } },
  { "S481",   { "S481_J" } },
  { "S440",   { "S440_seeCalc702" } },
  { "S442",   { "S442Line160" } },
  { "S444",   { "S444Rebate" } },
  { "S444_0", { "S444MiningRebate" } },
  { "S8Workchart", { "S444IntString" } },
};
// clang-format on

/// The Schedule 5 pages, T2 page 8 and the stand-ins, for a return of the
/// jurisdiction `province` ("Province": 5 Ontario, 6 Manitoba, 12 multiple).
struct ProvincialReturn : sabrenix::testing::KeyedReturn {
  explicit ProvincialReturn(int province) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kReadPages>(*this);
    // Required, so that the allocation page never takes a stand-in out of the return
    // while the jurisdiction's entries are being keyed.
    for (const StandInPage& page : kReadPages) {
      package.addForm(page.id, {page.id}, false, true);
      calc.loadForm(page.id, {page.id});
    }
    package.addForm("S5", {"S5", "S5_2", "S5_3", "S5_4", "S5_5", "S5_6", "S5_7"});
    package.addForm("T2_8", {"T2_8"});
    doc.setSystemValue("Province", morvane::Value(morvane::Decimal(province)));
    doc.setSystemValue("FYStart", morvane::Value(*morvane::Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", morvane::Value(*morvane::Decimal::parse("2025.365")));
    doc.setSystemValue("DaysinFY", morvane::Value(morvane::Decimal(365)));
    calc.loadForm("S5");
    calc.loadForm("T2_8");
  }
};

}  // namespace s5_provincial_tax_fixture
