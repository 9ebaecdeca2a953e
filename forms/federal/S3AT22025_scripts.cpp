// Page-level scripts of Schedule 3, page 1: the totals of Part 1 carried
// from copy to copy, inclusion and Part IV status, page numbers, heading and
// footer, and the checks of the payer rows.
#include <string>

#include "federal/S3AT22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// A row's amount counted in the connected total or in the other one.
Decimal whenConnected(ExecutionContext& ctx, bool connected, bool wanted, const Decimal& amount) {
  return connected == wanted ? amount : ctx.ToDecimal(0);
}

// Public corporations and those they control owe Part IV tax only as
// subject corporations (subsection 186(3)).
constexpr double kPublicCorporation = 3;
constexpr double kControlledByPublic = 4;

}  // namespace

// --- Heading.

void S3AT22025::S3A_seeCalc87_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S3A", "seeCalc87", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70));
}

void S3AT22025::S3A_seeCalc86_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetSystemText("RCAccountNumber");
  ctx.AssignStr("S3A", "seeCalc86", ctx.CurrentMultiple(), ctx.Concatenate({ctx.GetSystemText("BN"), "RC", account}));
}

void S3AT22025::S3A_seeCalc85_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "seeCalc85", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// --- Inclusion, print flag, Part IV status.

// Once a copy holds dividends, every later copy keeps the schedule included.
void S3AT22025::S3A_IncludeT2S3_Script(ExecutionContext& ctx) {
  const bool before = ctx.GetPreviousBool("S3A", "IncludeT2S3");
  const Decimal nonTaxable = ctx.GetValue("S3A", "Section83Dividends");
  const Decimal deductible = ctx.GetValue("S3A", "S3Line1C");
  const Decimal dividendsPaid = ctx.GetRelatedValue("S3B", "IncludeT2S3B");
  const bool include = before || ctx.gt(nonTaxable, 0.0) || ctx.gt(deductible, 0.0) || ctx.notEquals(dividendsPaid, 0.0);
  ctx.AssignBool("S3A", "IncludeT2S3", ctx.CurrentMultiple(), include);
}

// The page prints with the dividends-paid page of its copy.
void S3AT22025::S3A_PrintS3_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "PrintS3", ctx.CurrentMultiple(), ctx.GetValue("S3B", "IncludeT2S3B"));
}

void S3AT22025::S3A_SubjectCorp_Script(ExecutionContext& ctx) {
  const bool before = ctx.GetPreviousBool("S3A", "SubjectCorp");
  const Decimal type = ctx.GetSystemValue("CompanyType");
  const bool publicType = ctx.equals(type, kPublicCorporation) || ctx.equals(type, kControlledByPublic);
  const bool ticked = ctx.GetValueBool("S3A", "S3A_267");
  ctx.AssignBool("S3A", "SubjectCorp", ctx.CurrentMultiple(), before || !publicType || ticked);
}

// The answer of the first copy carries to every continuation copy.
void S3AT22025::S3A_S3A_267_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3A", "S3A_267", ctx.CurrentMultiple(), ctx.GetPreviousBool("S3A", "S3A_267"));
}

// --- Page number and filing markers of the first page.

void S3AT22025::S3A_S3PageNo_Script(ExecutionContext& ctx) {
  ctx.Assign("S3A", "S3PageNo", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S3A", "S3PageNo"), 1.0));
}

void S3AT22025::S3A_S3A_1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3A", "S3A_1", ctx.CurrentMultiple(), ctx.equals(ctx.GetValue("S3A", "S3PageNo"), 1.0));
}

void S3AT22025::S3A_S3A_2_Script(ExecutionContext& ctx) {
  const bool firstPage = ctx.equals(ctx.GetValue("S3A", "S3PageNo"), 1.0);
  ctx.AssignStr("S3A", "S3A_2", ctx.CurrentMultiple(), firstPage ? "003*55*1" : "");
}

// --- Totals of Part 1, running from copy to copy.

// Total of column E, for line 402 of Schedule 1.
void S3AT22025::S3A_Section83Dividends_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "Section83Dividends"),
                                    ctx.GetValue("S3A", "S3A_183"),
                                    ctx.GetValue("S3A", "S3A_191"),
                                    ctx.GetValue("S3A", "S3A_199"),
                                    ctx.GetValue("S3A", "S3A_207"),
                                    ctx.GetValue("S3A", "S3A_215"),
                                    ctx.GetValue("S3A", "S3A_223"),
                                    ctx.GetValue("S3A", "S3A_231"),
                                    ctx.GetValue("S3A", "S3A_239"),
                                    ctx.GetValue("S3A", "S3A_247")});
  ctx.Assign("S3A", "Section83Dividends", ctx.CurrentMultiple(), total);
}

// 1A: column F of the connected payers.
void S3AT22025::S3A_S3Line1A_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3Line1A"),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected1"), true, ctx.GetValue("S3A", "DivReceived1")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected2"), true, ctx.GetValue("S3A", "DivReceived2")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected3"), true, ctx.GetValue("S3A", "DivReceived3")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected4"), true, ctx.GetValue("S3A", "DivReceived4")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected5"), true, ctx.GetValue("S3A", "DivReceived5")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected6"), true, ctx.GetValue("S3A", "DivReceived6")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected7"), true, ctx.GetValue("S3A", "DivReceived7")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected8"), true, ctx.GetValue("S3A", "DivReceived8")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected9"), true, ctx.GetValue("S3A", "DivReceived9"))});
  ctx.Assign("S3A", "S3Line1A", ctx.CurrentMultiple(), total);
}

// 1B: column F of the payers not connected.
void S3AT22025::S3A_S3Line1B_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3Line1B"),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected1"), false, ctx.GetValue("S3A", "DivReceived1")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected2"), false, ctx.GetValue("S3A", "DivReceived2")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected3"), false, ctx.GetValue("S3A", "DivReceived3")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected4"), false, ctx.GetValue("S3A", "DivReceived4")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected5"), false, ctx.GetValue("S3A", "DivReceived5")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected6"), false, ctx.GetValue("S3A", "DivReceived6")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected7"), false, ctx.GetValue("S3A", "DivReceived7")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected8"), false, ctx.GetValue("S3A", "DivReceived8")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected9"), false, ctx.GetValue("S3A", "DivReceived9"))});
  ctx.Assign("S3A", "S3Line1B", ctx.CurrentMultiple(), total);
}

// 1C, deducted on T2 line 320: 1A plus 1B, both already running totals.
void S3AT22025::S3A_S3Line1C_Script(ExecutionContext& ctx) {
  const Decimal connected = ctx.GetValue("S3A", "S3Line1A");
  const Decimal others = ctx.GetValue("S3A", "S3Line1B");
  ctx.Assign("S3A", "S3Line1C", ctx.CurrentMultiple(), ctx.add(connected, others));
}

// 1D: column G of the connected payers.
void S3AT22025::S3A_S3Line1D_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3Line1D"),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected1"), true, ctx.GetValue("S3A", "EDivReceived1")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected2"), true, ctx.GetValue("S3A", "EDivReceived2")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected3"), true, ctx.GetValue("S3A", "EDivReceived3")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected4"), true, ctx.GetValue("S3A", "EDivReceived4")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected5"), true, ctx.GetValue("S3A", "EDivReceived5")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected6"), true, ctx.GetValue("S3A", "EDivReceived6")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected7"), true, ctx.GetValue("S3A", "EDivReceived7")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected8"), true, ctx.GetValue("S3A", "EDivReceived8")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected9"), true, ctx.GetValue("S3A", "EDivReceived9"))});
  ctx.Assign("S3A", "S3Line1D", ctx.CurrentMultiple(), total);
}

// 1E: column G of the payers not connected.
void S3AT22025::S3A_S3Line1E_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3Line1E"),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected1"), false, ctx.GetValue("S3A", "EDivReceived1")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected2"), false, ctx.GetValue("S3A", "EDivReceived2")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected3"), false, ctx.GetValue("S3A", "EDivReceived3")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected4"), false, ctx.GetValue("S3A", "EDivReceived4")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected5"), false, ctx.GetValue("S3A", "EDivReceived5")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected6"), false, ctx.GetValue("S3A", "EDivReceived6")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected7"), false, ctx.GetValue("S3A", "EDivReceived7")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected8"), false, ctx.GetValue("S3A", "EDivReceived8")),
                                    whenConnected(ctx, ctx.GetValueBool("S3A", "Connected9"), false, ctx.GetValue("S3A", "EDivReceived9"))});
  ctx.Assign("S3A", "S3Line1E", ctx.CurrentMultiple(), total);
}

// Taxable dividends with the section 113 box set (Schedule 53 line 210).
void S3AT22025::S3A_S3Section113_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3Section113"),
                                    ctx.GetValue("S3A", "S3A_278"),
                                    ctx.GetValue("S3A", "S3A_283"),
                                    ctx.GetValue("S3A", "S3A_288"),
                                    ctx.GetValue("S3A", "S3A_293"),
                                    ctx.GetValue("S3A", "S3A_298"),
                                    ctx.GetValue("S3A", "S3A_303"),
                                    ctx.GetValue("S3A", "S3A_308"),
                                    ctx.GetValue("S3A", "S3A_313"),
                                    ctx.GetValue("S3A", "S3A_318")});
  ctx.Assign("S3A", "S3Section113", ctx.CurrentMultiple(), total);
}

// Taxable dividends other than eligible dividends.
void S3AT22025::S3A_S3Ineligible_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3Ineligible"),
                                    ctx.GetValue("S3A", "S3A_185"),
                                    ctx.GetValue("S3A", "S3A_193"),
                                    ctx.GetValue("S3A", "S3A_201"),
                                    ctx.GetValue("S3A", "S3A_209"),
                                    ctx.GetValue("S3A", "S3A_217"),
                                    ctx.GetValue("S3A", "S3A_225"),
                                    ctx.GetValue("S3A", "S3A_233"),
                                    ctx.GetValue("S3A", "S3A_241"),
                                    ctx.GetValue("S3A", "S3A_249")});
  ctx.Assign("S3A", "S3Ineligible", ctx.CurrentMultiple(), total);
}

// Column H of page 2: the connected payers' total taxable dividends paid.
void S3AT22025::S3A_S3ColumnG_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3ColumnG"),
                                    ctx.GetValue("S3_2", "S3A_187"),
                                    ctx.GetValue("S3_2", "S3A_195"),
                                    ctx.GetValue("S3_2", "S3A_203"),
                                    ctx.GetValue("S3_2", "S3A_211"),
                                    ctx.GetValue("S3_2", "S3A_219"),
                                    ctx.GetValue("S3_2", "S3A_227"),
                                    ctx.GetValue("S3_2", "S3A_235"),
                                    ctx.GetValue("S3_2", "S3A_243"),
                                    ctx.GetValue("S3_2", "S3A_251")});
  ctx.Assign("S3A", "S3ColumnG", ctx.CurrentMultiple(), total);
}

// Column I of page 2: the connected payers' dividend refunds.
void S3AT22025::S3A_S3ColumnH_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("S3A", {ctx.GetPrevious("S3A", "S3ColumnH"),
                                    ctx.GetValue("S3_2", "S3A_188"),
                                    ctx.GetValue("S3_2", "S3A_196"),
                                    ctx.GetValue("S3_2", "S3A_204"),
                                    ctx.GetValue("S3_2", "S3A_212"),
                                    ctx.GetValue("S3_2", "S3A_220"),
                                    ctx.GetValue("S3_2", "S3A_228"),
                                    ctx.GetValue("S3_2", "S3A_236"),
                                    ctx.GetValue("S3_2", "S3A_244"),
                                    ctx.GetValue("S3_2", "S3A_252")});
  ctx.Assign("S3A", "S3ColumnH", ctx.CurrentMultiple(), total);
}

// --- Checks, carried from copy to copy once set.

// A row shows non-taxable dividends without its payer's name or number.
void S3AT22025::S3A_InvalidS3230_Script(ExecutionContext& ctx) {
  const bool before = ctx.GetPreviousBool("S3A", "InvalidS3230");
  const Decimal rowsSet = ctx.Sum("S3A", {ctx.GetValue("S3A", "S3A_275"),
                                       ctx.GetValue("S3A", "S3A_280"),
                                       ctx.GetValue("S3A", "S3A_285"),
                                       ctx.GetValue("S3A", "S3A_290"),
                                       ctx.GetValue("S3A", "S3A_295"),
                                       ctx.GetValue("S3A", "S3A_300"),
                                       ctx.GetValue("S3A", "S3A_305"),
                                       ctx.GetValue("S3A", "S3A_310"),
                                       ctx.GetValue("S3A", "S3A_315")});
  ctx.AssignBool("S3A", "InvalidS3230", ctx.CurrentMultiple(), before || ctx.notEquals(rowsSet, 0.0));
}

// A connected row lacks the payer's details.
void S3AT22025::S3A_InvalidS3240Y_Script(ExecutionContext& ctx) {
  const bool before = ctx.GetPreviousBool("S3A", "InvalidS3240Y");
  const Decimal rowsSet = ctx.Sum("S3A", {ctx.GetValue("S3A", "S3A_276"),
                                       ctx.GetValue("S3A", "S3A_281"),
                                       ctx.GetValue("S3A", "S3A_286"),
                                       ctx.GetValue("S3A", "S3A_291"),
                                       ctx.GetValue("S3A", "S3A_296"),
                                       ctx.GetValue("S3A", "S3A_301"),
                                       ctx.GetValue("S3A", "S3A_306"),
                                       ctx.GetValue("S3A", "S3A_311"),
                                       ctx.GetValue("S3A", "S3A_316")});
  ctx.AssignBool("S3A", "InvalidS3240Y", ctx.CurrentMultiple(), before || ctx.notEquals(rowsSet, 0.0));
}

// A row not connected lacks its name or carries a connected payer's details.
void S3AT22025::S3A_InvalidS3240N_Script(ExecutionContext& ctx) {
  const bool before = ctx.GetPreviousBool("S3A", "InvalidS3240N");
  const Decimal rowsSet = ctx.Sum("S3A", {ctx.GetValue("S3A", "S3A_277"),
                                       ctx.GetValue("S3A", "S3A_282"),
                                       ctx.GetValue("S3A", "S3A_287"),
                                       ctx.GetValue("S3A", "S3A_292"),
                                       ctx.GetValue("S3A", "S3A_297"),
                                       ctx.GetValue("S3A", "S3A_302"),
                                       ctx.GetValue("S3A", "S3A_307"),
                                       ctx.GetValue("S3A", "S3A_312"),
                                       ctx.GetValue("S3A", "S3A_317")});
  ctx.AssignBool("S3A", "InvalidS3240N", ctx.CurrentMultiple(), before || ctx.notEquals(rowsSet, 0.0));
}

// A payer year-end out of range on any row of this copy or an earlier one.
void S3AT22025::S3A_S3AYendError_Script(ExecutionContext& ctx) {
  bool outOfRange = ctx.GetPreviousBool("S3A", "S3AYendError");
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_16")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_33")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_50")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_67")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_84")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_101")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_118")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_135")}), 1.0) || outOfRange;
  outOfRange = ctx.equals(ctx.GetFunctionValueDouble("S3A", "Func_Validyearend", {ctx.GetValue("S3A", "S3A_152")}), 1.0) || outOfRange;
  ctx.AssignBool("S3A", "S3AYendError", ctx.CurrentMultiple(), outOfRange);
}

// 0 when every payer business number of this copy is acceptable, else 1.
void S3AT22025::S3A_ValidateAllBN_Script(ExecutionContext& ctx) {
  bool allAcceptable = true;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN1")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN2")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN3")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN4")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN5")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN6")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN7")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN8")}), 1.0) && allAcceptable;
  allAcceptable = ctx.equals(ctx.GetFunctionValueDouble("S3A", "ValidBNFuncS3A", {ctx.GetValueStr("S3A", "PayerBN9")}), 1.0) && allAcceptable;
  ctx.Assign("S3A", "ValidateAllBN", ctx.CurrentMultiple(), ctx.ToDecimal(allAcceptable ? 0 : 1));
}

// The income statement shows dividend income, yet no dividend reaches this copy.
void S3AT22025::S3A_BlankS3A_Script(ExecutionContext& ctx) {
  bool blank = false;
  const Decimal dividendIncome = ctx.GetValue("G8299", "G8299_8095");
  const Decimal canadianDividends = ctx.GetValue("G8299", "G8299_8096total");
  if (ctx.gt(dividendIncome, 0.0) || ctx.gt(canadianDividends, 0.0)) {
    blank = ctx.equals(ctx.GetValue("S3A", "Section83Dividends"), 0.0) && ctx.equals(ctx.GetValue("S3A", "S3Line1C"), 0.0);
  }
  ctx.AssignBool("S3A", "BlankS3A", ctx.CurrentMultiple(), blank);
}

// --- Footer.

void S3AT22025::S3A_S3A_269_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S3A", "S3A_269", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
