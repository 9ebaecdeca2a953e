// Scripts of the continuity of unused business foreign tax credits: the years
// of origin, the credit used in the year spent on the oldest balances first,
// what each year keeps, and the column totals.
#include "federal/FTC_BusT22025.h"

#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Continuity, row by row from the current year back.
void FTC_BusT22025::FTC_Bus_FTC_Bus_23_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.GetSystemValue("FiscalYear"));
}
// Row 1: the current year's credit, tax paid and transfers.
void FTC_BusT22025::FTC_Bus_FTC_Bus_24_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_Bus", "FTCBus_TaxPaid"), ctx.GetValue("FTC_Bus", "BFTTransfer")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_25_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_29"), ctx.GetValue("FTC_Bus", "FTC_Bus_33"), ctx.GetValue("FTC_Bus", "FTC_Bus_37"), ctx.GetValue("FTC_Bus", "FTC_Bus_41"), ctx.GetValue("FTC_Bus", "FTC_Bus_45"), ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_24")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC7_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_24"), ctx.GetValue("FTC_Bus", "FTC_Bus_25")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_27_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_23"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_29_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_33"), ctx.GetValue("FTC_Bus", "FTC_Bus_37"), ctx.GetValue("FTC_Bus", "FTC_Bus_41"), ctx.GetValue("FTC_Bus", "FTC_Bus_45"), ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_28")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC6_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_28"), ctx.GetValue("FTC_Bus", "FTC_Bus_29")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_31_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_27"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_33_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_37"), ctx.GetValue("FTC_Bus", "FTC_Bus_41"), ctx.GetValue("FTC_Bus", "FTC_Bus_45"), ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_32")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC5_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_32"), ctx.GetValue("FTC_Bus", "FTC_Bus_33")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_35_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_31"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_37_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_41"), ctx.GetValue("FTC_Bus", "FTC_Bus_45"), ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_36")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC4_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_36"), ctx.GetValue("FTC_Bus", "FTC_Bus_37")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_39_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_35"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_41_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_45"), ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_40")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC3_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_40"), ctx.GetValue("FTC_Bus", "FTC_Bus_41")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_43_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_39"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_45_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_44")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC2_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_44"), ctx.GetValue("FTC_Bus", "FTC_Bus_45")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_47_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_43"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_49_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_48")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC1_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_48"), ctx.GetValue("FTC_Bus", "FTC_Bus_49")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_51_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_47"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_53_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_58"), ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_52")}));
}
void FTC_BusT22025::FTC_Bus_FTCExpired7_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_52"), ctx.GetValue("FTC_Bus", "FTC_Bus_53")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_55_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_51"), 1.0)); }
// Row 9: credits of years before 2004 expire after seven years.
void FTC_BusT22025::FTC_Bus_FTC_Bus_57_Script(ExecutionContext& ctx) {
  const bool beforeTwoThousandFour = ctx.lt(ctx.GetValue("FTC_Bus", "FTC_Bus_55"), 2004.0);  // seven-year limit before 2004
  bound_element::assignAmount(ctx, beforeTwoThousandFour ? ctx.GetValue("FTC_Bus", "FTC_Bus_56") : Decimal());
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_58_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_56"), ctx.GetValue("FTC_Bus", "FTC_Bus_57"))}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC8_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_56"), ctx.GetValue("FTC_Bus", "FTC_Bus_57")), ctx.GetValue("FTC_Bus", "FTC_Bus_58"));
  bound_element::assignAmount(ctx, ctx.Maximum(0, {left}));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_60_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_55"), 1.0)); }
void FTC_BusT22025::FTC_Bus_FTC_Bus_62_Script(ExecutionContext& ctx) {
  const Decimal left = ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
  bound_element::assignAmount(ctx, ctx.Minimum({left, ctx.GetValue("FTC_Bus", "FTC_Bus_61")}));
}
void FTC_BusT22025::FTC_Bus_UnusedFTC9_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_61"), ctx.GetValue("FTC_Bus", "FTC_Bus_62")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_64_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_60"), 1.0)); }
// Row 11, the oldest year still carried: used first.
void FTC_BusT22025::FTC_Bus_FTC_Bus_66_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Minimum({ctx.GetValue("FTC_Bus", "FTC_Bus_17"), ctx.GetValue("FTC_Bus", "FTC_Bus_65")}));
}
void FTC_BusT22025::FTC_Bus_FTCExpired10_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_65"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")));
}
void FTC_BusT22025::FTC_Bus_FTC_Bus_68_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.subtract(ctx.GetValue("FTC_Bus", "FTC_Bus_64"), 1.0)); }

// --- Column totals.

// Balance forward: rows 2 to 12 (line C).
void FTC_BusT22025::FTC_Bus_FTC_Bus_71_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(
      ctx, ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_28"), ctx.GetValue("FTC_Bus", "FTC_Bus_32"), ctx.GetValue("FTC_Bus", "FTC_Bus_36"),
                               ctx.GetValue("FTC_Bus", "FTC_Bus_40"), ctx.GetValue("FTC_Bus", "FTC_Bus_44"), ctx.GetValue("FTC_Bus", "FTC_Bus_48"),
                               ctx.GetValue("FTC_Bus", "FTC_Bus_52"), ctx.GetValue("FTC_Bus", "FTC_Bus_56"), ctx.GetValue("FTC_Bus", "FTC_Bus_61"),
                               ctx.GetValue("FTC_Bus", "FTC_Bus_65"), ctx.GetValue("FTC_Bus", "FTC_Bus_69")}));
}

// Expired in the year (line D): the expiring row and row 9 before 2004.
void FTC_BusT22025::FTC_Bus_FTC_Bus_72_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("FTC_Bus", "FTC_Bus_70"), ctx.GetValue("FTC_Bus", "FTC_Bus_57")));
}

void FTC_BusT22025::FTC_Bus_FTC_Bus_74_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(
      ctx, ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "FTC_Bus_25"), ctx.GetValue("FTC_Bus", "FTC_Bus_29"), ctx.GetValue("FTC_Bus", "FTC_Bus_33"),
                               ctx.GetValue("FTC_Bus", "FTC_Bus_37"), ctx.GetValue("FTC_Bus", "FTC_Bus_41"), ctx.GetValue("FTC_Bus", "FTC_Bus_45"),
                               ctx.GetValue("FTC_Bus", "FTC_Bus_49"), ctx.GetValue("FTC_Bus", "FTC_Bus_53"), ctx.GetValue("FTC_Bus", "FTC_Bus_58"),
                               ctx.GetValue("FTC_Bus", "FTC_Bus_62"), ctx.GetValue("FTC_Bus", "FTC_Bus_66")}));
}

void FTC_BusT22025::FTC_Bus_FTC_Bus_75_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(
      ctx, ctx.Sum("FTC_Bus", {ctx.GetValue("FTC_Bus", "UnusedFTC7"), ctx.GetValue("FTC_Bus", "UnusedFTC6"), ctx.GetValue("FTC_Bus", "UnusedFTC5"),
                               ctx.GetValue("FTC_Bus", "UnusedFTC4"), ctx.GetValue("FTC_Bus", "UnusedFTC3"), ctx.GetValue("FTC_Bus", "UnusedFTC2"),
                               ctx.GetValue("FTC_Bus", "UnusedFTC1"), ctx.GetValue("FTC_Bus", "FTCExpired7"), ctx.GetValue("FTC_Bus", "UnusedFTC8"),
                               ctx.GetValue("FTC_Bus", "UnusedFTC9"), ctx.GetValue("FTC_Bus", "FTCExpired10")}));
}

}  // namespace sabrenix
