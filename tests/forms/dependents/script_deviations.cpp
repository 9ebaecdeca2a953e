// Rows where the library's scripts knowingly read otherwise than the reference
// tables say; the generated tables follow the scripts, and so does the check.
#include "given_tables.h"

namespace dependents_testing {

// clang-format off
std::vector<ScriptDeviation> scriptDeviations() {
  return {
    {"T2_3", "Line336", "T2_3 T2_3_72", "",
     "subtotal B also deducts line 336, the restricted interest and financing expenses of Schedule 4"},
    {"T2_5", "GTRCLineL", "", "T2_7 Line639",
     "line 639 copies amount P of page 5 alone, and gives nil for a cooperative"},
    {"T2_7", "Line641", "T2_7 Part1E ITCPart1Tax", "",
     "the eligible Canadian bank deduction reduces subtotal M and the Part I tax room of the investment tax credits"},
    {"ID", "Line954", "", "T2_8 sanCalc107",
     "the date of signing on T2 page 8 jumps to and reads the date line 955, not the position line 954"},
    {"S1_2", "S1Line233", "S1_2 S1Additions", "",
     "amount D adds the restricted farm losses of line 233 like every other amount line, so it recalculates when line 233 changes"},
    {"T2_3", "Line300", "S2_2 Diag_2HAboveLimit", "",
     "the condition of a charitable donations claim above its limit compares amount 2H with net income among the limits"},
    {"S2", "S2_11", "S2_2 Diag_2HAboveLimit", "",
     "the condition of a charitable donations claim above its limit compares amount 2H with the donations available"},
    {"S2_2", "S2_25", "S2_2 Diag_2HAboveLimit", "",
     "the condition of a charitable donations claim above its limit reads the amount claimed"},
    {"T2_3", "Line332", "", "S4 S4_RIFE",
     "amount 1B of Schedule 4 copies and jumps to the restricted interest and financing expenses of Schedule 130, not to line 332"},
    {"S4_4", "RFLoss", "S4 S4_13; SCH4_3 S4Line310", "",
     "the deductible part of a restricted farm loss is the year's farm loss: amount 1L and line 310 take off only what amount 4E does not carry"},
    {"Sch4_7", "S4LPLosses", "", "T2_3 Line336",
     "T2 line 336 copies line 730, the restricted interest and financing expenses deducted, not the limited partnership losses of line 335"},
    {"S2_4", "seeCalc425", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc426", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc427", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc428", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc400", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc404", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
    {"S2_4", "seeCalc405", "S2_4 seeCalc409", "",
     "the worksheet's total of ecologically sensitive land given after February 10, 2014 adds every year of origin it shows"},
  };
}
// clang-format on

}  // namespace dependents_testing
