// Schedule 12, page 7: the second country table of Part 7, its deduction
// and the hidden filing image of pages 8 and 9, drawn over page 7 of the
// schedule's background.
#include "federal/SCH12_7T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH12_7T22025;

namespace {

enum class Kind { Country, Entry, Subtotal, Calc };

// One cell of a country row: column 1 to 9 (1 to 5 in data group
// "S12Part7C", 7 to 9 in "S12Part7D"; the subtotal in column 6 in neither),
// row 1 to 5.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  Kind kind;
  int column;
  int row;
};

// clang-format off
const Cell kRows[] = {
  { "S12Line6511", nullptr,                         Kind::Country,  1, 1 },
  { "S12Line6501", nullptr,                         Kind::Entry,    2, 1 },
  { "S12Line6551", nullptr,                         Kind::Entry,    3, 1 },
  { "S12Line6601", nullptr,                         Kind::Entry,    4, 1 },
  { "S12Line6651", nullptr,                         Kind::Entry,    5, 1 },
  { "SCH12_6_100", &S::SCH12_7_SCH12_6_100_Script,  Kind::Subtotal, 6, 1 },
  { "S12Line6701", nullptr,                         Kind::Entry,    7, 1 },
  { "SCH12_6_103", &S::SCH12_7_SCH12_6_103_Script,  Kind::Calc,     8, 1 },
  { "S12Line6801", nullptr,                         Kind::Entry,    9, 1 },
  { "S12Line6512", nullptr,                         Kind::Country,  1, 2 },
  { "S12Line6502", nullptr,                         Kind::Entry,    2, 2 },
  { "S12Line6552", nullptr,                         Kind::Entry,    3, 2 },
  { "S12Line6602", nullptr,                         Kind::Entry,    4, 2 },
  { "S12Line6652", nullptr,                         Kind::Entry,    5, 2 },
  { "SCH12_6_106", &S::SCH12_7_SCH12_6_106_Script,  Kind::Subtotal, 6, 2 },
  { "S12Line6702", nullptr,                         Kind::Entry,    7, 2 },
  { "SCH12_6_109", &S::SCH12_7_SCH12_6_109_Script,  Kind::Calc,     8, 2 },
  { "S12Line6802", nullptr,                         Kind::Entry,    9, 2 },
  { "S12Line6513", nullptr,                         Kind::Country,  1, 3 },
  { "S12Line6503", nullptr,                         Kind::Entry,    2, 3 },
  { "S12Line6553", nullptr,                         Kind::Entry,    3, 3 },
  { "S12Line6603", nullptr,                         Kind::Entry,    4, 3 },
  { "S12Line6653", nullptr,                         Kind::Entry,    5, 3 },
  { "SCH12_6_112", &S::SCH12_7_SCH12_6_112_Script,  Kind::Subtotal, 6, 3 },
  { "S12Line6703", nullptr,                         Kind::Entry,    7, 3 },
  { "SCH12_6_115", &S::SCH12_7_SCH12_6_115_Script,  Kind::Calc,     8, 3 },
  { "S12Line6803", nullptr,                         Kind::Entry,    9, 3 },
  { "S12Line6514", nullptr,                         Kind::Country,  1, 4 },
  { "S12Line6504", nullptr,                         Kind::Entry,    2, 4 },
  { "S12Line6554", nullptr,                         Kind::Entry,    3, 4 },
  { "S12Line6604", nullptr,                         Kind::Entry,    4, 4 },
  { "S12Line6654", nullptr,                         Kind::Entry,    5, 4 },
  { "SCH12_6_118", &S::SCH12_7_SCH12_6_118_Script,  Kind::Subtotal, 6, 4 },
  { "S12Line6704", nullptr,                         Kind::Entry,    7, 4 },
  { "SCH12_6_121", &S::SCH12_7_SCH12_6_121_Script,  Kind::Calc,     8, 4 },
  { "S12Line6804", nullptr,                         Kind::Entry,    9, 4 },
  { "S12Line6515", nullptr,                         Kind::Country,  1, 5 },
  { "S12Line6505", nullptr,                         Kind::Entry,    2, 5 },
  { "S12Line6555", nullptr,                         Kind::Entry,    3, 5 },
  { "S12Line6605", nullptr,                         Kind::Entry,    4, 5 },
  { "S12Line6655", nullptr,                         Kind::Entry,    5, 5 },
  { "SCH12_6_124", &S::SCH12_7_SCH12_6_124_Script,  Kind::Subtotal, 6, 5 },
  { "S12Line6705", nullptr,                         Kind::Entry,    7, 5 },
  { "SCH12_6_127", &S::SCH12_7_SCH12_6_127_Script,  Kind::Calc,     8, 5 },
  { "S12Line6805", nullptr,                         Kind::Entry,    9, 5 },
};
// clang-format on

// English: one line a row, 20 apart from 248. French: section C above
// section D, rows 16 apart from 511 and 639.
constexpr int kX[] = {0, 78, 256, 353, 450, 544, 641, 735, 836, 932};
constexpr int kFrX[] = {0, 47, 205, 365, 519, 672, 205, 365, 519, 672};
constexpr int kFieldIndex[] = {0, 1, 2, 3, 4, 5, 0, 1, 3, 4};
constexpr int kTabStart[] = {0, 30, 44, 55, 66, 77};

constexpr bool inSectionC(int column) { return column <= 5; }
constexpr int rowY(int row) { return 248 + 20 * (row - 1); }
constexpr int rowFrY(int column, int row) { return (inSectionC(column) ? 511 : 639) + 16 * (row - 1); }
// Row 2's country keeps index 43; its other cells follow from 45.
constexpr int tabIndexOf(int column, int row) { return row == 2 && column == 1 ? 43 : kTabStart[row] + column - 1; }

const morvane::Formatter* formatOf(Kind kind) {
  if (kind == Kind::Country) return Formats::TextFormatter1();
  return kind == Kind::Entry ? Formats::CurrencyFormatter1() : Formats::CurrencyFormatter2();
}

std::optional<morvane::TableCell> tableCellOf(const Cell& cell) {
  if (cell.kind == Kind::Subtotal) return std::nullopt;
  return morvane::TableCell{.DataGroupName = inSectionC(cell.column) ? "S12Part7C" : "S12Part7D", .FieldIndex = kFieldIndex[cell.column],
                            .GroupOrigin = cell.column == 1 || cell.column == 7, .RecordNumber = cell.row - 1};
}

}  // namespace

morvane::Page* SCH12_7T22025::SCH12_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816,
                      .PrintSelector = "SCH12_7_129", .Name = "SCH12_7", .PdfFile = "T2S12E.pdf", .PdfIndex = 7,
                      .FrPdfFile = "T2S12F.pdf", .frPdfIndex = 7, .Title = "S12 Resources 7", .FTitle = "A12 Ressources 7",
                      .Tooltip = "S12 Resources 7", .FTooltip = "A12 Ressources 7"});
  // Page 8's total balance and the filing image of pages 8 and 9, hidden at the left.
  g.hidden({.name = "SCH12_7_63", .at = {1, 5}, .script = &SCH12_7_SCH12_7_63_Script});
  g.hidden({.name = "SCH12_7_131", .at = {1, 22}, .script = &SCH12_7_SCH12_7_131_Script});
  g.hidden({.name = "SCH12_7_132", .at = {1, 39}, .copyOf = "SCH12_8.S12Line7011", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_133", .at = {1, 56}, .copyOf = "SCH12_8.S12Line7001"});
  g.hidden({.name = "SCH12_7_134", .at = {1, 73}, .copyOf = "SCH12_8.S12Line7051"});
  g.hidden({.name = "SCH12_7_135", .at = {1, 90}, .copyOf = "SCH12_8.S12Line7101"});
  g.hidden({.name = "SCH12_7_136", .at = {1, 107}, .copyOf = "SCH12_8.S12Line7111"});
  g.hidden({.name = "SCH12_7_137", .at = {1, 124}, .copyOf = "SCH12_8.S12Line7151"});
  g.hidden({.name = "SCH12_7_138", .at = {1, 141}, .copyOf = "SCH12_8.S12Line7201"});
  g.hidden({.name = "SCH12_7_139", .at = {1, 158}, .copyOf = "SCH12_8.SCH12_7_37"});
  g.hidden({.name = "SCH12_7_140", .at = {1, 175}, .copyOf = "SCH12_8.S12Line7301"});
  g.hidden({.name = "SCH12_7_141", .at = {1, 192}, .copyOf = "SCH12_7.SCH12_7_132", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_142", .at = {1, 209}, .script = &SCH12_7_SCH12_7_142_Script});
  g.hidden({.name = "SCH12_7_143", .at = {1, 226}, .copyOf = "SCH12_8.S12Line7012", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_144", .at = {1, 243}, .copyOf = "SCH12_8.S12Line7002"});
  g.hidden({.name = "SCH12_7_145", .at = {1, 260}, .copyOf = "SCH12_8.S12Line7052"});
  g.hidden({.name = "SCH12_7_146", .at = {1, 277}, .copyOf = "SCH12_8.S12Line7102"});
  g.hidden({.name = "SCH12_7_147", .at = {1, 294}, .copyOf = "SCH12_8.S12Line7112"});
  g.hidden({.name = "SCH12_7_148", .at = {1, 311}, .copyOf = "SCH12_8.S12Line7152"});
  g.hidden({.name = "SCH12_7_149", .at = {1, 328}, .copyOf = "SCH12_8.S12Line7202"});
  g.hidden({.name = "SCH12_7_150", .at = {1, 345}, .copyOf = "SCH12_8.SCH12_7_43"});
  g.hidden({.name = "SCH12_7_151", .at = {1, 362}, .copyOf = "SCH12_8.S12Line7302"});
  g.hidden({.name = "SCH12_7_152", .at = {1, 379}, .copyOf = "SCH12_7.SCH12_7_143", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_153", .at = {1, 396}, .script = &SCH12_7_SCH12_7_153_Script});
  g.hidden({.name = "SCH12_7_154", .at = {1, 413}, .copyOf = "SCH12_8.S12Line7013", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_155", .at = {1, 430}, .copyOf = "SCH12_8.S12Line7003"});
  g.hidden({.name = "SCH12_7_156", .at = {1, 447}, .copyOf = "SCH12_8.S12Line7053"});
  g.hidden({.name = "SCH12_7_157", .at = {1, 464}, .copyOf = "SCH12_8.S12Line7103"});
  g.hidden({.name = "SCH12_7_158", .at = {1, 481}, .copyOf = "SCH12_8.S12Line7113"});
  g.hidden({.name = "SCH12_7_159", .at = {1, 498}, .copyOf = "SCH12_8.S12Line7153"});
  g.hidden({.name = "SCH12_7_160", .at = {1, 515}, .copyOf = "SCH12_8.S12Line7203"});
  g.hidden({.name = "SCH12_7_161", .at = {1, 532}, .copyOf = "SCH12_8.SCH12_7_49"});
  g.hidden({.name = "SCH12_7_162", .at = {1, 549}, .copyOf = "SCH12_8.S12Line7303"});
  g.hidden({.name = "SCH12_7_163", .at = {1, 566}, .copyOf = "SCH12_7.SCH12_7_154", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_164", .at = {1, 583}, .script = &SCH12_7_SCH12_7_164_Script});
  g.hidden({.name = "SCH12_7_165", .at = {1, 600}, .copyOf = "SCH12_8.S12Line7014", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_166", .at = {1, 617}, .copyOf = "SCH12_8.S12Line7004"});
  g.hidden({.name = "SCH12_7_167", .at = {1, 634}, .copyOf = "SCH12_8.S12Line7054"});
  g.hidden({.name = "SCH12_7_168", .at = {1, 651}, .copyOf = "SCH12_8.S12Line7104"});
  g.hidden({.name = "SCH12_7_169", .at = {1, 668}, .copyOf = "SCH12_8.S12Line7114"});
  g.hidden({.name = "SCH12_7_170", .at = {1, 685}, .copyOf = "SCH12_8.S12Line7154"});
  g.hidden({.name = "SCH12_7_171", .at = {1, 702}, .copyOf = "SCH12_8.S12Line7204"});
  g.hidden({.name = "SCH12_7_172", .at = {1, 719}, .copyOf = "SCH12_8.SCH12_7_55"});
  g.hidden({.name = "SCH12_7_173", .at = {1, 736}, .copyOf = "SCH12_8.S12Line7304"});
  g.hidden({.name = "SCH12_7_174", .at = {1, 753}, .copyOf = "SCH12_7.SCH12_7_165", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_175", .at = {1, 770}, .script = &SCH12_7_SCH12_7_175_Script});
  g.hidden({.name = "SCH12_7_176", .at = {33, 22}, .copyOf = "SCH12_8.S12Line7015", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_177", .at = {33, 39}, .copyOf = "SCH12_8.S12Line7005"});
  g.hidden({.name = "SCH12_7_178", .at = {33, 56}, .copyOf = "SCH12_8.S12Line7055"});
  g.hidden({.name = "SCH12_7_179", .at = {33, 73}, .copyOf = "SCH12_8.S12Line7105"});
  g.hidden({.name = "SCH12_7_180", .at = {33, 90}, .copyOf = "SCH12_8.S12Line7115"});
  g.hidden({.name = "SCH12_7_181", .at = {33, 107}, .copyOf = "SCH12_8.S12Line7155"});
  g.hidden({.name = "SCH12_7_182", .at = {33, 124}, .copyOf = "SCH12_8.S12Line7205"});
  g.hidden({.name = "SCH12_7_183", .at = {33, 141}, .copyOf = "SCH12_8.SCH12_7_61"});
  g.hidden({.name = "SCH12_7_184", .at = {33, 158}, .copyOf = "SCH12_8.S12Line7305"});
  g.hidden({.name = "SCH12_7_185", .at = {33, 175}, .copyOf = "SCH12_7.SCH12_7_176", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_186", .at = {33, 192}, .script = &SCH12_7_SCH12_7_186_Script});
  g.hidden({.name = "SCH12_7_187", .at = {33, 209}, .copyOf = "SCH12_9.S12Line7511", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_188", .at = {33, 226}, .copyOf = "SCH12_9.S12Line7501"});
  g.hidden({.name = "SCH12_7_189", .at = {33, 243}, .copyOf = "SCH12_9.S12Line7551"});
  g.hidden({.name = "SCH12_7_190", .at = {33, 260}, .copyOf = "SCH12_9.S12Line7601"});
  g.hidden({.name = "SCH12_7_191", .at = {33, 277}, .copyOf = "SCH12_9.S12Line7651"});
  g.hidden({.name = "SCH12_7_192", .at = {33, 294}, .copyOf = "SCH12_9.S12Line7701"});
  g.hidden({.name = "SCH12_7_193", .at = {33, 311}, .copyOf = "SCH12_9.SCH12_7_101"});
  g.hidden({.name = "SCH12_7_194", .at = {33, 328}, .copyOf = "SCH12_9.S12Line7801"});
  g.hidden({.name = "SCH12_7_195", .at = {33, 345}, .copyOf = "SCH12_7.SCH12_7_187", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_196", .at = {33, 362}, .script = &SCH12_7_SCH12_7_196_Script});
  g.hidden({.name = "SCH12_7_197", .at = {33, 379}, .copyOf = "SCH12_9.S12Line7512", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_198", .at = {33, 396}, .copyOf = "SCH12_9.S12Line7502"});
  g.hidden({.name = "SCH12_7_199", .at = {33, 413}, .copyOf = "SCH12_9.S12Line7552"});
  g.hidden({.name = "SCH12_7_200", .at = {33, 430}, .copyOf = "SCH12_9.S12Line7602"});
  g.hidden({.name = "SCH12_7_201", .at = {33, 447}, .copyOf = "SCH12_9.S12Line7652"});
  g.hidden({.name = "SCH12_7_202", .at = {33, 464}, .copyOf = "SCH12_9.S12Line7702"});
  g.hidden({.name = "SCH12_7_203", .at = {33, 481}, .copyOf = "SCH12_9.SCH12_7_106"});
  g.hidden({.name = "SCH12_7_204", .at = {33, 498}, .copyOf = "SCH12_9.S12Line7802"});
  g.hidden({.name = "SCH12_7_205", .at = {33, 515}, .copyOf = "SCH12_7.SCH12_7_197", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_206", .at = {33, 532}, .script = &SCH12_7_SCH12_7_206_Script});
  g.hidden({.name = "SCH12_7_207", .at = {33, 549}, .copyOf = "SCH12_9.S12Line7513", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_208", .at = {33, 566}, .copyOf = "SCH12_9.S12Line7503"});
  g.hidden({.name = "SCH12_7_209", .at = {33, 583}, .copyOf = "SCH12_9.S12Line7553"});
  g.hidden({.name = "SCH12_7_210", .at = {33, 600}, .copyOf = "SCH12_9.S12Line7603"});
  g.hidden({.name = "SCH12_7_211", .at = {33, 617}, .copyOf = "SCH12_9.S12Line7653"});
  g.hidden({.name = "SCH12_7_212", .at = {33, 634}, .copyOf = "SCH12_9.S12Line7703"});
  g.hidden({.name = "SCH12_7_213", .at = {33, 651}, .copyOf = "SCH12_9.SCH12_7_111"});
  g.hidden({.name = "SCH12_7_214", .at = {33, 668}, .copyOf = "SCH12_9.S12Line7803"});
  g.hidden({.name = "SCH12_7_215", .at = {33, 685}, .copyOf = "SCH12_7.SCH12_7_207", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_216", .at = {33, 702}, .script = &SCH12_7_SCH12_7_216_Script});
  g.hidden({.name = "SCH12_7_217", .at = {33, 719}, .copyOf = "SCH12_9.S12Line7514", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_218", .at = {33, 736}, .copyOf = "SCH12_9.S12Line7504"});
  g.hidden({.name = "SCH12_7_219", .at = {33, 753}, .copyOf = "SCH12_9.S12Line7554"});
  g.hidden({.name = "SCH12_7_220", .at = {33, 770}, .copyOf = "SCH12_9.S12Line7604"});
  g.hidden({.name = "SCH12_7_221", .at = {65, 22}, .copyOf = "SCH12_9.S12Line7654"});
  g.hidden({.name = "SCH12_7_222", .at = {65, 39}, .copyOf = "SCH12_9.S12Line7704"});
  g.hidden({.name = "SCH12_7_223", .at = {65, 56}, .copyOf = "SCH12_9.SCH12_7_116"});
  g.hidden({.name = "SCH12_7_224", .at = {65, 73}, .copyOf = "SCH12_9.S12Line7804"});
  g.hidden({.name = "SCH12_7_225", .at = {65, 90}, .copyOf = "SCH12_7.SCH12_7_217", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_226", .at = {65, 107}, .script = &SCH12_7_SCH12_7_226_Script});
  g.hidden({.name = "SCH12_7_227", .at = {65, 124}, .copyOf = "SCH12_9.S12Line7515", .format = Formats::TextFormatter1()});
  g.hidden({.name = "SCH12_7_228", .at = {65, 141}, .copyOf = "SCH12_9.S12Line7505"});
  g.hidden({.name = "SCH12_7_229", .at = {65, 158}, .copyOf = "SCH12_9.S12Line7555"});
  g.hidden({.name = "SCH12_7_230", .at = {65, 175}, .copyOf = "SCH12_9.S12Line7605"});
  g.hidden({.name = "SCH12_7_231", .at = {65, 192}, .copyOf = "SCH12_9.S12Line7655"});
  g.hidden({.name = "SCH12_7_232", .at = {65, 209}, .copyOf = "SCH12_9.S12Line7705"});
  g.hidden({.name = "SCH12_7_233", .at = {65, 226}, .copyOf = "SCH12_9.SCH12_7_121"});
  g.hidden({.name = "SCH12_7_234", .at = {65, 243}, .copyOf = "SCH12_9.S12Line7805"});
  g.hidden({.name = "SCH12_7_235", .at = {65, 260}, .copyOf = "SCH12_7.SCH12_7_227", .format = Formats::TextFormatter1()});
  for (const Cell& cell : kRows) {
    const bool country = cell.kind == Kind::Country;
    const bool keyed = country || cell.kind == Kind::Entry;
    g.field({.name = cell.name, .at = {kX[cell.column], rowY(cell.row)}, .frAt = At{kFrX[cell.column], rowFrY(cell.column, cell.row)},
             .size = {country ? 140 : 80, 16}, .frSize = Size{country ? 107 : 80, 16}, .font = Fonts::Font3(), .script = cell.script,
             .tabIndex = tabIndexOf(cell.column, cell.row), .dataEntry = keyed, .calculated = !keyed, .zeroSuppress = !country,
             .hAlign = country ? 1 : 3, .vAlign = keyed && !country ? 3 : 2, .cell = tableCellOf(cell), .format = formatOf(cell.kind)});
  }
  g.label({.name = "SCH12_6_242", .at = {181, 268}, .frAt = At{127, 527}, .size = {11, 15}, .font = Fonts::Font3(), .text = "`",
           .frText = "•"});
  g.field({.name = "SCH12_6_131", .at = {735, 447}, .frAt = At{365, 719}, .size = {80, 16}, .font = Fonts::Font3(),
           .script = &SCH12_7_SCH12_6_131_Script, .tabIndex = 100, .vAlign = 2});
  g.hidden({.name = "SCH12_7_129", .at = {1, 787}, .copyOf = "S12.PrintResources"});
  g.field({.name = "SCH12_7_130", .at = {484, 787}, .frAt = At{659, 1023}, .size = {190, 16}, .frSize = Size{53, 16}, .font = Fonts::Font3(),
           .script = &SCH12_7_SCH12_7_130_Script, .tabIndex = 155, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
