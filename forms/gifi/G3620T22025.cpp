// The shareholder equity workchart, page 11 of the GIFI balance sheet.
#include "gifi/G3620T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using gifi::Amount;
using gifi::Row;

morvane::Page* G3620T22025::G3620_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintG3620", .Name = "G3620", .Title = "G3620", .FTitle = "G3620",
                      .Tooltip = "G3620", .FTooltip = "G3620", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 86, .descriptionWidth = 347, .code = 432, .sign = 485, .current = 523, .prior = 651});

  // --- Title and column headings.
  p.heading("Shareholder equity", {52, 31}, {187, 20}, 1, Fonts::Font4());
  p.heading("Description", {52, 62}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {415, 62}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {523, 62}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {652, 62}, {116, 16}, 2, Fonts::Font4());

  // --- Shares, contributed surplus, retained earnings from G3849 and the total (3620).
  // clang-format off
  p.line({.y = 86, .text = "Common shares", .code = "3500", .sign = "+"}, {.name = "G3620_G3500", .tabIndex = 10}, {.name = "Prior_G3620_G3500", .tabIndex = 11});
  p.line({.y = 104, .text = "Preferred shares", .code = "3520", .sign = "+"}, {.name = "G3620_G3520", .tabIndex = 14}, {.name = "Prior_G3620_G3520", .tabIndex = 15});
  p.heading("Contributed and other surplus", {52, 128}, {347, 16});
  p.line({.y = 148, .text = "Contributed and other surplus", .code = "3540", .sign = "+"}, {.name = "G3620_G3540", .tabIndex = 18}, {.name = "Prior_G3620_G3540", .tabIndex = 19});
  p.line({.y = 165, .text = "Contributed surplus", .code = "3541", .sign = "+"}, {.name = "G3620_G3541", .tabIndex = 22}, {.name = "Prior_G3620_G3541", .tabIndex = 23});
  p.line({.y = 182, .text = "Appraisal surplus", .code = "3542", .sign = "+"}, {.name = "G3620_G3542", .tabIndex = 26}, {.name = "Prior_G3620_G3542", .tabIndex = 27});
  p.line({.y = 199, .text = "General reserve", .code = "3543", .sign = "+"}, {.name = "G3620_G3543", .tabIndex = 30}, {.name = "Prior_G3620_G3543", .tabIndex = 31});
  p.line({.y = 219, .text = "", .sign = "", .bold = true}, {.name = "G3620_Contributed", .tabIndex = 34, .script = &G3620_G3620_Contributed_Script}, {.name = "Prior_G3620_Contributed", .tabIndex = 35, .script = &G3620_Prior_G3620_Contributed_Script});
  p.line({.y = 242, .text = "Head office account", .code = "3570", .sign = "+"}, {.name = "G3620_G3570", .tabIndex = 38}, {.name = "Prior_G3620_G3570", .tabIndex = 39});
  p.line({.y = 260, .text = "Accumulated other comprehensive income", .code = "3580", .sign = "+"}, {.name = "G3620_G3580", .tabIndex = 42}, {.name = "Prior_G3620_G3580", .tabIndex = 43});
  p.line({.y = 277, .text = "Retained earnings/deficit", .code = "3600", .sign = "+", .leaderGap = 2}, {.name = "G3620_G3600", .tabIndex = 46, .copyOf = "G3849.G3849_G3849", .jump = "G3849.G3849_G3849"}, {.name = "Prior_G3620_G3600", .tabIndex = 47, .copyOf = "G3849.Prior_G3849_G3849", .jump = "G3849.Prior_G3849_G3849"});
  g.hidden({.name = "seeFunctionField13", .at = {780, 277}, .size = {35, 16}, .script = &G3620_seeFunctionField13_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 295, .text = "Total shareholder equity", .code = "3620", .sign = "=", .bold = true}, {.name = "G3620_G3620", .tabIndex = 50, .script = &G3620_G3620_G3620_Script}, {.name = "Prior_G3620_G3620", .tabIndex = 51, .script = &G3620_Prior_G3620_G3620_Script});
  // clang-format on

  // --- Print flag and foot.
  g.hidden({.name = "PrintG3620", .at = {751, 327}, .size = {35, 16}, .script = &G3620_PrintG3620_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc28", .tabIndex = 54, .script = &G3620_sanCalc28_Script}, {283, 1019});
  p.pageCount({.at = {682, 1019}, .size = {86, 15}, .text = "Page 11 of 12", .frText = "", .hAlign = 3});
  p.finish();
  return g.page();
}

}  // namespace sabrenix
