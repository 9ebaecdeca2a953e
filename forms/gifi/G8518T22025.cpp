// The cost of sales workchart, page 4 of the GIFI income statement: opening
// inventory, purchases, resource, crown and direct costs, less closing inventory.
#include "gifi/G8518T22025.h"

#include "frame/gifi_page_builder.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

morvane::Page* G8518T22025::G8518_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1098, .PrnDepth = 1100, .PrintSelector = "PrintG8518", .Name = "G8518", .Title = "G8518", .FTitle = "G8518", .Tooltip = "G8518", .FTooltip = "G8518", .HelpID = "99990001"});
  gifi::GifiPage p(g, {.description = 82, .descriptionWidth = 347, .code = 428, .sign = 481, .current = 519, .prior = 654});

  // clang-format off
  p.heading("Cost of sales", {48, 22}, {187, 19}, 1, Fonts::Font4());
  p.heading("Description", {48, 42}, {187, 16}, 1, Fonts::Font4());
  p.heading("GIFI", {410, 42}, {72, 16}, 2, Fonts::Font4());
  p.heading("Current year", {518, 42}, {116, 16}, 2, Fonts::Font4());
  p.heading("Prior year", {653, 42}, {116, 16}, 2, Fonts::Font4());
  p.heading("Opening inventory", {49, 60}, {332, 16});
  p.line({.y = 79, .text = "Opening inventory", .code = "8300", .sign = "+"}, {.name = "G8518_8300", .tabIndex = 11, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8300", .tabIndex = 12, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 98, .text = "Opening inventory – Finished goods", .code = "8301", .sign = "+"}, {.name = "G8518_8301", .tabIndex = 17, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8301", .tabIndex = 18, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 116, .text = "Opening inventory – Raw materials", .code = "8302", .sign = "+"}, {.name = "G8518_8302", .tabIndex = 23, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8302", .tabIndex = 24, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 134, .text = "Opening inventory – Goods in process", .code = "8303", .sign = "+"}, {.name = "G8518_8303", .tabIndex = 29, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8303", .tabIndex = 30, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 153, .text = "", .sign = "", .bold = true}, {.name = "G8518_OpeningInventory", .tabIndex = 35, .script = &G8518_G8518_OpeningInventory_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false}, {.name = "Prior_G8518_OpeningInventory", .tabIndex = 36, .script = &G8518_Prior_G8518_OpeningInventory_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false});
  p.line({.y = 171, .text = "Purchases/cost of materials", .code = "8320", .sign = "+"}, {.name = "G8518_8320", .tabIndex = 41, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8320", .tabIndex = 42, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 187, .text = "Direct wages", .code = "8340", .sign = "+"}, {.name = "G8518_8340", .tabIndex = 47, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8340", .tabIndex = 48, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 206, .text = "Benefits on direct wages", .code = "8350", .sign = "+"}, {.name = "G8518_8350", .tabIndex = 53, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8350", .tabIndex = 54, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 224, .text = "Trades and sub-contracts", .code = "8360", .sign = "+"}, {.name = "G8518_8360", .tabIndex = 59, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8360", .tabIndex = 60, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 240, .text = "Production costs other than resource", .code = "8370", .sign = "+"}, {.name = "G8518_8370", .tabIndex = 65, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8370", .tabIndex = 66, .format = Formats::CurrencyFormatter5()});
  p.heading("Resource production costs", {49, 259}, {332, 16});
  p.line({.y = 277, .text = "Resource production costs", .code = "8400", .sign = "+"}, {.name = "G8518_8400", .tabIndex = 71, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8400", .tabIndex = 72, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 295, .text = "Pipeline operations", .code = "8401", .sign = "+"}, {.name = "G8518_8401", .tabIndex = 77, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8401", .tabIndex = 78, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 313, .text = "Drilling", .code = "8402", .sign = "+"}, {.name = "G8518_8402", .tabIndex = 83, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8402", .tabIndex = 84, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 330, .text = "Site restoration costs", .code = "8403", .sign = "+"}, {.name = "G8518_8403", .tabIndex = 89, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8403", .tabIndex = 90, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 348, .text = "Gross overriding royalty", .code = "8404", .sign = "+"}, {.name = "G8518_8404", .tabIndex = 95, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8404", .tabIndex = 96, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 366, .text = "Freehold royalties", .code = "8405", .sign = "+"}, {.name = "G8518_8405", .tabIndex = 101, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8405", .tabIndex = 102, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 384, .text = "Other producing properties rental", .code = "8406", .sign = "+"}, {.name = "G8518_8406", .tabIndex = 107, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8406", .tabIndex = 108, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 402, .text = "Prospect/geological", .code = "8407", .sign = "+"}, {.name = "G8518_8407", .tabIndex = 113, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8407", .tabIndex = 114, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 420, .text = "Well operating, fuel and equipment", .code = "8408", .sign = "+"}, {.name = "G8518_8408", .tabIndex = 119, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8408", .tabIndex = 120, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 437, .text = "Well abandonment and dry holes", .code = "8409", .sign = "+"}, {.name = "G8518_8409", .tabIndex = 125, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8409", .tabIndex = 126, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 455, .text = "Other lease rentals", .code = "8410", .sign = "+"}, {.name = "G8518_8410", .tabIndex = 131, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8410", .tabIndex = 132, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 473, .text = "Exploration expenses", .code = "8411", .sign = "+"}, {.name = "G8518_8411", .tabIndex = 137, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8411", .tabIndex = 138, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 491, .text = "Development expenses", .code = "8412", .sign = "+"}, {.name = "G8518_8412", .tabIndex = 143, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8412", .tabIndex = 144, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 510, .text = "", .sign = "=", .bold = true}, {.name = "G8299_ResorceProduction", .tabIndex = 149, .script = &G8518_G8299_ResorceProduction_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false}, {.name = "Prior_G8299_ResorceProduction", .tabIndex = 150, .script = &G8518_Prior_G8299_ResorceProduction_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false});
  p.heading("Crown charges", {49, 530}, {332, 16});
  p.line({.y = 551, .text = "Crown charges", .code = "8435", .sign = "+"}, {.name = "G8518_8435", .tabIndex = 155, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8435", .tabIndex = 156, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 569, .text = "Crown royalties", .code = "8436", .sign = "+"}, {.name = "G8518_8436", .tabIndex = 161, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8436", .tabIndex = 162, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 587, .text = "Crown lease rentals", .code = "8437", .sign = "+"}, {.name = "G8518_8437", .tabIndex = 167, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8437", .tabIndex = 168, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 604, .text = "Freehold mineral tax", .code = "8438", .sign = "+"}, {.name = "G8518_8438", .tabIndex = 173, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8438", .tabIndex = 174, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 622, .text = "Mining taxes", .code = "8439", .sign = "+"}, {.name = "G8518_8439", .tabIndex = 179, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8439", .tabIndex = 180, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 640, .text = "Oil sand leases", .code = "8440", .sign = "+"}, {.name = "G8518_8440", .tabIndex = 185, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8440", .tabIndex = 186, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 658, .text = "Saskatchewan resource surcharge", .code = "8441", .sign = "+"}, {.name = "G8518_8441", .tabIndex = 191, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8441", .tabIndex = 192, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 678, .text = "", .sign = "=", .bold = true}, {.name = "G8518_Crown", .tabIndex = 197, .script = &G8518_G8518_Crown_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false}, {.name = "Prior_G8518_Crown", .tabIndex = 198, .script = &G8518_Prior_G8518_Crown_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false});
  p.heading("Other direct costs", {49, 697}, {332, 16});
  p.line({.y = 717, .text = "Other direct costs", .code = "8450", .sign = "+"}, {.name = "G8518_8450", .tabIndex = 203, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8450", .tabIndex = 204, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 735, .text = "Equipment hire and operation", .code = "8451", .sign = "+"}, {.name = "G8518_8451", .tabIndex = 209, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8451", .tabIndex = 210, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 753, .text = "Log yard", .code = "8452", .sign = "+"}, {.name = "G8518_8452", .tabIndex = 215, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8452", .tabIndex = 216, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 770, .text = "Forestry costs", .code = "8453", .sign = "+"}, {.name = "G8518_8453", .tabIndex = 221, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8453", .tabIndex = 222, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 788, .text = "Logging road costs", .code = "8454", .sign = "+"}, {.name = "G8518_8454", .tabIndex = 227, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8454", .tabIndex = 228, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 806, .text = "Stumpage costs", .code = "8455", .sign = "+"}, {.name = "G8518_8455", .tabIndex = 233, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8455", .tabIndex = 234, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 824, .text = "Royalty costs", .code = "8456", .sign = "+"}, {.name = "G8518_8456", .tabIndex = 239, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8456", .tabIndex = 240, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 841, .text = "Freight-in and duty", .code = "8457", .sign = "+"}, {.name = "G8518_8457", .tabIndex = 245, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8457", .tabIndex = 246, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 859, .text = "Inventory write-down", .code = "8458", .sign = "+"}, {.name = "G8518_8458", .tabIndex = 251, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8458", .tabIndex = 252, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 877, .text = "Direct cost amortization of tangible assets", .code = "8459", .sign = "+"}, {.name = "G8518_8459", .tabIndex = 257, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8459", .tabIndex = 258, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 894, .text = "Direct cost amortization of natural resource assets", .code = "8460", .sign = "+"}, {.name = "G8518_8460", .tabIndex = 263, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8460", .tabIndex = 264, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 912, .text = "Overhead expenses allocated to cost of sales", .code = "8461", .sign = "+"}, {.name = "G8518_8461", .tabIndex = 269, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8461", .tabIndex = 270, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 929, .text = "", .sign = "=", .bold = true}, {.name = "G8518_DirectCost", .tabIndex = 275, .script = &G8518_G8518_DirectCost_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false}, {.name = "Prior_G8518_DirectCost", .tabIndex = 276, .script = &G8518_Prior_G8518_DirectCost_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false});
  p.heading("Closing inventory", {49, 948}, {332, 16});
  p.line({.y = 969, .text = "Closing inventory", .code = "8500", .sign = "-"}, {.name = "G8518_8500", .tabIndex = 281, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8500", .tabIndex = 282, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 987, .text = "Closing inventory – Finished goods", .code = "8501", .sign = "-"}, {.name = "G8518_8501", .tabIndex = 287, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8501", .tabIndex = 288, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 1005, .text = "Closing inventory – Raw materials", .code = "8502", .sign = "-"}, {.name = "G8518_8502", .tabIndex = 293, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8502", .tabIndex = 294, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "seeFunctionField16", .at = {781, 1005}, .size = {31, 16}, .script = &G8518_seeFunctionField16_Script, .format = Formats::DefaultFormatter1()});
  p.line({.y = 1022, .text = "Closing inventory – Goods in process", .code = "8503", .sign = "-"}, {.name = "G8518_8503", .tabIndex = 299, .format = Formats::CurrencyFormatter5()}, {.name = "Prior_G8518_8503", .tabIndex = 300, .format = Formats::CurrencyFormatter5()});
  p.line({.y = 1042, .text = "", .sign = "", .bold = true}, {.name = "G8518_ClosingInventory", .tabIndex = 305, .script = &G8518_G8518_ClosingInventory_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false}, {.name = "Prior_G8518_ClosingInventory", .tabIndex = 306, .script = &G8518_Prior_G8518_ClosingInventory_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false});
  p.line({.y = 1061, .text = "Cost of sales", .code = "8518", .sign = "=", .font = Fonts::Font8(), .descriptionX = 49, .descriptionWidth = 375}, {.name = "G8518_8518", .tabIndex = 311, .script = &G8518_G8518_8518_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false}, {.name = "Prior_G8518_8518", .tabIndex = 312, .script = &G8518_Prior_G8518_8518_Script, .format = Formats::CurrencyFormatter8(), .zeroSuppress = false});
  g.hidden({.name = "PrintG8518", .at = {784, 1056}, .size = {31, 16}, .script = &G8518_PrintG8518_Script, .format = Formats::DefaultFormatter1()});
  p.versionStamp({.name = "sanCalc36", .tabIndex = 316, .script = &G8518_sanCalc36_Script}, {306, 1085}, Fonts::Font7());
  g.scriptLabel({.name = "seeScrLabel14", .at = {704, 1079}, .size = {89, 16}, .font = Fonts::Font7(), .text = "Page 4 of {0}", .frText = "", .hAlign = 3, .script = &G8518_seeScrLabel14_Script});
  // clang-format on
  p.finish();
  return g.page();
}

}  // namespace sabrenix
