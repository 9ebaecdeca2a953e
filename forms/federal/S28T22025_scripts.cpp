// Scripts of Schedule 28 as a whole: the copies, the third corporation's
// identification and filing texts, line 020, the checks over the twenty rows,
// the print flag and the footer.
#include <string>

#include "federal/S28T22025.h"
#include "federal/schedule28_row_scripts.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using namespace schedule28;

namespace {

// 1 for a number the page function accepts or a blank one.
Decimal acceptedOrBlank(ExecutionContext& ctx, const std::string& number) {
  if (ctx.IfBlank(number)) return Decimal(1);
  return ctx.GetFunctionValueDouble("S28", "ValidBNFunc28", {number});
}

}  // namespace

// --- Copies, the third corporation, line 020 and the footer.

void S28T22025::S28_S28Page_Script(ExecutionContext& ctx) {
  ctx.Assign("S28", "S28Page", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S28", "S28Page"), 1.0));
}

void S28T22025::S28_S28_3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S28", "S28_3", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S28", "S28Page"), 1.0));
}

void S28T22025::S28_S28_1_Script(ExecutionContext& ctx) {
  ctx.Assign("S28", "S28_1", ctx.CurrentMultiple(), ctx.ToDecimalBool(ctx.GetValueBool("S28", "S28_3")));
}

// Line 020 "2 No": set exactly when "1 Yes" is not.
void S28T22025::S28_S28_5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S28", "S28_5", ctx.CurrentMultiple(), !ctx.GetValueBool("S28", "S28Line20"));
}

void S28T22025::S28_S28_6_Script(ExecutionContext& ctx) { ctx.AssignNum("S28", "S28_6", ctx.CurrentMultiple(), 1); }

void S28T22025::S28_S28_7_Script(ExecutionContext& ctx) {
  ctx.Assign("S28", "S28_7", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

void S28T22025::S28_S28_12_Script(ExecutionContext& ctx) {
  ctx.Assign("S28", "S28_12", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// Line 050, the third corporation's tax year end.
void S28T22025::S28_seeCalc842_Script(ExecutionContext& ctx) {
  ctx.Assign("S28", "seeCalc842", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// Line 030, the third corporation's name.
void S28T22025::S28_S28_253_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("CompanyName")}); }

// Line 040, its business number.
void S28T22025::S28_S28_254_Script(ExecutionContext& ctx) { ctx.FormatLabel({ctx.GetSystemText("BN")}); }

// The third corporation's filing text: its name's first 60 characters, "*FI*"
// and its business number.
void S28T22025::S28_S28_8_Script(ExecutionContext& ctx) {
  const std::string text = ctx.Concatenate({ctx.LeftString(ctx.GetSystemText("CompanyName"), 60), "*FI*",
                                             ctx.StripChar(" ", ctx.GetSystemText("BN"))});
  ctx.AssignStr("S28", "S28_8", ctx.CurrentMultiple(), text);
}

void S28T22025::S28_S28_9_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S28", "S28_9", ctx.CurrentMultiple(), nameContinuation(ctx, ctx.GetSystemText("CompanyName")));
}

void S28T22025::S28_S28_10_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S28", "S28_10", ctx.CurrentMultiple(), ctx.GetSystemText("CompanyName"));
}

// The third corporation's full business number: the nine digits and "RC" with
// its program account.
void S28T22025::S28_S28_11_Script(ExecutionContext& ctx) {
  const std::string number = ctx.Concatenate({ctx.StripChar(" ", ctx.GetSystemText("BN")), ctx.GetValueStr("T2_1", "RCTSub")});
  ctx.AssignStr("S28", "S28_11", ctx.CurrentMultiple(), number);
}

void S28T22025::S28_S28_216_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S28", "S28_216", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// --- Checks over the rows and the print flag.

// Argument 0, a business number as entered: 1 when blank, exactly "NR", or
// with a checking nine-digit root and "RC" as characters 10 and 11; else 0.
void S28T22025::S28_ValidBNFunc28_Script(ExecutionContext& ctx) {
  const std::string number = ctx.ArgumentStr(0);
  const bool accepted = ctx.IfBlank(number) || number == "NR" ||
                        (ctx.ValidateSIN(number, 1) && ctx.MidString(number, 10, 2) == "RC");
  ctx.Assign("S28", "ValidBNFunc28", ctx.CurrentMultiple(), ctx.ToDecimalBool(accepted));
}

// A business number of the copy that the page function refuses.
void S28T22025::S28_S28_ValidBN_Script(ExecutionContext& ctx) {
  const Decimal accepted = ctx.Sum("S28", {
acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2001")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2002")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2003")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2004")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2005")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2006")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2007")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2008")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line2009")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20010")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20011")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20012")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20013")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20014")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20015")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20016")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20017")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20018")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20019")),
      acceptedOrBlank(ctx, ctx.GetValueStr("S28", "S28Line20020")),
  });
  ctx.AssignBool("S28", "S28_ValidBN", ctx.CurrentMultiple(), ctx.notEquals(accepted, 20.0));
}

// Rows giving the filing corporation's own business number, this copy's and
// the copies' before it.
void S28T22025::S28_S28Error_Script(ExecutionContext& ctx) {
  const Decimal own = ctx.Sum("S28", {ctx.GetValue("S28", "S28_23"), ctx.GetValue("S28", "S28_33"), ctx.GetValue("S28", "S28_43"), ctx.GetValue("S28", "S28_53"), ctx.GetValue("S28", "S28_63"), ctx.GetValue("S28", "S28_73"), ctx.GetValue("S28", "S28_83"), ctx.GetValue("S28", "S28_93"), ctx.GetValue("S28", "S28_103"), ctx.GetValue("S28", "S28_113"), ctx.GetValue("S28", "S28_123"), ctx.GetValue("S28", "S28_133"), ctx.GetValue("S28", "S28_143"), ctx.GetValue("S28", "S28_153"), ctx.GetValue("S28", "S28_163"), ctx.GetValue("S28", "S28_173"), ctx.GetValue("S28", "S28_183"), ctx.GetValue("S28", "S28_193"), ctx.GetValue("S28", "S28_203"), ctx.GetValue("S28", "S28_213")});
  ctx.Assign("S28", "S28Error", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S28", "S28Error"), own));
}

// Prints, and is filed, when a name is entered and the T2 return is chosen.
void S28T22025::S28_S28_217_Script(ExecutionContext& ctx) {
  const Decimal names = ctx.Sum("S28", {ctx.GetValue("S28", "S28_17"), ctx.GetValue("S28", "S28_27"), ctx.GetValue("S28", "S28_37"), ctx.GetValue("S28", "S28_47"), ctx.GetValue("S28", "S28_57"), ctx.GetValue("S28", "S28_67"), ctx.GetValue("S28", "S28_77"), ctx.GetValue("S28", "S28_87"), ctx.GetValue("S28", "S28_97"), ctx.GetValue("S28", "S28_107"), ctx.GetValue("S28", "S28_117"), ctx.GetValue("S28", "S28_127"), ctx.GetValue("S28", "S28_137"), ctx.GetValue("S28", "S28_147"), ctx.GetValue("S28", "S28_157"), ctx.GetValue("S28", "S28_167"), ctx.GetValue("S28", "S28_177"), ctx.GetValue("S28", "S28_187"), ctx.GetValue("S28", "S28_197"), ctx.GetValue("S28", "S28_207")});
  const bool printed = ctx.gt(names, 0.0) && ctx.notEquals(ctx.GetValue("T2_1", "PrintT2"), 0.0);
  ctx.AssignBool("S28", "S28_217", ctx.CurrentMultiple(), printed);
}

}  // namespace sabrenix
