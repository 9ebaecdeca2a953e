// The diagnostics list of the associated-corporations workchart, for its
// builder to register: the shares of the limits among the associated
// corporations, and each copy's completeness, raised copy by copy.
#include "diagnostics/TaxDiagnosticsT22025.h"

#include "diagnostics/diagnostic_rows.h"

namespace sabrenix {

using morvane::ExecutionContext;
using D = TaxDiagnosticsT22025;

namespace {

// clang-format off
constexpr DiagnosticRow kRows[] = {
    {.id = "Associate_TaxableCapital", .category = "General", .severity = "Caution",
     .title = "Taxable Capital of associate corporation not declared",
     .text = "Taxable Capital of associate corporation is not declared",
     .frTitle = "Taxable Capital of associate corporation not declared",
     .frText = "Taxable Capital of associate corporation not declared",
     .condition = &D::Associate_TaxableCapital_Script, .targetPage = "", .targetElement = "",
     .action = "Please verify completion of Associates worksheet.  Also check completion of line 234 on page 2 of the T2 - when taxable capital of the associated group exceeds $10 million, and if necessary completion of Schedule 33.",
     .frAction = "Voyez la page des associés.  Aussi, vérifiez vos données à la ligne 234 de la page 2 du T2 -- lorsque capital imposable de la groupe associée excède 10 million $, et selon le cas remplissez l'annexe 33.",
     .otherForm = "Diags", .otherPage = "Diags"},
    {.id = "Associate_SBDLimit", .category = "General", .severity = "Error",
     .title = "Business deduction limit exceeded maximum allowed",
     .text = "Business deduction limit exceeded maximum allowed",
     .frTitle = "Business deduction limit exceeded maximum allowed",
     .frText = "Business deduction limit exceeded maximum allowed",
     .condition = &D::Associate_SBDLimit_Script, .targetPage = "AssociateWorkchart", .targetElement = "BusLimitPercent",
     .action = "You have made claims for the small business limit allocated to your associated corporations in excess of the maximum allowable.",
     .frAction = "Vous avez fait des réclamations en plus du maximum admissible relatives à la limite de petite entreprise pour vos sociétés associées.  Vérifiez les entrées pour vos sociétés associées.",
     .otherForm = "Diags", .otherPage = "Diags"},
    {.id = "Assoicate_Incompleteentry", .category = "General", .severity = "Error",
     .title = "Incomplete entry on associate workchart",
     .text = "Incomplete entry on associate workchart",
     .frTitle = "Incomplete entry on associate workchart",
     .frText = "Incomplete entry on associate workchart",
     .condition = &D::Assoicate_Incompleteentry_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_TaxEnd",
     .action = "Complete associate workchart.",
     .frAction = "L'annexe 23 utilise les données inscrites sur la grille des associés.  Remplissez cette grille à vous assurer que les données sont correctes sur l'annexe 23.",
     .otherForm = "Diags", .otherPage = "Diags"},
    {.id = "Associate_SBDAllocation", .category = "General", .severity = "Error",
     .title = "Allocate small business deduction among associated corporations",
     .text = "Allocate small business deduction among associated corporations.",
     .frTitle = "Allocate small business deduction among associate",
     .frText = "Allocate small business deduction among associate",
     .condition = &D::Associate_SBDAllocation_Script, .targetPage = "AssociateWorkchart", .targetElement = "BusLimitPercent",
     .action = "Indicate small business deduction limit for each associated corporation.",
     .frAction = "Indicate small business deduction limit for each associated corporation.",
     .otherForm = "Diags", .otherPage = "Diags"},
    {.id = "Associate_ExpenditureLimit", .category = "General", .severity = "Error",
     .title = "Allocate expenditure limit among associated corporations",
     .text = "Allocate expenditure limit among associated corporations",
     .frTitle = "Allocate expenditure limit among associated corporations",
     .frText = "Allocate expenditure limit among associated corporations",
     .condition = &D::Associate_ExpenditureLimit_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_ExLimit",
     .action = "Indicate expenditure limit for each associated corporation.",
     .frAction = "Indicate expenditure limit for each associated corporation.",
     .otherForm = "Diags", .otherPage = "Diags"},
    {.id = "Associate_SpecifiedCapital", .category = "FederalOnlyT2", .severity = "Error",
     .title = "Indicate specified capital for each associated corporation",
     .text = "Indicate specified capital for each associated corporation",
     .frTitle = "Indicate specified capital for each associated corporation",
     .frText = "Indicate specified capital for each associated corporation",
     .condition = &D::Associate_SpecifiedCapital_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_ONSpecifiedcapital",
     .action = "Indicate specified capital for each associated corporation",
     .frAction = "Indicate specified capital for each associated corporatio",
     .otherForm = "Diags", .otherPage = "Diags"},
    {.id = "InvalidBNnumber", .category = "General", .severity = "Error",
     .title = "Invalid Business Number",
     .text = "Business number entered for associate corporation is invalid.",
     .frTitle = "Invalid Business Number",
     .frText = "Business number entered for associate corporation is invalid.",
     .condition = &D::InvalidBNnumber_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_FedBN",
     .action = "Business number entered for associate corporation is invalid. If the corporation does not have a Business number, NR must be entered to indicate the corporation is not registered otherwise format should be 999999999RC9999 ",
     .frAction = "Business number enetered for associate corporation is invalid. If the corporation does not have a Business number, NR must be entered to indicate the corporation is not registered otherwise format should be 999999999RC9999 "},
    {.id = "Error_TaxationYearEnd", .category = "General", .severity = "Error",
     .title = "Error Associate Taxation Year End",
     .text = "The associated corporation's year end can not end in different calendar year then the one in which the filing corporation's taxation year is ending.",
     .frTitle = "Error Associate Taxation Year End",
     .frText = "The associated corporation's year end can not end in different calendar year then the one in which the filing corporation's taxation year is ending.",
     .condition = &D::Error_TaxationYearEnd_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_TaxEnd",
     .action = "The associated corporation's year end can not end in different calendar year then the one in which the filing corporation's taxation year is ending.",
     .frAction = "The associated corporation's year end can not end in different calendar year then the one in which the filing corporation's taxation year is ending."},
    {.id = "Error_AssociateAII", .category = "General", .severity = "Error",
     .title = "Associated corporation's adjusted aggregate investment income",
     .text = "You have entered associated corporation's adjusted aggregate investment income but did not complete the associate workchart completely",
     .frTitle = "Associated corporation's adjusted aggregate investment income",
     .frText = "You have entered associated corporation's adjusted aggregate investment income but did not complete the associate workchart completely",
     .condition = &D::Error_AssociateAII_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_AdjustAIIncime",
     .action = "You have entered associated corporation's adjusted aggregate investment income but did not complete the associate workchart completely. Please enter the valid code.",
     .frAction = "You have entered associated corporation's adjusted aggregate investment income but did not complete the associate workchart completely. Please enter the valid code."},
    {.id = "AB29_CANmissing", .category = "General", .severity = "Error",
     .title = "AB CAN is missing",
     .text = "You have entered information regarding AB innovation employment grant expenditure but didn't eneter CAN. ",
     .frTitle = "AB CAN is missing",
     .frText = "You have entered information regarding AB innovation employment grant expenditure but didn't eneter CAN. ",
     .condition = &D::AB29_CANmissing_Script, .targetPage = "AssociateWorkchart", .targetElement = "Associate_ONAB",
     .action = "You have entered information regarding AB innovation employment grant expenditure but didn't eneter CAN. Please correct your data entry.",
     .frAction = "You have entered information regarding AB innovation employment grant expenditure but didn't eneter CAN. Please correct your data entry."},
    {.id = "Assoc_S9_commonshares", .category = "General", .severity = "Error",
     .title = "Common shares entries",
     .text = "For each entry in common shares you own, number or percent, there must be an entry in the other field as well.",
     .frTitle = "Common shares entries",
     .frText = "For each entry in common shares you own, number or percent, there must be an entry in the other field as well.",
     .condition = &D::Assoc_S9_commonshares_Script, .targetPage = "AssociateWorkchart", .targetElement = "ComShareNo",
     .action = "For each entry in common shares you own, number or percent, there must be an entry in the other field as well.",
     .frAction = "For each entry in common shares you own, number or percent, there must be an entry in the other field as well."},
    {.id = "Assoc_S9_Preferred", .category = "General", .severity = "Error",
     .title = "Preferred shares entries",
     .text = "For each entry in preferred shares you own, number or percent, there must be an entry in the other field as well.",
     .frTitle = "Preferred shares entries",
     .frText = "For each entry in preferred shares you own, number or percent, there must be an entry in the other field as well.",
     .condition = &D::Assoc_S9_Preferred_Script, .targetPage = "AssociateWorkchart", .targetElement = "PrefShareNo",
     .action = "For each entry in preferred shares you own, number or percent, there must be an entry in the other field as well.",
     .frAction = "For each entry in preferred shares you own, number or percent, there must be an entry in the other field as well."},
    {.id = "Assoc_S9_CapStock", .category = "General", .severity = "Error",
     .title = "For each entry in preferred or common shares you own, there must be an entry for book value of capital stock",
     .text = "For each entry in preferred or common shares you own, there must be an entry for book value of capital stock",
     .frTitle = "For each entry in preferred or common shares you own, there must be an entry for book value of capital stock",
     .frText = "For each entry in preferred or common shares you own, there must be an entry for book value of capital stock",
     .condition = &D::Assoc_S9_CapStock_Script, .targetPage = "AssociateWorkchart", .targetElement = "CapStock",
     .action = "For each entry in preferred or common shares you own, there must be an entry for book value of capital stock",
     .frAction = "For each entry in preferred or common shares you own, there must be an entry for book value of capital stock"},
    {.id = "Assoc_S9_BNorNR", .category = "General", .severity = "Error",
     .title = "Enter valid business number for the related corporation.",
     .text = "Enter valid business number for the related corporation.",
     .frTitle = "Enter valid business number for the related corporation.",
     .frText = "Enter valid business number for the related corporation.",
     .condition = &D::Assoc_S9_BNorNR_Script, .targetPage = "AssociateWorkchart", .targetElement = "RelNRCtry",
     .action = "Enter valid business number for the related corporation. If Corporation is non resident and does not have Federal business number then select the country of residence.",
     .frAction = "Enter valid business number for the related corporation. If Corporation is non resident and does not have Federal business number then select the country of residence."},
};
// clang-format on

}  // namespace

morvane::DiagnosticList TaxDiagnosticsT22025::Diags_AssociateWorkchart() { return diagnosticList("AssociateWorkchart", "AssociateWorkchart", kRows); }

void TaxDiagnosticsT22025::Associate_TaxableCapital_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Associate_TaxableCapital", ctx.CurrentMultiple(), ctx.GetRelatedValue("AssociateWorkchart", "Associate_ValidAssociate"));
}
// A corporation of the copy is associated while the shares of the business
// limit over every copy do not add up to the whole limit.
void TaxDiagnosticsT22025::Associate_SBDLimit_Script(ExecutionContext& ctx) {
  if (ctx.IfBlank(ctx.GetRelatedValueStr("AssociateWorkchart", "Associate_Codes"))) {
    ctx.Assign("AssociateWorkchart", "Associate_SBDLimit", ctx.CurrentMultiple(), ctx.ToDecimalBool(false));
    return;
  }
  const morvane::Decimal shares = ctx.SumAllCondionally("AssociateWorkchart", "BusLimitPercent", "", "=", 0);
  ctx.Assign("AssociateWorkchart", "Associate_SBDLimit", ctx.CurrentMultiple(),
             ctx.ToDecimal(ctx.notEquals(shares, 1) ? 1 : 0));
}
void TaxDiagnosticsT22025::Assoicate_Incompleteentry_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Assoicate_Incompleteentry", ctx.CurrentMultiple(), ctx.GetValue("AssociateWorkchart", "Diag_ValidAssociates"));
}
void TaxDiagnosticsT22025::Associate_SBDAllocation_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Associate_SBDAllocation", ctx.CurrentMultiple(), ctx.GetValue("AssociateWorkchart", "Diag_ValidS23"));
}
void TaxDiagnosticsT22025::Associate_ExpenditureLimit_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Associate_ExpenditureLimit", ctx.CurrentMultiple(), ctx.GetValue("AssociateWorkchart", "Diag_ValidS49"));
}
void TaxDiagnosticsT22025::Associate_SpecifiedCapital_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Associate_SpecifiedCapital", ctx.CurrentMultiple(), ctx.GetValue("AssociateWorkchart", "Diag_ValidS566"));
}
void TaxDiagnosticsT22025::InvalidBNnumber_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "InvalidBNnumber", ctx.CurrentMultiple(), ctx.GetRelatedValue("AssociateWorkchart", "InvalidBusinessNumber"));
}
void TaxDiagnosticsT22025::Error_TaxationYearEnd_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Error_TaxationYearEnd", ctx.CurrentMultiple(), ctx.GetRelatedValue("AssociateWorkchart", "Diag_ValidYrEndAssoc"));
}
void TaxDiagnosticsT22025::Error_AssociateAII_Script(ExecutionContext& ctx) {
  ctx.AssignBool("AssociateWorkchart", "Error_AssociateAII", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("AssociateWorkchart", "Diag_AssocAII"));
}
void TaxDiagnosticsT22025::AB29_CANmissing_Script(ExecutionContext& ctx) {
  ctx.AssignBool("AssociateWorkchart", "AB29_CANmissing", ctx.CurrentMultiple(), ctx.GetRelatedValueBool("AssociateWorkchart", "Diag_AB29"));
}
void TaxDiagnosticsT22025::Assoc_S9_commonshares_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Assoc_S9_commonshares", ctx.CurrentMultiple(), ctx.GetRelatedValue("AssociateWorkchart", "S9Error9005"));
}
void TaxDiagnosticsT22025::Assoc_S9_Preferred_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Assoc_S9_Preferred", ctx.CurrentMultiple(), ctx.GetRelatedValue("AssociateWorkchart", "S9Error9006"));
}
void TaxDiagnosticsT22025::Assoc_S9_CapStock_Script(ExecutionContext& ctx) {
  ctx.Assign("AssociateWorkchart", "Assoc_S9_CapStock", ctx.CurrentMultiple(), ctx.GetRelatedValue("AssociateWorkchart", "S9Error9007"));
}
// The copy's flag, handed over as the text it holds.
void TaxDiagnosticsT22025::Assoc_S9_BNorNR_Script(ExecutionContext& ctx) {
  ctx.AssignStr("AssociateWorkchart", "Assoc_S9_BNorNR", ctx.CurrentMultiple(),
                ctx.GetRelatedValueStr("AssociateWorkchart", "EitherBNorNR"));
}

}  // namespace sabrenix
