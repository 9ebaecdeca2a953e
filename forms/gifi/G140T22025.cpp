// The summary income statement: extraordinary items and income taxes of the whole
// return, and net income after them, in each year.
#include "gifi/G140T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G140T22025::G140_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintG140", .Name = "G140", .Title = "G140", .FTitle = "G140", .Tooltip = "G140", .FTooltip = "G140", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 76, .descriptionWidth = 347, .code = 422, .sign = 475, .current = 513, .prior = 646});

  // clang-format off
  g.image({.image = "canada_flag", .at = {50, 21}, .size = {32, 32}});
  g.label({.at = {84, 21}, .size = {105, 32}, .text = "Canada Revenue\nAgency", .frText = ""});
  g.scriptLabel({.name = "seeScrLabel25", .at = {146, 21}, .size = {522, 44}, .font = Fonts::Font4(), .text = "{0}\n{1}", .frText = "", .hAlign = 2, .script = &G140_seeScrLabel25_Script});
  g.scriptLabel({.name = "seeScrLabel24", .at = {676, 21}, .size = {89, 16}, .font = Fonts::Font4(), .text = "{0}", .frText = "", .hAlign = 3, .script = &G140_seeScrLabel24_Script});
  p.heading("Extraordinary items and income taxes", {48, 89}, {441, 19}, 1, Fonts::Font4());
  p.heading("Description", {50, 125}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {406, 125}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {514, 125}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {646, 125}, {116, 16}, 2, Fonts::Font4());
  p.heading("Extraordinary items and income taxes", {50, 152}, {332, 16});
  p.line({.y = 176, .text = "Net income/loss before taxes and extraordinary items", .code = "9970", .sign = "+", .bold = true}, {.name = "G140_G9970", .tabIndex = 15, .script = &G140_G140_G9970_Script, .jump = "G125.G125_9970"}, {.name = "Prior_G140_G9970", .tabIndex = 17, .script = &G140_Prior_G140_G9970_Script, .jump = "G125.Prior_G125_9970"});
  p.line({.y = 193, .text = "Extraordinary items and income taxes", .code = "9975", .sign = "-"}, {.name = "G140_G9975", .tabIndex = 21, .script = &G140_G140_G9975_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true}, {.name = "Prior_G140_G9975", .tabIndex = 22, .script = &G140_Prior_G140_G9975_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true});
  p.line({.y = 212, .text = "Legal settlements", .code = "9976", .sign = "-"}, {.name = "G140_G9976", .tabIndex = 26, .script = &G140_G140_G9976_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true}, {.name = "Prior_G140_G9976", .tabIndex = 27, .script = &G140_Prior_G140_G9976_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true});
  p.line({.y = 230, .text = "Unrealized gains/losses", .code = "9980", .sign = "+"}, {.name = "G140_G9980", .tabIndex = 31, .script = &G140_G140_G9980_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true}, {.name = "Prior_G140_G9980", .tabIndex = 32, .script = &G140_Prior_G140_G9980_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true});
  p.line({.y = 247, .text = "Unusual items", .code = "9985", .sign = "-"}, {.name = "G140_G9985", .tabIndex = 36, .script = &G140_G140_G9985_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true}, {.name = "Prior_G140_G9985", .tabIndex = 37, .script = &G140_Prior_G140_G9985_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true});
  p.line({.y = 265, .text = "Current income taxes", .code = "9990", .sign = "-"}, {.name = "G140_G9990", .tabIndex = 41, .script = &G140_G140_G9990_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true}, {.name = "Prior_G140_G9990", .tabIndex = 42, .script = &G140_Prior_G140_G9990_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true});
  p.line({.y = 283, .text = "Future (deferred) income tax provision", .code = "9995", .sign = "-"}, {.name = "G140_G9995", .tabIndex = 46, .script = &G140_G140_G9995_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true}, {.name = "Prior_G140_G9995", .tabIndex = 47, .script = &G140_Prior_G140_G9995_Script, .format = Formats::CurrencyFormatter9(), .entryWithScript = true, .zeroSuppress = true});
  p.line({.y = 301, .text = "Total-other comprehensive income", .code = "9998", .sign = "+"}, {.name = "G140_G9998", .tabIndex = 51, .script = &G140_G140_G9998_Script, .jump = "G125.G125_9998"}, {.name = "Prior_G140_G9998", .tabIndex = 52, .script = &G140_Prior_G140_G9998_Script, .jump = "G125.Prior_G125_9998"});
  p.line({.y = 322, .text = "Net income/loss after taxes and extraordinary items", .code = "9999", .sign = "=", .bold = true}, {.name = "G140_G9999", .tabIndex = 56, .script = &G140_G140_G9999_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false}, {.name = "Prior_G140_G9999", .tabIndex = 57, .script = &G140_Prior_G140_G9999_Script, .format = Formats::CurrencyFormatter12(), .zeroSuppress = false});
  g.hidden({.name = "G125_SequenceNo", .at = {719, 346}, .size = {32, 16}, .copyOf = "G125.S125Page", .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "PrintG140", .at = {753, 346}, .size = {31, 16}, .script = &G140_PrintG140_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc59", .tabIndex = 60, .script = &G140_sanCalc59_Script}, {273, 1015});
  g.scriptLabel({.name = "seeScrLabel23", .at = {679, 1015}, .size = {89, 16}, .text = " {0}", .frText = "", .hAlign = 3, .script = &G140_seeScrLabel23_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
