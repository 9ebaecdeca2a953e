// Schedule 21 page 2, "S21 Foreign credits": Part 3 continuity of unused
// business credits, Part 4 carry-back request and Part 5 logging tax credit.
#include "federal/S21_2T22025.h"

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
  int frWidth = 0;
};

// clang-format off
constexpr Text kTexts[] = {
  { {620, 45},  150, 16, &Fonts::Font3, "Schedule 21", "Annexe 21", 3 },
  // --- Part 3.
  { {48, 49},   700, 17, &Fonts::Font2, "Part 3 - Continuity of unused federal foreign business income tax credits", "Section 3 - Continuité des cr. féd. pour impôt étranger sur le rev. d'entreprise inutilisé" },
  { {75, 71},   180, 16, &Fonts::Font2, "3K", "K", 2 }, { {305, 71}, 81, 16, &Fonts::Font2, "3L", "L", 2 }, { {432, 71}, 81, 16, &Fonts::Font2, "3M", "M", 2 },
  { {550, 71},   81, 16, &Fonts::Font2, "3N", "N", 2 }, { {664, 71}, 81, 16, &Fonts::Font2, "3O", "O", 2 },
  { {60, 91},   210, 54, &Fonts::Font7, "Country in which foreign business income  was earned ", "Pays dans lequel le rev. étr. d'entreprise a été gagné ", 2 },
  { {290, 91},  111, 54, &Fonts::Font7, "Balance at end of the preceding taxation year ", "Solde à la fin de l'année d'imposition précédente ", 2 },
  { {417, 91},  111, 54, &Fonts::Font7, "Amount expired in the year 5", "Montant expiré dans l'année ", 2 },
  { {535, 91},  111, 54, &Fonts::Font7, "Opening balance (column 3L minus column 3M)", "Solde d'ouverture ", 2 },
  { {652, 91},  120, 54, &Fonts::Font7, "Credits transferred on an amalgamation or the wind-up of a subsidiary", "Crédits transférés après la fusion ou liquidation d'une filiale ", 2 },
  { {86, 285},   81, 16, &Fonts::Font2, "3P", "P", 2 }, { {262, 285}, 81, 16, &Fonts::Font2, "3Q", "Q", 2 }, { {415, 285}, 81, 16, &Fonts::Font2, "3R", "R", 2 },
  { {552, 285},  81, 16, &Fonts::Font2, "3S", "S", 2 },
  { {56, 303},  141, 60, &Fonts::Font7, "Foreign business income tax paid for the year (column 2C in Part 2)", "Foreign business income tax paid for the year (column 2C in Part 2)", 2 },
  { {207, 303}, 191, 60, &Fonts::Font7, "Foreign business income tax credit deductible in the year (this column cannot be more than column 2J in Part 2)", "Crédit pour impôt étranger déduit (colonne J) ", 2 },
  { {405, 303}, 121, 60, &Fonts::Font7, "Carryback to previous years (total of columns 4V, 4W, and 4X in Part 4)", "Report aux années précédentes (Total des col. V, W et X ci-dessus) ", 2 },
  { {532, 303}, 121, 60, &Fonts::Font7, "Closing balance (total of columns 3N, 3O,and 3P minus columns 3Q and 3R)", "Solde de fermeture ", 2 },
  { {48, 500},  720, 15, &Fonts::Font7, "5 An unused federal foreign business income tax credit expires after 10 tax years.", "5 An unused federal foreign business income tax credit expires after 10 tax years." },
  // --- Part 4.
  { {48, 518},  700, 17, &Fonts::Font4, "Part 4 - Request for federal foreign business income tax credit carry back", "Section 4 - Report aux années préc. de cr. féd. pour impôt étr. sur le rev. d'entreprise" },
  { {73, 536},  180, 16, &Fonts::Font2, "4T", "T", 2 }, { {300, 536}, 81, 16, &Fonts::Font2, "4U", "U", 2 }, { {432, 536}, 81, 16, &Fonts::Font2, "4V", "V", 2 },
  { {552, 536},  81, 16, &Fonts::Font2, "4W", "W", 2 }, { {666, 536}, 81, 16, &Fonts::Font2, "4X", "X", 2 },
  { {60, 557},  210, 30, &Fonts::Font7, "Country in which foreign business income was earned ", "Pays dans lequel le rev. étr. d'entreprise ", 2 },
  { {130, 589},   6, 16, &Fonts::Font3, "\u00a0", "a été gagné", 1, 71 },
  { {285, 557}, 111, 59, &Fonts::Font7, "Unused foreign business income tax credit (column 3P minus column 3Q, in Part 3)", "Crédit pour imp. étr. inutilisé (P - Q) ", 2 },
  { {417, 557}, 111, 59, &Fonts::Font7, "Carryback to 1st previous tax year 6", "Report à la 1re année préc. ", 2 },
  { {537, 557}, 111, 59, &Fonts::Font7, "Carryback to 2nd previous tax year 6", "Report à la 2e année préc. ", 2 },
  { {655, 557}, 111, 59, &Fonts::Font7, "Carryback to 3rd previous tax year 6", "Report à la 3e année préc. ", 2 },
  { {48, 761},  720, 28, &Fonts::Font7, "6 Total of carryback (amounts from columns 4V, 4W, and 4X) cannot be more than the unused foreign business income tax credit (amount from column 4U).", "6 Total of carryback (amounts from columns 4V, 4W, and 4X) cannot be more than the unused foreign business income tax credit (amount from column 4U)." },
  // --- Part 5.
  { {48, 794},  700, 17, &Fonts::Font4, "Part 5 – Federal logging tax credit", "Section 5 - Crédit fédéral pour impôt sur les opérations forestières" },
  { {50, 816},   81, 16, &Fonts::Font2, "5A", "A", 2 }, { {175, 816}, 81, 16, &Fonts::Font2, "5B", "B", 2 }, { {284, 816}, 81, 16, &Fonts::Font2, "5C", "C", 2 },
  { {428, 816},  81, 16, &Fonts::Font2, "5D", "D", 2 }, { {538, 816}, 81, 16, &Fonts::Font2, "5E", "E", 2 }, { {648, 816}, 81, 16, &Fonts::Font2, "5F", "F", 2 },
  { {50, 839},   81, 44, &Fonts::Font7, "Province", "Province", 2 },
  { {140, 839}, 125, 44, &Fonts::Font7, "Income from logging under Regulation 700", "Income from logging under Regulation 700", 2 },
  { {272, 839}, 105, 44, &Fonts::Font7, "Column 5B multiplied by 6 2/3%", "Montant (B) x 6 2/3% ", 2 },
  { {385, 839}, 125, 44, &Fonts::Font7, "Logging tax paid on income in column 5B", "Impôt payé sur revenu d'opér for. ", 2 },
  { {524, 839}, 110, 44, &Fonts::Font7, "Column 5D multiplied by 2/3 ", "Montant (D) x 2/3 ", 2 },
  { {640, 839}, 100, 44, &Fonts::Font7, "Column 5C or 5E, whichever is less", "Le moins élevé de (C) ou (E) ", 2 },
  { {50, 896},   81, 16, &Fonts::Font3, "B.C.", "C.-B.", 2 }, { {50, 920}, 81, 16, &Fonts::Font3, "Quebec", "Québec", 2 },
  { {200, 944}, 440, 16, &Fonts::Font7, "Total of column 5F", "Total", 3 },
  { {60, 968},  580, 16, &Fonts::Font7, "6 2/3% of taxable income (or, for non-residents, 6 2/3% of taxable income earned in Canada)", "6 2/3% du revenu imposable (ou revenu imposable gagné au Canada)", 3 },
  { {160, 992}, 445, 16, &Fonts::Font7, "Federal logging tax credit (amount 5G or 5H, whichever is less)", "Crédit pour impôt sur opérations forestières (moins élevé de G ou H)", 3 },
  { {735, 944},  30, 16, &Fonts::Font2, "5G", "G" }, { {735, 968}, 30, 16, &Fonts::Font2, "5H", "H" },
  // --- Footer.
  { {49, 1016}, 200, 15, &Fonts::Font7, "T2 SCH 21 E (24)", "Orvanta T2S(21) F (10)" },
  { {670, 1016}, 100, 15, &Fonts::Font7, "Page 2 of 4", "Page 2 de 4", 3 },
};

struct NumberBox {
  At at;
  std::string_view number;
};

constexpr NumberBox kNumberBoxes[] = {
  { {150, 146}, "345" }, { {457, 146}, "348" }, { {575, 146}, "350" }, { {689, 146}, "360" }, { {577, 364}, "380" },
  { {148, 619}, "900" }, { {457, 619}, "901" }, { {577, 619}, "902" }, { {691, 619}, "903" },
  { {134, 896}, "500" }, { {390, 896}, "510" }, { {134, 920}, "520" }, { {390, 920}, "530" }, { {611, 992}, "580" },
};
// clang-format on

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    const std::optional<Size> frSize = t.frWidth == 0 ? std::nullopt : std::optional<Size>(Size{t.frWidth, t.height});
    g.label({.at = t.at, .size = {t.width, t.height}, .frSize = frSize, .font = t.font(), .text = t.text, .frText = t.frText,
             .hAlign = t.hAlign});
  }
  for (const NumberBox& box : kNumberBoxes) lineNumberBox(g, box.at, box.number, {31, 15});
}

// An amount of the page, 81 x 16, with its rule.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  int tabIndex = 0;
  std::optional<morvane::TableCell> cell;
};

void amount(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .tabIndex = a.tabIndex, .vAlign = 2, .mesh = true, .cell = a.cell});
  rules.push_back(a.at);
}

// A logging entry of Part 5.
void entry(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .tabIndex = a.tabIndex, .vAlign = 3, .mesh = true});
  rules.push_back(a.at);
}

// The country of a row: 180 wide, left-aligned, without a rule.
void country(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {180, 16}, .script = a.script, .hAlign = 1, .vAlign = 3, .cell = a.cell,
           .format = Formats::TextFormatter1()});
}

}  // namespace

morvane::Page* S21_2T22025::S21_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S21_2_136", .Name = "S21_2",
                      .Title = "S21 Foreign credits", .FTitle = "A21 Crédits étrangers",
                      .Tooltip = "S21 Foreign credits", .FTooltip = "A21 Crédits étrangers"});
  std::vector<At> rules;

  // --- Hidden fields, one column down the left edge.
  g.hidden({.name = "S21_2_1", .at = {1, 5}, .script = &S21_2_S21_2_1_Script});
  g.hidden({.name = "S21_2_2", .at = {1, 22}, .script = &S21_2_S21_2_2_Script});
  g.hidden({.name = "S21_2_5", .at = {1, 39}, .script = &S21_2_S21_2_5_Script});
  g.hidden({.name = "S21_2_11", .at = {1, 56}, .copyOf = "S21_2.Closing6"});
  g.hidden({.name = "S21_2_12", .at = {1, 73}, .copyOf = "S21_2.S21_2_6", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_13", .at = {1, 90}, .script = &S21_2_S21_2_13_Script});
  g.hidden({.name = "S21_2_19", .at = {1, 107}, .copyOf = "S21_2.Closing7"});
  g.hidden({.name = "S21_2_20", .at = {1, 124}, .copyOf = "S21_2.S21_2_14", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_21", .at = {1, 141}, .script = &S21_2_S21_2_21_Script});
  g.hidden({.name = "S21_2_27", .at = {1, 158}, .copyOf = "S21_2.Closing8"});
  g.hidden({.name = "S21_2_28", .at = {1, 175}, .copyOf = "S21_2.S21_2_22", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_29", .at = {1, 192}, .script = &S21_2_S21_2_29_Script});
  g.hidden({.name = "S21_2_35", .at = {1, 209}, .copyOf = "S21_2.Closing9"});
  g.hidden({.name = "S21_2_36", .at = {1, 226}, .copyOf = "S21_2.S21_2_30", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_37", .at = {1, 243}, .script = &S21_2_S21_2_37_Script});
  g.hidden({.name = "S21_2_43", .at = {1, 260}, .copyOf = "S21_2.Closing10"});
  g.hidden({.name = "S21_2_44", .at = {1, 277}, .copyOf = "S21_2.S21_2_38", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_50", .at = {1, 294}, .script = &S21_2_S21_2_50_Script});
  g.hidden({.name = "S21_2_55", .at = {1, 311}, .script = &S21_2_S21_2_55_Script});
  g.hidden({.name = "S21_2_60", .at = {1, 328}, .script = &S21_2_S21_2_60_Script});
  g.hidden({.name = "S21_2_65", .at = {1, 345}, .script = &S21_2_S21_2_65_Script});
  g.hidden({.name = "S21_2_70", .at = {1, 362}, .script = &S21_2_S21_2_70_Script});
  g.hidden({.name = "InvalidS21P3", .at = {1, 379}, .script = &S21_2_InvalidS21P3_Script});
  g.hidden({.name = "S21_2_73", .at = {1, 396}, .script = &S21_2_S21_2_73_Script});
  g.hidden({.name = "S21_2_79", .at = {1, 413}, .script = &S21_2_S21_2_79_Script, .cell = morvane::TableCell{"S21Part4", 6, false, 0}});
  g.hidden({.name = "S21_2_80", .at = {1, 430}, .script = &S21_2_S21_2_80_Script});
  g.hidden({.name = "S21_2_81", .at = {1, 447}, .copyOf = "S21_2.S21_2_74", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_82", .at = {1, 464}, .script = &S21_2_S21_2_82_Script});
  g.hidden({.name = "S21_2_88", .at = {1, 481}, .script = &S21_2_S21_2_88_Script, .cell = morvane::TableCell{"S21Part4", 6, false, 1}});
  g.hidden({.name = "S21_2_89", .at = {1, 498}, .script = &S21_2_S21_2_89_Script});
  g.hidden({.name = "S21_2_90", .at = {1, 515}, .copyOf = "S21_2.S21_2_83", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_91", .at = {1, 532}, .script = &S21_2_S21_2_91_Script});
  g.hidden({.name = "S21_2_97", .at = {1, 549}, .script = &S21_2_S21_2_97_Script, .cell = morvane::TableCell{"S21Part4", 6, false, 2}});
  g.hidden({.name = "S21_2_98", .at = {1, 566}, .script = &S21_2_S21_2_98_Script});
  g.hidden({.name = "S21_2_99", .at = {1, 583}, .copyOf = "S21_2.S21_2_92", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_100", .at = {1, 600}, .script = &S21_2_S21_2_100_Script});
  g.hidden({.name = "S21_2_106", .at = {1, 617}, .script = &S21_2_S21_2_106_Script, .cell = morvane::TableCell{"S21Part4", 6, false, 3}});
  g.hidden({.name = "S21_2_107", .at = {1, 634}, .script = &S21_2_S21_2_107_Script});
  g.hidden({.name = "S21_2_108", .at = {1, 651}, .copyOf = "S21_2.S21_2_101", .format = Formats::TextFormatter1()});
  g.hidden({.name = "S21_2_109", .at = {1, 668}, .script = &S21_2_S21_2_109_Script});
  g.hidden({.name = "S21_2_115", .at = {1, 685}, .script = &S21_2_S21_2_115_Script, .cell = morvane::TableCell{"S21Part4", 6, false, 4}});
  g.hidden({.name = "S21_2_116", .at = {1, 702}, .script = &S21_2_S21_2_116_Script});
  g.hidden({.name = "S21_2_117", .at = {1, 719}, .copyOf = "S21_2.S21_2_110", .format = Formats::TextFormatter1()});
  g.hidden({.name = "InvalidS21P4a", .at = {1, 736}, .script = &S21_2_InvalidS21P4a_Script});
  g.hidden({.name = "InvalidS21P4b", .at = {1, 753}, .script = &S21_2_InvalidS21P4b_Script});
  g.hidden({.name = "S21_2_120", .at = {1, 770}, .script = &S21_2_S21_2_120_Script});
  g.hidden({.name = "S21_2_136", .at = {1, 787}, .script = &S21_2_S21_2_136_Script});

  // --- Heading.
  g.scriptLabel({.name = "S21_2_140", .at = {52, 23}, .size = {250, 15}, .font = Fonts::Font7(), .text = "Corporation: {0}",
                 .frText = "Raison sociale : {0}", .script = &S21_2_S21_2_140_Script});
  g.scriptLabel({.name = "S21_2_141", .at = {349, 23}, .size = {187, 15}, .font = Fonts::Font7(), .text = "BN: {0}", .frText = "NE : {0}",
                 .hAlign = 2, .script = &S21_2_S21_2_141_Script});
  g.scriptLabel({.name = "S21_2_142", .at = {619, 23}, .size = {150, 15}, .font = Fonts::Font7(), .text = "Year end: {0}",
                 .frText = "Année : {0}", .hAlign = 3, .script = &S21_2_S21_2_142_Script});
  addTexts(g);

  // --- Parts 3 and 4: five business countries.
  // Part 3, row 1.
  country(g, {.name = "S21_2_6", .at = {75, 164}, .script = &S21_2_S21_2_6_Script, .cell = morvane::TableCell{"S21Part3A", 1, true, 0}});
  amount(g, rules, {.name = "S21_2_7", .at = {305, 164}, .script = &S21_2_S21_2_7_Script, .cell = morvane::TableCell{"S21Part3A", 2, false, 0}});
  amount(g, rules, {.name = "Amount6", .at = {432, 164}, .script = &S21_2_Amount6_Script, .cell = morvane::TableCell{"S21Part3A", 3, false, 0}});
  amount(g, rules, {.name = "FTCN1", .at = {550, 164}, .script = &S21_2_FTCN1_Script, .cell = morvane::TableCell{"S21Part3A", 4, false, 0}});
  amount(g, rules, {.name = "FTCO1", .at = {664, 164}, .script = &S21_2_FTCO1_Script, .cell = morvane::TableCell{"S21Part3A", 5, false, 0}});
  // Part 3, row 2.
  country(g, {.name = "S21_2_14", .at = {75, 188}, .script = &S21_2_S21_2_14_Script, .cell = morvane::TableCell{"S21Part3A", 1, true, 1}});
  amount(g, rules, {.name = "S21_2_15", .at = {305, 188}, .script = &S21_2_S21_2_15_Script, .cell = morvane::TableCell{"S21Part3A", 2, false, 1}});
  amount(g, rules, {.name = "Amount7", .at = {432, 188}, .script = &S21_2_Amount7_Script, .cell = morvane::TableCell{"S21Part3A", 3, false, 1}});
  amount(g, rules, {.name = "FTCN2", .at = {550, 188}, .script = &S21_2_FTCN2_Script, .cell = morvane::TableCell{"S21Part3A", 4, false, 1}});
  amount(g, rules, {.name = "FTCO2", .at = {664, 188}, .script = &S21_2_FTCO2_Script, .cell = morvane::TableCell{"S21Part3A", 5, false, 1}});
  // Part 3, row 3.
  country(g, {.name = "S21_2_22", .at = {75, 212}, .script = &S21_2_S21_2_22_Script, .cell = morvane::TableCell{"S21Part3A", 1, true, 2}});
  amount(g, rules, {.name = "S21_2_23", .at = {305, 212}, .script = &S21_2_S21_2_23_Script, .cell = morvane::TableCell{"S21Part3A", 2, false, 2}});
  amount(g, rules, {.name = "Amount8", .at = {432, 212}, .script = &S21_2_Amount8_Script, .cell = morvane::TableCell{"S21Part3A", 3, false, 2}});
  amount(g, rules, {.name = "FTCN3", .at = {550, 212}, .script = &S21_2_FTCN3_Script, .cell = morvane::TableCell{"S21Part3A", 4, false, 2}});
  amount(g, rules, {.name = "FTCO3", .at = {664, 212}, .script = &S21_2_FTCO3_Script, .cell = morvane::TableCell{"S21Part3A", 5, false, 2}});
  // Part 3, row 4.
  country(g, {.name = "S21_2_30", .at = {75, 236}, .script = &S21_2_S21_2_30_Script, .cell = morvane::TableCell{"S21Part3A", 1, true, 3}});
  amount(g, rules, {.name = "S21_2_31", .at = {305, 236}, .script = &S21_2_S21_2_31_Script, .cell = morvane::TableCell{"S21Part3A", 2, false, 3}});
  amount(g, rules, {.name = "Amount9", .at = {432, 236}, .script = &S21_2_Amount9_Script, .cell = morvane::TableCell{"S21Part3A", 3, false, 3}});
  amount(g, rules, {.name = "FTCN4", .at = {550, 236}, .script = &S21_2_FTCN4_Script, .cell = morvane::TableCell{"S21Part3A", 4, false, 3}});
  amount(g, rules, {.name = "FTCO4", .at = {664, 236}, .script = &S21_2_FTCO4_Script, .cell = morvane::TableCell{"S21Part3A", 5, false, 3}});
  // Part 3, row 5.
  country(g, {.name = "S21_2_38", .at = {75, 260}, .script = &S21_2_S21_2_38_Script, .cell = morvane::TableCell{"S21Part3A", 1, true, 4}});
  amount(g, rules, {.name = "S21_2_39", .at = {305, 260}, .script = &S21_2_S21_2_39_Script, .cell = morvane::TableCell{"S21Part3A", 2, false, 4}});
  amount(g, rules, {.name = "Amount10", .at = {432, 260}, .script = &S21_2_Amount10_Script, .cell = morvane::TableCell{"S21Part3A", 3, false, 4}});
  amount(g, rules, {.name = "FTCN5", .at = {550, 260}, .script = &S21_2_FTCN5_Script, .cell = morvane::TableCell{"S21Part3A", 4, false, 4}});
  amount(g, rules, {.name = "FTCO5", .at = {664, 260}, .script = &S21_2_FTCO5_Script, .cell = morvane::TableCell{"S21Part3A", 5, false, 4}});
  // Part 3, row 1 continued.
  amount(g, rules, {.name = "S21_2_46", .at = {86, 380}, .script = &S21_2_S21_2_46_Script, .cell = morvane::TableCell{"S21Part3B", 1, true, 0}});
  amount(g, rules, {.name = "S21_2_47", .at = {262, 380}, .script = &S21_2_S21_2_47_Script, .cell = morvane::TableCell{"S21Part3B", 2, false, 0}});
  amount(g, rules, {.name = "S21_2_48", .at = {415, 380}, .script = &S21_2_S21_2_48_Script, .cell = morvane::TableCell{"S21Part3B", 3, false, 0}});
  amount(g, rules, {.name = "Closing6", .at = {552, 380}, .script = &S21_2_Closing6_Script, .cell = morvane::TableCell{"S21Part3B", 4, false, 0}});
  // Part 3, row 2 continued.
  amount(g, rules, {.name = "S21_2_51", .at = {86, 404}, .script = &S21_2_S21_2_51_Script, .cell = morvane::TableCell{"S21Part3B", 1, true, 1}});
  amount(g, rules, {.name = "S21_2_52", .at = {262, 404}, .script = &S21_2_S21_2_52_Script, .cell = morvane::TableCell{"S21Part3B", 2, false, 1}});
  amount(g, rules, {.name = "S21_2_53", .at = {415, 404}, .script = &S21_2_S21_2_53_Script, .cell = morvane::TableCell{"S21Part3B", 3, false, 1}});
  amount(g, rules, {.name = "Closing7", .at = {552, 405}, .script = &S21_2_Closing7_Script, .cell = morvane::TableCell{"S21Part3B", 4, false, 1}});
  // Part 3, row 3 continued.
  amount(g, rules, {.name = "S21_2_56", .at = {86, 428}, .script = &S21_2_S21_2_56_Script, .cell = morvane::TableCell{"S21Part3B", 1, true, 2}});
  amount(g, rules, {.name = "S21_2_57", .at = {262, 428}, .script = &S21_2_S21_2_57_Script, .cell = morvane::TableCell{"S21Part3B", 2, false, 2}});
  amount(g, rules, {.name = "S21_2_58", .at = {415, 428}, .script = &S21_2_S21_2_58_Script, .cell = morvane::TableCell{"S21Part3B", 3, false, 2}});
  amount(g, rules, {.name = "Closing8", .at = {552, 428}, .script = &S21_2_Closing8_Script, .cell = morvane::TableCell{"S21Part3B", 4, false, 2}});
  // Part 3, row 4 continued.
  amount(g, rules, {.name = "S21_2_61", .at = {86, 452}, .script = &S21_2_S21_2_61_Script, .cell = morvane::TableCell{"S21Part3B", 1, true, 3}});
  amount(g, rules, {.name = "S21_2_62", .at = {262, 452}, .script = &S21_2_S21_2_62_Script, .cell = morvane::TableCell{"S21Part3B", 2, false, 3}});
  amount(g, rules, {.name = "S21_2_63", .at = {415, 452}, .script = &S21_2_S21_2_63_Script, .cell = morvane::TableCell{"S21Part3B", 3, false, 3}});
  amount(g, rules, {.name = "Closing9", .at = {552, 452}, .script = &S21_2_Closing9_Script, .cell = morvane::TableCell{"S21Part3B", 4, false, 3}});
  // Part 3, row 5 continued.
  amount(g, rules, {.name = "S21_2_66", .at = {86, 476}, .script = &S21_2_S21_2_66_Script, .cell = morvane::TableCell{"S21Part3B", 1, true, 4}});
  amount(g, rules, {.name = "S21_2_67", .at = {262, 476}, .script = &S21_2_S21_2_67_Script, .cell = morvane::TableCell{"S21Part3B", 2, false, 4}});
  amount(g, rules, {.name = "S21_2_68", .at = {415, 476}, .script = &S21_2_S21_2_68_Script, .cell = morvane::TableCell{"S21Part3B", 3, false, 4}});
  amount(g, rules, {.name = "Closing10", .at = {552, 476}, .script = &S21_2_Closing10_Script, .cell = morvane::TableCell{"S21Part3B", 4, false, 4}});
  // Part 4, row 1.
  country(g, {.name = "S21_2_74", .at = {73, 637}, .script = &S21_2_S21_2_74_Script, .cell = morvane::TableCell{"S21Part4", 1, true, 0}});
  amount(g, rules, {.name = "S21_2_75", .at = {300, 637}, .script = &S21_2_S21_2_75_Script, .cell = morvane::TableCell{"S21Part4", 2, false, 0}});
  amount(g, rules, {.name = "S21_2_76", .at = {432, 637}, .script = &S21_2_S21_2_76_Script, .cell = morvane::TableCell{"S21Part4", 3, false, 0}});
  amount(g, rules, {.name = "S21_2_77", .at = {552, 637}, .script = &S21_2_S21_2_77_Script, .cell = morvane::TableCell{"S21Part4", 4, false, 0}});
  amount(g, rules, {.name = "S21_2_78", .at = {666, 637}, .script = &S21_2_S21_2_78_Script, .cell = morvane::TableCell{"S21Part4", 5, false, 0}});
  // Part 4, row 2.
  country(g, {.name = "S21_2_83", .at = {72, 661}, .script = &S21_2_S21_2_83_Script, .cell = morvane::TableCell{"S21Part4", 1, true, 1}});
  amount(g, rules, {.name = "S21_2_84", .at = {300, 661}, .script = &S21_2_S21_2_84_Script, .cell = morvane::TableCell{"S21Part4", 2, false, 1}});
  amount(g, rules, {.name = "S21_2_85", .at = {432, 661}, .script = &S21_2_S21_2_85_Script, .cell = morvane::TableCell{"S21Part4", 3, false, 1}});
  amount(g, rules, {.name = "S21_2_86", .at = {552, 661}, .script = &S21_2_S21_2_86_Script, .cell = morvane::TableCell{"S21Part4", 4, false, 1}});
  amount(g, rules, {.name = "S21_2_87", .at = {666, 661}, .script = &S21_2_S21_2_87_Script, .cell = morvane::TableCell{"S21Part4", 5, false, 1}});
  // Part 4, row 3.
  country(g, {.name = "S21_2_92", .at = {73, 685}, .script = &S21_2_S21_2_92_Script, .cell = morvane::TableCell{"S21Part4", 1, true, 2}});
  amount(g, rules, {.name = "S21_2_93", .at = {300, 685}, .script = &S21_2_S21_2_93_Script, .cell = morvane::TableCell{"S21Part4", 2, false, 2}});
  amount(g, rules, {.name = "S21_2_94", .at = {432, 685}, .script = &S21_2_S21_2_94_Script, .cell = morvane::TableCell{"S21Part4", 3, false, 2}});
  amount(g, rules, {.name = "S21_2_95", .at = {552, 685}, .script = &S21_2_S21_2_95_Script, .cell = morvane::TableCell{"S21Part4", 4, false, 2}});
  amount(g, rules, {.name = "S21_2_96", .at = {666, 685}, .script = &S21_2_S21_2_96_Script, .cell = morvane::TableCell{"S21Part4", 5, false, 2}});
  // Part 4, row 4.
  country(g, {.name = "S21_2_101", .at = {73, 709}, .script = &S21_2_S21_2_101_Script, .cell = morvane::TableCell{"S21Part4", 1, true, 3}});
  amount(g, rules, {.name = "S21_2_102", .at = {300, 709}, .script = &S21_2_S21_2_102_Script, .cell = morvane::TableCell{"S21Part4", 2, false, 3}});
  amount(g, rules, {.name = "S21_2_103", .at = {432, 709}, .script = &S21_2_S21_2_103_Script, .cell = morvane::TableCell{"S21Part4", 3, false, 3}});
  amount(g, rules, {.name = "S21_2_104", .at = {552, 709}, .script = &S21_2_S21_2_104_Script, .cell = morvane::TableCell{"S21Part4", 4, false, 3}});
  amount(g, rules, {.name = "S21_2_105", .at = {666, 709}, .script = &S21_2_S21_2_105_Script, .cell = morvane::TableCell{"S21Part4", 5, false, 3}});
  // Part 4, row 5.
  country(g, {.name = "S21_2_110", .at = {73, 733}, .script = &S21_2_S21_2_110_Script, .cell = morvane::TableCell{"S21Part4", 1, true, 4}});
  amount(g, rules, {.name = "S21_2_111", .at = {300, 733}, .script = &S21_2_S21_2_111_Script, .cell = morvane::TableCell{"S21Part4", 2, false, 4}});
  amount(g, rules, {.name = "S21_2_112", .at = {432, 733}, .script = &S21_2_S21_2_112_Script, .cell = morvane::TableCell{"S21Part4", 3, false, 4}});
  amount(g, rules, {.name = "S21_2_113", .at = {552, 733}, .script = &S21_2_S21_2_113_Script, .cell = morvane::TableCell{"S21Part4", 4, false, 4}});
  amount(g, rules, {.name = "S21_2_114", .at = {666, 733}, .script = &S21_2_S21_2_114_Script, .cell = morvane::TableCell{"S21Part4", 5, false, 4}});

  // --- Part 5: federal logging tax credit.
  entry(g, rules, {.name = "S21Line500", .at = {175, 896}, .tabIndex = 10});
  amount(g, rules, {.name = "S21_2_122", .at = {284, 896}, .script = &S21_2_S21_2_122_Script});
  entry(g, rules, {.name = "S21Line510", .at = {428, 896}, .tabIndex = 11});
  amount(g, rules, {.name = "S21_2_124", .at = {538, 896}, .script = &S21_2_S21_2_124_Script});
  amount(g, rules, {.name = "S21_2_125", .at = {648, 896}, .script = &S21_2_S21_2_125_Script});
  entry(g, rules, {.name = "S21Line520", .at = {175, 920}, .tabIndex = 12});
  amount(g, rules, {.name = "S21_2_127", .at = {284, 920}, .script = &S21_2_S21_2_127_Script});
  entry(g, rules, {.name = "S21Line530", .at = {428, 920}, .tabIndex = 13});
  amount(g, rules, {.name = "S21_2_129", .at = {538, 920}, .script = &S21_2_S21_2_129_Script});
  amount(g, rules, {.name = "S21_2_130", .at = {648, 920}, .script = &S21_2_S21_2_130_Script});
  amount(g, rules, {.name = "S21_2_131", .at = {648, 944}, .script = &S21_2_S21_2_131_Script});
  amount(g, rules, {.name = "S21_2_134", .at = {648, 968}, .script = &S21_2_S21_2_134_Script});
  amount(g, rules, {.name = "LoggingTC", .at = {648, 992}, .script = &S21_2_LoggingTC_Script});

  // --- Footer and the rules under the amounts.
  g.field({.name = "S21_2_137", .at = {315, 1016}, .size = {196, 16}, .font = Fonts::Font7(), .script = &S21_2_S21_2_137_Script,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  for (const At at : rules) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
  return g.page();
}

}  // namespace sabrenix
