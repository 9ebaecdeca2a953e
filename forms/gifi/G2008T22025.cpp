// The land and depletable assets workchart, page 4 of the GIFI balance sheet:
// three columns (cost, accumulated depreciation, prior year) and two totals.
#include "gifi/G2008T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "diagnostics/TaxDiagnosticsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G2008T22025::G2008_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintG2008", .Name = "G2008", .Title = "G2008", .FTitle = "G2008",
                      .Tooltip = "G2008", .FTooltip = "G2008", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 50, .descriptionWidth = 310, .code = 359, .sign = 401, .current = 417, .prior = 657,
                       .depreciation = 535, .depreciationSign = 518});

  // --- Headings.
  p.heading("Tangible Assets", {52, 29}, {187, 20}, 1, Fonts::Font4(), 3);
  p.heading("Description", {52, 64}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {344, 64}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {417, 64}, {116, 16}, 2, Fonts::Font4());
  p.heading("Accumulated depreciation", {535, 58}, {116, 32}, 2, Fonts::Font4());
  p.heading("Prior year", {657, 64}, {111, 16}, 2, Fonts::Font4());

  // --- Land, then depletable assets; the amortization-above-cost flags at their rows.
  // clang-format off
  p.heading("Land", {50, 104}, {347, 16});
  p.line({.y = 126, .text = "Land", .code = "1600", .sign = "+"}, {.name = "G2008_1600", .tabIndex = 13}, {.name = "Prior_G2008_1600", .tabIndex = 14});
  p.line({.y = 145, .text = "Land improvements", .code = "1601", .sign = "+"}, {.name = "G2008_1601", .tabIndex = 18}, {.name = "Prior_G2008_1601", .tabIndex = 20});
  p.line({.y = 161, .text = "Accumulated amortization of land improvements", .code = "1602", .sign = "-", .depreciation = true}, {.name = "G2008_1602", .tabIndex = 24}, {.name = "Prior_G2008_1602", .tabIndex = 25});
  p.heading("Total", {321, 180}, {74, 16}, 3);
  p.amount({.name = "G2008_Land", .tabIndex = 27, .script = &G2008_G2008_Land_Script}, {417, 180});
  p.amount({.name = "G2008_LandDepreciation", .tabIndex = 28, .script = &G2008_G2008_LandDepreciation_Script}, {535, 180});
  p.amount({.name = "Prior_G2008_Land", .tabIndex = 29, .script = &G2008_Prior_G2008_Land_Script}, {657, 180});
  p.heading("Depletable assets", {48, 198}, {347, 16});
  p.line({.y = 219, .text = "Depletable assets", .code = "1620", .sign = "+"}, {.name = "G2008_1620", .tabIndex = 37}, {.name = "Prior_G2008_1620", .tabIndex = 38});
  p.line({.y = 237, .text = "Accumulated amortization of depletable assets", .code = "1621", .sign = "-", .depreciation = true}, {.name = "G2008_1621", .tabIndex = 42}, {.name = "Prior_G2008_1621", .tabIndex = 43});
  p.line({.y = 256, .text = "Petroleum and natural gas properties", .code = "1622", .sign = "+"}, {.name = "G2008_1622", .tabIndex = 47}, {.name = "Prior_G2008_1622", .tabIndex = 48});
  p.line({.y = 291, .text = "Accumulated amortization of petroleum and\nnatural gas properties", .code = "1623", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1623", .tabIndex = 53}, {.name = "Prior_G2008_1623", .tabIndex = 54});
  g.hidden({.name = "S100S_Field1620", .at = {8, 291}, .size = {41, 16}, .script = &G2008_S100S_Field1620_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 307, .text = "Mining properties", .code = "1624", .sign = "+"}, {.name = "G2008_1624", .tabIndex = 59}, {.name = "Prior_G2008_1624", .tabIndex = 60});
  g.hidden({.name = "S100S_Field1680", .at = {8, 315}, .size = {41, 16}, .script = &G2008_S100S_Field1680_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 325, .text = "Accumulated amortization of mining properties", .code = "1625", .sign = "-", .depreciation = true}, {.name = "G2008_1625", .tabIndex = 64}, {.name = "Prior_G2008_1625", .tabIndex = 65});
  p.line({.y = 343, .text = "Deferred exploration and development charges", .code = "1626", .sign = "+"}, {.name = "G2008_1626", .tabIndex = 70}, {.name = "Prior_G2008_1626", .tabIndex = 71});
  g.hidden({.name = "S100S_Field1740", .at = {8, 347}, .size = {41, 16}, .script = &G2008_S100S_Field1740_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 376, .text = "Accumulated amortization of deferred exploration\nand development charges", .code = "1627", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1627", .tabIndex = 75}, {.name = "Prior_G2008_1627", .tabIndex = 76});
  p.line({.y = 393, .text = "Quarries", .code = "1628", .sign = "+"}, {.name = "G2008_1628", .tabIndex = 81}, {.name = "Prior_G2008_1628", .tabIndex = 82});
  g.hidden({.name = "S100S_Field1788", .at = {8, 396}, .size = {41, 16}, .script = &G2008_S100S_Field1788_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 411, .text = "Accumulated amortization of quarries", .code = "1629", .sign = "-", .depreciation = true}, {.name = "G2008_1629", .tabIndex = 86}, {.name = "Prior_G2008_1629", .tabIndex = 87});
  p.line({.y = 428, .text = "Gravel pits", .code = "1630", .sign = "+"}, {.name = "G2008_1630", .tabIndex = 91}, {.name = "Prior_G2008_1630", .tabIndex = 92});
  g.hidden({.name = "S100S_Field1901", .at = {8, 443}, .size = {41, 16}, .script = &G2008_S100S_Field1901_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 446, .text = "Accumulated amortization of gravel pits", .code = "1631", .sign = "-", .depreciation = true}, {.name = "G2008_1631", .tabIndex = 97}, {.name = "Prior_G2008_1631", .tabIndex = 98});
  p.line({.y = 464, .text = "Timber limits", .code = "1632", .sign = "+"}, {.name = "G2008_1632", .tabIndex = 102}, {.name = "Prior_G2008_1632", .tabIndex = 103});
  p.line({.y = 481, .text = "Accumulated amortization of timber limits", .code = "1633", .sign = "-", .depreciation = true}, {.name = "G2008_1633", .tabIndex = 107}, {.name = "Prior_G2008_1633", .tabIndex = 108});
  g.hidden({.name = "S100S_Field2008", .at = {8, 491}, .size = {41, 16}, .script = &G2008_S100S_Field2008_Script, .format = Formats::DefaultFormatter1()});
  p.heading("Total", {321, 500}, {74, 16}, 3);
  p.amount({.name = "G2008_Depletable", .tabIndex = 111, .script = &G2008_G2008_Depletable_Script}, {417, 500});
  p.amount({.name = "G2008_DepletableDepreciation", .tabIndex = 112, .script = &G2008_G2008_DepletableDepreciation_Script}, {535, 500});
  p.amount({.name = "Prior_G2008_Depletable", .tabIndex = 113, .script = &G2008_Prior_G2008_Depletable_Script}, {657, 500});
  // clang-format on

  // --- Flags and foot.
  g.hidden({.name = "PrintG2008", .at = {778, 512}, .size = {31, 17}, .script = &G2008_PrintG2008_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "seeFunctionField8", .at = {752, 590}, .size = {31, 17}, .script = &G2008_seeFunctionField8_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc21", .tabIndex = 115, .script = &G2008_sanCalc21_Script}, {284, 1019});
  p.pageCount({.name = "sanLabel1911", .at = {694, 1019}, .text = "Page 4 of 12", .frText = ""});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_G2008());
  p.finish();
  return g.page();
}

}  // namespace sabrenix
