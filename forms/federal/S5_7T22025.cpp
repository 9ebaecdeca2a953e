// Schedule 5 Part 2, Yukon, Northwest Territories and Nunavut: net territorial tax and line 255.
#include "federal/S5_7T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kCaptionX = 52;
constexpr int kInnerLineX = 530;
constexpr int kInnerX = 560;
constexpr int kOuterLineX = 640;
constexpr int kOuterX = 670;
constexpr int kLetterX = 752;
constexpr int kLeftLineX = 410;
constexpr int kLeftX = 440;
constexpr int kHiddenX = 780;
constexpr int kFooterY = 1030;

// One amount of the page: its caption, line number or letter, and column.
struct AmountRow {
  int y;
  int height;
  int column;  // 0 inner, 1 outer, 2 left of the inner one
  std::string_view line;
  std::string_view letter;
  std::string_view frLetter;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr AmountRow kRows[] = {
  { 88, 16, 1, "245", "", "", "Yukon tax before credits (Schedule 443)", "Impôt du Yukon avant crédits (annexe 443)" },
  { 106, 16, 0, "675", "", "", "Yukon political contribution tax credit", "Crédit d'impôt du Yukon pour contributions politiques" },
  { 124, 16, 2, "897", "", "", "Contribution ", "Contribution " },
  { 142, 16, 0, "676", "", "", "Yukon foreign tax credit (Schedule 21)", "Crédit d'impôt étranger du Yukon (annexe 21)" },
  { 160, 16, 0, "677", "", "", "Yukon manufacturing and processing profits tax credit (Schedule 440)", "Crédit d'impôt du Yukon pour bénéfices de fabrication et de transformation (annexe 440)" },
  { 178, 16, 1, "", "9A", "A11", "Yukon non-refundable tax credits (total of lines 675 to 677)", "Crédits d'impôt non remboursables du Yukon (total des lignes 675 à 677)" },
  { 196, 29, 1, "", "9B", "B11", "Total Yukon tax payable before refundable tax credits (line 245 minus amount 9A) (if negative enter \"0\")", "Impôt total du Yukon à payer avant les crédits d'impôt remboursables (ligne 245 moins montant A11) (si le résultat est négatif, inscrivez « 0 »)" },
  { 227, 16, 0, "698", "", "", "Yukon research and development tax credit (Schedule 442)", "Crédit d'impôt du Yukon pour la recherche et le développement (annexe 442)" },
  { 245, 16, 0, "699", "", "", "Yukon business carbon price rebate (from Schedule 444) ", "Remboursement de la redevance sur le carbone du Yukon pour les entreprises (annexe 444) " },
  { 263, 29, 0, "696", "", "", "Yukon mining business carbon price rebate (from Schedule 444) ", "Remboursement de la redevance sur le carbone du Yukon pour les entreprises minières (annexe 444) " },
  { 294, 16, 1, "", "9C", "C11", "Yukon refundable tax credits (total of lines 698, 699, and 696) ", "Crédits d'impôt remboursables du Yukon (total des lignes 698, 699 et 696) " },
  { 312, 44, 1, "249", "", "", "Net Yukon tax payable or refundable credit (amount 9B minus amount 9C)", "Impôt net du Yukon à payer ou crédit remboursable (montant B11 moins montant C11)" },
  { 394, 16, 1, "250", "", "", "Northwest Territories tax before credits (from Schedule 461)", "Impôt des Territoires du Nord-Ouest avant crédits (annexe 461)" },
  { 412, 16, 0, "700", "", "", "Northwest Territories political contribution tax credit", "Crédit d'impôt des T.N.-O. pour contributions politiques" },
  { 430, 16, 2, "898", "", "", "Contribution", "Contribution" },
  { 448, 16, 0, "701", "", "", "Northwest Territories foreign tax credit (Schedule 21)", "Crédit d'impôt étranger des T.N.-O. (annexe 21)" },
  { 466, 16, 1, "", "10A", "A12", "Northwest Territories non-refundable tax credits (line 700 plus line 701) ", "Crédits d'impôt non remboursables des T.N.-O. (ligne 700 plus ligne 701) " },
  { 484, 44, 1, "254", "", "", "Net Northwest Territories tax payable (line 250 minus amount 10A) (if negative, enter \"0\")", "Impôt net des T.N.-O. à payer (ligne 250 moins montant A12) (si le résultat est négatif, inscrivez « 0 »)" },
  { 566, 16, 1, "260", "", "", "Nunavut tax before credits (from Schedule 481)", "Impôt du Nunavut avant crédits (annexe 481)" },
  { 584, 16, 0, "725", "", "", "Nunavut political contribution tax credit", "Crédit d'impôt du Nunavut pour contributions politiques" },
  { 602, 16, 2, "899", "", "", "Contribution", "Contribution" },
  { 620, 16, 0, "730", "", "", "Nunavut foreign tax credit (Schedule 21)", "Crédit d'impôt étranger du Nunavut (annexe 21)" },
  { 638, 16, 1, "", "11A", "A13", "Nunavut non-refundable tax credits (line 725 plus line 730) ", "Crédits d'impôt non remboursables du Nunavut (ligne 725 plus ligne 730) " },
  { 656, 44, 1, "264", "", "", "Net Nunavut tax payable (line 260 minus amount 11A) (if negative, enter \"0\") ", "Impôt net du Nunavut à payer (ligne 260 moins montant A13) (si le résultat est négatif, inscrivez « 0 »)" },
  { 738, 72, 1, "255", "", "", "Net provincial and territorial tax payable or refundable credits", "Impôt net des provinces et territoires à payer ou crédits remboursables" },
};

// The lines that stand out: each territory's tax before credits, its net
// line and the total on line 255, with the notes around them saying where
// the amounts go.
struct LeadLine {
  std::string_view line;
  std::string_view before;
  std::string_view frBefore;
  std::string_view notes[2];
  std::string_view frNotes[2];
};
constexpr std::string_view kIncludeBelow = "Include this amount on line 255 below";
constexpr std::string_view kFrIncludeBelow = "Incluez ce montant à la ligne 255 ci-dessous.";
constexpr LeadLine kLeadLines[] = {
  { "245", "", "", {}, {} },
  { "249", "", "", { " (if a credit, enter amount in brackets). Include this amount on line 255 on page 8." },
    { "(s'il s'agit d'un crédit, inscrivez-le entre parenthèses). Incluez ce montant à la ligne 255 de la page 8." } },
  { "250", "", "", {}, {} },
  { "254", "", "", { "Include this amount on line 255 below. " }, { kFrIncludeBelow } },
  { "260", "", "", {}, {} },
  { "264", "", "", { kIncludeBelow }, { kFrIncludeBelow } },
  { "255", "Enter the total net tax payable or refundable credits for all provinces and territories on line 255.",
    "Inscrivez à la ligne 255 le total de l'impôt net à payer ou des crédits remboursables de toutes les provinces et de tous les territoires.",
    { "If the amount on line 255 is positive, enter the net provincial and territorial tax payable on line 760 of the T2 return.",
      "If the amount on line 255 is negative, enter the net provincial and territorial refundable tax credits on line 812 of the T2 return." },
    { "Si le montant à la ligne 255 est positif, l'inscrire à la ligne 760, page 8 de la déclaration T2.",
      "Si le montant à la ligne 255 est négatif, l'inscrire à la ligne 812, page 8 de la déclaration T2." } },
};
// clang-format on

const LeadLine* leadLineOf(std::string_view line) {
  for (const LeadLine& lead : kLeadLines) {
    if (lead.line == line) return &lead;
  }
  return nullptr;
}

void addLabels(PageBuilder& g) {
  g.label({.at = {52, 8}, .size = {560, 18}, .font = Fonts::Font4(), .text = "Part 2 – Provincial and territorial tax payable, tax credits, and rebates (continued)",
           .frText = "Section 2 : Crédits et dégrèvements d'impôts provinciaux et territoriaux - suite"});
  g.label({.at = {620, 8}, .size = {150, 14}, .font = Fonts::Font7(), .text = "Protected B when completed", .frText = "Annexe 5", .hAlign = 3});
  g.box({.at = {44, 64}, .size = {730, 298}, .caption = "Yukon", .frCaption = "Yukon"});
  g.box({.at = {44, 370}, .size = {730, 164}, .caption = "Northwest Territories", .frCaption = "Nord-Ouest"});
  g.box({.at = {44, 542}, .size = {730, 164}, .caption = "Nunavut", .frCaption = "Nunavut"});
  g.box({.at = {44, 714}, .size = {730, 102}, .caption = "Summary", .frCaption = "Sommaire"});
  for (const AmountRow& row : kRows) {
    const int fieldY = row.y + row.height - 16;
    const int lineX = row.column == 1 ? kOuterLineX : row.column == 2 ? kLeftLineX : kInnerLineX;
    const int x = row.column == 1 ? kOuterX : row.column == 2 ? kLeftX : kInnerX;
    const int captionRight = lineX - 6;
    if (const LeadLine* lead = leadLineOf(row.line)) {
      const Size lineSize{captionRight - kCaptionX, 14};
      int y = row.y;
      if (!lead->before.empty()) {
        g.label({.at = {kCaptionX, y}, .size = lineSize, .text = lead->before, .frText = lead->frBefore});
        y += 14;
      }
      g.label({.at = {kCaptionX, y}, .size = {lineSize.width, lead->notes[0].empty() ? row.height : 14}, .font = Fonts::Font2(), .text = row.text, .frText = row.frText, .underline = true});
      for (int i = 0; i < 2 && !lead->notes[i].empty(); ++i) {
        y += 14;
        g.label({.at = {kCaptionX, y}, .size = lineSize, .text = lead->notes[i], .frText = lead->frNotes[i]});
      }
    } else {
      g.label({.at = {kCaptionX, row.y}, .size = {captionRight - kCaptionX, row.height}, .text = row.text, .frText = row.frText, .underline = !row.line.empty()});
    }
    if (!row.line.empty()) lineNumberBox(g, {lineX, fieldY}, row.line);
    if (!row.letter.empty()) g.label({.at = {kLetterX, fieldY}, .size = {22, 16}, .font = Fonts::Font2(), .text = row.letter, .frText = row.frLetter, .hAlign = 2});
    g.line({.from = {x, fieldY + 16}, .to = {x + 81, fieldY + 16}});
  }
  g.label({.at = {52, kFooterY}, .size = {120, 15}, .font = Fonts::Font7(), .text = "T2 SCH 5 E (25)", .frText = "Page 1 de 7"});
  g.label({.at = {680, kFooterY}, .size = {90, 15}, .font = Fonts::Font7(), .text = "Page 8 of 8", .frText = "Page 7 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S5_7T22025::S5_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S5_7_42", .Name = "S5_7",
                      .Title = "S5 Prov Credits - YT, NT, NU", .FTitle = "A5 Crédits prov. - TY, TNO, NU", .Tooltip = "S5 Prov Credits - YT, NT, NU", .FTooltip = "A5 Crédits prov. - TY, TNO, NU", .HelpID = "87000004"});
  addLabels(g);

  g.hidden({.name = "YKFTCLimit", .at = {kHiddenX, 60}, .script = &S5_7_YKFTCLimit_Script});
  g.hidden({.name = "S5_7_16", .at = {kHiddenX, 78}, .script = &S5_7_S5_7_16_Script});
  g.hidden({.name = "S5_7_17", .at = {kHiddenX, 96}, .script = &S5_7_S5_7_17_Script});
  g.hidden({.name = "NTFTCLimit", .at = {kHiddenX, 114}, .script = &S5_7_NTFTCLimit_Script});
  g.hidden({.name = "S5_7_4", .at = {kHiddenX, 132}, .script = &S5_7_S5_7_4_Script});
  g.hidden({.name = "S5_7_5", .at = {kHiddenX, 150}, .script = &S5_7_S5_7_5_Script});
  g.field({.name = "S5Line245", .at = {kOuterX, 88}, .size = {81, 16}, .script = &S5_7_S5Line245_Script, .tabIndex = 12, .vAlign = 2, .jump = "S443.S443LineCC", .mesh = true});
  g.hidden({.name = "S5_7_26", .at = {kHiddenX, 168}, .script = &S5_7_S5_7_26_Script});
  g.field({.name = "S5Line675", .at = {kInnerX, 106}, .size = {81, 16}, .script = &S5_7_S5Line675_Script, .tabIndex = 15, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S5_7_27", .at = {kHiddenX, 186}, .script = &S5_7_S5_7_27_Script});
  g.hidden({.name = "NVFTCLimit", .at = {kHiddenX, 204}, .script = &S5_7_NVFTCLimit_Script});
  g.field({.name = "S5Line897", .at = {kLeftX, 124}, .size = {107, 16}, .tabIndex = 18, .mesh = true});
  g.field({.name = "S5Line676", .at = {kInnerX, 142}, .size = {81, 16}, .copyOf = "FTC_NB.YUKClaim", .tabIndex = 21, .vAlign = 2, .mesh = true});
  g.function({.name = "S5_7_41", .at = {kHiddenX, 222}, .script = &S5_7_S5_7_41_Script});
  g.field({.name = "S5Line677", .at = {kInnerX, 160}, .size = {81, 16}, .copyOf = "S440.S440_seeCalc702", .tabIndex = 24, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_7_11", .at = {kOuterX, 178}, .size = {81, 16}, .script = &S5_7_S5_7_11_Script, .tabIndex = 27, .vAlign = 2, .mesh = true});
  g.field({.name = "S5LineC11", .at = {kOuterX, 209}, .size = {81, 16}, .script = &S5_7_S5LineC11_Script, .tabIndex = 30, .vAlign = 2, .mesh = true});
  g.function({.name = "PageFunctionS444", .at = {kHiddenX, 244}, .size = {25, 20}, .script = &S5_7_PageFunctionS444_Script, .format = Formats::DefaultFormatter1()});
  g.field({.name = "S5Line698", .at = {kInnerX, 227}, .size = {81, 16}, .copyOf = "S442.S442Line160", .tabIndex = 33, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line699", .at = {kInnerX, 245}, .size = {81, 16}, .copyOf = "S444.S444Rebate", .tabIndex = 36, .immutable = true, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line696", .at = {kInnerX, 276}, .size = {81, 16}, .copyOf = "S444_0.S444MiningRebate", .tabIndex = 39, .immutable = true, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc301", .at = {kOuterX, 294}, .size = {81, 16}, .script = &S5_7_seeCalc301_Script, .tabIndex = 42, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line249", .at = {kOuterX, 340}, .size = {81, 16}, .script = &S5_7_S5Line249_Script, .tabIndex = 45, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.hidden({.name = "ProvTaxf", .at = {kHiddenX, 266}, .script = &S5_7_ProvTaxf_Script});
  g.field({.name = "S5Line250", .at = {kOuterX, 394}, .size = {81, 16}, .script = &S5_7_S5Line250_Script, .tabIndex = 48, .vAlign = 2, .jump = "S461.S461_J", .mesh = true});
  g.field({.name = "S5Line700", .at = {kInnerX, 412}, .size = {81, 16}, .script = &S5_7_S5Line700_Script, .tabIndex = 51, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line898", .at = {kLeftX, 430}, .size = {107, 16}, .tabIndex = 54, .mesh = true});
  g.field({.name = "S5Line701", .at = {kInnerX, 448}, .size = {81, 16}, .copyOf = "FTC_NB.NWTClaim", .tabIndex = 57, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_7_23", .at = {kOuterX, 466}, .size = {81, 16}, .script = &S5_7_S5_7_23_Script, .tabIndex = 60, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line254", .at = {kOuterX, 512}, .size = {81, 16}, .script = &S5_7_S5Line254_Script, .tabIndex = 63, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line260", .at = {kOuterX, 566}, .size = {81, 16}, .script = &S5_7_S5Line260_Script, .tabIndex = 66, .vAlign = 2, .jump = "S481.S481_J", .mesh = true});
  g.hidden({.name = "IncludeS5YTNT", .at = {kHiddenX, 284}, .script = &S5_7_IncludeS5YTNT_Script});
  g.field({.name = "S5Line725", .at = {kInnerX, 584}, .size = {81, 16}, .script = &S5_7_S5Line725_Script, .tabIndex = 69, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line899", .at = {kLeftX, 602}, .size = {107, 16}, .tabIndex = 72, .mesh = true});
  g.field({.name = "S5Line730", .at = {kInnerX, 620}, .size = {81, 16}, .copyOf = "FTC_NB.NvtClaim", .tabIndex = 75, .vAlign = 2, .mesh = true});
  g.field({.name = "S5_7_34", .at = {kOuterX, 638}, .size = {81, 16}, .script = &S5_7_S5_7_34_Script, .tabIndex = 78, .vAlign = 2, .mesh = true});
  g.field({.name = "S5Line264", .at = {kOuterX, 684}, .size = {81, 16}, .script = &S5_7_S5Line264_Script, .tabIndex = 81, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "S5_7_38", .at = {kOuterX, 794}, .size = {81, 16}, .script = &S5_7_S5_7_38_Script, .tabIndex = 84, .vAlign = 2, .mesh = true});
  g.hidden({.name = "S5_7_42", .at = {kHiddenX, 302}, .script = &S5_7_S5_7_42_Script});
  g.field({.name = "S5_7_43", .at = {326, kFooterY}, .size = {163, 16}, .font = Fonts::Font7(), .script = &S5_7_S5_7_43_Script, .tabIndex = 87, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
