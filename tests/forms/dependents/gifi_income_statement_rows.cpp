// Reference dependents tables of the GIFI income statement and its summary:
// each table's size, its source fields and every row.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<GivenTable> gifiIncomeStatementTables() {
  return {
    {"G125", 35, 84, 128, true,
     "G125_OperatingName G125_Description G125_Sequence S125Page ValidG125Seq G125ValidInstStr "
     "ValidG125InstWeb PrintG125 G125ReportingDeskTop G125_8089 Prior_G125_8089 G125_8518 Prior_G125_8518 "
     "G125_8519 G125_8299 Prior_G125_8299 G125_CostofSales Prior_G125_CostofSales G125_9367 "
     "Prior_G125_9367 G125_Operating Prior_G125_Operating G125_9369 Prior_G125_9369 G125_9659 "
     "Prior_G125_9659 G125_9898 Prior_G125_9898 G125_9899 Prior_G125_9899 G125_9970 Prior_G125_9970 "
     "G125_9998 Prior_G125_9998 sanCalc79",
     {
      {"G125_OperatingName",
        "AT1_1 AT1_1_5; G125 ValidG125InstWeb G125ValidInstStr OperatingName PrintG125; G125CondPage "
        "ashFunctionField9 ashUser8; G8299 G125ValidIndexCond; G8299_1 G8299_8237_A G8299_8211_A; G9367 "
        "G9367_8522_A; S125S_F BadS126Line001"},
      {"G125_Description", "G125CondPage ashUser7"},
      {"G125_Sequence", "G125 S125Page; G8299 seeCalc902; G9998 G125_G125SequenceNo"},
      {"S125Page",
        "Diags2 Diags2_57 Diags2_58 Diags2_59; G125 sanCalc79 G125_9998; G125CondPage ashCalc853 ashCalc855; "
        "G140 G125_SequenceNo; S125 BadS225Line001 BadS225Line002; S125S S125Line0003 BadS125Line001 "
        "BadS125Line002; S125S_F S126Line0003 BadS126Line001 BadS126Line002"},
      {"ValidG125Seq", "G125 G125_Sequence; G125CondPage ashFunctionField7 ashCalc855; ID ValidG125SeqCond"},
      {"G125ValidInstStr", "G8299 G125ValidIndexCond; G8299_1 G8299_8237_A G8299_8211_A; G9367 G9367_8522_A"},
      {"ValidG125InstWeb", "G125 G125Reporting"},
      {"PrintG125", "G125 ValidG125Seq; G125CondPage ashFunctionField7; G9998 PrintG9998"},
      {"G125ReportingDeskTop", "G125 G125Reporting"},
      {"G125_8089", "G125 G125_8519; G125CondPage ashCalc837"},
      {"Prior_G125_8089", "G125 Prior_G125_8519; G125CondPage ashCalc836"},
      {"G125_8518",
        "G100CondPage ashCalc815; FS_Income FS_IncomeCOGS; G125 G125_8519 G125_CostofSales G125_Operating; "
        "G125CondPage ashCalc837 ashCalc842 ashCalc850"},
      {"Prior_G125_8518",
        "G125 Prior_G125_CostofSales Prior_G125_8519 Prior_G125_Operating; G125CondPage ashCalc840 "
        "ashCalc836 ashCalc845"},
      {"G125_8519", "FS_Income FS_Income_GrossProfit"},
      {"G125_8299", "CondensedPage3 G125ConPage2Print; G125 G125_9369; G125CondPage ashCalc834"},
      {"Prior_G125_8299", "G125 Prior_G125_9369; G125CondPage ashCalc829"},
      {"G125_CostofSales", "G125 G125_9368; G125CondPage ashCalc835"},
      {"Prior_G125_CostofSales", "G125 Prior_G125_9368; G125CondPage ashCalc830"},
      {"G125_9367", "G125 G125_9368 G125_Operating; G125CondPage ashCalc835 ashCalc850"},
      {"Prior_G125_9367", "G125 Prior_G125_Operating Prior_G125_9368; G125CondPage ashCalc845 ashCalc830"},
      {"G125_Operating", "CondensedPage3 G125ConPage2Print; G125 G125_9369; G125CondPage ashCalc834"},
      {"Prior_G125_Operating", "G125 Prior_G125_9369; G125CondPage ashCalc829"},
      {"G125_9369", "G125 G125_9970; G125CondPage ashCalc831"},
      {"Prior_G125_9369", "G125 Prior_G125_9970; G125CondPage ashCalc826"},
      {"G125_9659", "CondensedPage3 G125ConPage2Print; G125 G125_9899; G125CondPage ashCalc833"},
      {"Prior_G125_9659", "G125 Prior_G125_9899; G125CondPage ashCalc828"},
      {"G125_9898", "CondensedPage3 G125ConPage2Print; G125 G125_9899; G125CondPage ashCalc833"},
      {"Prior_G125_9898", "G125 Prior_G125_9899; G125CondPage ashCalc828"},
      {"G125_9899",
        "S1 FarmIncome; FarmLosses Farm_TaxableIncome1 Farm_TaxableIncome8 Farm_TaxableIncome7 "
        "Farm_TaxableIncome4 Farm_TaxableIncome6 Farm_TaxableIncome9 Farm_TaxableIncome3 Farm_TaxableIncome5 "
        "Farm_TaxableIncome2; G125 G125_9970; G125CondPage ashCalc831; RestrictedFarmLosses "
        "RestrictedFarm_TaxableIncome1 RestrictedFarm_TaxableIncome8 RestrictedFarm_TaxableIncome7 "
        "RestrictedFarm_TaxableIncome4 RestrictedFarm_TaxableIncome6 RestrictedFarm_TaxableIncome9 "
        "RestrictedFarm_TaxableIncome3 RestrictedFarm_TaxableIncome5 RestrictedFarm_TaxableIncome2"},
      {"Prior_G125_9899", "G125 Prior_G125_9970; G125CondPage ashCalc826"},
      {"G125_9970", "G140 G140_G9970"},
      {"Prior_G125_9970", "G140 Prior_G140_G9970"},
      {"G125_9998", "G140 G140_G9998"},
      {"Prior_G125_9998", "G140 Prior_G140_G9998"},
      {"sanCalc79", "G125CompCondensed_1 GCondensed_G9999"},
     }},
    {"G140", 19, 72, 84, true,
     "G125_SequenceNo G140_G9970 Prior_G140_G9970 G140_G9975 Prior_G140_G9975 G140_G9976 Prior_G140_G9976 "
     "G140_G9980 Prior_G140_G9980 G140_G9985 Prior_G140_G9985 G140_G9990 Prior_G140_G9990 G140_G9995 "
     "Prior_G140_G9995 G140_G9998 Prior_G140_G9998 G140_G9999 Prior_G140_G9999",
     {
      {"G125_SequenceNo", "G125 sanCalc78 Prior_G125_9998; G125CondPage ashCalc823 ashCalc824 ashCalc827 ashCalc832"},
      {"G140_G9970", "G125 sanCalc79; G125CondPage ashCalc824; G140 PrintG140 G140_G9999; ID S7Error"},
      {"Prior_G140_G9970", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9975",
        "FS_Income FS_Income_OtherComprehensiveIncome; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999"},
      {"Prior_G140_G9975", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9976",
        "FS_Income FS_Income_OtherComprehensiveIncome; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999"},
      {"Prior_G140_G9976", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9980",
        "FS_Income FS_Income_OtherComprehensiveIncome; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999"},
      {"Prior_G140_G9980", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9985",
        "FS_Income FS_Income_OtherComprehensiveIncome; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999"},
      {"Prior_G140_G9985", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9990",
        "S1 S1Line101; FS_Income FS_Income_IncomeTaxes; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999; Comp5_1 T2_Line101"},
      {"Prior_G140_G9990", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9995",
        "S1 S1Line102; FS_Income FS_Income_IncomeTaxes; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999; Comp5_1 T2_Line102"},
      {"Prior_G140_G9995", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9998",
        "FS_Income FS_Income_OtherComprehensiveIncome; G125 sanCalc79; G125CondPage ashCalc824; G140 "
        "PrintG140 G140_G9999; G3849 G3849_G3680"},
      {"Prior_G140_G9998", "G125 sanCalc78; G125CondPage ashCalc823; G140 Prior_G140_G9999"},
      {"G140_G9999", "G125 sanCalc79; G125CondPage ashCalc824; S1 NetEarnings; G140 PrintG140; G3849 G3849_G3680"},
      {"Prior_G140_G9999",
        "G125 sanCalc78; G125CondPage ashCalc823; G125CompCondensed_1 Prior_GCondensed_G9999; G3849 "
        "Prior_G3849_G3680"},
     }},
  };
}
// clang-format on

}  // namespace dependents_testing
