// The intangible capital assets workchart, page 7 of the GIFI balance sheet:
// three columns, two groups and totals 2178 and 2179.
#include "gifi/G2178T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G2178T22025::G2178_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintG2178", .Name = "G2178", .Title = "G2178", .FTitle = "G2178",
                      .Tooltip = "G2178", .FTooltip = "G2178", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 47, .descriptionWidth = 308, .code = 358, .sign = 401, .current = 416, .prior = 656,
                       .depreciation = 534, .depreciationSign = 517});

  // --- Headings.
  p.heading("Intangible Assets", {49, 27}, {187, 20}, 1, Fonts::Font4(), 3);
  p.heading("Description", {49, 65}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {343, 65}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {416, 65}, {116, 16}, 2, Fonts::Font4());
  p.heading("Accumulated depreciation", {534, 56}, {116, 32}, 2, Fonts::Font4());
  p.heading("Prior year", {656, 65}, {116, 16}, 2, Fonts::Font4());

  // --- Intangible assets, then resource rights, each cost line followed by its amortization.
  // clang-format off
  p.heading("Intangible assets", {49, 106}, {347, 16});
  p.line({.y = 124, .text = "Intangible assets", .code = "2010", .sign = "+"}, {.name = "G2178_2010", .tabIndex = 14, .x = 415}, {.name = "Prior_G2178_2010", .tabIndex = 15});
  p.line({.y = 141, .text = "Accumulated amortization of intangible assets", .code = "2011", .sign = "-", .depreciation = true}, {.name = "G2178_2011", .tabIndex = 19}, {.name = "Prior_G2178_2011", .tabIndex = 20});
  p.line({.y = 158, .text = "Goodwill", .code = "2012", .sign = "+"}, {.name = "G2178_2012", .tabIndex = 24}, {.name = "Prior_G2178_2012", .tabIndex = 25});
  p.line({.y = 175, .text = "Accumulated amortization of goodwill", .code = "2013", .sign = "-", .depreciation = true}, {.name = "G2178_2013", .tabIndex = 29}, {.name = "Prior_G2178_2013", .tabIndex = 30});
  p.line({.y = 194, .text = "Quota", .code = "2014", .sign = "+"}, {.name = "G2178_2014", .tabIndex = 34}, {.name = "Prior_G2178_2014", .tabIndex = 35});
  p.line({.y = 211, .text = "Accumulated amortization of quota", .code = "2015", .sign = "-", .depreciation = true}, {.name = "G2178_2015", .tabIndex = 39}, {.name = "Prior_G2178_2015", .tabIndex = 40});
  g.hidden({.name = "S100S_Field2010", .at = {10, 231}, .size = {36, 16}, .script = &G2178_S100S_Field2010_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 228, .text = "Licences", .code = "2016", .sign = "+"}, {.name = "G2178_2016", .tabIndex = 45}, {.name = "Prior_G2178_2016", .tabIndex = 46});
  p.line({.y = 245, .text = "Accumulated amortization of licences", .code = "2017", .sign = "-", .depreciation = true}, {.name = "G2178_2017", .tabIndex = 50}, {.name = "Prior_G2178_2017", .tabIndex = 51});
  g.hidden({.name = "S100S_Field2071", .at = {10, 263}, .size = {36, 16}, .script = &G2178_S100S_Field2071_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 263, .text = "Incorporation costs", .code = "2018", .sign = "+"}, {.name = "G2178_2018", .tabIndex = 56}, {.name = "Prior_G2178_2018", .tabIndex = 57});
  p.line({.y = 280, .text = "Accumulated amortization of incorporation costs", .code = "2019", .sign = "-", .depreciation = true}, {.name = "G2178_2019", .tabIndex = 61}, {.name = "Prior_G2178_2019", .tabIndex = 62});
  g.hidden({.name = "S100S_Field2178", .at = {10, 295}, .size = {36, 16}, .script = &G2178_S100S_Field2178_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 296, .text = "Trademarks/patents", .code = "2020", .sign = "+"}, {.name = "G2178_2020", .tabIndex = 67}, {.name = "Prior_G2178_2020", .tabIndex = 68});
  p.line({.y = 314, .text = "Accumulated amortization of trademarks/patents", .code = "2021", .sign = "-", .depreciation = true}, {.name = "G2178_2021", .tabIndex = 72}, {.name = "Prior_G2178_2021", .tabIndex = 73});
  p.line({.y = 331, .text = "Customer lists", .code = "2022", .sign = "+"}, {.name = "G2178_2022", .tabIndex = 77}, {.name = "Prior_G2178_2022", .tabIndex = 78});
  p.line({.y = 349, .text = "Accumulated amortization of customer lists", .code = "2023", .sign = "-", .depreciation = true}, {.name = "G2178_2023", .tabIndex = 82}, {.name = "Prior_G2178_2023", .tabIndex = 83});
  p.line({.y = 367, .text = "Rights", .code = "2024", .sign = "+"}, {.name = "G2178_2024", .tabIndex = 87}, {.name = "Prior_G2178_2024", .tabIndex = 88});
  p.line({.y = 384, .text = "Accumulated amortization of rights", .code = "2025", .sign = "-", .depreciation = true}, {.name = "G2178_2025", .tabIndex = 92}, {.name = "Prior_G2178_2025", .tabIndex = 93});
  p.line({.y = 401, .text = "Research and development", .code = "2026", .sign = "+"}, {.name = "G2178_2026", .tabIndex = 97}, {.name = "Prior_G2178_2026", .tabIndex = 98});
  p.line({.y = 434, .text = "Accumulated amortization of research and\ndevelopment", .code = "2027", .sign = "-", .depreciation = true, .lines = 2, .codeX = 359, .signX = 519}, {.name = "G2178_2027", .tabIndex = 102}, {.name = "Prior_G2178_2027", .tabIndex = 103});
  g.label({.at = {49, 453}, .size = {347, 16}, .font = Fonts::Font2(), .text = "Total", .frText = "", .hAlign = 3});
  p.amount({.name = "G2178_Intangible", .tabIndex = 106, .script = &G2178_G2178_Intangible_Script}, {416, 453});
  p.amount({.name = "G2178_IntangibleDepreciation", .tabIndex = 107, .script = &G2178_G2178_IntangibleDepreciation_Script}, {534, 453});
  p.amount({.name = "Prior_G2178_Intangible", .tabIndex = 108, .script = &G2178_Prior_G2178_Intangible_Script}, {656, 453});
  p.heading("Resource rights", {47, 470}, {308, 16});
  p.line({.y = 491, .text = "Resource rights", .code = "2070", .sign = "+", .codeX = 356}, {.name = "G2178_2070", .tabIndex = 116}, {.name = "Prior_G2178_2070", .tabIndex = 117});
  p.line({.y = 508, .text = "Accumulated amortization of resource rights", .code = "2071", .sign = "-", .depreciation = true, .textY = 509, .codeX = 356, .signX = 519}, {.name = "G2178_2071", .tabIndex = 121}, {.name = "Prior_G2178_2071", .tabIndex = 122});
  p.line({.y = 525, .text = "Timber rights", .code = "2072", .sign = "+", .codeX = 356}, {.name = "G2178_2072", .tabIndex = 126}, {.name = "Prior_G2178_2072", .tabIndex = 127});
  p.line({.y = 542, .text = "Accumulated amortization of timber rights", .code = "2073", .sign = "-", .depreciation = true, .codeX = 356, .signX = 519}, {.name = "G2178_2073", .tabIndex = 131}, {.name = "Prior_G2178_2073", .tabIndex = 132});
  p.line({.y = 559, .text = "Mining rights", .code = "2074", .sign = "+", .codeX = 356}, {.name = "G2178_2074", .tabIndex = 136}, {.name = "Prior_G2178_2074", .tabIndex = 137});
  p.line({.y = 576, .text = "Accumulated amortization of mining rights", .code = "2075", .sign = "-", .depreciation = true, .codeX = 356, .signX = 519}, {.name = "G2178_2075", .tabIndex = 141}, {.name = "Prior_G2178_2075", .tabIndex = 142});
  p.line({.y = 593, .text = "Oil and gas rights", .code = "2076", .sign = "+", .codeX = 356}, {.name = "G2178_2076", .tabIndex = 146}, {.name = "Prior_G2178_2076", .tabIndex = 147});
  p.line({.y = 610, .text = "Accumulated amortization of oil and gas rights", .code = "2077", .sign = "-", .depreciation = true, .codeX = 356, .signX = 519}, {.name = "G2178_2077", .tabIndex = 151}, {.name = "Prior_G2178_2077", .tabIndex = 152});
  g.label({.at = {49, 628}, .size = {347, 16}, .font = Fonts::Font2(), .text = "Total", .frText = "", .hAlign = 3});
  p.amount({.name = "G2178_Resource", .tabIndex = 154, .script = &G2178_G2178_Resource_Script}, {416, 628});
  p.amount({.name = "G2178_ResourceDepreciation", .tabIndex = 155, .script = &G2178_G2178_ResourceDepreciation_Script}, {534, 628});
  p.amount({.name = "Prior_G2178_Resource", .tabIndex = 156, .script = &G2178_Prior_G2178_Resource_Script}, {656, 628});
  p.line({.y = 646, .text = "Total Intangible capital assets", .code = "2178", .sign = "=", .bold = true, .codeX = 356, .signX = 400}, {.name = "G2178_2178", .tabIndex = 160, .script = &G2178_G2178_2178_Script}, {.name = "Prior_G2178_2178", .tabIndex = 161, .script = &G2178_Prior_G2178_2178_Script});
  p.line({.y = 684, .text = "Accumulated amortization of intangible capital assets ", .code = "2179", .sign = "=", .depreciation = true, .bold = true, .lines = 2, .leader = false, .codeX = 356, .signX = 402, .secondSign = "-", .vAlign = 3}, {.name = "G2178_2179", .tabIndex = 167, .script = &G2178_G2178_2179_Script}, {.name = "Prior_G2178_2179", .tabIndex = 168, .script = &G2178_Prior_G2178_2179_Script});
  g.hidden({.name = "seeFunctionField9", .at = {777, 659}, .size = {31, 17}, .script = &G2178_seeFunctionField9_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG2178", .at = {777, 734}, .size = {31, 17}, .script = &G2178_PrintG2178_Script, .format = Formats::DefaultFormatter1()});
  // clang-format on

  // --- Foot.
  p.versionStamp({.name = "sanCalc24", .tabIndex = 170, .script = &G2178_sanCalc24_Script}, {256, 1020});
  p.pageCount({.name = "sanLabel1969", .at = {694, 1020}, .text = "Page 7 of 12", .frText = "Page 7 de 12"});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
