// The T2 page printed as page 7: the refundable dividend tax on hand box
// (lines 520 to 530, amounts A to Q), the dividend refund box (AA to JJ), footer.
#include "t2/T2_6_2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Amount columns: inner and right columns of the first box, the one column
// of the second, each 85 wide.
constexpr int kInner = 577;
constexpr int kRight = 669;
constexpr int kRefund = 662;
constexpr int kAmountWidth = 85;

// Rows of the first box.
constexpr int kAY = 64;
constexpr int kBY = 88;
constexpr int kCY = 112;
constexpr int kDY = 132;
constexpr int kEY = 152;
constexpr int kFY = 172;
constexpr int kGY = 192;
constexpr int kHY = 212;
constexpr int kIY = 232;
constexpr int kJY = 252;
constexpr int kKY = 272;
constexpr int kLY = 292;
constexpr int kMY = 312;
constexpr int kNY = 332;
constexpr int kOY = 352;
constexpr int kPY = 378;
constexpr int kLine545Y = 406;
constexpr int kQY = 438;
constexpr int kLine530Y = 468;

// Rows of the second box.
constexpr int kAAY = 548;
constexpr int kBBY = 570;
constexpr int kCCY = 592;
constexpr int kDDY = 614;
constexpr int kEEY = 636;
constexpr int kFFY = 658;
constexpr int kGGY = 680;
constexpr int kHHY = 702;
constexpr int kIIY = 724;
constexpr int kJJY = 752;
constexpr int kFooterY = 1026;

// One captioned amount row: the caption from x 51 ending left of the
// column, the amount letter right of the field, the line-number box ("" for
// none) left of the right column. A two-line caption starts 10 above the field.
struct Row {
  int y;
  int column;
  std::string_view line;
  std::string_view letter;
  bool twoLines;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Row kRows[] = {
  // y     column   line   letter two    English / French
  { kAY,   kRight,  "520", "A",  true,  "Eligible refundable dividend tax on hand (ERDTOH) at the end of the previous tax year (line 530 of the preceding tax year) ",
                                        "Impôt en main remboursable au titre de dividendes déterminés (IMRTDD) à la fin de l'année d'imposition précédente (ligne 530 de l'année précédente) " },
  { kBY,   kRight,  "535", "B",  true,  "Non-eligible refundable dividend tax on hand (NERDTOH) at the end of the previous tax year (line 545 of the preceding tax year) (if negative, enter \"0\") .",
                                        "Impôt en main remboursable au titre de dividendes non déterminés (IMRTDND) à la fin de l'année d'imposition précédente (ligne 545 de l'année précédente) (si négatif, inscrivez « 0 ») ." },
  { kCY,   kInner,  "",    "C",  false, "Part IV tax payable on taxable dividends from connected corporations (amount 2G from Schedule 3)",
                                        "Impôt de la partie IV à payer sur les dividendes imposables de sociétés rattachées (montant 2G de l'annexe 3)" },
  { kDY,   kInner,  "",    "D",  false, "Part IV tax payable on eligible dividends from non-connected corporations (amount 2J from Schedule 3)",
                                        "Impôt de la partie IV à payer sur les dividendes déterminés de sociétés non rattachées (montant 2J de l'annexe 3)" },
  { kFY,   kRight,  "525", "F",  false, "Net ERDTOH transferred on an amalgamation or the wind-up of a subsidiary ",
                                        "IMRTDD net transféré lors d'une fusion ou de la liquidation d'une filiale " },
  { kGY,   kRight,  "570", "G",  false, "ERDTOH dividend refund for the previous tax year ",
                                        "Remboursement au titre de dividendes de l'IMRTDD pour l'année d'imposition précédente " },
  { kHY,   kRight,  "",    "H",  false, "Refundable portion of Part I tax (from line 450 on page 6) ",
                                        "Partie remboursable de l'impôt de la partie I (ligne 450 de la page 6) " },
  { kIY,   kInner,  "",    "I",  false, "Part IV tax before deductions (amount 2A from Schedule 3)",
                                        "Impôt de la partie IV avant déductions (montant 2A de l'annexe 3)" },
  { kJY,   kInner,  "",    "J",  false, "Part IV tax allocated to ERDTOH (amount E).",
                                        "Impôt de la partie IV attribué à l'IMRTDD (montant E)." },
  { kKY,   kInner,  "",    "K",  false, "Part IV tax reduction due to Part IV.1 tax payable (amount 4D of Schedule 43).",
                                        "Réduction de l'impôt de la partie IV en raison de l'impôt de la partie IV.1 (montant 4D de l'annexe 43)." },
  { kMY,   kRight,  "540", "M",  false, "Net NERDTOH transferred on an amalgamation or the wind-up of a subsidiary ",
                                        "IMRTDND net transféré lors d'une fusion ou de la liquidation d'une filiale " },
  { kNY,   kRight,  "575", "N",  false, "NERDTOH dividend refund for the previous tax year",
                                        "Remboursement au titre de dividendes de l'IMRTDND pour l'année d'imposition précédente" },
  { kOY,   kRight,  "",    "O",  false, "38 1/3% of the total losses applied against Part IV tax (amount 2D from Schedule 3) ",
                                        "38 1/3 % du total des pertes appliquées contre l'impôt de la partie IV (montant 2D de l'annexe 3) " },
  { kPY,   kRight,  "",    "P",  true,  "Part IV tax payable allocated to NERDTOH, net of losses claimed (amount L minus amount O) (if negative enter “0”)",
                                        "Impôt de la partie IV à payer attribué à l'IMRTDND, moins les pertes déduites (montant L moins montant O) (si négatif, inscrivez « 0 »)" },
  { kLine545Y, kRight, "545", "", true, "NERDTOH at the end of the tax year (total of amounts B, H, M, and P minus amount N) (if negative, enter \"0\") ",
                                        "IMRTDND à la fin de l'année d'imposition (total des montants B, H, M et P moins le montant N) (si négatif, inscrivez « 0 ») " },
  { kQY,   kRight,  "",    "Q",  true,  "Part IV tax payable allocated to ERDTOH, net of losses claimed (amount E minus the amount, if any, by which amount O exceeds amount L) (if negative, enter \"0\")",
                                        "Impôt de la partie IV à payer attribué à l'IMRTDD, moins les pertes déduites (montant E moins l'excédent éventuel du montant O sur le montant L) (si négatif, inscrivez « 0 »)" },
  { kLine530Y, kRight, "530", "", true, "ERDTOH at the end of the tax year (total of amounts A, F, and Q minus amount G) (if negative, enter \"0\")",
                                        "IMRTDD à la fin de l'année d'imposition (total des montants A, F et Q moins le montant G) (si négatif, inscrivez « 0 »)" },
  { kAAY,  kRefund, "",    "AA", false, "38 1/3% of total eligible dividends paid in the tax year (amount 3A from Schedule 3) ",
                                        "38 1/3 % du total des dividendes déterminés versés dans l'année d'imposition (montant 3A de l'annexe 3) " },
  { kBBY,  kRefund, "",    "BB", false, "ERDTOH balance at the end of the tax year (line 530) ",
                                        "Solde de l'IMRTDD à la fin de l'année d'imposition (ligne 530) " },
  { kCCY,  kRefund, "",    "CC", false, "Eligible dividend refund (amount AA or BB, whichever is less) ",
                                        "Remboursement au titre de dividendes déterminés (montant AA ou BB, selon le moins élevé) " },
  { kDDY,  kRefund, "",    "DD", false, "38 1/3% of total non-eligible taxable dividends paid in the tax year (amount 3B from Schedule 3) ",
                                        "38 1/3 % du total des dividendes imposables non déterminés versés dans l'année (montant 3B de l'annexe 3) " },
  { kEEY,  kRefund, "",    "EE", false, "NERDTOH balance at the end of the tax year (line 545) ",
                                        "Solde de l'IMRTDND à la fin de l'année d'imposition (ligne 545) " },
  { kFFY,  kRefund, "",    "FF", false, "Non-eligible dividend refund FF (amount DD or EE, whichever is less) ",
                                        "Remboursement au titre de dividendes non déterminés FF (montant DD ou EE, selon le moins élevé) " },
  { kGGY,  kRefund, "",    "GG", false, "Amount DD minus amount EE (if negative, enter \"0\")",
                                        "Montant DD moins montant EE (si négatif, inscrivez « 0 »)" },
  { kHHY,  kRefund, "",    "HH", false, "Amount BB minus amount CC (if negative, enter \"0\")",
                                        "Montant BB moins montant CC (si négatif, inscrivez « 0 »)" },
  { kIIY,  kRefund, "",    "II", false, "Additional non-eligible dividend refund (amount GG or HH, whichever is less) ",
                                        "Remboursement supplémentaire au titre de dividendes non déterminés (montant GG ou HH, selon le moins élevé) " },
};
// clang-format on

void addRowLabels(PageBuilder& g) {
  for (const Row& row : kRows) {
    const bool lineBox = !row.line.empty();
    const int captionEnd = (row.column == kInner ? kInner : kRight) - (lineBox ? 40 : 6);
    const int top = row.twoLines ? row.y - 10 : row.y;
    // Line 525 alone is captioned in the page's field font.
    const morvane::Font* font = row.line == "525" ? Fonts::Font3() : Fonts::Font7();
    g.label({.at = {51, top}, .size = {captionEnd - 51, row.twoLines ? 26 : 16}, .font = font, .text = row.text,
             .frText = row.frText, .underline = true});
    if (lineBox) {
      g.label({.at = {kRight - 36, row.y}, .size = {31, 16}, .inverted = true, .text = row.line, .frText = row.line, .hAlign = 2});
    }
    if (!row.letter.empty()) {
      g.label({.at = {row.column + kAmountWidth + 2, row.y}, .size = {20, 16}, .text = row.letter, .frText = row.letter});
    }
  }
}

void addOtherLabels(PageBuilder& g) {
  g.label({.at = {606, 18}, .size = {162, 16}, .font = Fonts::Font7(), .text = "Protected B when completed",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {51, kEY}, .size = {kRight - 57, 16}, .font = Fonts::Font7(), .text = "Subtotal (amount C plus amount D)",
           .frText = "Sous-total (montant C plus montant D)", .hAlign = 3});
  g.label({.at = {kRight + kAmountWidth + 2, kEY}, .size = {20, 16}, .text = "E", .frText = "E"});
  g.label({.at = {51, kLY}, .size = {kRight - 57, 16}, .font = Fonts::Font7(),
           .text = "Subtotal (amount I minus total of amounts J and K)",
           .frText = "Sous-total (montant I moins le total des montants J et K)", .hAlign = 3});
  g.label({.at = {kRight + kAmountWidth + 2, kLY}, .size = {20, 16}, .text = "L", .frText = "L"});
  g.label({.at = {51, kJJY - 10}, .size = {kRefund - 57, 13}, .font = Fonts::Font7(),
           .text = "Dividend refund – Amount CC plus amount FF plus amount II",
           .frText = "Remboursement au titre de dividendes – montant CC plus montant FF plus montant II", .underline = true});
  g.label({.at = {51, kJJY + 3}, .size = {kRefund - 57, 13}, .font = Fonts::Font7(),
           .text = "Enter amount JJ on line 784 on page 9.", .frText = "Inscrivez le montant JJ à la ligne 784 de la page 9."});
  g.label({.at = {kRefund + kAmountWidth + 2, kJJY}, .size = {20, 16}, .text = "JJ", .frText = "JJ"});
  g.label({.at = {51, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 7 of 9", .frText = "Page 7 de 9",
           .hAlign = 3});
}

// The one-pixel rule under each of the 29 amount fields.
void addRules(PageBuilder& g) {
  struct Cell {
    int column;
    int y;
  };
  // clang-format off
  constexpr Cell kAmounts[] = {
    {kRight, kAY}, {kRight, kBY}, {kInner, kCY}, {kInner, kDY}, {kRight, kEY}, {kRight, kFY}, {kRight, kGY},
    {kRight, kHY}, {kInner, kIY}, {kInner, kJY}, {kInner, kKY}, {kRight, kLY}, {kRight, kMY}, {kRight, kNY},
    {kRight, kOY}, {kRight, kPY}, {kRight, kLine545Y}, {kRight, kQY}, {kRight, kLine530Y},
    {kRefund, kAAY}, {kRefund, kBBY}, {kRefund, kCCY}, {kRefund, kDDY}, {kRefund, kEEY}, {kRefund, kFFY},
    {kRefund, kGGY}, {kRefund, kHHY}, {kRefund, kIIY}, {kRefund, kJJY},
  };
  // clang-format on
  for (const Cell& cell : kAmounts) {
    g.line({.from = {cell.column, cell.y + 16}, .to = {cell.column + kAmountWidth, cell.y + 16}});
  }
}

}  // namespace

morvane::Page* T2_6_2T22025::T2_6_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "T2_7Print", .Name = "T2_6_2"});

  // The caption band ends above the two-line caption of the first row.
  g.box({.at = {46, 35}, .size = {730, 460}, .caption = "Refundable dividend tax on hand", .frCaption = "Impôt en main remboursable au titre de dividendes"});
  g.box({.at = {46, 523}, .size = {730, 250}, .caption = "Dividend refund", .frCaption = "Remboursement au titre de dividendes"});
  addOtherLabels(g);
  addRowLabels(g);

  // --- Refundable dividend tax on hand: inner column x 577, right column x 669.
  g.field({.name = "Line520After", .at = {kRight, kAY}, .size = {85, 16}, .script = &T2_6_2_Line520After_Script, .tabIndex = 5, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter14()});
  g.field({.name = "Line535After", .at = {kRight, kBY}, .size = {85, 16}, .script = &T2_6_2_Line535After_Script, .tabIndex = 9, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineL", .at = {kInner, kCY}, .size = {85, 16}, .copyOf = "S3_2.S3Line2G", .tabIndex = 12, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineM", .at = {kInner, kDY}, .size = {85, 16}, .copyOf = "S3B.S3Line2J", .tabIndex = 15, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineN", .at = {kRight, kEY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineN_Script, .tabIndex = 18, .vAlign = 2, .mesh = true});
  g.field({.name = "Line525After", .at = {kRight, kFY}, .size = {85, 16}, .tabIndex = 22, .vAlign = 3, .mesh = true});
  g.field({.name = "Line570After", .at = {kRight, kGY}, .size = {85, 16}, .script = &T2_6_2_Line570After_Script, .tabIndex = 26, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineQ", .at = {kRight, kHY}, .size = {85, 16}, .copyOf = "T2_6.Line450", .tabIndex = 29, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineR", .at = {kInner, kIY}, .size = {85, 16}, .copyOf = "T2_8.S3ColumnITotal", .tabIndex = 32, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineS", .at = {kInner, kJY}, .size = {85, 16}, .copyOf = "T2_6_2.RDTOHLineN", .tabIndex = 35, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineT", .at = {kInner, kKY}, .size = {85, 16}, .tabIndex = 38, .vAlign = 3, .mesh = true});
  g.field({.name = "RDTOHLineU", .at = {kRight, kLY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineU_Script, .tabIndex = 41, .vAlign = 2, .mesh = true});
  g.field({.name = "Line540After", .at = {kRight, kMY}, .size = {85, 16}, .tabIndex = 45, .vAlign = 3, .mesh = true});
  g.field({.name = "Line575After", .at = {kRight, kNY}, .size = {85, 16}, .script = &T2_6_2_Line575After_Script, .tabIndex = 49, .vAlign = 2, .mesh = true});
  // Amount O: Schedule 3 amount 2D, 38 1/3 % of the losses applied against Part IV tax.
  g.field({.name = "RDTOHLineX", .at = {kRight, kOY}, .size = {85, 16}, .copyOf = "S3_2.S3B_19", .tabIndex = 52, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineY", .at = {kRight, kPY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineY_Script, .tabIndex = 55, .vAlign = 2, .mesh = true});
  g.field({.name = "Line545After", .at = {kRight, kLine545Y}, .size = {85, 16}, .script = &T2_6_2_Line545After_Script, .tabIndex = 59, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineZ", .at = {kRight, kQY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineZ_Script, .tabIndex = 61, .vAlign = 2, .mesh = true});
  g.field({.name = "Line530After", .at = {kRight, kLine530Y}, .size = {85, 16}, .script = &T2_6_2_Line530After_Script, .tabIndex = 65, .vAlign = 2, .mesh = true});

  // --- Dividend refund: one column at x 662.
  // Amounts AA and DD: Schedule 3 amounts 3A and 3B, already 38 1/3 % of the dividends paid.
  g.field({.name = "RDTOHLineAA", .at = {kRefund, kAAY}, .size = {85, 16}, .copyOf = "S3B.S3BLine3A", .tabIndex = 68, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineBB", .at = {kRefund, kBBY}, .size = {85, 16}, .copyOf = "T2_6_2.Line530After", .tabIndex = 71, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineCC", .at = {kRefund, kCCY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineCC_Script, .tabIndex = 74, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineDD", .at = {kRefund, kDDY}, .size = {85, 16}, .copyOf = "S3B.S3BLine3B", .tabIndex = 77, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineEE", .at = {kRefund, kEEY}, .size = {85, 16}, .copyOf = "T2_6_2.Line545After", .tabIndex = 80, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineFF", .at = {kRefund, kFFY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineFF_Script, .tabIndex = 83, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineGG", .at = {kRefund, kGGY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineGG_Script, .tabIndex = 86, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineHH", .at = {kRefund, kHHY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineHH_Script, .tabIndex = 89, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineII", .at = {kRefund, kIIY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineII_Script, .tabIndex = 92, .vAlign = 2, .mesh = true});
  g.field({.name = "RDTOHLineJJ", .at = {kRefund, kJJY}, .size = {85, 16}, .script = &T2_6_2_RDTOHLineJJ_Script, .tabIndex = 95, .vAlign = 2, .mesh = true});

  // --- Footer and print flag.
  g.field({.name = "seeCalc103", .at = {286, kFooterY}, .size = {242, 16}, .font = Fonts::Font7(), .script = &T2_6_2_seeCalc103_Script, .tabIndex = 98, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});
  g.hidden({.name = "T2_7Print", .at = {785, kFooterY}, .copyOf = "T2_1.PrintT200"});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
