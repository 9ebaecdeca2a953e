// Schedule 130 page 2, drawn over page 2 of the form image: Part 1
// sections B and C, their row flags and totals.
#include "federal/S130_2T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S130_2T22025;

namespace {

// A row of five cells with its two flags, at its English and French rows.
struct FlaggedRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view col1;
  std::string_view col2;
  std::string_view col3;
  std::string_view col4;
  std::string_view col5;
  int y;
  int frY;
};

// clang-format off
constexpr FlaggedRow kSectionB[] = {
  { "S130Part1BRowValid_1", &S::S130_2_S130Part1BRowValid_1_Script, "S130Part1BRowValidClaim_1", &S::S130_2_S130Part1BRowValidClaim_1_Script,
    "S130Part3_Col1_1", "S130Part3_Col2_1", "S130Part3_Col3_1", "S130Part3_Col4_1", "S130Part3_Col5_1", 238, 636 },
  { "S130Part1BRowValid_2", &S::S130_2_S130Part1BRowValid_2_Script, "S130Part1BRowValidClaim_2", &S::S130_2_S130Part1BRowValidClaim_2_Script,
    "S130Part3_Col1_2", "S130Part3_Col2_2", "S130Part3_Col3_2", "S130Part3_Col4_2", "S130Part3_Col5_2", 258, 652 },
  { "S130Part1BRowValid_3", &S::S130_2_S130Part1BRowValid_3_Script, "S130Part1BRowValidClaim_3", &S::S130_2_S130Part1BRowValidClaim_3_Script,
    "S130Part3_Col1_3", "S130Part3_Col2_3", "S130Part3_Col3_3", "S130Part3_Col4_3", "S130Part3_Col5_3", 278, 668 },
  { "S130Part1BRowValid_4", &S::S130_2_S130Part1BRowValid_4_Script, "S130Part1BRowValidClaim_4", &S::S130_2_S130Part1BRowValidClaim_4_Script,
    "S130Part3_Col1_4", "S130Part3_Col2_4", "S130Part3_Col3_4", "S130Part3_Col4_4", "S130Part3_Col5_4", 298, 684 },
  { "S130Part1BRowValid_5", &S::S130_2_S130Part1BRowValid_5_Script, "S130Part1BRowValidClaim_5", &S::S130_2_S130Part1BRowValidClaim_5_Script,
    "S130Part3_Col1_5", "S130Part3_Col2_5", "S130Part3_Col3_5", "S130Part3_Col4_5", "S130Part3_Col5_5", 318, 700 },
};

constexpr FlaggedRow kSectionC[] = {
  { "S130Part1CRowValid_1", &S::S130_2_S130Part1CRowValid_1_Script, "S130Part1CRowValidClaim_1", &S::S130_2_S130Part1CRowValidClaim_1_Script,
    "S130Part4_Col1_1", "S130Part4_Col2_1", "S130Part4_Col3_1", "S130Part4_Col4_1", "S130Part4_Col5_1", 624, 224 },
  { "S130Part1CRowValid_2", &S::S130_2_S130Part1CRowValid_2_Script, "S130Part1CRowValidClaim_2", &S::S130_2_S130Part1CRowValidClaim_2_Script,
    "S130Part4_Col1_2", "S130Part4_Col2_2", "S130Part4_Col3_2", "S130Part4_Col4_2", "S130Part4_Col5_2", 644, 244 },
  { "S130Part1CRowValid_3", &S::S130_2_S130Part1CRowValid_3_Script, "S130Part1CRowValidClaim_3", &S::S130_2_S130Part1CRowValidClaim_3_Script,
    "S130Part4_Col1_3", "S130Part4_Col2_3", "S130Part4_Col3_3", "S130Part4_Col4_3", "S130Part4_Col5_3", 664, 264 },
  { "S130Part1CRowValid_4", &S::S130_2_S130Part1CRowValid_4_Script, "S130Part1CRowValidClaim_4", &S::S130_2_S130Part1CRowValidClaim_4_Script,
    "S130Part4_Col1_4", "S130Part4_Col2_4", "S130Part4_Col3_4", "S130Part4_Col4_4", "S130Part4_Col5_4", 684, 284 },
};
// clang-format on

constexpr int kSectionBX[] = {475, 623, 766, 909};
constexpr int kSectionBFrX[] = {239, 363, 498, 630};
constexpr int kSectionCX[] = {302, 449, 601, 751, 902};
constexpr int kSectionCFrX[] = {204, 323, 440, 561, 684};


}  // namespace

morvane::Page* S130_2T22025::S130_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print2",
                      .Name = "S130_2", .PdfFile = "S130E.pdf", .PdfIndex = 2});
  // Section B: exempt interest and financing expenses.
  g.radio({.name = "S130_IFEExemptYes", .group = "S130_IFEExempt", .at = {910, 64}, .size = {15, 16}, .font = Fonts::Font1(), .tabIndex = 1,
           .dataEntry = true});
  g.radio({.name = "S130_IFEExemptNo", .group = "S130_IFEExempt", .at = {970, 64}, .size = {15, 16}, .font = Fonts::Font1(), .tabIndex = 2,
           .dataEntry = true});
  int tabIndex = 2;
  for (const FlaggedRow& row : kSectionB) {
    g.hidden({.name = row.validFlag, .at = {3, row.y + 1}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {41, row.y + 1}, .script = row.claimScript});
    tabIndex += 2;
    g.field({.name = row.col1, .at = {76, row.y + 1}, .frAt = At{48, row.frY}, .size = {363, 16}, .frSize = Size{178, 16},
             .font = Fonts::Font1(), .tabIndex = ++tabIndex, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
    g.field({.name = row.col2, .at = {kSectionBX[0], row.y}, .frAt = At{kSectionBFrX[0], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col3, .at = {kSectionBX[1], row.y}, .frAt = At{kSectionBFrX[1], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col4, .at = {kSectionBX[2], row.y}, .frAt = At{kSectionBFrX[2], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col5, .at = {kSectionBX[3], row.y}, .frAt = At{kSectionBFrX[3], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
  }
  g.field({.name = "S130Part3_Col3Total", .at = {909, 338}, .frAt = At{363, 716}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_2_S130Part3_Col3Total_Script, .tabIndex = 38, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S130Part1_LineC", .at = {909, 362}, .frAt = At{498, 716}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_2_S130Part1_LineC_Script, .tabIndex = 39, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S130Part1_LineD", .at = {909, 382}, .frAt = At{630, 716}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_2_S130Part1_LineD_Script, .tabIndex = 40, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  // Section C: borrowing and financing.
  tabIndex = 40;
  for (const FlaggedRow& row : kSectionC) {
    g.hidden({.name = row.validFlag, .at = {230, row.y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {269, row.y}, .script = row.claimScript});
    tabIndex += 2;
    g.field({.name = row.col1, .at = {kSectionCX[0], row.y}, .frAt = At{kSectionCFrX[0], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col2, .at = {kSectionCX[1], row.y}, .frAt = At{kSectionCFrX[1], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col3, .at = {kSectionCX[2], row.y}, .frAt = At{kSectionCFrX[2], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col4, .at = {kSectionCX[3], row.y}, .frAt = At{kSectionCFrX[3], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
    g.field({.name = row.col5, .at = {kSectionCX[4], row.y}, .frAt = At{kSectionCFrX[4], row.frY}, .size = {95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .format = Formats::CurrencyFormatter1()});
  }
  g.field({.name = "S130Part1_LineE", .at = {909, 704}, .frAt = At{440, 300}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_2_S130Part1_LineE_Script, .tabIndex = 69, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S130Part1_LineF", .at = {909, 725}, .frAt = At{561, 300}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_2_S130Part1_LineF_Script, .tabIndex = 70, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S130Part1_LineG", .at = {909, 746}, .frAt = At{684, 300}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_2_S130Part1_LineG_Script, .tabIndex = 71, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S130_print2", .at = {977, 775}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130_2());
  return g.page();
}

}  // namespace sabrenix
