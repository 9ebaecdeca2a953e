// Schedule 28, "S28 Not associated": the third corporation's election that
// corporations associated only through it are not associated with each other,
// drawn wholly from elements: heading and notes, lines 010 to 050 and twenty
// rows of corporations (lines 100 and 200) with their hidden filing fields.
#include "federal/S28T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S28T22025;

namespace {

// One row: tab indexes of name, number and box, whether the box takes a
// user's tick, then each element with its script; the entered name and
// number have none.
struct Row {
  int row;
  int nameTab;
  int numberTab;
  int boxTab;
  bool boxTakesEntry;
  std::string_view number;
  morvane::ScriptFn numberScript;
  std::string_view name;
  std::string_view businessNumber;
  std::string_view box;
  morvane::ScriptFn boxScript;
  std::string_view inUse;
  morvane::ScriptFn inUseScript;
  std::string_view named;
  morvane::ScriptFn namedScript;
  std::string_view error;
  morvane::ScriptFn errorScript;
  std::string_view filingText;
  morvane::ScriptFn filingTextScript;
  std::string_view continuation;
  morvane::ScriptFn continuationScript;
  std::string_view filingNumber;
  morvane::ScriptFn filingNumberScript;
  std::string_view own;
  morvane::ScriptFn ownScript;
};

// clang-format off
constexpr Row kRows[] = {
  { 1, 85, 86, 87, false, "S28_15", &S::S28_S28_15_Script, "S28Line1001", "S28Line2001", "S28NR1", &S::S28_S28NR1_Script,
    "S28_14", &S::S28_S28_14_Script, "S28_17", &S::S28_S28_17_Script, "S28_19", &S::S28_S28_19_Script, "S28_20", &S::S28_S28_20_Script,
    "S28_21", &S::S28_S28_21_Script, "S28_22", &S::S28_S28_22_Script, "S28_23", &S::S28_S28_23_Script },
  { 2, 94, 97, 98, false, "S28_25", &S::S28_S28_25_Script, "S28Line1002", "S28Line2002", "S28NR2", &S::S28_S28NR2_Script,
    "S28_24", &S::S28_S28_24_Script, "S28_27", &S::S28_S28_27_Script, "S28_29", &S::S28_S28_29_Script, "S28_30", &S::S28_S28_30_Script,
    "S28_31", &S::S28_S28_31_Script, "S28_32", &S::S28_S28_32_Script, "S28_33", &S::S28_S28_33_Script },
  { 3, 105, 107, 108, false, "S28_35", &S::S28_S28_35_Script, "S28Line1003", "S28Line2003", "S28NR3", &S::S28_S28NR3_Script,
    "S28_34", &S::S28_S28_34_Script, "S28_37", &S::S28_S28_37_Script, "S28_39", &S::S28_S28_39_Script, "S28_40", &S::S28_S28_40_Script,
    "S28_41", &S::S28_S28_41_Script, "S28_42", &S::S28_S28_42_Script, "S28_43", &S::S28_S28_43_Script },
  { 4, 115, 123, 124, false, "S28_45", &S::S28_S28_45_Script, "S28Line1004", "S28Line2004", "S28NR4", &S::S28_S28NR4_Script,
    "S28_44", &S::S28_S28_44_Script, "S28_47", &S::S28_S28_47_Script, "S28_49", &S::S28_S28_49_Script, "S28_50", &S::S28_S28_50_Script,
    "S28_51", &S::S28_S28_51_Script, "S28_52", &S::S28_S28_52_Script, "S28_53", &S::S28_S28_53_Script },
  { 5, 130, 132, 133, false, "S28_55", &S::S28_S28_55_Script, "S28Line1005", "S28Line2005", "S28NR5", &S::S28_S28NR5_Script,
    "S28_54", &S::S28_S28_54_Script, "S28_57", &S::S28_S28_57_Script, "S28_59", &S::S28_S28_59_Script, "S28_60", &S::S28_S28_60_Script,
    "S28_61", &S::S28_S28_61_Script, "S28_62", &S::S28_S28_62_Script, "S28_63", &S::S28_S28_63_Script },
  { 6, 139, 141, 142, false, "S28_65", &S::S28_S28_65_Script, "S28Line1006", "S28Line2006", "S28NR6", &S::S28_S28NR6_Script,
    "S28_64", &S::S28_S28_64_Script, "S28_67", &S::S28_S28_67_Script, "S28_69", &S::S28_S28_69_Script, "S28_70", &S::S28_S28_70_Script,
    "S28_71", &S::S28_S28_71_Script, "S28_72", &S::S28_S28_72_Script, "S28_73", &S::S28_S28_73_Script },
  { 7, 153, 155, 156, false, "S28_75", &S::S28_S28_75_Script, "S28Line1007", "S28Line2007", "S28NR7", &S::S28_S28NR7_Script,
    "S28_74", &S::S28_S28_74_Script, "S28_77", &S::S28_S28_77_Script, "S28_79", &S::S28_S28_79_Script, "S28_80", &S::S28_S28_80_Script,
    "S28_81", &S::S28_S28_81_Script, "S28_82", &S::S28_S28_82_Script, "S28_83", &S::S28_S28_83_Script },
  { 8, 162, 166, 167, false, "S28_85", &S::S28_S28_85_Script, "S28Line1008", "S28Line2008", "S28NR8", &S::S28_S28NR8_Script,
    "S28_84", &S::S28_S28_84_Script, "S28_87", &S::S28_S28_87_Script, "S28_89", &S::S28_S28_89_Script, "S28_90", &S::S28_S28_90_Script,
    "S28_91", &S::S28_S28_91_Script, "S28_92", &S::S28_S28_92_Script, "S28_93", &S::S28_S28_93_Script },
  { 9, 176, 178, 179, false, "S28_95", &S::S28_S28_95_Script, "S28Line1009", "S28Line2009", "S28NR9", &S::S28_S28NR9_Script,
    "S28_94", &S::S28_S28_94_Script, "S28_97", &S::S28_S28_97_Script, "S28_99", &S::S28_S28_99_Script, "S28_100", &S::S28_S28_100_Script,
    "S28_101", &S::S28_S28_101_Script, "S28_102", &S::S28_S28_102_Script, "S28_103", &S::S28_S28_103_Script },
  { 10, 186, 187, 188, false, "S28_105", &S::S28_S28_105_Script, "S28Line10010", "S28Line20010", "S28NR10", &S::S28_S28NR10_Script,
    "S28_104", &S::S28_S28_104_Script, "S28_107", &S::S28_S28_107_Script, "S28_109", &S::S28_S28_109_Script, "S28_110", &S::S28_S28_110_Script,
    "S28_111", &S::S28_S28_111_Script, "S28_112", &S::S28_S28_112_Script, "S28_113", &S::S28_S28_113_Script },
  { 11, 199, 201, 202, false, "S28_115", &S::S28_S28_115_Script, "S28Line10011", "S28Line20011", "S28NR11", &S::S28_S28NR11_Script,
    "S28_114", &S::S28_S28_114_Script, "S28_117", &S::S28_S28_117_Script, "S28_119", &S::S28_S28_119_Script, "S28_120", &S::S28_S28_120_Script,
    "S28_121", &S::S28_S28_121_Script, "S28_122", &S::S28_S28_122_Script, "S28_123", &S::S28_S28_123_Script },
  { 12, 212, 215, 216, false, "S28_125", &S::S28_S28_125_Script, "S28Line10012", "S28Line20012", "S28NR12", &S::S28_S28NR12_Script,
    "S28_124", &S::S28_S28_124_Script, "S28_127", &S::S28_S28_127_Script, "S28_129", &S::S28_S28_129_Script, "S28_130", &S::S28_S28_130_Script,
    "S28_131", &S::S28_S28_131_Script, "S28_132", &S::S28_S28_132_Script, "S28_133", &S::S28_S28_133_Script },
  { 13, 222, 224, 225, false, "S28_135", &S::S28_S28_135_Script, "S28Line10013", "S28Line20013", "S28NR13", &S::S28_S28NR13_Script,
    "S28_134", &S::S28_S28_134_Script, "S28_137", &S::S28_S28_137_Script, "S28_139", &S::S28_S28_139_Script, "S28_140", &S::S28_S28_140_Script,
    "S28_141", &S::S28_S28_141_Script, "S28_142", &S::S28_S28_142_Script, "S28_143", &S::S28_S28_143_Script },
  { 14, 232, 233, 234, false, "S28_145", &S::S28_S28_145_Script, "S28Line10014", "S28Line20014", "S28NR14", &S::S28_S28NR14_Script,
    "S28_144", &S::S28_S28_144_Script, "S28_147", &S::S28_S28_147_Script, "S28_149", &S::S28_S28_149_Script, "S28_150", &S::S28_S28_150_Script,
    "S28_151", &S::S28_S28_151_Script, "S28_152", &S::S28_S28_152_Script, "S28_153", &S::S28_S28_153_Script },
  { 15, 245, 246, 247, false, "S28_155", &S::S28_S28_155_Script, "S28Line10015", "S28Line20015", "S28NR15", &S::S28_S28NR15_Script,
    "S28_154", &S::S28_S28_154_Script, "S28_157", &S::S28_S28_157_Script, "S28_159", &S::S28_S28_159_Script, "S28_160", &S::S28_S28_160_Script,
    "S28_161", &S::S28_S28_161_Script, "S28_162", &S::S28_S28_162_Script, "S28_163", &S::S28_S28_163_Script },
  { 16, 249, 250, 251, true , "S28_165", &S::S28_S28_165_Script, "S28Line10016", "S28Line20016", "S28NR16", &S::S28_S28NR16_Script,
    "S28_164", &S::S28_S28_164_Script, "S28_167", &S::S28_S28_167_Script, "S28_169", &S::S28_S28_169_Script, "S28_170", &S::S28_S28_170_Script,
    "S28_171", &S::S28_S28_171_Script, "S28_172", &S::S28_S28_172_Script, "S28_173", &S::S28_S28_173_Script },
  { 17, 254, 255, 256, true , "S28_175", &S::S28_S28_175_Script, "S28Line10017", "S28Line20017", "S28NR17", &S::S28_S28NR17_Script,
    "S28_174", &S::S28_S28_174_Script, "S28_177", &S::S28_S28_177_Script, "S28_179", &S::S28_S28_179_Script, "S28_180", &S::S28_S28_180_Script,
    "S28_181", &S::S28_S28_181_Script, "S28_182", &S::S28_S28_182_Script, "S28_183", &S::S28_S28_183_Script },
  { 18, 259, 260, 261, true , "S28_185", &S::S28_S28_185_Script, "S28Line10018", "S28Line20018", "S28NR18", &S::S28_S28NR18_Script,
    "S28_184", &S::S28_S28_184_Script, "S28_187", &S::S28_S28_187_Script, "S28_189", &S::S28_S28_189_Script, "S28_190", &S::S28_S28_190_Script,
    "S28_191", &S::S28_S28_191_Script, "S28_192", &S::S28_S28_192_Script, "S28_193", &S::S28_S28_193_Script },
  { 19, 264, 265, 266, true , "S28_195", &S::S28_S28_195_Script, "S28Line10019", "S28Line20019", "S28NR19", &S::S28_S28NR19_Script,
    "S28_194", &S::S28_S28_194_Script, "S28_197", &S::S28_S28_197_Script, "S28_199", &S::S28_S28_199_Script, "S28_200", &S::S28_S28_200_Script,
    "S28_201", &S::S28_S28_201_Script, "S28_202", &S::S28_S28_202_Script, "S28_203", &S::S28_S28_203_Script },
  { 20, 269, 270, 271, true , "nT2S28Entries", &S::S28_nT2S28Entries_Script, "S28Line10020", "S28Line20020", "S28NR20", &S::S28_S28NR20_Script,
    "S28_204", &S::S28_S28_204_Script, "S28_207", &S::S28_S28_207_Script, "S28_209", &S::S28_S28_209_Script, "S28_210", &S::S28_S28_210_Script,
    "S28_211", &S::S28_S28_211_Script, "S28_212", &S::S28_S28_212_Script, "S28_213", &S::S28_S28_213_Script },
};
// clang-format on

constexpr std::string_view kGroup = "S28NotAssociated";

// The rows, 24 apart from y 511: number, name, business number and box, the
// row's hidden fields beside them; columns 1 to 7 form the rows' table.
void addRows(PageBuilder& g) {
  for (const Row& r : kRows) {
    const int y = 511 + 24 * (r.row - 1);
    const int record = r.row - 1;
    g.hidden({.name = r.inUse, .at = {1, y}, .size = {10, 16}, .script = r.inUseScript,
              .cell = morvane::TableCell{std::string(kGroup), 1, true, record}, .format = Formats::NumericFormatter2()});
    g.field({.name = r.number, .at = {73, y}, .size = {30, 16}, .frSize = Size{81, 16}, .script = r.numberScript, .zeroSuppress = false,
             .hAlign = 1, .vAlign = 3, .cell = morvane::TableCell{std::string(kGroup), 2, false, record},
             .format = Formats::NumericFormatter9()});
    g.field({.name = r.name, .at = {108, y}, .size = {400, 16}, .tabIndex = r.nameTab, .zeroSuppress = false, .hAlign = 1, .vAlign = 2,
             .mesh = true, .cell = morvane::TableCell{std::string(kGroup), 3, false, record}, .format = Formats::TextFormatter1()});
    g.hidden({.name = r.named, .at = {12, y}, .size = {10, 16}, .script = r.namedScript,
              .cell = morvane::TableCell{std::string(kGroup), 4, false, record}, .format = Formats::NumericFormatter2()});
    g.field({.name = r.businessNumber, .at = {546, y}, .size = {107, 16}, .tabIndex = r.numberTab, .zeroSuppress = false, .hAlign = 1,
             .vAlign = 2, .mesh = true, .cell = morvane::TableCell{std::string(kGroup), 5, false, record},
             .format = Formats::FederalBusinessNumberFormatter1()});
    g.hidden({.name = r.error, .at = {23, y}, .size = {10, 16}, .script = r.errorScript,
              .cell = morvane::TableCell{std::string(kGroup), 6, false, record}, .format = Formats::NumericFormatter2()});
    g.hidden({.name = r.filingText, .at = {34, y}, .size = {10, 16}, .script = r.filingTextScript,
              .cell = morvane::TableCell{std::string(kGroup), 7, false, record}, .format = Formats::TextFormatter1()});
    g.check({.name = r.box, .at = {669, y}, .script = r.boxScript, .tabIndex = r.boxTab, .dataEntry = r.boxTakesEntry, .calculated = true});
    g.hidden({.name = r.continuation, .at = {700, y}, .size = {10, 16}, .script = r.continuationScript,
              .format = Formats::NumericFormatter2()});
    g.hidden({.name = r.filingNumber, .at = {712, y}, .size = {10, 16}, .script = r.filingNumberScript,
              .format = Formats::TextFormatter1()});
    g.hidden({.name = r.own, .at = {724, y}, .size = {10, 16}, .script = r.ownScript, .format = Formats::NumericFormatter2()});
  }
}

void addHeading(PageBuilder& g) {
  g.label({.name = "S28_219", .at = {48, 24}, .size = {152, 15}, .text = "Canada Revenue Agency", .frText = "Canada Customs"});
  g.label({.name = "S28_222", .at = {197, 27}, .size = {456, 32}, .font = Fonts::Font4(),
           .text = "Election not to be an Associated Corporation Through a Third Corporation  (2008 and later taxation years) ",
           .frText = "ELECTION NOT TO BE AN ASSOCIATED CORPORATION (2008 and later taxation years) "});
  g.label({.name = "S28_220", .at = {677, 22}, .size = {91, 57}, .font = Fonts::Font7(),
           .text = "Schedule 28\nCode1601\nProtected B\nwhen completed", .frText = "Schedule 28", .hAlign = 3, .vAlign = 3});
  g.hidden({.name = "S28Page", .at = {1, 5}, .script = &S::S28_S28Page_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S28_3", .at = {1, 22}, .script = &S::S28_S28_3_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S28_1", .at = {1, 39}, .script = &S::S28_S28_1_Script, .format = Formats::NumericFormatter2()});
  g.function({.name = "ValidBNFunc28", .at = {783, 22}, .size = {34, 16}, .script = &S::S28_ValidBNFunc28_Script,
              .registered = false, .format = Formats::NumericFormatter2()});
  g.label({.name = "S28_224", .at = {48, 82}, .size = {720, 30},
           .text = "• This schedule is for a Canadian-controlled private corporation (the third corporation) to elect for a tax year "
                   "under subparagraph 256(2)(b)(ii) that two other corporations are not to be associated with each other for "
                   "section 125 where those two corporations:",
           .frText = "• Cette annexe permet à une société privée sous contrôle canadien (la troisième société) de faire un choix en "
                     "vertu du sous-alinéa 256(2)b)(ii) pour qu'elle ne soit pas associée (for) to elect under subsection"});
  g.label({.name = "S28_227", .at = {87, 113}, .size = {681, 16},
           .text = "- would but for subsection 256(2), not be associated with each other at any time; and",
           .frText = "- would but for subsection 256(2), not be associated with each other at any time; and"});
  g.label({.name = "S28_228", .at = {87, 129}, .size = {681, 16},
           .text = "- are associated, or are deemed by this subsection to be associated, with the third corporation at that time.",
           .frText = "- are associated, or are deemed by this subsection to be associated, with the third corporation at that time."});
  g.label({.name = "S28_229", .at = {48, 150}, .size = {720, 16},
           .text = "• The third corporation will still be deemed associated with the other two corporations.",
           .frText = "• The third corporation may elect in respect of many corporations on the same schedule."});
  g.label({.name = "S28_230", .at = {48, 170}, .size = {720, 16},
           .text = "• The third corporation may elect in respect of many corporations on the same schedule.",
           .frText = "• The third corporation's business limit for that year shall be deemed to be nil."});
  g.label({.name = "S28_231", .at = {48, 190}, .size = {720, 30},
           .text = "• One completed copy of this schedule must be filed for each corporation to which the election applies, with the "
                   "third corporation's income tax return.",
           .frText = "• One completed copy of this schedule must be filed for each corporation to which the election applies with"});
  g.label({.name = "S28_233", .at = {48, 224}, .size = {720, 16},
           .text = "• A new election must be filed for each applicable tax year.",
           .frText = "• A new election is required to be filed in respect of each taxation year to which it is to apply."});
  g.label({.name = "S28_234", .at = {48, 244}, .size = {720, 16},
           .text = "• All legislative references are to the Income Tax Act.",
           .frText = "• Sections and subsections referred to on this schedule are from the federal Income Tax Act."});
  g.label({.name = "S28_235", .at = {48, 282}, .size = {720, 16}, .text = "• Attach additional schedules if more space is needed.",
           .frText = "• Attach additional schedules if space for election is not sufficient."});
}

void addElection(PageBuilder& g) {
  g.box({.at = {48, 301}, .size = {721, 690}, .caption = "Election", .frCaption = ""});
  g.label({.name = "S28_239", .at = {580, 321}, .size = {120, 12}, .text = "Year Month Day", .frText = "Year Month Day", .hAlign = 3});
  g.label({.name = "S28_240", .at = {52, 328}, .size = {474, 16}, .text = "Date filed (do not use this area)",
           .frText = "Date filed (for departmental use only)", .underline = true});
  lineNumberBox(g, {539, 328}, "010", {27, 15});
  g.label({.name = "S28_242", .at = {52, 352}, .size = {474, 16}, .text = "Is this an amended election?",
           .frText = "Is this an amended election?", .underline = true});
  lineNumberBox(g, {539, 352}, "020", {27, 15});
  g.label({.name = "S28_244", .at = {580, 352}, .size = {45, 15}, .text = "1 Yes", .frText = "1 Yes", .hAlign = 3});
  g.radio({.name = "S28Line20", .group = "S28_5gp", .at = {629, 352}, .tabIndex = 48, .dataEntry = true, .calculated = false});
  g.label({.name = "S28_245", .at = {650, 352}, .size = {40, 15}, .text = "2 No", .frText = "2 No"});
  g.radio({.name = "S28_5", .group = "S28_5gp", .at = {698, 352}, .script = &S::S28_S28_5_Script, .tabIndex = 50, .dataEntry = false,
           .calculated = true});
  g.hidden({.name = "S28_6", .at = {780, 352}, .script = &S::S28_S28_6_Script, .format = Formats::NumericFormatter2()});
  lineNumberBox(g, {58, 382}, "030", {27, 15});
  g.label({.name = "S28_248", .at = {90, 382}, .size = {300, 15}, .text = "Name of the third corporation",
           .frText = "Name of the third corporation"});
  lineNumberBox(g, {417, 382}, "040", {27, 15});
  g.label({.name = "S28_250", .at = {447, 382}, .size = {110, 15}, .text = "Business Number", .frText = "Business Number", .hAlign = 2});
  lineNumberBox(g, {569, 382}, "050", {27, 15});
  g.label({.name = "S28_252", .at = {600, 382}, .size = {160, 15}, .text = "Taxation year end", .frText = "Taxation year end",
           .hAlign = 2});
  g.scriptLabel({.name = "S28_253", .at = {72, 397}, .size = {340, 15}, .text = "{0}", .frText = "{0}",
                 .script = &S::S28_S28_253_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S28_254", .at = {465, 397}, .size = {100, 15}, .text = "{0}", .frText = "{0}",
                 .script = &S::S28_S28_254_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "seeCalc842", .at = {605, 397}, .size = {151, 16}, .script = &S::S28_seeCalc842_Script, .tabIndex = 63,
           .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .format = Formats::DateFormatter5()});
  g.hidden({.name = "S28_7", .at = {780, 382}, .script = &S::S28_S28_7_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S28_8", .at = {780, 399}, .script = &S::S28_S28_8_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S28_9", .at = {780, 416}, .script = &S::S28_S28_9_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S28_10", .at = {780, 433}, .script = &S::S28_S28_10_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S28_11", .at = {780, 450}, .script = &S::S28_S28_11_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S28_12", .at = {780, 467}, .script = &S::S28_S28_12_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S28_258", .at = {532, 423}, .size = {118, 64}, .font = Fonts::Font2(),
           .text = "Business Number (if a corporation is not registered, enter \"NR\")", .frText = "Business Number", .hAlign = 2});
  g.label({.name = "S28_257", .at = {112, 434}, .size = {375, 32}, .font = Fonts::Font2(),
           .text = "Name of each corporation that would, but for this election, be deemed to be associated with each other",
           .frText = "Names of all corporations that would, ", .hAlign = 2});
  g.label({.name = "seeLabel362", .at = {663, 425}, .size = {99, 52}, .font = Fonts::Font2(), .text = "Check if a corporation is not registered,",
           .frText = "enter \"NR\")", .hAlign = 2});
  lineNumberBox(g, {285, 487}, "100", {27, 15});
  lineNumberBox(g, {587, 487}, "200", {27, 15});
  g.hidden({.name = "S28Error", .at = {780, 487}, .script = &S::S28_S28Error_Script, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S28_ValidBN", .at = {780, 504}, .script = &S::S28_S28_ValidBN_Script, .format = Formats::NumericFormatter2()});
}

void addFooter(PageBuilder& g) {
  g.field({.name = "S28_216", .at = {318, 994}, .size = {190, 16}, .font = Fonts::Font7(), .script = &S::S28_S28_216_Script,
           .tabIndex = 272, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S28_217", .at = {780, 994}, .script = &S::S28_S28_217_Script, .format = Formats::NumericFormatter2()});
  g.label({.name = "S28_267", .at = {48, 1017}, .size = {107, 15}, .font = Fonts::Font7(), .text = "T2 SCH 28 E (18)",
           .frText = "Orvanta T2S(28)"});
  g.label({.name = "seeLabel363", .at = {185, 1017}, .size = {450, 15}, .font = Fonts::Font7(),
           .text = "(Ce formulaire est disponible en français.)", .frText = "Orvanta T2S(28)"});
}

void addLines(PageBuilder& g) {
  g.line({.from = {49, 378}, .to = {769, 378}});
  g.line({.from = {48, 421}, .to = {768, 421}});
  g.line({.from = {525, 422}, .to = {525, 989}});
  g.line({.from = {49, 506}, .to = {770, 506}});
  g.line({.from = {605, 412}, .to = {756, 412}});
  for (int row = 0; row < 20; ++row) {
    const int y = 526 + 24 * row;
    g.line({.from = {73, y}, .to = {103, y}, .frTo = At{154, y}});
  }
}

}  // namespace

morvane::Page* S28T22025::S28_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S28_217", .Name = "S28", .Title = "S28 Not associated", .FTitle = "A28 Non associé",
                      .Tooltip = "S28 Not associated", .FTooltip = "A28 Non associé"});
  addHeading(g);
  addElection(g);
  addRows(g);
  addFooter(g);
  addLines(g);
  return g.page();
}

}  // namespace sabrenix
