// Scripts of Schedule 5 Part 1 beyond the rows: the regulation and its
// allocation function, the totals, the switching of the provincial schedules,
// line 255, the inclusion and print flags, Nova Scotia offshore tax, the
// e-filing flags, the heading and footer and the day counts.
#include <string>

#include "federal/S5T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The sixteen salaries lines (total G) and the sixteen revenue lines (total H).
Decimal totalSalaries(ExecutionContext& ctx) {
  return ctx.Sum("S5",
                 {ctx.GetValue("S5", "S5Line103"), ctx.GetValue("S5", "S5Line104"), ctx.GetValue("S5", "S5Line105"),
                  ctx.GetValue("S5", "S5Line107"), ctx.GetValue("S5", "S5Line108"), ctx.GetValue("S5", "S5Line109"),
                  ctx.GetValue("S5", "S5Line111"), ctx.GetValue("S5", "S5Line113"), ctx.GetValue("S5", "S5Line115"),
                  ctx.GetValue("S5", "S5Line117"), ctx.GetValue("S5", "S5Line119"), ctx.GetValue("S5", "S5Line121"),
                  ctx.GetValue("S5", "S5Line123"), ctx.GetValue("S5", "S5Line125"), ctx.GetValue("S5", "S5Line126"),
                  ctx.GetValue("S5", "S5Line127")});
}

Decimal totalRevenue(ExecutionContext& ctx) {
  return ctx.Sum("S5",
                 {ctx.GetValue("S5", "S5Line143"), ctx.GetValue("S5", "S5Line144"), ctx.GetValue("S5", "S5Line145"),
                  ctx.GetValue("S5", "S5Line147"), ctx.GetValue("S5", "S5Line148"), ctx.GetValue("S5", "S5Line149"),
                  ctx.GetValue("S5", "S5Line151"), ctx.GetValue("S5", "S5Line153"), ctx.GetValue("S5", "S5Line155"),
                  ctx.GetValue("S5", "S5Line157"), ctx.GetValue("S5", "S5Line159"), ctx.GetValue("S5", "S5Line161"),
                  ctx.GetValue("S5", "S5Line163"), ctx.GetValue("S5", "S5Line165"), ctx.GetValue("S5", "S5Line166"),
                  ctx.GetValue("S5", "S5Line167")});
}

Decimal bracket(bool condition) { return Decimal(condition ? 1 : 0); }

}  // namespace

// --- Regulation (line 100): 413 for a non-resident corporation, else 402,
// until the preparer chooses another.
void S5T22025::S5_S5Line100_Script(ExecutionContext& ctx) {
  const bool nonResident = ctx.GetValueBool("ID", "Nonresident");
  ctx.AssignStr("S5", "S5Line100", ctx.CurrentMultiple(), nonResident ? "413" : "402");
}

// The digits of the regulation as a number: "406(1)" gives 4061.
void S5T22025::S5_S5_393_Script(ExecutionContext& ctx) {
  const std::string code = ctx.GetValueStr("S5", "S5Line100");
  ctx.Assign("S5", "S5_393", ctx.CurrentMultiple(), ctx.Value(ctx.Numeric(code)));
}

// The regulation number: both railway subsections are section 406.
void S5T22025::S5_S5Line100N_Script(ExecutionContext& ctx) {
  const Decimal digits = ctx.GetValue("S5", "S5_393");
  const bool railway = ctx.equals(digits, 4061.0) || ctx.equals(digits, 4062.0);
  ctx.Assign("S5", "S5Line100N", ctx.CurrentMultiple(), railway ? Decimal(406) : digits);
}

// The weight of gross revenue against salaries: 1, 2 for chartered banks
// (section 404), 3 for airlines (407), none for divided businesses (412).
void S5T22025::S5_S5_400_Script(ExecutionContext& ctx) {
  const Decimal regulation = ctx.GetValue("S5", "S5Line100N");
  Decimal weight = ctx.add(bracket(ctx.notEquals(regulation, 412.0)), bracket(ctx.equals(regulation, 404.0)));
  weight = ctx.add(weight, ctx.multiply(bracket(ctx.equals(regulation, 407.0)), 2.0));
  ctx.Assign("S5", "S5_400", ctx.CurrentMultiple(), weight);
}

// The regulation as filed for a return of multiple jurisdictions.
void S5T22025::S5_S5Line100report_Script(ExecutionContext& ctx) {
  const bool multiple = ctx.equals(ctx.GetSystemValue("Province"), 12.0);
  const std::string code = ctx.GetValueStr("S5", "S5Line100");
  ctx.AssignStr("S5", "S5Line100report", ctx.CurrentMultiple(), multiple ? code : std::string());
}

// A row's allocation from its column C (argument 0) and column E (argument
// 1): salaries count once unless the corporation allocates by revenue alone
// (insurance, trust and loan corporations, sections 403 and 405), revenue
// counts by the regulation's weight, and the sum is divided by the weights of
// the totals that are not nil. Salaries that do not count add no weight to
// the divisor either, or an insurer with salaries would allocate only half
// of its income.
void S5T22025::S5_TIAllocation_Script(ExecutionContext& ctx) {
  const Decimal salaries = ctx.Argument(0);
  const Decimal revenue = ctx.Argument(1);
  const Decimal regulation = ctx.GetValue("S5", "S5Line100N");
  const Decimal weight = ctx.GetValue("S5", "S5_400");
  const Decimal totalG = ctx.GetValue("S5", "S5Line129");
  const Decimal totalH = ctx.GetValue("S5", "S5Line169");
  const bool bySalaries = ctx.notEquals(regulation, 403.0) && ctx.notEquals(regulation, 405.0);
  const Decimal numerator = ctx.add(ctx.multiply(bracket(bySalaries), salaries), ctx.multiply(weight, revenue));
  Decimal divisor =
      ctx.add(bracket(bySalaries && ctx.gt(totalG, 0.0)), ctx.multiply(weight, bracket(ctx.gt(totalH, 0.0))));
  divisor = ctx.add(divisor, bracket(!ctx.ToBool(totalG) && !ctx.ToBool(totalH)));
  // A divided business with revenue and no salaries, or an insurer with
  // salaries and no revenue, has no divisor; its numerator is nil too.
  const Decimal result = ctx.ToBool(divisor) ? ctx.Divide(numerator, divisor) : Decimal(0);
  ctx.Assign("S5", "TIAllocation", ctx.CurrentMultiple(), result);
}

// --- Totals G and H and of columns C, E and F.
void S5T22025::S5_S5Line129_Script(ExecutionContext& ctx) {
  ctx.Assign("S5", "S5Line129", ctx.CurrentMultiple(), totalSalaries(ctx));
}

void S5T22025::S5_S5Line169_Script(ExecutionContext& ctx) {
  ctx.Assign("S5", "S5Line169", ctx.CurrentMultiple(), totalRevenue(ctx));
}

void S5T22025::S5_S5_374_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("S5", {ctx.GetValue("S5", "S5_20"), ctx.GetValue("S5", "S5_50"), ctx.GetValue("S5", "S5_77"),
                     ctx.GetValue("S5", "S5_103"), ctx.GetValue("S5", "S5_128"), ctx.GetValue("S5", "S5_153"),
                     ctx.GetValue("S5", "S5_175"), ctx.GetValue("S5", "S5_184"), ctx.GetValue("S5", "S5_205"),
                     ctx.GetValue("S5", "S5_230"), ctx.GetValue("S5", "S5_252"), ctx.GetValue("S5", "S5_267"),
                     ctx.GetValue("S5", "S5_292"), ctx.GetValue("S5", "S5_318"), ctx.GetValue("S5", "S5_344"),
                     ctx.GetValue("S5", "S5_367")});
  ctx.Assign("S5", "S5_374", ctx.CurrentMultiple(), ctx.Round(total, 0));
}

void S5T22025::S5_S5_376_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("S5", {ctx.GetValue("S5", "S5_22"), ctx.GetValue("S5", "S5_52"), ctx.GetValue("S5", "S5_79"),
                     ctx.GetValue("S5", "S5_105"), ctx.GetValue("S5", "S5_130"), ctx.GetValue("S5", "S5_155"),
                     ctx.GetValue("S5", "S5_177"), ctx.GetValue("S5", "S5_186"), ctx.GetValue("S5", "S5_207"),
                     ctx.GetValue("S5", "S5_232"), ctx.GetValue("S5", "S5_254"), ctx.GetValue("S5", "S5_269"),
                     ctx.GetValue("S5", "S5_294"), ctx.GetValue("S5", "S5_320"), ctx.GetValue("S5", "S5_346"),
                     ctx.GetValue("S5", "S5_369")});
  ctx.Assign("S5", "S5_376", ctx.CurrentMultiple(), total);
}

// Total of column F: taxable income as allocated to every jurisdiction.
void S5T22025::S5_AllocIncome_Script(ExecutionContext& ctx) {
  const Decimal total =
      ctx.Sum("S5", {ctx.GetValue("S5", "NfdTaxableIncome"), ctx.GetValue("S5", "XOTaxableIncome"),
                     ctx.GetValue("S5", "PEITaxableIncome"), ctx.GetValue("S5", "NSTaxableIncome"),
                     ctx.GetValue("S5", "NSOffshore"), ctx.GetValue("S5", "NBTaxableIncome"),
                     ctx.GetValue("S5", "QUETaxableIncome"), ctx.GetValue("S5", "ONTaxableIncome"),
                     ctx.GetValue("S5", "ManTaxableIncome"), ctx.GetValue("S5", "SSKTaxableIncome"),
                     ctx.GetValue("S5", "AlbTaxableIncome"), ctx.GetValue("S5", "BCTaxableIncome"),
                     ctx.GetValue("S5", "YUKTaxableIncome"), ctx.GetValue("S5", "NWTTaxableIncome"),
                     ctx.GetValue("S5", "NUTaxableIncome"), ctx.GetValue("S5", "ForeignTaxableIncome")});
  ctx.Assign("S5", "AllocIncome", ctx.CurrentMultiple(), ctx.Round(total, 0));
}

// Taxable income earned in Canada (the base of the federal abatement).
void S5T22025::S5_CdnTaxableIncome_Script(ExecutionContext& ctx) {
  const Decimal earnedInCanada =
      ctx.subtract(ctx.GetValue("T2_3", "TaxableIncome"), ctx.GetValue("S5", "ForeignTaxableIncome"));
  ctx.Assign("S5", "CdnTaxableIncome", ctx.CurrentMultiple(), earnedInCanada);
}

// Condition for the diagnostics: the shares of column F do not add up to
// taxable income, as when the return's jurisdiction has no salaries or
// revenue while others have, or a multiple-jurisdiction return allocates
// nothing. Nothing is rescaled: the preparer corrects the entries.
void S5T22025::S5_Diag_AllocationNotWhole_Script(ExecutionContext& ctx) {
  const Decimal income = ctx.GetValue("T2_3", "TaxableIncome");
  const Decimal allocated = ctx.GetValue("S5", "AllocIncome");
  const bool notWhole = ctx.gt(income, 0.0) && ctx.notEquals(allocated, ctx.Round(income, 0));
  ctx.AssignBool("S5", "Diag_AllocationNotWhole", ctx.CurrentMultiple(), notWhole);
}

// The number of jurisdictions with salaries or revenue.
void S5T22025::S5_MultipleAlloc_Script(ExecutionContext& ctx) {
  const Decimal count = ctx.Count(
      "S5", {ctx.GetValueBool("S5", "S5_13"), ctx.GetValueBool("S5", "S5_42"), ctx.GetValueBool("S5", "S5_70"),
             ctx.GetValueBool("S5", "S5_96"), ctx.GetValueBool("S5", "S5_121"), ctx.GetValueBool("S5", "S5_146"),
             ctx.GetValueBool("S5", "S5_171"), ctx.GetValueBool("S5", "S5_180"), ctx.GetValueBool("S5", "S5_198"),
             ctx.GetValueBool("S5", "S5_223"), ctx.GetValueBool("S5", "S5_248"), ctx.GetValueBool("S5", "S5_258"),
             ctx.GetValueBool("S5", "S5_285"), ctx.GetValueBool("S5", "S5_311"), ctx.GetValueBool("S5", "S5_337"),
             ctx.GetValueBool("S5", "S5_363")});
  ctx.Assign("S5", "MultipleAlloc", ctx.CurrentMultiple(), count);
}

// --- Switching each jurisdiction's tax schedule on.
void S5T22025::S5_seePageFunctionField2_Script(
    ExecutionContext& ctx) {  // Newfoundland and Labrador, with its offshore area
  const Decimal entered = ctx.add(ctx.add(ctx.GetValue("S5", "S5Line103"), ctx.GetValue("S5", "S5Line143")),
                                  ctx.add(ctx.GetValue("S5", "S5Line104"), ctx.GetValue("S5", "S5Line144")));
  ctx.AssignBool("S5", "seePageFunctionField2", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S307_After"));
}

void S5T22025::S5_seePageFunctionField3_Script(ExecutionContext& ctx) {  // Prince Edward Island
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line105"), ctx.GetValue("S5", "S5Line145"));
  ctx.AssignBool("S5", "seePageFunctionField3", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S322"));
}

void S5T22025::S5_S5_392_Script(ExecutionContext& ctx) {  // Nova Scotia, with its offshore area
  const Decimal entered = ctx.add(ctx.add(ctx.GetValue("S5", "S5Line107"), ctx.GetValue("S5", "S5Line147")),
                                  ctx.add(ctx.GetValue("S5", "S5Line108"), ctx.GetValue("S5", "S5Line148")));
  ctx.AssignBool("S5", "S5_392", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S346"));
}

void S5T22025::S5_S5_396_Script(ExecutionContext& ctx) {  // New Brunswick
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line109"), ctx.GetValue("S5", "S5Line149"));
  ctx.AssignBool("S5", "S5_396", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S366"));
}

// Ontario's schedule is switched on, and off again, only while Ontario
// harmonization applies to the return.
void S5T22025::S5_S5_399_Script(ExecutionContext& ctx) {
  const bool harmonized = ctx.GetValueBool("T2_1", "ONHarmonized");
  const Decimal ontario =
      ctx.add(ctx.add(ctx.GetValue("S5", "S5Line113"), ctx.GetValue("S5", "S5Line153")), ctx.GetValue("S5", "S5_195"));
  ctx.AssignBool("S5", "S5_399", ctx.CurrentMultiple(), ctx.IncludePage(harmonized && ctx.ToBool(ontario), "S500"));
}

void S5T22025::S5_S5_402_Script(ExecutionContext& ctx) {  // Manitoba
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line115"), ctx.GetValue("S5", "S5Line155"));
  ctx.AssignBool("S5", "S5_402", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S383"));
}

void S5T22025::S5_S5_405_Script(ExecutionContext& ctx) {  // Saskatchewan
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line117"), ctx.GetValue("S5", "S5Line157"));
  ctx.AssignBool("S5", "S5_405", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S411"));
}

// Alberta's allocation, tax and filing schedules.
void S5T22025::S5_seePageFunctionField11_Script(ExecutionContext& ctx) {
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line119"), ctx.GetValue("S5", "S5Line159"));
  const bool allocation = ctx.IncludePage(entered, "AT271");
  const bool tax = ctx.IncludePage(entered, "AT112_1");
  const bool filing = ctx.IncludePage(entered, "AT_RSI");
  const bool deduction = ctx.IncludePage(entered, "AT1_D");
  ctx.AssignBool("S5", "seePageFunctionField11", ctx.CurrentMultiple(), allocation || tax || filing || deduction);
}

// British Columbia: the schedule of tax years that start from 2018, which
// every return of this year's forms has; earlier starts name a form the
// library does not hold.
void S5T22025::S5_S5_408_Script(ExecutionContext& ctx) {
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line121"), ctx.GetValue("S5", "S5Line161"));
  const bool from2018 = ctx.gt(ctx.GetSystemValue("FYStart"), 2018.0);
  ctx.AssignBool("S5", "S5_408", ctx.CurrentMultiple(), ctx.IncludePage(entered, from2018 ? "S427_After" : "S427"));
}

void S5T22025::S5_S5_410_Script(ExecutionContext& ctx) {  // Yukon
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line123"), ctx.GetValue("S5", "S5Line163"));
  ctx.AssignBool("S5", "S5_410", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S443"));
}

void S5T22025::S5_seePageFunctionField6_Script(ExecutionContext& ctx) {  // Northwest Territories
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line125"), ctx.GetValue("S5", "S5Line165"));
  ctx.AssignBool("S5", "seePageFunctionField6", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S461"));
}

void S5T22025::S5_seePageFunctionField7_Script(ExecutionContext& ctx) {  // Nunavut
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line126"), ctx.GetValue("S5", "S5Line166"));
  ctx.AssignBool("S5", "seePageFunctionField7", ctx.CurrentMultiple(), ctx.IncludePage(entered, "S481"));
}

// --- Line 255 and the inclusion and print flags.

// Line 255: provincial and territorial tax payable, the six net amounts of Part 2
// (negative where refundable credits exceed the tax).
void S5T22025::S5_S5Line255_Script(ExecutionContext& ctx) {
  Decimal total = ctx.add(ctx.GetValue("S5_2", "ProvTaxa"), ctx.GetValue("S5_3", "ProvTaxb"));
  total = ctx.add(total, ctx.GetValue("S5_4", "ProvTaxc"));
  total = ctx.add(total, ctx.GetValue("S5_5", "ProvTaxd"));
  total = ctx.add(total, ctx.GetValue("S5_6", "ProvTaxe"));
  total = ctx.add(total, ctx.GetValue("S5_7", "ProvTaxf"));
  ctx.Assign("S5", "S5Line255", ctx.CurrentMultiple(), total);
}

// Schedule 5 is filed when salaries or revenue are allocated, or when a page
// of Part 2 has something to show.
void S5T22025::S5_IncludeT2S5_Script(ExecutionContext& ctx) {
  const Decimal entered = ctx.add(ctx.GetValue("S5", "S5Line129"), ctx.GetValue("S5", "S5Line169"));
  Decimal partTwo = ctx.add(ctx.GetValue("S5_2", "IncludeS5NLPE"), ctx.GetValue("S5_3", "IncludeS5NSNB"));
  partTwo = ctx.add(partTwo, ctx.GetValue("S5_4", "IncludeS5ON"));
  partTwo = ctx.add(partTwo, ctx.GetValue("S5_5", "IncludeS5MBSK"));
  partTwo = ctx.add(partTwo, ctx.GetValue("S5_6", "IncludeBCS5"));
  partTwo = ctx.add(partTwo, ctx.GetValue("S5_7", "IncludeS5YTNT"));
  ctx.AssignBool("S5", "IncludeT2S5", ctx.CurrentMultiple(), ctx.gt(entered, 0.0) || ctx.ToBool(partTwo));
}

// Print flag: the pages of Schedule 5 print together, with the T2.
void S5T22025::S5_S5_387_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.gt(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  const bool filed = ctx.gt(ctx.GetValue("S5", "IncludeT2S5"), 0.0) || ctx.gt(ctx.GetValue("S5_2", "S5_2_41"), 0.0) ||
                     ctx.gt(ctx.GetValue("S5_3", "S5_3_47"), 0.0) || ctx.gt(ctx.GetValue("S5_4", "S5_4_48"), 0.0) ||
                     ctx.gt(ctx.GetValue("S5_5", "S5_5_50"), 0.0) || ctx.gt(ctx.GetValue("S5_6", "S5_6_34"), 0.0) ||
                     ctx.gt(ctx.GetValue("S5_7", "S5_7_42"), 0.0);
  ctx.AssignBool("S5", "S5_387", ctx.CurrentMultiple(), printsT2 && filed);
}

// --- Nova Scotia tax split with the offshore area.

// Tax on income earned in the Nova Scotia offshore area (to line 220).
void S5T22025::S5_NSOSTax_Script(ExecutionContext& ctx) {
  const bool both = ctx.ToBool(ctx.GetValue("S346", "NSBoth"));
  const Decimal offshoreShare = ctx.GetValue("S346_2", "S346LineDD");
  const Decimal wholeTax = ctx.GetValue("S346_2", "S346LineCC");
  const bool offshoreOnly = ctx.gt(ctx.GetValue("S5", "NSOffshore"), 0.0);
  ctx.Assign("S5", "NSOSTax", ctx.CurrentMultiple(),
             both ? offshoreShare : ctx.multiply(wholeTax, bracket(offshoreOnly)));
}

void S5T22025::S5_NSTax_Script(ExecutionContext& ctx) {
  const bool exempt = ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation"));
  const bool both = ctx.ToBool(ctx.GetValue("S346", "NSBoth"));
  const Decimal onshoreShare = ctx.GetValue("S346_2", "S346LineEE");
  const Decimal wholeTax = ctx.GetValue("S346_2", "S346LineCC");
  const bool onshore = ctx.gt(ctx.GetValue("S5", "NSTaxableIncome"), 0.0);
  Decimal tax = both ? onshoreShare : ctx.multiply(wholeTax, bracket(onshore));
  if (exempt) tax = Decimal(0);
  ctx.Assign("S5", "NSTax", ctx.CurrentMultiple(), tax);
}

// --- E-filing flags.

void S5T22025::S5_S5_413_Script(ExecutionContext& ctx) { ctx.AssignNum("S5", "S5_413", ctx.CurrentMultiple(), 1); }

void S5T22025::S5_S5_416_Script(ExecutionContext& ctx) {
  const Decimal ticked = ctx.Count(
      "S5",
      {ctx.GetValueBool("S5", "S5Line003"), ctx.GetValueBool("S5", "S5Line004"), ctx.GetValueBool("S5", "S5Line005"),
       ctx.GetValueBool("S5", "S5Line007"), ctx.GetValueBool("S5", "S5Line008"), ctx.GetValueBool("S5", "S5Line009"),
       ctx.GetValueBool("S5", "S5Line011"), ctx.GetValueBool("S5", "S5Line013"), ctx.GetValueBool("S5", "S5Line015"),
       ctx.GetValueBool("S5", "S5Line017"), ctx.GetValueBool("S5", "S5Line019"), ctx.GetValueBool("S5", "S5Line021"),
       ctx.GetValueBool("S5", "S5Line023"), ctx.GetValueBool("S5", "S5Line025"), ctx.GetValueBool("S5", "S5Line026"),
       ctx.GetValueBool("S5", "S5Line027")});
  ctx.AssignBool("S5", "S5_416", ctx.CurrentMultiple(), ctx.gt(ticked, 0.0));
}

void S5T22025::S5_S5_433_Script(ExecutionContext& ctx) {
  const Decimal salaries =
      ctx.Sum("S5", {ctx.GetValue("S5", "S5Line103"), ctx.GetValue("S5", "S5Line104"), ctx.GetValue("S5", "S5Line105"),
                     ctx.GetValue("S5", "S5Line107"), ctx.GetValue("S5", "S5Line108"), ctx.GetValue("S5", "S5Line109"),
                     ctx.GetValue("S5", "S5Line111"), ctx.GetValue("S5", "S5Line113"), ctx.GetValue("S5", "S5Line115"),
                     ctx.GetValue("S5", "S5Line117"), ctx.GetValue("S5", "S5Line119"), ctx.GetValue("S5", "S5Line121"),
                     ctx.GetValue("S5", "S5Line123"), ctx.GetValue("S5", "S5Line125"), ctx.GetValue("S5", "S5Line126"),
                     ctx.GetValue("S5", "S5Line127")});
  ctx.AssignBool("S5", "S5_433", ctx.CurrentMultiple(), ctx.gt(salaries, 0.0));
}

void S5T22025::S5_S5_451_Script(ExecutionContext& ctx) {
  const Decimal revenue =
      ctx.Sum("S5", {ctx.GetValue("S5", "S5Line143"), ctx.GetValue("S5", "S5Line144"), ctx.GetValue("S5", "S5Line145"),
                     ctx.GetValue("S5", "S5Line147"), ctx.GetValue("S5", "S5Line148"), ctx.GetValue("S5", "S5Line149"),
                     ctx.GetValue("S5", "S5Line151"), ctx.GetValue("S5", "S5Line153"), ctx.GetValue("S5", "S5Line155"),
                     ctx.GetValue("S5", "S5Line157"), ctx.GetValue("S5", "S5Line159"), ctx.GetValue("S5", "S5Line161"),
                     ctx.GetValue("S5", "S5Line163"), ctx.GetValue("S5", "S5Line165"), ctx.GetValue("S5", "S5Line166"),
                     ctx.GetValue("S5", "S5Line167")});
  ctx.AssignBool("S5", "S5_451", ctx.CurrentMultiple(), ctx.gt(revenue, 0.0));
}

void S5T22025::S5_S5_469_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5", "S5_469", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S5", "S5Line255"), 0.0));
}

// --- Heading and footer.

void S5T22025::S5_seeCalc218_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5", "seeCalc218", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

// Business Number: the number and its RC program account.
void S5T22025::S5_seeCalc226_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S5", "seeCalc226", ctx.CurrentMultiple(), ctx.Concatenate({bn, "RC", account}));
}

void S5T22025::S5_seeCalc228_Script(ExecutionContext& ctx) {
  ctx.Assign("S5", "seeCalc228", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

void S5T22025::S5_S5_388_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5", "S5_388", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- Days of the tax year in the calendar periods of earlier rate changes.
void S5T22025::S5_S5_477_Script(ExecutionContext& ctx) {  // 1 January to 31 December 2007
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2007.365),
                   ctx.DaysinPeriod(2007.001, ctx.GetSystemValue("FYEnd"))});
  ctx.Assign("S5", "S5_477", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_479_Script(ExecutionContext& ctx) {  // 1 January to 31 December 2008
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2008.366),
                   ctx.DaysinPeriod(2008.001, ctx.GetSystemValue("FYEnd"))});
  ctx.Assign("S5", "S5_479", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_481_Script(ExecutionContext& ctx) {  // from 1 January 2009
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(2009.001, ctx.GetSystemValue("FYEnd"))});
  ctx.Assign("S5", "S5_481", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_485_Script(ExecutionContext& ctx) {  // up to 31 March 2007
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2007.090)});
  ctx.Assign("S5", "S5_485", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_487_Script(ExecutionContext& ctx) {  // 1 April 2007 to 31 March 2008
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(2007.091, ctx.GetSystemValue("FYEnd")),
                   ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2008.091)});
  ctx.Assign("S5", "S5_487", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_489_Script(ExecutionContext& ctx) {  // 1 April 2008 to 31 March 2009
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(2008.092, ctx.GetSystemValue("FYEnd")),
                   ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2009.090)});
  ctx.Assign("S5", "S5_489", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_491_Script(ExecutionContext& ctx) {  // 1 April 2009 to 31 March 2010
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(2009.091, ctx.GetSystemValue("FYEnd")),
                   ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2010.090)});
  ctx.Assign("S5", "S5_491", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_493_Script(ExecutionContext& ctx) {  // from 1 April 2010
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(2010.091, ctx.GetSystemValue("FYEnd"))});
  ctx.Assign("S5", "S5_493", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_505_Script(ExecutionContext& ctx) {  // up to 31 March 2010
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(ctx.GetSystemValue("FYStart"), 2010.090)});
  ctx.Assign("S5", "S5_505", ctx.CurrentMultiple(), days);
}

void S5T22025::S5_S5_507_Script(ExecutionContext& ctx) {  // from 1 April 2010
  const Decimal days =
      ctx.Minimum({ctx.GetSystemValue("DaysinFY"), ctx.DaysinPeriod(2010.091, ctx.GetSystemValue("FYEnd"))});
  ctx.Assign("S5", "S5_507", ctx.CurrentMultiple(), days);
}

}  // namespace sabrenix
