// The diagnostics lists that pages register, one operation per page
// ("Diags_" and the page id); each list is defined beside its page.
#pragma once

#include "morvane/document/tables.h"

namespace morvane {
class ExecutionContext;
}

namespace sabrenix {

/// Each operation is defined in `<Page>T22025_diagnostics.cpp` beside the
/// page's builder (`t2/T2_1T22025_diagnostics.cpp` holds Diags_T2_1), with
/// the condition scripts of its list.
struct TaxDiagnosticsT22025 {
  static morvane::DiagnosticList Diags_ID();
  static morvane::DiagnosticList Diags_T2_1();
  static morvane::DiagnosticList Diags_T2_2();
  static morvane::DiagnosticList Diags_T2_3();
  static morvane::DiagnosticList Diags_G100();
  static morvane::DiagnosticList Diags_G2008();
  static morvane::DiagnosticList Diags_S8Workchart();
  static morvane::DiagnosticList Diags_S8Sup();
  static morvane::DiagnosticList Diags_S6_4();
  static morvane::DiagnosticList Diags_G125();
  static morvane::DiagnosticList Diags_S5_5();
  static morvane::DiagnosticList Diags_S7();
  static morvane::DiagnosticList Diags_S7_WorkChart();
  static morvane::DiagnosticList Diags_S3A();
  static morvane::DiagnosticList Diags_S3B();
  static morvane::DiagnosticList Diags_S4();
  static morvane::DiagnosticList Diags_SCH4_2();
  static morvane::DiagnosticList Diags_AssociateWorkchart();
  static morvane::DiagnosticList Diags_S23();
  static morvane::DiagnosticList Diags_SpecifiedPartnerIncome_workchart();
  static morvane::DiagnosticList Diags_SPIAssigner();
  static morvane::DiagnosticList Diags_SPIAssignee();
  static morvane::DiagnosticList Diags_Diags();
  static morvane::DiagnosticList Diags_Amendment();
  static morvane::DiagnosticList Diags_Diags2();
  static morvane::DiagnosticList Diags_Diags4();
  static morvane::DiagnosticList Diags_S50();
  static morvane::DiagnosticList Diags_S89Validity();
  static morvane::DiagnosticList Diags_S89_2();
  static morvane::DiagnosticList Diags_S89_3a();
  static morvane::DiagnosticList Diags_S91();
  static morvane::DiagnosticList Diags_EPOP_1();
  static morvane::DiagnosticList Diags_S24();
  static morvane::DiagnosticList Diags_S29();
  static morvane::DiagnosticList Diags_S31_2();
  static morvane::DiagnosticList Diags_S130_1();
  static morvane::DiagnosticList Diags_S130Workchart_1();
  static morvane::DiagnosticList Diags_S130_2();
  static morvane::DiagnosticList Diags_S130_3();
  static morvane::DiagnosticList Diags_S130_5();
  static morvane::DiagnosticList Diags_S130_7();
  static morvane::DiagnosticList Diags_S130_13();

  // Each diagnostic's condition: "<id>_Script", a script bound to no element
  // whose stored value raises the diagnostic when YES or not 0.

  // The conditions of T2 page 1's diagnostics.
  static void T2_1_78_Script(morvane::ExecutionContext& ctx);
  static void T2_1_80_Script(morvane::ExecutionContext& ctx);
  static void T2_1_81_Script(morvane::ExecutionContext& ctx);
  static void T2_1_82_Script(morvane::ExecutionContext& ctx);
  static void T2_1_83_Script(morvane::ExecutionContext& ctx);
  static void T2_1_84_Script(morvane::ExecutionContext& ctx);
  static void MandatoryInternetFiling_Script(morvane::ExecutionContext& ctx);
  static void AddressChange_T2_Script(morvane::ExecutionContext& ctx);
  static void D2001003_Script(morvane::ExecutionContext& ctx);
  static void D240002_Script(morvane::ExecutionContext& ctx);
  static void D30005_Script(morvane::ExecutionContext& ctx);
  static void D2001102_Script(morvane::ExecutionContext& ctx);
  static void IDPanelError_Script(morvane::ExecutionContext& ctx);
  static void AddressChangeAndMandatoryFiling_Script(morvane::ExecutionContext& ctx);
  static void NameChangeAndMandatoryFiling_Script(morvane::ExecutionContext& ctx);
  static void incorrectBNS28_Script(morvane::ExecutionContext& ctx);
  static void Schedule1Line403_Script(morvane::ExecutionContext& ctx);
  static void T2Line207Error_Script(morvane::ExecutionContext& ctx);
  static void Schedule1Line113_Script(morvane::ExecutionContext& ctx);
  static void Schedule1Line407_Script(morvane::ExecutionContext& ctx);
  static void Schedule21Incomplete_Script(morvane::ExecutionContext& ctx);
  static void Diag_060006E_Script(morvane::ExecutionContext& ctx);
  static void Error_0550070_Script(morvane::ExecutionContext& ctx);
  static void Error_0910001_Script(morvane::ExecutionContext& ctx);
  static void AmalgamationDateDiag_Script(morvane::ExecutionContext& ctx);
  static void S101_1Error_Script(morvane::ExecutionContext& ctx);

  // The conditions of the review page "Diags".
  static void Diags_2_Script(morvane::ExecutionContext& ctx);
  static void Diags_3_Script(morvane::ExecutionContext& ctx);
  static void Diags_5_Script(morvane::ExecutionContext& ctx);
  static void Diags_6_Script(morvane::ExecutionContext& ctx);
  static void Diags_7_Script(morvane::ExecutionContext& ctx);
  static void Diags_9_Script(morvane::ExecutionContext& ctx);
  static void Diags_10_Script(morvane::ExecutionContext& ctx);
  static void Diags_13_Script(morvane::ExecutionContext& ctx);
  static void Diags_14_Script(morvane::ExecutionContext& ctx);
  static void Diags_15_Script(morvane::ExecutionContext& ctx);
  static void Diags_16_Script(morvane::ExecutionContext& ctx);
  static void Diags_17_Script(morvane::ExecutionContext& ctx);
  static void Diags_18_Script(morvane::ExecutionContext& ctx);
  static void Diags_19_Script(morvane::ExecutionContext& ctx);
  static void Diags_20_Script(morvane::ExecutionContext& ctx);
  static void Diags_21_Script(morvane::ExecutionContext& ctx);
  static void Diags_22_Script(morvane::ExecutionContext& ctx);
  static void Diags_23_Script(morvane::ExecutionContext& ctx);
  static void Diags_24_Script(morvane::ExecutionContext& ctx);
  static void Diags_25_Script(morvane::ExecutionContext& ctx);
  static void BadAllocReg_Script(morvane::ExecutionContext& ctx);
  static void Diags_27_Script(morvane::ExecutionContext& ctx);
  static void Diags_28_Script(morvane::ExecutionContext& ctx);
  static void Diags_29_Script(morvane::ExecutionContext& ctx);
  static void Diags_30_Script(morvane::ExecutionContext& ctx);
  static void Diags_31_Script(morvane::ExecutionContext& ctx);
  static void Diags_32_Script(morvane::ExecutionContext& ctx);
  static void Diags_33_Script(morvane::ExecutionContext& ctx);
  static void Diags_34_Script(morvane::ExecutionContext& ctx);
  static void Diags_35_Script(morvane::ExecutionContext& ctx);
  static void Diags_36_Script(morvane::ExecutionContext& ctx);
  static void Diags_37_Script(morvane::ExecutionContext& ctx);
  static void Diags_38_Script(morvane::ExecutionContext& ctx);
  static void Diags_39_Script(morvane::ExecutionContext& ctx);
  static void Diags_40_Script(morvane::ExecutionContext& ctx);
  static void Diags_41_Script(morvane::ExecutionContext& ctx);
  static void Diags_42_Script(morvane::ExecutionContext& ctx);
  static void Diags_43_Script(morvane::ExecutionContext& ctx);
  static void Diags_44_Script(morvane::ExecutionContext& ctx);
  static void Diags_45_Script(morvane::ExecutionContext& ctx);
  static void Diags_46_Script(morvane::ExecutionContext& ctx);
  static void Diags_47_Script(morvane::ExecutionContext& ctx);
  static void Diags_48_Script(morvane::ExecutionContext& ctx);
  static void Diags_49_Script(morvane::ExecutionContext& ctx);
  static void Diags_50_Script(morvane::ExecutionContext& ctx);
  static void Diags_51_Script(morvane::ExecutionContext& ctx);
  static void Diags_52_Script(morvane::ExecutionContext& ctx);
  static void Diags_53_Script(morvane::ExecutionContext& ctx);
  static void Diags_54_Script(morvane::ExecutionContext& ctx);
  static void Diags_55_Script(morvane::ExecutionContext& ctx);
  static void Diags_56_Script(morvane::ExecutionContext& ctx);
  static void Diags_57_Script(morvane::ExecutionContext& ctx);
  static void Diags_59_Script(morvane::ExecutionContext& ctx);
  static void Diags_60_Script(morvane::ExecutionContext& ctx);
  static void Diags_61_Script(morvane::ExecutionContext& ctx);
  static void IndustryCode_Script(morvane::ExecutionContext& ctx);
  static void Diags_EmptyS6_Script(morvane::ExecutionContext& ctx);
  static void Diags_EmptyS10_Script(morvane::ExecutionContext& ctx);
  static void S4_0001_Script(morvane::ExecutionContext& ctx);
  static void Diags_S44InvalidBN_Script(morvane::ExecutionContext& ctx);
  static void Diags_S61InvalidBN_Script(morvane::ExecutionContext& ctx);
  static void Diags_S62InvalidBN_Script(morvane::ExecutionContext& ctx);
  static void ErrorS9DuplicateBN_Script(morvane::ExecutionContext& ctx);
  static void S9InvalidCol700_Script(morvane::ExecutionContext& ctx);
  static void SCCPC_yearend_Script(morvane::ExecutionContext& ctx);
  static void SCCPC_private_Script(morvane::ExecutionContext& ctx);
  static void SCCPC_NotCdn_Script(morvane::ExecutionContext& ctx);
  static void S303CarryBackMore_Script(morvane::ExecutionContext& ctx);
  static void S304CarryBackMore_Script(morvane::ExecutionContext& ctx);
  static void Sch9RollFwdDEChanged_Script(morvane::ExecutionContext& ctx);
  static void Diags_282_Script(morvane::ExecutionContext& ctx);
  static void Diags_283_Script(morvane::ExecutionContext& ctx);
  static void Diags_284_Script(morvane::ExecutionContext& ctx);
  static void Diags_285_Script(morvane::ExecutionContext& ctx);
  static void Diags_281_Script(morvane::ExecutionContext& ctx);

  // The conditions of the identification, GIFI and federal schedule pages.
  static void EPOPDuplicateidentificationNumber_Script(morvane::ExecutionContext& ctx);
  static void Error_10002_Script(morvane::ExecutionContext& ctx);
  static void OperatingName_Diag_Script(morvane::ExecutionContext& ctx);
  static void G2008_AccumulatedDep_Script(morvane::ExecutionContext& ctx);
  static void ID_HeadOfficePostalCode_Script(morvane::ExecutionContext& ctx);
  static void CurrencyDiagnostic_Script(morvane::ExecutionContext& ctx);
  static void ID_S7Line032_Script(morvane::ExecutionContext& ctx);
  static void ID_S2Diag_Script(morvane::ExecutionContext& ctx);
  static void Diag_RMI_Script(morvane::ExecutionContext& ctx);
  static void S23_128_Script(morvane::ExecutionContext& ctx);
  static void S24_172_Script(morvane::ExecutionContext& ctx);
  static void D240008_Script(morvane::ExecutionContext& ctx);
  static void S24_InvalidBN300_Script(morvane::ExecutionContext& ctx);
  static void S29_125_Script(morvane::ExecutionContext& ctx);
  static void S31Line103_Script(morvane::ExecutionContext& ctx);

  // The conditions of the capital cost allowance and other federal schedules.
  static void S4_CarrybackLoss_Script(morvane::ExecutionContext& ctx);
  static void S4Losses_Losses_Diag_Script(morvane::ExecutionContext& ctx);
  static void S50_InvalidSINorBN_Script(morvane::ExecutionContext& ctx);
  static void SCapitalGainDiag_Script(morvane::ExecutionContext& ctx);
  static void S7_62_Script(morvane::ExecutionContext& ctx);
  static void NotCCPC_Script(morvane::ExecutionContext& ctx);
  static void S7_PropertyIncomeDiag_Script(morvane::ExecutionContext& ctx);
  static void S7_FPropertyIncomeDiag_Script(morvane::ExecutionContext& ctx);
  static void DiagCCPCBusinessLimit_Script(morvane::ExecutionContext& ctx);
  static void Field005Empty_Script(morvane::ExecutionContext& ctx);
  static void Field004Empty_Script(morvane::ExecutionContext& ctx);
  static void Field003Empty_Script(morvane::ExecutionContext& ctx);
  static void S8SupPercentage_Script(morvane::ExecutionContext& ctx);
  static void S8SupInvalidRow_Script(morvane::ExecutionContext& ctx);
  static void S8_80009_Script(morvane::ExecutionContext& ctx);
  static void IncompleteInfoS8_Script(morvane::ExecutionContext& ctx);
  static void Error_14_1_before2017_Script(morvane::ExecutionContext& ctx);
  static void Error_AIIPBeforeNov18_Script(morvane::ExecutionContext& ctx);
  static void Error_AIIPBeforeMarch19_Script(morvane::ExecutionContext& ctx);
  static void TaxesWithoutAdditions_Script(morvane::ExecutionContext& ctx);
  static void Diag_DiepNoCCPC_Script(morvane::ExecutionContext& ctx);
  static void Diag_DIEPearlierDates_Script(morvane::ExecutionContext& ctx);
  static void Diag_DiepNoClass_Script(morvane::ExecutionContext& ctx);
  static void DateOfPurchaseLater_Script(morvane::ExecutionContext& ctx);
  static void DateOfPurchaseBlank_Script(morvane::ExecutionContext& ctx);
  static void S75_dataentrymissing_Script(morvane::ExecutionContext& ctx);
  static void OnlyOneCliamOfITC_Script(morvane::ExecutionContext& ctx);
  static void S8Workchart_CHITCInvalidClaim_Script(morvane::ExecutionContext& ctx);
  static void S91_106_Script(morvane::ExecutionContext& ctx);
  static void TypeOfBusiness_Script(morvane::ExecutionContext& ctx);

  // The conditions of the review page "Diags4".
  static void Diags4_3_Script(morvane::ExecutionContext& ctx);
  static void Diags4_4_Script(morvane::ExecutionContext& ctx);
  static void Diags4_5_Script(morvane::ExecutionContext& ctx);
  static void Diags4_6_Script(morvane::ExecutionContext& ctx);
  static void Diags4_7_Script(morvane::ExecutionContext& ctx);
  static void Diags4_9_Script(morvane::ExecutionContext& ctx);
  static void Diags4_12_Script(morvane::ExecutionContext& ctx);
  static void Diags4_13_Script(morvane::ExecutionContext& ctx);
  static void Diags4_14_Script(morvane::ExecutionContext& ctx);
  static void Diags4_16_Script(morvane::ExecutionContext& ctx);
  static void Diags4_17_Script(morvane::ExecutionContext& ctx);
  static void Diags4_19_Script(morvane::ExecutionContext& ctx);
  static void Diags4_20_Script(morvane::ExecutionContext& ctx);
  static void Diags4_21_Script(morvane::ExecutionContext& ctx);
  static void Diags4_22_Script(morvane::ExecutionContext& ctx);
  static void Diags4_23_Script(morvane::ExecutionContext& ctx);
  static void Diags4_24_Script(morvane::ExecutionContext& ctx);
  static void Diags4_25_Script(morvane::ExecutionContext& ctx);
  static void Diags4_26_Script(morvane::ExecutionContext& ctx);
  static void Diags4_30_Script(morvane::ExecutionContext& ctx);
  static void Diags4_32_Script(morvane::ExecutionContext& ctx);
  static void Diags4_34_Script(morvane::ExecutionContext& ctx);
  static void Diags4_37_Script(morvane::ExecutionContext& ctx);
  static void Diags4_40_Script(morvane::ExecutionContext& ctx);
  static void Diags4_42_Script(morvane::ExecutionContext& ctx);
  static void Diags4_43_Script(morvane::ExecutionContext& ctx);
  static void Diags4_44_Script(morvane::ExecutionContext& ctx);
  static void Diags4_45_Script(morvane::ExecutionContext& ctx);
  static void Diags4_46_Script(morvane::ExecutionContext& ctx);
  static void PrintDisallowed_Script(morvane::ExecutionContext& ctx);
  static void Diags4_48_Script(morvane::ExecutionContext& ctx);
  static void Diags4_51_Script(morvane::ExecutionContext& ctx);
  static void Diags4_52_Script(morvane::ExecutionContext& ctx);
  static void Diags4_53_Script(morvane::ExecutionContext& ctx);
  static void Diags4_54_Script(morvane::ExecutionContext& ctx);
  static void Diags4_56_Script(morvane::ExecutionContext& ctx);
  static void AlbertaExchangeRate_Script(morvane::ExecutionContext& ctx);
  static void Diag_AttachCertificate_Script(morvane::ExecutionContext& ctx);
  static void Diag_L168_Script(morvane::ExecutionContext& ctx);
  static void Diag_L217_Script(morvane::ExecutionContext& ctx);
  static void Diag_L238_Script(morvane::ExecutionContext& ctx);
  static void Diag_L242_Script(morvane::ExecutionContext& ctx);
  static void Diag_L243_Script(morvane::ExecutionContext& ctx);
  static void Diag_L244_Script(morvane::ExecutionContext& ctx);
  static void Diag_L250_Script(morvane::ExecutionContext& ctx);
  static void Diag_L254_Script(morvane::ExecutionContext& ctx);
  static void Diag_L255_Script(morvane::ExecutionContext& ctx);

  // The conditions of the review page "Diags2".
  static void Diags2_2_Script(morvane::ExecutionContext& ctx);
  static void Diags2_3_Script(morvane::ExecutionContext& ctx);
  static void Diags2_4_Script(morvane::ExecutionContext& ctx);
  static void Diags2_5_Script(morvane::ExecutionContext& ctx);
  static void Diags2_6_Script(morvane::ExecutionContext& ctx);
  static void Diags2_7_Script(morvane::ExecutionContext& ctx);
  static void Diags2_8_Script(morvane::ExecutionContext& ctx);
  static void Diags2_9_Script(morvane::ExecutionContext& ctx);
  static void Diags2_10_Script(morvane::ExecutionContext& ctx);
  static void Diags2_11_Script(morvane::ExecutionContext& ctx);
  static void Diags2_12_Script(morvane::ExecutionContext& ctx);
  static void Diags2_13_Script(morvane::ExecutionContext& ctx);
  static void Diags2_14_Script(morvane::ExecutionContext& ctx);
  static void Diags2_15_Script(morvane::ExecutionContext& ctx);
  static void Diags2_16_Script(morvane::ExecutionContext& ctx);
  static void Diags2_17_Script(morvane::ExecutionContext& ctx);
  static void Diags2_18_Script(morvane::ExecutionContext& ctx);
  static void Diags2_19_Script(morvane::ExecutionContext& ctx);
  static void Diags2_20_Script(morvane::ExecutionContext& ctx);
  static void Diags2_21_Script(morvane::ExecutionContext& ctx);
  static void Diags2_22_Script(morvane::ExecutionContext& ctx);
  static void Diags2_23_Script(morvane::ExecutionContext& ctx);
  static void Diags2_24_Script(morvane::ExecutionContext& ctx);
  static void Diags2_25_Script(morvane::ExecutionContext& ctx);
  static void Diags2_26_Script(morvane::ExecutionContext& ctx);
  static void Diags2_27_Script(morvane::ExecutionContext& ctx);
  static void Diags2_28_Script(morvane::ExecutionContext& ctx);
  static void Diags2_29_Script(morvane::ExecutionContext& ctx);
  static void Diags2_30_Script(morvane::ExecutionContext& ctx);
  static void Diags2_31_Script(morvane::ExecutionContext& ctx);
  static void Diags2_32_Script(morvane::ExecutionContext& ctx);
  static void Diags2_33_Script(morvane::ExecutionContext& ctx);
  static void Diags2_34_Script(morvane::ExecutionContext& ctx);
  static void Diags2_35_Script(morvane::ExecutionContext& ctx);
  static void Diags2_38_Script(morvane::ExecutionContext& ctx);
  static void Diags2_39_Script(morvane::ExecutionContext& ctx);
  static void Diags2_40_Script(morvane::ExecutionContext& ctx);
  static void Diags2_41_Script(morvane::ExecutionContext& ctx);
  static void Diags2_42_Script(morvane::ExecutionContext& ctx);
  static void Diags2_43_Script(morvane::ExecutionContext& ctx);
  static void Diags2_44_Script(morvane::ExecutionContext& ctx);
  static void Diags2_45_Script(morvane::ExecutionContext& ctx);
  static void Diags2_46_Script(morvane::ExecutionContext& ctx);
  static void Diags2_47_Script(morvane::ExecutionContext& ctx);
  static void Diags2_48_Script(morvane::ExecutionContext& ctx);
  static void Diags2_49_Script(morvane::ExecutionContext& ctx);
  static void Diags2_50_Script(morvane::ExecutionContext& ctx);
  static void Diags2_51_Script(morvane::ExecutionContext& ctx);
  static void Diags2_52_Script(morvane::ExecutionContext& ctx);
  static void Diags2_53_Script(morvane::ExecutionContext& ctx);
  static void Diags2_54_Script(morvane::ExecutionContext& ctx);
  static void Diags2_55_Script(morvane::ExecutionContext& ctx);
  static void Diags2_56_Script(morvane::ExecutionContext& ctx);
  static void Diags2_57_Script(morvane::ExecutionContext& ctx);
  static void Diags2_58_Script(morvane::ExecutionContext& ctx);
  static void Diags2_59_Script(morvane::ExecutionContext& ctx);

  // The conditions of the amendment page and the associated-corporations workchart.
  static void AmendBCRExclusion_Script(morvane::ExecutionContext& ctx);
  static void AmendedReturn_Script(morvane::ExecutionContext& ctx);
  static void Associate_TaxableCapital_Script(morvane::ExecutionContext& ctx);
  static void Associate_SBDLimit_Script(morvane::ExecutionContext& ctx);
  static void Assoicate_Incompleteentry_Script(morvane::ExecutionContext& ctx);
  static void Associate_SBDAllocation_Script(morvane::ExecutionContext& ctx);
  static void Associate_ExpenditureLimit_Script(morvane::ExecutionContext& ctx);
  static void Associate_SpecifiedCapital_Script(morvane::ExecutionContext& ctx);
  static void InvalidBNnumber_Script(morvane::ExecutionContext& ctx);
  static void Error_TaxationYearEnd_Script(morvane::ExecutionContext& ctx);
  static void Error_AssociateAII_Script(morvane::ExecutionContext& ctx);
  static void AB29_CANmissing_Script(morvane::ExecutionContext& ctx);
  static void Assoc_S9_commonshares_Script(morvane::ExecutionContext& ctx);
  static void Assoc_S9_Preferred_Script(morvane::ExecutionContext& ctx);
  static void Assoc_S9_CapStock_Script(morvane::ExecutionContext& ctx);
  static void Assoc_S9_BNorNR_Script(morvane::ExecutionContext& ctx);
  static morvane::DiagnosticList Diags_NonConnectedDividends_1();
  static morvane::DiagnosticList Diags_ConnectedDividends_1();
};

}  // namespace sabrenix
