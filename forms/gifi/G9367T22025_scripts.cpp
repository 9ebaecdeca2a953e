// Scripts of the operating expenses workchart, part 1 (GIFI Schedule 125, page 5 of 12).
#include "gifi/G9367T22025.h"

#include "frame/version_stamp.h"
#include "gifi/first_valid_statement_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// --- Group totals, T3 donations and Schedule 2

// Donations of the T3 slips (box 48): the return's total on the first valid copy of
// the income statement only, so that they enter one operation; 0 on every other copy.
void G9367T22025::G9367_G9367_8522_A_Script(ExecutionContext& ctx) {
  const bool firstValid = gifi::isFirstValidStatement(ctx);
  ctx.Assign("G9367", "G9367_8522_A", ctx.CurrentMultiple(),
             firstValid ? ctx.GetValue("T3Summary_1", "T3Sum_B48") : ctx.ToDecimal(0.0));
}

// Brings the donations workchart and Schedule 2 into the return while the declared
// donations total is above 0, and takes them out otherwise.
void G9367T22025::G9367_S2PGI_Script(ExecutionContext& ctx) {
  const bool declared = ctx.gt(ctx.GetValue("G9367", "G9367_8522total"), 0.0);
  const bool workchart = ctx.IncludePage(declared, "DonationsWorkchart");
  const bool schedule2 = ctx.IncludePage(declared, "S2");
  ctx.AssignBool("G9367", "S2PGI", ctx.CurrentMultiple(), workchart || schedule2);
}

// Donations filed under code 8522: entered donations and those of the T3 slips.
void G9367T22025::G9367_G9367_8522total_Script(ExecutionContext& ctx) {
  ctx.Assign("G9367", "G9367_8522total", ctx.CurrentMultiple(),
             ctx.add(ctx.GetValue("G9367", "G9367_8522"), ctx.GetValue("G9367", "G9367_8522_A")));
}

// Advertising and promotion, codes 8520 to 8524 with the T3 donations.
void G9367T22025::G9367_G9367_Advertising_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8520"),
                                          ctx.GetValue("G9367", "G9367_8521"),
                                          ctx.GetValue("G9367", "G9367_8522"),
                                          ctx.GetValue("G9367", "G9367_8523"),
                                          ctx.GetValue("G9367", "G9367_8524"),
                                          ctx.GetValue("G9367", "G9367_8522_A")});
  ctx.Assign("G9367", "G9367_Advertising", ctx.CurrentMultiple(), total);
}

// Advertising and promotion, codes 8520 to 8524 with the T3 donations, prior year.
void G9367T22025::G9367_Prior_G9367_Advertising_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8520"),
                                          ctx.GetValue("G9367", "Prior_G9367_8521"),
                                          ctx.GetValue("G9367", "Prior_G9367_8522"),
                                          ctx.GetValue("G9367", "Prior_G9367_8523"),
                                          ctx.GetValue("G9367", "Prior_G9367_8524"),
                                          ctx.GetValue("G9367", "Prior_G9367_8522_A")});
  ctx.Assign("G9367", "Prior_G9367_Advertising", ctx.CurrentMultiple(), total);
}

// Loan losses, codes 8610 and 8611.
void G9367T22025::G9367_G9367_Loanlosses_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8610"),
                                          ctx.GetValue("G9367", "G9367_8611")});
  ctx.Assign("G9367", "G9367_Loanlosses", ctx.CurrentMultiple(), total);
}

// Loan losses, codes 8610 and 8611, prior year.
void G9367T22025::G9367_Prior_G9367_Loanlosses_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8610"),
                                          ctx.GetValue("G9367", "Prior_G9367_8611")});
  ctx.Assign("G9367", "Prior_G9367_Loanlosses", ctx.CurrentMultiple(), total);
}

// Employee benefits, codes 8620 to 8623.
void G9367T22025::G9367_G9367_EmployeeBenefits_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8620"),
                                          ctx.GetValue("G9367", "G9367_8621"),
                                          ctx.GetValue("G9367", "G9367_8622"),
                                          ctx.GetValue("G9367", "G9367_8623")});
  ctx.Assign("G9367", "G9367_EmployeeBenefits", ctx.CurrentMultiple(), total);
}

// Employee benefits, codes 8620 to 8623, prior year.
void G9367T22025::G9367_Prior_G9367_EmployeeBenefits_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8620"),
                                          ctx.GetValue("G9367", "Prior_G9367_8621"),
                                          ctx.GetValue("G9367", "Prior_G9367_8622"),
                                          ctx.GetValue("G9367", "Prior_G9367_8623")});
  ctx.Assign("G9367", "Prior_G9367_EmployeeBenefits", ctx.CurrentMultiple(), total);
}

// Insurance, codes 8690 and 8691.
void G9367T22025::G9367_G9367_Insurance_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8690"),
                                          ctx.GetValue("G9367", "G9367_8691")});
  ctx.Assign("G9367", "G9367_Insurance", ctx.CurrentMultiple(), total);
}

// Insurance, codes 8690 and 8691, prior year.
void G9367T22025::G9367_Prior_G9367_Insurance_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8690"),
                                          ctx.GetValue("G9367", "Prior_G9367_8691")});
  ctx.Assign("G9367", "Prior_G9367_Insurance", ctx.CurrentMultiple(), total);
}

// Interest and bank charges, codes 8710 to 8717.
void G9367T22025::G9367_G9367_Interest_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8710"),
                                          ctx.GetValue("G9367", "G9367_8711"),
                                          ctx.GetValue("G9367", "G9367_8712"),
                                          ctx.GetValue("G9367", "G9367_8713"),
                                          ctx.GetValue("G9367", "G9367_8714"),
                                          ctx.GetValue("G9367", "G9367_8715"),
                                          ctx.GetValue("G9367", "G9367_8716"),
                                          ctx.GetValue("G9367", "G9367_8717")});
  ctx.Assign("G9367", "G9367_Interest", ctx.CurrentMultiple(), total);
}

// Interest and bank charges, codes 8710 to 8717, prior year.
void G9367T22025::G9367_Prior_G9367_Interest_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8710"),
                                          ctx.GetValue("G9367", "Prior_G9367_8711"),
                                          ctx.GetValue("G9367", "Prior_G9367_8712"),
                                          ctx.GetValue("G9367", "Prior_G9367_8713"),
                                          ctx.GetValue("G9367", "Prior_G9367_8714"),
                                          ctx.GetValue("G9367", "Prior_G9367_8715"),
                                          ctx.GetValue("G9367", "Prior_G9367_8716"),
                                          ctx.GetValue("G9367", "Prior_G9367_8717")});
  ctx.Assign("G9367", "Prior_G9367_Interest", ctx.CurrentMultiple(), total);
}

// Interest paid by financial institutions, codes 8740 to 8742.
void G9367T22025::G9367_G9367_InterestPaid_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8740"),
                                          ctx.GetValue("G9367", "G9367_8741"),
                                          ctx.GetValue("G9367", "G9367_8742")});
  ctx.Assign("G9367", "G9367_InterestPaid", ctx.CurrentMultiple(), total);
}

// Interest paid by financial institutions, codes 8740 to 8742, prior year.
void G9367T22025::G9367_Prior_G9367_InterestPaid_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8740"),
                                          ctx.GetValue("G9367", "Prior_G9367_8741"),
                                          ctx.GetValue("G9367", "Prior_G9367_8742")});
  ctx.Assign("G9367", "Prior_G9367_InterestPaid", ctx.CurrentMultiple(), total);
}

// Whether the thirteen current-year totals and single lines add to more than 0; no
// script reads it.
void G9367T22025::G9367_seeFunctionField17_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_Advertising"),
                                          ctx.GetValue("G9367", "G9367_8570"),
                                          ctx.GetValue("G9367", "G9367_8571"),
                                          ctx.GetValue("G9367", "G9367_8590"),
                                          ctx.GetValue("G9367", "G9367_Loanlosses"),
                                          ctx.GetValue("G9367", "G9367_EmployeeBenefits"),
                                          ctx.GetValue("G9367", "G9367_8650"),
                                          ctx.GetValue("G9367", "G9367_8670"),
                                          ctx.GetValue("G9367", "G9367_Insurance"),
                                          ctx.GetValue("G9367", "G9367_Interest"),
                                          ctx.GetValue("G9367", "G9367_InterestPaid"),
                                          ctx.GetValue("G9367", "G9367_Businesstaxes"),
                                          ctx.GetValue("G9367", "G9367_8790")});
  ctx.AssignBool("G9367", "seeFunctionField17", ctx.CurrentMultiple(), ctx.gt(total, 0.0));
}

// Business taxes, licences and memberships, codes 8760 to 8764.
void G9367T22025::G9367_G9367_Businesstaxes_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "G9367_8760"),
                                          ctx.GetValue("G9367", "G9367_8761"),
                                          ctx.GetValue("G9367", "G9367_8762"),
                                          ctx.GetValue("G9367", "G9367_8763"),
                                          ctx.GetValue("G9367", "G9367_8764")});
  ctx.Assign("G9367", "G9367_Businesstaxes", ctx.CurrentMultiple(), total);
}

// Business taxes, licences and memberships, codes 8760 to 8764, prior year.
void G9367T22025::G9367_Prior_G9367_Businesstaxes_Script(ExecutionContext& ctx) {
  const Decimal total = ctx.Sum("G9367", {ctx.GetValue("G9367", "Prior_G9367_8760"),
                                          ctx.GetValue("G9367", "Prior_G9367_8761"),
                                          ctx.GetValue("G9367", "Prior_G9367_8762"),
                                          ctx.GetValue("G9367", "Prior_G9367_8763"),
                                          ctx.GetValue("G9367", "Prior_G9367_8764")});
  ctx.Assign("G9367", "Prior_G9367_Businesstaxes", ctx.CurrentMultiple(), total);
}

// --- Print flag and foot

// The page prints when one of its current-year totals or single lines is not 0.
void G9367T22025::G9367_PrintG9367_Script(ExecutionContext& ctx) {
  const Decimal nonZero = ctx.Sum("G9367", {ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_Advertising"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_8570"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_8571"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_8590"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_Loanlosses"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_EmployeeBenefits"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_8650"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_8670"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_Insurance"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_Interest"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_InterestPaid"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_Businesstaxes"), 0.0)),
                                            ctx.ToDecimalBool(ctx.notEquals(ctx.GetValue("G9367", "G9367_8790"), 0.0))});
  ctx.AssignBool("G9367", "PrintG9367", ctx.CurrentMultiple(), ctx.gt(nonZero, 0.0));
}

// The version stamp at the foot of the page.
void G9367T22025::G9367_sanCalc29_Script(ExecutionContext& ctx) {
  ctx.AssignStr("G9367", "sanCalc29", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// The page count, "Page 5 of 12" whatever the number of copies.
void G9367T22025::G9367_seeScrLabel15_Script(ExecutionContext& ctx) {
  ctx.FormatLabel({"12"});
}

}  // namespace sabrenix
