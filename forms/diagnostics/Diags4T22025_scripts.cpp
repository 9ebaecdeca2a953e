// The field scripts of the review page "Diags4": its heading, print flag,
// the copies of the T2 page 2 questions and the condition of each box.
#include "diagnostics/Diags4T22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// Dates compared as numbers: year and day of the year (2023.001 is 1 January 2023).
constexpr double kEarliestStart = 2023.001;  // the earliest start this edition files
constexpr double kLatestEnd = 2026.151;      // the latest year end this edition files

Decimal flag(ExecutionContext& ctx, bool set) { return ctx.ToDecimalBool(set); }

}  // namespace

// --- Heading, print flag and the T2 page 2 questions.

void Diags4T22025::Diags4_Diags4_1_Script(ExecutionContext& ctx) {
  ctx.AssignNum("Diags4", "Diags4_1", ctx.CurrentMultiple(), 1);
}

void Diags4T22025::Diags4_Diags4_61_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.LeftString(ctx.GetSystemText("CompanyName"), 55)});
}
void Diags4T22025::Diags4_Diags4_62_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("AccountNo"), ctx.GetSystemText("BN")});
}
void Diags4T22025::Diags4_Diags4_63_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("TheYear")}); }
void Diags4T22025::Diags4_Diags4_64_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// The page prints while any of its first 35 boxes is set.
void Diags4T22025::Diags4_Diags4_59_Script(ExecutionContext& ctx) {
  const Decimal set = ctx.Sum(
      "Diags4",
      {flag(ctx, ctx.GetValueBool("Diags4", "Diags4_2")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_3")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_4")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_5")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_6")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_7")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_8")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_9")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_10")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_11")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_12")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_13")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_14")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_16")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_17")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_19")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_20")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_21")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_22")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_23")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_24")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_25")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_26")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_28")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_30")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_31")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_32")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_34")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_36")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_37")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_38")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_39")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_40")), flag(ctx, ctx.GetValueBool("Diags4", "Diags4_41")),
       flag(ctx, ctx.GetValueBool("Diags4", "Diags4_42"))});
  ctx.Assign("Diags4", "Diags4_59", ctx.CurrentMultiple(), set);
}

// Each copies the T2 page 2 question of its line, a schedule this program
// does not include.
void Diags4T22025::Diags4_Line168_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line168_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line168"));
}
void Diags4T22025::Diags4_Line217_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line217_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line217"));
}
void Diags4T22025::Diags4_Line238_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line238_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line238"));
}
void Diags4T22025::Diags4_Line242_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line242_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line242"));
}
void Diags4T22025::Diags4_Line243_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line243_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line243"));
}
void Diags4T22025::Diags4_Line244_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line244_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line244"));
}
void Diags4T22025::Diags4_Line250_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line250_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line250"));
}
void Diags4T22025::Diags4_Line253_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line253_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line253"));
}
void Diags4T22025::Diags4_Line254_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line254_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line254"));
}
void Diags4T22025::Diags4_Line255_Inclusion_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Line255_Inclusion", ctx.CurrentMultiple(), ctx.GetValueBool("T2_2", "Line255"));
}

// --- Fiscal period.

// The year ends before it starts.
void Diags4T22025::Diags4_Diags4_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_3", ctx.CurrentMultiple(),
                 ctx.lt(ctx.GetSystemValue("FYEnd"), ctx.GetSystemValue("FYStart")));
}
// Longer than 371 days without a change of control (line 063).
void Diags4T22025::Diags4_Diags4_4_Script(ExecutionContext& ctx) {
  const bool controlChanged = ctx.GetValueBool("ID", "ControlChanged");
  ctx.AssignBool("Diags4", "Diags4_4", ctx.CurrentMultiple(),
                 !controlChanged && ctx.gt(ctx.GetSystemValue("DaysinFY"), 371));
}
// Longer than 378 days on a change of control.
void Diags4T22025::Diags4_Diags4_5_Script(ExecutionContext& ctx) {
  const bool controlChanged = ctx.GetValueBool("ID", "ControlChanged");
  ctx.AssignBool("Diags4", "Diags4_5", ctx.CurrentMultiple(),
                 controlChanged && ctx.gt(ctx.GetSystemValue("DaysinFY"), 378));
}

// --- Deductions, first filing, related corporations, identification, taxes
// withheld, certification and contact.

// Amount E of T2 page 4 reduces the small business deduction.
void Diags4T22025::Diags4_Diags4_6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_6", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("T2_4", "T2LineE"), 0));
}
void Diags4T22025::Diags4_Diags4_8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_8", ctx.CurrentMultiple(), ctx.GetValueBool("T2_1", "FirstFiling"));
}
// Related corporations (Schedule 9) without the agreement of Schedule 23.
void Diags4T22025::Diags4_Diags4_9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_9", ctx.CurrentMultiple(), ctx.IfForm("S9") && !ctx.IfForm("S23"));
}
// The short return it looks for is no form of this program.
void Diags4T22025::Diags4_Diags4_10_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_10", ctx.CurrentMultiple(), false);
}
void Diags4T22025::Diags4_Diags4_11_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_11", ctx.CurrentMultiple(), ctx.IfBlank(ctx.GetSystemText("BN")));
}
// A change of control (line 063) without its date (line 065).
void Diags4T22025::Diags4_Diags4_12_Script(ExecutionContext& ctx) {
  const bool controlChanged = ctx.GetValueBool("ID", "ControlChanged");
  ctx.AssignBool("Diags4", "Diags4_12", ctx.CurrentMultiple(),
                 controlChanged && ctx.equals(ctx.GetValue("ID", "ControlChange"), 0));
}
// The date of a change of type (line 043) outside the tax year.
void Diags4T22025::Diags4_Diags4_13_Script(ExecutionContext& ctx) {
  const Decimal changed = ctx.GetValue("ID", "DateChanged");
  const bool outside =
      ctx.lt(changed, ctx.GetSystemValue("FYStart")) || ctx.gt(changed, ctx.GetSystemValue("FYEnd"));
  ctx.AssignBool("Diags4", "Diags4_13", ctx.CurrentMultiple(), ctx.notEquals(changed, 0) && outside);
}
// Tax withheld (line 800) and the payments it was withheld on (line 801) disagree.
void Diags4T22025::Diags4_Diags4_14_Script(ExecutionContext& ctx) {
  const Decimal line800 = ctx.GetValue("T2_8", "Line800");
  const Decimal line801 = ctx.GetValue("T2_8", "Line801");
  const bool disagree = (ctx.gt(line800, 0) && ctx.equals(line801, 0)) ||
                        (ctx.equals(line800, 0) && ctx.gt(line801, 0)) || ctx.lt(line801, line800);
  ctx.AssignBool("Diags4", "Diags4_14", ctx.CurrentMultiple(), disagree);
}
// The signing officer's lines 950, 951, 954 to 956 incomplete.
void Diags4T22025::Diags4_Diags4_16_Script(ExecutionContext& ctx) {
  const bool incomplete = ctx.IfBlank(ctx.GetValueStr("ID", "Line950")) ||
                          ctx.IfBlank(ctx.GetValueStr("ID", "Line951")) ||
                          ctx.IfBlank(ctx.GetValueStr("ID", "Line954")) ||
                          ctx.IfBlank(ctx.GetValueStr("ID", "Line956")) || ctx.equals(ctx.GetValue("ID", "Line955"), 0);
  ctx.AssignBool("Diags4", "Diags4_16", ctx.CurrentMultiple(), incomplete);
}
// Another contact person (line 957 "No") without a name or telephone (958, 959).
void Diags4T22025::Diags4_Diags4_17_Script(ExecutionContext& ctx) {
  const Decimal otherContact = flag(ctx, ctx.GetValueBool("ID", "T2_8_48"));
  const Decimal incomplete =
      flag(ctx, ctx.IfBlank(ctx.GetValueStr("ID", "Line958")) || ctx.IfBlank(ctx.GetValueStr("ID", "Line959")));
  ctx.Assign("Diags4", "Diags4_17", ctx.CurrentMultiple(), ctx.multiply(otherContact, incomplete));
}

// --- Shareholders, edition validity and year end.

// A CCPC without a first shareholder on Schedule 50.
void Diags4T22025::Diags4_Diags4_19_Script(ExecutionContext& ctx) {
  const bool ccpc = ctx.equals(ctx.GetSystemValue("CompanyType"), 1);
  ctx.AssignBool("Diags4", "Diags4_19", ctx.CurrentMultiple(),
                 ccpc && ctx.IfBlank(ctx.GetValueStr("S50", "S50Shareholder1")));
}
void Diags4T22025::Diags4_Diags4_20_Script(ExecutionContext& ctx) {
  const bool planning = !ctx.equals(ctx.GetSystemValue("bPlanning"), 0);
  ctx.AssignBool("Diags4", "Diags4_20", ctx.CurrentMultiple(),
                 ctx.lt(ctx.GetSystemValue("FYStart"), kEarliestStart) && !planning);
}
void Diags4T22025::Diags4_Diags4_21_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_21", ctx.CurrentMultiple(), ctx.gt(ctx.GetSystemValue("FYEnd"), kLatestEnd));
}
// A British Columbia return, or income allocated there, starting before 2007.
void Diags4T22025::Diags4_Diags4_22_Script(ExecutionContext& ctx) {
  const bool britishColumbia =
      ctx.equals(ctx.GetSystemValue("Province"), 9) || ctx.gt(ctx.GetValue("S5", "BCTaxableIncome"), 0);
  ctx.AssignBool("Diags4", "Diags4_22", ctx.CurrentMultiple(),
                 britishColumbia && ctx.lt(ctx.GetSystemValue("FYStart"), 2007));
}
// A professional corporation in a partnership (line 067) must end its year
// on 31 December: day 365, or 366 in a year holding 29 February.
void Diags4T22025::Diags4_Diags4_23_Script(ExecutionContext& ctx) {
  const Decimal dayOfYear = ctx.ToDecimal(ctx.ToInt(ctx.multiply(ctx.GetSystemValue("FYEnd"), 1000)) % 1000);
  const Decimal lastDay = ctx.add(365, ctx.GetSystemValue("bFYisLeap"));
  ctx.AssignBool("Diags4", "Diags4_23", ctx.CurrentMultiple(),
                 ctx.GetValueBool("ID", "Line067") && ctx.lt(dayOfYear, lastDay));
}

// --- Provincial allocation.

void Diags4T22025::Diags4_Diags4_24_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_24", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S5", "S5Line100N"), 410));
}
// Regulations 402 to 413, 4061 and 4062 are the ones Schedule 5 allocates by.
void Diags4T22025::Diags4_Diags4_25_Script(ExecutionContext& ctx) {
  const Decimal regulation = ctx.GetValue("S5", "S5Line100N");
  const bool outOfRange = ctx.lt(regulation, 402) || ctx.gt(regulation, 413);
  const bool special = ctx.equals(regulation, 4061) || ctx.equals(regulation, 4062);
  ctx.AssignBool("Diags4", "Diags4_25", ctx.CurrentMultiple(), ctx.IfForm("S5") && outOfRange && !special);
}
// Income allocated to several jurisdictions on a return of one (12: multiple).
void Diags4T22025::Diags4_Diags4_26_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_26", ctx.CurrentMultiple(),
                 ctx.gt(ctx.GetValue("S5", "MultipleAlloc"), 1) && !ctx.equals(ctx.GetSystemValue("Province"), 12));
}

// --- GIFI data and balance sheets, inactive corporations, foreign tax credits.

void Diags4T22025::Diags4_Diags4_28_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_28", ctx.CurrentMultiple(), false);
}
// The opening balance sheet's assets differ from its liabilities and equity.
void Diags4T22025::Diags4_Diags4_30_Script(ExecutionContext& ctx) {
  const Decimal difference =
      ctx.subtract(ctx.GetValue("S101S", "S101L2599"), ctx.GetValue("S101S_1", "S101L3640"));
  ctx.AssignBool("Diags4", "Diags4_30", ctx.CurrentMultiple(), ctx.notEquals(ctx.Absolute(difference), 0));
}
void Diags4T22025::Diags4_Diags4_31_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_31", ctx.CurrentMultiple(),
                 ctx.IfForm("S101S") && ctx.equals(ctx.GetValue("S101S", "Include101S"), 0));
}
void Diags4T22025::Diags4_Diags4_32_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_32", ctx.CurrentMultiple(),
                 !ctx.GetValueBool("T2_1", "FirstFiling") && ctx.IfForm("S101S"));
}
void Diags4T22025::Diags4_Diags4_34_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_34", ctx.CurrentMultiple(), ctx.GetValueBool("ID", "Inactive") && ctx.IfForm("G100"));
}
void Diags4T22025::Diags4_Diags4_36_Script(ExecutionContext& ctx) {
  const bool business = ctx.notEquals(ctx.GetValue("FTC_Bus", "BadBFTC"), 0);
  const bool nonBusiness = ctx.notEquals(ctx.GetValue("FTC_NB", "BadNBFTC"), 0);
  ctx.AssignBool("Diags4", "Diags4_36", ctx.CurrentMultiple(), business || nonBusiness);
}

// --- Capital gains, unsupported schedules, business number, small business
// deduction, address.

// The capital gains form it looks for is no form of this program.
void Diags4T22025::Diags4_Diags4_37_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_37", ctx.CurrentMultiple(), false);
}
// Any T2 page 2 question about a schedule this program does not include.
void Diags4T22025::Diags4_Diags4_39_Script(ExecutionContext& ctx) {
  if (ctx.GetValueBool("T2_2", "Line168") || ctx.GetValueBool("T2_2", "Line217")) {
    ctx.AssignBool("Diags4", "Diags4_39", ctx.CurrentMultiple(), true);
    return;
  }
  const Decimal others = ctx.Sum(
      "Diags4", {flag(ctx, ctx.GetValueBool("T2_2", "Line238")), flag(ctx, ctx.GetValueBool("T2_2", "Line242")),
                 flag(ctx, ctx.GetValueBool("T2_2", "Line243")), flag(ctx, ctx.GetValueBool("T2_2", "Line244")),
                 flag(ctx, ctx.GetValueBool("T2_2", "Line250")), flag(ctx, ctx.GetValueBool("T2_2", "Line253")),
                 flag(ctx, ctx.GetValueBool("T2_2", "Line254")), flag(ctx, ctx.GetValueBool("T2_2", "Line255"))});
  ctx.AssignBool("Diags4", "Diags4_39", ctx.CurrentMultiple(), ctx.notEquals(others, 0));
}
// The business number fails the engine's number check.
void Diags4T22025::Diags4_Diags4_41_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_41", ctx.CurrentMultiple(), !ctx.ValidateSIN(ctx.GetSystemText("BN")));
}
// A CCPC with eligible income and taxable income but no small business deduction.
void Diags4T22025::Diags4_Diags4_42_Script(ExecutionContext& ctx) {
  const bool unclaimed = ctx.GetValueBool("T2_4", "CCPCAllYear") && ctx.equals(ctx.GetValue("T2_4", "Line430"), 0) &&
                         ctx.gt(ctx.GetValue("T2_4", "Line400"), 0) && ctx.gt(ctx.GetValue("T2_4", "Line405"), 0);
  ctx.AssignBool("Diags4", "Diags4_42", ctx.CurrentMultiple(), unclaimed);
}
void Diags4T22025::Diags4_Diags4_43_Script(ExecutionContext& ctx) {
  const bool noAddress = ctx.Length(ctx.GetSystemText("CoAddress1")) == 0;
  const bool noCity = ctx.Length(ctx.GetSystemText("CoCity")) == 0;
  ctx.AssignBool("Diags4", "Diags4_43", ctx.CurrentMultiple(), noAddress || noCity);
}

// --- Filing channel.

// A changed name or address, which Internet filing cannot carry.
void Diags4T22025::Diags4_Diags4_44_Script(ExecutionContext& ctx) {
  const Decimal changes = ctx.Sum("Diags4", {ctx.GetSystemValue("bCorpNameChanged"), ctx.GetValue("ID", "AddressChanged"),
                                             ctx.GetValue("ID", "Line020")});
  ctx.AssignBool("Diags4", "Diags4_44", ctx.CurrentMultiple(),
                 ctx.equals(ctx.GetSystemValue("bPlanning"), 0) && ctx.notEquals(changes, 0));
}
void Diags4T22025::Diags4_Diags4_45_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_45", ctx.CurrentMultiple(),
                 ctx.IfForm("E2_1") && ctx.notEquals(ctx.GetSystemValue("bEFileNegatives"), 0));
}
void Diags4T22025::Diags4_Diags4_46_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_46", ctx.CurrentMultiple(),
                 ctx.IfForm("E2_1") && ctx.notEquals(ctx.GetSystemValue("bEFileMandatories"), 0));
}
void Diags4T22025::Diags4_PrintDisallowed_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "PrintDisallowed", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}
void Diags4T22025::Diags4_Diags4_48_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diags4_48", ctx.CurrentMultiple(), ctx.ToDecimal(0));
}

// --- Certificates, preparer, principal products, planning, Ontario.

// A Schedule 5 credit whose certificate goes on paper.
void Diags4T22025::Diags4_AttachADoc_Script(ExecutionContext& ctx) {
  const Decimal credits = ctx.Sum("Diags4", {ctx.GetValue("S5_2", "S5Line521"), ctx.GetValue("S5_2", "S5Line522"),
                                             ctx.GetValue("S5_3", "S5Line567"), ctx.GetValue("S5_3", "S5Line568"),
                                             ctx.GetValue("S5_3", "S5Line569"), ctx.GetValue("S5_5", "S5_5_13")});
  ctx.AssignBool("Diags4", "AttachADoc", ctx.CurrentMultiple(), ctx.gt(credits, 0));
}
void Diags4T22025::Diags4_Diags4_51_Script(ExecutionContext& ctx) {
  const bool professional = ctx.notEquals(ctx.GetSystemValue("bProfessional"), 0);
  ctx.AssignBool("Diags4", "Diags4_51", ctx.CurrentMultiple(),
                 professional && ctx.IfBlank(ctx.GetSystemText("PreparerFirmName")));
}
// No principal product at lines 284, 286 and 288.
void Diags4T22025::Diags4_Diags4_52_Script(ExecutionContext& ctx) {
  const std::string products = ctx.Concatenate(
      {ctx.GetValueStr("ID", "Product1"), ctx.GetValueStr("ID", "Product2"), ctx.GetValueStr("ID", "Product3")});
  ctx.AssignBool("Diags4", "Diags4_52", ctx.CurrentMultiple(), ctx.IfBlank(products));
}
// The percentages of lines 285, 287 and 289, held as fractions, above 100 %.
void Diags4T22025::Diags4_Diags4_53_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("ID", "PPercent1"), ctx.GetValue("ID", "PPercent2")),
                                ctx.GetValue("ID", "PPercent3"));
  ctx.AssignBool("Diags4", "Diags4_53", ctx.CurrentMultiple(), ctx.gt(total, 1));
}
void Diags4T22025::Diags4_Diags4_54_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.add(ctx.add(ctx.GetValue("ID", "PPercent1"), ctx.GetValue("ID", "PPercent2")),
                                ctx.GetValue("ID", "PPercent3"));
  ctx.AssignBool("Diags4", "Diags4_54", ctx.CurrentMultiple(), ctx.equals(total, 0));
}
void Diags4T22025::Diags4_Diags4_56_Script(ExecutionContext& ctx) {
  ctx.Assign("Diags4", "Diags4_56", ctx.CurrentMultiple(), ctx.GetSystemValue("bPlanning"));
}
// An Ontario return (5) ending before 2009.
void Diags4T22025::Diags4_Diags4_57_Script(ExecutionContext& ctx) {
  ctx.AssignBool("Diags4", "Diags4_57", ctx.CurrentMultiple(),
                 ctx.equals(ctx.GetSystemValue("Province"), 5) && ctx.lt(ctx.GetSystemValue("FYEnd"), 2009));
}

}  // namespace sabrenix
