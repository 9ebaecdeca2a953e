// The other comprehensive income workchart, page 12 of the GIFI income statement,
// with the hidden contributions of each operation to the summary page.
#include "gifi/G9998T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9998T22025::G9998_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG9998", .Name = "G9998", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 58, .descriptionWidth = 381, .code = 439, .sign = 485, .current = 516, .prior = 651});

  // clang-format off
  p.heading("Description", {47, 38}, {332, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {439, 38}, {36, 16}, 1, Fonts::Font4());
  p.heading("Current year", {516, 38}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {651, 38}, {116, 16}, 2, Fonts::Font4());
  p.heading("Total – Other comprehensive income", {47, 80}, {332, 16});
  p.line({.y = 102, .text = "Revaluation surplus", .code = "7000", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7000", .tabIndex = 11}, {.name = "Prior_G9998_G7000", .tabIndex = 12});
  p.line({.y = 121, .text = "Defined benefit gains/losses", .code = "7002", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7002", .tabIndex = 16}, {.name = "Prior_G9998_G7002", .tabIndex = 17});
  p.line({.y = 139, .text = "Foreign operation translation gains/losses", .code = "7004", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7004", .tabIndex = 21}, {.name = "Prior_G9998_G7004", .tabIndex = 22});
  p.line({.y = 156, .text = "Equity instruments gains/losses", .code = "7006", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7006", .tabIndex = 26}, {.name = "Prior_G9998_G7006", .tabIndex = 27});
  p.line({.y = 174, .text = "Cash flow hedge effective portion gains/losses", .code = "7008", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7008", .tabIndex = 31}, {.name = "Prior_G9998_G7008", .tabIndex = 32});
  p.line({.y = 192, .text = "Income tax relating to components of other comprehensive income", .code = "7010", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7010", .tabIndex = 36}, {.name = "Prior_G9998_G7010", .tabIndex = 37});
  p.line({.y = 209, .text = "Miscellaneous other comprehensive income", .code = "7020", .sign = "+", .frenchCode = true, .frenchSign = true}, {.name = "G9998_G7020", .tabIndex = 41}, {.name = "Prior_G9998_G7020", .tabIndex = 42});
  p.line({.y = 228, .text = "", .code = "9998", .sign = "=", .bold = true, .frenchCode = true, .frenchSign = true}, {.name = "G9998_G9998", .tabIndex = 47, .script = &G9998_G9998_G9998_Script}, {.name = "Prior_G9998_G9998", .tabIndex = 48, .script = &G9998_Prior_G9998_G9998_Script});
  g.hidden({.name = "G140_Field9998", .at = {605, 248}, .size = {27, 16}, .script = &G9998_G140_Field9998_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG9998", .at = {741, 270}, .size = {27, 16}, .script = &G9998_PrintG9998_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G140_Prior_Field9998", .at = {679, 288}, .size = {27, 16}, .script = &G9998_G140_Prior_Field9998_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "G125_G125SequenceNo", .at = {741, 288}, .size = {27, 16}, .copyOf = "G125.G125_Sequence", .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebG140_G9975", .at = {507, 330}, .size = {35, 16}, .script = &G9998_WebG140_G9975_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG140_G9975", .at = {548, 330}, .size = {35, 16}, .script = &G9998_Prior_WebG140_G9975_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebG140_G9976", .at = {507, 354}, .size = {35, 16}, .script = &G9998_WebG140_G9976_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG140_G9976", .at = {548, 352}, .size = {35, 16}, .script = &G9998_Prior_WebG140_G9976_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebG140_G9980", .at = {507, 378}, .size = {35, 16}, .script = &G9998_WebG140_G9980_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG140_G9980", .at = {548, 378}, .size = {35, 16}, .script = &G9998_Prior_WebG140_G9980_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebG140_G9990", .at = {507, 402}, .size = {35, 16}, .script = &G9998_WebG140_G9990_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG140_G9990", .at = {548, 402}, .size = {35, 16}, .script = &G9998_Prior_WebG140_G9990_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebG140_G9995", .at = {507, 426}, .size = {35, 16}, .script = &G9998_WebG140_G9995_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG140_G9995", .at = {548, 426}, .size = {35, 16}, .script = &G9998_Prior_WebG140_G9995_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "WebG140_G9985", .at = {507, 450}, .size = {35, 16}, .script = &G9998_WebG140_G9985_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Prior_WebG140_G9985", .at = {548, 450}, .size = {35, 16}, .script = &G9998_Prior_WebG140_G9985_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc46", .tabIndex = 52, .script = &G9998_sanCalc46_Script}, {269, 1017});
  g.scriptLabel({.name = "seeScrLabel22", .at = {689, 1014}, .size = {89, 16}, .text = "Page 12 of {0}", .frText = "", .hAlign = 1, .script = &G9998_seeScrLabel22_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
