// Schedule 54, page 1, "S54 LRIP": part 1, the table of dated designations
// of part 2, and the hidden copies of every table cell the filing reads.
// The elements stand in the order the form's tab order needs, so the filing
// copies fall between the cells they copy.
#include "federal/S54T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using morvane::TableCell;

namespace {

constexpr At kOffPage = {-1, 0};

// Columns of the part 2 table (200 to 250 on the upper band, 260 to 280 on
// the lower), and the top of each band; a row is 24 lower than the one above.
constexpr int kDateX = 58;
constexpr int k210X = 166;
constexpr int k220X = 272;
constexpr int k230X = 378;
constexpr int k240X = 484;
constexpr int k250X = 590;
constexpr int k260X = 380;
constexpr int k270X = 510;
constexpr int k280X = 640;
constexpr int kUpperY = 560;
constexpr int kLowerY = 740;
constexpr Size kCell = {96, 16};

constexpr int upperY(int row) { return kUpperY + 24 * row; }
constexpr int lowerY(int row) { return kLowerY + 24 * row; }
TableCell upper(int column, int row) { return TableCell{"S54Part2A", column, column == 1, row}; }
TableCell lower(int column, int row) { return TableCell{"S54Part2B", column, column == 1, row}; }

}  // namespace

morvane::Page* S54T22025::S54_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "PrintS54",
                      .Name = "S54", .PdfFile = "T2S54E.pdf", .PdfIndex = 1, .FrPdfFile = "T2S54F.pdf", .frPdfIndex = 1,
                      .Title = "S54 LRIP", .FTitle = "A54 CRTR", .Tooltip = "S54 LRIP", .FTooltip = "A54 CRTR"});
  const morvane::Formatter* flag = Formats::DefaultFormatter2();
  const morvane::Formatter* date = Formats::DateFormatter2();

  // --- Filing markers and copies, row conditions and running totals.
  g.hidden({.name = "S54_1", .at = kOffPage, .script = &S54_S54_1_Script});
  g.hidden({.name = "S54_134", .at = kOffPage, .copyOf = "S54.S54_56"});
  g.hidden({.name = "S54_2", .at = kOffPage, .script = &S54_S54_2_Script, .format = Formats::TextFormatter1()});
  g.hidden({.name = "S54_135", .at = kOffPage, .copyOf = "S54.S54_79"});
  g.hidden({.name = "S54_138", .at = kOffPage, .script = &S54_S54_138_Script});
  g.hidden({.name = "S54_6", .at = kOffPage, .script = &S54_S54_6_Script});
  g.hidden({.name = "S54_136", .at = kOffPage, .copyOf = "S54.S54_80"});
  g.hidden({.name = "S54_139", .at = kOffPage, .copyOf = "S54_2.S54Line540"});
  g.hidden({.name = "S54_23", .at = kOffPage, .script = &S54_S54_23_Script, .format = flag});
  g.hidden({.name = "S54_137", .at = kOffPage, .copyOf = "S54.S54_81"});
  g.hidden({.name = "S54_140", .at = kOffPage, .copyOf = "S54_2.S54Line590"});
  g.hidden({.name = "S54_30", .at = kOffPage, .script = &S54_S54_30_Script, .format = flag});
  g.hidden({.name = "S54_31", .at = kOffPage, .copyOf = "S54.S54_30", .format = flag});
  g.hidden({.name = "S54_32", .at = kOffPage, .script = &S54_S54_32_Script, .format = flag});
  g.hidden({.name = "S54_39", .at = kOffPage, .script = &S54_S54_39_Script, .format = flag});

  // --- Schedule header.
  g.field({.name = "S54_141", .at = {60, 150}, .size = {420, 16}, .font = Fonts::Font2(), .script = &S54_S54_141_Script, .tabIndex = 16,
           .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "S54_142", .at = {490, 150}, .size = {150, 16}, .font = Fonts::Font2(), .script = &S54_S54_142_Script, .tabIndex = 17,
           .hAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "S54_4", .at = {650, 150}, .size = {110, 16}, .font = Fonts::Font2(), .script = &S54_S54_4_Script, .tabIndex = 18,
           .kerning = 8, .hAlign = 1, .format = Formats::TextFormatter1()});

  g.hidden({.name = "S54_41", .at = kOffPage, .script = &S54_S54_41_Script, .format = flag});
  g.hidden({.name = "S54_48", .at = kOffPage, .script = &S54_S54_48_Script, .format = flag});
  g.hidden({.name = "S54_50", .at = kOffPage, .script = &S54_S54_50_Script, .format = flag});
  g.hidden({.name = "S54_57", .at = kOffPage, .script = &S54_S54_57_Script, .format = flag});
  g.hidden({.name = "S54_59", .at = kOffPage, .script = &S54_S54_59_Script, .format = flag});
  g.hidden({.name = "S54_66", .at = kOffPage, .copyOf = "S54.S54_65", .format = flag});
  g.hidden({.name = "S54_70", .at = kOffPage, .script = &S54_S54_70_Script, .format = flag});
  g.function({.name = "S54_85", .at = kOffPage, .script = &S54_S54_85_Script});
  g.hidden({.name = "IncludeS54", .at = kOffPage, .script = &S54_IncludeS54_Script});
  g.hidden({.name = "S54_88", .at = kOffPage, .script = &S54_S54_88_Script});

  // --- Part 1: the pool before the year's designations.
  g.field({.name = "S54Line100", .at = {672, 300}, .size = {96, 16}, .tabIndex = 29});
  g.hidden({.name = "S54_90", .at = kOffPage, .copyOf = "S54.S54_17"});
  g.hidden({.name = "S54_91", .at = kOffPage, .copyOf = "S54.S54_18"});
  g.field({.name = "S54Line140", .at = {400, 340}, .size = {96, 16}, .tabIndex = 32});
  g.field({.name = "S54Line150", .at = {672, 340}, .size = {96, 16}, .script = &S54_S54Line150_Script, .tabIndex = 33, .vAlign = 2});
  g.hidden({.name = "S54_92", .at = kOffPage, .copyOf = "S54.S54_19"});
  g.hidden({.name = "S54_93", .at = kOffPage, .copyOf = "S54.S54_20"});
  g.field({.name = "S54_12", .at = {400, 372}, .size = {96, 16}, .tabIndex = 36});
  g.field({.name = "S54Line160", .at = {672, 372}, .size = {96, 16}, .script = &S54_S54Line160_Script, .tabIndex = 37, .vAlign = 2});
  g.hidden({.name = "S54_94", .at = kOffPage, .copyOf = "S54.S54_21"});
  g.field({.name = "S54Line190", .at = {672, 404}, .size = {96, 16}, .script = &S54_S54Line190_Script, .tabIndex = 39, .vAlign = 2});
  g.hidden({.name = "S54_95", .at = kOffPage, .copyOf = "S54.S54_63"});
  g.hidden({.name = "S54_96", .at = kOffPage, .copyOf = "S54.S54_64"});
  g.hidden({.name = "S54_97", .at = kOffPage, .copyOf = "S54.S54_65"});
  g.hidden({.name = "S54_98", .at = kOffPage, .script = &S54_S54_98_Script});
  g.hidden({.name = "S54_100", .at = kOffPage, .copyOf = "S54.S54_25"});
  g.hidden({.name = "S54_101", .at = kOffPage, .copyOf = "S54.S54_26"});
  g.hidden({.name = "S54_102", .at = kOffPage, .copyOf = "S54.S54_27"});
  g.hidden({.name = "S54_103", .at = kOffPage, .copyOf = "S54.S54_28"});
  g.hidden({.name = "S54_104", .at = kOffPage, .copyOf = "S54.S54_29"});
  g.hidden({.name = "S54_105", .at = kOffPage, .copyOf = "S54.S54_67"});
  g.hidden({.name = "S54_106", .at = kOffPage, .copyOf = "S54.S54_68"});
  g.hidden({.name = "S54_107", .at = kOffPage, .copyOf = "S54.S54_69"});
  g.hidden({.name = "S54_108", .at = kOffPage, .script = &S54_S54_108_Script});
  g.hidden({.name = "S54_110", .at = kOffPage, .copyOf = "S54.S54_34"});

  // --- Part 2, columns 200 to 250, row by row.
  // clang-format off
  g.field({.name = "S54_16", .at = {kDateX, upperY(0)}, .size = kCell, .tabIndex = 54, .zeroSuppress = false, .hAlign = 2, .cell = upper(1, 0), .format = date});
  g.hidden({.name = "S54_89", .at = kOffPage, .copyOf = "S54.S54_16"});
  g.field({.name = "S54_17", .at = {k210X, upperY(0)}, .size = kCell, .tabIndex = 56, .cell = upper(2, 0)});
  g.field({.name = "S54_18", .at = {k220X, upperY(0)}, .size = kCell, .tabIndex = 57, .cell = upper(3, 0)});
  g.field({.name = "S54_19", .at = {k230X, upperY(0)}, .size = kCell, .script = &S54_S54_19_Script, .tabIndex = 58, .vAlign = 2, .cell = upper(4, 0)});
  g.field({.name = "S54_20", .at = {k240X, upperY(0)}, .size = kCell, .tabIndex = 59, .cell = upper(5, 0)});
  g.field({.name = "S54_21", .at = {k250X, upperY(0)}, .size = kCell, .tabIndex = 60, .cell = upper(6, 0)});
  g.field({.name = "S54_24", .at = {kDateX, upperY(1)}, .size = kCell, .tabIndex = 61, .zeroSuppress = false, .hAlign = 2, .cell = upper(1, 1), .format = date});
  g.hidden({.name = "S54_99", .at = kOffPage, .copyOf = "S54.S54_24"});
  g.field({.name = "S54_25", .at = {k210X, upperY(1)}, .size = kCell, .tabIndex = 63, .cell = upper(2, 1)});
  g.field({.name = "S54_26", .at = {k220X, upperY(1)}, .size = kCell, .tabIndex = 64, .cell = upper(3, 1)});
  g.field({.name = "S54_27", .at = {k230X, upperY(1)}, .size = kCell, .script = &S54_S54_27_Script, .tabIndex = 65, .vAlign = 2, .cell = upper(4, 1)});
  g.field({.name = "S54_28", .at = {k240X, upperY(1)}, .size = kCell, .tabIndex = 66, .cell = upper(5, 1)});
  g.field({.name = "S54_29", .at = {k250X, upperY(1)}, .size = kCell, .script = &S54_S54_29_Script, .tabIndex = 67, .vAlign = 2, .cell = upper(6, 1)});
  g.hidden({.name = "S54_111", .at = kOffPage, .copyOf = "S54.S54_35"});
  g.field({.name = "S54_33", .at = {kDateX, upperY(2)}, .size = kCell, .tabIndex = 69, .zeroSuppress = false, .hAlign = 2, .cell = upper(1, 2), .format = date});
  g.hidden({.name = "S54_109", .at = kOffPage, .copyOf = "S54.S54_33"});
  g.field({.name = "S54_34", .at = {k210X, upperY(2)}, .size = kCell, .tabIndex = 71, .cell = upper(2, 2)});
  g.field({.name = "S54_35", .at = {k220X, upperY(2)}, .size = kCell, .tabIndex = 72, .cell = upper(3, 2)});
  g.field({.name = "S54_36", .at = {k230X, upperY(2)}, .size = kCell, .script = &S54_S54_36_Script, .tabIndex = 73, .vAlign = 2, .cell = upper(4, 2)});
  g.field({.name = "S54_37", .at = {k240X, upperY(2)}, .size = kCell, .tabIndex = 74, .cell = upper(5, 2)});
  g.field({.name = "S54_38", .at = {k250X, upperY(2)}, .size = kCell, .script = &S54_S54_38_Script, .tabIndex = 75, .vAlign = 2, .cell = upper(6, 2)});
  g.hidden({.name = "S54_112", .at = kOffPage, .copyOf = "S54.S54_36"});
  g.field({.name = "S54_42", .at = {kDateX, upperY(3)}, .size = kCell, .tabIndex = 77, .zeroSuppress = false, .hAlign = 2, .cell = upper(1, 3), .format = date});
  g.hidden({.name = "S54_119", .at = kOffPage, .copyOf = "S54.S54_42"});
  g.field({.name = "S54_43", .at = {k210X, upperY(3)}, .size = kCell, .tabIndex = 79, .cell = upper(2, 3)});
  g.field({.name = "S54_44", .at = {k220X, upperY(3)}, .size = kCell, .tabIndex = 80, .cell = upper(3, 3)});
  g.field({.name = "S54_45", .at = {k230X, upperY(3)}, .size = kCell, .script = &S54_S54_45_Script, .tabIndex = 81, .vAlign = 2, .cell = upper(4, 3)});
  g.field({.name = "S54_46", .at = {k240X, upperY(3)}, .size = kCell, .tabIndex = 82, .cell = upper(5, 3)});
  g.field({.name = "S54_47", .at = {k250X, upperY(3)}, .size = kCell, .script = &S54_S54_47_Script, .tabIndex = 83, .vAlign = 2, .cell = upper(6, 3)});
  g.hidden({.name = "S54_113", .at = kOffPage, .copyOf = "S54.S54_37"});
  g.field({.name = "S54_51", .at = {kDateX, upperY(4)}, .size = kCell, .tabIndex = 85, .zeroSuppress = false, .hAlign = 2, .cell = upper(1, 4), .format = date});
  g.hidden({.name = "S54_129", .at = kOffPage, .copyOf = "S54.S54_51"});
  g.field({.name = "S54_52", .at = {k210X, upperY(4)}, .size = kCell, .tabIndex = 87, .cell = upper(2, 4)});
  g.field({.name = "S54_53", .at = {k220X, upperY(4)}, .size = kCell, .tabIndex = 88, .cell = upper(3, 4)});
  g.field({.name = "S54_54", .at = {k230X, upperY(4)}, .size = kCell, .script = &S54_S54_54_Script, .tabIndex = 89, .vAlign = 2, .cell = upper(4, 4)});
  g.field({.name = "S54_55", .at = {k240X, upperY(4)}, .size = kCell, .tabIndex = 90, .cell = upper(5, 4)});
  g.field({.name = "S54_56", .at = {k250X, upperY(4)}, .size = kCell, .script = &S54_S54_56_Script, .tabIndex = 91, .vAlign = 2, .cell = upper(6, 4)});
  g.hidden({.name = "S54_114", .at = kOffPage, .copyOf = "S54.S54_38"});
  g.hidden({.name = "S54_115", .at = kOffPage, .copyOf = "S54.S54_71"});
  g.hidden({.name = "S54_116", .at = kOffPage, .copyOf = "S54.S54_72"});
  g.hidden({.name = "S54_117", .at = kOffPage, .copyOf = "S54.S54_73"});
  g.hidden({.name = "S54_118", .at = kOffPage, .script = &S54_S54_118_Script});
  g.hidden({.name = "S54_128", .at = kOffPage, .script = &S54_S54_128_Script});
  g.hidden({.name = "S54_120", .at = kOffPage, .copyOf = "S54.S54_43"});
  g.hidden({.name = "S54_121", .at = kOffPage, .copyOf = "S54.S54_44"});

  // --- Part 2, columns 260 to 280, row by row.
  g.field({.name = "S54_63", .at = {k260X, lowerY(0)}, .size = kCell, .script = &S54_S54_63_Script, .tabIndex = 100, .vAlign = 2, .cell = lower(1, 0)});
  g.field({.name = "S54_64", .at = {k270X, lowerY(0)}, .size = kCell, .tabIndex = 101, .cell = lower(2, 0)});
  g.field({.name = "S54_65", .at = {k280X, lowerY(0)}, .size = kCell, .script = &S54_S54_65_Script, .tabIndex = 102, .vAlign = 2, .cell = lower(3, 0)});
  g.field({.name = "S54_67", .at = {k260X, lowerY(1)}, .size = kCell, .script = &S54_S54_67_Script, .tabIndex = 103, .vAlign = 2, .cell = lower(1, 1)});
  g.field({.name = "S54_68", .at = {k270X, lowerY(1)}, .size = kCell, .tabIndex = 104, .cell = lower(2, 1)});
  g.field({.name = "S54_69", .at = {k280X, lowerY(1)}, .size = kCell, .script = &S54_S54_69_Script, .tabIndex = 105, .vAlign = 2, .cell = lower(3, 1)});
  g.hidden({.name = "S54_130", .at = kOffPage, .copyOf = "S54.S54_52"});
  g.hidden({.name = "S54_122", .at = kOffPage, .copyOf = "S54.S54_45"});
  g.field({.name = "S54_71", .at = {k260X, lowerY(2)}, .size = kCell, .script = &S54_S54_71_Script, .tabIndex = 108, .vAlign = 2, .cell = lower(1, 2)});
  g.field({.name = "S54_72", .at = {k270X, lowerY(2)}, .size = kCell, .tabIndex = 109, .cell = lower(2, 2)});
  g.field({.name = "S54_73", .at = {k280X, lowerY(2)}, .size = kCell, .script = &S54_S54_73_Script, .tabIndex = 110, .vAlign = 2, .cell = lower(3, 2)});
  g.hidden({.name = "S54_131", .at = kOffPage, .copyOf = "S54.S54_53"});
  g.hidden({.name = "S54_123", .at = kOffPage, .copyOf = "S54.S54_46"});
  g.field({.name = "S54_75", .at = {k260X, lowerY(3)}, .size = kCell, .script = &S54_S54_75_Script, .tabIndex = 113, .vAlign = 2, .cell = lower(1, 3)});
  g.field({.name = "S54_76", .at = {k270X, lowerY(3)}, .size = kCell, .tabIndex = 114, .cell = lower(2, 3)});
  g.field({.name = "S54_77", .at = {k280X, lowerY(3)}, .size = kCell, .script = &S54_S54_77_Script, .tabIndex = 115, .vAlign = 2, .cell = lower(3, 3)});
  g.hidden({.name = "S54_132", .at = kOffPage, .copyOf = "S54.S54_54"});
  g.hidden({.name = "S54_124", .at = kOffPage, .copyOf = "S54.S54_47"});
  g.field({.name = "S54_79", .at = {k260X, lowerY(4)}, .size = kCell, .script = &S54_S54_79_Script, .tabIndex = 118, .vAlign = 2, .cell = lower(1, 4)});
  g.field({.name = "S54_80", .at = {k270X, lowerY(4)}, .size = kCell, .tabIndex = 119, .cell = lower(2, 4)});
  g.field({.name = "S54_81", .at = {k280X, lowerY(4)}, .size = kCell, .script = &S54_S54_81_Script, .tabIndex = 120, .vAlign = 2, .cell = lower(3, 4)});
  g.hidden({.name = "S54_133", .at = kOffPage, .copyOf = "S54.S54_55"});
  g.hidden({.name = "S54_125", .at = kOffPage, .copyOf = "S54.S54_75"});
  g.hidden({.name = "S54_126", .at = kOffPage, .copyOf = "S54.S54_76"});
  // clang-format on

  // --- Amount A, the print flag and the footer.
  g.field({.name = "S54LineA", .at = {k280X, lowerY(5) + 8}, .size = kCell, .script = &S54_S54LineA_Script, .tabIndex = 124, .vAlign = 2});
  g.hidden({.name = "S54_127", .at = kOffPage, .copyOf = "S54.S54_77"});
  g.hidden({.name = "PrintS54", .at = kOffPage, .script = &S54_PrintS54_Script});
  g.field({.name = "S54_84", .at = {520, 1020}, .size = {240, 16}, .script = &S54_S54_84_Script, .tabIndex = 127, .zeroSuppress = false, .hAlign = 2,
           .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
