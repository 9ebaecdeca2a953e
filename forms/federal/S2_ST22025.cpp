// The donations workchart, "Donations Workchart": 45 rows of gifts (name,
// registration number, amount), the gifts under $100, the farmers' food
// donations and the year's total.
#include "federal/S2_ST22025.h"

#include <string>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kRows = 45;
constexpr int kNameX = 47;
constexpr int kNumberX = 508;
constexpr int kAmountX = 655;

constexpr int rowY(int row) { return 135 + 16 * (row - 1); }

void addHeadings(PageBuilder& g) {
  g.label({.name = "S2_S_147", .at = {48, 25}, .size = {722, 32}, .font = Fonts::Font5(), .text = "List of current year charitable donations and gifts",
           .frText = "Liste de dons de bienfaisance - pour l'année courante", .hAlign = 2});
  g.label({.name = "S2_S_150", .at = {48, 72}, .size = {200, 18}, .font = Fonts::Font4(), .text = "Donations", .frText = "Dons"});
  g.label({.name = "S2_S_151", .at = {48, 96}, .size = {417, 32}, .font = Fonts::Font2(), .text = "Name of recipient (where amount is more than $100)",
           .frText = "Nom (où montant est plus de 100 $)"});
  g.label({.name = "S2_S_152", .at = {500, 96}, .size = {144, 32}, .font = Fonts::Font2(), .text = "Registration Number", .frText = "No d'enregistrement", .hAlign = 2});
  g.label({.name = "S2_S_153", .at = {655, 96}, .size = {97, 32}, .font = Fonts::Font2(), .text = "Amount", .frText = "Montant", .hAlign = 2});
}

void addLowerBlockLabels(PageBuilder& g) {
  g.label({.name = "S2_S_155", .at = {47, 871}, .size = {607, 16}, .text = "Total donations of less than $100 (itemised)", .frText = "Dons de moins de 100 $ (détaillés)", .underline = true});
  g.label({.name = "S2_S_seeLabel95", .at = {47, 895}, .size = {607, 16},
           .text = "Ontario community food program donation for farmers (for donations made after December 31, 2013)",
           .frText = "Don d'un agriculteur à un programme alimentaire communautaire de l'Ontario (après le 31 déc. 2013)", .underline = true});
  g.label({.name = "seeLabel1049", .at = {47, 921}, .size = {607, 16},
           .text = "Qualifying donations for the NS food bank tax credit for farmers (for donations made after December 31, 2015)",
           .frText = "Dons admissibles - crédit de la N.-É. pour banques alimentaires, agriculteurs (après le 31 déc. 2015)", .underline = true});
  g.label({.name = "seeLabel1050", .at = {47, 944}, .size = {607, 30},
           .text = "Qualifying gifts for the BC farmers' food donation tax credit (for donations made after February 16, 2016 and before January 1, 2019)",
           .frText = "Dons admissibles au crédit d'impôt de la C.-B. pour dons d'aliments faits par des agriculteurs (dons faits après le 16 février 2016 et avant le 1er janvier 2019)", .underline = true});
  g.label({.name = "S2_S_157", .at = {47, 982}, .size = {607, 16}, .text = "Current year charitable donations", .frText = "Total cumulatif des biens de bienfaisance de l'année courante", .underline = true});
}

void addRules(PageBuilder& g) {
  for (int row = 1; row <= kRows; ++row) g.line({.from = {kAmountX, rowY(row) + 15}, .to = {752, rowY(row) + 15}});
  g.line({.from = {kAmountX, 886}, .to = {752, 886}});
  for (int y : {910, 936, 973}) g.line({.from = {656, y}, .to = {753, y}});
  g.line({.from = {kAmountX, 997}, .to = {752, 997}});
}

}  // namespace

morvane::Page* S2_ST22025::S2_S_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S2_S_142", .Name = "S2_S",
                      .Title = "Donations Workchart", .Tooltip = "Donations Workchart", .HelpID = "87000002"});
  const morvane::Formatter* text = Formats::TextFormatter1();
  g.function({.name = "S2_S_141", .at = {15, 25}, .script = &S2_S_S2_S_141_Script, .format = Formats::NumericFormatter2()});
  addHeadings(g);

  // --- Row 1: the GIFI donations of every operation, which the user may type over.
  g.label({.name = "sanLabel3429", .at = {kNameX, rowY(1)}, .size = {417, 16}, .font = Fonts::Font8(), .text = "As per GIFI field 8522", .frText = "As per Gifi"});
  g.field({.name = "S2RN1", .at = {kNumberX, rowY(1)}, .size = {120, 16}, .tabIndex = 11, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "S2Gift1", .at = {kAmountX, rowY(1)}, .size = {97, 16}, .script = &S2_S_S2Gift1_Script, .tabIndex = 12, .dataEntry = true, .calculated = false,
           .mesh = true, .ref = morvane::RefSum{.RefPageName = "G9367", .RefOpr = "Sum"}, .format = Formats::CurrencyFormatter1()});

  // --- Rows 2 to 10 and 11 to 45 (their fields numbered 3n - 1 to 3n + 1).
  for (int row = 2; row <= 10; ++row) {
    const int y = rowY(row);
    const std::string name = "S2Name" + std::to_string(row);
    const std::string number = "S2RN" + std::to_string(row);
    const std::string amount = "S2Gift" + std::to_string(row);
    g.field({.name = name, .at = {kNameX, y}, .size = {417, 16}, .tabIndex = 3 * row + 7, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
    g.field({.name = number, .at = {kNumberX, y}, .size = {120, 16}, .tabIndex = 3 * row + 8, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
    g.field({.name = amount, .at = {kAmountX, y}, .size = {97, 16}, .tabIndex = 3 * row + 9, .mesh = true});
  }
  for (int row = 11; row <= kRows; ++row) {
    const int y = rowY(row);
    const std::string name = "S2_S_" + std::to_string(3 * row - 1);
    const std::string number = "S2_S_" + std::to_string(3 * row);
    const std::string amount = "S2_S_" + std::to_string(3 * row + 1);
    g.field({.name = name, .at = {kNameX, y}, .size = {417, 16}, .tabIndex = 3 * row + 7, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
    g.field({.name = number, .at = {kNumberX, y}, .size = {120, 16}, .tabIndex = 3 * row + 8, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .mesh = true, .format = text});
    g.field({.name = amount, .at = {kAmountX, y}, .size = {97, 16}, .tabIndex = 3 * row + 9, .mesh = true});
  }

  // --- Gifts under $100, farmers' food donations and the year's total.
  addLowerBlockLabels(g);
  g.field({.name = "S2GiftL100", .at = {kAmountX, 871}, .size = {97, 16}, .tabIndex = 147, .mesh = true});
  g.field({.name = "ONFoodProg", .at = {kAmountX, 895}, .size = {97, 16}, .tabIndex = 149, .mesh = true});
  g.field({.name = "NSFoodProg", .at = {kAmountX, 921}, .size = {97, 16}, .tabIndex = 151, .mesh = true});
  g.field({.name = "BCFoodProg", .at = {656, 958}, .size = {97, 16}, .tabIndex = 153, .mesh = true});
  g.field({.name = "CYCharities", .at = {kAmountX, 982}, .size = {97, 16}, .script = &S2_S_CYCharities_Script, .tabIndex = 155, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc16", .at = {312, 1022}, .size = {184, 16}, .script = &S2_S_seeCalc16_Script, .tabIndex = 156, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.hidden({.name = "S2_S_142", .at = {770, 1019}, .script = &S2_S_S2_S_142_Script, .format = Formats::DefaultFormatter2()});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
