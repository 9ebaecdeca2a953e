// Page class of the capital cost allowance workchart, "S8 Workchart": one copy
// per CCA class, with its federal and Alberta columns from the opening UCC to
// the closing UCC, and the lists through which Schedule 8 finds its classes.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The CCA workchart. Each copy is one class (a class may take several
/// copies, one per class 10.1 vehicle). The class combo stores the class
/// number as text; every rule compares its numeric value with class numbers
/// by equality, so 10.1 and 10 are different classes. The immediate
/// expensing limit of Schedule 8 (line 125 of its first copy) is drawn down
/// copy by copy in copy order. The page never prints.
struct S8WorkchartT22025 {
  static morvane::Page* S8Workchart_Func(morvane::Document& doc);
  static constexpr std::string_view designatedSourceField = "S8W_CH_CleanAmmoniaS";

  // --- Class record and checks.
  static void S8Workchart_S8W_FedCCARate_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCARate_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_AmortTerm_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Cls10_1Limit_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Cls54Limit_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedHalfYrCls_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ValidCCA_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ValidCCAError_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_DiagClassNumber_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_sanFunctionField1_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_SW8_Print_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_14_1Before17_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_AIIPBefore18_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_AIIPBefore19_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_HSTWithoutAdditions_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_AcqDate_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_CorpNoteligibleforDIEP_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_CorpNoteligibleforDIEPFYend_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_ClassNoteligibleforDIEP_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8_9_Error1_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_NegativeAddition_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Diag_ClaimAboveMax_Script(morvane::ExecutionContext& ctx);

  // --- Federal column: additions and limited costs.
  static void S8Workchart_S8W_FedDIEPCost_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_Fedhalfyear_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_Fedfullyear_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8_CostofAdditions_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8_CostofDIEPAdditions_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedAIIHid_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedPODHid_Script(morvane::ExecutionContext& ctx);
  // --- Federal column: columns 10 to 19.
  static void S8Workchart_S8W_FedCol10New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol11New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_ImmeExp_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_PrevIETotal_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol13New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedAII_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol15New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol16_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol17_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol18_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCol19_Script(morvane::ExecutionContext& ctx);
  // --- Federal column: balances, the claim and its outcome.
  static void S8Workchart_S8W_FedCCABalance_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCCAAmount_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_MaxSLCCA_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seeCalc1071_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seeCalc1072_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedMaxCCA_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedCCAClaimed_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_Recapture_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_Terminal_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCAAmount_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_FedUCCEnd_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_Fednetadditions_Script(morvane::ExecutionContext& ctx);

  // --- Alberta column: inputs taken from the federal column.
  static void S8Workchart_S8W_ABUCCOpen_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABDIEPCost_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABhalfyear_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABfullyear_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABAdjust_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_AB221_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_AB222_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABPOD_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABPOD_Diep_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABAII_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCCARate_Script(morvane::ExecutionContext& ctx);
  // --- Alberta column: the chain of columns.
  static void S8Workchart_S8_ABCostofAdditions_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABAIIHid_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABPODHid_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol10New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol11New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_ABImmeExp_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol13New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol15New_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol16_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol17_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol18_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCol19_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCCABalance_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCCAAmount_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_ABMaxSLCCA_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABMaxCCA_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCCAClaimed_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABRecapture_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABTerminal_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABCCA_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABUCCEnd_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_ABnetadditions_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8_ABAdditions_Script(morvane::ExecutionContext& ctx);

  // --- Links to other schedules: lists of copies and the schedules they switch on.
  static void S8Workchart_ValidClaimS8_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8Workchartcnt_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_PageIncludeS8_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_validInstForSup_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_PageFunctionS8Sup_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S444IntString_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S444MiningIntString_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField31_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_YTFraction_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField36_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S572PreCond_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S572String_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField43_Script(morvane::ExecutionContext& ctx);

  // --- Clean-economy credit sections.
  static void S8Workchart_S8W_CTITCNo_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CTMITCNo_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCUS_No_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CH_No_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCUS_FirstNo_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCUS_ClsYes_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCUS_ClsNo_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8W_CCUS_DualNo_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seeCalc1187_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seeCalc1188_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seeCalc1255_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_CCUS_Expenditure_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_CCUS_Formula_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_CCUS_SpecPercent_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8_CCUS_ITC_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_CCUS_dtc_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_CITCcost_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S75PreCond_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S76PreCond_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S78PreCond_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S74PreCond_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S75String_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S76String_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S78String_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S74String_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField49_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField58_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField60_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_seePageFunctionField67_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S75MissingDE_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_Only1ITCClaim_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_S8_InvalidCHITC_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
