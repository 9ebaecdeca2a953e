// The Schedule 21 worksheet, "S21 Foreign WS": Part 6 adjusted net income,
// Parts 7 and 8 the Part I tax otherwise payable for the two foreign credits.
#include "federal/S21_3T22025.h"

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

// Columns of the grid: line texts from x 48, the left amounts at 574 with
// their letters at 661, the right amounts at 668 (671 in Part 8) with their
// letters at 753.
constexpr int kTextX = 48;
constexpr int kLeftX = 574;
constexpr int kLeftLetterX = 661;
constexpr int kRightX = 668;
constexpr int kPart8RightX = 671;
constexpr int kRightLetterX = 753;

// A text of the page: a line text (left, underlined), a subtotal (right-aligned
// before its column), a heading or a footer text.
struct Text {
  At at;
  int width;
  int height;
  FontFn font;
  std::string_view text;
  std::string_view frText;
  int hAlign = 1;
  bool underline = false;
};

// clang-format off
constexpr Text kTexts[] = {
  // --- Part 6.
  { {47, 42},   500, 17, &Fonts::Font4,  "Part 6 - Adjusted net income", "Section 6 - Revenu net rajusté" },
  { {kTextX, 62}, 520, 15, &Fonts::Font2, "To be filled out by all corporations other than authorized foreign banks", "• À remplir par toutes sociétés sauf les banques étrangères autorisées" },
  { {kTextX, 82},  600, 15, &Fonts::Font7, "Net income for income tax purposes (line 300 of the T2 return) (if negative, enter \"0\")", "Revenu net aux fins de l'impôt sur le revenu (ligne 300)", 1, true },
  { {kTextX, 104}, 520, 15, &Fonts::Font7, "Net capital losses claimed under paragraph 111(1)(b) (line 332 of the T2 return)", "Pertes en capital nettes déduites en vertu de l'alinéa 111(1)b) (ligne 332)", 1, true },
  { {kTextX, 126}, 520, 15, &Fonts::Font7, "Taxable dividends deductible under sections 112 and 113", "Div. imposables déductibles en vertu des articles 112 et 113 (L. 320)", 1, true },
  { {kTextX, 148}, 520, 15, &Fonts::Font7, "Prospector's and grubstaker's shares (line 350 of the T2 return)", "Actions de prospecteur ou de commanditaire en prospection (ligne 350)", 1, true },
  { {250, 170},    318, 15, &Fonts::Font7, "Subtotal (total of amounts 6B to 6D)", "Total des déductions", 3 },
  { {250, 192},    412, 15, &Fonts::Font7, "Subtotal (amount 6A minus amount 6E) (if negative, enter \"0\")", "Montant net", 3 },
  { {kTextX, 212}, 600, 30, &Fonts::Font7, "Amount added to taxable income for foreign tax deductions under section 110.5 (line 355 of the T2 return)", "  Montant ajouté au revenu imposable selon l'article 110.5 (ligne 355)", 1, true },
  { {250, 248},    412, 15, &Fonts::Font7, "Total (amount 6F plus amount 6G)", "Total", 3 },
  { {kTextX, 270}, 520, 15, &Fonts::Font2, "To be filled out by authorized foreign banks only", "•  À remplir uniquement par les banques étrangères autorisées" },
  { {kTextX, 290}, 600, 15, &Fonts::Font7, "Taxable income earned in Canada (line 360 of the T2 return) (if negative, enter \"0\")", "Taxable income earned in Canada (line 360 of the T2 return) (if negative, enter \"0\")", 1, true },
  { {kTextX, 306}, 520, 30, &Fonts::Font11, "Income from its Canadian banking business (line 300 of the T2 return) (if negative, enter \"0\")", "Income from its Canadian banking business (line 300 of the T2 return) (if negative, enter \"0\")", 1, true },
  { {kTextX, 338}, 520, 30, &Fonts::Font11, "Amount added to taxable income for foreign tax deductions under subparagraph 115(1)(a)(vii) (line 355 of the T2 return)", "Amount added to taxable income for foreign tax deductions under subparagraph 115(1)(a)(vii) (line 355 of the T2 return)", 1, true },
  { {250, 374},    318, 15, &Fonts::Font7, "Subtotal (amount 6J plus amount 6K)", "Total partiel", 3 },
  { {kTextX, 396}, 600, 15, &Fonts::Font11, "Amount 6I or amount 6L, whichever is less.", "Amount 6I or amount 6L, whichever is less.", 1, true },
  { {kTextX, 414}, 140, 17, &Fonts::Font18, "Adjusted Net Income", "Revenu net rajusté" },
  { {190, 416},    436, 15, &Fonts::Font11, "(amount 6H or amount 6M, whichever is applicable)", "(amount 6H or amount 6M, whichever is applicable)", 1, true },
  // --- Part 7.
  { {47, 441},     700, 17, &Fonts::Font2,  "Part 7 - Part I tax otherwise payable (foreign non-business income tax credit)", "Section 7 - Impôt de la partie I autrement payable (revenu non-tiré d'entreprise)" },
  { {kTextX, 463}, 600, 15, &Fonts::Font11, "Base amount of Part 1 tax (line 550 of the T2 return)", "Impôt de base de la partie I (ligne 550)", 1, true },
  { {kTextX, 485}, 520, 15, &Fonts::Font11, "Federal tax abatement (line 608)", "Abattement d'impôt fédéral (ligne 608)", 1, true },
  { {kTextX, 507}, 520, 15, &Fonts::Font11, "Investment corporation deduction (line 620)", "Déduction pour société de placement (ligne 620)", 1, true },
  { {kTextX, 529}, 520, 15, &Fonts::Font11, "General tax reduction (line 639)", "Réduction d'impôt générale (ligne 639)", 1, true },
  { {250, 551},    318, 15, &Fonts::Font7,  "Subtotal (total of amounts 7B to 7D)", "Total des déductions", 3 },
  { {kTextX, 573}, 520, 15, &Fonts::Font11, "Taxable income from a personal services business (line 560 of the T2 return).", "Taxable income from a personal services business (line 560 of the T2 return).", 1, true },
  { {kTextX, 595}, 520, 15, &Fonts::Font11, "Additional tax on banks and life insurers (line 565 of the T2 return)", "Additional tax on banks and life insurers (line 565 of the T2 return)", 1, true },
  { {kTextX, 617}, 520, 15, &Fonts::Font11, "Recapture of investment tax credit (line 602 of the T2 return)", "Recouvrement de crédit d'impôt d'investissement (ligne 602)", 1, true },
  { {kTextX, 633}, 520, 30, &Fonts::Font11, "Refundable tax on Canadian-controlled private corporation's (CCPC) investment income (line 604 of the T2 return)", "Impôt remboursable sur le revenu de placements pour les SPCC (ligne 604)", 1, true },
  { {250, 669},    318, 15, &Fonts::Font7,  "Subtotal (total of amounts 7F to 7I)", "Total partiel", 3 },
  { {kTextX, 691}, 577, 30, &Fonts::Font11, "Part I tax otherwise payable (foreign non-business income tax credit) (amount 7A minus amount 7E plus amount 7J)", "Impôt de la partie I autrement payable", 1, true },
  // --- Part 8.
  { {47, 750},     700, 17, &Fonts::Font2,  "Part 8 - Part I tax otherwise payable (foreign business income tax credit)", "Section 8 - Impôt de la partie I autrement payable (revenu d'entreprise)" },
  { {kTextX, 772}, 600, 15, &Fonts::Font11, "Base amount of Part 1 tax (line 550 of the T2 return)", "Impôt de base de la partie I (ligne 550)", 1, true },
  { {kTextX, 794}, 520, 15, &Fonts::Font11, "Investment corporation deduction (line 620 of the T2 return)", "Déduction pour société de placement (ligne 620)", 1, true },
  { {kTextX, 816}, 520, 15, &Fonts::Font11, "General tax reduction for CCPCs (line 638 of the T2 return)", "Réduction d'impôt générale des SPCCs (ligne 638)", 1, true },
  { {kTextX, 838}, 520, 15, &Fonts::Font11, "General tax reduction (line 639 of the T2 return)", "Réduction d'impôt générale (ligne 639)", 1, true },
  { {250, 860},    318, 15, &Fonts::Font7,  "Subtotal (total of amounts 8B to 8D)", "Total des déductions", 3 },
  { {kTextX, 882}, 520, 15, &Fonts::Font11, "Taxable income from a personal services business (line 560 of the T2 return)", "Taxable income from a personal services business (line 560 of the T2 return)", 1, true },
  { {kTextX, 904}, 520, 15, &Fonts::Font11, "Additional tax on banks and life insurers (line 565 of the T2 return)", "Additional tax on banks and life insurers (line 565 of the T2 return)", 1, true },
  { {kTextX, 926}, 520, 15, &Fonts::Font11, "Recapture of investment tax credit (line 602)", "Recouvrement de crédit d'impôt d'investissement (ligne 602)", 1, true },
  { {250, 948},    318, 15, &Fonts::Font7,  "Subtotal (total of amounts 8F to 8H)", "Total partiel", 3 },
  { {kTextX, 962}, 580, 30, &Fonts::Font7,  "Part I tax otherwise payable (foreign business income tax credit) (amount 8A minus amount 8E plus amount 8I)", "Impôt de la partie I autrement payable", 1, true },
  // --- Footer.
  { {47, 1021},    200, 15, &Fonts::Font7,  "T2 SCH 21 E (24)", "Orvanta T2S(21) F (10)" },
  { {671, 1021},   100, 15, &Fonts::Font7,  "Page 3 of 4", "Page 3 de 4", 3 },
};

// The letter beside each amount (beside the right one where a row has both).
struct Letter {
  At at;
  std::string_view text;
  std::string_view frText;
};

constexpr Letter kLetters[] = {
  { {kRightLetterX, 82},  "6A", "A" }, { {kLeftLetterX, 104}, "6B", "B" }, { {kLeftLetterX, 126}, "6C", "C" },
  { {kLeftLetterX, 148}, "6D", "D" }, { {kRightLetterX, 170}, "6E", "E" }, { {kRightLetterX, 192}, "6F", "F" },
  { {kRightLetterX, 226}, "6G", "G" }, { {kRightLetterX, 248}, "6H", "H" }, { {kRightLetterX, 290}, "6I", "I" },
  { {kLeftLetterX, 320}, "6J", "J" }, { {kLeftLetterX, 352}, "6K", "K" }, { {kRightLetterX, 374}, "6L", "L" },
  { {kRightLetterX, 396}, "6M", "M" },
  { {kRightLetterX, 463}, "7A", "A" }, { {kLeftLetterX, 485}, "7B", "B" }, { {kLeftLetterX, 507}, "7C", "C" },
  { {kLeftLetterX, 529}, "7D", "D" }, { {kRightLetterX, 551}, "7E", "E" }, { {kLeftLetterX, 573}, "7F", "F" },
  { {kLeftLetterX, 595}, "7G", "G" }, { {kLeftLetterX, 617}, "7H", "H" }, { {kLeftLetterX, 647}, "7I", "I" },
  { {kRightLetterX, 669}, "7J", "J" },
  { {kRightLetterX, 772}, "8A", "A" }, { {kLeftLetterX, 794}, "8B", "B" }, { {kLeftLetterX, 816}, "8C", "C" },
  { {kLeftLetterX, 838}, "8D", "D" }, { {kRightLetterX, 860}, "8E", "E" }, { {kLeftLetterX, 882}, "8F", "F" },
  { {kLeftLetterX, 904}, "8G", "G" }, { {kLeftLetterX, 926}, "8H", "H" }, { {kRightLetterX, 948}, "8I", "I" },
};
// clang-format on

// An amount of the worksheet, 81 x 16 with its rule 15 below its top.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
};

void amount(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex,
           .vAlign = 2, .mesh = true});
  rules.push_back(a.at);
}

// An amount the preparer enters: lines 6G and 6I to 6K.
void entry(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .tabIndex = a.tabIndex, .vAlign = 3, .mesh = true});
  rules.push_back(a.at);
}

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    g.label({.at = t.at, .size = {t.width, t.height}, .font = t.font(), .text = t.text, .frText = t.frText, .hAlign = t.hAlign,
             .underline = t.underline});
  }
  for (const Letter& l : kLetters) {
    g.label({.at = l.at, .size = {22, 15}, .text = l.text, .frText = l.frText});
  }
  lineNumberBox(g, {630, 416}, "600", {31, 16});
  lineNumberBox(g, {630, 705}, "610", {31, 16});
  lineNumberBox(g, {634, 976}, "620", {31, 16});
}

}  // namespace

morvane::Page* S21_3T22025::S21_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1056, .PrnDepth = 1056,
                      .PrintSelector = "S21_3_41", .Name = "S21_3",
                      .Title = "S21 Foreign WS", .FTitle = "A21 Grilles Etranger",
                      .Tooltip = "S21 Foreign WS", .FTooltip = "A21 Grilles Etranger"});
  const morvane::Formatter* number = Formats::NumericFormatter2();
  std::vector<At> rules;

  // --- Heading, indicators, print flag and the page function adding page 1.
  g.hidden({.name = "S21_3_15", .at = {1, 2}, .script = &S21_3_S21_3_15_Script, .format = number});
  g.hidden({.name = "S21_3_27", .at = {33, 2}, .script = &S21_3_S21_3_27_Script, .format = number});
  g.scriptLabel({.name = "S21_3_44", .at = {47, 23}, .size = {96, 15}, .frSize = Size{115, 15}, .text = "Corporation:  {0}",
                 .frText = "Raison sociale :  {0}", .script = &S21_3_S21_3_44_Script});
  g.scriptLabel({.name = "S21_3_45", .at = {643, 23}, .frAt = At{626, 23}, .size = {126, 15}, .frSize = Size{143, 15},
                 .text = "Business Number: {0}", .frText = "Numéro d'entreprise : {0}", .hAlign = 3, .script = &S21_3_S21_3_45_Script});
  g.hidden({.name = "S21_3_38", .at = {65, 2}, .script = &S21_3_S21_3_38_Script, .format = number});
  g.scriptLabel({.name = "S21_3_46", .at = {686, 40}, .frAt = At{622, 40}, .size = {83, 15}, .frSize = Size{147, 15},
                 .text = "Year End:  {0}", .frText = "L'année d'imposition :  {0}", .hAlign = 3, .script = &S21_3_S21_3_46_Script});
  // Print flag: the worksheet prints exactly when page 1 of the schedule does.
  g.hidden({.name = "S21_3_41", .at = {1, 20}, .copyOf = "S21.PrintForeign", .format = number});
  g.function({.name = "S21_3_43", .at = {1, 38}, .script = &S21_3_S21_3_43_Script, .format = number});
  addTexts(g);

  // --- Part 6: adjusted net income.
  amount(g, rules, {.name = "S21_3_2", .at = {kRightX, 82}, .script = &S21_3_S21_3_2_Script, .tabIndex = 12});
  amount(g, rules, {.name = "S21_3_3", .at = {kLeftX, 104}, .copyOf = "T2_3.Line332", .tabIndex = 15});
  amount(g, rules, {.name = "S21_3_4", .at = {kLeftX, 126}, .copyOf = "T2_3.Line320", .tabIndex = 19});
  amount(g, rules, {.name = "S21_3_5", .at = {kLeftX, 148}, .copyOf = "T2_3.Line350", .tabIndex = 23});
  amount(g, rules, {.name = "seeCalc1146", .at = {kLeftX, 170}, .script = &S21_3_seeCalc1146_Script, .tabIndex = 27});
  amount(g, rules, {.name = "S21_3_6", .at = {kRightX, 170}, .script = &S21_3_S21_3_6_Script, .tabIndex = 28});
  amount(g, rules, {.name = "S21_3_7", .at = {kRightX, 192}, .script = &S21_3_S21_3_7_Script, .tabIndex = 31});
  entry(g, rules, {.name = "Addition1105", .at = {kRightX, 226}, .tabIndex = 34});
  amount(g, rules, {.name = "S21_3_9", .at = {kRightX, 248}, .script = &S21_3_S21_3_9_Script, .tabIndex = 37});
  entry(g, rules, {.name = "S21_3_10", .at = {kRightX, 290}, .tabIndex = 41});
  entry(g, rules, {.name = "S21_3_11", .at = {kLeftX, 320}, .tabIndex = 45});
  entry(g, rules, {.name = "S21_3_12", .at = {kLeftX, 352}, .tabIndex = 50});
  amount(g, rules, {.name = "S21_3_13", .at = {kLeftX, 374}, .script = &S21_3_S21_3_13_Script, .tabIndex = 54});
  amount(g, rules, {.name = "seeCalc1147", .at = {kRightX, 374}, .script = &S21_3_seeCalc1147_Script, .tabIndex = 55});
  amount(g, rules, {.name = "S21_3_14", .at = {kRightX, 396}, .script = &S21_3_S21_3_14_Script, .tabIndex = 59});
  amount(g, rules, {.name = "FFTCNI", .at = {kRightX, 416}, .script = &S21_3_FFTCNI_Script, .tabIndex = 64});

  // --- Part 7: Part I tax otherwise payable, non-business credit.
  amount(g, rules, {.name = "S21_3_17", .at = {kRightX, 463}, .copyOf = "T2_7.Line550", .tabIndex = 68});
  amount(g, rules, {.name = "S21_3_18", .at = {kLeftX, 485}, .copyOf = "T2_7.Line608", .tabIndex = 71});
  amount(g, rules, {.name = "S21_3_19", .at = {kLeftX, 507}, .copyOf = "T2_7.Line620", .tabIndex = 74});
  g.hidden({.name = "S21_3_23", .at = {779, 507}, .size = {25, 16}, .script = &S21_3_S21_3_23_Script, .format = Formats::DefaultFormatter1()});
  amount(g, rules, {.name = "S21_3_21", .at = {kLeftX, 529}, .copyOf = "T2_7.Line639", .tabIndex = 80});
  amount(g, rules, {.name = "seeCalc1144", .at = {kLeftX, 551}, .script = &S21_3_seeCalc1144_Script, .tabIndex = 84});
  amount(g, rules, {.name = "S21_3_22", .at = {kRightX, 551}, .script = &S21_3_S21_3_22_Script, .tabIndex = 85});
  amount(g, rules, {.name = "psb", .at = {kLeftX, 573}, .copyOf = "T2_7.T2Line560", .tabIndex = 88});
  amount(g, rules, {.name = "seeCalc1110", .at = {kLeftX, 595}, .script = &S21_3_seeCalc1110_Script, .tabIndex = 91});
  amount(g, rules, {.name = "S21_3_25", .at = {kLeftX, 617}, .copyOf = "T2_7.Line602", .tabIndex = 94});
  amount(g, rules, {.name = "S21_3_26", .at = {kLeftX, 647}, .copyOf = "T2_7.Line604", .tabIndex = 98});
  amount(g, rules, {.name = "S21_3_120", .at = {kLeftX, 669}, .script = &S21_3_S21_3_120_Script, .tabIndex = 101});
  amount(g, rules, {.name = "S21_3_122", .at = {kRightX, 669}, .script = &S21_3_S21_3_122_Script, .tabIndex = 102});
  amount(g, rules, {.name = "Part1TaxFNBITC", .at = {kRightX, 705}, .script = &S21_3_Part1TaxFNBITC_Script, .tabIndex = 107});

  // --- Part 8: Part I tax otherwise payable, business credit.
  amount(g, rules, {.name = "S21_3_29", .at = {kPart8RightX, 772}, .copyOf = "S21_3.S21_3_17", .tabIndex = 111});
  amount(g, rules, {.name = "S21_3_30", .at = {kLeftX, 794}, .copyOf = "S21_3.S21_3_19", .tabIndex = 114});
  amount(g, rules, {.name = "S21_3_32", .at = {kLeftX, 816}, .copyOf = "T2_7.Line638", .tabIndex = 117});
  amount(g, rules, {.name = "S21_3_33", .at = {kLeftX, 838}, .copyOf = "T2_7.Line639", .tabIndex = 121});
  g.hidden({.name = "S21_3_35", .at = {779, 838}, .size = {25, 16}, .script = &S21_3_S21_3_35_Script, .format = Formats::DefaultFormatter1()});
  amount(g, rules, {.name = "seeCalc1145", .at = {kLeftX, 860}, .script = &S21_3_seeCalc1145_Script, .tabIndex = 126});
  amount(g, rules, {.name = "S21_3_34", .at = {kPart8RightX, 860}, .script = &S21_3_S21_3_34_Script, .tabIndex = 127});
  amount(g, rules, {.name = "Part8PSB", .at = {kLeftX, 882}, .copyOf = "T2_7.T2Line560", .tabIndex = 131});
  amount(g, rules, {.name = "seeCalc1111", .at = {kLeftX, 904}, .script = &S21_3_seeCalc1111_Script, .tabIndex = 134});
  amount(g, rules, {.name = "S21_3_37", .at = {kLeftX, 926}, .copyOf = "S21_3.S21_3_25", .tabIndex = 137});
  amount(g, rules, {.name = "S21_3_90", .at = {kLeftX, 948}, .script = &S21_3_S21_3_90_Script, .tabIndex = 140});
  amount(g, rules, {.name = "S21_3_95", .at = {kPart8RightX, 948}, .script = &S21_3_S21_3_95_Script, .tabIndex = 141});
  amount(g, rules, {.name = "Part1TaxFBITC", .at = {kPart8RightX, 976}, .script = &S21_3_Part1TaxFBITC_Script, .tabIndex = 146});
  // The recapture of investment tax credit, which Schedule 21 prorates in its adjusted business credit.
  g.hidden({.name = "AdjPart1TaxFBITC", .at = {779, 976}, .copyOf = "S21_3.S21_3_37", .format = Formats::DefaultFormatter2()});

  // --- Footer and the rules under the amounts.
  g.field({.name = "S21_3_40", .at = {291, 1021}, .size = {196, 16}, .font = Fonts::Font7(), .script = &S21_3_S21_3_40_Script,
           .tabIndex = 149, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  for (const At at : rules) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
  return g.page();
}

}  // namespace sabrenix
