// The buildings, machinery and equipment workchart, page 5 of the GIFI balance
// sheet: three columns and their totals.
#include "gifi/G2008_1T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G2008_1T22025::G2008_1_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1058, .PrnDepth = 1060,
                      .PrintSelector = "Print2008_1", .Name = "G2008_1", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 49, .descriptionWidth = 310, .code = 358, .sign = 400, .current = 416, .prior = 656,
                       .depreciation = 534, .depreciationSign = 519});

  // --- Headings.
  p.heading("Accumulated depreciation", {539, 9}, {116, 32}, 2, Fonts::Font4());
  p.heading("Buildings, Machinery and Equipment", {49, 25}, {347, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {344, 22}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {417, 22}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {657, 22}, {111, 16}, 2, Fonts::Font4());

  // --- The 54 lines: each cost line followed by its accumulated amortization.
  // clang-format off
  p.line({.y = 46, .text = "Building", .code = "1680", .sign = "+"}, {.name = "G2008_1680", .tabIndex = 12}, {.name = "Prior_G2008_1680", .tabIndex = 13});
  p.line({.y = 64, .text = "Accumulated amortization of buildings", .code = "1681", .sign = "-", .depreciation = true}, {.name = "G2008_1681", .tabIndex = 17}, {.name = "Prior_G2008_1681", .tabIndex = 18});
  p.line({.y = 81, .text = "Manufacturing and processing plant", .code = "1682", .sign = "+"}, {.name = "G2008_1682", .tabIndex = 22}, {.name = "Prior_G2008_1682", .tabIndex = 23});
  p.line({.y = 98, .text = "Acc. amort. of manufacturing & processing plant", .code = "1683", .sign = "-", .depreciation = true}, {.name = "G2008_1683", .tabIndex = 27}, {.name = "Prior_G2008_1683", .tabIndex = 28});
  p.line({.y = 115, .text = "Buildings under construction", .code = "1684", .sign = "+"}, {.name = "G2008_1684", .tabIndex = 32}, {.name = "Prior_G2008_1684", .tabIndex = 33});
  p.line({.y = 133, .text = "Machinery, equipment, furniture, and fixtures", .code = "1740", .sign = "+"}, {.name = "G2008_1740", .tabIndex = 37}, {.name = "Prior_G2008_1740", .tabIndex = 38});
  p.line({.y = 166, .text = "Accumulated amortization of machinery,\nequipment, furniture, and fixtures", .code = "1741", .sign = "-", .depreciation = true, .lines = 2}, {.name = "G2008_1741", .tabIndex = 42}, {.name = "Prior_G2008_1741", .tabIndex = 43});
  p.line({.y = 183, .text = "Motor vehicles", .code = "1742", .sign = "+"}, {.name = "G2008_1742", .tabIndex = 47}, {.name = "Prior_G2008_1742", .tabIndex = 48});
  p.line({.y = 200, .text = "Accumulated amortization of motor vehicles", .code = "1743", .sign = "-", .depreciation = true}, {.name = "G2008_1743", .tabIndex = 52}, {.name = "Prior_G2008_1743", .tabIndex = 53});
  p.line({.y = 218, .text = "Tools and dies", .code = "1744", .sign = "+"}, {.name = "G2008_1744", .tabIndex = 57}, {.name = "Prior_G2008_1744", .tabIndex = 58});
  p.line({.y = 235, .text = "Accumulated amortization of tools and dies", .code = "1745", .sign = "-", .depreciation = true}, {.name = "G2008_1745", .tabIndex = 62}, {.name = "Prior_G2008_1745", .tabIndex = 63});
  p.line({.y = 252, .text = "Construction and excavating equipment", .code = "1746", .sign = "+"}, {.name = "G2008_1746", .tabIndex = 67}, {.name = "Prior_G2008_1746", .tabIndex = 68});
  p.line({.y = 269, .text = "Acc. amort of construction & excavating equipment", .code = "1747", .sign = "-", .depreciation = true}, {.name = "G2008_1747", .tabIndex = 72}, {.name = "Prior_G2008_1747", .tabIndex = 73});
  p.line({.y = 286, .text = "Forestry and logging equipment", .code = "1748", .sign = "+"}, {.name = "G2008_1748", .tabIndex = 77}, {.name = "Prior_G2008_1748", .tabIndex = 78});
  p.line({.y = 304, .text = "Acc. amortization of forestry and logging equipment", .code = "1749", .sign = "-", .depreciation = true}, {.name = "G2008_1749", .tabIndex = 82}, {.name = "Prior_G2008_1749", .tabIndex = 83});
  p.line({.y = 321, .text = "Fishing gear and nets", .code = "1750", .sign = "+", .descriptionX = 50}, {.name = "G2008_1750", .tabIndex = 87}, {.name = "Prior_G2008_1750", .tabIndex = 88});
  p.line({.y = 338, .text = "Accumulated amortization of fishing gear and nets", .code = "1751", .sign = "-", .depreciation = true, .descriptionX = 50}, {.name = "G2008_1751", .tabIndex = 92}, {.name = "Prior_G2008_1751", .tabIndex = 93});
  p.line({.y = 355, .text = "Mining equipment", .code = "1752", .sign = "+", .descriptionX = 50}, {.name = "G2008_1752", .tabIndex = 97}, {.name = "Prior_G2008_1752", .tabIndex = 98});
  p.line({.y = 373, .text = "Accumulated amortization of mining equipment", .code = "1753", .sign = "-", .depreciation = true, .descriptionX = 50}, {.name = "G2008_1753", .tabIndex = 102}, {.name = "Prior_G2008_1753", .tabIndex = 103});
  p.line({.y = 390, .text = "Oil and gas systems", .code = "1754", .sign = "+", .descriptionX = 50}, {.name = "G2008_1754", .tabIndex = 107}, {.name = "Prior_G2008_1754", .tabIndex = 108});
  p.line({.y = 407, .text = "Accumulated amortization of oil and gas systems", .code = "1755", .sign = "-", .depreciation = true, .descriptionX = 50}, {.name = "G2008_1755", .tabIndex = 112}, {.name = "Prior_G2008_1755", .tabIndex = 113});
  p.line({.y = 424, .text = "Production equipment for resource industries", .code = "1756", .sign = "+", .descriptionX = 50}, {.name = "G2008_1756", .tabIndex = 117}, {.name = "Prior_G2008_1756", .tabIndex = 118});
  p.line({.y = 457, .text = "Accumulated amortization of production\nequipment for resource industries", .code = "1757", .sign = "-", .depreciation = true, .lines = 2, .descriptionX = 50}, {.name = "G2008_1757", .tabIndex = 122}, {.name = "Prior_G2008_1757", .tabIndex = 123});
  p.line({.y = 475, .text = "Production equipment (no resource industries)", .code = "1758", .sign = "+", .descriptionX = 50}, {.name = "G2008_1758", .tabIndex = 127}, {.name = "Prior_G2008_1758", .tabIndex = 128});
  p.line({.y = 508, .text = "Accumulated amortization of production\nequipment for other than resource industries", .code = "1759", .sign = "-", .depreciation = true, .lines = 2, .descriptionX = 50}, {.name = "G2008_1759", .tabIndex = 132, .x = 535}, {.name = "Prior_G2008_1759", .tabIndex = 133});
  p.line({.y = 525, .text = "Exploration equipment", .code = "1760", .sign = "+"}, {.name = "G2008_1760", .tabIndex = 137}, {.name = "Prior_G2008_1760", .tabIndex = 138});
  p.line({.y = 542, .text = "Acc. amortization of exploration equipment", .code = "1761", .sign = "-", .depreciation = true}, {.name = "G2008_1761", .tabIndex = 142, .x = 535}, {.name = "Prior_G2008_1761", .tabIndex = 143});
  p.line({.y = 560, .text = "Shipping equipment", .code = "1762", .sign = "+"}, {.name = "G2008_1762", .tabIndex = 147}, {.name = "Prior_G2008_1762", .tabIndex = 148});
  p.line({.y = 577, .text = "Accumulated amortization of shipping equipment", .code = "1763", .sign = "-", .depreciation = true}, {.name = "G2008_1763", .tabIndex = 152, .x = 535}, {.name = "Prior_G2008_1763", .tabIndex = 153});
  p.line({.y = 594, .text = "Ships and boats", .code = "1764", .sign = "+"}, {.name = "G2008_1764", .tabIndex = 157}, {.name = "Prior_G2008_1764", .tabIndex = 158});
  p.line({.y = 611, .text = "Accumulated amortization of ships and boats", .code = "1765", .sign = "-", .depreciation = true}, {.name = "G2008_1765", .tabIndex = 162, .x = 535}, {.name = "Prior_G2008_1765", .tabIndex = 163});
  p.line({.y = 629, .text = "Aircraft", .code = "1766", .sign = "+"}, {.name = "G2008_1766", .tabIndex = 167}, {.name = "Prior_G2008_1766", .tabIndex = 168});
  p.line({.y = 646, .text = "Accumulated amortization of aircraft", .code = "1767", .sign = "-", .depreciation = true}, {.name = "G2008_1767", .tabIndex = 172, .x = 535}, {.name = "Prior_G2008_1767", .tabIndex = 173});
  p.line({.y = 663, .text = "Signs", .code = "1768", .sign = "+"}, {.name = "G2008_1768", .tabIndex = 177}, {.name = "Prior_G2008_1768", .tabIndex = 178});
  p.line({.y = 680, .text = "Accumulated amortization of signs", .code = "1769", .sign = "-", .depreciation = true}, {.name = "G2008_1769", .tabIndex = 182, .x = 535}, {.name = "Prior_G2008_1769", .tabIndex = 183});
  p.line({.y = 697, .text = "Small tools", .code = "1770", .sign = "+"}, {.name = "G2008_1770", .tabIndex = 187}, {.name = "Prior_G2008_1770", .tabIndex = 188});
  p.line({.y = 715, .text = "Accumulated amortization of small tools", .code = "1771", .sign = "-", .depreciation = true}, {.name = "G2008_1771", .tabIndex = 192, .x = 535}, {.name = "Prior_G2008_1771", .tabIndex = 193});
  p.line({.y = 732, .text = "Radio and communication equipment", .code = "1772", .sign = "+"}, {.name = "G2008_1772", .tabIndex = 197}, {.name = "Prior_G2008_1772", .tabIndex = 198});
  p.line({.y = 749, .text = "Acc. amortization of radio & communication equipment", .code = "1773", .sign = "-", .depreciation = true}, {.name = "G2008_1773", .tabIndex = 202, .x = 535}, {.name = "Prior_G2008_1773", .tabIndex = 203});
  p.line({.y = 766, .text = "Computer equipment/software", .code = "1774", .sign = "+"}, {.name = "G2008_1774", .tabIndex = 207}, {.name = "Prior_G2008_1774", .tabIndex = 208});
  p.line({.y = 784, .text = "Acc. amortization of computer equipment/software", .code = "1775", .sign = "-", .depreciation = true}, {.name = "G2008_1775", .tabIndex = 212, .x = 535}, {.name = "Prior_G2008_1775", .tabIndex = 213});
  p.line({.y = 801, .text = "Musical instruments", .code = "1776", .sign = "+"}, {.name = "G2008_1776", .tabIndex = 217}, {.name = "Prior_G2008_1776", .tabIndex = 218});
  p.line({.y = 818, .text = "Accumulated amortization of musical instruments", .code = "1777", .sign = "-", .depreciation = true}, {.name = "G2008_1777", .tabIndex = 222, .x = 535}, {.name = "Prior_G2008_1777", .tabIndex = 223});
  p.line({.y = 835, .text = "Satellites", .code = "1778", .sign = "+"}, {.name = "G2008_1778", .tabIndex = 227}, {.name = "Prior_G2008_1778", .tabIndex = 228});
  p.line({.y = 852, .text = "Accumulated amortization of satellites", .code = "1779", .sign = "-", .depreciation = true}, {.name = "G2008_1779", .tabIndex = 232, .x = 535}, {.name = "Prior_G2008_1779", .tabIndex = 233});
  p.line({.y = 870, .text = "Earth stations", .code = "1780", .sign = "+"}, {.name = "G2008_1780", .tabIndex = 237}, {.name = "Prior_G2008_1780", .tabIndex = 238});
  p.line({.y = 887, .text = "Accumulated amortization of earth stations", .code = "1781", .sign = "-", .depreciation = true}, {.name = "G2008_1781", .tabIndex = 242, .x = 535}, {.name = "Prior_G2008_1781", .tabIndex = 243});
  p.line({.y = 904, .text = "Machinery and equipment under construction", .code = "1782", .sign = "+"}, {.name = "G2008_1782", .tabIndex = 247}, {.name = "Prior_G2008_1782", .tabIndex = 248});
  p.line({.y = 921, .text = "Transportation equipment", .code = "1783", .sign = "+"}, {.name = "G2008_1783", .tabIndex = 252}, {.name = "Prior_G2008_1783", .tabIndex = 253});
  p.line({.y = 939, .text = "Accumulated amortization of transportation equipment", .code = "1784", .sign = "-", .depreciation = true}, {.name = "G2008_1784", .tabIndex = 257, .x = 535}, {.name = "Prior_G2008_1784", .tabIndex = 258});
  p.line({.y = 956, .text = "Other machinery and equipment", .code = "1785", .sign = "+"}, {.name = "G2008_1785", .tabIndex = 262}, {.name = "Prior_G2008_1785", .tabIndex = 263});
  p.line({.y = 973, .text = "Acc. amort. of other machinery & equipment", .code = "1786", .sign = "-", .depreciation = true}, {.name = "G2008_1786", .tabIndex = 267, .x = 535}, {.name = "Prior_G2008_1786", .tabIndex = 268});
  p.line({.y = 990, .text = "Furniture and fixtures", .code = "1787", .sign = "+"}, {.name = "G2008_1787", .tabIndex = 272}, {.name = "Prior_G2008_1787", .tabIndex = 273});
  p.line({.y = 1007, .text = "Acc. amortization of furniture & fixtures", .code = "1788", .sign = "-", .depreciation = true}, {.name = "G2008_1788", .tabIndex = 277, .x = 535}, {.name = "Prior_G2008_1788", .tabIndex = 278});
  // clang-format on

  // --- Totals and foot.
  g.label({.at = {398, 1024}, .size = {15, 16}, .text = "=", .frText = ""});
  p.amount({.name = "G2008_Machinery", .tabIndex = 280, .script = &G2008_1_G2008_Machinery_Script}, {416, 1024});
  p.amount({.name = "G2008_MachineryDepreciation", .tabIndex = 281, .script = &G2008_1_G2008_MachineryDepreciation_Script}, {535, 1024});
  p.amount({.name = "Prior_G2008_Machinery", .tabIndex = 282, .script = &G2008_1_Prior_G2008_Machinery_Script}, {656, 1024});
  g.hidden({.name = "Print2008_1", .at = {777, 1020}, .size = {31, 17}, .script = &G2008_1_Print2008_1_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc22", .tabIndex = 284, .script = &G2008_1_sanCalc22_Script}, {285, 1044});
  p.pageCount({.name = "sanLabel1912", .at = {695, 1043}, .text = "Page 5 of 12", .frText = "Page 5 de 12"});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
