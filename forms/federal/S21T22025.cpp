// Schedule 21 page 1, "S21 Foreign": Part 1 (federal foreign non-business
// income tax credit) and Part 2 (business credit), five country rows each.
#include "federal/S21T22025.h"

#include <optional>
#include <string_view>
#include <vector>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;

namespace {

using FontFn = const morvane::Font* (*)();

// A text of the page; a French width only where it differs.
struct Text {
  At at;
  int width;
  int height;
  FontFn font;
  std::string_view text;
  std::string_view frText;
  int hAlign = 1;
  bool underline = false;
  int frWidth = 0;
};

constexpr std::string_view kFootnotes = "1 Net foreign non-business income is the excess of qualifying income over qualifying losses, as determined according to subsection 126(9).\n– income that is exempt from tax in Canada under an income tax treaty\n– dividends received from foreign affiliates\n– tax-exempt income as defined in subsection 126(7)\n2 Do not include:\n– tax paid to a foreign government on income that is exempt from tax in Canada under an income tax treaty\n– foreign tax paid on dividends received from foreign affiliates\n– foreign tax that may reasonably be regarded as relating to an amount that any other person or partnership has received, or is entitled to receive, from that government\n– tax paid for property (other than capital property) from which the corporation is not expected to realize a profit\n– tax paid that is in excess of the limit and paid for dividends or interest on a share or debt obligation held for one year or less\n– tax for amounts received or receivable for eligible loans";
constexpr std::string_view kFrFootnotes = "** Ne pas inclure l'impôt payé à un pays étranger sur le revenu exonéré d'impôt au Canada selon une convention fiscale, ni  tout impôt étranger payés qui peut raisonnablement être considéré provenir d'un montant que toute autre personne ou  société de personnes a reçu ou est en droit de recevoir de ce pays. ";

// clang-format off
constexpr Text kTexts[] = {
  { {178, 44},  438, 32, &Fonts::Font4, "Federal and Provincial or Territorial Foreign Income Tax Credits and Federal Logging Tax Credit (2022 and later tax years)", "CREDITS FEDERAUX POUR IMPOT ETRANGER ET  POUR IMPOT SUR LES OPERATIONS FORESTIERES ", 2 },
  // --- Part 1 head.
  { {47, 77},   600, 16, &Fonts::Font2, "Part 1 - Calculation of federal foreign non-business income tax credit", "Section 1 - Crédit fédéral pour impôt étranger sur le revenu non tiré d'une entreprise" },
  { {50, 94},   140, 16, &Fonts::Font2, "1A", "A", 2 }, { {200, 94}, 81, 16, &Fonts::Font2, "1B", "B", 2 }, { {300, 94}, 81, 16, &Fonts::Font2, "1C", "C", 2 },
  { {409, 94},   81, 16, &Fonts::Font2, "1D", "D", 2 }, { {505, 94}, 81, 16, &Fonts::Font2, "1E", "E", 2 }, { {599, 94}, 81, 16, &Fonts::Font2, "1H", "H", 2 },
  { {691, 94},   81, 16, &Fonts::Font2, "1I", "I", 2 },
  { {50, 112},  140, 57, &Fonts::Font7,  "Country of source of foreign non-business income", "Pays", 2 },
  { {195, 112},  91, 57, &Fonts::Font11, "Net foreign non-business income in the year 1", "Revenu étranger net non tiré d'une entreprise * ", 2 },
  { {295, 112},  91, 57, &Fonts::Font11, "Foreign non-business income tax paid in the year 2", "Impôt étranger sur le revenu non tiré d'une entreprise ** ", 2 },
  { {400, 112},  99, 57, &Fonts::Font11, "Foreign non-business income tax paid deducted under subsection 20(12) ", "Impôt étr. sur le rev. non tiré d'une entreprise déd. selon §20(12) ", 2 },
  { {500, 112},  91, 57, &Fonts::Font11, "Column 1C minus column 1D", "(C - D)", 2 },
  { {589, 111},  98, 58, &Fonts::Font11, "The result of 1B x by 1G, / by 1F (this column cannot be more than 1G)", "(B x G) ÷ F", 2 },
  { {688, 112},  88, 57, &Fonts::Font11, "Deductible credit Lesser of E and H ", "Crédit  admissible Le moindre de E et H ", 2 },
  // --- Part 1 lines, instruction and totals band.
  { {48, 300},   22, 16, &Fonts::Font2, "1F", "F" },
  { {71, 300},  420, 16, &Fonts::Font7, "Adjusted net income (amount from line 600 in Part 6)", "Revenu net rajusté (ligne 600, page 3)", 1, true },
  { {48, 322},   22, 16, &Fonts::Font2, "1G", "G" },
  { {71, 322},  420, 16, &Fonts::Font7, "Part I tax otherwise payable (amount from line 610 in Part 7)", "Impôt de la partie I autrement à payer (ligne 610, page 3)", 1, true },
  { {48, 342},  574, 15, &Fonts::Font7, "Enter the total deductible foreign non-business tax credit or a lesser amount on line 632 of the T2 return.", "Inscrire le total du crédit admissible à la ligne 632 de la déclaration T2.", 1, false, 391 },
  { {48, 363},  300, 16, &Fonts::Font2, "Foreign non-business income tax credits", "Foreign non-business income tax credits" },
  { {379, 370},  77, 16, &Fonts::Font7, "Total income", "Revenu total", 2, false, 76 },
  { {513, 370},  67, 16, &Fonts::Font7, "Total taxes", "Impôt total", 2, false, 64 },
  { {641, 370},  74, 16, &Fonts::Font7, "Total credits", "Crédit total", 2, false, 66 },
  { {150, 391}, 220, 16, &Fonts::Font7, "Total this page", "Totaux ce page", 3 },
  { {150, 412}, 220, 16, &Fonts::Font7, "Totals from previous pages", "Totaux des annexes précédentes", 3 },
  { {150, 434}, 220, 16, &Fonts::Font7, "Grand Total", "Totaux", 3 },
  { {48, 450},  585, 26, &Fonts::Font7, "Undeducted foreign non-business income tax available for provincial foreign non-business income tax credit ", "Impôt étranger non tiré d'une entreprise disponible pour le crédit d'impôt provincial de l'impôt étranger ", 1, true },
  { {48, 485},  720, 150, &Fonts::Font7, kFootnotes, kFrFootnotes },
  // --- Part 2 head.
  { {47, 640},  600, 17, &Fonts::Font4, "Part 2 - Calculation of federal foreign business income tax credit", "Section 2 - Crédit fédéral pour impôt étranger sur le revenu d'entreprise" },
  { {52, 665},  140, 16, &Fonts::Font2, "2A", "A", 2 }, { {203, 666}, 81, 16, &Fonts::Font2, "2B", "B", 2 }, { {300, 666}, 81, 16, &Fonts::Font2, "2C", "C", 2 },
  { {403, 666},  81, 16, &Fonts::Font2, "2D", "D", 2 }, { {502, 666}, 81, 16, &Fonts::Font2, "2E", "E", 2 }, { {597, 666}, 81, 16, &Fonts::Font2, "2I", "I", 2 },
  { {691, 666},  81, 16, &Fonts::Font2, "2J", "J", 2 },
  { {52, 681},  140, 64, &Fonts::Font7, "Country in which foreign business income was earned", "Pays", 2 },
  { {198, 681},  91, 64, &Fonts::Font7, "Net foreign business income earned in the year 3", "Revenu étranger net d'entreprise * \u00a0 ", 2 },
  { {295, 681},  91, 64, &Fonts::Font7, "Foreign business income tax paid in the year 4", "Impôt étranger sur le revenu d'entreprise ** ", 2 },
  { {394, 681},  99, 64, &Fonts::Font7, "Unused foreign income tax credits from previous tax years", "Crédits d'impôt étranger inutilisés des sept années d'imposition précédentes ", 2 },
  { {497, 681},  91, 64, &Fonts::Font7, "Column 2C plus column 2D", "Column 2C plus column 2D", 2 },
  { {592, 681},  91, 64, &Fonts::Font7, "The result of column 2B x by 2G, /by column 2F", "(B x G) ÷ F", 2 },
  { {686, 681},  91, 64, &Fonts::Font7, "Deductible credit (column 2E, 2H, or 2I, whichever is less)", "Crédit  admissible Le moindre de E, H et I ", 2 },
  // --- Part 2 lines and totals band.
  { {48, 878},   22, 16, &Fonts::Font2, "2F", "F" },
  { {72, 878},  420, 16, &Fonts::Font7, "Adjusted net income from line 600 in part 6", "Revenu net rajusté (ligne 600, page 3)", 1, true },
  { {48, 901},   22, 16, &Fonts::Font2, "2G", "G" },
  { {72, 901},  420, 16, &Fonts::Font7, "Part I tax otherwise payable from line 620 in part 8", "Impôt de la partie I par ailleurs à payer (ligne 620, page 3)", 1, true },
  { {72, 923},  425, 28, &Fonts::Font7, "Amount G less total foreign non-business income tax credits claimed", "Montant G moins le total les crédits pour impôt étranger sur le  revenu non tiré d'une entreprise déjà déduits", 1, true },
  { {48, 936},   22, 16, &Fonts::Font2, "2H", "H" },
  { {48, 962},  330, 16, &Fonts::Font2, "Federal foreign business income tax credit", "Crédit fédéral pour impôt étranger sur le revenu d'entreprise" },
  { {450, 962}, 230, 16, &Fonts::Font7, "Total this page", "Total ce page", 3 },
  { {450, 984}, 230, 16, &Fonts::Font7, "Total from separate schedule", "Total de l'annexe ci-joint", 3 },
  { {450, 1006}, 230, 16, &Fonts::Font7, "Grand Total", "Total", 3 },
  { {48, 1032}, 720, 16, &Fonts::Font7, "Enter the total deductible credit, or a lesser amount, on line 636 of the T2 return.", "Inscrire le total du crédit admissible, ou un montant moindre, à la ligne 636 de la déclaration T2." },
  { {48, 1055}, 722, 150, &Fonts::Font7, kFootnotes, kFrFootnotes },
  // --- Footer.
  { {47, 1206}, 200, 15, &Fonts::Font7, "T2 SCH 21 E (24)", "Orvanta T2S(21) F (10)" },
  { {669, 1206}, 100, 15, &Fonts::Font7, "Page 1 of 4", "Page 1 de 4", 3 },
};

// The line-number boxes over the table columns.
struct NumberBox {
  At at;
  std::string_view number;
};

constexpr NumberBox kNumberBoxes[] = {
  { {104, 171}, "100" }, { {225, 171}, "110" }, { {325, 171}, "120" }, { {434, 171}, "130" }, { {716, 171}, "180" },
  { {106, 750}, "200" }, { {228, 750}, "210" }, { {325, 750}, "220" }, { {428, 750}, "230" }, { {716, 750}, "280" },
};
// clang-format on

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    const std::optional<Size> frSize = t.frWidth == 0 ? std::nullopt : std::optional<Size>(Size{t.frWidth, t.height});
    g.label({.at = t.at, .size = {t.width, t.height}, .frSize = frSize, .font = t.font(), .text = t.text, .frText = t.frText,
             .hAlign = t.hAlign, .underline = t.underline});
  }
  for (const NumberBox& box : kNumberBoxes) lineNumberBox(g, box.at, box.number, {31, 15});
}

// An amount of the page, 81 x 16, with its rule.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
  std::optional<morvane::TableCell> cell;
  bool showZero = false;
};

void amount(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex,
           .zeroSuppress = !a.showZero, .vAlign = 2, .mesh = true, .cell = a.cell,
           .format = a.showZero ? Formats::CurrencyFormatter11() : nullptr});
  rules.push_back(a.at);
}

// The country of a row: its text, left-aligned, 140 wide, without a rule.
void country(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {140, 16}, .script = a.script, .tabIndex = a.tabIndex, .hAlign = 1, .vAlign = 3,
           .cell = a.cell, .format = Formats::TextFormatter1()});
}

}  // namespace

morvane::Page* S21T22025::S21_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1242, .PrnDepth = 1056,
                      .PrintSelector = "PrintForeign", .Name = "S21",
                      .Title = "S21 Foreign", .FTitle = "A21 Etranger", .Tooltip = "S21 Foreign", .FTooltip = "A21 Etranger"});
  const morvane::Formatter* adjustment = Formats::DefaultFormatter1();
  std::vector<At> rules;

  // --- Heading and copy bookkeeping.
  g.hidden({.name = "S21_1", .at = {1, 2}, .script = &S21_S21_1_Script});
  g.hidden({.name = "S21_2", .at = {33, 2}, .script = &S21_S21_2_Script});
  g.scriptLabel({.name = "S21_135", .at = {47, 19}, .size = {108, 15}, .font = Fonts::Font7(), .text = "Corporation:  {0}",
                 .frText = "Raison sociale :  {0}", .script = &S21_S21_135_Script});
  g.scriptLabel({.name = "S21_136", .at = {549, 19}, .size = {223, 15}, .font = Fonts::Font7(), .text = "Business Number: {0}",
                 .frText = "Numéro d'entreprise : {0}", .hAlign = 3, .script = &S21_S21_136_Script});
  g.hidden({.name = "T2S21Page", .at = {65, 2}, .script = &S21_T2S21Page_Script});
  g.scriptLabel({.name = "S21_137", .at = {685, 36}, .size = {83, 15}, .font = Fonts::Font7(), .text = "Year End:  {0}",
                 .frText = "Fin de l'année :  {0}", .hAlign = 3, .script = &S21_S21_137_Script});
  g.hidden({.name = "S21_5", .at = {97, 2}, .script = &S21_S21_5_Script});
  addTexts(g);

  // --- Part 1: five non-business country rows.
  // Row 1: non-business country copy S21_5 + 0.
  country(g, {.name = "Country1", .at = {50, 189}, .script = &S21_Country1_Script, .tabIndex = 47, .cell = morvane::TableCell{"S21Part1", 1, true, 0}});
  amount(g, rules, {.name = "S21_9", .at = {200, 189}, .script = &S21_S21_9_Script, .tabIndex = 49, .cell = morvane::TableCell{"S21Part1", 2, false, 0}});
  amount(g, rules, {.name = "S21_10", .at = {300, 189}, .script = &S21_S21_10_Script, .tabIndex = 51, .cell = morvane::TableCell{"S21Part1", 3, false, 0}});
  amount(g, rules, {.name = "S21_11", .at = {409, 189}, .script = &S21_S21_11_Script, .tabIndex = 53, .cell = morvane::TableCell{"S21Part1", 4, false, 0}});
  amount(g, rules, {.name = "S21_12", .at = {505, 189}, .script = &S21_S21_12_Script, .tabIndex = 55, .cell = morvane::TableCell{"S21Part1", 5, false, 0}});
  amount(g, rules, {.name = "S21_13", .at = {599, 189}, .script = &S21_S21_13_Script, .tabIndex = 57, .cell = morvane::TableCell{"S21Part1", 6, false, 0}});
  amount(g, rules, {.name = "S21_14", .at = {691, 189}, .script = &S21_S21_14_Script, .tabIndex = 59, .cell = morvane::TableCell{"S21Part1", 7, false, 0}});
  g.hidden({.name = "S21_7", .at = {1, 189}, .script = &S21_S21_7_Script});
  g.hidden({.name = "S21_16", .at = {65, 189}, .copyOf = "S21.Country1", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_15", .at = {33, 189}, .script = &S21_S21_15_Script});
  // Row 2: non-business country copy S21_5 + 1.
  country(g, {.name = "Country2", .at = {50, 211}, .script = &S21_Country2_Script, .tabIndex = 61, .cell = morvane::TableCell{"S21Part1", 1, true, 1}});
  amount(g, rules, {.name = "S21_19", .at = {200, 211}, .script = &S21_S21_19_Script, .tabIndex = 63, .cell = morvane::TableCell{"S21Part1", 2, false, 1}});
  amount(g, rules, {.name = "S21_20", .at = {300, 211}, .script = &S21_S21_20_Script, .tabIndex = 65, .cell = morvane::TableCell{"S21Part1", 3, false, 1}});
  amount(g, rules, {.name = "S21_21", .at = {409, 211}, .script = &S21_S21_21_Script, .tabIndex = 67, .cell = morvane::TableCell{"S21Part1", 4, false, 1}});
  amount(g, rules, {.name = "S21_22", .at = {505, 211}, .script = &S21_S21_22_Script, .tabIndex = 69, .cell = morvane::TableCell{"S21Part1", 5, false, 1}});
  amount(g, rules, {.name = "S21_23", .at = {599, 211}, .script = &S21_S21_23_Script, .tabIndex = 71, .cell = morvane::TableCell{"S21Part1", 6, false, 1}});
  amount(g, rules, {.name = "S21_24", .at = {691, 211}, .script = &S21_S21_24_Script, .tabIndex = 73, .cell = morvane::TableCell{"S21Part1", 7, false, 1}});
  g.hidden({.name = "S21_17", .at = {1, 211}, .script = &S21_S21_17_Script});
  g.hidden({.name = "S21_26", .at = {65, 211}, .copyOf = "S21.Country2", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_25", .at = {33, 211}, .script = &S21_S21_25_Script});
  // Row 3: non-business country copy S21_5 + 2.
  country(g, {.name = "Country3", .at = {50, 233}, .script = &S21_Country3_Script, .tabIndex = 75, .cell = morvane::TableCell{"S21Part1", 1, true, 2}});
  amount(g, rules, {.name = "S21_29", .at = {200, 233}, .script = &S21_S21_29_Script, .tabIndex = 77, .cell = morvane::TableCell{"S21Part1", 2, false, 2}});
  amount(g, rules, {.name = "S21_30", .at = {300, 233}, .script = &S21_S21_30_Script, .tabIndex = 79, .cell = morvane::TableCell{"S21Part1", 3, false, 2}});
  amount(g, rules, {.name = "S21_31", .at = {409, 233}, .script = &S21_S21_31_Script, .tabIndex = 81, .cell = morvane::TableCell{"S21Part1", 4, false, 2}});
  amount(g, rules, {.name = "S21_32", .at = {505, 233}, .script = &S21_S21_32_Script, .tabIndex = 83, .cell = morvane::TableCell{"S21Part1", 5, false, 2}});
  amount(g, rules, {.name = "S21_33", .at = {599, 233}, .script = &S21_S21_33_Script, .tabIndex = 85, .cell = morvane::TableCell{"S21Part1", 6, false, 2}});
  amount(g, rules, {.name = "S21_34", .at = {691, 233}, .script = &S21_S21_34_Script, .tabIndex = 87, .cell = morvane::TableCell{"S21Part1", 7, false, 2}});
  g.hidden({.name = "S21_27", .at = {1, 233}, .script = &S21_S21_27_Script});
  g.hidden({.name = "S21_36", .at = {65, 233}, .copyOf = "S21.Country3", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_35", .at = {33, 233}, .script = &S21_S21_35_Script});
  // Row 4: non-business country copy S21_5 + 3.
  country(g, {.name = "Country4", .at = {50, 255}, .script = &S21_Country4_Script, .tabIndex = 89, .cell = morvane::TableCell{"S21Part1", 1, true, 3}});
  amount(g, rules, {.name = "S21_39", .at = {200, 255}, .script = &S21_S21_39_Script, .tabIndex = 91, .cell = morvane::TableCell{"S21Part1", 2, false, 3}});
  amount(g, rules, {.name = "S21_40", .at = {300, 255}, .script = &S21_S21_40_Script, .tabIndex = 93, .cell = morvane::TableCell{"S21Part1", 3, false, 3}});
  amount(g, rules, {.name = "S21_41", .at = {409, 255}, .script = &S21_S21_41_Script, .tabIndex = 95, .cell = morvane::TableCell{"S21Part1", 4, false, 3}});
  amount(g, rules, {.name = "S21_42", .at = {505, 255}, .script = &S21_S21_42_Script, .tabIndex = 97, .cell = morvane::TableCell{"S21Part1", 5, false, 3}});
  amount(g, rules, {.name = "S21_43", .at = {599, 255}, .script = &S21_S21_43_Script, .tabIndex = 99, .cell = morvane::TableCell{"S21Part1", 6, false, 3}});
  amount(g, rules, {.name = "S21_44", .at = {691, 255}, .script = &S21_S21_44_Script, .tabIndex = 101, .cell = morvane::TableCell{"S21Part1", 7, false, 3}});
  g.hidden({.name = "S21_37", .at = {1, 255}, .script = &S21_S21_37_Script});
  g.hidden({.name = "S21_46", .at = {65, 255}, .copyOf = "S21.Country4", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_45", .at = {33, 255}, .script = &S21_S21_45_Script});
  // Row 5: non-business country copy S21_5 + 4.
  country(g, {.name = "Country5", .at = {50, 276}, .script = &S21_Country5_Script, .tabIndex = 103, .cell = morvane::TableCell{"S21Part1", 1, true, 4}});
  amount(g, rules, {.name = "S21_49", .at = {200, 276}, .script = &S21_S21_49_Script, .tabIndex = 105, .cell = morvane::TableCell{"S21Part1", 2, false, 4}});
  amount(g, rules, {.name = "S21_50", .at = {300, 276}, .script = &S21_S21_50_Script, .tabIndex = 107, .cell = morvane::TableCell{"S21Part1", 3, false, 4}});
  amount(g, rules, {.name = "S21_51", .at = {409, 276}, .script = &S21_S21_51_Script, .tabIndex = 109, .cell = morvane::TableCell{"S21Part1", 4, false, 4}});
  amount(g, rules, {.name = "S21_52", .at = {505, 276}, .script = &S21_S21_52_Script, .tabIndex = 111, .cell = morvane::TableCell{"S21Part1", 5, false, 4}});
  amount(g, rules, {.name = "S21_53", .at = {599, 276}, .script = &S21_S21_53_Script, .tabIndex = 113, .cell = morvane::TableCell{"S21Part1", 6, false, 4}});
  amount(g, rules, {.name = "S21_54", .at = {691, 276}, .script = &S21_S21_54_Script, .tabIndex = 115, .cell = morvane::TableCell{"S21Part1", 7, false, 4}});
  g.hidden({.name = "S21_47", .at = {1, 276}, .script = &S21_S21_47_Script});
  g.hidden({.name = "S21_56", .at = {65, 276}, .copyOf = "S21.Country5", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_55", .at = {33, 276}, .script = &S21_S21_55_Script});
  g.hidden({.name = "Sch21_Foregin1", .at = {774, 189}, .script = &S21_Sch21_Foregin1_Script, .format = adjustment});
  g.hidden({.name = "S21_SmallBusAdj1", .at = {787, 189}, .script = &S21_S21_SmallBusAdj1_Script, .format = adjustment});
  g.hidden({.name = "Sch21_Foregin2", .at = {774, 211}, .script = &S21_Sch21_Foregin2_Script, .format = adjustment});
  g.hidden({.name = "S21_SmallBusAdj2", .at = {787, 211}, .script = &S21_S21_SmallBusAdj2_Script, .format = adjustment});
  g.hidden({.name = "Sch21_Foregin3", .at = {774, 233}, .script = &S21_Sch21_Foregin3_Script, .format = adjustment});
  g.hidden({.name = "S21_SmallBusAdj3", .at = {787, 233}, .script = &S21_S21_SmallBusAdj3_Script, .format = adjustment});
  g.hidden({.name = "Sch21_Foregin4", .at = {774, 255}, .script = &S21_Sch21_Foregin4_Script, .format = adjustment});
  g.hidden({.name = "S21_SmallBusAdj4", .at = {787, 255}, .script = &S21_S21_SmallBusAdj4_Script, .format = adjustment});
  g.hidden({.name = "Sch21_Foregin5", .at = {774, 276}, .script = &S21_Sch21_Foregin5_Script, .format = adjustment});
  g.hidden({.name = "S21_SmallBusAdj5", .at = {787, 276}, .script = &S21_S21_SmallBusAdj5_Script, .format = adjustment});

  // --- Part 1 lines 1F and 1G, then the totals (shown on screen only).
  amount(g, rules, {.name = "S21_57", .at = {505, 300}, .copyOf = "S21_3.FFTCNI", .tabIndex = 107, .showZero = true});
  amount(g, rules, {.name = "S21_59", .at = {505, 322}, .copyOf = "S21_3.Part1TaxFNBITC", .tabIndex = 109, .showZero = true});
  g.hidden({.name = "FNBTCInvalid", .at = {774, 300}, .script = &S21_FNBTCInvalid_Script});
  g.band({.y = 357});
  amount(g, rules, {.name = "S21_60", .at = {379, 390}, .script = &S21_S21_60_Script, .tabIndex = 111});
  amount(g, rules, {.name = "S21_61", .at = {513, 390}, .script = &S21_S21_61_Script, .tabIndex = 113});
  amount(g, rules, {.name = "S21_62", .at = {641, 390}, .script = &S21_S21_62_Script, .tabIndex = 115});
  amount(g, rules, {.name = "S21_63", .at = {379, 412}, .script = &S21_S21_63_Script, .tabIndex = 117});
  amount(g, rules, {.name = "S21_64", .at = {513, 412}, .script = &S21_S21_64_Script, .tabIndex = 119});
  amount(g, rules, {.name = "S21_65", .at = {641, 412}, .script = &S21_S21_65_Script, .tabIndex = 121});
  amount(g, rules, {.name = "FFNBI", .at = {379, 434}, .script = &S21_FFNBI_Script, .tabIndex = 123});
  amount(g, rules, {.name = "FFNBIT", .at = {513, 434}, .script = &S21_FFNBIT_Script, .tabIndex = 125});
  amount(g, rules, {.name = "FFNBITC", .at = {641, 434}, .script = &S21_FFNBITC_Script, .tabIndex = 127});
  amount(g, rules, {.name = "S21_69", .at = {641, 456}, .script = &S21_S21_69_Script, .tabIndex = 129});
  g.band({.y = 477});
  g.hidden({.name = "SmallBusinessAdj_Total", .at = {774, 342}, .script = &S21_SmallBusinessAdj_Total_Script, .format = adjustment});
  g.hidden({.name = "AdjFFNBITC", .at = {774, 363}, .script = &S21_AdjFFNBITC_Script, .format = adjustment});
  g.hidden({.name = "FBTCInvalid", .at = {774, 600}, .script = &S21_FBTCInvalid_Script});
  g.function({.name = "S21_130", .at = {1, 617}, .script = &S21_S21_130_Script});

  // --- Part 2: five business country rows.
  g.hidden({.name = "PrintRSI21", .at = {1, 640}, .script = &S21_PrintRSI21_Script});
  g.hidden({.name = "S21_AdjFBITC", .at = {774, 640}, .script = &S21_S21_AdjFBITC_Script, .format = adjustment});
  // Row 1: business country copy S21_5 + 0.
  country(g, {.name = "Country6", .at = {52, 768}, .script = &S21_Country6_Script, .tabIndex = 117, .cell = morvane::TableCell{"S21Part2", 1, true, 0}});
  amount(g, rules, {.name = "S21_73", .at = {203, 767}, .script = &S21_S21_73_Script, .tabIndex = 119, .cell = morvane::TableCell{"S21Part2", 2, false, 0}});
  amount(g, rules, {.name = "S21_74", .at = {300, 768}, .script = &S21_S21_74_Script, .tabIndex = 121, .cell = morvane::TableCell{"S21Part2", 3, false, 0}});
  amount(g, rules, {.name = "S21_75", .at = {403, 768}, .script = &S21_S21_75_Script, .tabIndex = 123, .cell = morvane::TableCell{"S21Part2", 4, false, 0}});
  amount(g, rules, {.name = "S21_76", .at = {502, 768}, .script = &S21_S21_76_Script, .tabIndex = 125, .cell = morvane::TableCell{"S21Part2", 5, false, 0}});
  amount(g, rules, {.name = "S21_77", .at = {597, 768}, .script = &S21_S21_77_Script, .tabIndex = 127, .cell = morvane::TableCell{"S21Part2", 6, false, 0}});
  amount(g, rules, {.name = "BFTCJ1", .at = {691, 768}, .script = &S21_BFTCJ1_Script, .tabIndex = 129, .cell = morvane::TableCell{"S21Part2", 7, false, 0}});
  g.hidden({.name = "S21_71", .at = {1, 768}, .script = &S21_S21_71_Script});
  g.hidden({.name = "S21_80", .at = {65, 768}, .copyOf = "S21.Country6", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_79", .at = {33, 768}, .script = &S21_S21_79_Script});
  // Row 2: business country copy S21_5 + 1.
  country(g, {.name = "Country7", .at = {52, 789}, .script = &S21_Country7_Script, .tabIndex = 131, .cell = morvane::TableCell{"S21Part2", 1, true, 1}});
  amount(g, rules, {.name = "S21_83", .at = {203, 789}, .script = &S21_S21_83_Script, .tabIndex = 133, .cell = morvane::TableCell{"S21Part2", 2, false, 1}});
  amount(g, rules, {.name = "S21_84", .at = {300, 789}, .script = &S21_S21_84_Script, .tabIndex = 135, .cell = morvane::TableCell{"S21Part2", 3, false, 1}});
  amount(g, rules, {.name = "S21_85", .at = {403, 789}, .script = &S21_S21_85_Script, .tabIndex = 137, .cell = morvane::TableCell{"S21Part2", 4, false, 1}});
  amount(g, rules, {.name = "S21_86", .at = {502, 789}, .script = &S21_S21_86_Script, .tabIndex = 139, .cell = morvane::TableCell{"S21Part2", 5, false, 1}});
  amount(g, rules, {.name = "S21_87", .at = {597, 789}, .script = &S21_S21_87_Script, .tabIndex = 141, .cell = morvane::TableCell{"S21Part2", 6, false, 1}});
  amount(g, rules, {.name = "BFTCJ2", .at = {691, 789}, .script = &S21_BFTCJ2_Script, .tabIndex = 143, .cell = morvane::TableCell{"S21Part2", 7, false, 1}});
  g.hidden({.name = "S21_81", .at = {1, 789}, .script = &S21_S21_81_Script});
  g.hidden({.name = "S21_90", .at = {65, 789}, .copyOf = "S21.Country7", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_89", .at = {33, 789}, .script = &S21_S21_89_Script});
  // Row 3: business country copy S21_5 + 2.
  country(g, {.name = "Country8", .at = {52, 811}, .script = &S21_Country8_Script, .tabIndex = 145, .cell = morvane::TableCell{"S21Part2", 1, true, 2}});
  amount(g, rules, {.name = "S21_93", .at = {203, 811}, .script = &S21_S21_93_Script, .tabIndex = 147, .cell = morvane::TableCell{"S21Part2", 2, false, 2}});
  amount(g, rules, {.name = "S21_94", .at = {300, 811}, .script = &S21_S21_94_Script, .tabIndex = 149, .cell = morvane::TableCell{"S21Part2", 3, false, 2}});
  amount(g, rules, {.name = "S21_95", .at = {403, 811}, .script = &S21_S21_95_Script, .tabIndex = 151, .cell = morvane::TableCell{"S21Part2", 4, false, 2}});
  amount(g, rules, {.name = "S21_96", .at = {502, 811}, .script = &S21_S21_96_Script, .tabIndex = 153, .cell = morvane::TableCell{"S21Part2", 5, false, 2}});
  amount(g, rules, {.name = "S21_97", .at = {597, 811}, .script = &S21_S21_97_Script, .tabIndex = 155, .cell = morvane::TableCell{"S21Part2", 6, false, 2}});
  amount(g, rules, {.name = "BFTCJ3", .at = {691, 811}, .script = &S21_BFTCJ3_Script, .tabIndex = 157, .cell = morvane::TableCell{"S21Part2", 7, false, 2}});
  g.hidden({.name = "S21_91", .at = {1, 811}, .script = &S21_S21_91_Script});
  g.hidden({.name = "S21_100", .at = {65, 811}, .copyOf = "S21.Country8", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_99", .at = {33, 811}, .script = &S21_S21_99_Script});
  // Row 4: business country copy S21_5 + 3.
  country(g, {.name = "Country9", .at = {52, 833}, .script = &S21_Country9_Script, .tabIndex = 159, .cell = morvane::TableCell{"S21Part2", 1, true, 3}});
  amount(g, rules, {.name = "S21_103", .at = {203, 833}, .script = &S21_S21_103_Script, .tabIndex = 161, .cell = morvane::TableCell{"S21Part2", 2, false, 3}});
  amount(g, rules, {.name = "S21_104", .at = {300, 833}, .script = &S21_S21_104_Script, .tabIndex = 163, .cell = morvane::TableCell{"S21Part2", 3, false, 3}});
  amount(g, rules, {.name = "S21_105", .at = {403, 833}, .script = &S21_S21_105_Script, .tabIndex = 165, .cell = morvane::TableCell{"S21Part2", 4, false, 3}});
  amount(g, rules, {.name = "S21_106", .at = {502, 833}, .script = &S21_S21_106_Script, .tabIndex = 167, .cell = morvane::TableCell{"S21Part2", 5, false, 3}});
  amount(g, rules, {.name = "S21_107", .at = {597, 833}, .script = &S21_S21_107_Script, .tabIndex = 169, .cell = morvane::TableCell{"S21Part2", 6, false, 3}});
  amount(g, rules, {.name = "BFTCJ4", .at = {691, 833}, .script = &S21_BFTCJ4_Script, .tabIndex = 171, .cell = morvane::TableCell{"S21Part2", 7, false, 3}});
  g.hidden({.name = "S21_101", .at = {1, 833}, .script = &S21_S21_101_Script});
  g.hidden({.name = "S21_110", .at = {65, 833}, .copyOf = "S21.Country9", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_109", .at = {33, 833}, .script = &S21_S21_109_Script});
  // Row 5: business country copy S21_5 + 4.
  country(g, {.name = "Country10", .at = {51, 855}, .script = &S21_Country10_Script, .tabIndex = 173, .cell = morvane::TableCell{"S21Part2", 1, true, 4}});
  amount(g, rules, {.name = "S21_113", .at = {203, 855}, .script = &S21_S21_113_Script, .tabIndex = 175, .cell = morvane::TableCell{"S21Part2", 2, false, 4}});
  amount(g, rules, {.name = "S21_114", .at = {300, 855}, .script = &S21_S21_114_Script, .tabIndex = 177, .cell = morvane::TableCell{"S21Part2", 3, false, 4}});
  amount(g, rules, {.name = "S21_115", .at = {403, 855}, .script = &S21_S21_115_Script, .tabIndex = 179, .cell = morvane::TableCell{"S21Part2", 4, false, 4}});
  amount(g, rules, {.name = "S21_116", .at = {502, 855}, .script = &S21_S21_116_Script, .tabIndex = 181, .cell = morvane::TableCell{"S21Part2", 5, false, 4}});
  amount(g, rules, {.name = "S21_117", .at = {597, 855}, .script = &S21_S21_117_Script, .tabIndex = 183, .cell = morvane::TableCell{"S21Part2", 6, false, 4}});
  amount(g, rules, {.name = "BFTCJ5", .at = {691, 855}, .script = &S21_BFTCJ5_Script, .tabIndex = 185, .cell = morvane::TableCell{"S21Part2", 7, false, 4}});
  g.hidden({.name = "S21_111", .at = {1, 855}, .script = &S21_S21_111_Script});
  g.hidden({.name = "S21_120", .at = {65, 855}, .copyOf = "S21.Country10", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_119", .at = {33, 855}, .script = &S21_S21_119_Script});
  g.hidden({.name = "Sch21_BusForegin1", .at = {774, 768}, .script = &S21_Sch21_BusForegin1_Script, .format = adjustment});
  g.hidden({.name = "S21_BusAd1", .at = {787, 768}, .script = &S21_S21_BusAd1_Script, .format = adjustment});
  g.hidden({.name = "Sch21_BusForegin2", .at = {774, 789}, .script = &S21_Sch21_BusForegin2_Script, .format = adjustment});
  g.hidden({.name = "S21_BusAd2", .at = {787, 789}, .script = &S21_S21_BusAd2_Script, .format = adjustment});
  g.hidden({.name = "Sch21_BusForegin3", .at = {774, 811}, .script = &S21_Sch21_BusForegin3_Script, .format = adjustment});
  g.hidden({.name = "S21_BusAd3", .at = {787, 811}, .script = &S21_S21_BusAd3_Script, .format = adjustment});
  g.hidden({.name = "Sch21_BusForegin4", .at = {774, 833}, .script = &S21_Sch21_BusForegin4_Script, .format = adjustment});
  g.hidden({.name = "S21_BusAd4", .at = {787, 833}, .script = &S21_S21_BusAd4_Script, .format = adjustment});
  g.hidden({.name = "Sch21_BusForegin5", .at = {774, 855}, .script = &S21_Sch21_BusForegin5_Script, .format = adjustment});
  g.hidden({.name = "S21_BusAd5", .at = {787, 855}, .script = &S21_S21_BusAd5_Script, .format = adjustment});

  // --- Part 2 lines 2F to 2H, then the totals (shown on screen only).
  amount(g, rules, {.name = "S21_121", .at = {502, 878}, .copyOf = "S21_3.FFTCNI", .tabIndex = 231, .showZero = true});
  amount(g, rules, {.name = "S21_123", .at = {502, 901}, .copyOf = "S21_3.Part1TaxFBITC", .tabIndex = 233, .showZero = true});
  g.hidden({.name = "AdjFFBITC", .at = {774, 923}, .script = &S21_AdjFFBITC_Script, .format = adjustment});
  amount(g, rules, {.name = "S21_124", .at = {502, 935}, .script = &S21_S21_124_Script, .tabIndex = 235, .showZero = true});
  g.band({.y = 956});
  amount(g, rules, {.name = "S21_125", .at = {689, 962}, .script = &S21_S21_125_Script, .tabIndex = 237});
  amount(g, rules, {.name = "S21_126", .at = {689, 984}, .script = &S21_S21_126_Script, .tabIndex = 239});
  amount(g, rules, {.name = "FFBITC", .at = {689, 1006}, .script = &S21_FFBITC_Script, .tabIndex = 241});
  g.hidden({.name = "PrintForeign", .at = {774, 1006}, .script = &S21_PrintForeign_Script});
  g.band({.y = 1027});
  g.hidden({.name = "IncludeT2S21", .at = {774, 1032}, .script = &S21_IncludeT2S21_Script});

  // --- Footer and the rules under the amounts.
  g.field({.name = "S21_128", .at = {314, 1206}, .size = {196, 16}, .font = Fonts::Font7(), .script = &S21_S21_128_Script, .tabIndex = 246,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  for (const At at : rules) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
  return g.page();
}

}  // namespace sabrenix
