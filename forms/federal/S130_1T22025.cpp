// Schedule 130 page 1, "S130", drawn over page 1 of the form image: the
// identification, the section A question and rows, and the schedule's flags.
#include "federal/S130_1T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S130_1T22025;

namespace {

// A section A row: its two flags and four entries, English and French rows.
struct CapacityRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view name;
  std::string_view account;
  std::string_view yearEnd;
  std::string_view amount;
  int y;
  int frY;
};

// clang-format off
constexpr CapacityRow kRows[] = {
  { "S130Part1ARowValid_1", &S::S130_1_S130Part1ARowValid_1_Script, "S130Part1ARowValidClaim_1", &S::S130_1_S130Part1ARowValidClaim_1_Script,
    "S130Part1_Col1_1", "S130Part1_Col2_1", "S130Part1_Col3_1", "S130Part1_Col4_1", 508, 388 },
  { "S130Part1ARowValid_2", &S::S130_1_S130Part1ARowValid_2_Script, "S130Part1ARowValidClaim_2", &S::S130_1_S130Part1ARowValidClaim_2_Script,
    "S130Part1_Col1_2", "S130Part1_Col2_2", "S130Part1_Col3_2", "S130Part1_Col4_2", 528, 404 },
  { "S130Part1ARowValid_3", &S::S130_1_S130Part1ARowValid_3_Script, "S130Part1ARowValidClaim_3", &S::S130_1_S130Part1ARowValidClaim_3_Script,
    "S130Part1_Col1_3", "S130Part1_Col2_3", "S130Part1_Col3_3", "S130Part1_Col4_3", 548, 420 },
  { "S130Part1ARowValid_4", &S::S130_1_S130Part1ARowValid_4_Script, "S130Part1ARowValidClaim_4", &S::S130_1_S130Part1ARowValidClaim_4_Script,
    "S130Part1_Col1_4", "S130Part1_Col2_4", "S130Part1_Col3_4", "S130Part1_Col4_4", 568, 436 },
  { "S130Part1ARowValid_5", &S::S130_1_S130Part1ARowValid_5_Script, "S130Part1ARowValidClaim_5", &S::S130_1_S130Part1ARowValidClaim_5_Script,
    "S130Part1_Col1_5", "S130Part1_Col2_5", "S130Part1_Col3_5", "S130Part1_Col4_5", 588, 452 },
};
// clang-format on

}  // namespace

morvane::Page* S130_1T22025::S130_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print1",
                      .Name = "S130_1", .PdfFile = "S130E.pdf", .PdfIndex = 1, .Title = "S130", .FTitle = "S130", .Tooltip = "S130",
                      .FTooltip = "S130"});
  g.field({.name = "seeCalc1116", .at = {38, 140}, .frAt = At{35, 110}, .size = {659, 16}, .frSize = Size{427, 14}, .font = Fonts::Font3(),
           .script = &S130_1_seeCalc1116_Script, .tabIndex = 1, .zeroSuppress = false, .language = "English", .hAlign = 1,
           .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc1117", .at = {732, 140}, .frAt = At{482, 110}, .size = {135, 16}, .frSize = Size{142, 14}, .font = Fonts::Font3(),
           .script = &S130_1_seeCalc1117_Script, .tabIndex = 2, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc1120", .at = {870, 140}, .frAt = At{635, 110}, .size = {159, 16}, .frSize = Size{153, 14}, .font = Fonts::Font3(),
           .script = &S130_1_seeCalc1120_Script, .tabIndex = 3, .zeroSuppress = false, .kerning = 8, .hAlign = 1,
           .format = Formats::DateFormatter1()});
  // Section A: capacity received from eligible group entities.
  g.radio({.name = "S130_CorporationCapacityYes", .group = "S130_CorporationCapacity", .at = {909, 317}, .frAt = At{693, 272}, .size = {15, 16},
           .font = Fonts::Font1(), .tabIndex = 4, .dataEntry = true});
  g.radio({.name = "S130_CorporationCapacityNo", .group = "S130_CorporationCapacity", .at = {969, 317}, .frAt = At{742, 272}, .size = {15, 16},
           .font = Fonts::Font1(), .tabIndex = 5, .dataEntry = true});
  int tabIndex = 6;
  for (const CapacityRow& row : kRows) {
    g.hidden({.name = row.validFlag, .at = {10, row.y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {47, row.y}, .script = row.claimScript});
    tabIndex += 2;
    g.field({.name = row.name, .at = {78, row.y}, .frAt = At{48, row.frY}, .size = {502, 16}, .frSize = Size{210, 16}, .font = Fonts::Font1(),
             .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
    g.field({.name = row.account, .at = {586, row.y}, .frAt = At{276, row.frY}, .size = {193, 16}, .frSize = Size{119, 16}, .font = Fonts::Font1(),
             .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
    g.field({.name = row.yearEnd, .at = {785, row.y}, .frAt = At{415, row.frY}, .size = {127, 16}, .frSize = Size{106, 16}, .font = Fonts::Font1(),
             .tabIndex = tabIndex++, .zeroSuppress = false, .kerning = 8, .hAlign = 2, .format = Formats::DateFormatter2()});
    g.field({.name = row.amount, .at = {918, row.y}, .frAt = At{552, row.frY}, .size = {106, 16}, .font = Fonts::Font1(), .tabIndex = tabIndex++,
             .mesh = true, .format = Formats::CurrencyFormatter1()});
  }
  g.field({.name = "S130Part1_LineB", .at = {921, 612}, .frAt = At{552, 468}, .size = {75, 16}, .frSize = Size{106, 16}, .font = Fonts::Font1(),
           .script = &S130_1_S130Part1_LineB_Script, .tabIndex = 36, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "IncludeT2S130", .at = {932, 730}, .script = &S130_1_IncludeT2S130_Script, .format = Formats::DefaultFormatter2()});
  g.hidden({.name = "S130_print1", .at = {978, 730}, .size = {27, 16}, .script = &S130_1_S130_print1_Script, .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130_1());
  return g.page();
}

}  // namespace sabrenix
