// Scripts of Schedule 5 Part 2, Newfoundland and Labrador and Prince Edward Island: their lines,
// the political contribution credit and the page's flags.
#include "federal/S5_2T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floored(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

bool isExempt(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation")); }

}  // namespace

// Political contribution credit, first bracket: 75 % of contributions, at most 75.
void S5_2T22025::S5_2_S5_2_5_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5_2_5", ctx.CurrentMultiple(),
             ctx.Round(ctx.Minimum({ctx.multiply(ctx.GetValue("S5_2", "S5Line891"), 0.75), ctx.ToDecimal(75)}), 2));
}

// Second bracket: half of the contributions above 100, at most 225.
void S5_2T22025::S5_2_S5_2_6_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_2", "S5_2_6", ctx.CurrentMultiple(),
      floored(ctx, ctx.Round(ctx.Minimum({ctx.multiply(ctx.subtract(ctx.GetValue("S5_2", "S5Line891"), 100.0), 0.5),
                                          ctx.ToDecimal(225)}),
                             2)));
}

// Third bracket: a third of the contributions above 550, at most 200.
void S5_2T22025::S5_2_S5_2_7_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_2", "S5_2_7", ctx.CurrentMultiple(),
      floored(ctx, ctx.Round(ctx.Minimum({ctx.divide(ctx.subtract(ctx.GetValue("S5_2", "S5Line891"), 550.0), 3.0),
                                          ctx.ToDecimal(200)}),
                             2)));
}

// The Newfoundland and Labrador foreign tax credit limit: gross tax less the political contribution
// credit.
void S5_2T22025::S5_2_NFFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "NFFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_2", "S5_2_4"), ctx.GetValue("S5_2", "S5Line500"))));
}

// Line 200: Newfoundland and Labrador tax on income other than offshore; none for a corporation exempt
// under section 149.
void S5_2T22025::S5_2_S5Line200_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5Line200", ctx.CurrentMultiple(),
             isExempt(ctx) ? Decimal(0) : ctx.GetValue("S307_After", "S307_After_2E"));
}

void S5_2T22025::S5_2_S5Line205_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5Line205", ctx.CurrentMultiple(),
             isExempt(ctx) ? Decimal(0) : ctx.GetValue("S307_After", "S307_After_2D"));
}

void S5_2T22025::S5_2_PEFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "PEFTCLimit", ctx.CurrentMultiple(), floored(ctx, ctx.GetValue("S5_2", "S5Line210")));
}

void S5_2T22025::S5_2_S5_2_4_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5_2_4", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_2", "S5Line200"), ctx.GetValue("S5_2", "S5Line205")));
}

// Net Newfoundland and Labrador and Prince Edward Island tax (to line 255).
void S5_2T22025::S5_2_ProvTaxa_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "ProvTaxa", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_2", "S5Line209"), ctx.GetValue("S5_2", "S5Line214")));
}

// Line 500: 75 % of the first 100 of contributions, half of the next 450 and a third of the next 600:
// at most 500.
void S5_2T22025::S5_2_S5Line500_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_2", "S5Line500", ctx.CurrentMultiple(),
      ctx.add(ctx.add(ctx.GetValue("S5_2", "S5_2_5"), ctx.GetValue("S5_2", "S5_2_6")), ctx.GetValue("S5_2", "S5_2_7")));
}

// A positive net tax asks for the page of the total of Part 2 (page 29 of the package).
void S5_2T22025::S5_2_S5_2_39_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_2", "S5_2_39", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_2", "ProvTaxa"), 0.0), Decimal(29)));
}

void S5_2T22025::S5_2_S5_2_17_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_2", "S5_2_17", ctx.CurrentMultiple(),
      ctx.add(
          ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S5_2", "S5Line500"), ctx.GetValue("S5_2", "S5Line501")),
                                          ctx.GetValue("S5_2", "S5Line504")),
                                  ctx.GetValue("S5_2", "S5Line505")),
                          ctx.GetValue("S5_2", "S5Line507")),
                  ctx.GetValue("S5_2", "S5Line506")),
          ctx.GetValue("S5_2", "S5Line508")));
}

void S5_2T22025::S5_2_S5LineC1_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5LineC1", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_2", "S5_2_4"), ctx.GetValue("S5_2", "S5_2_17"))));
}

void S5_2T22025::S5_2_S5LineD1_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5LineD1", ctx.CurrentMultiple(),
             floored(ctx, ctx.add(ctx.GetValue("S5_2", "S5LineC1"), ctx.GetValue("S5_2", "S5_2_19"))));
}

// The block has something to show when a credit or the capital tax changes either province's tax.
void S5_2T22025::S5_2_IncludeS5NLPE_Script(ExecutionContext& ctx) {
  const bool newfoundland = ctx.notEquals(ctx.GetValue("S5_2", "S5Line200"), ctx.GetValue("S5_2", "S5Line209"));
  const bool princeEdwardIsland = ctx.notEquals(ctx.GetValue("S5_2", "S5Line210"), ctx.GetValue("S5_2", "S5Line214"));
  ctx.AssignBool("S5_2", "IncludeS5NLPE", ctx.CurrentMultiple(), newfoundland || princeEdwardIsland);
}

void S5_2T22025::S5_2_S5_2_24_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_2", "S5_2_24", ctx.CurrentMultiple(),
      ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S5_2", "S5Line523"), ctx.GetValue("S5_2", "S5Line526")),
                                      ctx.GetValue("S5_2", "S5Line520")),
                              ctx.GetValue("S5_2", "S5Line521")),
                      ctx.GetValue("S5_2", "S5Line522")),
              ctx.GetValue("S5_2", "S5Line524")));
}

// Line 209: amount 1C plus the capital tax (that is 1D, which neither can make negative) less the
// refundable credits; negative for a refundable credit.
void S5_2T22025::S5_2_S5Line209_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5Line209", ctx.CurrentMultiple(),
             ctx.subtract(ctx.add(ctx.GetValue("S5_2", "S5LineC1"), ctx.GetValue("S5_2", "S5_2_19")),
                          ctx.GetValue("S5_2", "S5_2_24")));
}

void S5_2T22025::S5_2_S5Line210_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5Line210", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S322_3", "S322_L"));
}

void S5_2T22025::S5_2_S5_2_35_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5_2_35", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_2", "S5Line528"), ctx.GetValue("S5_2", "S5Line530")));
}

void S5_2T22025::S5_2_S5Line214_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_2", "S5Line214", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_2", "S5Line210"), ctx.GetValue("S5_2", "S5_2_35"))));
}

// Print flag: with the T2, whenever Part 1 prints or the page holds an amount or a certificate number.
void S5_2T22025::S5_2_S5_2_41_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal filled = ctx.Count(
      "S5_2",
      {ctx.GetValue("S5", "S5_387"),      ctx.GetValue("S5_2", "S5Line200"),  ctx.GetValue("S5_2", "S5Line205"),
       ctx.GetValue("S5_2", "S5_2_4"),    ctx.GetValue("S5_2", "S5_2_5"),     ctx.GetValue("S5_2", "S5_2_6"),
       ctx.GetValue("S5_2", "S5_2_7"),    ctx.GetValue("S5_2", "S5Line500"),  ctx.GetValue("S5_2", "S5Line891"),
       ctx.GetValue("S5_2", "S5Line501"), ctx.GetValue("S5_2", "NFFTCLimit"), ctx.GetValue("S5_2", "S5Line504"),
       ctx.GetValue("S5_2", "S5Line505"), ctx.GetValue("S5_2", "S5Line507"),  ctx.GetValue("S5_2", "S5_2_17"),
       ctx.GetValue("S5_2", "S5LineC1"),  ctx.GetValue("S5_2", "S5_2_19"),    ctx.GetValue("S5_2", "S5LineD1"),
       ctx.GetValue("S5_2", "S5Line520"), ctx.GetValue("S5_2", "S5Line521"),  ctx.GetValueStr("S5_2", "S5Line821"),
       ctx.GetValue("S5_2", "S5_2_24"),   ctx.GetValue("S5_2", "S5Line209"),  ctx.GetValue("S5_2", "S5Line210"),
       ctx.GetValue("S5_2", "S5Line528"), ctx.GetValue("S5_2", "PEFTCLimit"), ctx.GetValue("S5_2", "S5Line530"),
       ctx.GetValue("S5_2", "S5_2_35"),   ctx.GetValue("S5_2", "S5Line214")});
  ctx.AssignBool("S5_2", "S5_2_41", ctx.CurrentMultiple(), printsT2 && ctx.gt(filled, 0.0));
}

void S5_2T22025::S5_2_S5_2_40_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5_2", "S5_2_40", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
