// Scripts of Schedule 28's twenty rows: each row's number, not-registered
// box, flags and filing texts, one script a value reading its row by name.
#include <string>

#include "federal/S28T22025.h"
#include "federal/schedule28_row_scripts.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;
using bound_element::assignAmount;
using bound_element::assignFlag;
using bound_element::assignText;
using namespace schedule28;

// --- Row 1.
void S28T22025::S28_S28_15_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetPrevious("S28", "nT2S28Entries"), 1.0)); }
void S28T22025::S28_S28NR1_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2001")));
}
void S28T22025::S28_S28_14_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1001"), ctx.GetValueStr("S28", "S28Line2001")));
}
void S28T22025::S28_S28_17_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1001"))); }
void S28T22025::S28_S28_19_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_17"), ctx.GetValueStr("S28", "S28Line2001"),
                                  ctx.GetValueBool("S28", "S28NR1"), ctx.GetValueStr("S28", "S28_22")));
}
void S28T22025::S28_S28_20_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1001"), ctx.GetValueStr("S28", "S28Line2001")));
}
void S28T22025::S28_S28_21_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1001"))); }
void S28T22025::S28_S28_22_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1001"), ctx.GetValueBool("S28", "S28NR1"), ctx.GetValueStr("S28", "S28Line2001")));
}
void S28T22025::S28_S28_23_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2001"))); }

// --- Row 2.
void S28T22025::S28_S28_25_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_15"), 1.0)); }
void S28T22025::S28_S28NR2_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2002")));
}
void S28T22025::S28_S28_24_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1002"), ctx.GetValueStr("S28", "S28Line2002")));
}
void S28T22025::S28_S28_27_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1002"))); }
void S28T22025::S28_S28_29_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_27"), ctx.GetValueStr("S28", "S28Line2002"),
                                  ctx.GetValueBool("S28", "S28NR2"), ctx.GetValueStr("S28", "S28_32")));
}
void S28T22025::S28_S28_30_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1002"), ctx.GetValueStr("S28", "S28Line2002")));
}
void S28T22025::S28_S28_31_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1002"))); }
void S28T22025::S28_S28_32_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1002"), ctx.GetValueBool("S28", "S28NR2"), ctx.GetValueStr("S28", "S28Line2002")));
}
void S28T22025::S28_S28_33_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2002"))); }

// --- Row 3.
void S28T22025::S28_S28_35_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_25"), 1.0)); }
void S28T22025::S28_S28NR3_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2003")));
}
void S28T22025::S28_S28_34_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1003"), ctx.GetValueStr("S28", "S28Line2003")));
}
void S28T22025::S28_S28_37_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1003"))); }
void S28T22025::S28_S28_39_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_37"), ctx.GetValueStr("S28", "S28Line2003"),
                                  ctx.GetValueBool("S28", "S28NR3"), ctx.GetValueStr("S28", "S28_42")));
}
void S28T22025::S28_S28_40_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1003"), ctx.GetValueStr("S28", "S28Line2003")));
}
void S28T22025::S28_S28_41_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1003"))); }
void S28T22025::S28_S28_42_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1003"), ctx.GetValueBool("S28", "S28NR3"), ctx.GetValueStr("S28", "S28Line2003")));
}
void S28T22025::S28_S28_43_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2003"))); }

// --- Row 4.
void S28T22025::S28_S28_45_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_35"), 1.0)); }
void S28T22025::S28_S28NR4_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2004")));
}
void S28T22025::S28_S28_44_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1004"), ctx.GetValueStr("S28", "S28Line2004")));
}
void S28T22025::S28_S28_47_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1004"))); }
void S28T22025::S28_S28_49_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_47"), ctx.GetValueStr("S28", "S28Line2004"),
                                  ctx.GetValueBool("S28", "S28NR4"), ctx.GetValueStr("S28", "S28_52")));
}
void S28T22025::S28_S28_50_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1004"), ctx.GetValueStr("S28", "S28Line2004")));
}
void S28T22025::S28_S28_51_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1004"))); }
void S28T22025::S28_S28_52_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1004"), ctx.GetValueBool("S28", "S28NR4"), ctx.GetValueStr("S28", "S28Line2004")));
}
void S28T22025::S28_S28_53_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2004"))); }

// --- Row 5.
void S28T22025::S28_S28_55_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_45"), 1.0)); }
void S28T22025::S28_S28NR5_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2005")));
}
void S28T22025::S28_S28_54_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1005"), ctx.GetValueStr("S28", "S28Line2005")));
}
void S28T22025::S28_S28_57_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1005"))); }
void S28T22025::S28_S28_59_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_57"), ctx.GetValueStr("S28", "S28Line2005"),
                                  ctx.GetValueBool("S28", "S28NR5"), ctx.GetValueStr("S28", "S28_62")));
}
void S28T22025::S28_S28_60_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1005"), ctx.GetValueStr("S28", "S28Line2005")));
}
void S28T22025::S28_S28_61_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1005"))); }
void S28T22025::S28_S28_62_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1005"), ctx.GetValueBool("S28", "S28NR5"), ctx.GetValueStr("S28", "S28Line2005")));
}
void S28T22025::S28_S28_63_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2005"))); }

// --- Row 6.
void S28T22025::S28_S28_65_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_55"), 1.0)); }
void S28T22025::S28_S28NR6_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2006")));
}
void S28T22025::S28_S28_64_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1006"), ctx.GetValueStr("S28", "S28Line2006")));
}
void S28T22025::S28_S28_67_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1006"))); }
void S28T22025::S28_S28_69_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_67"), ctx.GetValueStr("S28", "S28Line2006"),
                                  ctx.GetValueBool("S28", "S28NR6"), ctx.GetValueStr("S28", "S28_72")));
}
void S28T22025::S28_S28_70_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1006"), ctx.GetValueStr("S28", "S28Line2006")));
}
void S28T22025::S28_S28_71_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1006"))); }
void S28T22025::S28_S28_72_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1006"), ctx.GetValueBool("S28", "S28NR6"), ctx.GetValueStr("S28", "S28Line2006")));
}
void S28T22025::S28_S28_73_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2006"))); }

// --- Row 7.
void S28T22025::S28_S28_75_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_65"), 1.0)); }
void S28T22025::S28_S28NR7_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2007")));
}
void S28T22025::S28_S28_74_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1007"), ctx.GetValueStr("S28", "S28Line2007")));
}
void S28T22025::S28_S28_77_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1007"))); }
void S28T22025::S28_S28_79_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_77"), ctx.GetValueStr("S28", "S28Line2007"),
                                  ctx.GetValueBool("S28", "S28NR7"), ctx.GetValueStr("S28", "S28_82")));
}
void S28T22025::S28_S28_80_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1007"), ctx.GetValueStr("S28", "S28Line2007")));
}
void S28T22025::S28_S28_81_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1007"))); }
void S28T22025::S28_S28_82_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1007"), ctx.GetValueBool("S28", "S28NR7"), ctx.GetValueStr("S28", "S28Line2007")));
}
void S28T22025::S28_S28_83_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2007"))); }

// --- Row 8.
void S28T22025::S28_S28_85_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_75"), 1.0)); }
void S28T22025::S28_S28NR8_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2008")));
}
void S28T22025::S28_S28_84_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1008"), ctx.GetValueStr("S28", "S28Line2008")));
}
void S28T22025::S28_S28_87_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1008"))); }
void S28T22025::S28_S28_89_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_87"), ctx.GetValueStr("S28", "S28Line2008"),
                                  ctx.GetValueBool("S28", "S28NR8"), ctx.GetValueStr("S28", "S28_92")));
}
void S28T22025::S28_S28_90_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1008"), ctx.GetValueStr("S28", "S28Line2008")));
}
void S28T22025::S28_S28_91_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1008"))); }
void S28T22025::S28_S28_92_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1008"), ctx.GetValueBool("S28", "S28NR8"), ctx.GetValueStr("S28", "S28Line2008")));
}
void S28T22025::S28_S28_93_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2008"))); }

// --- Row 9.
void S28T22025::S28_S28_95_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_85"), 1.0)); }
void S28T22025::S28_S28NR9_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line2009")));
}
void S28T22025::S28_S28_94_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line1009"), ctx.GetValueStr("S28", "S28Line2009")));
}
void S28T22025::S28_S28_97_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line1009"))); }
void S28T22025::S28_S28_99_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_97"), ctx.GetValueStr("S28", "S28Line2009"),
                                  ctx.GetValueBool("S28", "S28NR9"), ctx.GetValueStr("S28", "S28_102")));
}
void S28T22025::S28_S28_100_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line1009"), ctx.GetValueStr("S28", "S28Line2009")));
}
void S28T22025::S28_S28_101_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line1009"))); }
void S28T22025::S28_S28_102_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line1009"), ctx.GetValueBool("S28", "S28NR9"), ctx.GetValueStr("S28", "S28Line2009")));
}
void S28T22025::S28_S28_103_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line2009"))); }

// --- Row 10.
void S28T22025::S28_S28_105_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_95"), 1.0)); }
void S28T22025::S28_S28NR10_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20010")));
}
void S28T22025::S28_S28_104_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10010"), ctx.GetValueStr("S28", "S28Line20010")));
}
void S28T22025::S28_S28_107_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10010"))); }
void S28T22025::S28_S28_109_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_107"), ctx.GetValueStr("S28", "S28Line20010"),
                                  ctx.GetValueBool("S28", "S28NR10"), ctx.GetValueStr("S28", "S28_112")));
}
void S28T22025::S28_S28_110_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10010"), ctx.GetValueStr("S28", "S28Line20010")));
}
void S28T22025::S28_S28_111_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10010"))); }
void S28T22025::S28_S28_112_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10010"), ctx.GetValueBool("S28", "S28NR10"), ctx.GetValueStr("S28", "S28Line20010")));
}
void S28T22025::S28_S28_113_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20010"))); }

// --- Row 11.
void S28T22025::S28_S28_115_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_105"), 1.0)); }
void S28T22025::S28_S28NR11_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20011")));
}
void S28T22025::S28_S28_114_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10011"), ctx.GetValueStr("S28", "S28Line20011")));
}
void S28T22025::S28_S28_117_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10011"))); }
void S28T22025::S28_S28_119_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_117"), ctx.GetValueStr("S28", "S28Line20011"),
                                  ctx.GetValueBool("S28", "S28NR11"), ctx.GetValueStr("S28", "S28_122")));
}
void S28T22025::S28_S28_120_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10011"), ctx.GetValueStr("S28", "S28Line20011")));
}
void S28T22025::S28_S28_121_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10011"))); }
void S28T22025::S28_S28_122_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10011"), ctx.GetValueBool("S28", "S28NR11"), ctx.GetValueStr("S28", "S28Line20011")));
}
void S28T22025::S28_S28_123_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20011"))); }

// --- Row 12.
void S28T22025::S28_S28_125_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_115"), 1.0)); }
void S28T22025::S28_S28NR12_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20012")));
}
void S28T22025::S28_S28_124_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10012"), ctx.GetValueStr("S28", "S28Line20012")));
}
void S28T22025::S28_S28_127_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10012"))); }
void S28T22025::S28_S28_129_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_127"), ctx.GetValueStr("S28", "S28Line20012"),
                                  ctx.GetValueBool("S28", "S28NR12"), ctx.GetValueStr("S28", "S28_132")));
}
void S28T22025::S28_S28_130_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10012"), ctx.GetValueStr("S28", "S28Line20012")));
}
void S28T22025::S28_S28_131_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10012"))); }
void S28T22025::S28_S28_132_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10012"), ctx.GetValueBool("S28", "S28NR12"), ctx.GetValueStr("S28", "S28Line20012")));
}
void S28T22025::S28_S28_133_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20012"))); }

// --- Row 13.
void S28T22025::S28_S28_135_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_125"), 1.0)); }
void S28T22025::S28_S28NR13_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20013")));
}
void S28T22025::S28_S28_134_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10013"), ctx.GetValueStr("S28", "S28Line20013")));
}
void S28T22025::S28_S28_137_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10013"))); }
void S28T22025::S28_S28_139_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_137"), ctx.GetValueStr("S28", "S28Line20013"),
                                  ctx.GetValueBool("S28", "S28NR13"), ctx.GetValueStr("S28", "S28_142")));
}
void S28T22025::S28_S28_140_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10013"), ctx.GetValueStr("S28", "S28Line20013")));
}
void S28T22025::S28_S28_141_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10013"))); }
void S28T22025::S28_S28_142_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10013"), ctx.GetValueBool("S28", "S28NR13"), ctx.GetValueStr("S28", "S28Line20013")));
}
void S28T22025::S28_S28_143_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20013"))); }

// --- Row 14.
void S28T22025::S28_S28_145_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_135"), 1.0)); }
void S28T22025::S28_S28NR14_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20014")));
}
void S28T22025::S28_S28_144_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10014"), ctx.GetValueStr("S28", "S28Line20014")));
}
void S28T22025::S28_S28_147_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10014"))); }
void S28T22025::S28_S28_149_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_147"), ctx.GetValueStr("S28", "S28Line20014"),
                                  ctx.GetValueBool("S28", "S28NR14"), ctx.GetValueStr("S28", "S28_152")));
}
void S28T22025::S28_S28_150_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10014"), ctx.GetValueStr("S28", "S28Line20014")));
}
void S28T22025::S28_S28_151_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10014"))); }
void S28T22025::S28_S28_152_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10014"), ctx.GetValueBool("S28", "S28NR14"), ctx.GetValueStr("S28", "S28Line20014")));
}
void S28T22025::S28_S28_153_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20014"))); }

// --- Row 15.
void S28T22025::S28_S28_155_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_145"), 1.0)); }
void S28T22025::S28_S28NR15_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20015")));
}
void S28T22025::S28_S28_154_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10015"), ctx.GetValueStr("S28", "S28Line20015")));
}
void S28T22025::S28_S28_157_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10015"))); }
void S28T22025::S28_S28_159_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_157"), ctx.GetValueStr("S28", "S28Line20015"),
                                  ctx.GetValueBool("S28", "S28NR15"), ctx.GetValueStr("S28", "S28_162")));
}
void S28T22025::S28_S28_160_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10015"), ctx.GetValueStr("S28", "S28Line20015")));
}
void S28T22025::S28_S28_161_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10015"))); }
void S28T22025::S28_S28_162_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10015"), ctx.GetValueBool("S28", "S28NR15"), ctx.GetValueStr("S28", "S28Line20015")));
}
void S28T22025::S28_S28_163_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20015"))); }

// --- Row 16.
void S28T22025::S28_S28_165_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_155"), 1.0)); }
void S28T22025::S28_S28NR16_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20016")));
}
void S28T22025::S28_S28_164_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10016"), ctx.GetValueStr("S28", "S28Line20016")));
}
void S28T22025::S28_S28_167_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10016"))); }
void S28T22025::S28_S28_169_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_167"), ctx.GetValueStr("S28", "S28Line20016"),
                                  ctx.GetValueBool("S28", "S28NR16"), ctx.GetValueStr("S28", "S28_172")));
}
void S28T22025::S28_S28_170_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10016"), ctx.GetValueStr("S28", "S28Line20016")));
}
void S28T22025::S28_S28_171_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10016"))); }
void S28T22025::S28_S28_172_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10016"), ctx.GetValueBool("S28", "S28NR16"), ctx.GetValueStr("S28", "S28Line20016")));
}
void S28T22025::S28_S28_173_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20016"))); }

// --- Row 17.
void S28T22025::S28_S28_175_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_165"), 1.0)); }
void S28T22025::S28_S28NR17_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20017")));
}
void S28T22025::S28_S28_174_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10017"), ctx.GetValueStr("S28", "S28Line20017")));
}
void S28T22025::S28_S28_177_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10017"))); }
void S28T22025::S28_S28_179_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_177"), ctx.GetValueStr("S28", "S28Line20017"),
                                  ctx.GetValueBool("S28", "S28NR17"), ctx.GetValueStr("S28", "S28_182")));
}
void S28T22025::S28_S28_180_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10017"), ctx.GetValueStr("S28", "S28Line20017")));
}
void S28T22025::S28_S28_181_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10017"))); }
void S28T22025::S28_S28_182_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10017"), ctx.GetValueBool("S28", "S28NR17"), ctx.GetValueStr("S28", "S28Line20017")));
}
void S28T22025::S28_S28_183_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20017"))); }

// --- Row 18.
void S28T22025::S28_S28_185_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_175"), 1.0)); }
void S28T22025::S28_S28NR18_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20018")));
}
void S28T22025::S28_S28_184_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10018"), ctx.GetValueStr("S28", "S28Line20018")));
}
void S28T22025::S28_S28_187_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10018"))); }
void S28T22025::S28_S28_189_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_187"), ctx.GetValueStr("S28", "S28Line20018"),
                                  ctx.GetValueBool("S28", "S28NR18"), ctx.GetValueStr("S28", "S28_192")));
}
void S28T22025::S28_S28_190_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10018"), ctx.GetValueStr("S28", "S28Line20018")));
}
void S28T22025::S28_S28_191_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10018"))); }
void S28T22025::S28_S28_192_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10018"), ctx.GetValueBool("S28", "S28NR18"), ctx.GetValueStr("S28", "S28Line20018")));
}
void S28T22025::S28_S28_193_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20018"))); }

// --- Row 19.
void S28T22025::S28_S28_195_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_185"), 1.0)); }
void S28T22025::S28_S28NR19_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20019")));
}
void S28T22025::S28_S28_194_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10019"), ctx.GetValueStr("S28", "S28Line20019")));
}
void S28T22025::S28_S28_197_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10019"))); }
void S28T22025::S28_S28_199_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_197"), ctx.GetValueStr("S28", "S28Line20019"),
                                  ctx.GetValueBool("S28", "S28NR19"), ctx.GetValueStr("S28", "S28_202")));
}
void S28T22025::S28_S28_200_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10019"), ctx.GetValueStr("S28", "S28Line20019")));
}
void S28T22025::S28_S28_201_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10019"))); }
void S28T22025::S28_S28_202_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10019"), ctx.GetValueBool("S28", "S28NR19"), ctx.GetValueStr("S28", "S28Line20019")));
}
void S28T22025::S28_S28_203_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20019"))); }

// --- Row 20.
void S28T22025::S28_nT2S28Entries_Script(ExecutionContext& ctx) { assignAmount(ctx, ctx.add(ctx.GetValue("S28", "S28_195"), 1.0)); }
void S28T22025::S28_S28NR20_Script(ExecutionContext& ctx) {
  assignAmount(ctx, unregisteredBox(ctx, ctx.GetValueStr("S28", "S28Line20020")));
}
void S28T22025::S28_S28_204_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isRowInUse(ctx, ctx.GetValueStr("S28", "S28Line10020"), ctx.GetValueStr("S28", "S28Line20020")));
}
void S28T22025::S28_S28_207_Script(ExecutionContext& ctx) { assignFlag(ctx, !ctx.IfBlank(ctx.GetValueStr("S28", "S28Line10020"))); }
void S28T22025::S28_S28_209_Script(ExecutionContext& ctx) {
  assignFlag(ctx, isIncompleteRow(ctx, ctx.GetValueBool("S28", "S28_207"), ctx.GetValueStr("S28", "S28Line20020"),
                                  ctx.GetValueBool("S28", "S28NR20"), ctx.GetValueStr("S28", "S28_212")));
}
void S28T22025::S28_S28_210_Script(ExecutionContext& ctx) {
  assignText(ctx, filingText(ctx, ctx.GetValueStr("S28", "S28Line10020"), ctx.GetValueStr("S28", "S28Line20020")));
}
void S28T22025::S28_S28_211_Script(ExecutionContext& ctx) { assignText(ctx, nameContinuation(ctx, ctx.GetValueStr("S28", "S28Line10020"))); }
void S28T22025::S28_S28_212_Script(ExecutionContext& ctx) {
  assignText(ctx, filingNumber(ctx, ctx.GetValueStr("S28", "S28Line10020"), ctx.GetValueBool("S28", "S28NR20"), ctx.GetValueStr("S28", "S28Line20020")));
}
void S28T22025::S28_S28_213_Script(ExecutionContext& ctx) { assignFlag(ctx, isOwnNumber(ctx, ctx.GetValueStr("S28", "S28Line20020"))); }

}  // namespace sabrenix
