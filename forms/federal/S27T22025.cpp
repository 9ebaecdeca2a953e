// Schedule 27 page 1, "S27 MPPD page 1", drawn over page 1 of the form
// image: Part 1 of a small manufacturer and the profits formula.
#include "federal/S27T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S27T22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

// A hidden value of the page, stacked down the left margin.
struct HiddenValue {
  std::string_view name;
  morvane::ScriptFn script;
  FormatFn format;
};

// clang-format off
constexpr HiddenValue kSwitches[] = {
  { "MPPDEligible", &S::S27_MPPDEligible_Script, &Formats::NumericFormatter2 },
  { "S27Line100",   &S::S27_S27Line100_Script,   &Formats::NumericFormatter2 },
  { "S27_2",        &S::S27_S27_2_Script,        &Formats::NumericFormatter2 },
  { "S27_3",        &S::S27_S27_3_Script,        &Formats::NumericFormatter2 },
  { "S27_12",       &S::S27_S27_12_Script,       &Formats::DefaultFormatter2 },
  { "S27_14",       &S::S27_S27_14_Script,       &Formats::DefaultFormatter2 },
  { "S27_16",       &S::S27_S27_16_Script,       &Formats::DefaultFormatter2 },
  { "S27Line110",   &S::S27_S27Line110_Script,   &Formats::NumericFormatter2 },
  { "S27Line105",   &S::S27_S27Line105_Script,   &Formats::NumericFormatter2 },
  { "S27_26",       &S::S27_S27_26_Script,       &Formats::DefaultFormatter2 },
};

constexpr HiddenValue kFilingAndFlags[] = {
  { "S27_28",       &S::S27_S27_28_Script,       &Formats::DefaultFormatter2 },
  { "S27_30",       &S::S27_S27_30_Script,       &Formats::DefaultFormatter2 },
  { "S27_32",       &S::S27_S27_32_Script,       &Formats::DefaultFormatter2 },
  { "S27_34",       &S::S27_S27_34_Script,       &Formats::DefaultFormatter2 },
  { "MPPD",         &S::S27_MPPD_Script,         &Formats::NumericFormatter2 },
  { "IncludeT2S27", &S::S27_IncludeT2S27_Script, &Formats::NumericFormatter2 },
  { "S27_42",       &S::S27_S27_42_Script,       &Formats::NumericFormatter2 },
  { "S27_43",       &S::S27_S27_43_Script,       &Formats::NumericFormatter2 },
  { "S27_44",       &S::S27_S27_44_Script,       &Formats::NumericFormatter2 },
  { "S27_45",       &S::S27_S27_45_Script,       &Formats::NumericFormatter2 },
};
// clang-format on

constexpr int hiddenY(int slot) { return 5 + 17 * slot; }

void addHidden(PageBuilder& g, const HiddenValue& value, int slot) {
  g.hidden({.name = value.name, .at = {1, hiddenY(slot)}, .script = value.script, .format = value.format()});
}

}  // namespace

morvane::Page* S27T22025::S27_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintMPPD",
                      .Name = "S27", .PdfFile = "T2S27E.pdf", .PdfIndex = 1, .Title = "S27 MPPD page 1", .FTitle = "A27 DPFP page 1",
                      .Tooltip = "S27 MPPD page 1", .FTooltip = "A27 DPFP page 1"});
  int slot = 0;
  for (const HiddenValue& value : kSwitches) addHidden(g, value, slot++);
  g.field({.name = "seeCalc143", .at = {30, 156}, .size = {386, 16}, .frSize = Size{449, 16}, .font = Fonts::Font3(),
           .script = &S27_seeCalc143_Script, .tabIndex = 11, .zeroSuppress = false, .hAlign = 1, .format = Formats::TextFormatter1()});
  g.field({.name = "seeCalc142", .at = {422, 156}, .size = {175, 16}, .frSize = Size{146, 16}, .font = Fonts::Font3(),
           .script = &S27_seeCalc142_Script, .tabIndex = 13, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.field({.name = "seeCalc140", .at = {630, 156}, .size = {160, 16}, .frSize = Size{154, 16}, .font = Fonts::Font3(),
           .script = &S27_seeCalc140_Script, .tabIndex = 14, .zeroSuppress = false, .kerning = 8, .hAlign = 2,
           .format = Formats::DateFormatter2()});
  for (const HiddenValue& value : kFilingAndFlags) addHidden(g, value, slot++);
  g.function({.name = "S27_47", .at = {1, hiddenY(slot++)}, .script = &S27_S27_47_Script});
  g.function({.name = "seePageFunctionField27", .at = {1, hiddenY(slot++)}, .script = &S27_seePageFunctionField27_Script});
  // Part 1 of a small manufacturer, then the profits formula (numerator
  // over denominator, result at the right).
  g.field({.name = "S27_11", .at = {672, 516}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_S27_11_Script, .tabIndex = 27, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27_13", .at = {672, 552}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S27_WS.S27Line105DE", .tabIndex = 28, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27_15", .at = {672, 580}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_S27_15_Script, .tabIndex = 29, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S27Line2740", .at = {129, 900}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "S27_2.ADJUBI", .tabIndex = 30, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2741", .at = {345, 901}, .size = {75, 16}, .frSize = Size{81, 16}, .font = Fonts::Font3(), .copyOf = "S27_2.MPCapital", .tabIndex = 31, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2742", .at = {556, 900}, .size = {70, 16}, .frSize = Size{81, 16}, .font = Fonts::Font3(), .copyOf = "S27_3.MPLabour", .tabIndex = 32, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2745", .at = {696, 900}, .size = {81, 16}, .font = Fonts::Font3(), .script = &S27_S27Line2745_Script, .tabIndex = 33, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2743", .at = {345, 918}, .size = {75, 16}, .frSize = Size{81, 16}, .font = Fonts::Font3(), .copyOf = "S27_2.Capital", .tabIndex = 34, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27Line2744", .at = {556, 918}, .size = {70, 16}, .frSize = Size{81, 16}, .font = Fonts::Font3(), .copyOf = "S27_3.Labour", .tabIndex = 35, .calculated = true,
           .vAlign = 2, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "S27_37", .at = {244, 1036}, .size = {319, 16}, .font = Fonts::Font3(), .script = &S27_S27_37_Script, .tabIndex = 37,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "PrintMPPD", .at = {1, hiddenY(slot)}, .script = &S27_PrintMPPD_Script});
  return g.page();
}

}  // namespace sabrenix
