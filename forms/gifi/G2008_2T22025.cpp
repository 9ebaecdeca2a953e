// The other tangible capital assets workchart, page 6 of the GIFI balance
// sheet: its lines, its total and totals 2008 and 2009.
#include "gifi/G2008_2T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G2008_2T22025::G2008_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "Print2008_2", .Name = "G2008_2", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 50, .descriptionWidth = 310, .code = 359, .sign = 401, .current = 415, .prior = 655,
                       .depreciation = 535, .depreciationSign = 523});

  // --- Headings.
  p.heading("Accumulated depreciation", {535, 21}, {116, 32}, 2, Fonts::Font4());
  p.heading("Other tangible capital assets", {46, 40}, {310, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {344, 37}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {417, 37}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {657, 37}, {111, 16}, 2, Fonts::Font4());

  // --- The lines 1900 to 1922.
  // clang-format off
  p.line({.y = 61, .text = "Other tangible capital assets", .code = "1900", .sign = "+", .signX = 403}, {.name = "G2008_1900", .tabIndex = 11}, {.name = "Prior_G2008_1900", .tabIndex = 12});
  p.line({.y = 93, .text = "Accumulated amortization of other tangible\ncapital assets", .code = "1901", .sign = "-", .depreciation = true, .lines = 2, .signX = 521}, {.name = "G2008_1901", .tabIndex = 17}, {.name = "Prior_G2008_1901", .tabIndex = 18});
  p.line({.y = 110, .text = "Logging roads", .code = "1902", .sign = "+"}, {.name = "G2008_1902", .tabIndex = 22}, {.name = "Prior_G2008_1902", .tabIndex = 23});
  p.line({.y = 127, .text = "Accumulated amortization of logging roads", .code = "1903", .sign = "-", .depreciation = true}, {.name = "G2008_1903", .tabIndex = 27}, {.name = "Prior_G2008_1903", .tabIndex = 28});
  p.line({.y = 144, .text = "Asphalt and parking areas", .code = "1904", .sign = "+"}, {.name = "G2008_1904", .tabIndex = 32}, {.name = "Prior_G2008_1904", .tabIndex = 33});
  p.line({.y = 161, .text = "Accumulated amortization of asphalt and parking areas", .code = "1905", .sign = "-", .depreciation = true}, {.name = "G2008_1905", .tabIndex = 37}, {.name = "Prior_G2008_1905", .tabIndex = 38});
  p.line({.y = 178, .text = "Wharves", .code = "1906", .sign = "+"}, {.name = "G2008_1906", .tabIndex = 42}, {.name = "Prior_G2008_1906", .tabIndex = 43});
  p.line({.y = 195, .text = "Accumulated amortization of wharves", .code = "1907", .sign = "-", .depreciation = true}, {.name = "G2008_1907", .tabIndex = 47}, {.name = "Prior_G2008_1907", .tabIndex = 48});
  p.line({.y = 212, .text = "Fences", .code = "1908", .sign = "+"}, {.name = "G2008_1908", .tabIndex = 52}, {.name = "Prior_G2008_1908", .tabIndex = 53});
  p.line({.y = 229, .text = "Accumulated amortization of fences", .code = "1909", .sign = "-", .depreciation = true}, {.name = "G2008_1909", .tabIndex = 57}, {.name = "Prior_G2008_1909", .tabIndex = 58});
  p.line({.y = 246, .text = "Capital leases – Buildings", .code = "1910", .sign = "+"}, {.name = "G2008_1910", .tabIndex = 62}, {.name = "Prior_G2008_1910", .tabIndex = 63});
  p.line({.y = 278, .text = "Accumulated amortization of capital leases –\nBuildings", .code = "1911", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1911", .tabIndex = 67}, {.name = "Prior_G2008_1911", .tabIndex = 68});
  p.line({.y = 294, .text = "Capital leases – Equipment", .code = "1912", .sign = "+"}, {.name = "G2008_1912", .tabIndex = 72}, {.name = "Prior_G2008_1912", .tabIndex = 73});
  p.line({.y = 327, .text = "Accumulated amortization of capital leases –\nEquipment", .code = "1913", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1913", .tabIndex = 77}, {.name = "Prior_G2008_1913", .tabIndex = 78});
  p.line({.y = 343, .text = "Capital leases – Vehicles", .code = "1914", .sign = "+"}, {.name = "G2008_1914", .tabIndex = 82}, {.name = "Prior_G2008_1914", .tabIndex = 83});
  p.line({.y = 377, .text = "Accumulated amortization of capital leases –\nVehicles", .code = "1915", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1915", .tabIndex = 87}, {.name = "Prior_G2008_1915", .tabIndex = 88});
  p.line({.y = 393, .text = "Capital leases – Others", .code = "1916", .sign = "+"}, {.name = "G2008_1916", .tabIndex = 92}, {.name = "Prior_G2008_1916", .tabIndex = 93});
  p.line({.y = 426, .text = "Accumulated amortization of capital leases –\nOthers", .code = "1917", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1917", .tabIndex = 97}, {.name = "Prior_G2008_1917", .tabIndex = 98});
  p.line({.y = 443, .text = "Leasehold improvements", .code = "1918", .sign = "+"}, {.name = "G2008_1918", .tabIndex = 102}, {.name = "Prior_G2008_1918", .tabIndex = 103});
  p.line({.y = 481, .text = "Accumulated amortization of leasehold\nimprovements", .code = "1919", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1919", .tabIndex = 107}, {.name = "Prior_G2008_1919", .tabIndex = 108});
  p.line({.y = 497, .text = "Other capital assets under construction", .code = "1920", .sign = "+"}, {.name = "G2008_1920", .tabIndex = 112}, {.name = "Prior_G2008_1920", .tabIndex = 113});
  p.line({.y = 514, .text = "Campsites", .code = "1921", .sign = "+"}, {.name = "G2008_1921", .tabIndex = 117}, {.name = "Prior_G2008_1921", .tabIndex = 118});
  p.line({.y = 531, .text = "Accumulated amortization of campsites", .code = "1922", .sign = "-", .depreciation = true}, {.name = "G2008_1922", .tabIndex = 122}, {.name = "Prior_G2008_1922", .tabIndex = 123});
  // clang-format on

  // --- The page total, then totals 2008 and 2009 of the three tangible asset pages.
  g.label({.at = {50, 552}, .size = {310, 16}, .font = Fonts::Font2(), .text = "Total", .frText = "", .hAlign = 3});
  p.amount({.name = "G2008_Tangible", .tabIndex = 125, .script = &G2008_2_G2008_Tangible_Script}, {415, 552});
  p.amount({.name = "G2008_TangibleDepreciation", .tabIndex = 126, .script = &G2008_2_G2008_TangibleDepreciation_Script}, {535, 552});
  p.line({.y = 570, .text = "Total tangible capital assets", .code = "2008", .sign = "=", .bold = true},
         {.name = "G2008_2008", .tabIndex = 130, .script = &G2008_2_G2008_2008_Script},
         {.name = "Prior_G2008_2008", .tabIndex = 131, .script = &G2008_2_Prior_G2008_2008_Script});
  p.line({.y = 588, .text = "Total accumulated amortization of capital assets", .code = "2009", .sign = "=", .bold = true, .signX = 401, .secondSign = "-"},
         {}, {.name = "G2008_2009", .tabIndex = 136, .script = &G2008_2_G2008_2009_Script},
         {.name = "Prior_G2008_2009", .tabIndex = 137, .script = &G2008_2_Prior_G2008_2009_Script});

  // --- Print flag and foot.
  g.hidden({.name = "Print2008_2", .at = {776, 587}, .size = {31, 17}, .script = &G2008_2_Print2008_2_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc23", .tabIndex = 139, .script = &G2008_2_sanCalc23_Script}, {285, 1021});
  p.pageCount({.name = "sanLabel1964", .at = {695, 1021}, .text = "Page 6 of 12", .frText = "Page 6 de 12"});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
