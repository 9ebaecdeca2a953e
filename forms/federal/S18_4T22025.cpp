// Schedule 18, page 4, "S18 CGR page 4": the eleven jurisdiction rows, lines
// 260 to 290, the business number and year end, and the filing row numbers
// and codes. The elements stand in the order the form's tab order needs.
#include "federal/S18_4T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Formats = TaxFormatsT22025;

namespace {

constexpr At kOffPage = {-1, 0};

// A calculated value of the page, by its script or a declared copy.
struct Value {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  bool zeroSuppress = true;
};

// The taxable income allocated to a jurisdiction, and the corporation's.
void income(PageBuilder& g, const Value& v) {
  g.field({.name = v.name, .at = v.at, .size = {81, 16}, .script = v.script, .copyOf = v.copyOf, .tabIndex = v.tabIndex, .vAlign = 2,
           .format = Formats::CurrencyFormatter2()});
}

// Line 190 as it counts for a jurisdiction.
void shownLine190(PageBuilder& g, const Value& v) {
  g.field({.name = v.name, .at = v.at, .size = {90, 16}, .frSize = Size{81, 16}, .script = v.script, .copyOf = v.copyOf, .tabIndex = v.tabIndex,
           .vAlign = 2, .format = Formats::NumericFormatter2()});
}

void rate(PageBuilder& g, const Value& v) {
  g.field({.name = v.name, .at = v.at, .size = {50, 16}, .frSize = Size{81, 16}, .script = v.script, .copyOf = v.copyOf, .tabIndex = v.tabIndex,
           .hAlign = 2, .vAlign = 3, .format = Formats::NumericFormatter3()});
}

// A refund, and lines 260 to 290.
void refund(PageBuilder& g, const Value& v) {
  g.field({.name = v.name, .at = v.at, .size = {81, 16}, .script = v.script, .copyOf = v.copyOf, .tabIndex = v.tabIndex,
           .zeroSuppress = v.zeroSuppress, .vAlign = 2, .format = Formats::NumericFormatter2()});
}

}  // namespace

morvane::Page* S18_4T22025::S18_4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS18_4",
                      .Name = "S18_4", .PdfFile = "T2S18E.pdf", .PdfIndex = 4, .FrPdfFile = std::nullopt, .frPdfIndex = 0,
                      .Title = "S18 CGR page 4", .FTitle = "A18 RGC page 4", .Tooltip = "S18 CGR page 4", .FTooltip = "A18 RGC page 4"});
  const morvane::Formatter* code = Formats::TextFormatter1();
  // clang-format off
  g.hidden({.name = "S18XOn", .at = kOffPage, .script = &S18_4_S18XOn_Script});
  g.hidden({.name = "S18NFn", .at = kOffPage, .script = &S18_4_S18NFn_Script});
  g.hidden({.name = "S18PEn", .at = kOffPage, .script = &S18_4_S18PEn_Script});
  g.scriptLabel({.name = "S18_4_88", .at = {60, 120}, .size = {101, 15}, .text = "Business No:  {0}", .frText = "Business No:  {0}", .hAlign = 3, .script = &S18_4_S18_4_88_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S18NOn", .at = kOffPage, .script = &S18_4_S18NOn_Script});
  g.scriptLabel({.name = "S18_4_90", .at = {600, 120}, .size = {84, 15}, .text = "Year-End:  {0}", .frText = "Year-End:  {0}", .hAlign = 3, .script = &S18_4_S18_4_90_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S18NSn", .at = kOffPage, .script = &S18_4_S18NSn_Script});
  g.hidden({.name = "S18NBn", .at = kOffPage, .script = &S18_4_S18NBn_Script});
  g.label({.name = "S18_4_93", .at = {470, 170}, .size = {81, 15}, .text = "Capital Gains", .frText = "Capital Gains", .hAlign = 2});
  g.hidden({.name = "S18_4_42", .at = kOffPage, .script = &S18_4_S18_4_42_Script});
  g.label({.name = "S18_4_96", .at = {488, 190}, .size = {46, 15}, .text = "Refund", .frText = "Refund", .hAlign = 2});
  g.hidden({.name = "S18SKn", .at = kOffPage, .script = &S18_4_S18SKn_Script});
  g.label({.name = "S18_4_99", .at = {580, 190}, .size = {27, 15}, .inverted = true, .text = "210", .frText = "210", .hAlign = 2});
  g.hidden({.name = "S18BCn", .at = kOffPage, .script = &S18_4_S18BCn_Script});
  g.label({.name = "S18_4_106", .at = {440, 230}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18NTn", .at = kOffPage, .script = &S18_4_S18NTn_Script});
  g.hidden({.name = "S18YTn", .at = kOffPage, .script = &S18_4_S18YTn_Script});
  g.hidden({.name = "S18NUn", .at = kOffPage, .script = &S18_4_S18NUn_Script});
  income(g, {.name = "S18_4_3", .at = {60, 220}, .copyOf = "S5.XOTaxableIncome", .tabIndex = 19});
  shownLine190(g, {.name = "S18_4_4", .at = {170, 230}, .script = &S18_4_S18_4_4_Script, .tabIndex = 20});
  rate(g, {.name = "S18_4_5", .at = {300, 230}, .copyOf = "S307_After.NFRate_After", .tabIndex = 21});
  refund(g, {.name = "S18Line210XO", .at = {470, 230}, .script = &S18_4_S18Line210XO_Script, .tabIndex = 22});
  g.label({.name = "S18_4_127", .at = {440, 274}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_2", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_2_Script, .format = code});
  income(g, {.name = "S18_4_7", .at = {60, 240}, .copyOf = "T2_3.TaxableIncome", .tabIndex = 25});
  g.hidden({.name = "S18_4_9", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_9_Script, .format = code});
  g.label({.name = "S18_4_139", .at = {440, 318}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  income(g, {.name = "S18_4_10", .at = {60, 264}, .copyOf = "S5.NfdTaxableIncome", .tabIndex = 28});
  shownLine190(g, {.name = "S18_4_11", .at = {170, 274}, .script = &S18_4_S18_4_11_Script, .tabIndex = 29});
  rate(g, {.name = "S18_4_12", .at = {300, 274}, .copyOf = "S307_After.NFRate_After", .tabIndex = 30});
  refund(g, {.name = "S18Line210NF", .at = {470, 274}, .script = &S18_4_S18Line210NF_Script, .tabIndex = 31});
  g.hidden({.name = "S18_4_16", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_16_Script, .format = code});
  income(g, {.name = "S18_4_14", .at = {60, 284}, .copyOf = "S18_4.S18_4_7", .tabIndex = 33});
  g.hidden({.name = "S18_4_23", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_23_Script, .format = code});
  g.label({.name = "S18_4_149", .at = {440, 362}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_30", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_30_Script, .format = code});
  income(g, {.name = "S18_4_17", .at = {60, 308}, .copyOf = "S5.PEITaxableIncome", .tabIndex = 37});
  shownLine190(g, {.name = "S18_4_18", .at = {170, 318}, .script = &S18_4_S18_4_18_Script, .tabIndex = 38});
  rate(g, {.name = "S18_4_19", .at = {300, 318}, .copyOf = "S322.PEIRate", .tabIndex = 39});
  refund(g, {.name = "S18Line210PE", .at = {470, 318}, .script = &S18_4_S18Line210PE_Script, .tabIndex = 40});
  income(g, {.name = "S18_4_21", .at = {60, 328}, .copyOf = "S18_4.S18_4_7", .tabIndex = 41});
  g.label({.name = "S18_4_159", .at = {440, 406}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  income(g, {.name = "S18_4_24", .at = {60, 352}, .copyOf = "S5.NSOffshore", .tabIndex = 43});
  shownLine190(g, {.name = "S18_4_25", .at = {170, 362}, .script = &S18_4_S18_4_25_Script, .tabIndex = 44});
  rate(g, {.name = "S18_4_26", .at = {300, 362}, .copyOf = "S346.NSRate", .tabIndex = 45});
  refund(g, {.name = "S18Line210NO", .at = {470, 362}, .script = &S18_4_S18Line210NO_Script, .tabIndex = 46});
  income(g, {.name = "S18_4_28", .at = {60, 372}, .copyOf = "S18_4.S18_4_7", .tabIndex = 47});
  g.label({.name = "S18_4_168", .at = {440, 450}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_37", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_37_Script, .format = code});
  income(g, {.name = "S18_4_31", .at = {60, 396}, .copyOf = "S5.NSTaxableIncome", .tabIndex = 50});
  shownLine190(g, {.name = "S18_4_32", .at = {170, 406}, .script = &S18_4_S18_4_32_Script, .tabIndex = 51});
  rate(g, {.name = "S18_4_33", .at = {300, 406}, .copyOf = "S346.NSRate", .tabIndex = 52});
  refund(g, {.name = "S18Line210NS", .at = {470, 406}, .script = &S18_4_S18Line210NS_Script, .tabIndex = 53});
  g.label({.name = "S18_4_177", .at = {440, 494}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_45", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_45_Script, .format = code});
  income(g, {.name = "S18_4_35", .at = {60, 416}, .copyOf = "S18_4.S18_4_7", .tabIndex = 56});
  g.label({.name = "S18_4_186", .at = {440, 538}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_52", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_52_Script, .format = code});
  income(g, {.name = "S18_4_38", .at = {60, 440}, .copyOf = "S5.NBTaxableIncome", .tabIndex = 59});
  shownLine190(g, {.name = "S18_4_39", .at = {170, 450}, .script = &S18_4_S18_4_39_Script, .tabIndex = 60});
  rate(g, {.name = "S18_4_40", .at = {300, 450}, .copyOf = "S366.NBRate", .tabIndex = 61});
  refund(g, {.name = "S18Line210NB", .at = {470, 450}, .script = &S18_4_S18Line210NB_Script, .tabIndex = 62});
  income(g, {.name = "S18_4_43", .at = {60, 460}, .copyOf = "S18_4.S18_4_7", .tabIndex = 63});
  g.label({.name = "S18_4_195", .at = {440, 582}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_59", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_59_Script, .format = code});
  income(g, {.name = "S18_4_46", .at = {60, 484}, .copyOf = "S5.SSKTaxableIncome", .tabIndex = 66});
  shownLine190(g, {.name = "S18_4_47", .at = {170, 494}, .script = &S18_4_S18_4_47_Script, .tabIndex = 67});
  rate(g, {.name = "S18_4_48", .at = {300, 494}, .copyOf = "S411.SaskRate", .tabIndex = 68});
  refund(g, {.name = "S18Line210SK", .at = {470, 494}, .script = &S18_4_S18Line210SK_Script, .tabIndex = 69});
  g.label({.name = "S18_4_181", .at = {300, 190}, .frAt = At{330, 190}, .size = {31, 15}, .text = "28%", .frText = "28%", .hAlign = 2});
  income(g, {.name = "S18_4_50", .at = {60, 504}, .copyOf = "S18_4.S18_4_7", .tabIndex = 71});
  g.label({.name = "S18_4_205", .at = {440, 626}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  g.hidden({.name = "S18_4_66", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_66_Script, .format = code});
  income(g, {.name = "S18_4_53", .at = {60, 528}, .copyOf = "S5.BCTaxableIncome", .tabIndex = 74});
  shownLine190(g, {.name = "S18_4_54", .at = {170, 538}, .script = &S18_4_S18_4_54_Script, .tabIndex = 75});
  rate(g, {.name = "S18_4_55", .at = {300, 538}, .script = &S18_4_S18_4_55_Script, .tabIndex = 76});
  refund(g, {.name = "S18Line210BC", .at = {470, 538}, .script = &S18_4_S18Line210BC_Script, .tabIndex = 77});
  g.hidden({.name = "S18_4_73", .at = kOffPage, .size = {34, 16}, .script = &S18_4_S18_4_73_Script, .format = code});
  income(g, {.name = "S18_4_57", .at = {60, 548}, .copyOf = "S18_4.S18_4_7", .tabIndex = 79});
  g.label({.name = "S18_4_214", .at = {440, 670}, .size = {14, 15}, .text = "=", .frText = "=", .hAlign = 3});
  income(g, {.name = "S18_4_60", .at = {60, 572}, .copyOf = "S5.NWTTaxableIncome", .tabIndex = 81});
  shownLine190(g, {.name = "S18_4_61", .at = {170, 582}, .script = &S18_4_S18_4_61_Script, .tabIndex = 82});
  rate(g, {.name = "S18_4_62", .at = {300, 582}, .copyOf = "S461.NWTRate", .tabIndex = 83});
  refund(g, {.name = "S18Line210NT", .at = {470, 582}, .script = &S18_4_S18Line210NT_Script, .tabIndex = 84});
  g.label({.name = "S18_4_221", .at = {580, 720}, .size = {27, 15}, .inverted = true, .text = "260", .frText = "260", .hAlign = 3});
  income(g, {.name = "S18_4_64", .at = {60, 592}, .copyOf = "S18_4.S18_4_7", .tabIndex = 86});
  g.label({.name = "S18_4_223", .at = {580, 744}, .size = {27, 15}, .inverted = true, .text = "262", .frText = "262", .hAlign = 3});
  income(g, {.name = "S18_4_67", .at = {60, 616}, .copyOf = "S5.YUKTaxableIncome", .tabIndex = 88});
  shownLine190(g, {.name = "S18_4_68", .at = {170, 626}, .script = &S18_4_S18_4_68_Script, .tabIndex = 89});
  rate(g, {.name = "S18_4_69", .at = {300, 626}, .copyOf = "S443.YukRate", .tabIndex = 90});
  refund(g, {.name = "S18Line210YT", .at = {470, 626}, .script = &S18_4_S18Line210YT_Script, .tabIndex = 91});
  g.label({.name = "S18_4_225", .at = {580, 768}, .size = {27, 15}, .inverted = true, .text = "290", .frText = "290", .hAlign = 3});
  income(g, {.name = "S18_4_71", .at = {60, 636}, .copyOf = "S18_4.S18_4_7", .tabIndex = 93});
  g.label({.name = "S18_4_228", .at = {60, 1000}, .size = {69, 15}, .text = "Page 4 of 4", .frText = "Page 4 of 4", .hAlign = 1});
  income(g, {.name = "S18_4_74", .at = {60, 660}, .copyOf = "S5.NUTaxableIncome", .tabIndex = 95});
  shownLine190(g, {.name = "S18_4_75", .at = {170, 670}, .script = &S18_4_S18_4_75_Script, .tabIndex = 96});
  rate(g, {.name = "S18_4_76", .at = {300, 670}, .copyOf = "S481.NvtRate", .tabIndex = 97});
  refund(g, {.name = "S18Line210NU", .at = {470, 670}, .script = &S18_4_S18Line210NU_Script, .tabIndex = 98});
  income(g, {.name = "S18_4_78", .at = {60, 680}, .copyOf = "S18_4.S18_4_7", .tabIndex = 99});
  refund(g, {.name = "S18Line260", .at = {610, 720}, .copyOf = "S18_2.S18LineNN", .tabIndex = 100});
  refund(g, {.name = "S18Line262", .at = {610, 744}, .copyOf = "S18_3.S18LineDDD", .tabIndex = 101});
  refund(g, {.name = "S18Line290", .at = {610, 768}, .script = &S18_4_S18Line290_Script, .tabIndex = 102, .zeroSuppress = false});
  g.hidden({.name = "PrintS18_4", .at = kOffPage, .script = &S18_4_PrintS18_4_Script});
  g.hidden({.name = "S18_4_84", .at = kOffPage, .script = &S18_4_S18_4_84_Script});
  g.field({.name = "S18_4_82", .at = {534, 1020}, .size = {230, 16}, .script = &S18_4_S18_4_82_Script, .tabIndex = 105, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  // clang-format on
  return g.page();
}

}  // namespace sabrenix
