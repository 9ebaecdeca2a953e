// The T2 page printed as page 8, "T2 Part I Tax": the Part I tax box (lines
// 550 to 652, amounts A to N), the privacy notice and the footer.
#include "t2/T2_7T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// Amount columns: right and middle 100 wide, inner 65 wide; line 624 alone
// stands further left.
constexpr int kRight = 651;
constexpr int kMiddle = 508;
constexpr int kInner = 466;
constexpr int kLine624X = 277;

// Rows of the Part I tax box.
constexpr int kLine550Y = 62;
constexpr int kLine555Y = 106;
constexpr int kLine565Y = 128;
constexpr int kLine580Y = 150;
constexpr int kLine602Y = 172;
constexpr int kAmountFY = 236;
constexpr int kAmountGY = 256;
constexpr int kAmountHY = 278;
constexpr int kAmountIY = 300;
constexpr int kLine604Y = 330;
constexpr int kAmountKY = 358;
constexpr int kAmountLY = 400;
constexpr int kLine608Y = 420;
constexpr int kLine616Y = 440;
constexpr int kLine620Y = 460;
constexpr int kLine624Y = 480;
constexpr int kLine632Y = 500;
constexpr int kLine636Y = 520;
constexpr int kLine638Y = 540;
constexpr int kLine639Y = 560;
constexpr int kLine640Y = 580;
constexpr int kLine641Y = 600;
constexpr int kLine648Y = 620;
constexpr int kLine652Y = 640;
constexpr int kAmountMY = 664;
constexpr int kAmountNY = 700;
constexpr int kFooterY = 1016;

// One row of the box: caption, line-number box and amount letter. The
// caption ends left of the line-number box, or of the field when there is none.
struct Row {
  int y;
  int column;
  std::string_view line;
  std::string_view letter;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr Row kRows[] = {
  // y          column   line   letter English / French
  { kLine550Y,  kRight,  "550", "A", "Base amount Part I tax – Taxable income (from line 360 on page 3) multiplied by 38%",
                                     "Montant de base de l'impôt de la partie I (38% de la ligne 360 ou montant Z)" },
  { kLine555Y,  kInner,  "555", "",  "Taxable income from a personal services business",
                                     "Revenu imposable d'une entreprise de prestation de services personnels" },
  { kLine565Y,  kRight,  "565", "C", "Additional tax on banks and life insurers from Schedule 68",
                                     "Impôt supplémentaire des banques et des assureurs-vie selon l'annexe 68" },
  { kLine580Y,  kRight,  "580", "D", "Total labour requirements addition to tax",
                                     "Total des majorations d'impôt relatives aux exigences en matière de main-d'oeuvre" },
  { kLine602Y,  kRight,  "602", "E", "Recapture of investment tax credit from Schedule 31",
                                     "Récupération du crédit d'impôt à l'investissement selon l'annexe 31" },
  { kAmountFY,  kMiddle, "",    "F", "Aggregate investment income from line 440 on Page 6",
                                     "Revenu de placements total (ligne 440)" },
  { kAmountGY,  kInner,  "",    "G", "Taxable income from line 360 on page 3",
                                     "Revenu imposable (ligne 360, page 3)" },
  { kAmountLY,  kMiddle, "",    "L", "Small business deduction from line 430 on page 4",
                                     "Déduction accordée aux petites entreprises - ligne 430" },
  { kLine608Y,  kMiddle, "608", "",  "Federal tax abatement", "Abattement d'impôt fédéral" },
  { kLine616Y,  kMiddle, "616", "",  "Manufacturing and processing profits deduction from Schedule 27",
                                     "Déd. pour bénéfices de fab. et de trans. - annexe 27" },
  { kLine620Y,  kMiddle, "620", "",  "Investment corporation deduction", "Déduction pour société de placements" },
  { kLine632Y,  kMiddle, "632", "",  "Federal foreign non-business income tax credit from Schedule 21",
                                     "Cr. pour impôt étr. sur rev. non tiré d'une entreprise, ann. 21" },
  { kLine636Y,  kMiddle, "636", "",  "Federal foreign business income tax credit from Schedule 21",
                                     "Cr. pour impôt étranger sur le revenu d'entreprise, annexe 21" },
  { kLine638Y,  kMiddle, "638", "",  "General tax reduction for CCPCs from amount I on page 5",
                                     "Réduction d'impôt générale pour les SPCC (montant I, page 5)" },
  { kLine639Y,  kMiddle, "639", "",  "General tax reduction from amount P on page 5",
                                     "Réduction d'impôt générale (montant P, page 5)" },
  { kLine640Y,  kMiddle, "640", "",  "Federal logging tax credit from Schedule 21",
                                     "Cr. fédéral pour impôt sur les op. forestières, annexe 21" },
  { kLine641Y,  kMiddle, "641", "",  "Eligible Canadian bank deduction under section 125.21",
                                     "Déduction des banques canadiennes admissibles selon l'article 125.21" },
  { kLine648Y,  kMiddle, "648", "",  "Federal qualifying environment trust tax credit",
                                     "Crédit d'impôt fédéral d'une fiducie pour l'environnement" },
  { kLine652Y,  kMiddle, "652", "",  "Investment tax credit from Schedule 31",
                                     "Crédit d'impôt à l'investissement - annexe 31" },
};
// clang-format on

int widthOf(int column) { return column == kInner ? 65 : 100; }

// The inverted box of a T2 line number, left of the field at `column`.
void lineBox(PageBuilder& g, int column, int y, std::string_view number) {
  g.label({.at = {column - 35, y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = number,
           .frText = number, .hAlign = 2});
}

// The amount letter right of the field at `column`.
void letter(PageBuilder& g, int column, int y, std::string_view text) {
  g.label({.at = {column + widthOf(column) + 2, y}, .size = {14, 16}, .text = text, .frText = text});
}

// A caption right-aligned and not underlined, ending left of `end`.
void rightCaption(PageBuilder& g, int end, int y, std::string_view text, std::string_view frText,
                  const morvane::Font* font = Fonts::Font7()) {
  g.label({.at = {52, y}, .size = {end - 58, 16}, .font = font, .text = text, .frText = frText, .hAlign = 3});
}

void addRowLabels(PageBuilder& g) {
  for (const Row& row : kRows) {
    const int captionEnd = row.column - (row.line.empty() ? 6 : 41);
    g.label({.at = {52, row.y}, .size = {captionEnd - 52, 16}, .font = Fonts::Font7(), .text = row.text,
             .frText = row.frText, .underline = true});
    if (!row.line.empty()) lineBox(g, row.column, row.y, row.line);
    if (!row.letter.empty()) letter(g, row.column, row.y, row.letter);
  }
}

void addOtherLabels(PageBuilder& g) {
  g.label({.at = {606, 18}, .size = {162, 16}, .font = Fonts::Font7(), .text = "Protected B when completed",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.label({.at = {52, 86}, .size = {700, 16}, .font = Fonts::Font2(),
           .text = "Additional tax on personal services business income (section 123.5)",
           .frText = "Impôt supplémentaire sur le revenu tiré d'une entreprise de prestation de services personnels (article 123.5)"});
  g.label({.at = {kInner + 67, kLine555Y}, .size = {50, 16}, .text = " X 5%", .frText = " X 5 %"});
  lineBox(g, kRight, kLine555Y, "560");
  letter(g, kRight, kLine555Y, "B");
  g.label({.at = {52, 196}, .size = {700, 32}, .font = Fonts::Font2(),
           .text = "Calculation for the refundable tax on the Canadian-controlled private corporation's (CCPC) or "
                   "substantive CCPC's investment income (if it was a CCPC throughout the tax year or a substantive "
                   "CCPC at any time in the tax year)",
           .frText = "Calcul de l'impôt remboursable sur le revenu de placements pour les SPCC"});
  g.label({.at = {52, kAmountHY}, .size = {50, 16}, .font = Fonts::Font2(), .text = "Deduct:", .frText = "Moins :"});
  g.label({.at = {104, kAmountHY}, .size = {kInner - 110, 16}, .font = Fonts::Font7(),
           .text = "Amount from line 400, 405, 410, or 428 on page 4, whichever is the least*",
           .frText = "Montant de la ligne 400, 405, 410 ou 428 de la page 4, selon le moins élevé*", .underline = true});
  letter(g, kInner, kAmountHY, "H");
  rightCaption(g, kMiddle, kAmountIY, "Net amount  (amount G minus amount H)", "Montant net");
  letter(g, kMiddle, kAmountIY, "I");
  rightCaption(g, kRight - 41, kLine604Y - 8, "Refundable tax on CCPC's or substantive CCPC's investment income – 10 2/3% of",
               "Impôt remboursable sur le revenu de placements pour les SPCC");
  rightCaption(g, kRight - 41, kLine604Y + 6, "whichever is less: amount F or amount I",
               "10 2/3 % du montant F ou du montant I, selon le moins élevé");
  lineBox(g, kRight, kLine604Y, "604");
  letter(g, kRight, kLine604Y, "J");
  rightCaption(g, kRight, kAmountKY, "Subtotal (add amounts A to E and J)",
               "Sous-total (additionnez les montants A à E et J)");
  letter(g, kRight, kAmountKY, "K");
  g.label({.at = {52, 380}, .size = {100, 16}, .font = Fonts::Font2(), .text = "Deduct:", .frText = "Moins :"});
  rightCaption(g, kLine624X - 41, kLine624Y, "Taxed capital gains:", "(Gains en capital imposés");
  lineBox(g, kLine624X, kLine624Y, "624");
  rightCaption(g, kRight, kAmountMY, "Subtotal", "Total partiel");
  letter(g, kRight, kAmountMY, "M");
  rightCaption(g, kRight, kAmountNY, "Part I tax payable (Amount K minus amount M)", "Impôt de la partie I à payer",
               Fonts::Font18());
  letter(g, kRight, kAmountNY, "N");
  g.label({.at = {52, 722}, .size = {700, 16}, .font = Fonts::Font7(), .text = "Enter amount N on line 700 on page 9",
           .frText = "Inscrivez le montant N à la ligne 700 de la page 9", .hAlign = 3});
  g.label({.at = {52, 744}, .size = {400, 16}, .font = Fonts::Font7(), .text = "* This is not applicable to substantive CCPCs.",
           .frText = "* Cela ne s'applique pas aux SPCC en substance."});
  g.label({.at = {56, 800}, .size = {707, 119},
           .text = "Personal information (including the SIN) is collected and used to administer or enforce the Income Tax "
                   "Act and related programs and activities including administering tax, benefits, audit, compliance, and "
                   "collection. The information collected may be used or disclosed for purposes of other federal acts that "
                   "provide for the imposition and collection of a tax or duty. It may also be disclosed to other federal, "
                   "provincial, territorial, or foreign government institutions to the extent authorized by law. Failure "
                   "to provide this information may result in paying interest or penalties, or in other actions. Under the "
                   "Privacy Act, individuals have a right of protection, access to and correction of their personal "
                   "information, or to file a complaint with the Privacy Commissioner of Canada regarding the handling of "
                   "their personal information. Refer to Personal Information Bank CRA PPU 047 on Info Source at "
                   "canada.ca/cra-info-source.",
           .frText = "Les renseignements personnels (y compris le NAS) sont recueillis et utilisés pour l'application de la "
                     "Loi de l'impôt sur le revenu et des programmes et activités connexes, y compris l'administration de "
                     "l'impôt, des prestations, la vérification, l'observation et le recouvrement. Les renseignements "
                     "recueillis peuvent être utilisés ou communiqués aux fins d'autres lois fédérales qui prévoient "
                     "l'imposition et la perception d'un impôt ou d'un droit. Ils peuvent aussi être communiqués à d'autres "
                     "institutions gouvernementales fédérales, provinciales, territoriales ou étrangères dans la mesure où "
                     "le droit l'autorise. Le défaut de fournir ces renseignements pourrait entraîner des intérêts à payer, "
                     "des pénalités ou d'autres mesures. Selon la Loi sur la protection des renseignements personnels, les "
                     "particuliers ont le droit à la protection, à l'accès et à la correction de leurs renseignements "
                     "personnels, ou de déposer une plainte auprès du Commissaire à la protection de la vie privée du "
                     "Canada concernant le traitement de leurs renseignements personnels. Consultez le fichier de "
                     "renseignements personnels ARC PPU 047 dans Info Source à canada.ca/arc-info-source.",
           .vAlign = 1});
  g.label({.at = {52, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 8 of 9", .frText = "Page 8 de 9",
           .hAlign = 3});
}

// The one-pixel rule under each of the 27 amount fields.
void addRules(PageBuilder& g) {
  struct Cell {
    int column;
    int y;
  };
  // clang-format off
  constexpr Cell kAmounts[] = {
    {kRight, kLine550Y}, {kInner, kLine555Y}, {kRight, kLine555Y}, {kRight, kLine565Y}, {kRight, kLine580Y},
    {kRight, kLine602Y}, {kMiddle, kAmountFY}, {kInner, kAmountGY}, {kInner, kAmountHY}, {kMiddle, kAmountIY},
    {kRight, kLine604Y}, {kRight, kAmountKY}, {kMiddle, kAmountLY}, {kMiddle, kLine608Y}, {kMiddle, kLine616Y},
    {kMiddle, kLine620Y}, {kMiddle, kLine632Y}, {kMiddle, kLine636Y}, {kMiddle, kLine638Y}, {kMiddle, kLine639Y},
    {kMiddle, kLine640Y}, {kMiddle, kLine641Y}, {kMiddle, kLine648Y}, {kMiddle, kLine652Y}, {kRight, kAmountMY},
    {kRight, kAmountNY},
  };
  // clang-format on
  for (const Cell& cell : kAmounts) {
    g.line({.from = {cell.column, cell.y + 16}, .to = {cell.column + widthOf(cell.column), cell.y + 16}});
  }
  g.line({.from = {kLine624X, kLine624Y + 16}, .to = {kLine624X + 97, kLine624Y + 16},
          .frTo = At{kLine624X + 81, kLine624Y + 16}});
}

}  // namespace

morvane::Page* T2_7T22025::T2_7_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "T2_7_46", .Name = "T2_7",
                      .Title = "T2 Part I Tax", .FTitle = "T2 impôt pt I",
                      .Tooltip = "T2 Part I Tax", .FTooltip = "T2 impôt pt I", .HelpID = "87000014"});

  g.box({.at = {47, 39}, .size = {725, 730}, .caption = "Part I tax", .frCaption = "Impôt de la partie I"});
  g.box({.at = {47, 776}, .size = {725, 171}, .caption = "Privacy notice", .frCaption = "Avis de confidentialité"});
  addRowLabels(g);
  addOtherLabels(g);

  // --- Hidden limits and print flag, at x 1.
  g.hidden({.name = "NBFTCRoom", .at = {1, 22}, .script = &T2_7_NBFTCRoom_Script});
  g.hidden({.name = "BFTCRoom", .at = {1, 39}, .script = &T2_7_BFTCRoom_Script});
  g.hidden({.name = "ITCPart1Tax", .at = {1, 56}, .script = &T2_7_ITCPart1Tax_Script});
  g.hidden({.name = "T2_7_46", .at = {1, 73}, .copyOf = "T2_1.PrintT200"});

  // --- Taxes, amounts A to E.
  g.field({.name = "Line550", .at = {kRight, kLine550Y}, .size = {100, 16}, .script = &T2_7_Line550_Script, .tabIndex = 10, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "T2Line555", .at = {kInner, kLine555Y}, .size = {65, 16}, .copyOf = "S7_4.S7Line520", .tabIndex = 16, .vAlign = 2, .jump = "S7_4.S7Line520", .mesh = true});
  g.field({.name = "T2Line560", .at = {kRight, kLine555Y}, .size = {100, 16}, .script = &T2_7_T2Line560_Script, .tabIndex = 19, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc449", .at = {kRight, kLine565Y}, .size = {100, 16}, .script = &T2_7_seeCalc449_Script, .tabIndex = 23, .zeroSuppress = false, .vAlign = 2, .jump = "S31_8.S31LineOO", .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "Line580", .at = {kRight, kLine580Y}, .size = {100, 16}, .script = &T2_7_Line580_Script, .tabIndex = 27, .zeroSuppress = false, .vAlign = 2, .jump = "S31_8.S31LineOO", .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "Line602", .at = {kRight, kLine602Y}, .size = {100, 16}, .copyOf = "S31_14.S31_14_15", .tabIndex = 32, .zeroSuppress = false, .vAlign = 2, .jump = "S31_8.S31LineOO", .mesh = true, .format = Formats::CurrencyFormatter11()});

  // --- Refundable tax on investment income, amounts F to J, and subtotal K.
  g.field({.name = "T2_7_20", .at = {kMiddle, kAmountFY}, .size = {100, 16}, .script = &T2_7_T2_7_20_Script, .tabIndex = 36, .vAlign = 2, .jump = "T2_6.Line440", .mesh = true});
  g.field({.name = "T2_7_21", .at = {kInner, kAmountGY}, .size = {65, 16}, .script = &T2_7_T2_7_21_Script, .tabIndex = 39, .vAlign = 2, .jump = "T2_3.Line360", .mesh = true});
  g.field({.name = "T2_7_22", .at = {kInner, kAmountHY}, .size = {65, 16}, .script = &T2_7_T2_7_22_Script, .tabIndex = 46, .vAlign = 2, .mesh = true});
  g.field({.name = "T2_7_23", .at = {kMiddle, kAmountIY}, .size = {100, 16}, .script = &T2_7_T2_7_23_Script, .tabIndex = 49, .vAlign = 2, .mesh = true});
  g.field({.name = "Line604", .at = {kRight, kLine604Y}, .size = {100, 16}, .script = &T2_7_Line604_Script, .tabIndex = 53, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "Part1D", .at = {kRight, kAmountKY}, .size = {100, 16}, .script = &T2_7_Part1D_Script, .tabIndex = 57, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});

  // --- Deductions and credits.
  g.field({.name = "T2_7_26", .at = {kMiddle, kAmountLY}, .size = {100, 16}, .copyOf = "T2_4.Line430", .tabIndex = 60, .vAlign = 2, .jump = "T2_4.Line430", .mesh = true});
  g.field({.name = "Line608", .at = {kMiddle, kLine608Y}, .size = {100, 16}, .script = &T2_7_Line608_Script, .tabIndex = 64, .vAlign = 2, .jump = "T2_3.Line360", .mesh = true});
  g.field({.name = "Line616", .at = {kMiddle, kLine616Y}, .size = {100, 16}, .copyOf = "S27_4.MPPDDedn", .tabIndex = 67, .vAlign = 2, .jump = "S27_4.MPPDDedn", .mesh = true});
  g.field({.name = "Line620", .at = {kMiddle, kLine620Y}, .size = {100, 16}, .script = &T2_7_Line620_Script, .tabIndex = 70, .vAlign = 2, .jump = "T2_3.Line360,T2_7.Line624", .mesh = true});
  g.field({.name = "Line624", .at = {kLine624X, kLine624Y}, .size = {97, 16}, .frSize = Size{81, 16}, .script = &T2_7_Line624_Script, .tabIndex = 73, .dataEntry = true, .calculated = false, .vAlign = 3, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "Line632", .at = {kMiddle, kLine632Y}, .size = {100, 16}, .copyOf = "S21.FFNBITC", .tabIndex = 77, .vAlign = 2, .jump = "S21.FFNBITC", .mesh = true});
  g.field({.name = "Line636", .at = {kMiddle, kLine636Y}, .size = {100, 16}, .copyOf = "S21.FFBITC", .tabIndex = 80, .vAlign = 2, .jump = "S21.FFBITC", .mesh = true});
  // Line 638: amount I of page 5, which page 5 also computes for a cooperative.
  g.field({.name = "Line638", .at = {kMiddle, kLine638Y}, .size = {100, 16}, .copyOf = "T2_5.GTRCLineL", .tabIndex = 83, .vAlign = 2, .jump = "T2_5.GTRCLineL", .mesh = true});
  g.field({.name = "Line639", .at = {kMiddle, kLine639Y}, .size = {100, 16}, .script = &T2_7_Line639_Script, .tabIndex = 86, .vAlign = 2, .jump = "T2_5.GTRLineV", .mesh = true});
  g.field({.name = "Line640", .at = {kMiddle, kLine640Y}, .size = {100, 16}, .copyOf = "S21_2.LoggingTC", .tabIndex = 89, .vAlign = 2, .jump = "S21_2.LoggingTC", .mesh = true});
  g.field({.name = "Line641", .at = {kMiddle, kLine641Y}, .size = {100, 16}, .tabIndex = 93, .vAlign = 3, .mesh = true});
  g.field({.name = "Line648", .at = {kMiddle, kLine648Y}, .size = {100, 16}, .tabIndex = 96, .vAlign = 3, .mesh = true});
  g.field({.name = "Line652", .at = {kMiddle, kLine652Y}, .size = {100, 16}, .copyOf = "S31_14.S31LineB6", .tabIndex = 99, .vAlign = 2, .jump = "S31_14.S31LineB6", .mesh = true});

  // --- Subtotal M and Part I tax payable N.
  g.field({.name = "Part1E", .at = {kRight, kAmountMY}, .size = {100, 16}, .script = &T2_7_Part1E_Script, .tabIndex = 101, .vAlign = 2, .mesh = true});
  g.field({.name = "Pt1TaxPayable", .at = {kRight, kAmountNY}, .size = {100, 16}, .script = &T2_7_Pt1TaxPayable_Script, .tabIndex = 104, .zeroSuppress = false, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});

  // --- Footer.
  g.field({.name = "T2_7_47", .at = {293, kFooterY}, .size = {238, 16}, .font = Fonts::Font7(), .script = &T2_7_T2_7_47_Script, .tabIndex = 111, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});

  addRules(g);
  return g.page();
}

}  // namespace sabrenix
