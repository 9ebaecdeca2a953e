// The first farm expenses workchart, page 10 of the GIFI income statement: crop,
// livestock and machinery expenses.
#include "gifi/G9898T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9898T22025::G9898_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG9898", .Name = "G9898", .Title = "G9898", .FTitle = "G9898", .Tooltip = "G9898", .FTooltip = "G9898", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 83, .descriptionWidth = 347, .code = 429, .sign = 482, .current = 520, .prior = 655});

  // clang-format off
  p.heading("Farming expenses", {49, 25}, {187, 21}, 1, Fonts::Font4());
  p.heading("Description", {49, 48}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {412, 48}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {520, 48}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {655, 48}, {116, 16}, 2, Fonts::Font4());
  p.heading("Crop expenses", {49, 70}, {332, 16});
  p.line({.y = 90, .text = "Crop expenses", .code = "9660", .sign = "+"}, {.name = "G9898_G9660", .tabIndex = 12}, {.name = "Prior_G9898_G9660", .tabIndex = 13});
  p.line({.y = 109, .text = "Containers, twine, and baling wire", .code = "9661", .sign = "+"}, {.name = "G9898_G9661", .tabIndex = 17}, {.name = "Prior_G9898_G9661", .tabIndex = 18});
  p.line({.y = 127, .text = "Fertilizers and lime chemicals", .code = "9662", .sign = "+"}, {.name = "G9898_G9662", .tabIndex = 22}, {.name = "Prior_G9898_G9662", .tabIndex = 23});
  p.line({.y = 144, .text = "Pesticides", .code = "9663", .sign = "+"}, {.name = "G9898_G9663", .tabIndex = 27}, {.name = "Prior_G9898_G9663", .tabIndex = 28});
  p.line({.y = 162, .text = "Seeds and plants", .code = "9664", .sign = "+"}, {.name = "G9898_G9664", .tabIndex = 32}, {.name = "Prior_G9898_G9664", .tabIndex = 33});
  p.line({.y = 182, .text = "", .sign = "", .bold = true}, {.name = "G9898_Crop", .tabIndex = 35, .script = &G9898_G9898_Crop_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_Crop", .tabIndex = 36, .script = &G9898_Prior_G9898_Crop_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Livestock expenses", {49, 220}, {332, 16});
  p.line({.y = 240, .text = "Livestock expenses", .code = "9710", .sign = "+"}, {.name = "G9898_G9710", .tabIndex = 43}, {.name = "Prior_G9898_G9710", .tabIndex = 44});
  p.line({.y = 258, .text = "Feed, supplements, straw, and bedding", .code = "9711", .sign = "+"}, {.name = "G9898_G9711", .tabIndex = 48}, {.name = "Prior_G9898_G9711", .tabIndex = 49});
  p.line({.y = 276, .text = "Livestock purchases", .code = "9712", .sign = "+"}, {.name = "G9898_G9712", .tabIndex = 53}, {.name = "Prior_G9898_G9712", .tabIndex = 54});
  p.line({.y = 294, .text = "Veterinary fees, medicine, and breeding fees", .code = "9713", .sign = "+"}, {.name = "G9898_G9713", .tabIndex = 58}, {.name = "Prior_G9898_G9713", .tabIndex = 59});
  p.line({.y = 312, .text = "Minerals and salts", .code = "9714", .sign = "+"}, {.name = "G9898_G9714", .tabIndex = 63}, {.name = "Prior_G9898_G9714", .tabIndex = 64});
  p.line({.y = 331, .text = "", .sign = "=", .bold = true}, {.name = "G9898_Livestock", .tabIndex = 67, .script = &G9898_G9898_Livestock_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_Livestock", .tabIndex = 68, .script = &G9898_Prior_G9898_Livestock_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Machinery expenses", {49, 363}, {332, 16});
  p.line({.y = 385, .text = "Machinery expenses", .code = "9760", .sign = "+"}, {.name = "G9898_G9760", .tabIndex = 75}, {.name = "Prior_G9898_G9760", .tabIndex = 76});
  p.line({.y = 403, .text = "Machinery insurance", .code = "9761", .sign = "+"}, {.name = "G9898_G9761", .tabIndex = 80}, {.name = "Prior_G9898_G9761", .tabIndex = 81});
  p.line({.y = 421, .text = "Machinery licences", .code = "9762", .sign = "+"}, {.name = "G9898_G9762", .tabIndex = 85}, {.name = "Prior_G9898_G9762", .tabIndex = 86});
  p.line({.y = 439, .text = "Machinery repairs", .code = "9763", .sign = "+"}, {.name = "G9898_G9763", .tabIndex = 90}, {.name = "Prior_G9898_G9763", .tabIndex = 91});
  p.line({.y = 457, .text = "Machinery fuel", .code = "9764", .sign = "+"}, {.name = "G9898_G9764", .tabIndex = 95}, {.name = "Prior_G9898_G9764", .tabIndex = 96});
  p.line({.y = 475, .text = "Machinery lease", .code = "9765", .sign = "+"}, {.name = "G9898_G9765", .tabIndex = 100}, {.name = "Prior_G9898_G9765", .tabIndex = 101});
  g.hidden({.name = "seeFunctionField22", .at = {776, 475}, .size = {31, 16}, .script = &G9898_seeFunctionField22_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 493, .text = "", .sign = "=", .bold = true}, {.name = "G9898_Machinery", .tabIndex = 105, .script = &G9898_G9898_Machinery_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9898_Machinery", .tabIndex = 106, .script = &G9898_Prior_G9898_Machinery_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "PrintG9898", .at = {776, 493}, .size = {31, 16}, .script = &G9898_PrintG9898_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc41", .tabIndex = 111, .script = &G9898_sanCalc41_Script}, {283, 1018});
  g.scriptLabel({.name = "seeScrLabel20", .at = {692, 1018}, .size = {89, 16}, .text = "Page 10 of {0}", .frText = "", .hAlign = 1, .script = &G9898_seeScrLabel20_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
