// Scripts of Schedule 13's totals: the capital gains reserve totals, the
// other reserves of Part 2 and what reaches Schedules 1 and 6, the running
// totals over copies, the inclusion and print flags and the footer.
#include <array>

#include "federal/S13T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Copies are numbered from 1.
void S13T22025::S13_ReservesPage_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "ReservesPage", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "ReservesPage"), 1.0));
}

// This page's number, printed in the footer.
void S13T22025::S13_S13_2_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_2", ctx.CurrentMultiple(), ctx.GetValue("S13", "ReservesPage"));
}

// The first copy.
void S13T22025::S13_S13_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "S13_3", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S13", "ReservesPage"), 1.0));
}

// The last copy: the copy count shown in the footer is this copy's number.
void S13T22025::S13_S13_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "S13_4", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S13", "ReservesPage"), ctx.GetValue("S13", "S13_2")));
}

// The e-file's form code, on the first copy only.
void S13T22025::S13_S13_5_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S13", "S13_5", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S13", "ReservesPage"), 1.0) ? "013*55*1" : "");
}

// Filled capital gains reserve rows of the copies before this one.
void S13T22025::S13_S13_7_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_7", ctx.CurrentMultiple(), ctx.GetPrevious("S13", "nCGR"));
}

// Line 008: capital gains reserves at the beginning of the year.
void S13T22025::S13_S13Line008_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line008", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "RBalance1"), ctx.GetValue("S13", "RBalance2"),
      ctx.GetValue("S13", "RBalance3"), ctx.GetValue("S13", "RBalance4"),
      ctx.GetValue("S13", "RBalance5"), ctx.GetValue("S13", "RBalance6"),
      ctx.GetValue("S13", "RBalance7")}));
}

// Line 009: transfers on an amalgamation or wind-up.
void S13T22025::S13_S13Line009_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line009", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "RTransfer1"), ctx.GetValue("S13", "RTransfer2"),
      ctx.GetValue("S13", "RTransfer3"), ctx.GetValue("S13", "RTransfer4"),
      ctx.GetValue("S13", "RTransfer5"), ctx.GetValue("S13", "RTransfer6"),
      ctx.GetValue("S13", "RTransfer7")}));
}

// Changes in the year.
void S13T22025::S13_S13_84_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_84", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "RChange1"), ctx.GetValue("S13", "RChange2"),
      ctx.GetValue("S13", "RChange3"), ctx.GetValue("S13", "RChange4"),
      ctx.GetValue("S13", "RChange5"), ctx.GetValue("S13", "RChange6"),
      ctx.GetValue("S13", "RChange7")}));
}

// Line 010: capital gains reserves at the end of the year (to Schedule 6 line 885).
void S13T22025::S13_S13Line010_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line010", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "Reserves1"), ctx.GetValue("S13", "Reserves2"),
      ctx.GetValue("S13", "Reserves3"), ctx.GetValue("S13", "Reserves4"),
      ctx.GetValue("S13", "Reserves5"), ctx.GetValue("S13", "Reserves6"),
      ctx.GetValue("S13", "Reserves7")}));
}

// Opening capital gains reserves of every copy so far (with the transfers, Schedule 6 line 880).
void S13T22025::S13_BFReserves_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "BFReserves", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "BFReserves"), ctx.GetValue("S13", "S13Line008")));
}

// Transfers of every copy so far.
void S13T22025::S13_Transfers_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "Transfers", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "Transfers"), ctx.GetValue("S13", "S13Line009")));
}

// Changes of every copy so far.
void S13T22025::S13_BFChanges_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "BFChanges", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "BFChanges"), ctx.GetValue("S13", "S13_84")));
}

// Closing capital gains reserves of every copy so far (Schedule 6 line 885).
void S13T22025::S13_CFReserves_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "CFReserves", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "CFReserves"), ctx.GetValue("S13", "S13Line010")));
}

// The running total, filed from the last copy only.
void S13T22025::S13_S13_87_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_87", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S13", "BFReserves"), ctx.GetValue("S13", "S13_4")));
}

// The running total, filed from the last copy only.
void S13T22025::S13_S13_88_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_88", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S13", "Transfers"), ctx.GetValue("S13", "S13_4")));
}

// The running total, filed from the last copy only.
void S13T22025::S13_S13_89_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_89", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S13", "CFReserves"), ctx.GetValue("S13", "S13_4")));
}

// Line 120: the reserve at the end of the year.
void S13T22025::S13_S13Line120_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line120", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S13", "S13Line110"), ctx.GetValue("S13", "S13Line115")), ctx.GetValue("S13", "RChange8")));
}

// Line 140: the reserve at the end of the year.
void S13T22025::S13_S13Line140_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line140", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S13", "S13Line130"), ctx.GetValue("S13", "S13Line135")), ctx.GetValue("S13", "RChange9")));
}

// Line 160: the reserve at the end of the year.
void S13T22025::S13_S13Line160_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line160", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S13", "S13Line150"), ctx.GetValue("S13", "S13Line155")), ctx.GetValue("S13", "RChange10")));
}

// Line 200: the reserve at the end of the year.
void S13T22025::S13_S13Line200_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line200", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S13", "S13Line190"), ctx.GetValue("S13", "S13Line195")), ctx.GetValue("S13", "RChange12")));
}

// Line 220: the reserve at the end of the year.
void S13T22025::S13_S13Line220_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line220", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S13", "S13Line210"), ctx.GetValue("S13", "S13Line215")), ctx.GetValue("S13", "RChange13")));
}

// Line 240: the reserve at the end of the year.
void S13T22025::S13_S13Line240_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line240", ctx.CurrentMultiple(), ctx.add(ctx.add(ctx.GetValue("S13", "S13Line230"), ctx.GetValue("S13", "S13Line235")), ctx.GetValue("S13", "RChange14")));
}

// Line 270: other reserves at the beginning of the year.
void S13T22025::S13_S13_118_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_118", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "S13Line110"), ctx.GetValue("S13", "S13Line130"),
      ctx.GetValue("S13", "S13Line150"), ctx.GetValue("S13", "S13Line190"),
      ctx.GetValue("S13", "S13Line210"), ctx.GetValue("S13", "S13Line230")}));
}

// Line 275: transfers of other reserves.
void S13T22025::S13_S13_119_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_119", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "S13Line115"), ctx.GetValue("S13", "S13Line135"),
      ctx.GetValue("S13", "S13Line155"), ctx.GetValue("S13", "S13Line195"),
      ctx.GetValue("S13", "S13Line215"), ctx.GetValue("S13", "S13Line235")}));
}

// Changes in other reserves.
void S13T22025::S13_S13_120_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_120", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "RChange8"), ctx.GetValue("S13", "RChange9"),
      ctx.GetValue("S13", "RChange10"), ctx.GetValue("S13", "RChange12"),
      ctx.GetValue("S13", "RChange13"), ctx.GetValue("S13", "RChange14")}));
}

// Line 280: other reserves at the end of the year.
void S13T22025::S13_S13_121_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_121", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "S13Line120"), ctx.GetValue("S13", "S13Line140"),
      ctx.GetValue("S13", "S13Line160"), ctx.GetValue("S13", "S13Line200"),
      ctx.GetValue("S13", "S13Line220"), ctx.GetValue("S13", "S13Line240")}));
}

// Net other reserves added to income: last year's reserves and those transferred in (Schedule 1 line 125).
void S13T22025::S13_S13_125_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_125", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S13", "S13_118"), ctx.GetValue("S13", "S13_119")));
}

// Net other reserves deducted from income: this year's reserves (Schedule 1 line 413).
void S13T22025::S13_S13_127_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_127", ctx.CurrentMultiple(), ctx.GetValue("S13", "S13_121"));
}

// Running over the copies.
void S13T22025::S13_S13Line270_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line270", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "S13Line270"), ctx.GetValue("S13", "S13_118")));
}

// Running over the copies.
void S13T22025::S13_S13Line275_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line275", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "S13Line275"), ctx.GetValue("S13", "S13_119")));
}

// Running over the copies.
void S13T22025::S13_S13Line280_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13Line280", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "S13Line280"), ctx.GetValue("S13", "S13_121")));
}

// Running over the copies.
void S13T22025::S13_AddOtherReserves_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "AddOtherReserves", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "AddOtherReserves"), ctx.GetValue("S13", "S13_125")));
}

// Running over the copies.
void S13T22025::S13_LessOtherReserves_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "LessOtherReserves", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S13", "LessOtherReserves"), ctx.GetValue("S13", "S13_127")));
}

// The running total, filed from the last copy only.
void S13T22025::S13_S13_129_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_129", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S13", "S13Line270"), ctx.GetValue("S13", "S13_4")));
}

// The running total, filed from the last copy only.
void S13T22025::S13_S13_130_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_130", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S13", "S13Line275"), ctx.GetValue("S13", "S13_4")));
}

// The running total, filed from the last copy only.
void S13T22025::S13_S13_131_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_131", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("S13", "S13Line280"), ctx.GetValue("S13", "S13_4")));
}

// Part 2 holds an amount.
void S13T22025::S13_S13_86_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "S13_86", ctx.CurrentMultiple(), ctx.gt(ctx.Count("S13", {ctx.GetValue("S13", "S13Line110"), ctx.GetValue("S13", "S13Line115"),
      ctx.GetValue("S13", "RChange8"), ctx.GetValue("S13", "S13Line120"),
      ctx.GetValue("S13", "S13Line130"), ctx.GetValue("S13", "S13Line135"),
      ctx.GetValue("S13", "RChange9"), ctx.GetValue("S13", "S13Line140"),
      ctx.GetValue("S13", "S13Line150"), ctx.GetValue("S13", "S13Line155"),
      ctx.GetValue("S13", "RChange10"), ctx.GetValue("S13", "S13Line160"),
      ctx.GetValue("S13", "S13Line190"), ctx.GetValue("S13", "S13Line195"),
      ctx.GetValue("S13", "RChange12"), ctx.GetValue("S13", "S13Line200"),
      ctx.GetValue("S13", "S13Line210"), ctx.GetValue("S13", "S13Line215"),
      ctx.GetValue("S13", "RChange13"), ctx.GetValue("S13", "S13Line220"),
      ctx.GetValue("S13", "S13Line230"), ctx.GetValue("S13", "S13Line235"),
      ctx.GetValue("S13", "RChange14"), ctx.GetValue("S13", "S13Line240")}), 0.0));
}

// Part 2's totals added: a positive figure brings the schedule into the return.
void S13T22025::S13_S13_132_Script(ExecutionContext& ctx) {
  ctx.Assign("S13", "S13_132", ctx.CurrentMultiple(), ctx.Sum("S13", {ctx.GetValue("S13", "S13_118"), ctx.GetValue("S13", "S13_119"), ctx.GetValue("S13", "S13_120"),
      ctx.GetValue("S13", "S13_121")}));
}

// An incomplete capital gains reserve row on this copy or an earlier one.
void S13T22025::S13_InvalidS13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "InvalidS13", ctx.CurrentMultiple(), ctx.ToBool(ctx.GetPrevious("S13", "InvalidS13")) || ctx.gt(ctx.Sum("S13", {ctx.GetValue("S13", "S13_138"), ctx.GetValue("S13", "S13_139"), ctx.GetValue("S13", "S13_140"),
      ctx.GetValue("S13", "S13_141"), ctx.GetValue("S13", "S13_142"), ctx.GetValue("S13", "S13_143"),
      ctx.GetValue("S13", "S13_144")}), 0.0));
}

// A reserve drawn down below nothing: more deducted in the year than its
// opening balance and transfer, on this copy or an earlier one.
void S13T22025::S13_NegativeReserveS13_Script(ExecutionContext& ctx) {
  const std::array<Decimal, 13> closingBalances = {
      ctx.GetValue("S13", "Reserves1"),
      ctx.GetValue("S13", "Reserves2"),
      ctx.GetValue("S13", "Reserves3"),
      ctx.GetValue("S13", "Reserves4"),
      ctx.GetValue("S13", "Reserves5"),
      ctx.GetValue("S13", "Reserves6"),
      ctx.GetValue("S13", "Reserves7"),
      ctx.GetValue("S13", "S13Line120"),
      ctx.GetValue("S13", "S13Line140"),
      ctx.GetValue("S13", "S13Line160"),
      ctx.GetValue("S13", "S13Line200"),
      ctx.GetValue("S13", "S13Line220"),
      ctx.GetValue("S13", "S13Line240")};
  bool negative = ctx.GetPreviousBool("S13", "NegativeReserveS13");
  for (const Decimal& balance : closingBalances) {
    if (ctx.lt(balance, 0.0)) negative = true;
  }
  ctx.AssignBool("S13", "NegativeReserveS13", ctx.CurrentMultiple(), negative);
}

// A closing total of Part 1 or Part 2 is positive.
void S13T22025::S13_PrintT2S13_Script(ExecutionContext& ctx) {
  const Decimal partOne = ctx.Sum("S13", {ctx.GetValue("S13", "S13Line008"), ctx.GetValue("S13", "S13Line009"),
      ctx.GetValue("S13", "S13_84"), ctx.GetValue("S13", "S13Line010")});
  const Decimal partTwo = ctx.Sum("S13", {ctx.GetValue("S13", "S13Line110"), ctx.GetValue("S13", "S13Line115"),
      ctx.GetValue("S13", "RChange8"), ctx.GetValue("S13", "S13Line120"),
      ctx.GetValue("S13", "S13Line130"), ctx.GetValue("S13", "S13Line135"),
      ctx.GetValue("S13", "RChange9"), ctx.GetValue("S13", "S13Line140"),
      ctx.GetValue("S13", "S13Line150"), ctx.GetValue("S13", "S13Line155"),
      ctx.GetValue("S13", "RChange10"), ctx.GetValue("S13", "S13Line160"),
      ctx.GetValue("S13", "S13Line190"), ctx.GetValue("S13", "S13Line195"),
      ctx.GetValue("S13", "RChange12"), ctx.GetValue("S13", "S13Line200"),
      ctx.GetValue("S13", "S13Line210"), ctx.GetValue("S13", "S13Line215"),
      ctx.GetValue("S13", "RChange13"), ctx.GetValue("S13", "S13Line220"),
      ctx.GetValue("S13", "S13Line230"), ctx.GetValue("S13", "S13Line235"),
      ctx.GetValue("S13", "RChange14"), ctx.GetValue("S13", "S13Line240"),
      ctx.GetValue("S13", "S13_118"), ctx.GetValue("S13", "S13_119"), ctx.GetValue("S13", "S13_120"),
      ctx.GetValue("S13", "S13_121")});
  ctx.AssignBool("S13", "PrintT2S13", ctx.CurrentMultiple(), ctx.gt(partOne, 0.0) || ctx.gt(partTwo, 0.0));
}

// Schedule 13 belongs in the return (T2 line 213).
void S13T22025::S13_IncludeT2S13_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "IncludeT2S13", ctx.CurrentMultiple(), ctx.GetPreviousBool("S13", "IncludeT2S13") || ctx.gt(ctx.GetValue("S13", "S13_132"), 0.0) || ctx.ToBool(ctx.GetValue("S13", "PrintT2S13")));
}

// The page prints when it belongs in the return and the T2 return is printed.
void S13T22025::S13_S13_136_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "S13_136", ctx.CurrentMultiple(), ctx.GetValueBool("S13", "IncludeT2S13") && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2")));
}

// The Alberta reserves page follows this copy's closing totals.
void S13T22025::S13_PGIAT170_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S13", "PGIAT170", ctx.CurrentMultiple(), ctx.IncludePage(ctx.gt(ctx.GetValue("S13", "S13Line010"), 0.0) || ctx.gt(ctx.GetValue("S13", "S13_121"), 0.0), "AT170"));
}

// The corporation's name in the heading.
void S13T22025::S13_S13_146_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("CompanyName")});
}

// The version stamp in the footer.
void S13T22025::S13_S13_135_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S13", "S13_135", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
