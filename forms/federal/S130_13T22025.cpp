// Schedule 130 page 13, drawn over page 13 of the form image: the two
// tables of foreign affiliate amounts under subclause 95(2).
#include "federal/S130_13T22025.h"

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S130_13T22025;

namespace {

// A row of the table of amounts not deductible.
struct NotDeductibleRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view name;
  std::string_view amount;
  std::string_view ratio;
  morvane::ScriptFn ratioScript;
  std::string_view adjusted;
  morvane::ScriptFn adjustedScript;
  std::string_view percentage;
  std::string_view share;
  morvane::ScriptFn shareScript;
  int frY;
};

// A row of the table of amounts deductible.
struct DeductibleRow {
  std::string_view validFlag;
  morvane::ScriptFn validScript;
  std::string_view claimFlag;
  morvane::ScriptFn claimScript;
  std::string_view name;
  std::string_view amount;
  std::string_view percentage;
  std::string_view share;
  morvane::ScriptFn shareScript;
  int frY;
};

// clang-format off
constexpr NotDeductibleRow kNotDeductible[] = {
  { "S130Part2MRowValid_1", &S::S130_13_S130Part2MRowValid_1_Script, "S130Part2MRowValidClaim_1", &S::S130_13_S130Part2MRowValidClaim_1_Script,
    "S130Part2L_Col1_1", "S130Part2L_Col2_1", "S130Part2L_Col3_1", &S::S130_13_S130Part2L_Col3_1_Script, "S130Part2L_Col4_1",
    &S::S130_13_S130Part2L_Col4_1_Script, "S130Part2L_Col5_1", "S130Part2L_Col6_1", &S::S130_13_S130Part2L_Col6_1_Script, 241 },
  { "S130Part2MRowValid_2", &S::S130_13_S130Part2MRowValid_2_Script, "S130Part2MRowValidClaim_2", &S::S130_13_S130Part2MRowValidClaim_2_Script,
    "S130Part2L_Col1_2", "S130Part2L_Col2_2", "S130Part2L_Col3_2", &S::S130_13_S130Part2L_Col3_2_Script, "S130Part2L_Col4_2",
    &S::S130_13_S130Part2L_Col4_2_Script, "S130Part2L_Col5_2", "S130Part2L_Col6_2", &S::S130_13_S130Part2L_Col6_2_Script, 257 },
  { "S130Part2MRowValid_3", &S::S130_13_S130Part2MRowValid_3_Script, "S130Part2MRowValidClaim_3", &S::S130_13_S130Part2MRowValidClaim_3_Script,
    "S130Part2L_Col1_3", "S130Part2L_Col2_3", "S130Part2L_Col3_3", &S::S130_13_S130Part2L_Col3_3_Script, "S130Part2L_Col4_3",
    &S::S130_13_S130Part2L_Col4_3_Script, "S130Part2L_Col5_3", "S130Part2L_Col6_3", &S::S130_13_S130Part2L_Col6_3_Script, 273 },
  { "S130Part2MRowValid_4", &S::S130_13_S130Part2MRowValid_4_Script, "S130Part2MRowValidClaim_4", &S::S130_13_S130Part2MRowValidClaim_4_Script,
    "S130Part2L_Col1_4", "S130Part2L_Col2_4", "S130Part2L_Col3_4", &S::S130_13_S130Part2L_Col3_4_Script, "S130Part2L_Col4_4",
    &S::S130_13_S130Part2L_Col4_4_Script, "S130Part2L_Col5_4", "S130Part2L_Col6_4", &S::S130_13_S130Part2L_Col6_4_Script, 288 },
  { "S130Part2MRowValid_5", &S::S130_13_S130Part2MRowValid_5_Script, "S130Part2MRowValidClaim_5", &S::S130_13_S130Part2MRowValidClaim_5_Script,
    "S130Part2L_Col1_5", "S130Part2L_Col2_5", "S130Part2L_Col3_5", &S::S130_13_S130Part2L_Col3_5_Script, "S130Part2L_Col4_5",
    &S::S130_13_S130Part2L_Col4_5_Script, "S130Part2L_Col5_5", "S130Part2L_Col6_5", &S::S130_13_S130Part2L_Col6_5_Script, 304 },
};

constexpr DeductibleRow kDeductible[] = {
  { "S130Part2M_2RowValid_1", &S::S130_13_S130Part2M_2RowValid_1_Script, "S130Part2M_2RowValidClaim_1", &S::S130_13_S130Part2M_2RowValidClaim_1_Script,
    "S130Part2LB_Col1_1", "S130Part2LB_Col2_1", "S130Part2LB_Col3_1", "S130Part2LB_Col4_1", &S::S130_13_S130Part2LB_Col4_1_Script, 545 },
  { "S130Part2M_2RowValid_2", &S::S130_13_S130Part2M_2RowValid_2_Script, "S130Part2M_2RowValidClaim_2", &S::S130_13_S130Part2M_2RowValidClaim_2_Script,
    "S130Part2LB_Col1_2", "S130Part2LB_Col2_2", "S130Part2LB_Col3_2", "S130Part2LB_Col4_2", &S::S130_13_S130Part2LB_Col4_2_Script, 561 },
  { "S130Part2M_2RowValid_3", &S::S130_13_S130Part2M_2RowValid_3_Script, "S130Part2M_2RowValidClaim_3", &S::S130_13_S130Part2M_2RowValidClaim_3_Script,
    "S130Part2LB_Col1_3", "S130Part2LB_Col2_3", "S130Part2LB_Col3_3", "S130Part2LB_Col4_3", &S::S130_13_S130Part2LB_Col4_3_Script, 577 },
  { "S130Part2M_2RowValid_4", &S::S130_13_S130Part2M_2RowValid_4_Script, "S130Part2M_2RowValidClaim_4", &S::S130_13_S130Part2M_2RowValidClaim_4_Script,
    "S130Part2LB_Col1_4", "S130Part2LB_Col2_4", "S130Part2LB_Col3_4", "S130Part2LB_Col4_4", &S::S130_13_S130Part2LB_Col4_4_Script, 593 },
  { "S130Part2M_2RowValid_5", &S::S130_13_S130Part2M_2RowValid_5_Script, "S130Part2M_2RowValidClaim_5", &S::S130_13_S130Part2M_2RowValidClaim_5_Script,
    "S130Part2LB_Col1_5", "S130Part2LB_Col2_5", "S130Part2LB_Col3_5", "S130Part2LB_Col4_5", &S::S130_13_S130Part2LB_Col4_5_Script, 608 },
};
// clang-format on

}  // namespace

morvane::Page* S130_13T22025::S130_13_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 1054, .Height = 814, .PrnDepth = 816, .PrintSelector = "S130_print13",
                      .Name = "S130_13", .PdfFile = "S130E.pdf", .PdfIndex = 13});
  const auto shown = Formats::CurrencyFormatter3();
  int y = 269;
  int tabIndex = 2;
  for (const NotDeductibleRow& row : kNotDeductible) {
    g.hidden({.name = row.validFlag, .at = {6, y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {42, y}, .script = row.claimScript});
    g.field({.name = row.name, .at = {81, y}, .frAt = At{48, row.frY}, .size = {450, 16}, .frSize = Size{81, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
    g.field({.name = row.amount, .at = {556, y}, .frAt = At{224, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = Formats::CurrencyFormatter6()});
    g.field({.name = row.ratio, .at = {653, y}, .frAt = At{335, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .script = row.ratioScript,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
    g.field({.name = row.adjusted, .at = {749, y}, .frAt = At{448, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .script = row.adjustedScript,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
    g.field({.name = row.percentage, .at = {845, y}, .frAt = At{562, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .zeroSuppress = false, .hAlign = 2, .format = Formats::PercentWithoutSignFormatter2()});
    g.field({.name = row.share, .at = {941, y}, .frAt = At{674, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .script = row.shareScript,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
    y += 20;
    tabIndex += 2;
  }
  g.field({.name = "S130Part2L_LineF", .at = {913, 377}, .frAt = At{674, 336}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_13_S130Part2L_LineF_Script, .tabIndex = 41, .vAlign = 2, .format = shown});
  y = 619;
  tabIndex = 42;
  for (const DeductibleRow& row : kDeductible) {
    g.hidden({.name = row.validFlag, .at = {5, y}, .script = row.validScript});
    g.hidden({.name = row.claimFlag, .at = {42, y}, .script = row.claimScript});
    g.field({.name = row.name, .at = {81, y}, .frAt = At{52, row.frY}, .size = {600, 16}, .frSize = Size{81, 16}, .font = Fonts::Font1(),
             .tabIndex = ++tabIndex, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
    g.field({.name = row.amount, .at = {749, y}, .frAt = At{246, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .format = Formats::CurrencyFormatter6()});
    g.field({.name = row.percentage, .at = {845, y}, .frAt = At{396, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .tabIndex = ++tabIndex,
             .zeroSuppress = false, .hAlign = 2, .format = Formats::PercentWithoutSignFormatter2()});
    g.field({.name = row.share, .at = {941, y}, .frAt = At{562, row.frY}, .size = {81, 16}, .font = Fonts::Font1(), .script = row.shareScript,
             .tabIndex = ++tabIndex, .vAlign = 2, .format = shown});
    y += 20;
    tabIndex += 2;
  }
  g.field({.name = "S130Part2LB_LineJ", .at = {913, 727}, .frAt = At{562, 640}, .size = {81, 16}, .font = Fonts::Font1(),
           .script = &S130_13_S130Part2LB_LineJ_Script, .tabIndex = 72, .vAlign = 2, .format = shown});
  g.hidden({.name = "S130_print13", .at = {967, 763}, .size = {27, 16}, .copyOf = "S130_1.S130_print1", .format = Formats::DefaultFormatter1()});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S130_13());
  return g.page();
}

}  // namespace sabrenix
