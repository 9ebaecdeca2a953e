// Schedule 33 page 2, "S33 Taxable Capital 2": Part 2 investment allowance,
// Part 3 taxable capital and Part 4 taxable capital employed in Canada,
// drawn by the page itself.
#include "federal/SCH33_2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = SCH33_2T22025;

namespace {

constexpr int kBoxX = 653;
constexpr int kAmountX = 687;
constexpr int kInnerBoxX = 566;
constexpr int kInnerAmountX = 601;

// An entered line: its text (rows high, the amount on the last row), its
// number box and its amount, in the outer or the inner column.
struct EnteredLine {
  std::string_view number;
  std::string_view field;
  int tabIndex;
  int y;
  int rows;
  bool inner;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr EnteredLine kInvestments[] = {
  { "401", "S33Line401", 11,  80, 1, false, "A share of another corporation", "une action d'une autre société;" },
  { "402", "S33Line402", 15, 104, 1, false, "A loan or advance to another corporation (other than a financial institution)",
                                            "un prêt ou une avance consenti à une autre société, sauf une institution financière;" },
  { "403", "S33Line403", 20, 144, 2, false,
    "A bond, debenture, note, mortgage, hypothecary claim, or similar obligation of another corporation (other than a financial institution)",
    "une obligation, une débenture, un billet, une hypothèque, une créance hypothécaire ou un titre semblable d'une autre société, autre qu'une institution financière;" },
  { "404", "S33Line404", 25, 168, 1, false, "Long-term debt of a financial institution", "une dette à long terme d'une institution financière" },
  { "405", "S33Line405", 29, 192, 1, false, "A dividend payable on a share of the capital stock of another corporation",
                                            "un dividende à recevoir sur une action du capital-actions d'une autre société;" },
  { "406", "S33Line406", 36, 248, 3, false,
    "A loan or advance to, or a bond, debenture, note, mortgage, hypothecary claim or similar obligation of, a partnership each member of which was, throughout the year, another corporation (other than a financial institution) that was not exempt from tax under Part I.3 (paragraphs 181.1(3)(d) and 181.2(4)(d.1))",
    "un prêt ou une avance consenti à une société de personnes dont chaque associé était, tout au long de l'année, une autre société non exonérée selon l'alinéa 181.1(3)d), ou encore une obligation, un billet, une hypothèque ou un titre semblable d'une soc. de pers;" },
  { "407", "S33Line407", 41, 272, 1, false, "An interest in a partnership (see note 2 below)", "une participation dans une société de personnes;" },
};

constexpr EnteredLine kNonResidentLines[] = {
  { "701", "S33Line701", 84, 722, 3, false,
    "Total of all amounts each of which is the carrying value at the end of the year of an asset of the corporation used in the year or held in the year in the course of carrying on any business during the year through a permanent establishment in Canada",
    "Total des valeurs comptables à la fin de l'année des éléments d'actif utilisés ou détenus dans l'année dans le cadre de l'exploitation d'une telle entreprise" },
  { "711", "S33Line711", 88, 792, 3, true,
    "Corporation's indebtedness at the end of the year (other than indebtedness described in any of paragraphs 181.2(3)(c) to (f)) that may reasonably be regarded as relating to a business it carried on during the year through a permanent establishment in Canada",
    "Dettes de la société à la fin de l'année se rapportant à une entreprise exploitée par l'entremise d'un établissement stable au Canada" },
  { "712", "S33Line712", 91, 830, 2, true,
    "Total carrying value of each asset described in subsection 181.2(4) of the corporation that was used or held in the year in the course of carrying on such a business",
    "Valeur comptable des éléments d'actif visés au paragraphe 181.2(4) utilisés ou détenus dans le cadre de l'exploitation d'une telle entreprise" },
  { "713", "S33Line713", 94, 868, 2, true,
    "Total carrying value of each asset that is a ship or aircraft operated in international traffic, or personal or movable property used or held in such a business (see note below)",
    "Valeur comptable des navires et aéronefs exploités en trafic international ou des biens meubles utilisés dans le cadre de l'exploitation d'une entreprise au Canada" },
};
// clang-format on

// The filing copies, the flags and the page functions stacked at the left edge.
void addHiddenElements(PageBuilder& g) {
  const auto filing = Formats::DefaultFormatter2();
  g.hidden({.name = "SCH33_2_2", .at = {1, 5}, .script = &S::SCH33_2_SCH33_2_2_Script, .format = filing});
  g.hidden({.name = "SCH33_2_4", .at = {1, 22}, .script = &S::SCH33_2_SCH33_2_4_Script, .format = filing});
  g.hidden({.name = "SCH33_2_6", .at = {1, 39}, .script = &S::SCH33_2_SCH33_2_6_Script, .format = filing});
  g.hidden({.name = "SCH33_2_8", .at = {1, 56}, .script = &S::SCH33_2_SCH33_2_8_Script, .format = filing});
  g.hidden({.name = "SCH33_2_10", .at = {1, 73}, .script = &S::SCH33_2_SCH33_2_10_Script, .format = filing});
  g.hidden({.name = "SCH33_2_12", .at = {1, 90}, .script = &S::SCH33_2_SCH33_2_12_Script, .format = filing});
  g.hidden({.name = "SCH33_2_14", .at = {1, 107}, .script = &S::SCH33_2_SCH33_2_14_Script, .format = filing});
  g.hidden({.name = "SCH33_2_16", .at = {1, 124}, .script = &S::SCH33_2_SCH33_2_16_Script, .format = filing});
  g.hidden({.name = "SCH33_2_20", .at = {1, 141}, .script = &S::SCH33_2_SCH33_2_20_Script, .format = filing});
  g.hidden({.name = "SCH33_2_23", .at = {1, 158}, .script = &S::SCH33_2_SCH33_2_23_Script, .format = filing});
  g.hidden({.name = "SCH33_2_26", .at = {1, 175}, .script = &S::SCH33_2_SCH33_2_26_Script, .format = filing});
  g.hidden({.name = "T2147NR", .at = {1, 192}, .script = &S::SCH33_2_T2147NR_Script});
  g.hidden({.name = "SCH33_2_29", .at = {1, 209}, .script = &S::SCH33_2_SCH33_2_29_Script, .format = filing});
  g.hidden({.name = "SCH33_2_31", .at = {1, 226}, .script = &S::SCH33_2_SCH33_2_31_Script, .format = filing});
  g.hidden({.name = "SCH33_2_33", .at = {1, 243}, .script = &S::SCH33_2_SCH33_2_33_Script, .format = filing});
  g.hidden({.name = "SCH33_2_35", .at = {1, 260}, .script = &S::SCH33_2_SCH33_2_35_Script, .format = filing});
  g.hidden({.name = "SCH33_2_38", .at = {1, 277}, .script = &S::SCH33_2_SCH33_2_38_Script, .format = filing});
  g.function({.name = "SCH33_2_40", .at = {1, 294}, .script = &S::SCH33_2_SCH33_2_40_Script});
  g.hidden({.name = "SCH33_2_41", .at = {1, 311}, .copyOf = "SCH33_3.PrintT2147"});
  g.function({.name = "SCH33_2_42", .at = {1, 328}, .script = &S::SCH33_2_SCH33_2_42_Script});
}

void addEnteredLine(PageBuilder& g, const EnteredLine& line) {
  const int top = line.y - 16 * (line.rows - 1);
  const int boxX = line.inner ? kInnerBoxX : kBoxX;
  const int amountX = line.inner ? kInnerAmountX : kAmountX;
  g.label({.at = {53, top}, .size = {boxX - 58, 16 * line.rows}, .text = line.text, .frText = line.frText, .underline = true});
  lineNumberBox(g, {boxX, line.y}, line.number, {31, 15});
  g.line({{amountX, line.y + 15}, {amountX + 81, line.y + 15}});
}

// A calculated amount's text, line number (when it has one) and rule.
void addTotalRow(PageBuilder& g, int y, std::string_view number, std::string_view text, std::string_view frText, const morvane::Font* font) {
  g.label({.at = {53, y}, .size = {595, 16}, .font = font, .text = text, .frText = frText, .underline = true});
  if (!number.empty()) lineNumberBox(g, {kBoxX, y}, number, {31, 15});
  g.line({{kAmountX, y + 15}, {kAmountX + 81, y + 15}});
}

void addPartTwoNotes(PageBuilder& g) {
  g.label({.at = {53, 322}, .size = {120, 14}, .font = Fonts::Font7(), .text = "Notes:  ", .frText = "Remarques :  "});
  g.label({.at = {53, 336}, .size = {710, 28}, .font = Fonts::Font7(),
           .text = "1. Lines 401 to 405 do not include shares, dividends or debts of a corporation that was exempt from tax under Part I.3 (other than a non-resident corporation that did not carry on business through a permanent establishment in Canada).",
           .frText = "1. Les lignes 401 à 405 ne comprennent pas les actions, dividendes ou dettes d'une société exonérée de l'impôt de la partie I.3 (autre qu'une société non résidente sans établissement stable au Canada)."});
  g.label({.at = {53, 366}, .size = {710, 28}, .font = Fonts::Font7(),
           .text = "2. An interest in a partnership held indirectly through another partnership is deemed to be held directly (subsection 181.2(5)).",
           .frText = "2. La participation dans une société de personnes détenue par l'intermédiaire d'une autre société de personnes est réputée détenue directement (paragraphe 181.2(5))."});
  g.label({.at = {53, 396}, .size = {710, 28}, .font = Fonts::Font7(),
           .text = "3. A loan made through a trust between related corporations is deemed to be made directly (subsection 181.2(6)).",
           .frText = "3. Le prêt consenti par l'intermédiaire d'une fiducie entre sociétés liées est réputé consenti directement (paragraphe 181.2(6))."});
}

void addResidentFormula(PageBuilder& g) {
  g.label({.at = {53, 542}, .size = {710, 14}, .font = Fonts::Font2(),
           .text = "To be completed by a corporation that was resident in Canada at any time in the year",
           .frText = "Doit être remplie par une société qui réside au Canada à un moment de l'année"});
  g.label({.at = {53, 559}, .size = {110, 32}, .text = "Taxable Capital for  the Year (line 500) ", .frText = "Capital imposable pour l'année (500) ",
           .underline = true});
  g.label({.at = {249, 567}, .size = {10, 16}, .text = "x", .frText = "x"});
  g.label({.at = {261, 563}, .size = {152, 16}, .font = Fonts::Font7(), .text = "Taxable income Earned in Canada", .frText = "Revenu imposable gagné au Canada",
           .underline = true});
  lineNumberBox(g, {415, 563}, "610", {31, 15});
  g.line({{451, 579}, {552, 579}});
  g.label({.at = {261, 582}, .size = {152, 16}, .text = "Taxable income", .frText = "Revenu imposable"});
  g.label({.at = {556, 552}, .size = {94, 46}, .text = "Taxable Capital\n = Employed in\nCanada", .frText = "=  Capital imposable utilisé au Canada"});
  lineNumberBox(g, {kBoxX, 568}, "690", {31, 15});
  g.line({{kAmountX, 583}, {kAmountX + 81, 583}});
  g.label({.at = {53, 602}, .size = {120, 14}, .font = Fonts::Font7(), .text = "Notes:  ", .frText = "Remarques :  "});
  g.label({.at = {53, 614}, .size = {710, 14}, .font = Fonts::Font7(),
           .text = "1) Regulation 8601 gives details on calculating the amount of taxable income earned in Canada.",
           .frText = "1) Pour les besoins du calcul ci-dessus, si le rev. imp. d'une soc. pour une année d'imp. est égal à "});
  g.label({.at = {53, 627}, .size = {710, 14}, .font = Fonts::Font7(),
           .text = "2) Where a corporation's taxable income for a tax year is zero, it shall, for the purposes of the above calculation, be deemed to have a taxable income for that year of $1,000.",
           .frText = "zéro, if faut considérer le rev. imp. de la soc., pour cette année-là, comme étant de 1 000 $. "});
  g.label({.at = {53, 640}, .size = {710, 14}, .font = Fonts::Font7(),
           .text = "3) In the case of an airline corporation, Regulation 8601 should be considered when completing the above calculation.",
           .frText = "2) Dans le cas d'une compagnie aérienne, il faut faire le calcul ci-dessus en tenant compte de l'article 8601."});
  g.line({{47, 659}, {769, 659}});
}

}  // namespace

morvane::Page* SCH33_2T22025::SCH33_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .Width = 816, .Height = 1056, .PrnDepth = 1056, .PrintSelector = "SCH33_2_41", .Name = "SCH33_2",
                      .Title = "S33 Taxable Capital 2", .FTitle = "A33 Capital imposable 2", .Tooltip = "S33 Taxable Capital 2",
                      .FTooltip = "A33 Capital imposable 2"});
  g.label({.at = {602, 12}, .size = {168, 16}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 33", .hAlign = 3});
  addHiddenElements(g);
  const auto entry = Formats::CurrencyFormatter1();

  // Part 2: investment allowance.
  g.box({.at = {46, 30}, .size = {725, 402}, .caption = "Part 2 - Investment allowance", .frCaption = "Partie 2 - Déduction pour placements"});
  g.label({.at = {53, 56}, .size = {700, 16}, .text = "Add the carrying value at the end of the year of the following assets of the corporation:",
           .frText = "Additionner la valeur comptable à la fin de l'année de chacun des actifs de la société suivants:"});
  for (const EnteredLine& line : kInvestments) {
    addEnteredLine(g, line);
    g.field({.name = line.field, .at = {kAmountX, line.y}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = line.tabIndex, .format = entry});
  }
  addTotalRow(g, 300, "490", "Investment allowance for the year (add lines 401 to 407)", "Déduction pour placements pour l'année", Fonts::Font3());
  g.field({.name = "S33Line490", .at = {kAmountX, 300}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_S33Line490_Script,
           .tabIndex = 45, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  addPartTwoNotes(g);

  // Part 3: taxable capital.
  g.box({.at = {46, 433}, .size = {725, 85}, .caption = "Part 3 - Taxable capital", .frCaption = "Partie 3 - Capital imposable"});
  addTotalRow(g, 456, "", "Capital for the year (line 190)", "Capital pour l'année (ligne 190)", Fonts::Font3());
  g.field({.name = "T2147Line902", .at = {kAmountX, 456}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH33.S33Line190",
           .tabIndex = 54, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {773, 456}, .size = {12, 16}, .text = "C", .frText = "C"});
  addTotalRow(g, 476, "", "Deduct: Investment Allowance for the year (line 490)", "Moins:  Déduction pour placements pour l'année (ligne 490)",
              Fonts::Font3());
  g.field({.name = "T2147Line903", .at = {kAmountX, 476}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH33_2.S33Line490",
           .tabIndex = 57, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {773, 476}, .size = {12, 16}, .text = "D", .frText = "D"});
  addTotalRow(g, 497, "500", "Taxable Capital for the year (amount C minus amount D) (if negative, enter \"0\")",
              "Capital imposable pour l'année d'imposition", Fonts::Font3());
  g.field({.name = "S33Line500", .at = {kAmountX, 497}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_S33Line500_Script,
           .tabIndex = 61, .vAlign = 2, .format = Formats::CurrencyFormatter2()});

  // Part 4: taxable capital employed in Canada, resident then non-resident.
  g.box({.at = {46, 519}, .size = {725, 512}, .caption = "Part 4 – Taxable capital employed in Canada", .frCaption = "Partie 4 – Capital imposable utilisé au Canada"});
  addResidentFormula(g);
  g.field({.name = "SCH33_2_21", .at = {166, 567}, .size = {81, 16}, .font = Fonts::Font3(), .copyOf = "SCH33_2.S33Line500", .tabIndex = 67,
           .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S33Line610", .at = {458, 563}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_S33Line610_Script,
           .tabIndex = 70, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S33Line690", .at = {kAmountX, 568}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_S33Line690_Script,
           .tabIndex = 72, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "SCH33_2_24", .at = {458, 582}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_SCH33_2_24_Script,
           .tabIndex = 75, .vAlign = 2, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {53, 661}, .size = {710, 28}, .font = Fonts::Font2(),
           .text = "To be completed by a corporation that was a non-resident of Canada throughout the year and carried on a business through a permanent establishment in Canada",
           .frText = "Doit être remplie par une société qui tout au long de l'année n'a pas résidé au Canada et qui  a exploité une entreprise au cours de l'année par l'entremise d'un établissement stable au Canada "});
  for (const EnteredLine& line : kNonResidentLines) {
    if (line.inner) continue;
    addEnteredLine(g, line);
    g.field({.name = line.field, .at = {kAmountX, line.y}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = line.tabIndex, .format = entry});
  }
  g.label({.at = {53, 742}, .size = {500, 16}, .text = "Deduct the following amounts:", .frText = "Moins:"});
  for (const EnteredLine& line : kNonResidentLines) {
    if (!line.inner) continue;
    addEnteredLine(g, line);
    g.field({.name = line.field, .at = {kInnerAmountX, line.y}, .size = {81, 16}, .font = Fonts::Font3(), .tabIndex = line.tabIndex,
             .format = entry});
  }
  g.label({.at = {250, 892}, .size = {345, 16}, .text = "Total deductions (add lines 711, 712, and 713)", .frText = "Total des déductions",
           .hAlign = 3});
  g.field({.name = "seeCalc150", .at = {kInnerAmountX, 892}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_seeCalc150_Script,
           .tabIndex = 96, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "SCH33_2_36", .at = {kAmountX, 892}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_SCH33_2_36_Script,
           .tabIndex = 97, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.at = {773, 892}, .size = {12, 16}, .text = "E", .frText = "E"});
  g.line({{kInnerAmountX, 907}, {kInnerAmountX + 81, 907}});
  g.line({{kAmountX, 907}, {kAmountX + 81, 907}});
  addTotalRow(g, 918, "790", "Taxable capital employed in Canada (line 701 minus amount E) (if negative, enter \"0\")",
              "Capital imposable utilisé au Canada", Fonts::Font3());
  g.field({.name = "S33Line790", .at = {kAmountX, 918}, .size = {81, 16}, .font = Fonts::Font3(), .script = &SCH33_2_S33Line790_Script,
           .tabIndex = 101, .zeroSuppress = false, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  g.label({.at = {53, 946}, .size = {710, 42}, .font = Fonts::Font7(),
           .text = "Note: Complete line 713 only if the country in which the corporation is resident did not impose a capital tax for the year on similar assets, or a tax for the year on the income from the operation of a ship or aircraft in international traffic, of any corporation resident in Canada during the year.",
           .frText = "Remarque : Remplissez la ligne 713 seulement si le pays de résidence de la société n'a pas imposé, pour l'année, d'impôt sur le capital visant des biens semblables ni d'impôt sur le revenu tiré de l'exploitation de navires ou d'aéronefs en trafic international d'une société résidant au Canada."});

  g.label({.at = {7, 1035}, .size = {160, 14}, .font = Fonts::Font7(), .text = "Orvanta T2S(33) E (15)", .frText = "Orvanta T2S(33) F (10)"});
  g.field({.name = "SCH33_2_39", .at = {346, 1035}, .size = {211, 16}, .font = Fonts::Font7(), .script = &SCH33_2_SCH33_2_39_Script,
           .tabIndex = 104, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {665, 1035}, .size = {69, 14}, .frSize = Size{73, 14}, .font = Fonts::Font7(), .text = "Page 2 of 3", .frText = "Page 2 de 3",
           .hAlign = 3});
  return g.page();
}

}  // namespace sabrenix
