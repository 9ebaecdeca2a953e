// Scripts of Schedule 21 page 1: copy bookkeeping, the Part 1 and Part 2
// totals carried from copy to copy, the adjusted credits and the flags.
#include "federal/S21T22025.h"

#include "frame/bound_element_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Copy bookkeeping.

// The copy's number: the previous copy's plus 1.
void S21T22025::S21_T2S21Page_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("S21", "T2S21Page"), 1.0));
}

// The first workchart copy this copy shows: five countries to a copy.
void S21T22025::S21_S21_5_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.multiply(ctx.subtract(ctx.GetValue("S21", "T2S21Page"), 1.0), 5.0));
}

// YES on the first copy.
void S21T22025::S21_S21_2_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.equals(ctx.GetValue("S21", "T2S21Page"), 1.0));
}

void S21T22025::S21_S21_1_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetValue("S21", "S21_2")); }

// --- Heading, version stamp and the worksheet brought along.
void S21T22025::S21_S21_135_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }
void S21T22025::S21_S21_136_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}
void S21T22025::S21_S21_137_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}
void S21T22025::S21_S21_128_Script(ExecutionContext& ctx) { bound_element::assignText(ctx, versionStampWithBuild(ctx)); }

// The worksheet (page number 65) always comes with the schedule.
void S21T22025::S21_S21_130_Script(ExecutionContext& ctx) {
  bound_element::assignFlag(ctx, ctx.IncludePageNum(1, ctx.ToDecimal(65)));
}

// --- Part 1 totals.

// Incomplete non-business rows on this copy or an earlier one.
void S21T22025::S21_FNBTCInvalid_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("S21", "FNBTCInvalid"));
  const Decimal rowFlags = ctx.Sum("S21", {ctx.GetValue("S21", "S21_15"), ctx.GetValue("S21", "S21_25"), ctx.GetValue("S21", "S21_35"),
                                           ctx.GetValue("S21", "S21_45"), ctx.GetValue("S21", "S21_55")});
  bound_element::assignFlag(ctx, flaggedEarlier || ctx.ToBool(rowFlags));
}

// Total income, taxes (1E) and credits (1I) of this copy's five rows.
void S21T22025::S21_S21_60_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Sum("S21", {ctx.GetValue("S21", "S21_9"), ctx.GetValue("S21", "S21_19"), ctx.GetValue("S21", "S21_29"),
                                                   ctx.GetValue("S21", "S21_39"), ctx.GetValue("S21", "S21_49")}));
}
void S21T22025::S21_S21_61_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Sum("S21", {ctx.GetValue("S21", "S21_12"), ctx.GetValue("S21", "S21_22"), ctx.GetValue("S21", "S21_32"),
                                                   ctx.GetValue("S21", "S21_42"), ctx.GetValue("S21", "S21_52")}));
}
void S21T22025::S21_S21_62_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Sum("S21", {ctx.GetValue("S21", "S21_14"), ctx.GetValue("S21", "S21_24"), ctx.GetValue("S21", "S21_34"),
                                                   ctx.GetValue("S21", "S21_44"), ctx.GetValue("S21", "S21_54")}));
}

// Totals from the previous copies.
void S21T22025::S21_S21_63_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("S21", "FFNBI")); }
void S21T22025::S21_S21_64_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("S21", "FFNBIT")); }
void S21T22025::S21_S21_65_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("S21", "FFNBITC")); }

// Grand totals; on the last copy, the return's (FFNBITC to T2 line 632).
void S21T22025::S21_FFNBI_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("S21", "S21_60"), ctx.GetValue("S21", "S21_63")));
}
void S21T22025::S21_FFNBIT_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("S21", "S21_61"), ctx.GetValue("S21", "S21_64")));
}
void S21T22025::S21_FFNBITC_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("S21", "S21_62"), ctx.GetValue("S21", "S21_65")));
}

// Foreign non-business tax neither deducted nor credited federally, left for
// the provincial credit.
void S21T22025::S21_S21_69_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21", "FFNBIT"), ctx.GetValue("S21", "FFNBITC"))}));
}

// The adjusted credit (before the worksheet's additions) over the rows, and over the copies (to T2 page 4).
void S21T22025::S21_SmallBusinessAdj_Total_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Sum("S21", {ctx.GetValue("S21", "S21_SmallBusAdj1"), ctx.GetValue("S21", "S21_SmallBusAdj2"),
                                                   ctx.GetValue("S21", "S21_SmallBusAdj3"), ctx.GetValue("S21", "S21_SmallBusAdj4"),
                                                   ctx.GetValue("S21", "S21_SmallBusAdj5")}));
}
void S21T22025::S21_AdjFFNBITC_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetPrevious("S21", "AdjFFNBITC"), ctx.GetValue("S21", "SmallBusinessAdj_Total")));
}

// --- Part 2 totals.

void S21T22025::S21_FBTCInvalid_Script(ExecutionContext& ctx) {
  const bool flaggedEarlier = ctx.ToBool(ctx.GetPrevious("S21", "FBTCInvalid"));
  const Decimal rowFlags = ctx.Sum("S21", {ctx.GetValue("S21", "S21_79"), ctx.GetValue("S21", "S21_89"), ctx.GetValue("S21", "S21_99"),
                                           ctx.GetValue("S21", "S21_109"), ctx.GetValue("S21", "S21_119")});
  bound_element::assignFlag(ctx, flaggedEarlier || ctx.ToBool(rowFlags));
}

// 2H: Part I tax otherwise payable for the business credit less the
// non-business credits claimed so far, not below 0.
void S21T22025::S21_S21_124_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(ctx.GetValue("S21", "S21_123"), ctx.GetValue("S21", "FFNBITC"))}));
}

void S21T22025::S21_S21_125_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.Sum("S21", {ctx.GetValue("S21", "BFTCJ1"), ctx.GetValue("S21", "BFTCJ2"), ctx.GetValue("S21", "BFTCJ3"),
                                                   ctx.GetValue("S21", "BFTCJ4"), ctx.GetValue("S21", "BFTCJ5")}));
}
void S21T22025::S21_S21_126_Script(ExecutionContext& ctx) { bound_element::assignAmount(ctx, ctx.GetPrevious("S21", "FFBITC")); }

// Grand total of the business credit; on the last copy, T2 line 636.
void S21T22025::S21_FFBITC_Script(ExecutionContext& ctx) {
  bound_element::assignAmount(ctx, ctx.add(ctx.GetValue("S21", "S21_125"), ctx.GetValue("S21", "S21_126")));
}

void S21T22025::S21_AdjFFBITC_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S21", {ctx.GetValue("S21", "S21_BusAd1"), ctx.GetValue("S21", "S21_BusAd2"), ctx.GetValue("S21", "S21_BusAd3"),
                                       ctx.GetValue("S21", "S21_BusAd4"), ctx.GetValue("S21", "S21_BusAd5")});
  bound_element::assignAmount(ctx, ctx.add(rows, ctx.GetPrevious("S21", "AdjFFBITC")));
}

void S21T22025::S21_S21_AdjFBITC_Script(ExecutionContext& ctx) {
  const Decimal adjusted = ctx.GetValue("S21", "AdjFFNBITC");
  const Decimal recapture = ctx.GetValue("S21_3", "AdjPart1TaxFBITC");
  bound_element::assignAmount(ctx, ctx.Maximum(0, {ctx.subtract(adjusted, recapture)}));
}

// --- Inclusion and print flags.

// The schedule is filed once any copy has foreign income or a logging tax
// credit; negative amounts count, only an exact total of 0 leaves it off.
void S21T22025::S21_IncludeT2S21_Script(ExecutionContext& ctx) {
  const bool includedEarlier = ctx.ToBool(ctx.GetPrevious("S21", "IncludeT2S21"));
  const Decimal nonBusiness = ctx.Sum("S21", {ctx.GetValue("S21", "S21_9"), ctx.GetValue("S21", "S21_19"), ctx.GetValue("S21", "S21_29"),
                                              ctx.GetValue("S21", "S21_39"), ctx.GetValue("S21", "S21_49")});
  const Decimal business = ctx.Sum("S21", {ctx.GetValue("S21", "S21_73"), ctx.GetValue("S21", "S21_83"), ctx.GetValue("S21", "S21_93"),
                                           ctx.GetValue("S21", "S21_103"), ctx.GetValue("S21", "S21_113")});
  const Decimal logging = ctx.GetRelatedValue("S21_2", "LoggingTC");
  bound_element::assignFlag(ctx, includedEarlier || ctx.notEquals(ctx.add(ctx.add(nonBusiness, business), logging), 0.0));
}

void S21T22025::S21_PrintForeign_Script(ExecutionContext& ctx) {
  const bool included = ctx.ToBool(ctx.GetValue("S21", "IncludeT2S21"));
  bound_element::assignFlag(ctx, included && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2")));
}

void S21T22025::S21_PrintRSI21_Script(ExecutionContext& ctx) {
  const bool setEarlier = ctx.ToBool(ctx.GetPrevious("S21", "PrintRSI21"));
  bound_element::assignFlag(ctx, setEarlier || ctx.ToBool(ctx.GetValue("S21", "IncludeT2S21")));
}

}  // namespace sabrenix
