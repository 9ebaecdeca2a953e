// Page class of the identification form "ID": who the corporation is, its
// tax year and addresses, the status questions and the certification.
#pragma once

#include <string_view>

namespace morvane {
class Document;
class ExecutionContext;
class Page;
}  // namespace morvane

namespace sabrenix {

/// The identification form, read by nearly every page of the return. Its
/// scripts copy the corporation's data from the return's system values,
/// answer the calculated side of each yes/no pair, derive the status flags
/// (type of corporation, residency, exemption, functional currency) and the
/// conditions of the page's diagnostics; seven page functions add schedules.
struct IDT22025 {
  static morvane::Page* ID_Func(morvane::Document& doc);
  /// The first row of the page's dependents table: tests of the page's
  /// presence in the return make their callers its dependents.
  static constexpr std::string_view designatedSourceField = "ClientEmail";

  // Internal information: business-number test and hidden flags.
  static void ID_ValidBNFunc_Script(morvane::ExecutionContext& ctx);
  static void ID_ValidG125SeqCond_Script(morvane::ExecutionContext& ctx);
  static void ID_WebonlyNill_Script(morvane::ExecutionContext& ctx);
  static void ID_S7Error_Script(morvane::ExecutionContext& ctx);
  static void ID_S2Error_Script(morvane::ExecutionContext& ctx);

  // Identification.
  static void ID_sanCalc105_Script(morvane::ExecutionContext& ctx);
  static void ID_sanCalc48_Script(morvane::ExecutionContext& ctx);
  static void ID_sanCalc49_Script(morvane::ExecutionContext& ctx);
  static void ID_NoofDaysi_Script(morvane::ExecutionContext& ctx);
  static void ID_FYSTime_Script(morvane::ExecutionContext& ctx);
  static void ID_FYEndJune24_Script(morvane::ExecutionContext& ctx);
  static void ID_FYETime_Script(morvane::ExecutionContext& ctx);
  static void ID_CCPC_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_53_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_56_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_57_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_58_Script(morvane::ExecutionContext& ctx);
  static void ID_typeCheckNo_Script(morvane::ExecutionContext& ctx);
  static void ID_InvestCorpYes_Script(morvane::ExecutionContext& ctx);
  static void ID_InvestCorpNo_Script(morvane::ExecutionContext& ctx);

  // Address info.
  static void ID_T2_1_9_Script(morvane::ExecutionContext& ctx);
  static void ID_IDLine011_Script(morvane::ExecutionContext& ctx);
  static void ID_IDLine012_Script(morvane::ExecutionContext& ctx);
  static void ID_IDLine015_Script(morvane::ExecutionContext& ctx);
  static void ID_IDLine016_Script(morvane::ExecutionContext& ctx);
  static void ID_IDLine017_Script(morvane::ExecutionContext& ctx);
  static void ID_IDLine018_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_21_Script(morvane::ExecutionContext& ctx);
  static void ID_Error_RMI_Script(morvane::ExecutionContext& ctx);
  static void ID_Line030_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_39_Script(morvane::ExecutionContext& ctx);
  static void ID_ID_Preparer_No_Script(morvane::ExecutionContext& ctx);
  static void ID_ID_HeadofficeYes_Script(morvane::ExecutionContext& ctx);
  static void ID_ID_HeadofficePostal_Script(morvane::ExecutionContext& ctx);

  // Other information.
  static void ID_FYAfter18Yes_Script(morvane::ExecutionContext& ctx);
  static void ID_FYAfter18No_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_11_Script(morvane::ExecutionContext& ctx);
  static void ID_WebcontrolChangeDate_Script(morvane::ExecutionContext& ctx);
  static void ID_WebcontrolChangeTime_Script(morvane::ExecutionContext& ctx);
  static void ID_ControlChangeDateAndTime_Script(morvane::ExecutionContext& ctx);
  static void ID_ControlChange_Script(morvane::ExecutionContext& ctx);
  static void ID_L65Time_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_17_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_19_Script(morvane::ExecutionContext& ctx);
  static void ID_T2BeforeYes_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_23_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_26_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_33_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_37_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_41_Script(morvane::ExecutionContext& ctx);
  static void ID_Diag_Currency_Script(morvane::ExecutionContext& ctx);
  static void ID_L079Report_Script(morvane::ExecutionContext& ctx);
  static void ID_ValidExchangeRate_Script(morvane::ExecutionContext& ctx);
  static void ID_Canadian_Script(morvane::ExecutionContext& ctx);
  static void ID_Nonresident_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_1_55_Script(morvane::ExecutionContext& ctx);
  static void ID_ExemptCorporation_Script(morvane::ExecutionContext& ctx);
  static void ID_CharityNo_Script(morvane::ExecutionContext& ctx);

  // Additional information.
  static void ID_Line270No_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_3_29_Script(morvane::ExecutionContext& ctx);
  static void ID_T2Line290No_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_3_42_Script(morvane::ExecutionContext& ctx);
  static void ID_T2_3_44_Script(morvane::ExecutionContext& ctx);

  // Certification, review link, electronic signature and print flag.
  static void ID_T2_4TypeCorp_Script(morvane::ExecutionContext& ctx);
  static void ID_Certifier_Script(morvane::ExecutionContext& ctx);
  static void ID_Line955_Script(morvane::ExecutionContext& ctx);
  static void ID_Line957_Script(morvane::ExecutionContext& ctx);
  static void ID_ClientEmail_Script(morvane::ExecutionContext& ctx);
  static void ID_sanCalc44_Script(morvane::ExecutionContext& ctx);
  static void ID_WebT183Date_Script(morvane::ExecutionContext& ctx);
  static void ID_WebT183Time_Script(morvane::ExecutionContext& ctx);
  static void ID_PrintID_Script(morvane::ExecutionContext& ctx);
  static void ID_ESignatureDateAndTime_Script(morvane::ExecutionContext& ctx);
  static void ID_ESignatureDate_Script(morvane::ExecutionContext& ctx);
  static void ID_ESignatureTime_Script(morvane::ExecutionContext& ctx);
  static void ID_WebLastYRProfile_Script(morvane::ExecutionContext& ctx);

  // Page functions that add schedules to the return.
  static void ID_seePageFunctionField5_Script(morvane::ExecutionContext& ctx);
  static void ID_seePageFunctionField47_Script(morvane::ExecutionContext& ctx);
  static void ID_S89PGI_Script(morvane::ExecutionContext& ctx);
  static void ID_seePageFunctionField52_Script(morvane::ExecutionContext& ctx);
  static void ID_seePageFunctionField53_Script(morvane::ExecutionContext& ctx);
  static void ID_seePageFunctionField48_Script(morvane::ExecutionContext& ctx);
  static void ID_S6PGI_Script(morvane::ExecutionContext& ctx);
};

}  // namespace sabrenix
