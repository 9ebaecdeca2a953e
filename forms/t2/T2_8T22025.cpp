// Page builder of T2 page 8 "T2_8" (printed page 9): the summary of tax and
// credits with the refund or balance owing, the certification box and footer.
#include "t2/T2_8T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

// The font of a line's caption: the federal-tax rows use the small one.
enum class CaptionFont { Small, Regular };

// One amount row as printed: caption from x 47 and the line's number box.
struct SummaryRow {
  int line;
  int y;
  CaptionFont font;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr SummaryRow kFederalRows[] = {
  // line   y   caption font          English                                            French
  { 700,  58, CaptionFont::Small,   "Part I tax payable from amount N on page 8",       "Impôt de la partie I à payer selon le montant N de la page 8" },
  { 705,  74, CaptionFont::Small,   "Part II.2 tax payable from Schedule 56",           "Impôt de la partie II.2 à payer selon l'annexe 56" },
  { 710,  90, CaptionFont::Small,   "Part III.1 tax payable from Schedule 55",          "Impôt de la partie III.1 à payer selon l'annexe 55" },
  { 712, 106, CaptionFont::Small,   "Part IV tax payable from Schedule 3",              "Impôt de la partie IV à payer selon l'annexe 3" },
  { 716, 122, CaptionFont::Small,   "Part IV.1 tax payable from Schedule 43",           "Impôt de la partie IV.1 à payer selon l'annexe 43" },
  { 720, 138, CaptionFont::Small,   "Part VI tax payable from Schedule 38",             "Impôt de la partie VI à payer selon l'annexe 38" },
  { 724, 154, CaptionFont::Small,   "Part VI.1 tax payable from Schedule 43",           "Impôt de la partie VI.1 à payer selon l'annexe 43" },
  { 725, 170, CaptionFont::Regular, "Part VI.2 tax payable from Schedule 67",           "Impôt de la partie VI.2 à payer selon l'annexe 67" },
  { 726, 186, CaptionFont::Small,   "Part XII.7 tax payable from Schedule 78 ",         "Impôt de la partie XII.7 à payer selon l'annexe 78" },
  { 727, 202, CaptionFont::Small,   "Part XIII.1 tax payable from Schedule 92",         "Impôt de la partie XIII.1 à payer selon l'annexe 92" },
  { 728, 218, CaptionFont::Small,   "Part XIV tax payable from Schedule 20",            "Impôt de la partie XIV à payer selon l'annexe 20" },
};

constexpr SummaryRow kCreditRows[] = {
  // line   y   caption font          English                                                                    French
  { 780, 352, CaptionFont::Regular, "Investment tax credit refund from Schedule 31",                             "Remboursement du crédit d'impôt à l'investissement selon l'annexe 31" },
  { 784, 368, CaptionFont::Regular, "Dividend refund from amount JJ on page 7",                                  "Remboursement au titre de dividendes selon le montant JJ de la page 7" },
  { 788, 384, CaptionFont::Regular, "Federal capital gains refund from Schedule 18",                             "Remboursement fédéral au titre de gains en capital selon l'annexe 18" },
  { 792, 400, CaptionFont::Regular, "Federal qualifying environmental trust tax credit refund",                  "Remboursement du crédit d'impôt fédéral relatif à une fiducie pour l'environnement admissible" },
  { 795, 416, CaptionFont::Regular, "Return of fuel charge proceeds to farmers tax credit from Schedule 63",     "Retour des produits de la redevance sur les combustibles aux agriculteurs selon l'annexe 63" },
  { 796, 432, CaptionFont::Regular, "Canadian film or video production tax credit (Form T1131)",                 "Crédit d'impôt pour production cinématographique ou magnétoscopique canadienne (T1131)" },
  { 797, 448, CaptionFont::Regular, "Film or video production services tax credit (Form T1177)",                 "Crédit d'impôt pour services de production cinématographique ou magnétoscopique (T1177)" },
  { 798, 464, CaptionFont::Regular, "Canadian journalism labour tax credit from Schedule 58",                    "Crédit d'impôt pour la main-d'œuvre journalistique canadienne selon l'annexe 58" },
  { 799, 480, CaptionFont::Regular, "Air qualify improvement tax credit from Schedule 65",                       "Crédit d'impôt pour l'amélioration de la qualité de l'air selon l'annexe 65" },
  { 800, 496, CaptionFont::Regular, "Tax withheld at source ",                                                   "Impôt retenu à la source" },
  { 808, 528, CaptionFont::Regular, "Provincial and territorial capital gains refund from Schedule 18",          "Remboursement provincial et territorial au titre de gains en capital selon l'annexe 18" },
  { 812, 544, CaptionFont::Regular, "Provincial and territorial refundable tax credits from Schedule 5",         "Crédits d'impôt remboursables provinciaux et territoriaux selon l'annexe 5" },
  { 840, 560, CaptionFont::Regular, "Tax instalments paid",                                                      "Acomptes provisionnels versés" },
};
// clang-format on

// The top of a row of either table.
constexpr int rowY(int line) {
  for (const SummaryRow& row : kFederalRows) {
    if (row.line == line) return row.y;
  }
  for (const SummaryRow& row : kCreditRows) {
    if (row.line == line) return row.y;
  }
  return -1;
}

// Columns: the right amount column and its number boxes, the credits
// column, line 801's column, and the refund beside the refund code.
constexpr int kRightX = 651;
constexpr int kRightBoxX = 617;
constexpr int kCreditX = 534;
constexpr int kCreditBoxX = 500;
constexpr int kLine801X = 389;
constexpr int kLine801BoxX = 356;
constexpr int kRefundX = 288;
constexpr int kRefundCodeX = 160;
constexpr int kCaptionX = 47;

// Rows of the summary box that stand outside the two tables.
constexpr int kFederalTaxY = 236;
constexpr int kLine750Y = 270;
constexpr int kLine760FirstY = 286;
constexpr int kLine760Y = 300;
constexpr int kLine770Y = 318;
constexpr int kLine801Y = 512;
constexpr int kTotalCreditsY = 578;
constexpr int kBalanceY = 596;
constexpr int kRefundRowY = 662;
constexpr int kLine896Y = 698;
constexpr int kLine920Y = 728;
constexpr int kLine925Y = 744;
constexpr int kDisclaimerY = 763;

// Rows of the certification box and the footer.
constexpr int kOfficerY = 802;
constexpr int kSigningY = 878;
constexpr int kLine957Y = 916;
constexpr int kOtherPersonY = 938;
constexpr int kLanguageY = 972;
constexpr int kLine990Y = 990;
constexpr int kFooterY = 1034;

constexpr Size kAmountSize = {100, 15};

// An amount field of the summary: Font7, a mesh, centred when calculated
// and at the foot of its box when keyed in.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  bool zeroSuppress = true;
  std::optional<std::string_view> jump;
  const morvane::Formatter* format = nullptr;  // CurrencyFormatter1 keyed in, CurrencyFormatter2 calculated
};

void amount(PageBuilder& g, const Amount& a) {
  const bool calculated = a.script != nullptr || a.copyOf.has_value();
  g.field({.name = a.name, .at = a.at, .size = kAmountSize, .font = Fonts::Font7(), .script = a.script,
           .copyOf = a.copyOf, .tabIndex = a.tabIndex, .zeroSuppress = a.zeroSuppress, .vAlign = calculated ? 2 : 3,
           .jump = a.jump, .mesh = true, .format = a.format});
}

// An inverted line-number box.
void lineBox(PageBuilder& g, std::string_view number, At at, const morvane::Font* font) {
  g.label({.at = at, .size = {31, 15}, .font = font, .inverted = true, .text = number, .frText = number, .hAlign = 2});
}

// The rule under an amount field.
void rule(PageBuilder& g, int x, int y) { g.line({.from = {x, y + 15}, .to = {x + 100, y + 15}}); }

void addFederalTaxLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, 42}, .size = {200, 15}, .font = Fonts::Font18(), .text = "Federal tax", .frText = "Impôt fédéral"});
  for (const SummaryRow& row : kFederalRows) {
    const morvane::Font* font = row.font == CaptionFont::Small ? Fonts::Font12() : Fonts::Font7();
    g.label({.at = {kCaptionX, row.y}, .size = {560, 15}, .font = font, .text = row.text, .frText = row.frText, .underline = true});
    lineBox(g, std::to_string(row.line), {kRightBoxX, row.y}, Fonts::Font43());
    rule(g, kRightX, row.y);
  }
  g.label({.at = {kCaptionX, kFederalTaxY}, .size = {560, 15}, .font = Fonts::Font18(), .text = "Total Federal Tax",
           .frText = "Total de l'impôt fédéral", .hAlign = 3});
  rule(g, kRightX, kFederalTaxY);
}

void addProvincialTaxLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, 254}, .size = {400, 15}, .font = Fonts::Font2(), .text = "Add provincial and territorial tax",
           .frText = "Plus l'impôt provincial ou territorial"});
  g.label({.at = {kCaptionX, kLine750Y}, .size = {300, 15}, .font = Fonts::Font7(),
           .text = "Provincial or territorial jurisdiction", .frText = "Province ou territoire de compétence"});
  lineBox(g, "750", {356, kLine750Y}, Fonts::Font2());
  g.label({.at = {kCaptionX, kLine760FirstY}, .size = {560, 14}, .font = Fonts::Font12(),
           .text = "(if more than one jurisdiction, enter \"multiple\" and complete Schedule 5)",
           .frText = "(s'il y a plus d'une administration, inscrivez « plusieurs » et remplissez l'annexe 5)"});
  g.label({.at = {kCaptionX, kLine760Y}, .size = {560, 15}, .font = Fonts::Font7(),
           .text = "Net provincial or territorial tax payable (except Quebec and Alberta)",
           .frText = "Impôt provincial ou territorial net à payer (sauf le Québec et l'Alberta)", .underline = true});
  lineBox(g, "760", {kRightBoxX, kLine760Y}, Fonts::Font2());
  rule(g, kRightX, kLine760Y);
  g.label({.at = {kCaptionX, kLine770Y}, .size = {560, 15}, .font = Fonts::Font18(), .text = "Total Tax Payable",
           .frText = "Total de l'impôt à payer", .hAlign = 3});
  lineBox(g, "770", {kRightBoxX, kLine770Y}, Fonts::Font2());
  g.label({.at = {754, kLine770Y}, .size = {14, 15}, .text = "A", .frText = "A", .hAlign = 2});
  rule(g, kRightX, kLine770Y);
}

void addCreditLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, 336}, .size = {400, 15}, .font = Fonts::Font2(), .text = "Deduct other credits",
           .frText = "Moins autres crédits"});
  for (const SummaryRow& row : kCreditRows) {
    g.label({.at = {kCaptionX, row.y}, .size = {445, 15}, .font = Fonts::Font7(), .text = row.text, .frText = row.frText,
             .underline = true});
    lineBox(g, std::to_string(row.line), {kCreditBoxX, row.y}, Fonts::Font2());
    rule(g, kCreditX, row.y);
  }
  g.label({.at = {64, kLine801Y}, .size = {285, 15}, .font = Fonts::Font7(),
           .text = "Total payments on which tax has been withheld",
           .frText = "Total des paiements sur lesquels de l'impôt a été retenu", .underline = true});
  lineBox(g, "801", {kLine801BoxX, kLine801Y}, Fonts::Font2());
  rule(g, kLine801X, kLine801Y);
  g.label({.at = {kCaptionX, kTotalCreditsY}, .size = {560, 15}, .font = Fonts::Font18(), .text = "Total credits",
           .frText = "Total des crédits", .hAlign = 3});
  lineBox(g, "890", {kRightBoxX, kTotalCreditsY}, Fonts::Font18());
  g.label({.at = {754, kTotalCreditsY}, .size = {14, 15}, .text = "B", .frText = "B", .hAlign = 2});
  rule(g, kRightX, kTotalCreditsY);
  g.label({.at = {kCaptionX, kBalanceY}, .size = {595, 15}, .font = Fonts::Font7(),
           .text = "Balance (amount A minus amount B)", .frText = "Solde (ligne A moins B)", .hAlign = 3});
  rule(g, kRightX, kBalanceY);
}

void addRefundLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, 614}, .size = {700, 28}, .font = Fonts::Font12(),
           .text = "If the result is negative, you have a refund. If the result is positive, you have a balance owing. "
                   "Enter the amount on whichever line applies. Generally, we do not charge or refund a difference of $2 or less.",
           .frText = "Si le résultat est négatif, vous avez un trop- payé.  Si le résultat est positif, vous avez un  "
                     "solde impayé.  Inscrire le montant à l'endroit  approprié.  Une différence de moins de 2 $  "
                     "n'est ni exigée ni remboursée. ",
           .vAlign = 1});
  // The bracket over the refund and balance owing columns.
  g.line({.from = {kRefundX + 50, 656}, .to = {kRightX + 50, 656}});
  g.line({.from = {kRefundX + 50, 656}, .to = {kRefundX + 50, 661}});
  g.line({.from = {kRightX + 50, 656}, .to = {kRightX + 50, 661}});
  g.label({.at = {390, 642}, .size = {260, 14}, .font = Fonts::Font12(), .text = "Enter the amount below on whichever line applies",
           .frText = "Inscrivez le montant à la ligne qui s'applique", .hAlign = 2});
  g.label({.at = {kCaptionX, kRefundRowY}, .frAt = At{kCaptionX, kRefundRowY - 6},
           .size = {75, 15}, .frSize = Size{75, 26}, .font = Fonts::Font7(), .text = "Refund code", .frText = "Code de remboursement"});
  lineBox(g, "894", {125, kRefundRowY}, Fonts::Font2());
  g.label({.at = {222, kRefundRowY}, .frAt = At{210, kRefundRowY}, .size = {62, 15}, .frSize = Size{74, 15},
           .font = Fonts::Font18(), .text = "Refund", .frText = "Remboursement",
           .hAlign = 3});
  rule(g, kRefundX, kRefundRowY);
  g.label({.at = {520, kRefundRowY}, .size = {127, 15}, .font = Fonts::Font18(), .text = "Balance owing",
           .frText = "Solde impayé", .hAlign = 3});
  rule(g, kRightX, kRefundRowY);
  g.label({.at = {kCaptionX, 680}, .size = {340, 14}, .font = Fonts::Font12(),
           .text = "For information on how to enrol for direct deposit, go to canada.ca/cra-direct-deposit.",
           .frText = "Pour savoir comment vous inscrire au dépôt direct, allez à canada.ca/arc-depot-direct."});
  g.label({.at = {420, 680}, .size = {345, 14}, .font = Fonts::Font20(),
           .text = "For information on how to make your payment, go to canada.ca/payments.",
           .frText = "Pour savoir comment faire votre paiement, allez à canada.ca/paiements."});
}

void addExtensionAndPreparerLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, kLine896Y}, .size = {505, 28}, .font = Fonts::Font7(),
           .text = "If the corporation is a Canadian-controlled private corporation throughout the tax year, does it "
                   "qualify for the one-month extension of the date the balance of tax is due? ",
           .frText = "Si la société est une SPCC durant l'année d'imposition, est-elle admissible  au délai "
                     "supplémentaire de un mois de la date d'échéance du solde ? ",
           .vAlign = 1});
  lineBox(g, "896", {560, kLine896Y + 5}, Fonts::Font2());
  g.label({.at = {617, kLine896Y + 5}, .size = {36, 16}, .font = Fonts::Font3(), .text = "1 Yes", .frText = "1 Oui"});
  g.label({.at = {684, kLine896Y + 5}, .size = {36, 16}, .font = Fonts::Font3(), .text = "2 No", .frText = "2 Non"});
  g.label({.at = {kCaptionX, kLine920Y}, .size = {560, 14}, .font = Fonts::Font12(),
           .text = "If this return was prepared by a tax preparer for a fee, provide their EFILE number",
           .frText = "Si cette déclaration a été préparée par un spécialiste en déclarations moyennant des frais, "
                     "indiquez son numéro de TED"});
  lineBox(g, "920", {kRightBoxX, kLine920Y}, Fonts::Font2());
  g.label({.at = {kCaptionX, kLine925Y}, .size = {560, 14}, .font = Fonts::Font12(),
           .text = "If this return was prepared by a tax preparer for a fee, provide the RepID",
           .frText = "Si cette déclaration a été préparée par un spécialiste en déclarations moyennant des frais, "
                     "indiquez son IDRep"});
  lineBox(g, "925", {kRightBoxX, kLine925Y}, Fonts::Font2());
}

void addCertificationLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, kOfficerY}, .size = {20, 16}, .font = Fonts::Font7(), .text = "I,", .frText = "Je,"});
  g.label({.at = {70, kOfficerY + 17}, .size = {179, 14}, .font = Fonts::Font12(), .text = "950  Last name",
           .frText = "950  Nom de famille", .hAlign = 2});
  g.label({.at = {255, kOfficerY + 17}, .size = {255, 14}, .font = Fonts::Font12(), .text = "951  First name",
           .frText = "951  Prénom", .hAlign = 2});
  g.label({.at = {516, kOfficerY + 17}, .size = {155, 14}, .font = Fonts::Font12(), .text = "954  Position, office or rank",
           .frText = "954  Poste, charge ou rang", .hAlign = 2});
  g.label({.at = {kCaptionX, 834}, .size = {721, 38}, .font = Fonts::Font58(),
           .text = "am an authorized signing officer of the corporation.  I certify that I have examined this return, "
                   "including accompanying schedules and statements,  and that the information given on this return "
                   "is, to the best of my knowledge, correct and complete.  I further certify that the method of "
                   "calculating  income for this tax year is consistent with that of the previous year except as "
                   "specifically disclosed in a statement attached to this return. ",
           .frText = "suis un signataire autorisé de la société.  J'atteste que j'ai examiné cette déclaration, y "
                     "compris les annexes et les états ci-joints, et que les  renseignements fournis sont, au meilleur "
                     "de ma connaissance, exacts et complets.  De plus, j'atteste que la méthode employée pour "
                     "calculer  le revenu de l'année d'imposition visée par cette déclaration est la même que celle "
                     "qui a été utilisée l'année précédente, sauf exceptions  ",
           .vAlign = 1});
  g.line({.from = {60, kSigningY + 16}, .to = {210, kSigningY + 16}});
  g.label({.at = {60, kSigningY + 17}, .size = {150, 14}, .font = Fonts::Font12(), .text = "955  Date (yyyy/mm/dd)",
           .frText = "955  Date (aaaa/mm/jj)", .hAlign = 2});
  g.line({.from = {240, kSigningY + 16}, .to = {560, kSigningY + 16}});
  g.label({.at = {240, kSigningY + 17}, .size = {320, 14}, .font = Fonts::Font12(),
           .text = "Signature of the authorized signing officer of the corporation",
           .frText = "Signature du signataire autorisé de la société", .hAlign = 2});
  g.label({.at = {600, kSigningY + 17}, .size = {161, 14}, .font = Fonts::Font12(), .text = "956  Telephone number",
           .frText = "956  Numéro de téléphone", .hAlign = 2});
  g.label({.at = {kCaptionX, kLine957Y}, .size = {520, 16}, .font = Fonts::Font7(),
           .text = "Is the contact person the same as the authorized signing officer?   If no, complete the information below. ",
           .frText = "La personne à contacter est-elle le signataire autorisé ?   Si non, fournir les renseignements. "});
  lineBox(g, "957", {575, kLine957Y}, Fonts::Font2());
  g.label({.at = {633, kLine957Y}, .size = {36, 16}, .font = Fonts::Font1(), .text = "1 Yes", .frText = "1 Oui"});
  g.label({.at = {704, kLine957Y}, .size = {36, 16}, .font = Fonts::Font1(), .text = "2 No", .frText = "2 Non"});
  g.label({.at = {kCaptionX, kOtherPersonY + 17}, .size = {485, 14}, .font = Fonts::Font12(),
           .text = "958  Name of other authorized person", .frText = "958  Nom de l'autre personne autorisée", .hAlign = 2});
  g.label({.at = {600, kOtherPersonY + 17}, .size = {161, 14}, .font = Fonts::Font12(), .text = "959  Telephone number",
           .frText = "959  Numéro de téléphone", .hAlign = 2});
  g.label({.at = {kCaptionX, kLanguageY}, .size = {400, 16}, .font = Fonts::Font2(),
           .text = "Language of correspondence - Langue de correspondance",
           .frText = "Langue de correspondance - Language of correspondence"});
  g.label({.at = {kCaptionX, kLine990Y}, .size = {500, 16}, .font = Fonts::Font7(),
           .text = "Indicate your language of correspondence by entering 1 for English or 2 for French.",
           .frText = "Indicate your language of correspondence by entering 1 for English or 2 for French."});
  g.label({.at = {kCaptionX, kLine990Y + 16}, .size = {500, 16}, .font = Fonts::Font7(),
           .text = "Indiquez votre langue de correspondance en inscrivant 1 pour anglais ou 2 pour français.",
           .frText = "Indiquez votre langue de correspondance en inscrivant 1 pour anglais ou 2 pour français."});
  lineBox(g, "990", {560, kLine990Y + 8}, Fonts::Font2());
  g.label({.at = {617, kLine990Y + 8}, .size = {60, 16}, .font = Fonts::Font3(), .text = "1 English",
           .frText = "1 Anglais"});
  g.label({.at = {704, kLine990Y + 8}, .size = {60, 16}, .font = Fonts::Font3(), .text = "2 French",
           .frText = "2 Français"});
}

void addFooterLabels(PageBuilder& g) {
  g.label({.at = {kCaptionX, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "T2 E (25)", .frText = "T2 F (25)"});
  g.label({.at = {690, kFooterY}, .size = {75, 15}, .font = Fonts::Font7(), .text = "Page 9 of 9", .frText = "Page 9 de 9",
           .hAlign = 3});
}

}  // namespace

morvane::Page* T2_8T22025::T2_8_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "T2_8_53", .Name = "T2_8",
                      .Title = "T2 Summary", .FTitle = "T2 sommaire",
                      .Tooltip = "T2 Summary", .FTooltip = "T2 sommaire", .HelpID = "87000014"});

  // --- Section boxes and static texts.
  g.box({.at = {44, 22}, .size = {726, 739}, .caption = "Summary of tax and credits", .frCaption = "Résumé de l'impôt et des crédits"});
  g.box({.at = {44, 779}, .size = {726, 251}, .caption = "Certification", .frCaption = "Attestation"});
  g.label({.at = {606, 4}, .size = {162, 16}, .font = Fonts::Font7(), .text = "Protected B when completed",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  addFederalTaxLabels(g);
  addProvincialTaxLabels(g);
  addCreditLabels(g);
  addRefundLabels(g);
  addExtensionAndPreparerLabels(g);
  addCertificationLabels(g);
  addFooterLabels(g);

  // --- Federal tax, right column.
  amount(g, {.name = "Line700", .at = {kRightX, rowY(700)}, .copyOf = "T2_7.Pt1TaxPayable", .tabIndex = 7, .jump = "T2_7.Pt1TaxPayable", .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S3ColumnITotal", .at = {753, rowY(700)}, .size = {15, 16}, .copyOf = "S3_2.S3ColumnI", .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "T2_8_62", .at = {1, rowY(700)}, .size = {30, 16}, .script = &T2_8_T2_8_62_Script, .format = Formats::TextFormatter1()});
  amount(g, {.name = "Line705", .at = {kRightX, rowY(705)}, .copyOf = "S56_1.S56_G", .tabIndex = 12, .format = Formats::CurrencyFormatter2()});
  g.hidden({.name = "S3ColumnKTotal", .at = {753, rowY(705)}, .size = {15, 16}, .copyOf = "S3_2.S3ColumnK", .format = Formats::DefaultFormatter1()});
  amount(g, {.name = "Line710", .at = {kRightX, rowY(710)}, .script = &T2_8_Line710_Script, .tabIndex = 16, .jump = "S55.S55Line190,S55.S55Line290", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line712", .at = {kRightX, rowY(712)}, .copyOf = "S3_2.PtIVTax", .tabIndex = 19, .jump = "S3_2.PtIVTax", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line716", .at = {kRightX, rowY(716)}, .tabIndex = 22, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line720", .at = {kRightX, rowY(720)}, .tabIndex = 25, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line724", .at = {kRightX, rowY(724)}, .tabIndex = 28, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "seeUser1", .at = {kRightX, rowY(725)}, .tabIndex = 31, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line726", .at = {kRightX, rowY(726)}, .copyOf = "S78_5.S78_LineJ", .tabIndex = 34, .jump = "S78_5.S78_LineJ", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line727", .at = {kRightX, rowY(727)}, .tabIndex = 37, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line728", .at = {kRightX, rowY(728)}, .copyOf = "S20_2.S20Line126", .tabIndex = 40, .jump = "S20_2.S20Line126", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "FederalTax", .at = {kRightX, kFederalTaxY}, .script = &T2_8_FederalTax_Script, .tabIndex = 43, .format = Formats::CurrencyFormatter2()});

  // --- Provincial and territorial tax.
  g.field({.name = "Line750", .at = {390, kLine750Y}, .size = {126, 15}, .font = Fonts::Font7(), .script = &T2_8_Line750_Script, .tabIndex = 49, .hAlign = 1, .vAlign = 3, .mesh = true, .format = Formats::TextFormatter1()});
  amount(g, {.name = "Line760", .at = {kRightX, kLine760Y}, .script = &T2_8_Line760_Script, .tabIndex = 52, .jump = "S5.AllocIncome", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line770", .at = {kRightX, kLine770Y}, .script = &T2_8_Line770_Script, .tabIndex = 56, .zeroSuppress = false, .format = Formats::CurrencyFormatter10()});

  // --- Other credits, the credits column; line 801 in a column of its own.
  amount(g, {.name = "Line780", .at = {kCreditX, rowY(780)}, .script = &T2_8_Line780_Script, .tabIndex = 60, .jump = "S31_5.S31Line610,S31_4.S31Line310,S31_4.ITCLineE", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line784", .at = {kCreditX, rowY(784)}, .copyOf = "T2_6_2.RDTOHLineJJ", .tabIndex = 64, .jump = "T2_6_2.RDTOHLineJJ", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line788", .at = {kCreditX, rowY(788)}, .copyOf = "S18.S18Line190", .tabIndex = 67, .jump = "S18.S18Line190", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line792", .at = {kCreditX, rowY(792)}, .tabIndex = 70, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line795", .at = {kCreditX, rowY(795)}, .copyOf = "S63_8.S63Line495", .tabIndex = 73, .jump = "S63_8.S63Line495", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line796", .at = {kCreditX, rowY(796)}, .tabIndex = 76, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line797", .at = {kCreditX, rowY(797)}, .tabIndex = 79, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line798", .at = {kCreditX, rowY(798)}, .copyOf = "S58_2.S58_2_LineC", .tabIndex = 82, .jump = "S58_2.S58_2_EmpNm1", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line799", .at = {kCreditX, rowY(799)}, .copyOf = "S65_3.S65Part4LineG", .tabIndex = 86, .jump = "S65_3.S65Part4LineG", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line800", .at = {kCreditX, rowY(800)}, .tabIndex = 89, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line801", .at = {kLine801X, kLine801Y}, .tabIndex = 93, .format = Formats::CurrencyFormatter1()});
  amount(g, {.name = "Line808", .at = {kCreditX, rowY(808)}, .copyOf = "S18_4.S18Line290", .tabIndex = 96, .jump = "S18_4.S18Line290", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line812", .at = {kCreditX, rowY(812)}, .script = &T2_8_Line812_Script, .tabIndex = 100, .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "Line840", .at = {kCreditX, rowY(840)}, .copyOf = "T7B.Installments", .tabIndex = 103, .jump = "T7B.Installments", .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "TotalCredits", .at = {kRightX, kTotalCreditsY}, .script = &T2_8_TotalCredits_Script, .tabIndex = 106, .format = Formats::CurrencyFormatter2()});

  // --- Balance, refund code, refund or balance owing.
  amount(g, {.name = "T2_8_31", .at = {kRightX, kBalanceY}, .script = &T2_8_T2_8_31_Script, .tabIndex = 109, .zeroSuppress = false, .format = Formats::CurrencyFormatter10()});
  g.combo({.name = "Line894", .collection = "Refund_Code", .at = {kRefundCodeX, kRefundRowY}, .size = {50, 15}, .font = Fonts::Font7(), .script = &T2_8_Line894_Script, .tabIndex = 117, .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  amount(g, {.name = "T2Refund", .at = {kRefundX, kRefundRowY}, .script = &T2_8_T2Refund_Script, .tabIndex = 119, .format = Formats::CurrencyFormatter2()});
  amount(g, {.name = "T2Balance", .at = {kRightX, kRefundRowY}, .script = &T2_8_T2Balance_Script, .tabIndex = 121, .format = Formats::CurrencyFormatter2()});

  // --- Line 896: proposed "1 Yes" open to entry, "2 No" its calculated twin.
  g.hidden({.name = "T2_8_41", .at = {526, kLine896Y + 5}, .size = {30, 16}, .script = &T2_8_T2_8_41_Script, .format = Formats::NumericFormatter2()});
  g.radio({.name = "Line896", .group = "T2_8_896", .at = {600, kLine896Y + 5}, .size = {16, 16}, .font = Fonts::Font3(), .script = &T2_8_Line896_Script, .tabIndex = 129, .dataEntry = true, .calculated = true});
  g.radio({.name = "T2_8_40", .group = "T2_8_896", .at = {662, kLine896Y + 5}, .size = {21, 16}, .font = Fonts::Font3(), .script = &T2_8_T2_8_40_Script, .tabIndex = 131});

  // --- Preparer lines and the disclaimer under the summary box.
  g.field({.name = "T2_920", .at = {kRightX, kLine920Y}, .size = {100, 14}, .font = Fonts::Font12(), .script = &T2_8_T2_920_Script, .tabIndex = 135, .kerning = 5, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "T2_925", .at = {kRightX, kLine925Y}, .size = {100, 14}, .font = Fonts::Font12(), .script = &T2_8_T2_925_Script, .tabIndex = 139, .kerning = 7, .hAlign = 1, .vAlign = 2, .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "T2_8_seeCalc309", .at = {45, kDisclaimerY}, .size = {725, 14}, .font = Fonts::Font12(), .script = &T2_8_T2_8_seeCalc309_Script, .tabIndex = 140, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});

  // --- Certification: copies of the identification form's answers.
  g.field({.name = "sanCalc66", .at = {70, kOfficerY}, .size = {179, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line950", .tabIndex = 145, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .jump = "ID.Line950", .mesh = true, .format = Formats::TextFormatter2()});
  g.field({.name = "sanCalc67", .at = {255, kOfficerY}, .size = {255, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line951", .tabIndex = 147, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .jump = "ID.Line951", .mesh = true, .format = Formats::TextFormatter2()});
  g.field({.name = "sanCalc68", .at = {516, kOfficerY}, .size = {155, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line954", .tabIndex = 149, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .jump = "ID.Line954", .mesh = true, .format = Formats::TextFormatter2()});
  g.field({.name = "sanCalc107", .at = {60, kSigningY}, .size = {150, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line955", .tabIndex = 158, .zeroSuppress = false, .kerning = 10, .hAlign = 1, .vAlign = 3, .jump = "ID.Line955", .mesh = true, .format = Formats::DateFormatter1()});
  g.field({.name = "sanCalc70", .at = {600, kSigningY}, .size = {161, 16}, .frSize = Size{165, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line956", .tabIndex = 160, .zeroSuppress = false, .kerning = 13, .hAlign = 1, .vAlign = 3, .jump = "ID.Line956", .mesh = true, .format = Formats::IntTelephoneFormatter2()});
  g.radio({.name = "sanCheck8", .group = "sanCheck9gp", .at = {612, kLine957Y}, .size = {21, 16}, .font = Fonts::Font1(), .copyOf = "ID.Line957", .tabIndex = 170});
  g.radio({.name = "sanCheck9", .group = "sanCheck9gp", .at = {683, kLine957Y}, .size = {21, 16}, .font = Fonts::Font1(), .copyOf = "ID.T2_8_48", .tabIndex = 172});
  g.field({.name = "sanCalc71", .at = {kCaptionX, kOtherPersonY}, .size = {485, 16}, .frSize = Size{255, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line958", .tabIndex = 175, .zeroSuppress = false, .hAlign = 1, .vAlign = 3, .jump = "ID.Line958", .mesh = true, .format = Formats::TextFormatter1()});
  g.field({.name = "sanCalc69", .at = {600, kOtherPersonY}, .size = {161, 16}, .frSize = Size{165, 16}, .font = Fonts::Font11(), .copyOf = "ID.Line959", .tabIndex = 177, .zeroSuppress = false, .kerning = 13, .hAlign = 1, .vAlign = 3, .jump = "ID.Line959", .mesh = true, .format = Formats::IntTelephoneFormatter2()});
  // As on the identification form, the French layout shows the return's own
  // language (the first button) by "2 Français".
  g.radio({.name = "Line990", .group = "T2_8_lang", .at = {596, kLine990Y + 8}, .frAt = At{683, kLine990Y + 8}, .size = {21, 16}, .font = Fonts::Font3(), .copyOf = "ID.seeRadio1", .tabIndex = 184});
  g.radio({.name = "Tongue", .group = "T2_8_lang", .at = {683, kLine990Y + 8}, .frAt = At{596, kLine990Y + 8}, .size = {21, 16}, .font = Fonts::Font3(), .copyOf = "ID.seeRadio2", .tabIndex = 186});

  // --- Print flag and footer.
  g.hidden({.name = "T2_8_53", .at = {1, kFooterY}, .size = {30, 16}, .copyOf = "T2_1.PrintT200", .format = Formats::NumericFormatter2()});
  g.field({.name = "T2_8_54", .at = {292, kFooterY}, .size = {230, 16}, .font = Fonts::Font7(), .script = &T2_8_T2_8_54_Script, .tabIndex = 189, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .mesh = false, .format = Formats::TextFormatter2()});
  return g.page();
}

}  // namespace sabrenix
