// Scripts of Schedule 9's page-level fields: running counts and fault flags
// carried from copy to copy, the copy count, the duplicate business number
// test, the print flag and the identification band.
#include <array>
#include <string>

#include "federal/S9T22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr int kRowsPerCopy = 15;

// A flag that once raised on a copy stays raised on every later copy.
bool raisedHereOrBefore(ExecutionContext& ctx, const Decimal& rowChecks, bool previous) {
  return previous || ctx.ToBool(rowChecks);
}

}  // namespace

// --- Running counts: this copy's rows added to the previous copy's count.

void S9T22025::S9_CurValidRowTot_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_4"), ctx.GetValue("S9", "S9_21"), ctx.GetValue("S9", "S9_38"),
      ctx.GetValue("S9", "S9_55"), ctx.GetValue("S9", "S9_72"), ctx.GetValue("S9", "S9_89"),
      ctx.GetValue("S9", "S9_106"), ctx.GetValue("S9", "S9_123"), ctx.GetValue("S9", "S9_140"),
      ctx.GetValue("S9", "S9_157"), ctx.GetValue("S9", "S9_174"), ctx.GetValue("S9", "S9_191"),
      ctx.GetValue("S9", "S9_208"), ctx.GetValue("S9", "S9_225"), ctx.GetValue("S9", "S9_242")});
  ctx.Assign("S9", "CurValidRowTot", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S9", "CurValidRowTot")));
}

// Last year's filled rows, written by the roll-forward.
void S9T22025::S9_prevValidRowTot_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "prevValidRow1"), ctx.GetValue("S9", "prevValidRow2"), ctx.GetValue("S9",
      "prevValidRow3"), ctx.GetValue("S9", "prevValidRow4"), ctx.GetValue("S9", "prevValidRow5"),
      ctx.GetValue("S9", "prevValidRow6"), ctx.GetValue("S9", "prevValidRow7"), ctx.GetValue("S9",
      "prevValidRow8"), ctx.GetValue("S9", "prevValidRow9"), ctx.GetValue("S9", "prevValidRow10"),
      ctx.GetValue("S9", "prevValidRow11"), ctx.GetValue("S9", "prevValidRow12"), ctx.GetValue("S9",
      "prevValidRow13"), ctx.GetValue("S9", "prevValidRow14"), ctx.GetValue("S9", "prevValidRow15")});
  ctx.Assign("S9", "prevValidRowTot", ctx.CurrentMultiple(), ctx.add(rows, ctx.GetPrevious("S9", "prevValidRowTot")));
}

// The number of corporations listed (T2 page 2 and the diagnostics read it).
void S9T22025::S9_nRelateds_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_4"), ctx.GetValue("S9", "S9_21"), ctx.GetValue("S9", "S9_38"),
      ctx.GetValue("S9", "S9_55"), ctx.GetValue("S9", "S9_72"), ctx.GetValue("S9", "S9_89"),
      ctx.GetValue("S9", "S9_106"), ctx.GetValue("S9", "S9_123"), ctx.GetValue("S9", "S9_140"),
      ctx.GetValue("S9", "S9_157"), ctx.GetValue("S9", "S9_174"), ctx.GetValue("S9", "S9_191"),
      ctx.GetValue("S9", "S9_208"), ctx.GetValue("S9", "S9_225"), ctx.GetValue("S9", "S9_242")});
  ctx.Assign("S9", "nRelateds", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S9", "nRelateds"), rows));
}

// Corporations coded parent, subsidiary or associated.
void S9T22025::S9_AssociatedS9_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_20"), ctx.GetValue("S9", "S9_37"), ctx.GetValue("S9", "S9_54"),
      ctx.GetValue("S9", "S9_71"), ctx.GetValue("S9", "S9_88"), ctx.GetValue("S9", "S9_105"),
      ctx.GetValue("S9", "S9_122"), ctx.GetValue("S9", "S9_139"), ctx.GetValue("S9", "S9_156"),
      ctx.GetValue("S9", "S9_173"), ctx.GetValue("S9", "S9_190"), ctx.GetValue("S9", "S9_207"),
      ctx.GetValue("S9", "S9_224"), ctx.GetValue("S9", "S9_241"), ctx.GetValue("S9", "S9_258")});
  ctx.Assign("S9", "AssociatedS9", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S9", "AssociatedS9"), rows));
}

// --- Inclusion, numbering and copy count.

// Schedule 9 belongs in the return once any copy lists a corporation (T2 line 150).
void S9T22025::S9_IncludeT2S9_Script(ExecutionContext& ctx) {
  const bool listed = ctx.gt(ctx.GetValue("S9", "nRelateds"), 0.0) || ctx.GetPreviousBool("S9", "IncludeT2S9");
  ctx.AssignBool("S9", "IncludeT2S9", ctx.CurrentMultiple(), listed);
}

void S9T22025::S9_T2S9Page_Script(ExecutionContext& ctx) {
  ctx.Assign("S9", "T2S9Page", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S9", "T2S9Page"), 1.0));
}

// Row 15's number closes the copy; the next copy's first row continues from it.
void S9T22025::S9_RowID9_Script(ExecutionContext& ctx) {
  ctx.Assign("S9", "RowID9", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S9", "S9_226"), 1.0));
}

// Fifteen listed corporations a copy: the count passed keeps its fraction and
// gains one when the list overflows the first copy by a partial copy.
void S9T22025::S9_S9MultiplePageInclude_Script(ExecutionContext& ctx) {
  const std::string listed = ctx.GetValueStr("AssociateWorkchart", "ValidClaimS9");
  const Decimal corporations = ctx.divide(ctx.ToDecimal(ctx.Length(listed)), 3.0);  // three characters an entry
  const bool overflows = ctx.gt(corporations, kRowsPerCopy);
  const bool partialCopy = ctx.ToInt(corporations) % ctx.ToInt(kRowsPerCopy) > 0;
  const Decimal extra = ctx.ToDecimal(overflows && partialCopy ? 1.0 : 0.0);
  const Decimal copies = ctx.add(ctx.divide(corporations, kRowsPerCopy), extra);
  ctx.AssignBool("S9", "S9MultiplePageInclude", ctx.CurrentMultiple(), ctx.IncludeMultiples("S9", copies));
}

// --- Business numbers: unique on the copy and never the filer's own.

// Argument 0 is the number tested, arguments 1 to 14 the copy's other rows.
void S9T22025::S9_FuncIsUniqueBN_Script(ExecutionContext& ctx) {
  const std::string tested = ctx.ArgumentStr(0);
  bool unique = true;
  if (!tested.empty() && tested != "NR") {
    for (int other = 1; other < kRowsPerCopy; ++other) {
      if (ctx.ArgumentStr(other) == tested) unique = false;
    }
    if (!ctx.notEquals(ctx.Value(ctx.LeftString(tested, 9.0)), ctx.GetSystemValue("BN"))) unique = false;
  }
  ctx.Assign("S9", "FuncIsUniqueBN", ctx.CurrentMultiple(), ctx.ToDecimalBool(unique));
}

void S9T22025::S9_DiagnosticS9DupBN_Script(ExecutionContext& ctx) {
  const std::array<std::string, kRowsPerCopy> n = {ctx.GetValueStr("S9", "S9_19"), ctx.GetValueStr("S9", "S9_36"), ctx.GetValueStr("S9", "S9_53"),
      ctx.GetValueStr("S9", "S9_70"), ctx.GetValueStr("S9", "S9_87"), ctx.GetValueStr("S9", "S9_104"),
      ctx.GetValueStr("S9", "S9_121"), ctx.GetValueStr("S9", "S9_138"), ctx.GetValueStr("S9", "S9_155"),
      ctx.GetValueStr("S9", "S9_172"), ctx.GetValueStr("S9", "S9_189"), ctx.GetValueStr("S9", "S9_206"),
      ctx.GetValueStr("S9", "S9_223"), ctx.GetValueStr("S9", "S9_240"), ctx.GetValueStr("S9", "S9_257")};
  bool duplicate = ctx.GetPreviousBool("S9", "DiagnosticS9DupBN");
  for (int k = 0; k < kRowsPerCopy; ++k) {
    const auto at = [&](int offset) -> const std::string& { return n[(k + offset) % kRowsPerCopy]; };
    const Decimal unique = ctx.GetFunctionValueDouble(
        "S9", "FuncIsUniqueBN",
        {at(0), at(1), at(2), at(3), at(4), at(5), at(6), at(7), at(8), at(9), at(10), at(11), at(12), at(13), at(14)});
    if (!ctx.ToBool(unique)) duplicate = true;
  }
  ctx.AssignBool("S9", "DiagnosticS9DupBN", ctx.CurrentMultiple(), duplicate);
}

// --- Fault flags the diagnostics read: any row of any copy so far.

void S9T22025::S9_InvalidS9300_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_270"), ctx.GetValue("S9", "S9_276"), ctx.GetValue("S9", "S9_282"),
      ctx.GetValue("S9", "S9_288"), ctx.GetValue("S9", "S9_294"), ctx.GetValue("S9", "S9_300"),
      ctx.GetValue("S9", "S9_306"), ctx.GetValue("S9", "S9_312"), ctx.GetValue("S9", "S9_318"),
      ctx.GetValue("S9", "S9_324"), ctx.GetValue("S9", "S9_330"), ctx.GetValue("S9", "S9_336"),
      ctx.GetValue("S9", "S9_342"), ctx.GetValue("S9", "S9_348"), ctx.GetValue("S9", "S9_354")});
  ctx.AssignBool("S9", "InvalidS9300", ctx.CurrentMultiple(), raisedHereOrBefore(ctx, rows, ctx.GetPreviousBool("S9", "InvalidS9300")));
}

void S9T22025::S9_InvalidS9400_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_266"), ctx.GetValue("S9", "S9_272"), ctx.GetValue("S9", "S9_278"),
      ctx.GetValue("S9", "S9_284"), ctx.GetValue("S9", "S9_290"), ctx.GetValue("S9", "S9_296"),
      ctx.GetValue("S9", "S9_302"), ctx.GetValue("S9", "S9_308"), ctx.GetValue("S9", "S9_314"),
      ctx.GetValue("S9", "S9_320"), ctx.GetValue("S9", "S9_326"), ctx.GetValue("S9", "S9_332"),
      ctx.GetValue("S9", "S9_338"), ctx.GetValue("S9", "S9_344"), ctx.GetValue("S9", "S9_350")});
  ctx.AssignBool("S9", "InvalidS9400", ctx.CurrentMultiple(), raisedHereOrBefore(ctx, rows, ctx.GetPreviousBool("S9", "InvalidS9400")));
}

void S9T22025::S9_InvalidS9500_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_267"), ctx.GetValue("S9", "S9_273"), ctx.GetValue("S9", "S9_279"),
      ctx.GetValue("S9", "S9_285"), ctx.GetValue("S9", "S9_291"), ctx.GetValue("S9", "S9_297"),
      ctx.GetValue("S9", "S9_303"), ctx.GetValue("S9", "S9_309"), ctx.GetValue("S9", "S9_315"),
      ctx.GetValue("S9", "S9_321"), ctx.GetValue("S9", "S9_327"), ctx.GetValue("S9", "S9_333"),
      ctx.GetValue("S9", "S9_339"), ctx.GetValue("S9", "S9_345"), ctx.GetValue("S9", "S9_351")});
  ctx.AssignBool("S9", "InvalidS9500", ctx.CurrentMultiple(), raisedHereOrBefore(ctx, rows, ctx.GetPreviousBool("S9", "InvalidS9500")));
}

// Both book-value checks of every row.
void S9T22025::S9_InvalidS9700_Script(ExecutionContext& ctx) {
  const Decimal rows = ctx.Sum("S9", {ctx.GetValue("S9", "S9_268"), ctx.GetValue("S9", "S9_269"), ctx.GetValue("S9", "S9_274"),
      ctx.GetValue("S9", "S9_275"), ctx.GetValue("S9", "S9_280"), ctx.GetValue("S9", "S9_281"),
      ctx.GetValue("S9", "S9_286"), ctx.GetValue("S9", "S9_287"), ctx.GetValue("S9", "S9_292"),
      ctx.GetValue("S9", "S9_293"), ctx.GetValue("S9", "S9_298"), ctx.GetValue("S9", "S9_299"),
      ctx.GetValue("S9", "S9_304"), ctx.GetValue("S9", "S9_305"), ctx.GetValue("S9", "S9_310"),
      ctx.GetValue("S9", "S9_311"), ctx.GetValue("S9", "S9_316"), ctx.GetValue("S9", "S9_317"),
      ctx.GetValue("S9", "S9_322"), ctx.GetValue("S9", "S9_323"), ctx.GetValue("S9", "S9_328"),
      ctx.GetValue("S9", "S9_329"), ctx.GetValue("S9", "S9_334"), ctx.GetValue("S9", "S9_335"),
      ctx.GetValue("S9", "S9_340"), ctx.GetValue("S9", "S9_341"), ctx.GetValue("S9", "S9_346"),
      ctx.GetValue("S9", "S9_347"), ctx.GetValue("S9", "S9_352"), ctx.GetValue("S9", "S9_353")});
  ctx.AssignBool("S9", "InvalidS9700", ctx.CurrentMultiple(), raisedHereOrBefore(ctx, rows, ctx.GetPreviousBool("S9", "InvalidS9700")));
}

// --- Printing and identification.

void S9T22025::S9_PrintS9_Script(ExecutionContext& ctx) {
  const bool prints = ctx.ToBool(ctx.GetValue("S9", "IncludeT2S9")) && ctx.ToBool(ctx.GetValue("T2_1", "PrintT2"));
  ctx.AssignBool("S9", "PrintS9", ctx.CurrentMultiple(), prints);
}

void S9T22025::S9_seeCalc44_Script(ExecutionContext& ctx) {
  ctx.AssignStr("S9", "seeCalc44", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 80.0));
}

void S9T22025::S9_seeScrLabel10_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.Concatenate({ctx.GetSystemText("BN"), "RC", ctx.GetSystemText("RCAccountNumber")})});
}

void S9T22025::S9_seeCalc43_Script(ExecutionContext& ctx) {
  ctx.Assign("S9", "seeCalc43", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

}  // namespace sabrenix
