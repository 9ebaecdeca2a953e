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
  p.line({.y = 106, .text = "Grains and oilseeds", .code = "9370", .sign = "+"}, {.name = "G9659_9370", .tabIndex = 11}, {.name = "Prior_G9659_9370", .tabIndex = 12});
  p.line({.y = 125, .text = "Wheat", .code = "9371", .sign = "+"}, {.name = "G9659_9371", .tabIndex = 16}, {.name = "Prior_G9659_9371", .tabIndex = 17});
  p.line({.y = 143, .text = "Oats", .code = "9372", .sign = "+"}, {.name = "G9659_9372", .tabIndex = 21}, {.name = "Prior_G9659_9372", .tabIndex = 22});
  p.line({.y = 160, .text = "Barley", .code = "9373", .sign = "+"}, {.name = "G9659_9373", .tabIndex = 26}, {.name = "Prior_G9659_9373", .tabIndex = 27});
  p.line({.y = 178, .text = "Mixed grains", .code = "9374", .sign = "+"}, {.name = "G9659_9374", .tabIndex = 31}, {.name = "Prior_G9659_9374", .tabIndex = 32});
  p.line({.y = 196, .text = "Corn", .code = "9375", .sign = "+"}, {.name = "G9659_9375", .tabIndex = 36}, {.name = "Prior_G9659_9375", .tabIndex = 37});
  p.line({.y = 214, .text = "Canola", .code = "9376", .sign = "+"}, {.name = "G9659_9376", .tabIndex = 41}, {.name = "Prior_G9659_9376", .tabIndex = 42});
  p.line({.y = 232, .text = "Flaxseed", .code = "9377", .sign = "+"}, {.name = "G9659_9377", .tabIndex = 46}, {.name = "Prior_G9659_9377", .tabIndex = 47});
  p.line({.y = 250, .text = "Soya beans", .code = "9378", .sign = "+"}, {.name = "G9659_9378", .tabIndex = 51}, {.name = "Prior_G9659_9378", .tabIndex = 52});
  p.line({.y = 268, .text = "Wheat Board payments", .code = "9379", .sign = "+"}, {.name = "G9659_9379", .tabIndex = 56}, {.name = "Prior_G9659_9379", .tabIndex = 57});
  p.line({.y = 288, .text = "", .sign = "", .bold = true}, {.name = "G9659_Grains", .tabIndex = 61, .script = &G9659_G9659_Grains_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_Grains", .tabIndex = 62, .script = &G9659_Prior_G9659_Grains_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other crop revenues", {49, 306}, {332, 16});
  p.line({.y = 322, .text = "Other crop revenues", .code = "9420", .sign = "+"}, {.name = "G9659_9420", .tabIndex = 66}, {.name = "Prior_G9659_9420", .tabIndex = 67});
  p.line({.y = 340, .text = "Fruit", .code = "9421", .sign = "+"}, {.name = "G9659_9421", .tabIndex = 71}, {.name = "Prior_G9659_9421", .tabIndex = 72});
  p.line({.y = 358, .text = "Potatoes", .code = "9422", .sign = "+"}, {.name = "G9659_9422", .tabIndex = 76}, {.name = "Prior_G9659_9422", .tabIndex = 77});
  p.line({.y = 376, .text = "Vegetables", .code = "9423", .sign = "+"}, {.name = "G9659_9423", .tabIndex = 81}, {.name = "Prior_G9659_9423", .tabIndex = 82});
  p.line({.y = 394, .text = "Tobacco", .code = "9424", .sign = "+"}, {.name = "G9659_9424", .tabIndex = 86}, {.name = "Prior_G9659_9424", .tabIndex = 87});
  p.line({.y = 411, .text = "Greenhouse and nursery products", .code = "9425", .sign = "+"}, {.name = "G9659_9425", .tabIndex = 91}, {.name = "Prior_G9659_9425", .tabIndex = 92});
  p.line({.y = 428, .text = "Forage crops", .code = "9426", .sign = "+"}, {.name = "G9659_9426", .tabIndex = 96}, {.name = "Prior_G9659_9426", .tabIndex = 97});
  p.line({.y = 446, .text = "", .sign = "=", .bold = true}, {.name = "G9659_OtherCrop", .tabIndex = 101, .script = &G9659_G9659_OtherCrop_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_OtherCrop", .tabIndex = 102, .script = &G9659_Prior_G9659_OtherCrop_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Livestock and animal products revenue", {49, 470}, {332, 16});
  p.line({.y = 488, .text = "Livestock and animal products revenue", .code = "9470", .sign = "+"}, {.name = "G9659_9470", .tabIndex = 106}, {.name = "Prior_G9659_9470", .tabIndex = 107});
  p.line({.y = 506, .text = "Cattle", .code = "9471", .sign = "+"}, {.name = "G9659_9471", .tabIndex = 111}, {.name = "Prior_G9659_9471", .tabIndex = 112});
  p.line({.y = 524, .text = "Swine", .code = "9472", .sign = "+"}, {.name = "G9659_9472", .tabIndex = 116}, {.name = "Prior_G9659_9472", .tabIndex = 117});
  p.line({.y = 542, .text = "Poultry", .code = "9473", .sign = "+"}, {.name = "G9659_9473", .tabIndex = 121}, {.name = "Prior_G9659_9473", .tabIndex = 122});
  p.line({.y = 560, .text = "Sheep and lambs", .code = "9474", .sign = "+"}, {.name = "G9659_9474", .tabIndex = 126}, {.name = "Prior_G9659_9474", .tabIndex = 127});
  p.line({.y = 578, .text = "Pregnant mare urine (PMU)", .code = "9475", .sign = "+"}, {.name = "G9659_9475", .tabIndex = 131}, {.name = "Prior_G9659_9475", .tabIndex = 132});
  p.line({.y = 596, .text = "Milk and cream (excluding dairy subsidies)", .code = "9476", .sign = "+"}, {.name = "G9659_9476", .tabIndex = 136}, {.name = "Prior_G9659_9476", .tabIndex = 137});
  p.line({.y = 612, .text = "Eggs for consumption", .code = "9477", .sign = "+"}, {.name = "G9659_9477", .tabIndex = 141}, {.name = "Prior_G9659_9477", .tabIndex = 142});
  p.line({.y = 628, .text = "Hatching eggs", .code = "9478", .sign = "+"}, {.name = "G9659_9478", .tabIndex = 146}, {.name = "Prior_G9659_9478", .tabIndex = 147});
  p.line({.y = 646, .text = "Aquaculture (hatching and raising)", .code = "9479", .sign = "+"}, {.name = "G9659_9479", .tabIndex = 151}, {.name = "Prior_G9659_9479", .tabIndex = 152});
  p.line({.y = 664, .text = "Horses (breeding and meat)", .code = "9480", .sign = "+"}, {.name = "G9659_9480", .tabIndex = 156}, {.name = "Prior_G9659_9480", .tabIndex = 157});
  p.line({.y = 683, .text = "", .sign = "=", .bold = true}, {.name = "G9659_Livestock", .tabIndex = 161, .script = &G9659_G9659_Livestock_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_Livestock", .tabIndex = 162, .script = &G9659_Prior_G9659_Livestock_Script, .format = Formats::CurrencyFormatter12()});
  p.heading("Other commodities", {49, 701}, {332, 16});
  p.line({.y = 721, .text = "Other commodities", .code = "9520", .sign = "+"}, {.name = "G9659_9520", .tabIndex = 166}, {.name = "Prior_G9659_9520", .tabIndex = 167});
  p.line({.y = 739, .text = "Maple products", .code = "9521", .sign = "+", .font = Fonts::Font7()}, {.name = "G9659_9521", .tabIndex = 171}, {.name = "Prior_G9659_9521", .tabIndex = 172});
  p.line({.y = 756, .text = "Artificial insemination", .code = "9522", .sign = "+"}, {.name = "G9659_9522", .tabIndex = 176}, {.name = "Prior_G9659_9522", .tabIndex = 177});
  p.line({.y = 774, .text = "Semen production", .code = "9523", .sign = "+", .font = Fonts::Font7()}, {.name = "G9659_9523", .tabIndex = 181}, {.name = "Prior_G9659_9523", .tabIndex = 182});
  g.hidden({.name = "seeFunctionField20", .at = {766, 774}, .size = {31, 16}, .script = &G9659_seeFunctionField20_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 791, .text = "Embryo production", .code = "9524", .sign = "+", .font = Fonts::Font7()}, {.name = "G9659_9524", .tabIndex = 186}, {.name = "Prior_G9659_9524", .tabIndex = 187});
  p.line({.y = 809, .text = "", .sign = "=", .bold = true}, {.name = "G9659_OtherCommodities", .tabIndex = 191, .script = &G9659_G9659_OtherCommodities_Script, .format = Formats::CurrencyFormatter12()}, {.name = "Prior_G9659_OtherCommodities", .tabIndex = 192, .script = &G9659_Prior_G9659_OtherCommodities_Script, .format = Formats::CurrencyFormatter12()});
  g.hidden({.name = "Print9659", .at = {766, 838}, .size = {31, 16}, .script = &G9659_Print9659_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc39", .tabIndex = 196, .script = &G9659_sanCalc39_Script}, {285, 1018});
  g.scriptLabel({.name = "seeScrLabel18", .at = {679, 1017}, .size = {89, 16}, .text = "Page 8 of {0}", .frText = "", .hAlign = 3, .script = &G9659_seeScrLabel18_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
