// Page class of the associated-corporations workchart: one copy per
// corporation of the group (copy 0 the filing corporation), its checks, lists
// of qualifying copies, business limit and running group totals.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The workchart. Each copy describes one corporation; copy 0 proposes the
/// return's own identification. Running values (instance strings, totals,
/// the longest year) are built from the previous copy's, so the last copy
/// holds them for the whole group, which is where other pages read them.
struct AssociateWorkchartT22025 {
  static morvane::Page* AssociateWorkchart_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "Associate_Codes";

  // --- Identification and its defaults on copy 0.
  static void AssociateWorkchart_sanScrLabel26_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidBNFuncAssoc_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_CorpName_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_AssociateName_175_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_AssociateName_35_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_FedBN_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidRelBN_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_ONAB_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_TaxStart_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_TaxEnd_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_NoofDays_Script(morvane::ExecutionContext& ctx);

  // --- Codes, completeness and check flags.
  static void AssociateWorkchart_AssociateDiagPreCond_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_AssociationCode_Valid_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_Associated_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Assoc_SelfAssociated_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_EitherBNorNR_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_InvalidBusinessNumber_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidRelated_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidAssociates_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_ValidAssociate_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_ValidAssociates_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_ValidYrEndAssoc_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_S9Error9005_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_S9Error9006_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_S9Error9007_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_ValidS23_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_ValidS49_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_ValidS566_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_AssocAII_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_AB29_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Diag_DuplicateAssociate_Script(morvane::ExecutionContext& ctx);

  // --- Lists of qualifying copies and the schedule switches.
  static void AssociateWorkchart_ValidClaimS9_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidClaimS23_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidAssocInsForS8_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_ValidClaimsAB29_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_seePageFunctionField14_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_PageInclude49_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_PageIncludeS568_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_seePageFunctionField30_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_AssociatePrint_Script(morvane::ExecutionContext& ctx);

  // --- Business limit, its reduction and the group totals.
  static void AssociateWorkchart_Associate_TaxableIncome_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_AdjustAIIncime_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_InovationExLimit_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_NoofDays1_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_NoofDays2_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_NoofDays3_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_TaxDays1_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_TaxDays2_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_TaxDays3_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_BusLimit_1_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_BusLimit_2_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_BusLimit_3_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_BusinessLimit_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_ReductionFactor_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_ReducedBusLimit_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_S23Include_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_CumCapital_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Associate_S8TotPer_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_Assoc_ROITC_no_Script(morvane::ExecutionContext& ctx);
  static void AssociateWorkchart_LongestYear_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
