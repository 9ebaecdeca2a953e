// The first farm revenue workchart, page 8 of the GIFI income statement: grains,
// other crops, livestock and other commodities.
#include "gifi/G9659T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G9659T22025::G9659_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "Print9659", .Name = "G9659", .Title = "G9659", .FTitle = "G9659", .Tooltip = "G9659", .FTooltip = "G9659", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 73, .descriptionWidth = 347, .code = 419, .sign = 472, .current = 510, .prior = 645});

  // clang-format off
  p.heading("Farming Revenue", {51, 27}, {199, 20}, 1, Fonts::Font4());
  p.heading("Description", {49, 59}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {402, 59}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {510, 59}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {645, 59}, {116, 16}, 2, Fonts::Font4());
  p.heading("Grains and oilseeds", {49, 86}, {332, 16});
  p.line({.y = 106, .text = "Grains and oilseeds", .code = "9370", .sign = "+"}, {.name = "G9659_9370", .tabIndex = 12}, {.name = "Prior_G9659_9370", .tabIndex = 13});
  p.line({.y = 125, .text = "Wheat", .code = "9371", .sign = "+"}, {.name = "G9659_9371", .tabIndex = 17}, {.name = "Prior_G9659_9371", .tabIndex = 18});
  p.line({.y = 143, .text = "Oats", .code = "9372", .sign = "+"}, {.name = "G9659_9372", .tabIndex = 22}, {.name = "Prior_G9659_9372", .tabIndex = 23});
  p.line({.y = 160, .text = "Barley", .code = "9373", .sign = "+"}, {.name = "G9659_9373", .tabIndex = 27}, {.name = "Prior_G9659_9373", .tabIndex = 28});
  p.line({.y = 178, .text = "Mixed grains", .code = "9374", .sign = "+"}, {.name = "G9659_9374", .tabIndex = 32}, {.name = "Prior_G9659_9374", .tabIndex = 33});
  p.line({.y = 196, .text = "Corn", .code = "9375", .sign = "+"}, {.name = "G9659_9375", .tabIndex = 37}, {.name = "Prior_G9659_9375", .tabIndex = 38});
  p.line({.y = 214, .text = "Canola", .code = "9376", .sign = "+"}, {.name = "G9659_9376", .tabIndex = 42}, {.name = "Prior_G9659_9376", .tabIndex = 43});
  p.line({.y = 232, .text = "Flaxseed", .code = "9377", .sign = "+"}, {.name = "G9659_9377", .tabIndex = 47}, {.name = "Prior_G9659_9377", .tabIndex = 48});
  p.line({.y = 250, .text = "Soya beans", .code = "9378", .sign = "+"}, {.name = "G9659_9378", .tabIndex = 52}, {.name = "Prior_G9659_9378", .tabIndex = 53});
  p.line({.y = 268, .text = "Wheat Board payments", .code = "9379", .sign = "+"}, {.name = "G9659_9379", .tabIndex = 57}, {.name = "Prior_G9659_9379", .tabIndex = 58});
  p.line({.y = 288, .text = "", .sign = "", .bold = true}, {.name = "G9659_Grains", .tabIndex = 60, .script = &G9659_G9659_Grains_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_Grains", .tabIndex = 61, .script = &G9659_Prior_G9659_Grains_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other crop revenues", {49, 306}, {332, 16});
  p.line({.y = 322, .text = "Other crop revenues", .code = "9420", .sign = "+"}, {.name = "G9659_9420", .tabIndex = 68}, {.name = "Prior_G9659_9420", .tabIndex = 69});
  p.line({.y = 340, .text = "Fruit", .code = "9421", .sign = "+"}, {.name = "G9659_9421", .tabIndex = 73}, {.name = "Prior_G9659_9421", .tabIndex = 74});
  p.line({.y = 358, .text = "Potatoes", .code = "9422", .sign = "+"}, {.name = "G9659_9422", .tabIndex = 78}, {.name = "Prior_G9659_9422", .tabIndex = 79});
  p.line({.y = 376, .text = "Vegetables", .code = "9423", .sign = "+"}, {.name = "G9659_9423", .tabIndex = 83}, {.name = "Prior_G9659_9423", .tabIndex = 84});
  p.line({.y = 394, .text = "Tobacco", .code = "9424", .sign = "+"}, {.name = "G9659_9424", .tabIndex = 88}, {.name = "Prior_G9659_9424", .tabIndex = 89});
  p.line({.y = 411, .text = "Greenhouse and nursery products", .code = "9425", .sign = "+"}, {.name = "G9659_9425", .tabIndex = 93}, {.name = "Prior_G9659_9425", .tabIndex = 94});
  p.line({.y = 428, .text = "Forage crops", .code = "9426", .sign = "+"}, {.name = "G9659_9426", .tabIndex = 98}, {.name = "Prior_G9659_9426", .tabIndex = 99});
  p.line({.y = 446, .text = "", .sign = "=", .bold = true}, {.name = "G9659_OtherCrop", .tabIndex = 102, .script = &G9659_G9659_OtherCrop_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_OtherCrop", .tabIndex = 103, .script = &G9659_Prior_G9659_OtherCrop_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Livestock and animal products revenue", {49, 470}, {332, 16});
  p.line({.y = 488, .text = "Livestock and animal products revenue", .code = "9470", .sign = "+"}, {.name = "G9659_9470", .tabIndex = 110}, {.name = "Prior_G9659_9470", .tabIndex = 111});
  p.line({.y = 506, .text = "Cattle", .code = "9471", .sign = "+"}, {.name = "G9659_9471", .tabIndex = 115}, {.name = "Prior_G9659_9471", .tabIndex = 116});
  p.line({.y = 524, .text = "Swine", .code = "9472", .sign = "+"}, {.name = "G9659_9472", .tabIndex = 120}, {.name = "Prior_G9659_9472", .tabIndex = 121});
  p.line({.y = 542, .text = "Poultry", .code = "9473", .sign = "+"}, {.name = "G9659_9473", .tabIndex = 125}, {.name = "Prior_G9659_9473", .tabIndex = 126});
  p.line({.y = 560, .text = "Sheep and lambs", .code = "9474", .sign = "+"}, {.name = "G9659_9474", .tabIndex = 130}, {.name = "Prior_G9659_9474", .tabIndex = 131});
  p.line({.y = 578, .text = "Pregnant mare urine (PMU)", .code = "9475", .sign = "+"}, {.name = "G9659_9475", .tabIndex = 135}, {.name = "Prior_G9659_9475", .tabIndex = 136});
  p.line({.y = 596, .text = "Milk and cream (excluding dairy subsidies)", .code = "9476", .sign = "+"}, {.name = "G9659_9476", .tabIndex = 140}, {.name = "Prior_G9659_9476", .tabIndex = 141});
  p.line({.y = 612, .text = "Eggs for consumption", .code = "9477", .sign = "+"}, {.name = "G9659_9477", .tabIndex = 145}, {.name = "Prior_G9659_9477", .tabIndex = 146});
  p.line({.y = 628, .text = "Hatching eggs", .code = "9478", .sign = "+"}, {.name = "G9659_9478", .tabIndex = 150}, {.name = "Prior_G9659_9478", .tabIndex = 151});
  p.line({.y = 646, .text = "Aquaculture (hatching and raising)", .code = "9479", .sign = "+"}, {.name = "G9659_9479", .tabIndex = 155}, {.name = "Prior_G9659_9479", .tabIndex = 156});
  p.line({.y = 664, .text = "Horses (breeding and meat)", .code = "9480", .sign = "+"}, {.name = "G9659_9480", .tabIndex = 160}, {.name = "Prior_G9659_9480", .tabIndex = 161});
  p.line({.y = 683, .text = "", .sign = "=", .bold = true}, {.name = "G9659_Livestock", .tabIndex = 164, .script = &G9659_G9659_Livestock_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_Livestock", .tabIndex = 165, .script = &G9659_Prior_G9659_Livestock_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other commodities", {49, 701}, {332, 16});
  p.line({.y = 721, .text = "Other commodities", .code = "9520", .sign = "+"}, {.name = "G9659_9520", .tabIndex = 172}, {.name = "Prior_G9659_9520", .tabIndex = 173});
  p.line({.y = 739, .text = "Maple products", .code = "9521", .sign = "+", .font = Fonts::Font7()}, {.name = "G9659_9521", .tabIndex = 177}, {.name = "Prior_G9659_9521", .tabIndex = 178});
  p.line({.y = 756, .text = "Artificial insemination", .code = "9522", .sign = "+"}, {.name = "G9659_9522", .tabIndex = 182}, {.name = "Prior_G9659_9522", .tabIndex = 183});
  p.line({.y = 774, .text = "Semen production", .code = "9523", .sign = "+", .font = Fonts::Font7()}, {.name = "G9659_9523", .tabIndex = 187}, {.name = "Prior_G9659_9523", .tabIndex = 188});
  g.hidden({.name = "seeFunctionField20", .at = {766, 774}, .size = {31, 16}, .script = &G9659_seeFunctionField20_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 791, .text = "Embryo production", .code = "9524", .sign = "+", .font = Fonts::Font7()}, {.name = "G9659_9524", .tabIndex = 193}, {.name = "Prior_G9659_9524", .tabIndex = 194});
  p.line({.y = 809, .text = "", .sign = "=", .bold = true}, {.name = "G9659_OtherCommodities", .tabIndex = 197, .script = &G9659_G9659_OtherCommodities_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_OtherCommodities", .tabIndex = 198, .script = &G9659_Prior_G9659_OtherCommodities_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "Print9659", .at = {766, 838}, .size = {31, 16}, .script = &G9659_Print9659_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc39", .tabIndex = 203, .script = &G9659_sanCalc39_Script}, {285, 1018});
  g.scriptLabel({.name = "seeScrLabel18", .at = {679, 1017}, .size = {89, 16}, .text = "Page 8 of {0}", .frText = "", .hAlign = 3, .script = &G9659_seeScrLabel18_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
