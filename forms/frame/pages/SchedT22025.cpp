// The free-form schedule page "Sched": heading, "SCHEDULE T2S -" and its
// number (the page's print flag), then 53 lines of a description and two amounts.
#include "frame/pages/SchedT22025.h"

#include <string>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// The grid of 53 lines, 16 units apart.
constexpr int kLines = 53;
constexpr int kFirstLineY = 119;
constexpr int kLineHeight = 16;

}  // namespace

morvane::Page* SchedT22025::Sched_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "Sched_1", .Name = "Sched",
                      .Title = "Schedule", .FTitle = "Annexe", .Tooltip = "Schedule", .FTooltip = "Annexe"});
  g.scriptLabel({.name = "Sched_161", .at = {73, 39}, .size = {96, 15}, .frSize = Size{76, 15},
                 .text = "Corporation:  {0}", .frText = "Société :  {0}", .script = &Sched_Sched_161_Script,
                 .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = "Sched_162", .at = {603, 39}, .frAt = At{587, 39}, .size = {120, 15}, .frSize = Size{136, 15},
                 .text = "Account Number: {0}", .frText = "Numéro de compte : {0}", .hAlign = 3,
                 .script = &Sched_Sched_162_Script, .format = Formats::TextFormatter1()});
  g.scriptLabel({.name = "Sched_163", .at = {640, 55}, .frAt = At{576, 55}, .size = {83, 15}, .frSize = Size{147, 15},
                 .text = "Year End:  {0}", .frText = "L'année d'imposition :  {0}", .hAlign = 3,
                 .script = &Sched_Sched_163_Script, .format = Formats::TextFormatter1()});
  g.label({.name = "Sched_164", .at = {73, 71}, .size = {114, 15}, .frSize = Size{97, 15}, .font = Fonts::Font2(),
           .text = "SCHEDULE T2S -", .frText = "ANNEXE T2S -"});

  // The schedule number, right after the title; the page prints only with one.
  g.field({.name = "Sched_1", .at = {201, 71}, .size = {81, 16}, .font = Fonts::Font59(), .tabIndex = 5, .hAlign = 1,
           .format = Formats::NumericFormatter9()});

  // Line r holds the fields numbered 3r - 1 (description), 3r and 3r + 1
  // (amounts); the tab order runs across each line and down.
  for (int line = 1; line <= kLines; ++line) {
    const int y = kFirstLineY + kLineHeight * (line - 1);
    const int first = 3 * line - 1;
    const std::string description = "Sched_" + std::to_string(first);
    const std::string amount1 = "Sched_" + std::to_string(first + 1);
    const std::string amount2 = "Sched_" + std::to_string(first + 2);

    g.field({.name = description, .at = {87, y}, .size = {333, 16}, .font = Fonts::Font59(), .tabIndex = first + 5,
             .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
    g.field({.name = amount1, .at = {479, y}, .size = {81, 16}, .font = Fonts::Font59(), .tabIndex = first + 6});
    g.field({.name = amount2, .at = {587, y}, .size = {81, 16}, .font = Fonts::Font59(), .tabIndex = first + 7});
  }

  g.label({.name = "Sched_167", .at = {670, 983}, .size = {53, 15}, .text = "Orvanta", .frText = "Orvanta", .hAlign = 3});
  return g.page();
}

}  // namespace sabrenix
