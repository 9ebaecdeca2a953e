// Schedule 130 page 7, drawn over page 7 of the form image: the
// non-capital loss table of Part 2 section E and line F.
#include "federal/S130_7T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S130_7T22025;

namespace {

// A loss row: its flags, entries and the scripts of columns 4 and 6.
struct LossRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view col1;
  std::string_view col2;
  std::string_view col3;
  std::string_view col4;
  morvane::ScriptFn col4Script;
  std::string_view col5;
  std::string_view col6;
  morvane::ScriptFn col6Script;
};

// clang-format off
constexpr LossRow kRows[] = {
  { "S130Part2ERowValid_1", &S::S130_7_S130Part2ERowValid_1_Script, "S130Part2ERowValidClaim_1", &S::S130_7_S130Part2ERowValidClaim_1_Script,
    "S130Part2E_Col1_1", "S130Part2E_Col2_1", "S130Part2E_Col3_1", "S130Part2E_Col4_1", &S::S130_7_S130Part2E_Col4_1_Script,
    "S130Part2E_Col5_1", "S130Part2E_Col6_1", &S::S130_7_S130Part2E_Col6_1_Script },
  { "S130Part2ERowValid_2", &S::S130_7_S130Part2ERowValid_2_Script, "S130Part2ERowValidClaim_2", &S::S130_7_S130Part2ERowValidClaim_2_Script,
    "S130Part2E_Col1_2", "S130Part2E_Col2_2", "S130Part2E_Col3_2", "S130Part2E_Col4_2", &S::S130_7_S130Part2E_Col4_2_Script,
    "S130Part2E_Col5_2", "S130Part2E_Col6_2", &S::S130_7_S130Part2E_Col6_2_Script },
  { "S130Part2ERowValid_3", &S::S130_7_S130Part2ERowValid_3_Script, "S130Part2ERowValidClaim_3", &S::S130_7_S130Part2ERowValidClaim_3_Script,
    "S130Part2E_Col1_3", "S130Part2E_Col2_3", "S130Part2E_Col3_3", "S130Part2E_Col4_3", &S::S130_7_S130Part2E_Col4_3_Script,
    "S130Part2E_Col5_3", "S130Part2E_Col6_3", &S::S130_7_S130Part2E_Col6_3_Script },
  { "S130Part2ERowValid_4", &S::S130_7_S130Part2ERowValid_4_Script, "S130Part2ERowValidClaim_4", &S::S130_7_S130Part2ERowValidClaim_4_Script,
    "S130Part2E_Col1_4", "S130Part2E_Col2_4", "S130Part2E_Col3_4", "S130Part2E_Col4_4", &S::S130_7_S130Part2E_Col4_4_Script,
    "S130Part2E_Col5_4", "S130Part2E_Col6_4", &S::S130_7_S130Part2E_Col6_4_Script },
  { "S130Part2ERowValid_5", &S::S130_7_S130Part2ERowValid_5_Script, "S130Part2ERowValidClaim_5", &S::S130_7_S130Part2ERowValidClaim_5_Script,
    "S130Part2E_Col1_5", "S130Part2E_Col2_5", "S130Part2E_Col3_5", "S130Part2E_Col4_5", &S::S130_7_S130Part2E_Col4_5_Script,
    "S130Part2E_Col5_5", "S130Part2E_Col6_5", &S::S130_7_S130Part2E_Col6_5_Script },
};
// clang-format on

}  // namespace

morvane::Page* S130_7T22025::S130_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print7",
                      .Name = "S130_7", .PdfFile = "S130E.pdf", .PdfIndex = 7});
  const auto entry = Formats::CurrencyFormatter6();
  const auto shown = Formats::CurrencyFormatter3();
  int y = 251;
  int frY = 204;
  int tabIndex = 2;
  for (const LossRow& row : kRows) {
    g.hidden({.name = row.validFlag, .at = {23, y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {55, y}, .script = row.claimScript});
    g.field({.name = row.col1, .at = {86, y}, .frAt = At{42, frY}, .size = {120, 16}, .frSize = Size{95, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .zeroSuppress = false, .kerning = 8, .hAlign = 2, .format = Formats::DateFormatter2()});
    g.field({.name = row.col2, .at = {261, y}, .frAt = At{162, frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col3, .at = {419, y}, .frAt = At{288, frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col4, .at = {580, y}, .frAt = At{415, frY}, .size = {95, 16}, .font = Fonts::Font1(), .script = row.col4Script,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
    g.field({.name = row.col5, .at = {744, y}, .frAt = At{537, frY}, .size = {95, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = entry});
    g.field({.name = row.col6, .at = {898, y}, .frAt = At{660, frY}, .size = {95, 16}, .font = Fonts::Font1(), .script = row.col6Script,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
    y += 20;
    frY += 16;
    tabIndex += 2;
  }
  g.field({.name = "S130Part2E_LineF", .at = {904, 355}, .frAt = At{660, 284}, .size = {95, 16}, .font = Fonts::Font1(),
           .script = &S130_7_S130Part2E_LineF_Script, .tabIndex = 41, .vAlign = 2, .format = shown});
  g.hidden({.name = "S130_print7", .at = {978, 737}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130_7());
  return g.page();
}

}  // namespace sabrenix
