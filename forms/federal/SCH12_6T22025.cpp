// Schedule 12, page 6: the first country table of Part 7, its deduction and
// the hidden filing image, drawn over page 6 of the schedule's background.
#include "federal/SCH12_6T22025.h"

#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH12_6T22025;

namespace {

enum class Kind { Country, Entry, Calc };

// One cell of a country row: column 1 to 9 (1 to 5 in data group
// "S12Part7A", 6 to 9 in "S12Part7B"), row 1 to 5.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int column;
  int row;
};

// clang-format off
const Cell kRows[] = {
  { "S12Line6011", nullptr,                         Kind::Country, 1, 1 },
  { "S12Line6001", nullptr,                         Kind::Entry,   2, 1 },
  { "S12Line6101", nullptr,                         Kind::Entry,   3, 1 },
  { "S12Line6111", nullptr,                         Kind::Entry,   4, 1 },
  { "S12Line6151", nullptr,                         Kind::Entry,   5, 1 },
  { "SCH12_6_34",  &S::SCH12_6_SCH12_6_34_Script,   Kind::Calc,    6, 1 },
  { "S12Line6201", nullptr,                         Kind::Entry,   7, 1 },
  { "SCH12_6_37",  &S::SCH12_6_SCH12_6_37_Script,   Kind::Calc,    8, 1 },
  { "S12Line6301", nullptr,                         Kind::Entry,   9, 1 },
  { "S12Line6012", nullptr,                         Kind::Country, 1, 2 },
  { "S12Line6002", nullptr,                         Kind::Entry,   2, 2 },
  { "S12Line6102", nullptr,                         Kind::Entry,   3, 2 },
  { "S12Line6112", nullptr,                         Kind::Entry,   4, 2 },
  { "S12Line6152", nullptr,                         Kind::Entry,   5, 2 },
  { "SCH12_6_40",  &S::SCH12_6_SCH12_6_40_Script,   Kind::Calc,    6, 2 },
  { "S12Line6202", nullptr,                         Kind::Entry,   7, 2 },
  { "SCH12_6_43",  &S::SCH12_6_SCH12_6_43_Script,   Kind::Calc,    8, 2 },
  { "S12Line6302", nullptr,                         Kind::Entry,   9, 2 },
  { "S12Line6013", nullptr,                         Kind::Country, 1, 3 },
  { "S12Line6003", nullptr,                         Kind::Entry,   2, 3 },
  { "S12Line6103", nullptr,                         Kind::Entry,   3, 3 },
  { "S12Line6113", nullptr,                         Kind::Entry,   4, 3 },
  { "S12Line6153", nullptr,                         Kind::Entry,   5, 3 },
  { "SCH12_6_46",  &S::SCH12_6_SCH12_6_46_Script,   Kind::Calc,    6, 3 },
  { "S12Line6203", nullptr,                         Kind::Entry,   7, 3 },
  { "SCH12_6_49",  &S::SCH12_6_SCH12_6_49_Script,   Kind::Calc,    8, 3 },
  { "S12Line6303", nullptr,                         Kind::Entry,   9, 3 },
  { "S12Line6014", nullptr,                         Kind::Country, 1, 4 },
  { "S12Line6004", nullptr,                         Kind::Entry,   2, 4 },
  { "S12Line6104", nullptr,                         Kind::Entry,   3, 4 },
  { "S12Line6114", nullptr,                         Kind::Entry,   4, 4 },
  { "S12Line6154", nullptr,                         Kind::Entry,   5, 4 },
  { "SCH12_6_52",  &S::SCH12_6_SCH12_6_52_Script,   Kind::Calc,    6, 4 },
  { "S12Line6204", nullptr,                         Kind::Entry,   7, 4 },
  { "SCH12_6_55",  &S::SCH12_6_SCH12_6_55_Script,   Kind::Calc,    8, 4 },
  { "S12Line6304", nullptr,                         Kind::Entry,   9, 4 },
  { "S12Line6015", nullptr,                         Kind::Country, 1, 5 },
  { "S12Line6005", nullptr,                         Kind::Entry,   2, 5 },
  { "S12Line6105", nullptr,                         Kind::Entry,   3, 5 },
  { "S12Line6115", nullptr,                         Kind::Entry,   4, 5 },
  { "S12Line6155", nullptr,                         Kind::Entry,   5, 5 },
  { "SCH12_6_58",  &S::SCH12_6_SCH12_6_58_Script,   Kind::Calc,    6, 5 },
  { "S12Line6205", nullptr,                         Kind::Entry,   7, 5 },
  { "SCH12_6_61",  &S::SCH12_6_SCH12_6_61_Script,   Kind::Calc,    8, 5 },
  { "S12Line6305", nullptr,                         Kind::Entry,   9, 5 },
};
// clang-format on

// English: columns side by side, rows 20 apart from 292. French: section B
// under columns 2 to 5 of section A, rows 16 apart from 175 and 303.
constexpr int kX[] = {0, 78, 264, 360, 457, 552, 649, 744, 841, 938};
constexpr int kFrX[] = {0, 47, 205, 365, 519, 672, 205, 365, 519, 672};
constexpr int kFieldIndex[] = {0, 1, 2, 3, 4, 5, 1, 2, 4, 5};
constexpr int kTabStart[] = {0, 36, 47, 58, 69, 82};

constexpr bool inSectionA(int column) { return column <= 5; }
constexpr int rowY(int row) { return 292 + 20 * (row - 1); }
constexpr int rowFrY(int column, int row) { return (inSectionA(column) ? 175 : 303) + 16 * (row - 1); }

const morvane::Formatter* formatOf(Kind kind) {
  if (kind == Kind::Country) return Formats::TextFormatter1();
  return kind == Kind::Entry ? Formats::CurrencyFormatter1() : Formats::CurrencyFormatter2();
}

}  // namespace

morvane::Page* SCH12_6T22025::SCH12_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "SCH12_6_139", .Name = "SCH12_6", .PdfFile = "T2S12E.pdf", .PdfIndex = 6,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 6, .Title = "S12 Resources 6", .FTitle = "A12 Ressources 6",
                      .Tooltip = "S12 Resources 6", .FTooltip = "A12 Ressources 6"});
  // Totals, flags and the filing image of both tables, hidden at the left.
  g.hidden({.name = "SCH12_6_39", .at = {1, 5}, .script = &SCH12_6_SCH12_6_39_Script});
  g.hidden({.name = "SCH12_6_188", .at = {33, 5}, .copyOf = "SCH12_6.S12Line6305"});
  g.hidden({.name = "SCH12_6_45", .at = {1, 22}, .script = &SCH12_6_SCH12_6_45_Script});
  g.hidden({.name = "SCH12_6_189", .at = {33, 22}, .copyOf = "SCH12_6.SCH12_6_181", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_51", .at = {1, 39}, .script = &SCH12_6_SCH12_6_51_Script});
  g.hidden({.name = "SCH12_6_190", .at = {33, 39}, .script = &SCH12_6_SCH12_6_190_Script});
  g.hidden({.name = "SCH12_6_57", .at = {1, 56}, .script = &SCH12_6_SCH12_6_57_Script});
  g.hidden({.name = "SCH12_6_191", .at = {33, 56}, .copyOf = "SCH12_7.S12Line6511", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_63", .at = {1, 73}, .script = &SCH12_6_SCH12_6_63_Script});
  g.hidden({.name = "SCH12_6_192", .at = {33, 72}, .copyOf = "SCH12_7.S12Line6501"});
  g.hidden({.name = "SCH12_6_64", .at = {1, 90}, .script = &SCH12_6_SCH12_6_64_Script});
  g.hidden({.name = "SCH12_6_193", .at = {33, 90}, .copyOf = "SCH12_7.S12Line6551"});
  g.hidden({.name = "SCH12_6_67", .at = {1, 107}, .script = &SCH12_6_SCH12_6_67_Script});
  g.hidden({.name = "SCH12_6_194", .at = {33, 107}, .copyOf = "SCH12_7.S12Line6601"});
  g.hidden({.name = "SCH12_6_105", .at = {1, 124}, .script = &SCH12_6_SCH12_6_105_Script});
  g.hidden({.name = "SCH12_6_195", .at = {33, 124}, .copyOf = "SCH12_7.S12Line6651"});
  g.hidden({.name = "SCH12_6_111", .at = {1, 141}, .script = &SCH12_6_SCH12_6_111_Script});
  g.hidden({.name = "SCH12_6_196", .at = {33, 141}, .copyOf = "SCH12_7.S12Line6701"});
  g.hidden({.name = "SCH12_6_117", .at = {1, 158}, .script = &SCH12_6_SCH12_6_117_Script});
  g.hidden({.name = "SCH12_6_197", .at = {33, 158}, .copyOf = "SCH12_7.SCH12_6_103"});
  g.hidden({.name = "SCH12_6_123", .at = {1, 175}, .script = &SCH12_6_SCH12_6_123_Script});
  g.hidden({.name = "SCH12_6_198", .at = {33, 175}, .copyOf = "SCH12_7.S12Line6801"});
  g.hidden({.name = "SCH12_6_129", .at = {1, 192}, .script = &SCH12_6_SCH12_6_129_Script});
  g.hidden({.name = "SCH12_6_199", .at = {33, 192}, .copyOf = "SCH12_6.SCH12_6_191", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_130", .at = {1, 209}, .script = &SCH12_6_SCH12_6_130_Script});
  g.hidden({.name = "SCH12_6_200", .at = {33, 209}, .script = &SCH12_6_SCH12_6_200_Script});
  g.hidden({.name = "SCH12_6_133", .at = {1, 226}, .script = &SCH12_6_SCH12_6_133_Script});
  g.hidden({.name = "SCH12_6_201", .at = {33, 226}, .copyOf = "SCH12_7.S12Line6512", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S12Part7Used", .at = {1, 243}, .script = &SCH12_6_S12Part7Used_Script});
  g.hidden({.name = "SCH12_6_202", .at = {33, 243}, .copyOf = "SCH12_7.S12Line6502"});
  g.hidden({.name = "SCH12_6_203", .at = {33, 260}, .copyOf = "SCH12_7.S12Line6552"});
  g.hidden({.name = "SCH12_6_140", .at = {1, 277}, .script = &SCH12_6_SCH12_6_140_Script});
  g.hidden({.name = "SCH12_6_204", .at = {33, 277}, .copyOf = "SCH12_7.S12Line6602"});
  g.hidden({.name = "SCH12_6_141", .at = {1, 294}, .copyOf = "SCH12_6.S12Line6011", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_205", .at = {33, 294}, .copyOf = "SCH12_7.S12Line6652"});
  g.hidden({.name = "SCH12_6_142", .at = {1, 311}, .copyOf = "SCH12_6.S12Line6001"});
  g.hidden({.name = "SCH12_6_206", .at = {33, 311}, .copyOf = "SCH12_7.S12Line6702"});
  g.hidden({.name = "SCH12_6_143", .at = {1, 328}, .copyOf = "SCH12_6.S12Line6101"});
  g.hidden({.name = "SCH12_6_207", .at = {33, 328}, .copyOf = "SCH12_7.SCH12_6_109"});
  g.hidden({.name = "SCH12_6_144", .at = {1, 345}, .copyOf = "SCH12_6.S12Line6111"});
  g.hidden({.name = "SCH12_6_208", .at = {33, 345}, .copyOf = "SCH12_7.S12Line6802"});
  g.hidden({.name = "SCH12_6_145", .at = {1, 362}, .copyOf = "SCH12_6.S12Line6151"});
  g.hidden({.name = "SCH12_6_209", .at = {33, 362}, .copyOf = "SCH12_6.SCH12_6_201", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_146", .at = {1, 379}, .copyOf = "SCH12_6.S12Line6201"});
  g.hidden({.name = "SCH12_6_210", .at = {33, 379}, .script = &SCH12_6_SCH12_6_210_Script});
  g.hidden({.name = "SCH12_6_147", .at = {1, 396}, .copyOf = "SCH12_6.SCH12_6_37"});
  g.hidden({.name = "SCH12_6_211", .at = {33, 396}, .copyOf = "SCH12_7.S12Line6513", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_148", .at = {1, 413}, .copyOf = "SCH12_6.S12Line6301"});
  g.hidden({.name = "SCH12_6_212", .at = {33, 413}, .copyOf = "SCH12_7.S12Line6503"});
  g.hidden({.name = "SCH12_6_149", .at = {1, 430}, .copyOf = "SCH12_6.SCH12_6_141", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_213", .at = {33, 430}, .copyOf = "SCH12_7.S12Line6553"});
  g.hidden({.name = "SCH12_6_150", .at = {1, 447}, .script = &SCH12_6_SCH12_6_150_Script});
  g.hidden({.name = "SCH12_6_214", .at = {33, 447}, .copyOf = "SCH12_7.S12Line6603"});
  g.hidden({.name = "SCH12_6_151", .at = {1, 464}, .copyOf = "SCH12_6.S12Line6012", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_215", .at = {33, 464}, .copyOf = "SCH12_7.S12Line6653"});
  g.hidden({.name = "SCH12_6_152", .at = {1, 481}, .copyOf = "SCH12_6.S12Line6002"});
  g.hidden({.name = "SCH12_6_216", .at = {33, 481}, .copyOf = "SCH12_7.S12Line6703"});
  g.hidden({.name = "SCH12_6_153", .at = {1, 498}, .copyOf = "SCH12_6.S12Line6102"});
  g.hidden({.name = "SCH12_6_217", .at = {33, 498}, .copyOf = "SCH12_7.SCH12_6_115"});
  g.hidden({.name = "SCH12_6_154", .at = {1, 515}, .copyOf = "SCH12_6.S12Line6112"});
  g.hidden({.name = "SCH12_6_218", .at = {33, 515}, .copyOf = "SCH12_7.S12Line6803"});
  g.hidden({.name = "SCH12_6_155", .at = {1, 532}, .copyOf = "SCH12_6.S12Line6152"});
  g.hidden({.name = "SCH12_6_219", .at = {33, 532}, .copyOf = "SCH12_6.SCH12_6_211", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_156", .at = {1, 549}, .copyOf = "SCH12_6.S12Line6202"});
  g.hidden({.name = "SCH12_6_220", .at = {33, 549}, .script = &SCH12_6_SCH12_6_220_Script});
  g.hidden({.name = "SCH12_6_157", .at = {1, 566}, .copyOf = "SCH12_6.SCH12_6_43"});
  g.hidden({.name = "SCH12_6_221", .at = {33, 566}, .copyOf = "SCH12_7.S12Line6514", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_158", .at = {1, 583}, .copyOf = "SCH12_6.S12Line6302"});
  g.hidden({.name = "SCH12_6_222", .at = {33, 583}, .copyOf = "SCH12_7.S12Line6504"});
  g.hidden({.name = "SCH12_6_159", .at = {1, 600}, .copyOf = "SCH12_6.SCH12_6_151", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_223", .at = {33, 600}, .copyOf = "SCH12_7.S12Line6554"});
  g.hidden({.name = "SCH12_6_160", .at = {1, 617}, .script = &SCH12_6_SCH12_6_160_Script});
  g.hidden({.name = "SCH12_6_224", .at = {33, 617}, .copyOf = "SCH12_7.S12Line6604"});
  g.hidden({.name = "SCH12_6_161", .at = {1, 634}, .copyOf = "SCH12_6.S12Line6013", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_225", .at = {33, 634}, .copyOf = "SCH12_7.S12Line6654"});
  g.hidden({.name = "SCH12_6_162", .at = {1, 651}, .copyOf = "SCH12_6.S12Line6003"});
  g.hidden({.name = "SCH12_6_226", .at = {33, 651}, .copyOf = "SCH12_7.S12Line6704"});
  g.hidden({.name = "SCH12_6_163", .at = {1, 668}, .copyOf = "SCH12_6.S12Line6103"});
  g.hidden({.name = "SCH12_6_227", .at = {33, 668}, .copyOf = "SCH12_7.SCH12_6_121"});
  g.hidden({.name = "SCH12_6_171", .at = {74, 668}, .copyOf = "SCH12_6.S12Line6014", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_235", .at = {106, 668}, .copyOf = "SCH12_7.S12Line6655"});
  g.hidden({.name = "SCH12_6_164", .at = {1, 685}, .copyOf = "SCH12_6.S12Line6113"});
  g.hidden({.name = "SCH12_6_228", .at = {33, 685}, .copyOf = "SCH12_7.S12Line6804"});
  g.hidden({.name = "SCH12_6_172", .at = {74, 685}, .copyOf = "SCH12_6.S12Line6004"});
  g.hidden({.name = "SCH12_6_236", .at = {106, 685}, .copyOf = "SCH12_7.S12Line6705"});
  g.hidden({.name = "SCH12_6_180", .at = {138, 685}, .script = &SCH12_6_SCH12_6_180_Script});
  g.hidden({.name = "SCH12_6_165", .at = {1, 702}, .copyOf = "SCH12_6.S12Line6153"});
  g.hidden({.name = "SCH12_6_229", .at = {33, 702}, .copyOf = "SCH12_6.SCH12_6_221", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_173", .at = {74, 702}, .copyOf = "SCH12_6.S12Line6104"});
  g.hidden({.name = "SCH12_6_237", .at = {106, 702}, .copyOf = "SCH12_7.SCH12_6_127"});
  g.hidden({.name = "SCH12_6_181", .at = {138, 702}, .copyOf = "SCH12_6.S12Line6015", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_166", .at = {1, 719}, .copyOf = "SCH12_6.S12Line6203"});
  g.hidden({.name = "SCH12_6_230", .at = {33, 719}, .script = &SCH12_6_SCH12_6_230_Script});
  g.hidden({.name = "SCH12_6_174", .at = {74, 719}, .copyOf = "SCH12_6.S12Line6114"});
  g.hidden({.name = "SCH12_6_238", .at = {106, 719}, .copyOf = "SCH12_7.S12Line6805"});
  g.hidden({.name = "SCH12_6_182", .at = {138, 719}, .copyOf = "SCH12_6.S12Line6005"});
  g.hidden({.name = "SCH12_6_167", .at = {1, 736}, .copyOf = "SCH12_6.SCH12_6_49"});
  g.hidden({.name = "SCH12_6_231", .at = {33, 736}, .copyOf = "SCH12_7.S12Line6515", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_175", .at = {74, 736}, .copyOf = "SCH12_6.S12Line6154"});
  g.hidden({.name = "SCH12_6_239", .at = {106, 736}, .copyOf = "SCH12_6.SCH12_6_231", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_183", .at = {138, 736}, .copyOf = "SCH12_6.S12Line6105"});
  g.hidden({.name = "SCH12_6_168", .at = {1, 753}, .copyOf = "SCH12_6.S12Line6303"});
  g.hidden({.name = "SCH12_6_232", .at = {33, 753}, .copyOf = "SCH12_7.S12Line6505"});
  g.hidden({.name = "SCH12_6_176", .at = {74, 753}, .copyOf = "SCH12_6.S12Line6204"});
  g.hidden({.name = "SCH12_6_184", .at = {138, 753}, .copyOf = "SCH12_6.S12Line6115"});
  g.hidden({.name = "SCH12_6_169", .at = {1, 770}, .copyOf = "SCH12_6.SCH12_6_161", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_233", .at = {33, 770}, .copyOf = "SCH12_7.S12Line6555"});
  g.hidden({.name = "SCH12_6_177", .at = {74, 770}, .copyOf = "SCH12_6.SCH12_6_55"});
  g.hidden({.name = "SCH12_6_185", .at = {138, 770}, .copyOf = "SCH12_6.S12Line6155"});
  g.hidden({.name = "SCH12_6_170", .at = {1, 787}, .script = &SCH12_6_SCH12_6_170_Script});
  g.hidden({.name = "SCH12_6_234", .at = {33, 787}, .copyOf = "SCH12_7.S12Line6605"});
  g.hidden({.name = "SCH12_6_178", .at = {74, 787}, .copyOf = "SCH12_6.S12Line6304"});
  g.hidden({.name = "SCH12_6_186", .at = {138, 787}, .copyOf = "SCH12_6.S12Line6205"});
  g.hidden({.name = "SCH12_6_179", .at = {74, 804}, .copyOf = "SCH12_6.SCH12_6_171", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_6_187", .at = {138, 804}, .copyOf = "SCH12_6.SCH12_6_61"});
  for (const Cell& cell : kRows) {
    const bool country = cell.kind == Kind::Country;
    const bool keyed = cell.kind != Kind::Calc;
    g.field({.name = cell.name, .at = {kX[cell.column], rowY(cell.row)}, .frAt = At{kFrX[cell.column], rowFrY(cell.column, cell.row)},
             .size = {country ? 150 : 80, 16}, .frSize = Size{country ? 107 : 80, 16}, .font = Fonts::Font3(), .script = cell.script,
             .tabIndex = kTabStart[cell.row] + cell.column - 1, .dataEntry = keyed, .calculated = !keyed, .zeroSuppress = !country,
             .hAlign = country ? 1 : 3, .vAlign = keyed && !country ? 3 : 2,
             .cell = morvane::TableCell{.DataGroupName = inSectionA(cell.column) ? "S12Part7A" : "S12Part7B",
                                        .FieldIndex = kFieldIndex[cell.column], .GroupOrigin = cell.column == 1 || cell.column == 6,
                                        .RecordNumber = cell.row - 1},
             .format = formatOf(cell.kind)});
  }
  g.field({.name = "SCH12_6_65", .at = {744, 492}, .frAt = At{365, 383}, .size = {80, 16}, .font = Fonts::Font3(),
           .script = &SCH12_6_SCH12_6_65_Script, .tabIndex = 105, .vAlign = 2});
  g.field({.name = "SCH12_6_1", .at = {193, 766}, .frAt = At{33, 79}, .size = {53, 16}, .font = Fonts::Font2(),
           .script = &SCH12_6_SCH12_6_1_Script, .tabIndex = 156, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc462", .at = {450, 787}, .frAt = At{330, 967}, .size = {190, 16}, .font = Fonts::Font3(),
           .script = &SCH12_6_seeCalc462_Script, .tabIndex = 161, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "SCH12_6_139", .at = {895, 787}, .copyOf = "S12.PrintResources"});
  return g.page();
}

}  // namespace sabrenix
