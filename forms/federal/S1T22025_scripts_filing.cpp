// Scripts of Schedule 1 page 1 that never show on the form: attachment of
// the schedule, inclusion of Form T661 and Schedule 7, the electronic-filing
// mirrors of the other additions and deductions, and diagnostic conditions.
#include "federal/S1T22025.h"

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// The size of a loss held as a negative amount; 0 for a gain.
Decimal lossSize(ExecutionContext& ctx, const Decimal& amount) {
  return ctx.lt(amount, 0.0) ? ctx.multiply(amount, ctx.negate(1.0)) : ctx.ToDecimal(0);
}

}  // namespace

// --- Attachment and inclusion of other forms.

// Schedule 1 is attached when its lines and totals add up to other than 0.
void S1T22025::S1_IncludeT2S1_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S1", {ctx.GetValue("S1", "S1Line101"), ctx.GetValue("S1", "S1Line102"), ctx.GetValue("S1", "S1Line103"),
             ctx.GetValue("S1", "S1Line104"), ctx.GetValue("S1", "S1Line105"), ctx.GetValue("S1", "S1Line106"),
             ctx.GetValue("S1", "S1Line107"), ctx.GetValue("S1", "S1Line110"), ctx.GetValue("S1", "S1Line111"),
             ctx.GetValue("S1", "S1Line112"), ctx.GetValue("S1", "S1CapitalGains"), ctx.GetValue("S1", "S1Line114"),
             ctx.GetValue("S1", "S1Line115"), ctx.GetValue("S1", "S1Line116"), ctx.GetValue("S1", "S1Line117"),
             ctx.GetValue("S1", "S1Line118"), ctx.GetValue("S1", "S1Line119"), ctx.GetValue("S1", "S1Line120"),
             ctx.GetValue("S1", "S1Meals"), ctx.GetValue("S1", "S1Line122"), ctx.GetValue("S1", "S1Line123"),
             ctx.GetValue("S1", "S1Line124"), ctx.GetValue("S1", "S1Line125"), ctx.GetValue("S1", "S1AddReserves"),
             ctx.GetValue("S1", "S1Line127"), ctx.GetValue("S1", "S1Line128"), ctx.GetValue("S1", "S1Line199"),
             ctx.GetValue("S1", "S1Line500"), ctx.GetValue("S1", "S1Line401"), ctx.GetValue("S1", "S1Line402"),
             ctx.GetValue("S1", "S1CCA"), ctx.GetValue("S1", "S1Line404"), ctx.GetValue("S1", "S1Line406"),
             ctx.GetValue("S1", "Section2012"), ctx.GetValue("S1", "S1Line408"), ctx.GetValue("S1", "S1Line409"),
             ctx.GetValue("S1", "S1Line410"), ctx.GetValue("S1", "S1Line411"), ctx.GetValue("S1", "S1Line413"),
             ctx.GetValue("S1", "S1LessReserves"), ctx.GetValue("S1", "S1Line416"), ctx.GetValue("S1", "S1Line417"),
             ctx.GetValue("S1", "S1Line499"), ctx.GetValue("S1", "S1Line510")});
  ctx.AssignBool("S1", "IncludeT2S1", ctx.CurrentMultiple(), ctx.notEquals(total, 0.0));
}

// Form T661 comes into the return when research expenditures are added back.
void S1T22025::S1_S1_23_Script(ExecutionContext& ctx) {
  const Decimal line118 = ctx.GetValue("S1", "S1Line118");
  ctx.AssignBool("S1", "S1_23", ctx.CurrentMultiple(), ctx.IncludePage(line118, "T661"));
}

// Schedule 7 line 002: the taxable half of the capital gains of the year
// and of capital gains dividends net of the reserve, each half rounded.
void S1T22025::S1_S1_S7Line002_Script(ExecutionContext& ctx) {
  Decimal gains = ctx.Maximum(0.0, {ctx.GetValue("S6W1", "TotalShareGains")});
  gains = ctx.add(gains, ctx.Maximum(0.0, {ctx.GetValue("S6W2", "TotalPropertyGains")}));
  gains = ctx.add(gains, ctx.Maximum(0.0, {ctx.GetValue("S6W3", "BondsGains")}));
  gains = ctx.add(gains, ctx.Maximum(0.0, {ctx.GetValue("S6W4", "TotalOtherGains")}));
  gains = ctx.add(gains, ctx.Maximum(0.0, {ctx.GetValue("S6_2", "S6PUPGains")}));
  gains = ctx.add(gains, ctx.Maximum(0.0, {ctx.GetValue("S6_3", "S6LPPGains")}));
  const Decimal dividends = ctx.GetValue("S6_3", "CGDividends");
  const Decimal reserveClosing = ctx.GetValue("S6_3", "S6Line880");
  const Decimal reserveOpening = ctx.GetValue("S6_3", "S6Line885");
  const Decimal netDividends = ctx.Maximum(0.0, {ctx.subtract(ctx.add(dividends, reserveClosing), reserveOpening)});
  const Decimal taxableGains = ctx.Round(ctx.Divide(gains, 2.0), 0);           // inclusion rate 1/2
  const Decimal taxableDividends = ctx.Round(ctx.Divide(netDividends, 2.0), 0);  // inclusion rate 1/2
  ctx.Assign("S1", "S1_S7Line002", ctx.CurrentMultiple(), ctx.add(taxableGains, taxableDividends));
}

// Schedule 7 line 012: the allowable business investment loss (already the
// allowable half) plus half of the capital losses of the year.
void S1T22025::S1_S1_S7Line012_Script(ExecutionContext& ctx) {
  const Decimal businessInvestmentLoss = lossSize(ctx, ctx.GetValue("S6_3", "ABIL"));
  Decimal losses = lossSize(ctx, ctx.GetValue("S6W1", "TotalShareLosses"));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6W2", "TotalPropertyLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6W3", "BondsLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6_2", "S6BondsLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6W4", "TotalOtherLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6_2", "S6OthersLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6_2", "S6PUPLosses")));
  losses = ctx.add(losses, lossSize(ctx, ctx.GetValue("S6_3", "S6LPPLosses")));
  const Decimal allowable = ctx.add(businessInvestmentLoss, ctx.Divide(losses, 2.0));  // inclusion rate 1/2
  ctx.Assign("S1", "S1_S7Line012", ctx.CurrentMultiple(), allowable);
}

// Schedule 7 comes in for a private corporation of that type all year that
// has eligible capital gains or losses. The request only brings the
// schedule in: other pages keep it for other reasons.
void S1T22025::S1_S1_175_Script(ExecutionContext& ctx) {
  const bool eligibleAllYear = ctx.GetValueBool("T2_4", "S7EligibleAllYear") == ctx.ToBool(1.0);
  bool include = false;
  if (eligibleAllYear) {
    const bool gains = ctx.gt(ctx.GetValue("S1", "S1_S7Line002"), 0.0);
    const bool losses = ctx.gt(ctx.GetValue("S1", "S1_S7Line012"), 0.0);
    include = gains || losses;
  }
  if (include) ctx.IncludePage(true, "S7");
  ctx.AssignBool("S1", "S1_175", ctx.CurrentMultiple(), include);
}

// --- Electronic-filing mirrors of the other additions (page 2): a
// description is filed only while its amount is above 0.

void S1T22025::S1_S1_113_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1_2", "S1Line290");
  ctx.AssignStr("S1", "S1_113", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_2", "S1Line600") : std::string());
}

void S1T22025::S1_S1_115_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1", "S1_116");
  ctx.AssignStr("S1", "S1_115", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_2", "S1Line601") : std::string());
}

void S1T22025::S1_S1_117_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1_2", "S1Line292");
  ctx.AssignStr("S1", "S1_117", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_2", "S1Line602") : std::string());
}

void S1T22025::S1_S1_119_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1", "S1_120");
  ctx.AssignStr("S1", "S1_119", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_2", "S1Line603") : std::string());
}

void S1T22025::S1_S1_121_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1", "S1_122");
  ctx.AssignStr("S1", "S1_121", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_2", "S1Line604") : std::string());
}

// The other additions add up to more than 0.
void S1T22025::S1_S1_112_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S1", {ctx.GetValue("S1", "S1_114"), ctx.GetValue("S1", "S1_116"), ctx.GetValue("S1_2", "S1Line292"),
                                       ctx.GetValue("S1", "S1_120"), ctx.GetValue("S1", "S1_122")});
  ctx.AssignBool("S1", "S1_112", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// --- Electronic-filing mirrors of the other deductions (page 3).

void S1T22025::S1_S1_165_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1_3", "S1Line390");
  ctx.AssignStr("S1", "S1_165", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_3", "S1Line700") : std::string());
}

void S1T22025::S1_S1_167_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1_3", "S1Line391");
  ctx.AssignStr("S1", "S1_167", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_3", "S1Line701") : std::string());
}

void S1T22025::S1_S1_169_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1_3", "S1Line392");
  ctx.AssignStr("S1", "S1_169", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_3", "S1Line702") : std::string());
}

void S1T22025::S1_S1_171_Script(ExecutionContext& ctx) {
  const Decimal amount = ctx.GetValue("S1_3", "S1Line393");
  ctx.AssignStr("S1", "S1_171", ctx.CurrentMultiple(), ctx.gt(amount, 0.0) ? ctx.GetValueStr("S1_3", "S1Line703") : std::string());
}

// The other deductions add up to more than 0.
void S1T22025::S1_S1_164_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S1", {ctx.GetValue("S1", "S1_166"), ctx.GetValue("S1_3", "S1Line391"), ctx.GetValue("S1_3", "S1Line392"),
                                       ctx.GetValue("S1_3", "S1Line393"), ctx.GetValue("S1_3", "S1Line394")});
  ctx.AssignBool("S1", "S1_164", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// --- Filing flags of the schedule.

// Line 500 is not 0.
void S1T22025::S1_S1_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S1", "S1_4", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S1", "S1_38"), 0.0));
}

// Line 510 is not 0.
void S1T22025::S1_S1_123_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S1", "S1_123", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S1", "S1_62"), 0.0));
}

// The schedule has something to file: a total or other additions or deductions.
void S1T22025::S1_S1_2_Script(ExecutionContext& ctx) {
  const bool additions = ctx.ToBool(ctx.GetValue("S1", "S1_4"));
  const bool otherAdditions = ctx.ToBool(ctx.GetValue("S1", "S1_112"));
  const bool deductions = ctx.ToBool(ctx.GetValue("S1", "S1_123"));
  const bool otherDeductions = ctx.ToBool(ctx.GetValue("S1", "S1_164"));
  ctx.AssignBool("S1", "S1_2", ctx.CurrentMultiple(), additions || otherAdditions || deductions || otherDeductions);
}

// The filing condition as a number (1 or 0) for the electronic filing.
void S1T22025::S1_S1_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S1", "S1_1", ctx.CurrentMultiple(), ctx.GetValue("S1", "S1_2"));
}

// --- Diagnostic conditions: a line no longer equals the field it copies.

void S1T22025::S1_Diag_Line113_Script(ExecutionContext& ctx) {
  const Decimal source = ctx.GetValue("S6_4", "NetCapitalGains");
  ctx.AssignBool("S1", "Diag_Line113", ctx.CurrentMultiple(), ctx.notEquals(source, ctx.GetValue("S1", "S1CapitalGains")));
}

void S1T22025::S1_Diag_Line403_Script(ExecutionContext& ctx) {
  const Decimal source = ctx.GetValue("S8_2", "CCA");
  ctx.AssignBool("S1", "Diag_Line403", ctx.CurrentMultiple(), ctx.notEquals(source, ctx.GetValue("S1", "S1CCA")));
}

void S1T22025::S1_Diag_Line407_Script(ExecutionContext& ctx) {
  const Decimal source = ctx.GetValue("FTC_NB", "Used2012");
  ctx.AssignBool("S1", "Diag_Line407", ctx.CurrentMultiple(), ctx.notEquals(source, ctx.GetValue("S1", "Section2012")));
}

// A foreign tax deduction or credit is claimed while Schedule 21 is not in the return.
void S1T22025::S1_Diag_0210001_Script(ExecutionContext& ctx) {
  const bool line407 = ctx.gt(ctx.GetValue("S1", "Section2012"), 0.0);
  const bool schedule5 = ctx.gt(ctx.GetValue("S5_4", "S5Line408"), 0.0);
  const bool line355 = ctx.gt(ctx.GetValue("T2_3", "Line355"), 0.0);
  const bool line632 = ctx.gt(ctx.GetValue("T2_7", "Line632"), 0.0);
  const bool line636 = ctx.gt(ctx.GetValue("T2_7", "Line636"), 0.0);
  const bool line640 = ctx.gt(ctx.GetValue("T2_7", "Line640"), 0.0);
  const bool ontario = ctx.gt(ctx.GetValue("S510_3", "S510Line550"), 0.0);
  const bool noSchedule21 = ctx.equals(ctx.GetValue("S21", "IncludeT2S21"), 0.0);
  const bool foreignTax = line407 || schedule5 || line355 || line632 || line636 || line640 || ontario;
  ctx.AssignBool("S1", "Diag_0210001", ctx.CurrentMultiple(), foreignTax && noSchedule21);
}

}  // namespace sabrenix
