// Scripts of Schedule 6 page 1: filing constants, the heading, line 050,
// the inclusion and print flags and the schedules the form brings in.
#include "federal/S6T22025.h"

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr double kAlberta = 8;  // the system value "Province" of an Alberta return

}  // namespace

// --- Filing constants and heading.

void S6T22025::S6_S6_1_Script(ExecutionContext& ctx) { ctx.AssignNum("S6", "S6_1", ctx.CurrentMultiple(), 1); }

void S6T22025::S6_S6_2_Script(ExecutionContext& ctx) { ctx.AssignStr("S6", "S6_2", ctx.CurrentMultiple(), "006*55*1"); }

// Line 160 is filed with a mark saying it holds an amount.
void S6T22025::S6_S6_58_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S6", "S6_58", ctx.CurrentMultiple(), ctx.notEquals(ctx.GetValue("S6", "S6Line160"), 0.0));
}

void S6T22025::S6_S6_262_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

void S6T22025::S6_S6_263_Script(ExecutionContext& ctx) {
  const std::string bn = ctx.GetSystemText("BN");
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.FormatLabel({ctx.Concatenate({bn, "RC", account})});
}

void S6T22025::S6_S6_265_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.FormatDate(ctx.GetSystemValue("FYEnd"), "yyyy/MM/dd")});
}

// Line 050 "No": the opposite of the keyed "Yes".
void S6T22025::S6_S6_4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S6", "S6_4", ctx.CurrentMultiple(), !ctx.GetValueBool("S6", "S6Line050"));
}

// --- Inclusion and print flags.

// The form is reported when Parts 1 to 4 hold proceeds, or when page 2
// finds something in the other parts.
void S6T22025::S6_IncludeT2S6_Script(ExecutionContext& ctx) {
  const Decimal proceeds = ctx.Sum("S6", {ctx.GetValue("S6", "Shares120"), ctx.GetValue("S6", "RE220"),
                                          ctx.GetValue("S6_2", "Bonds320"), ctx.GetValue("S6_2", "Other420")});
  bool reported = ctx.gt(proceeds, 0.0);
  if (!reported) reported = ctx.notEquals(ctx.GetValue("S6_2", "IncludeCG2"), 0.0);
  ctx.AssignBool("S6", "IncludeT2S6", ctx.CurrentMultiple(), reported);
}

// The form prints with the T2 return when it is reported.
void S6T22025::S6_S6_256_Script(ExecutionContext& ctx) {
  const bool reported = ctx.notEquals(ctx.GetValue("S6", "IncludeT2S6"), 0.0);
  const bool printsT2 = ctx.notEquals(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S6", "S6_256", ctx.CurrentMultiple(), reported && printsT2);
}

// --- Schedules the form brings in.

// The Alberta capital gains schedule: an Alberta return with any amount
// of Parts 1 to 7 or of the capital gains dividends.
void S6T22025::S6_AT18PGI_Script(ExecutionContext& ctx) {
  const Decimal amounts[] = {
      ctx.GetValue("S6", "Shares120"),    ctx.GetValue("S6", "Shares130"),   ctx.GetValue("S6", "RE230"),
      ctx.GetValue("S6", "RE220"),        ctx.GetValue("S6_2", "Bonds320"),  ctx.GetValue("S6_2", "Bonds330"),
      ctx.GetValue("S6_2", "Other420"),   ctx.GetValue("S6_2", "Other430"),  ctx.GetValue("S6_2", "PUP520"),
      ctx.GetValue("S6_2", "PUP530"),     ctx.GetValue("S6_3", "LPP620"),    ctx.GetValue("S6_3", "LPP630"),
      ctx.GetValue("S6_3", "S6_2_143"),   ctx.GetValue("S6_3", "S6_2_144"),  ctx.GetValue("S6_3", "S6Line880"),
      ctx.GetValue("S6_3", "S6Line885"),  ctx.GetValue("S6_3", "CGDividends")};
  bool anyAmount = false;
  for (const Decimal& amount : amounts) anyAmount = ctx.gt(amount, 0.0) || anyAmount;
  const bool alberta = ctx.equals(ctx.GetSystemValue("Province"), kAlberta);
  ctx.AssignBool("S6", "AT18PGI", ctx.CurrentMultiple(), ctx.IncludePage(anyAmount && alberta, "AT18"));
}

// The capital dividend account schedule: counted gains among amounts A to F.
void S6T22025::S6_S6_89PGI_Script(ExecutionContext& ctx) {
  const Decimal amounts[] = {ctx.GetValue("S6", "S6LineA"),   ctx.GetValue("S6", "S6LineB"),   ctx.GetValue("S6_2", "S6LineC"),
                             ctx.GetValue("S6_2", "S6LineD"), ctx.GetValue("S6_2", "S6LineE"), ctx.GetValue("S6_3", "S6LineF")};
  Decimal gains = Decimal::zero();
  for (const Decimal& amount : amounts) gains = ctx.add(gains, ctx.ToDecimalBool(ctx.gt(amount, 0.0)));
  ctx.AssignBool("S6", "S6_89PGI", ctx.CurrentMultiple(), ctx.IncludePage(gains, "S89"));
}

// --- Footer.

void S6T22025::S6_S6_255_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S6", "S6_255", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
