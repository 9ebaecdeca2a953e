// Schedule 4 page 1, "S4 Loss Continuity": Part 1, the current-year
// non-capital loss and the continuity of non-capital losses to amount 1P.
#include "federal/S4T22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

constexpr int kInnerX = 545;
constexpr int kOuterX = 660;

// A row of Part 1: its amount's column and top, the caption's height, the
// line number or amount letter beside it, and whether it is a subtotal.
struct AmountRow {
  int x;
  int y;
  int captionHeight;
  std::string_view code;
  std::string_view letter;
  bool subtotal;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr AmountRow kRows[] = {
  { kOuterX, 352, 16, "",    "1A", false, "Net income (loss) for income tax purposes",
                                          "Revenu net (perte nette) aux fins de l'impôt" },
  { kInnerX, 374, 28, "",    "1B", false, "Restricted interest and financing expenses (RIFE) deducted in the year (enter as a positive amount)",
                                          "Dépenses d'intérêts et de financement restreintes (DIFR) déduites dans l'année (inscrivez un montant positif)" },
  { kInnerX, 408, 16, "",    "1C", false, "Net capital losses deducted in the year (enter as a positive amount)",
                                          "Pertes en capital nettes déduites dans l'année (inscrivez un montant positif)" },
  { kInnerX, 430, 16, "",    "1D", false, "Taxable dividends deductible under sections 112 or subsection 113(1) or 138(6)",
                                          "Dividendes imposables déductibles selon l'article 112 ou le paragraphe 113(1) ou 138(6)" },
  { kInnerX, 452, 16, "",    "1E", false, "Amount of Part VI.1 tax deductible under paragraph 110(1)(k)",
                                          "Montant de l'impôt de la partie VI.1 déductible selon l'alinéa 110(1)k)" },
  { kInnerX, 474, 16, "",    "1F", false, "Amount deductible as prospector's and grubstaker's shares -  Paragraph 110(1)(d.2) ",
                                          "Montant déductible pour actions de prospecteur et de commanditaire - alinéa 110(1)d.2) " },
  { kInnerX, 496, 16, "",    "1G", false, "Employer deduction in respect of non-qualified securities – Paragraph 110(1)(e)",
                                          "Déduction de l'employeur pour des titres non admissibles – alinéa 110(1)e)" },
  { kOuterX, 518, 16, "",    "1H", true,  "Subtotal (total of amounts 1B to 1F)", "Sous-total (total des montants 1B à 1F)" },
  { kOuterX, 540, 16, "",    "1I", true,  "Subtotal (amount 1A minus amount 1G; if positive, enter \"0\")",
                                          "Sous-total (montant 1A moins montant 1G; si positif, inscrivez « 0 »)" },
  { kOuterX, 562, 16, "",    "1J", false, "Section 110.5 or subparagraph 115(1)(a)(vii) – Addition for foreign tax deductions",
                                          "Article 110.5 ou sous-alinéa 115(1)a)(vii) – Ajout pour déductions pour impôt étranger" },
  { kOuterX, 584, 16, "",    "1K", true,  "Subtotal (amount 1H minus amount 1I)", "Sous-total (montant 1H moins montant 1I)" },
  { kOuterX, 606, 30, "",    "1L", false, "Current-year farm loss (the lesser of: the net loss from farming or fishing included in income and the non-capital loss before deducting the farm loss",
                                          "Perte agricole de l'année courante (le moindre de la perte nette d'agriculture ou de pêche incluse dans le revenu et de la perte autre qu'en capital avant cette perte)" },
  { kOuterX, 642, 16, "",    "1M", true,  "Current-year non-capital loss (amount 1J plus amount 1K; if positive, enter \"0\")",
                                          "Perte autre qu'une perte en capital de l'année courante (montant 1J plus montant 1K; si positif, inscrivez « 0 »)" },
  { kInnerX, 716, 16, "",    "1N", false, "Non-capital losses at end of previous taxation year",
                                          "Pertes autres que des pertes en capital à la fin de l'année d'imposition précédente" },
  { kInnerX, 738, 16, "100", "",   false, "Non capital losses expired 1", "Pertes autres que des pertes en capital expirées 1" },
  { kInnerX, 760, 30, "102", "",   false, "Non-capital losses at the beginning of the taxation year  (amount 1M minus line 100)",
                                          "Pertes autres que des pertes en capital au début de l'année d'imposition (montant 1M moins ligne 100)" },
  { kInnerX, 796, 30, "105", "",   false, "Non-capital losses transferred on an amalgamation or on the wind-up of a subsidiary 2 corporation",
                                          "Pertes autres que des pertes en capital transférées lors d'une fusion ou de la liquidation d'une filiale 2" },
  { kInnerX, 832, 16, "110", "",   false, "Current-year non-capital loss (from amount 1L)",
                                          "Perte autre qu'une perte en capital de l'année courante (du montant 1L)" },
  { kOuterX, 854, 16, "",    "1O", true,  "Subtotal (line 105 plus line 110)", "Sous-total (ligne 105 plus ligne 110)" },
  { kOuterX, 876, 16, "",    "1P", true,  "Subtotal (line 102 plus amount 1N)", "Sous-total (ligne 102 plus montant 1N)" },
};

struct Note {
  int y;
  int height;
  std::string_view text;
  std::string_view frText;
};

constexpr Note kNotes[] = {
  { 108, 44, "• Use this schedule to determine the continuity and use of available losses; to determine a current-year non-capital loss, farm loss, restricted farm loss, or limited partnership loss; to determine the amount of restricted interest and financing expenses; to determine the amount that can be applied; and to ask for a loss carryback.",
             "• Utilisez cette annexe pour établir la continuité et l'utilisation des pertes disponibles, la perte autre qu'une perte en capital, la perte agricole, la perte agricole restreinte ou la perte comme commanditaire de l'année courante, les dépenses d'intérêts et de financement restreintes, le montant qui peut être appliqué, et pour demander un report rétrospectif." },
  { 154, 30, "• A corporation can choose whether or not to deduct an available loss from income in a tax year. It can deduct losses in any order. However, for each type of loss, deduct the oldest loss first.",
             "• Une société peut choisir de déduire ou non une perte disponible de son revenu d'une année d'imposition. Elle peut déduire ses pertes dans l'ordre qu'elle veut. Toutefois, pour chaque type de perte, déduisez d'abord la plus ancienne." },
  { 186, 16, "• All legislative references are to the Income Tax Act.", "• Tous les renvois législatifs se rapportent à la Loi de l'impôt sur le revenu." },
  { 204, 44, "• According to subsection 111(4), when control of a corporation has been acquired, no amount of capital loss incurred before that time is deductible in computing taxable income after that time; under subsection 111(5), non-capital and farm losses of earlier years are deductible after that time only against income from the same or a similar business.",
             "• Selon le paragraphe 111(4), après une acquisition de contrôle, aucune perte en capital subie avant ce moment n'est déductible; selon le paragraphe 111(5), les pertes autres qu'en capital et les pertes agricoles antérieures ne sont déductibles après ce moment que du revenu de la même entreprise ou d'une entreprise semblable." },
  { 250, 16, "• For information on these losses, see Guide T4012, T2 Corporation – Income Tax.",
             "• Pour en savoir plus sur ces pertes, consultez le guide T4012, Guide T2 – Déclaration de revenus des sociétés." },
  { 268, 30, "• File this schedule with the T2 return, or send the schedule by itself to the tax centre where the return is filed.",
             "• Produisez cette annexe avec la déclaration T2, ou envoyez-la seule au centre fiscal où la déclaration est produite." },
};
// clang-format on

int codeX(int x) { return x - 36; }
// The amount's box stands on the caption's last line.
int fieldY(const AmountRow& row) { return row.y + row.captionHeight - 16; }
int letterX(int x) { return x + 85; }

void addHeader(PageBuilder& g) {
  g.image({.image = "Canada_logo_flag", .at = {44, 14}, .size = {32, 16}});
  g.label({.at = {82, 10}, .size = {110, 26}, .font = Fonts::Font7(), .text = "Canada Revenue\nAgency", .frText = "Agence du revenu\ndu Canada"});
  g.label({.at = {196, 10}, .size = {110, 26}, .font = Fonts::Font7(), .text = "Agence du revenu\ndu Canada", .frText = "Canada Revenue\nAgency"});
  g.label({.at = {640, 10}, .size = {130, 14}, .font = Fonts::Font7(), .text = "Schedule 4", .frText = "Annexe 4", .hAlign = 3});
}

void addTitle(PageBuilder& g) {
  g.label({.at = {160, 44}, .size = {496, 40}, .font = Fonts::Font15(), .text = "Corporation Loss Continuity and Application\n(2024 and later tax years)",
           .frText = "CONTINUITÉ ET APPLICATION DES PERTES DE LA SOCIÉTÉ (Années d'imposition 2004 et suivantes) ", .hAlign = 2});
  g.label({.at = {640, 24}, .size = {130, 14}, .font = Fonts::Font7(), .text = "Code 2401", .frText = "Code 2401", .hAlign = 3});
}

void addProtected(PageBuilder& g) {
  g.label({.at = {640, 84}, .size = {130, 14}, .font = Fonts::Font18(), .text = "Protected B", .frText = "Protégé B", .hAlign = 3});
  g.label({.at = {640, 96}, .size = {130, 14}, .font = Fonts::Font7(), .text = "when completed", .frText = "une fois rempli", .hAlign = 3});
}

void addNote(PageBuilder& g, const Note& note) {
  g.label({.at = {44, note.y}, .size = {726, note.height}, .font = Fonts::Font36(), .text = note.text, .frText = note.frText});
}

void addRowLabels(PageBuilder& g, const AmountRow& row) {
  const int right = (row.code.empty() ? row.x : codeX(row.x)) - 6;
  const int left = 54;
  g.label({.at = {left, row.y}, .size = {(row.x == kOuterX && !row.subtotal ? kInnerX - 6 : right) - left, row.captionHeight},
           .text = row.text, .frText = row.frText, .hAlign = row.subtotal ? 3 : 1, .underline = !row.subtotal});
  if (!row.code.empty()) {
    g.label({.at = {codeX(row.x), fieldY(row)}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = row.code, .frText = row.code, .hAlign = 2});
  }
}

void addLetter(PageBuilder& g, const AmountRow& row) {
  if (row.letter.empty()) return;
  g.label({.at = {letterX(row.x), fieldY(row)}, .size = {22, 16}, .text = row.letter, .frText = row.letter, .hAlign = 2});
}

void addFootnotes(PageBuilder& g) {
  g.label({.at = {54, 904}, .size = {712, 28}, .font = Fonts::Font7(),
           .text = "1 A non-capital loss expires after 20 tax years. An allowable business investment loss becomes a net capital loss after 10 tax years.",
           .frText = "1 Une perte autre qu'une perte en capital expire après 20 années d'imposition. Une perte déductible au titre d'un placement d'entreprise devient une perte en capital nette après 10 années d'imposition."});
  g.label({.at = {54, 934}, .size = {712, 28}, .font = Fonts::Font7(),
           .text = "2 A subsidiary is defined in subsection 88(1) as a taxable Canadian corporation of which 90% or more of each class of issued shares are owned by its parent corporation and the rest are owned by persons that deal at arm's length with the parent corporation.",
           .frText = "2 Le paragraphe 88(1) définit une filiale comme une société canadienne imposable dont 90 % ou plus des actions émises de chaque catégorie appartiennent à la société mère et le reste à des personnes sans lien de dépendance avec elle."});
}

void addFooter(PageBuilder& g) {
  g.image({.image = "Canada_logo", .at = {690, 1000}, .size = {80, 20}});
  g.label({.at = {44, 1023}, .size = {150, 15}, .font = Fonts::Font7(), .text = "T2 SCH 4 E (24)", .frText = "T2 SCH 4 F (24)"});
  g.label({.at = {283, 1023}, .size = {250, 15}, .font = Fonts::Font7(), .text = "(Ce formulaire est disponible en français.)",
           .frText = "(This form is available in English.)", .hAlign = 2});
  g.label({.at = {600, 1023}, .size = {80, 15}, .font = Fonts::Font7(), .text = "Page 1 of 7", .frText = "Page 1 de 7", .hAlign = 3});
}

}  // namespace

morvane::Page* S4T22025::S4_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 816, .Height = 1054, .PrnDepth = 1056, .PrintSelector = "PrintS4", .Name = "S4",
                      .Title = "S4 Loss Continuity", .FTitle = "A4 Pertes...", .Tooltip = "S4 Loss Continuity", .FTooltip = "A4 Pertes...",
                      .HelpID = "87000003"});
  const morvane::Formatter* number = Formats::NumericFormatter2();

  g.hidden({.name = "S4_2", .at = {1, 10}, .script = &S4_S4_2_Script, .format = Formats::TextFormatter1()});
  addHeader(g);
  g.hidden({.name = "S4_15", .at = {1, 28}, .script = &S4_S4_15_Script, .format = Formats::DefaultFormatter2()});
  addTitle(g);
  g.hidden({.name = "NCLApplied", .at = {1, 46}, .script = &S4_NCLApplied_Script, .format = number});
  addProtected(g);
  g.hidden({.name = "T2CYLosses", .at = {1, 64}, .script = &S4_T2CYLosses_Script, .format = number});
  addNote(g, kNotes[0]);
  g.function({.name = "AT173PGI", .at = {1, 82}, .script = &S4_AT173PGI_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "AT293PGI", .at = {1, 104}, .script = &S4_AT293PGI_Script, .format = Formats::DefaultFormatter1()});
  addNote(g, kNotes[1]);
  g.function({.name = "S4PrintPGI", .at = {1, 126}, .script = &S4_S4PrintPGI_Script, .format = Formats::DefaultFormatter1()});
  for (const Note& note : {kNotes[2], kNotes[3], kNotes[4], kNotes[5]}) addNote(g, note);

  // --- Part 1: determination of the current-year non-capital loss.
  g.box({.at = {44, 304}, .size = {728, 690}, .caption = "Part 1 - Non-Capital Losses", .frCaption = ""});
  g.label({.at = {54, 328}, .size = {600, 16}, .font = Fonts::Font2(), .text = "Determination of current year non-capital loss",
           .frText = "Calcul de la perte autre qu'une perte en capital de l'année courante"});
  const auto row = [&g](int index) { addRowLabels(g, kRows[index]); };
  const auto letter = [&g](int index) { addLetter(g, kRows[index]); };
  row(0);
  g.field({.name = "S4_3", .at = {kOuterX, 352}, .size = {81, 16}, .script = &S4_S4_3_Script, .tabIndex = 28, .vAlign = 2, .mesh = true});
  letter(0);
  row(1);
  g.field({.name = "S4_RIFE", .at = {kInnerX, 386}, .size = {81, 16}, .copyOf = "S130_14.S130Part2O_LineA", .tabIndex = 31, .vAlign = 2,
           .jump = "S130_14.S130Part2O_LineA", .mesh = true});
  letter(1);
  row(2);
  g.field({.name = "S4NCLDeducted", .at = {kInnerX, 408}, .size = {81, 16}, .copyOf = "T2_3.Line332", .tabIndex = 34, .vAlign = 2, .jump = "T2_3.Line332", .mesh = true});
  letter(2);
  row(3);
  g.field({.name = "S4_5", .at = {kInnerX, 430}, .size = {81, 16}, .copyOf = "T2_3.Line320", .tabIndex = 38, .vAlign = 2, .mesh = true});
  letter(3);
  row(4);
  g.field({.name = "S4_6", .at = {kInnerX, 452}, .size = {81, 16}, .copyOf = "T2_3.Line325", .tabIndex = 41, .vAlign = 2, .mesh = true});
  letter(4);
  row(5);
  g.field({.name = "S4_8", .at = {kInnerX, 474}, .size = {81, 16}, .copyOf = "T2_3.Line350", .tabIndex = 44, .vAlign = 2, .mesh = true});
  letter(5);
  row(6);
  g.field({.name = "S4Line1F", .at = {kInnerX, 496}, .size = {81, 16}, .tabIndex = 47, .mesh = true});
  letter(6);
  row(7);
  g.field({.name = "S4_9", .at = {kOuterX, 518}, .size = {81, 16}, .script = &S4_S4_9_Script, .tabIndex = 50, .vAlign = 2, .mesh = true});
  letter(7);
  row(8);
  g.field({.name = "S4_10", .at = {kOuterX, 540}, .size = {81, 16}, .script = &S4_S4_10_Script, .tabIndex = 53, .vAlign = 2, .mesh = true});
  letter(8);
  row(9);
  g.field({.name = "S4_11", .at = {kOuterX, 562}, .size = {81, 16}, .copyOf = "T2_3.Line355", .tabIndex = 56, .vAlign = 2, .mesh = true});
  letter(9);
  row(10);
  g.field({.name = "S4_12", .at = {kOuterX, 584}, .size = {81, 16}, .script = &S4_S4_12_Script, .tabIndex = 59, .dataEntry = true, .calculated = true,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter16()});
  letter(10);
  row(11);
  g.field({.name = "S4_13", .at = {kOuterX, 620}, .size = {81, 16}, .script = &S4_S4_13_Script, .tabIndex = 62, .vAlign = 2, .jump = "S1.FarmIncome", .mesh = true});
  letter(11);
  row(12);
  g.field({.name = "NCLoss", .at = {kOuterX, 642}, .size = {81, 16}, .script = &S4_NCLoss_Script, .tabIndex = 66, .vAlign = 2, .mesh = true});
  letter(12);
  g.label({.at = {54, 666}, .size = {600, 16}, .text = "If amount 1M is negative, enter it on line 110 as a positive amount.",
           .frText = "Si le montant 1M est négatif, inscrivez-le à la ligne 110 en montant positif."});

  // --- Continuity of non-capital losses and request for a carryback.
  g.label({.at = {54, 692}, .size = {700, 16}, .font = Fonts::Font2(), .text = "Continuity of non-capital losses and request for a carry back",
           .frText = "Continuité des pertes autres que les pertes en capital et demande de report"});
  row(13);
  g.field({.name = "S4_16", .at = {kInnerX, 716}, .size = {81, 16}, .script = &S4_S4_16_Script, .tabIndex = 71, .vAlign = 2,
           .jump = "S4N.NC_Opening2,AFR_Balances.NCL_AF", .mesh = true});
  letter(13);
  row(14);
  g.field({.name = "S4Line100", .at = {kInnerX, 738}, .size = {81, 16}, .script = &S4_S4Line100_Script, .tabIndex = 76, .vAlign = 2,
           .jump = "S4N.NC_Expired20,S4N.AFR_LossesExp", .mesh = true});
  row(15);
  g.field({.name = "S4Line102", .at = {kInnerX, 774}, .size = {81, 16}, .script = &S4_S4Line102_Script, .tabIndex = 79, .vAlign = 2, .mesh = true});
  g.field({.name = "seeCalc68", .at = {kOuterX, 774}, .size = {81, 16}, .copyOf = "S4.S4Line102", .tabIndex = 80, .vAlign = 2, .mesh = true});
  row(16);
  g.field({.name = "S4Line105", .at = {kInnerX, 810}, .size = {81, 16}, .tabIndex = 84, .mesh = true});
  row(17);
  g.field({.name = "S4Line110", .at = {kInnerX, 832}, .size = {81, 16}, .script = &S4_S4Line110_Script, .tabIndex = 87, .vAlign = 2, .mesh = true});
  row(18);
  g.field({.name = "seeCalc69x", .at = {kOuterX, 854}, .size = {81, 16}, .script = &S4_seeCalc69x_Script, .tabIndex = 89, .vAlign = 2, .mesh = true});
  letter(18);
  row(19);
  g.field({.name = "S4_21", .at = {kOuterX, 876}, .size = {81, 16}, .script = &S4_S4_21_Script, .tabIndex = 92, .vAlign = 2, .mesh = true});
  letter(19);
  addFootnotes(g);
  g.hidden({.name = "IncludeT2S4", .at = {1, 980}, .script = &S4_IncludeT2S4_Script, .format = number});
  addFooter(g);
  g.hidden({.name = "PrintS4", .at = {776, 1023}, .script = &S4_PrintS4_Script, .format = number});
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S4());

  for (const AmountRow& r : kRows) {
    g.line({.from = {r.x, fieldY(r) + 15}, .to = {r.x + 81, fieldY(r) + 15}});
  }
  g.line({.from = {kOuterX, 789}, .to = {kOuterX + 81, 789}});
  return g.page();
}

}  // namespace sabrenix
