// Scripts of the income statement (GIFI Schedule 125, page 1 of 12).
#include "gifi/G125T22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Header and copies

// The corporation's name, at most 70 characters.
void G125T22025::G125_sanCalc1_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G125", "sanCalc1", ctx.CurrentMultiple(), ctx.LeftString(ctx.GetSystemText("CompanyName"), 70));
}

// The Business Number.
void G125T22025::G125_sanScrLabel1_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({ctx.GetSystemText("BN")});
}

// The tax year end.
void G125T22025::G125_sanCalc2_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "sanCalc2", ctx.CurrentMultiple(), ctx.GetSystemValue("FYEnd"));
}

// Gives the condensed print page as many copies as this copy's index plus 1, so that
// the last copy sets the count.
void G125T22025::G125_G125AddInstance_Script(ExecutionContext& ctx) {
  const Decimal copies = ctx.add(ctx.ToDecimal(ctx.CurrentMultiple()), 1.0);
  ctx.AssignBool("G125", "G125AddInstance", ctx.CurrentMultiple(), ctx.IncludeMultiples("G125CondPage", copies));
}

// The operating name is missing while the return holds more than one operation.
void G125T22025::G125_OperatingName_Script(ExecutionContext& ctx) {
  const bool several = ctx.GetFormInstanceCount("G125") > 1;
  ctx.AssignBool("G125", "OperatingName", ctx.CurrentMultiple(), several && ctx.IfBlank(ctx.GetValueStr("G125", "G125_OperatingName")));
}

// The printing copies from copy 0 to this one: the previous copy's list, with this
// copy's entry added when it prints.
void G125T22025::G125_ValidG125Seq_Script(ExecutionContext& ctx) {
  const int copy = ctx.CurrentMultiple();
  const std::string start = copy == 0 ? std::string() : ctx.GetPreviousStr("G125", "ValidG125Seq");
  const bool prints = ctx.ToBool(ctx.GetValue("G125", "PrintG125"));
  ctx.AssignStr("G125", "ValidG125Seq", copy, prints ? ctx.InstanceString(start) : start);
}

// This copy reports farming: its farm revenue or farm expenses are above 0.
void G125T22025::G125_reportFarming_Script(ExecutionContext& ctx) {
  const bool revenue = ctx.gt(ctx.GetRelatedValue("G9659_1", "G9659_9659"), 0.0);
  const bool expenses = ctx.gt(ctx.GetRelatedValue("G9898_1", "G9898_G9898"), 0.0);
  ctx.AssignBool("G125", "reportFarming", ctx.CurrentMultiple(), revenue || expenses);
}

// Sequence number (0003): 0 on copy 0; on a later copy, how many copies from copy 0 to
// this one print (three characters an entry).
void G125T22025::G125_G125_Sequence_Script(ExecutionContext& ctx) {
  const int copy = ctx.CurrentMultiple();
  const Decimal printing = ctx.divide(ctx.ToDecimal(ctx.Length(ctx.GetValueStr("G125", "ValidG125Seq"))), 3.0);
  ctx.Assign("G125", "G125_Sequence", copy, copy == 0 ? ctx.ToDecimal(0.0) : printing);
}

// --- Amount lines

// Gross profit (8519): total sales less cost of sales.
void G125T22025::G125_G125_8519_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125_8519", ctx.CurrentMultiple(), ctx.subtract(ctx.GetRelatedValue("G125", "G125_8089"), ctx.GetRelatedValue("G125", "G125_8518")));
}

// Gross profit (8519), prior year.
void G125T22025::G125_Prior_G125_8519_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "Prior_G125_8519", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("G125", "Prior_G125_8089"), ctx.GetValue("G125", "Prior_G125_8518")));
}

// Total expenses: cost of sales and operating expenses.
void G125T22025::G125_G125_9368_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125_9368", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G125", "G125_CostofSales"), ctx.GetValue("G125", "G125_9367")));
}

// Total expenses, prior year.
void G125T22025::G125_Prior_G125_9368_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "Prior_G125_9368", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G125", "Prior_G125_CostofSales"), ctx.GetValue("G125", "Prior_G125_9367")));
}

// Total expenses (9368): cost of sales and operating expenses.
void G125T22025::G125_G125_Operating_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125_Operating", ctx.CurrentMultiple(), ctx.add(ctx.GetRelatedValue("G125", "G125_8518"), ctx.GetRelatedValue("G125", "G125_9367")));
}

// Total expenses (9368), prior year.
void G125T22025::G125_Prior_G125_Operating_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "Prior_G125_Operating", ctx.CurrentMultiple(), ctx.add(ctx.GetRelatedValue("G125", "Prior_G125_8518"), ctx.GetRelatedValue("G125", "Prior_G125_9367")));
}

// Net non-farming income (9369): total revenue less total expenses.
void G125T22025::G125_G125_9369_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125_9369", ctx.CurrentMultiple(), ctx.subtract(ctx.GetRelatedValue("G125", "G125_8299"), ctx.GetRelatedValue("G125", "G125_Operating")));
}

// Net non-farming income (9369), prior year.
void G125T22025::G125_Prior_G125_9369_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "Prior_G125_9369", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("G125", "Prior_G125_8299"), ctx.GetValue("G125", "Prior_G125_Operating")));
}

// Net farm income (9899): farm revenue less farm expenses (Schedule 1 reads it).
void G125T22025::G125_G125_9899_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125_9899", ctx.CurrentMultiple(), ctx.subtract(ctx.GetRelatedValue("G125", "G125_9659"), ctx.GetRelatedValue("G125", "G125_9898")));
}

// Net farm income (9899), prior year.
void G125T22025::G125_Prior_G125_9899_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "Prior_G125_9899", ctx.CurrentMultiple(), ctx.subtract(ctx.GetValue("G125", "Prior_G125_9659"), ctx.GetValue("G125", "Prior_G125_9898")));
}

// Net income before taxes and extraordinary items (9970), in whole dollars (to the
// summary's line 9970).
void G125T22025::G125_G125_9970_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125_9970", ctx.CurrentMultiple(), ctx.Round(ctx.add(ctx.GetRelatedValue("G125", "G125_9369"), ctx.GetRelatedValue("G125", "G125_9899")), 0));
}

// Net income before taxes and extraordinary items (9970), prior year, not rounded.
void G125T22025::G125_Prior_G125_9970_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "Prior_G125_9970", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("G125", "Prior_G125_9369"), ctx.GetValue("G125", "Prior_G125_9899")));
}

// Other comprehensive income (9998) of this operation, on a copy numbered 0 or 1 only.
void G125T22025::G125_G125_9998_Script(ExecutionContext& ctx) {
  const bool later = ctx.gt(ctx.GetValue("G125", "S125Page"), 1.0);
  ctx.Assign("G125", "G125_9998", ctx.CurrentMultiple(), later ? ctx.ToDecimal(0.0) : ctx.GetRelatedValue("G9998", "G9998_G9998"));
}

// Other comprehensive income (9998), prior year, unless the summary's sequence number
// is above 1.
void G125T22025::G125_Prior_G125_9998_Script(ExecutionContext& ctx) {
  const bool later = ctx.gt(ctx.GetValue("G140", "G125_SequenceNo"), 1.0);
  ctx.Assign("G125", "Prior_G125_9998", ctx.CurrentMultiple(), later ? ctx.ToDecimal(0.0) : ctx.GetRelatedValue("G9998", "Prior_G9998_G9998"));
}

// Net income after taxes and extraordinary items (9999), worked from the summary's
// lines, on a copy numbered 0 or 1 only.
void G125T22025::G125_sanCalc79_Script(ExecutionContext& ctx) {
  Decimal net = ctx.GetValue("G140", "G140_G9970");
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9975"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9976"));
  net = ctx.add(net, ctx.GetValue("G140", "G140_G9980"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9985"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9990"));
  net = ctx.subtract(net, ctx.GetValue("G140", "G140_G9995"));
  net = ctx.add(net, ctx.GetValue("G140", "G140_G9998"));
  ctx.Assign("G125", "sanCalc79", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G125", "S125Page"), 1.0) ? ctx.ToDecimal(0.0) : net);
}

// Net income after taxes and extraordinary items (9999), prior year, unless the
// summary's sequence number is above 1.
void G125T22025::G125_sanCalc78_Script(ExecutionContext& ctx) {
  Decimal net = ctx.GetValue("G140", "Prior_G140_G9970");
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9975"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9976"));
  net = ctx.add(net, ctx.GetValue("G140", "Prior_G140_G9980"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9985"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9990"));
  net = ctx.subtract(net, ctx.GetValue("G140", "Prior_G140_G9995"));
  net = ctx.add(net, ctx.GetValue("G140", "Prior_G140_G9998"));
  ctx.Assign("G125", "sanCalc78", ctx.CurrentMultiple(), ctx.gt(ctx.GetValue("G140", "G125_SequenceNo"), 1.0) ? ctx.ToDecimal(0.0) : net);
}

// --- Copies, filing and foot

// The copy prints when the engine finds it valid.
void G125T22025::G125_PrintG125_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G125", "PrintG125", ctx.CurrentMultiple(), ctx.ValidateG125(ctx.CurrentMultiple()));
}

// The valid copies from copy 0 to this one: the previous copy's list, with this
// copy's entry added when it is valid.
void G125T22025::G125_G125ValidInstStr_Script(ExecutionContext& ctx) {
  const int copy = ctx.CurrentMultiple();
  const std::string before = ctx.GetPreviousStr("G125", "G125ValidInstStr");
  ctx.AssignStr("G125", "G125ValidInstStr", copy, ctx.ValidateG125(copy) ? ctx.InstanceString(before) : before);
}

// Whether this copy is filed: every copy, except an invalid one where the product is
// the web edition.
void G125T22025::G125_G125Reporting_Script(ExecutionContext& ctx) {
  const bool desktop = ctx.ToBool(ctx.GetValue("G125", "G125ReportingDeskTop"));
  const bool web = ctx.equals(ctx.GetSystemValue("bT2WebProduct"), 1.0);
  const bool valid = ctx.GetValueBool("G125", "ValidG125InstWeb");
  ctx.AssignBool("G125", "G125Reporting", ctx.CurrentMultiple(), web ? valid && desktop : desktop);
}

// Always 1: the desktop product files every copy.
void G125T22025::G125_G125ReportingDeskTop_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125ReportingDeskTop", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}

// Whether this copy is valid.
void G125T22025::G125_ValidG125InstWeb_Script(ExecutionContext& ctx) {
  ctx.AssignBool("G125", "ValidG125InstWeb", ctx.CurrentMultiple(), ctx.ValidateG125(ctx.CurrentMultiple()));
}

// Always 1; no page reads it.
void G125T22025::G125_G125ReportingWeb_Script(ExecutionContext& ctx) {
  ctx.Assign("G125", "G125ReportingWeb", ctx.CurrentMultiple(), ctx.ToDecimal(1.0));
}

// The version stamp at the foot of the page.
void G125T22025::G125_sanCalc31_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G125", "sanCalc31", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 1 of 12" whatever the number of copies.
void G125T22025::G125_seeScrLabel11_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
