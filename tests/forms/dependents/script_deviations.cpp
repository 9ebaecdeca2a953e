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
    {"G125", "G125_OperatingName", "",
     "G125 ValidG125InstWeb G125ValidInstStr PrintG125; G8299 G125ValidIndexCond; G8299_1 G8299_8237_A G8299_8211_A; "
     "G9367 G9367_8522_A",
     "the engine's validity test of an income statement copy reads nothing of the copy, so a new operating name "
     "changes no copy's validity and nothing that follows from it"},
  };
}
// clang-format on

}  // namespace dependents_testing
