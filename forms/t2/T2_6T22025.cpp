// T2 page 6, "T2 Refunds": the refundable portion of Part I tax of a CCPC or
// substantive CCPC, in one box of four amount columns, and the page footer.
#include "t2/T2_6T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// The four amount columns, each 85 wide.
constexpr int kLeft = 201;
constexpr int kFirst = 360;
constexpr int kMiddle = 505;
constexpr int kRight = 664;
constexpr int kAmountWidth = 85;

// Rows of the box, top to bottom.
constexpr int kLine440Y = 92;
constexpr int kAmountBY = 112;
constexpr int kLine445Y = 132;
constexpr int kAmountDY = 152;
constexpr int kAmountEY = 174;
constexpr int kAmountFY = 200;
constexpr int kAmountGY = 226;
constexpr int kAmountHY = 256;
constexpr int kAmountIY = 292;
constexpr int kSubtotalGToIY = 324;
constexpr int kAmountJY = 346;
constexpr int kAmountKY = 368;
constexpr int kAmountMY = 398;
constexpr int kLine450Y = 432;
constexpr int kFooterY = 1019;

// The amount letter printed right of a field.
void letter(PageBuilder& g, int column, int y, std::string_view text) {
  g.label({.at = {column + kAmountWidth + 2, y}, .size = {14, 16}, .text = text, .frText = text});
}

// The inverted box of a T2 line number, left of its field.
void lineBox(PageBuilder& g, int column, int y, std::string_view number) {
  g.label({.at = {column - 35, y}, .size = {31, 16}, .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

// An underlined row caption.
void caption(PageBuilder& g, At at, int width, std::string_view text, std::string_view frText, int height = 16) {
  g.label({.at = at, .size = {width, height}, .font = Fonts::Font7(), .text = text, .frText = frText, .underline = true});
}

// A subtotal caption that ends left of its field.
void subtotalCaption(PageBuilder& g, int column, int y, std::string_view text, std::string_view frText) {
  g.label({.at = {52, y}, .size = {column - 58, 16}, .text = text, .frText = frText, .hAlign = 3});
}

// A rate text between two columns.
void rate(PageBuilder& g, At at, int width, std::string_view text, std::string_view frText, int hAlign = 1) {
  g.label({.at = at, .size = {width, 16}, .font = Fonts::Font7(), .text = text, .frText = frText, .hAlign = hAlign});
}

void addLabels(PageBuilder& g) {
  g.label({.at = {606, 12}, .size = {162, 16}, .font = Fonts::Font7(), .text = "Protected B when completed",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {52, 56}, .size = {710, 28}, .font = Fonts::Font2(),
           .text = "Canadian-controlled private corporations throughout the tax year or substantive CCPCs at any time in the tax year",
           .frText = "Société qui, durant toute l'année d'imposition, était une société privée sous contrôle canadien"});

  caption(g, {52, kLine440Y}, 265, "Aggregate investment income from Schedule 7",
          "Revenu de placements total  selon la ligne 092 du T2S(7) ");
  lineBox(g, kFirst, kLine440Y, "440");
  rate(g, {kFirst + kAmountWidth + 2, kLine440Y}, 60, " X 30 2/3% =", " X 30 2/3 % =");
  letter(g, kRight, kLine440Y, "A");
  caption(g, {52, kAmountBY}, 440, "Foreign non-business income tax credit from line 632 on page 8",
          "Crédit pour impôt étranger sur le revenu ne provenant pas d'une entreprise (ligne 632, page 8)");
  letter(g, kMiddle, kAmountBY, "B");
  caption(g, {52, kLine445Y}, 265, "Foreign investment income from Schedule 7",
          "Revenu de placements étrangers de l'annexe 7");
  lineBox(g, kFirst, kLine445Y, "445");
  rate(g, {kFirst + kAmountWidth + 2, kLine445Y}, 50, " X 8% =", " X 8 % =");
  letter(g, kMiddle, kLine445Y, "C");
  subtotalCaption(g, kMiddle, kAmountDY, "Subtotal (amount B minus amount C) (if negative, enter \"0\")",
                  "Sous-total (montant B moins montant C) (si le résultat est négatif, inscrivez « 0 »)");
  letter(g, kRight, kAmountDY, "D");
  caption(g, {52, kAmountEY}, 600, "Amount A minus amount D (if negative, enter \"0\")",
          "Montant A moins montant D (si le résultat est négatif, inscrivez « 0 »)");
  letter(g, kRight, kAmountEY, "E");

  caption(g, {52, kAmountFY}, 440, "Taxable income from line 360 page 3", "Revenu imposable (ligne 360, page 3)");
  letter(g, kMiddle, kAmountFY, "F");
  caption(g, {76, kAmountGY - 6}, 270, "Amount from line 400, 405, 410, or 428 on page 4,",
          "Montant de la ligne 400, 405, 410 ou 428 de la page 4,");
  caption(g, {76, kAmountGY + 8}, 270, "whichever is the least*", "selon le moins élevé*");
  letter(g, kFirst, kAmountGY, "G");
  // The longer French caption starts further left.
  g.label({.at = {76, kAmountHY - 10}, .frAt = At{56, kAmountHY - 10}, .size = {120, 36}, .frSize = Size{140, 36},
           .font = Fonts::Font7(), .text = "Foreign non-business income tax credit from line 632 on page 8 .",
           .frText = "Crédit pour impôt étranger sur le revenu ne provenant pas d'une entreprise (ligne 632) .",
           .underline = true});
  rate(g, {kLeft + kAmountWidth + 2, kAmountHY}, 68, " X 75/29 =", " X 75/29 =");
  letter(g, kFirst, kAmountHY, "H");
  caption(g, {76, kAmountIY - 8}, 120, "Foreign business income tax credit from line 636 on page 8",
          "Crédit pour impôt étranger sur le revenu d'entreprise", 32);
  rate(g, {kLeft + kAmountWidth + 2, kAmountIY}, 68, "x 4", "x 4", 2);
  letter(g, kFirst, kAmountIY, "I");
  subtotalCaption(g, kFirst, kSubtotalGToIY, "Subtotal (add amounts G to I)",
                  "Sous-total (additionnez les montants G à I)");
  subtotalCaption(g, kMiddle, kAmountJY, "Subtotal  (amount F minus amount J)",
                  "Sous-total  (montant F moins montant J)");
  letter(g, kMiddle, kAmountJY, "J");
  letter(g, kMiddle, kAmountKY, "K");
  rate(g, {kMiddle + kAmountWidth + 16, kAmountKY}, 56, " X 30 2/3%", " X 30 2/3 %", 3);
  letter(g, kRight, kAmountKY, "L");
  caption(g, {52, kAmountMY - 6}, 600,
          "Part I tax payable minus investment tax credit refund (line 700 minus line 780 from page 9)",
          "Impôt de la partie I à payer moins le remboursement du crédit d'impôt à l'investissement "
          "(ligne 700 moins ligne 780, page 9)", 28);
  letter(g, kRight, kAmountMY, "M");
  caption(g, {52, kLine450Y}, 570, "Refundable portion of Part I Tax -  Amount E, L, or M, whichever is the least ",
          "Partie remboursable de l'impôt de la partie I - montant E, L ou M, selon le moins élevé ");
  lineBox(g, kRight, kLine450Y, "450");
  letter(g, kRight, kLine450Y, "N");

  g.label({.at = {52, 480}, .size = {400, 16}, .font = Fonts::Font7(),
           .text = "* This is not applicable to substantive CCPCs.",
           .frText = "* Cela ne s'applique pas aux SPCC en substance."});
  g.label({.at = {52, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 6 of 9",
           .frText = "Page 6 de 9", .hAlign = 3});
}

// The one-pixel rule under each amount field.
void addRules(PageBuilder& g) {
  struct Cell {
    int column;
    int y;
  };
  // clang-format off
  constexpr Cell kAmounts[] = {
    {kFirst, kLine440Y}, {kRight, kLine440Y}, {kMiddle, kAmountBY}, {kFirst, kLine445Y}, {kMiddle, kLine445Y},
    {kMiddle, kAmountDY}, {kRight, kAmountDY}, {kRight, kAmountEY}, {kMiddle, kAmountFY}, {kFirst, kAmountGY},
    {kLeft, kAmountHY}, {kFirst, kAmountHY}, {kLeft, kAmountIY}, {kFirst, kAmountIY}, {kFirst, kSubtotalGToIY},
    {kMiddle, kAmountJY}, {kMiddle, kAmountKY}, {kRight, kAmountKY}, {kRight, kAmountMY}, {kRight, kLine450Y},
  };
  // clang-format on
  for (const Cell& cell : kAmounts) {
    g.line({.from = {cell.column, cell.y + 16}, .to = {cell.column + kAmountWidth, cell.y + 16}});
  }
}

}  // namespace

morvane::Page* T2_6T22025::T2_6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "T2_6_38", .Name = "T2_6",
                      .Title = "T2 Refunds", .FTitle = "T2 Remboursements",
                      .Tooltip = "T2 Refunds", .FTooltip = "T2 Remboursements", .HelpID = "87000014"});

  g.box({.at = {47, 34}, .size = {725, 440}, .caption = "Refundable portion of Part I tax", .frCaption = "Partie remboursable de l'impôt de la partie I"});
  addLabels(g);

  // --- Hidden values.
  g.hidden({.name = "T2_6_1", .at = {14, 22}, .script = &T2_6_T2_6_1_Script});
  g.hidden({.name = "NextYearLine140_S54", .at = {-1, 22}, .script = &T2_6_NextYearLine140_S54_Script, .format = Formats::DefaultFormatter2()});

  // --- Investment income, amounts A to E.
  g.field({.name = "Line440", .at = {kFirst, kLine440Y}, .size = {85, 16}, .script = &T2_6_Line440_Script, .tabIndex = 15, .vAlign = 2, .jump = "S7.AggInvestmentIncome", .mesh = true});
  g.field({.name = "T2_6_3", .at = {kRight, kLine440Y}, .size = {85, 16}, .script = &T2_6_T2_6_3_Script, .tabIndex = 17, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc645", .at = {kMiddle, kAmountBY}, .size = {85, 16}, .script = &T2_6_seeCalc645_Script, .tabIndex = 20, .vAlign = 2, .mesh = true});
  g.field({.name = "Line445", .at = {kFirst, kLine445Y}, .size = {85, 16}, .script = &T2_6_Line445_Script, .tabIndex = 24, .vAlign = 2, .jump = "S7_1a.ForInvestmentIncome", .mesh = true});
  g.field({.name = "seeCalc641", .at = {kMiddle, kLine445Y}, .size = {85, 16}, .script = &T2_6_seeCalc641_Script, .tabIndex = 26, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_6", .at = {kMiddle, kAmountDY}, .size = {85, 16}, .script = &T2_6_T2_6_6_Script, .tabIndex = 29, .vAlign = 2, .jump = "T2_6.Line445", .mesh = true});
  g.field({.name = "T2_6_seeCalc450", .at = {kRight, kAmountDY}, .size = {85, 16}, .copyOf = "T2_6.T2_6_6", .tabIndex = 30, .vAlign = 2, .jump = "T2_6.Line445", .mesh = true});
  g.field({.name = "T2_6_8", .at = {kRight, kAmountEY}, .size = {85, 16}, .script = &T2_6_T2_6_8_Script, .tabIndex = 33, .vAlign = 2, .mesh = true});

  // --- Taxable income, amounts F to L.
  g.field({.name = "T2_6_9", .at = {kMiddle, kAmountFY}, .size = {85, 16}, .script = &T2_6_T2_6_9_Script, .tabIndex = 36, .vAlign = 2, .jump = "T2_3.Line360", .mesh = true});
  // Amount G: page 4's basis, 0 for a substantive CCPC as the footnote requires.
  g.field({.name = "T2_6_10", .at = {kFirst, kAmountGY}, .size = {85, 16}, .copyOf = "T2_4.SBDBasis", .tabIndex = 41, .vAlign = 2, .jump = "T2_4.Line400,T2_4.Line405,T2_4.Line410", .mesh = true});
  g.field({.name = "T2_6_seeCalc512", .at = {kLeft, kAmountHY}, .size = {85, 16}, .script = &T2_6_T2_6_seeCalc512_Script, .tabIndex = 45, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc653", .at = {kFirst, kAmountHY}, .size = {85, 16}, .script = &T2_6_seeCalc653_Script, .tabIndex = 47, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_13", .at = {kLeft, kAmountIY}, .size = {85, 16}, .script = &T2_6_T2_6_13_Script, .tabIndex = 54, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_14", .at = {kFirst, kAmountIY}, .size = {85, 16}, .script = &T2_6_T2_6_14_Script, .tabIndex = 56, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_15", .at = {kFirst, kSubtotalGToIY}, .size = {85, 16}, .script = &T2_6_T2_6_15_Script, .tabIndex = 59, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_seeCalc513", .at = {kMiddle, kAmountJY}, .size = {85, 16}, .script = &T2_6_T2_6_seeCalc513_Script, .tabIndex = 61, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_16", .at = {kMiddle, kAmountKY}, .size = {85, 16}, .script = &T2_6_T2_6_16_Script, .tabIndex = 63, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_6_17", .at = {kRight, kAmountKY}, .size = {85, 16}, .script = &T2_6_T2_6_17_Script, .tabIndex = 66, .vAlign = 2, .mesh = true});

  // --- Part I tax, amount M, and line 450.
  g.field({.name = "T2_6_21", .at = {kRight, kAmountMY}, .size = {85, 16}, .script = &T2_6_T2_6_21_Script, .tabIndex = 69, .vAlign = 2, .mesh = true});
  g.field({.name = "Line450", .at = {kRight, kLine450Y}, .size = {85, 16}, .script = &T2_6_Line450_Script, .tabIndex = 73, .vAlign = 2, .mesh = true});

  // --- Footer and print flag.
  g.field({.name = "T2_6_37", .at = {287, kFooterY}, .size = {242, 16}, .font = Fonts::Font7(), .script = &T2_6_T2_6_37_Script, .tabIndex = 77, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});
  g.hidden({.name = "T2_6_38", .at = {775, kFooterY}, .copyOf = "T2_1.PrintT200"});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
