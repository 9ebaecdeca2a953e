// Scripts of Schedule 5 Part 2, Manitoba and Saskatchewan: the lines of each province, the
// Saskatchewan political contribution credit and the page's flags.
#include "federal/S5_5T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

Decimal floored(ExecutionContext& ctx, const Decimal& amount) { return ctx.Maximum(0.0, {amount}); }

bool isExempt(ExecutionContext& ctx) { return ctx.ToBool(ctx.GetValue("ID", "ExemptCorporation")); }

}  // namespace

// The Saskatchewan foreign tax credit limit: tax before credits less the political contribution
// credit.
void S5_5T22025::S5_5_SKFTCLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "SKFTCLimit", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_5", "S5Line235"), ctx.GetValue("S5_5", "S5Line624"))));
}

// Net Manitoba and Saskatchewan tax (to line 255).
void S5_5T22025::S5_5_ProvTaxd_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "ProvTaxd", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("S5_5", "S5Line234"), ctx.GetValue("S5_5", "S5Line239")));
}

// A positive net tax asks for the page of the total of Part 2 (page 29 of the package).
void S5_5T22025::S5_5_S5_5_49_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S5_5", "S5_5_49", ctx.CurrentMultiple(),
                 ctx.IncludePage(ctx.gt(ctx.GetValue("S5_5", "ProvTaxd"), 0.0), Decimal(29)));
}

// Line 230: Manitoba tax before credits; none for a corporation exempt under section 149.
void S5_5T22025::S5_5_S5Line230_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5Line230", ctx.CurrentMultiple(), isExempt(ctx) ? Decimal(0) : ctx.GetValue("S383", "MBTax383"));
}

void S5_5T22025::S5_5_S5_5_10_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum(
      "S5_5", {ctx.GetValue("S5_5", "S5Line601"), ctx.GetValue("S5_5", "S5Line602"), ctx.GetValue("S5_5", "S5Line605"),
               ctx.GetValue("S5_5", "S5Line606"), ctx.GetValue("S5_5", "S5Line607"), ctx.GetValue("S5_5", "S5Line608"),
               ctx.GetValue("S5_5", "s5_5_Line609")});
  ctx.Assign("S5_5", "S5_5_10", ctx.CurrentMultiple(), total);
}

void S5_5T22025::S5_5_S5LineC7_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5LineC7", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_5", "S5Line230"), ctx.GetValue("S5_5", "S5_5_10"))));
}

// Line 328: the child care centre development credit is no longer claimed here.
void S5_5T22025::S5_5_S5Line328_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5Line328", ctx.CurrentMultiple(), Decimal(0));
}

// The block has something to show when either province's net tax differs from its tax before credits.
void S5_5T22025::S5_5_IncludeS5MBSK_Script(ExecutionContext& ctx) {
  const bool manitoba = ctx.notEquals(ctx.GetValue("S5_5", "S5Line230"), ctx.GetValue("S5_5", "S5Line234"));
  const bool saskatchewan = ctx.notEquals(ctx.GetValue("S5_5", "S5Line235"), ctx.GetValue("S5_5", "S5Line239"));
  ctx.AssignBool("S5_5", "IncludeS5MBSK", ctx.CurrentMultiple(), manitoba || saskatchewan);
}

// Condition for the diagnostics: the rental housing credit is claimed without its certificate number.
void S5_5T22025::S5_5_MB_RentalHousingCertificate_Script(ExecutionContext& ctx) {
  const bool claimed = ctx.gt(ctx.GetValue("S5_5", "S5Line329"), 0.0);
  const bool noCertificate = ctx.IfBlank(ctx.GetValueStr("S5_5", "S5Line887"));
  ctx.AssignBool("S5_5", "MB_RentalHousingCertificate", ctx.CurrentMultiple(), claimed && noCertificate);
}

// Amount 6C; line 328 is not added.
void S5_5T22025::S5_5_S5LineD7_Script(ExecutionContext& ctx) {
  ctx.Assign(
      "S5_5", "S5LineD7", ctx.CurrentMultiple(),
      ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.add(ctx.GetValue("S5_5", "S5_5_12"),
                                                                                      ctx.GetValue("S5_5", "S5_5_13")),
                                                                              ctx.GetValue("S5_5", "S5_5_14")),
                                                                      ctx.GetValue("S5_5", "S5Line619")),
                                                              ctx.GetValue("S5_5", "S5Line620")),
                                                      ctx.GetValue("S5_5", "S5Line621")),
                                              ctx.GetValue("S5_5", "S5Line622")),
                                      ctx.GetValue("S5_5", "S5Line611")),
                              ctx.GetValue("S5_5", "S5Line327")),
                      ctx.GetValue("S5_5", "S5Line324")),
              ctx.GetValue("S5_5", "S5Line329")));
}

void S5_5T22025::S5_5_S5Line234_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5Line234", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_5", "S5LineC7"), ctx.GetValue("S5_5", "S5LineD7")));
}

// Line 235: Saskatchewan tax before credits; none for a corporation exempt under section 149.
void S5_5T22025::S5_5_S5Line235_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5Line235", ctx.CurrentMultiple(),
             isExempt(ctx) ? Decimal(0) : ctx.GetValue("S411_3", "SKTax411"));
}

// Line 624: 75 % of the first 400 of contributions, 50 % of the next 350 and a third of the next 525:
// at most 650.
void S5_5T22025::S5_5_S5Line624_Script(ExecutionContext& ctx) {
  const Decimal contributions = ctx.GetValue("S5_5", "S5Line890");
  const Decimal first = ctx.Round(ctx.Minimum({ctx.multiply(contributions, 0.75), ctx.ToDecimal(300)}), 2);
  const Decimal second = floored(
      ctx, ctx.Round(ctx.Minimum({ctx.multiply(ctx.subtract(contributions, 400.0), 0.5), ctx.ToDecimal(175)}), 2));
  const Decimal third = floored(
      ctx, ctx.Round(ctx.Minimum({ctx.divide(ctx.subtract(contributions, 750.0), 3.0), ctx.ToDecimal(175)}), 2));
  ctx.Assign("S5_5", "S5Line624", ctx.CurrentMultiple(), ctx.add(ctx.add(first, second), third));
}

// Saskatchewan tax left for the research and development credit, which Schedule 403 caps with it.
void S5_5T22025::S5_5_SkTaxOtherwise_Script(ExecutionContext& ctx) {
  const Decimal credits = ctx.add(ctx.add(ctx.GetValue("S5_5", "S5Line624"), ctx.GetValue("S5_5", "S5Line625")),
                                  ctx.GetValue("S5_5", "S5Line626"));
  ctx.Assign("S5_5", "SkTaxOtherwise", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_5", "S5Line235"), credits)));
}

void S5_5T22025::S5_5_S5_5_36_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S5_5", {ctx.GetValue("S5_5", "S5Line624"), ctx.GetValue("S5_5", "S5Line625"),
                                         ctx.GetValue("S5_5", "S5Line626"), ctx.GetValue("S5_5", "S5Line631")});
  ctx.Assign("S5_5", "S5_5_36", ctx.CurrentMultiple(), total);
}

void S5_5T22025::S5_5_S5LineC8_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5LineC8", ctx.CurrentMultiple(),
             floored(ctx, ctx.subtract(ctx.GetValue("S5_5", "S5Line235"), ctx.GetValue("S5_5", "S5_5_36"))));
}

void S5_5T22025::S5_5_S5_5_44_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5_5_44", ctx.CurrentMultiple(),
             ctx.add(ctx.add(ctx.GetValue("S5_5", "S5Line641"), ctx.GetValue("S5_5", "S5Line644")),
                     ctx.GetValue("S5_5", "S5Line645")));
}

void S5_5T22025::S5_5_S5Line239_Script(ExecutionContext& ctx) {
  ctx.Assign("S5_5", "S5Line239", ctx.CurrentMultiple(),
             ctx.subtract(ctx.GetValue("S5_5", "S5LineC8"), ctx.GetValue("S5_5", "S5_5_44")));
}

void S5_5T22025::S5_5_S5_5_46_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S5_5", "S5_5_46", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// Print flag: with the T2, whenever Part 1 prints or the page holds an amount.
void S5_5T22025::S5_5_S5_5_50_Script(ExecutionContext& ctx) {
  const bool printsT2 = ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  const Decimal filled = ctx.Count(
      "S5_5",
      {ctx.GetValue("S5", "S5_387"),       ctx.GetValue("S5_5", "S5Line327"), ctx.GetValue("S5_5", "S5Line230"),
       ctx.GetValue("S5_5", "S5Line601"),  ctx.GetValue("S5_5", "S5Line602"), ctx.GetValue("S5_5", "MBFTCLimit"),
       ctx.GetValue("S5_5", "S5Line605"),  ctx.GetValue("S5_5", "S5Line606"), ctx.GetValue("S5_5", "S5Line607"),
       ctx.GetValue("S5_5", "S5Line608"),  ctx.GetValue("S5_5", "S5_5_10"),   ctx.GetValue("S5_5", "S5LineC7"),
       ctx.GetValue("S5_5", "S5_5_12"),    ctx.GetValue("S5_5", "S5_5_13"),   ctx.GetValue("S5_5", "S5_5_14"),
       ctx.GetValue("S5_5", "S5Line619"),  ctx.GetValue("S5_5", "S5Line620"), ctx.GetValue("S5_5", "S5Line621"),
       ctx.GetValue("S5_5", "S5Line622"),  ctx.GetValue("S5_5", "S5LineD7"),  ctx.GetValue("S5_5", "S5Line234"),
       ctx.GetValue("S5_5", "S5Line235"),  ctx.GetValue("S5_5", "S5Line624"), ctx.GetValue("S5_5", "S5Line625"),
       ctx.GetValue("S5_5", "SKFTCLimit"), ctx.GetValue("S5_5", "S5Line626"), ctx.GetValue("S5_5", "S5Line631"),
       ctx.GetValue("S5_5", "S5_5_36"),    ctx.GetValue("S5_5", "S5LineC8"),  ctx.GetValue("S5_5", "S5Line641"),
       ctx.GetValue("S5_5", "S5Line644"),  ctx.GetValue("S5_5", "S5Line645"), ctx.GetValue("S5_5", "S5_5_44"),
       ctx.GetValue("S5_5", "S5Line239")});
  ctx.AssignBool("S5_5", "S5_5_50", ctx.CurrentMultiple(), printsT2 && ctx.gt(filled, 0.0));
}

}  // namespace sabrenix
