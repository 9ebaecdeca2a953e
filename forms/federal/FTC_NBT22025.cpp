// The non-business foreign tax credit workchart, "Non-business FTC": one
// country a copy, its federal credit and the allocation table of the rest.
#include "federal/FTC_NBT22025.h"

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

constexpr int kInnerX = 561;  // lines A and B
constexpr int kOuterX = 654;  // line C, D and (A) to (N)

// A text of the page.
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
  { {47, 48},   351, 17, &Fonts::Font4, "Foreign Tax Credit", "Crédit d'impôt étranger provincial ou territorial" },
  { {654, 41},   34, 16, &Fonts::Font3, "page", "page", 3 },
  { {47, 75},    53, 16, &Fonts::Font3, "Country:", "Pays :" },
  { {47, 103},  508, 16, &Fonts::Font3, "A.  Net foreign non-business income for the year for the country from T3, T5 slips", "A.  Net foreign non-business income for the year for the country from T3, T5 slips", 1, true },
  { {47, 127},  508, 16, &Fonts::Font3, "A.  Net foreign non-business income for the year for the country", "A.  Revenu étranger net non tiré d'une entreprise du pays", 1, true },
  { {47, 151},  508, 16, &Fonts::Font8, "Total foreign income", "Total foreign income", 3 },
  { {47, 175},  508, 16, &Fonts::Font3, "B.  Net non-business income tax paid for the year for the country from T3, T5 slips", "B.  Net non-business income tax paid for the year for the country from T3, T5 slips", 1, true },
  { {47, 199},  508, 16, &Fonts::Font3, "B.  Net non-business income tax paid for the year for the country", "B.  Impôt étranger net sur le revenu non tiré d'une entreprise payé au pays", 1, true },
  { {47, 223},  508, 16, &Fonts::Font8, "Total foreign tax paid", "Total foreign tax paid", 3 },
  { {47, 252},  595, 32, &Fonts::Font3, "C.  Federal non-business foreign tax deduction - section 20(12) (not available for tax paid on dividends of foreign affiliates) ", "C.  Déduction fédéral d'impôt étranger non tiré d'entreprise - para. 20(12) (non disponible sur les impôts payés sur les dividendes des sociétés filiales étrangères) ", 1, true },
  { {69, 292},  542, 16, &Fonts::Font3, "Check and claim an elected amount, not to exceed line B, or", "Cochez et réclamer un montant élu 9pas plus de la ligne B), ou", 1, true },
  { {69, 316},  542, 16, &Fonts::Font3, "Check and claim unused amount shown below", "Cochez et réclamez le montant inutilisé ci-dessus", 1, true },
  { {47, 340},  595, 16, &Fonts::Font3, "D.  Allowable credit from column I of T2S(21) for the country", "D.  Crédit admissible pour la colonne I du T2S(21) pour le pays", 1, true },
  { {47, 371},  620, 17, &Fonts::Font4, "Non-Business Foreign Tax Credit", "CREDIT D'IMPOT PROVINCIAL POUR IMPOT ETRANGER SUR REVENU NON TIRE D'ENTREPRISE" },
  { {48, 734},  459, 17, &Fonts::Font4, "Provincial Allocation Of Foreign Non-Business Tax Credit", "Allocation provinciale des crédits d'impôt étranger sur revenu non tiré d'entreprise" },
  { {156, 1153}, 528, 16, &Fonts::Font3, "Total provincial tax credit for this country:", "Crédit d'impôt provincial total de ce pays", 1, true },
  { {156, 1177}, 528, 16, &Fonts::Font3, "Unused foreign non-business tax credit for this country", "Montant inutilisé d'impôt étranger sur revenu non tiré d'entreprise", 1, true },
  { {156, 1201}, 528, 16, &Fonts::Font3, "Total section 20(12) deduction available", "Montant total disponible pour la déduction du para 20(12)", 1, true },
  { {47, 1229}, 419, 17, &Fonts::Font4, "Total Provincial Non-business Foreign Tax Credit", "Crédit total provincial pour impôt étranger sur revenu non-tiré d'entreprise" },
  { {47, 1252}, 636, 16, &Fonts::Font3, "Provincial Non-business Foreign Tax Credit carried forward", "Crédit provincial reporté - pour les autres pays", 1, true },
  { {47, 1276}, 636, 16, &Fonts::Font3, "Total Provincial Non-business Foreign Tax Credit - excluding Quebec, Ontario and Alberta", "Crédit provincial total - excluant Que, Ont et Alb.", 1, true },
  { {48, 1312}, 200, 15, &Fonts::Font7, "Orvanta T2S(21) E (10)", "Orvanta T2S(21) F (10)" },
};

// Lines (A) to (N): text, then "(see below)" where the allocation table holds the amounts.
struct LetteredLine {
  int y;
  std::string_view letter;
  std::string_view text;
  std::string_view frText;
  bool seeBelow;
};

constexpr LetteredLine kLetteredLines[] = {
  { 396, "(A)", "Allocation of taxable income to particular provinces", "Allocation du revenu imposable aux juridictions diverses", true },
  { 420, "(B)", "Taxable income - line 360", "Revenu imposable - ligne 360", false },
  { 444, "(C)", "Taxable income allocated to provinces only", "Revenu imposable alloué aux provinces seulement", false },
  { 466, "(D)", "Foreign non-business income - T2S(21) line110", "Revenu net étranger non tiré d'une entreprise - T2S(21) ligne 110", false },
  { 488, "(E)", "Provincial tax rates", "Taux d'impôt des provinces", true },
  { 512, "(F)", "Provincial allocation for taxes otherwise payable - (A ÷ B)", "Taux de l'allocation provinciale des impôts par ailleurs payable - (A ÷ B)", true },
  { 536, "(G)", "Taxes otherwise payable, according to provincial allocation (D x E x F)", "Impôts par ailleurs payable, selon l'allocation provinciale (D x E x F)", true },
  { 560, "(H)", "Foreign non-business taxes - T2S(21) line120", "Impôt étranger non tiré d'entreprise - T2S(21) ligne120", false },
  { 584, "(I)", "Less: Federal non-business foreign tax credit - T2S(21) line180", "Moins : crédit fédéral pour impôt étranger non tiré d'entreprise - S21 ligne 180", false },
  { 609, "",    "Federal non-business foreign tax deduction - T2S(21) line 130", "Federal non-business foreign tax deduction - T2S(21) line 130", false },
  { 633, "(K)", "Foreign non-business taxes net of federal non-business foreign tax credit", "Impôt étranger non tiré d'entreprise disponible pour crédit provincial", false },
  { 657, "(L)", "Provincial proportion of available foreign non business taxes (A ÷ C)", "Proportion provinciale d'impôt étranger non tiré d'entreprise (A ÷ C)", false },
  { 681, "(M)", "Provincial allocation of available foreign non business taxes (K x L)", "Allocation provinciale d'impôt étranger non tiré d'entreprise disponible (K x L)", true },
  { 705, "(N)", "Allowable provincial foreign non business tax credit (Lesser of M or G)", "Cr. prov. admissible d'impôt étranger non tiré d'entreprise (moindre de M et G)", true },
};

// The columns of the allocation table: letter, heading and formula.
struct Column {
  int x;
  std::string_view letter;
  std::string_view heading;
  std::string_view frHeading;
  std::string_view formula;
  std::string_view frFormula;
};

constexpr Column kColumns[] = {
  { 168, "(A)", "Provincial Taxable Income ", "Revenue imposable du province ", "", "" },
  { 255, "(E)", "Provincial Tax Rate ", "Taux d'impôt du province ", "", "" },
  { 342, "(F)", "Provincial Allocation ", "Allocation provinciale ", "(A) ÷ (B)", "(A) ÷ (B)" },
  { 429, "(G)", "Taxes Otherwise Payable ", "Impôt par ailleurs payable ", "(D x E x F)", "(D x E x F)" },
  { 516, "(L)", "Provincial Allocation ", "Allocation provinciale ", "(A) ÷ (C)", "(A) ÷ (C)" },
  { 603, "(M)", "Foreign Non-Business Tax Available", "Impôt étranger non d'entr. disponible ", "(K) x (L)", "(K) x (L)" },
  { 690, "(N)", "Provincial", "Crédit", "Lesser: M or G", "Moindre M ou G" },
};
// clang-format on

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    g.label({.at = t.at, .size = {t.width, t.height}, .font = t.font(), .text = t.text, .frText = t.frText, .hAlign = t.hAlign,
             .underline = t.underline});
  }
  for (const LetteredLine& line : kLetteredLines) {
    g.label({.at = {47, line.y}, .size = {595, 16}, .text = line.text, .frText = line.frText, .underline = true});
    if (line.seeBelow) g.label({.at = {kOuterX, line.y}, .size = {81, 16}, .text = "(see below)", .frText = "(ci-dessous)", .hAlign = 2});
    if (!line.letter.empty()) g.label({.at = {744, line.y}, .size = {23, 16}, .text = line.letter, .frText = line.letter});
  }
  for (const Column& c : kColumns) {
    g.label({.at = {c.x, 752}, .size = {81, 16}, .text = c.letter, .frText = c.letter, .hAlign = 2});
    const bool lastColumn = c.letter == "(N)";
    g.label({.at = {c.x, lastColumn ? 780 : 767}, .size = {81, lastColumn ? 16 : 48}, .font = Fonts::Font2(), .text = c.heading,
             .frText = c.frHeading, .hAlign = 2});
    if (!c.formula.empty()) {
      g.label({.at = {c.x, 818}, .size = {81, 16}, .font = lastColumn ? Fonts::Font36() : Fonts::Font3(), .text = c.formula,
               .frText = c.frFormula, .hAlign = 2});
    }
  }
}

// An amount of the page, 81 x 16, with its rule.
struct Amount {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  std::optional<std::string_view> copyOf;  // "Page.Field"
  int tabIndex = 0;
};

void amount(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .vAlign = 2,
           .mesh = true});
  rules.push_back(a.at);
}

// An amount the preparer enters on lines A to C.
void entry(PageBuilder& g, std::vector<At>& rules, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .tabIndex = a.tabIndex, .vAlign = 3, .mesh = true});
  rules.push_back(a.at);
}

// A rate or share of the allocation table: centred, without a rule.
void rate(PageBuilder& g, const Amount& a) {
  g.field({.name = a.name, .at = a.at, .size = {81, 16}, .script = a.script, .copyOf = a.copyOf, .tabIndex = a.tabIndex, .hAlign = 2,
           .vAlign = 3, .format = Formats::PercentFormatter4()});
}

void rowName(PageBuilder& g, int y, std::string_view text, std::string_view frText) {
  g.label({.at = {49, y}, .size = {118, 16}, .text = text, .frText = frText});
}

}  // namespace

morvane::Page* FTC_NBT22025::FTC_NB_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1331, .PrnDepth = 1232,
                      .PrintSelector = "FTC_NB_154", .Name = "FTC_NB",
                      .Title = "Non-business FTC", .FTitle = "CIE non tiré d'entreprise",
                      .Tooltip = "Non-business FTC", .FTooltip = "CIE non tiré d'entreprise"});
  std::vector<At> rules;
  const morvane::Formatter* number = Formats::NumericFormatter2();

  // --- Heading, page number and country.
  g.hidden({.name = "Used2012", .at = {1, 2}, .script = &FTC_NB_Used2012_Script});
  g.hidden({.name = "NetPFTCAvailable", .at = {33, 2}, .script = &FTC_NB_NetPFTCAvailable_Script});
  g.function({.name = "seePageFunctionField62", .at = {738, 2}, .script = &FTC_NB_seePageFunctionField62_Script});
  g.scriptLabel({.name = "FTC_NB_155", .at = {47, 23}, .size = {93, 15}, .frSize = Size{112, 15}, .text = "Corporation: {0}",
                 .frText = "Raison sociale : {0}", .script = &FTC_NB_FTC_NB_155_Script});
  g.scriptLabel({.name = "FTC_NB_156", .at = {341, 22}, .size = {46, 15}, .frSize = Size{49, 15}, .text = "BN: {0}", .frText = "NE : {0}",
                 .hAlign = 2, .script = &FTC_NB_FTC_NB_156_Script});
  g.scriptLabel({.name = "FTC_NB_157", .at = {691, 22}, .size = {78, 15}, .frSize = Size{67, 15}, .text = "Year end: {0}",
                 .frText = "Année : {0}", .hAlign = 3, .script = &FTC_NB_FTC_NB_157_Script});
  addTexts(g);
  g.field({.name = "NBFTCPage", .at = {691, 41}, .size = {81, 16}, .script = &FTC_NB_NBFTCPage_Script, .tabIndex = 8, .zeroSuppress = false,
           .vAlign = 2, .format = number});
  rules.push_back({691, 41});
  g.combo({.name = "NBFTCCode", .collection = "Countries", .at = {115, 75}, .size = {230, 16}, .tabIndex = 14, .valueIndex = 1,
           .displayIndex = 1});

  // --- Lines A and B: income and tax, from slips on the first copy and as entered.
  g.field({.name = "FTCNB_IncomeTSlips", .at = {kInnerX, 103}, .size = {81, 16}, .script = &FTC_NB_FTCNB_IncomeTSlips_Script, .tabIndex = 18,
           .legitimate = true, .vAlign = 2, .mesh = true});
  rules.push_back({kInnerX, 103});
  entry(g, rules, {.name = "NBFTIncome", .at = {kInnerX, 127}, .tabIndex = 23});
  amount(g, rules, {.name = "FTCNB_Income", .at = {kInnerX, 151}, .script = &FTC_NB_FTCNB_Income_Script, .tabIndex = 27});
  g.field({.name = "FTCNB_TSlips", .at = {kInnerX, 175}, .size = {81, 16}, .script = &FTC_NB_FTCNB_TSlips_Script, .tabIndex = 30,
           .legitimate = true, .vAlign = 2, .mesh = true});
  rules.push_back({kInnerX, 175});
  entry(g, rules, {.name = "NBFTaxPaid", .at = {kInnerX, 199}, .tabIndex = 34});
  amount(g, rules, {.name = "FTCNB_TaxPaid", .at = {kInnerX, 223}, .script = &FTC_NB_FTCNB_TaxPaid_Script, .tabIndex = 38});

  // --- Line C: the section 20(12) deduction and which amount is claimed.
  entry(g, rules, {.name = "FTC_NB_7", .at = {kOuterX, 268}, .tabIndex = 43});
  g.check({.name = "FTC_NB_6", .at = {617, 292}, .tabIndex = 46, .dataEntry = true, .calculated = false});
  g.check({.name = "FTC_NB_8", .at = {617, 316}, .tabIndex = 50, .dataEntry = true, .calculated = false});
  amount(g, rules, {.name = "Alloc2012", .at = {kOuterX, 316}, .script = &FTC_NB_Alloc2012_Script, .tabIndex = 51});
  amount(g, rules, {.name = "NBFTCAllowed", .at = {kOuterX, 340}, .copyOf = "FTC_NB.S21_ColEyeCalc", .tabIndex = 59});

  // --- Lines (B) to (K).
  amount(g, rules, {.name = "FTC_NB_14", .at = {kOuterX, 420}, .copyOf = "T2_3.TaxableIncome", .tabIndex = 70});
  amount(g, rules, {.name = "FTC_NB_15", .at = {kOuterX, 444}, .script = &FTC_NB_FTC_NB_15_Script, .tabIndex = 75});
  amount(g, rules, {.name = "FTC_NB_16", .at = {kOuterX, 466}, .copyOf = "FTC_NB.FTCNB_Income", .tabIndex = 79});
  amount(g, rules, {.name = "FTC_NB_17", .at = {kOuterX, 560}, .copyOf = "FTC_NB.FTCNB_TaxPaid", .tabIndex = 96});
  amount(g, rules, {.name = "FTC_NB_18", .at = {kOuterX, 584}, .copyOf = "FTC_NB.NBFTCAllowed", .tabIndex = 100});
  // The elected amount as entered, whether claimed or not.
  amount(g, rules, {.name = "FTC_NB_19", .at = {kOuterX, 609}, .copyOf = "FTC_NB.FTC_NB_7", .tabIndex = 106});
  amount(g, rules, {.name = "FTC_NB_21", .at = {kOuterX, 633}, .script = &FTC_NB_FTC_NB_21_Script, .tabIndex = 110});
  g.function({.name = "seePageFunctionField63", .at = {787, 633}, .script = &FTC_NB_seePageFunctionField63_Script});

  // --- Hidden: the country's Schedule 21 Part 1 row and the T2 line 405 variant.
  g.hidden({.name = "S21_ColECalc", .at = {738, 340}, .script = &FTC_NB_S21_ColECalc_Script});
  g.hidden({.name = "S21_ColHCalc", .at = {779, 340}, .script = &FTC_NB_S21_ColHCalc_Script});
  g.hidden({.name = "Line405_Line632", .at = {1, 340}, .script = &FTC_NB_Line405_Line632_Script});
  g.hidden({.name = "S21_ColEyeCalc", .at = {738, 360}, .script = &FTC_NB_S21_ColEyeCalc_Script});
  g.hidden({.name = "S21_ColEyeTotalCalc", .at = {779, 360}, .script = &FTC_NB_S21_ColEyeTotalCalc_Script});

  // --- Allocation table: one row per province or territory.
  // Newfoundland
  rowName(g, 841, "Newfoundland . . . .", "Terre-Neuve");
  amount(g, rules, {.name = "FTC_NB_25", .at = {168, 841}, .copyOf = "S307_After.S307_A_After", .tabIndex = 143});
  rate(g, {.name = "FTC_NB_26", .at = {255, 841}, .copyOf = "S307_After.NFRate_After", .tabIndex = 144});
  rate(g, {.name = "FTC_NB_27", .at = {342, 841}, .script = &FTC_NB_FTC_NB_27_Script, .tabIndex = 145});
  amount(g, rules, {.name = "FTC_NB_28", .at = {429, 841}, .script = &FTC_NB_FTC_NB_28_Script, .tabIndex = 146});
  rate(g, {.name = "FTC_NB_29", .at = {516, 841}, .script = &FTC_NB_FTC_NB_29_Script, .tabIndex = 147});
  amount(g, rules, {.name = "FTC_NB_30", .at = {603, 841}, .script = &FTC_NB_FTC_NB_30_Script, .tabIndex = 148});
  amount(g, rules, {.name = "FTC_NB_31", .at = {690, 841}, .script = &FTC_NB_FTC_NB_31_Script, .tabIndex = 149});
  g.hidden({.name = "FTC_NB_32", .at = {779, 841}, .script = &FTC_NB_FTC_NB_32_Script});
  g.hidden({.name = "NFLDClaim", .at = {1, 841}, .script = &FTC_NB_NFLDClaim_Script});
  // Nova Scotia
  rowName(g, 865, "Nova Scotia . . . . . .", "Nouv. Ecosse");
  amount(g, rules, {.name = "FTC_NB_34", .at = {168, 865}, .copyOf = "S346.S346LineA", .tabIndex = 151});
  rate(g, {.name = "FTC_NB_35", .at = {255, 865}, .copyOf = "S346.NSRate", .tabIndex = 152});
  rate(g, {.name = "FTC_NB_36", .at = {342, 865}, .script = &FTC_NB_FTC_NB_36_Script, .tabIndex = 153});
  amount(g, rules, {.name = "FTC_NB_37", .at = {429, 865}, .script = &FTC_NB_FTC_NB_37_Script, .tabIndex = 154});
  rate(g, {.name = "FTC_NB_38", .at = {516, 865}, .script = &FTC_NB_FTC_NB_38_Script, .tabIndex = 155});
  amount(g, rules, {.name = "FTC_NB_39", .at = {603, 865}, .script = &FTC_NB_FTC_NB_39_Script, .tabIndex = 156});
  amount(g, rules, {.name = "FTC_NB_40", .at = {690, 865}, .script = &FTC_NB_FTC_NB_40_Script, .tabIndex = 157});
  g.hidden({.name = "FTC_NB_41", .at = {779, 865}, .script = &FTC_NB_FTC_NB_41_Script});
  g.hidden({.name = "NSClaim", .at = {1, 865}, .script = &FTC_NB_NSClaim_Script});
  // New Brunswick
  rowName(g, 889, "New Brunswick . . .", "N. Brunswick");
  amount(g, rules, {.name = "FTC_NB_43", .at = {168, 889}, .copyOf = "S5.NBTaxableIncome", .tabIndex = 159});
  rate(g, {.name = "FTC_NB_44", .at = {255, 889}, .copyOf = "S366.NBRate", .tabIndex = 160});
  rate(g, {.name = "FTC_NB_45", .at = {342, 889}, .script = &FTC_NB_FTC_NB_45_Script, .tabIndex = 161});
  amount(g, rules, {.name = "FTC_NB_46", .at = {429, 889}, .script = &FTC_NB_FTC_NB_46_Script, .tabIndex = 162});
  rate(g, {.name = "FTC_NB_47", .at = {516, 889}, .script = &FTC_NB_FTC_NB_47_Script, .tabIndex = 163});
  amount(g, rules, {.name = "FTC_NB_48", .at = {603, 889}, .script = &FTC_NB_FTC_NB_48_Script, .tabIndex = 164});
  amount(g, rules, {.name = "FTC_NB_49", .at = {690, 889}, .script = &FTC_NB_FTC_NB_49_Script, .tabIndex = 165});
  g.hidden({.name = "FTC_NB_50", .at = {779, 889}, .script = &FTC_NB_FTC_NB_50_Script});
  g.hidden({.name = "NBClaim", .at = {1, 889}, .script = &FTC_NB_NBClaim_Script});
  // PEI
  rowName(g, 913, "PEI . . . . . . . . . . . . .", "IPE");
  amount(g, rules, {.name = "FTC_NB_52", .at = {168, 913}, .copyOf = "S5.PEITaxableIncome", .tabIndex = 167});
  rate(g, {.name = "FTC_NB_53", .at = {255, 913}, .copyOf = "S322.PEIRate", .tabIndex = 168});
  rate(g, {.name = "FTC_NB_54", .at = {342, 913}, .script = &FTC_NB_FTC_NB_54_Script, .tabIndex = 169});
  amount(g, rules, {.name = "FTC_NB_55", .at = {429, 913}, .script = &FTC_NB_FTC_NB_55_Script, .tabIndex = 170});
  rate(g, {.name = "FTC_NB_56", .at = {516, 913}, .script = &FTC_NB_FTC_NB_56_Script, .tabIndex = 171});
  amount(g, rules, {.name = "FTC_NB_57", .at = {603, 913}, .script = &FTC_NB_FTC_NB_57_Script, .tabIndex = 172});
  amount(g, rules, {.name = "FTC_NB_58", .at = {690, 913}, .script = &FTC_NB_FTC_NB_58_Script, .tabIndex = 173});
  g.hidden({.name = "FTC_NB_59", .at = {779, 913}, .script = &FTC_NB_FTC_NB_59_Script});
  g.hidden({.name = "PEIClaim", .at = {1, 913}, .script = &FTC_NB_PEIClaim_Script});
  // Quebec
  rowName(g, 937, "Quebec . . . . . . . . .", "Québec");
  amount(g, rules, {.name = "FTC_NB_61", .at = {168, 937}, .copyOf = "S5.QUETaxableIncome", .tabIndex = 175});
  rate(g, {.name = "FTC_NB_62", .at = {255, 937}, .script = &FTC_NB_FTC_NB_62_Script, .tabIndex = 176});
  rate(g, {.name = "FTC_NB_63", .at = {342, 937}, .script = &FTC_NB_FTC_NB_63_Script, .tabIndex = 177});
  amount(g, rules, {.name = "FTC_NB_64", .at = {429, 937}, .script = &FTC_NB_FTC_NB_64_Script, .tabIndex = 178});
  rate(g, {.name = "FTC_NB_65", .at = {516, 937}, .script = &FTC_NB_FTC_NB_65_Script, .tabIndex = 179});
  amount(g, rules, {.name = "FTC_NB_66", .at = {603, 937}, .script = &FTC_NB_FTC_NB_66_Script, .tabIndex = 180});
  amount(g, rules, {.name = "FTC_NB_67", .at = {690, 937}, .script = &FTC_NB_FTC_NB_67_Script, .tabIndex = 181});
  g.hidden({.name = "FTC_NB_68", .at = {779, 937}, .script = &FTC_NB_FTC_NB_68_Script});
  g.hidden({.name = "QCClaim", .at = {1, 937}, .script = &FTC_NB_QCClaim_Script});
  // Ontario
  rowName(g, 961, "Ontario . . . . . . . . . .", "Ontario");
  amount(g, rules, {.name = "FTC_NB_70", .at = {168, 961}, .copyOf = "S5.ONTaxableIncome", .tabIndex = 183});
  rate(g, {.name = "FTC_NB_71", .at = {255, 961}, .script = &FTC_NB_FTC_NB_71_Script, .tabIndex = 184});
  rate(g, {.name = "FTC_NB_72", .at = {342, 961}, .script = &FTC_NB_FTC_NB_72_Script, .tabIndex = 185});
  amount(g, rules, {.name = "FTC_NB_73", .at = {429, 961}, .script = &FTC_NB_FTC_NB_73_Script, .tabIndex = 186});
  rate(g, {.name = "FTC_NB_74", .at = {516, 961}, .script = &FTC_NB_FTC_NB_74_Script, .tabIndex = 187});
  amount(g, rules, {.name = "FTC_NB_75", .at = {603, 961}, .script = &FTC_NB_FTC_NB_75_Script, .tabIndex = 188});
  amount(g, rules, {.name = "FTC_NB_76", .at = {690, 961}, .script = &FTC_NB_FTC_NB_76_Script, .tabIndex = 189});
  g.hidden({.name = "FTC_NB_77", .at = {779, 961}, .script = &FTC_NB_FTC_NB_77_Script});
  g.hidden({.name = "ONTClaim", .at = {1, 961}, .script = &FTC_NB_ONTClaim_Script});
  // Manitoba
  rowName(g, 985, "Manitoba . . . . . . . .", "Manitoba");
  amount(g, rules, {.name = "FTC_NB_79", .at = {168, 985}, .copyOf = "S5.ManTaxableIncome", .tabIndex = 191});
  rate(g, {.name = "FTC_NB_80", .at = {255, 985}, .copyOf = "S383.MBHigherRate383", .tabIndex = 192});
  rate(g, {.name = "FTC_NB_81", .at = {342, 985}, .script = &FTC_NB_FTC_NB_81_Script, .tabIndex = 193});
  amount(g, rules, {.name = "FTC_NB_82", .at = {429, 985}, .script = &FTC_NB_FTC_NB_82_Script, .tabIndex = 194});
  rate(g, {.name = "FTC_NB_83", .at = {516, 985}, .script = &FTC_NB_FTC_NB_83_Script, .tabIndex = 195});
  amount(g, rules, {.name = "FTC_NB_84", .at = {603, 985}, .script = &FTC_NB_FTC_NB_84_Script, .tabIndex = 196});
  amount(g, rules, {.name = "FTC_NB_85", .at = {690, 985}, .script = &FTC_NB_FTC_NB_85_Script, .tabIndex = 197});
  g.hidden({.name = "FTC_NB_86", .at = {779, 985}, .script = &FTC_NB_FTC_NB_86_Script});
  g.hidden({.name = "ManClaim", .at = {1, 985}, .script = &FTC_NB_ManClaim_Script});
  // Saskatchewan
  rowName(g, 1009, "Saskatchewan . . . .", "Sask.");
  amount(g, rules, {.name = "FTC_NB_88", .at = {168, 1009}, .copyOf = "S5.SSKTaxableIncome", .tabIndex = 199});
  rate(g, {.name = "FTC_NB_89", .at = {255, 1009}, .copyOf = "S411.SaskRate", .tabIndex = 200});
  rate(g, {.name = "FTC_NB_90", .at = {342, 1009}, .script = &FTC_NB_FTC_NB_90_Script, .tabIndex = 201});
  amount(g, rules, {.name = "FTC_NB_91", .at = {429, 1009}, .script = &FTC_NB_FTC_NB_91_Script, .tabIndex = 202});
  rate(g, {.name = "FTC_NB_92", .at = {516, 1009}, .script = &FTC_NB_FTC_NB_92_Script, .tabIndex = 203});
  amount(g, rules, {.name = "FTC_NB_93", .at = {603, 1009}, .script = &FTC_NB_FTC_NB_93_Script, .tabIndex = 204});
  amount(g, rules, {.name = "FTC_NB_94", .at = {690, 1009}, .script = &FTC_NB_FTC_NB_94_Script, .tabIndex = 205});
  g.hidden({.name = "FTC_NB_95", .at = {779, 1009}, .script = &FTC_NB_FTC_NB_95_Script});
  g.hidden({.name = "SaskClaim", .at = {1, 1009}, .script = &FTC_NB_SaskClaim_Script});
  // Alberta
  rowName(g, 1033, "Alberta . . . . . . . . . .", "Alberta");
  amount(g, rules, {.name = "FTC_NB_97", .at = {168, 1033}, .copyOf = "S5.AlbTaxableIncome", .tabIndex = 207});
  rate(g, {.name = "FTC_NB_98", .at = {255, 1033}, .script = &FTC_NB_FTC_NB_98_Script, .tabIndex = 208});
  rate(g, {.name = "FTC_NB_99", .at = {342, 1033}, .script = &FTC_NB_FTC_NB_99_Script, .tabIndex = 209});
  amount(g, rules, {.name = "FTC_NB_100", .at = {429, 1033}, .script = &FTC_NB_FTC_NB_100_Script, .tabIndex = 210});
  rate(g, {.name = "FTC_NB_101", .at = {516, 1033}, .script = &FTC_NB_FTC_NB_101_Script, .tabIndex = 211});
  amount(g, rules, {.name = "FTC_NB_102", .at = {603, 1033}, .script = &FTC_NB_FTC_NB_102_Script, .tabIndex = 212});
  amount(g, rules, {.name = "FTC_NB_103", .at = {690, 1033}, .script = &FTC_NB_FTC_NB_103_Script, .tabIndex = 213});
  g.hidden({.name = "FTC_NB_104", .at = {779, 1033}, .script = &FTC_NB_FTC_NB_104_Script});
  g.hidden({.name = "ABClaim", .at = {1, 1033}, .script = &FTC_NB_ABClaim_Script});
  // BC
  rowName(g, 1057, "BC . . . . . . . . . . . . .", "C-B");
  amount(g, rules, {.name = "FTC_NB_106", .at = {168, 1057}, .copyOf = "S5.BCTaxableIncome", .tabIndex = 215});
  rate(g, {.name = "FTC_NB_107", .at = {255, 1057}, .script = &FTC_NB_FTC_NB_107_Script, .tabIndex = 216});
  rate(g, {.name = "FTC_NB_108", .at = {342, 1057}, .script = &FTC_NB_FTC_NB_108_Script, .tabIndex = 217});
  amount(g, rules, {.name = "FTC_NB_109", .at = {429, 1057}, .script = &FTC_NB_FTC_NB_109_Script, .tabIndex = 218});
  rate(g, {.name = "FTC_NB_110", .at = {516, 1057}, .script = &FTC_NB_FTC_NB_110_Script, .tabIndex = 219});
  amount(g, rules, {.name = "FTC_NB_111", .at = {603, 1057}, .script = &FTC_NB_FTC_NB_111_Script, .tabIndex = 220});
  amount(g, rules, {.name = "FTC_NB_112", .at = {690, 1057}, .script = &FTC_NB_FTC_NB_112_Script, .tabIndex = 221});
  g.hidden({.name = "FTC_NB_113", .at = {779, 1057}, .script = &FTC_NB_FTC_NB_113_Script});
  g.hidden({.name = "BCClaim", .at = {1, 1057}, .script = &FTC_NB_BCClaim_Script});
  // Yukon
  rowName(g, 1081, "Yukon . . . . . . . . . . .", "Yukon");
  amount(g, rules, {.name = "FTC_NB_115", .at = {168, 1081}, .copyOf = "S5.YUKTaxableIncome", .tabIndex = 223});
  rate(g, {.name = "FTC_NB_116", .at = {255, 1081}, .copyOf = "S443.YukRate", .tabIndex = 224});
  rate(g, {.name = "FTC_NB_117", .at = {342, 1081}, .script = &FTC_NB_FTC_NB_117_Script, .tabIndex = 225});
  amount(g, rules, {.name = "FTC_NB_118", .at = {429, 1081}, .script = &FTC_NB_FTC_NB_118_Script, .tabIndex = 226});
  rate(g, {.name = "FTC_NB_119", .at = {516, 1081}, .script = &FTC_NB_FTC_NB_119_Script, .tabIndex = 227});
  amount(g, rules, {.name = "FTC_NB_120", .at = {603, 1081}, .script = &FTC_NB_FTC_NB_120_Script, .tabIndex = 228});
  amount(g, rules, {.name = "FTC_NB_121", .at = {690, 1081}, .script = &FTC_NB_FTC_NB_121_Script, .tabIndex = 229});
  g.hidden({.name = "FTC_NB_122", .at = {779, 1081}, .script = &FTC_NB_FTC_NB_122_Script});
  g.hidden({.name = "YUKClaim", .at = {1, 1081}, .script = &FTC_NB_YUKClaim_Script});
  // Nunavut
  rowName(g, 1105, "Nunavut . . . . . . . . .", "Nunavut");
  amount(g, rules, {.name = "FTC_NB_124", .at = {168, 1105}, .copyOf = "S5.NUTaxableIncome", .tabIndex = 231});
  rate(g, {.name = "FTC_NB_125", .at = {255, 1105}, .copyOf = "S481.NvtRate", .tabIndex = 232});
  rate(g, {.name = "FTC_NB_126", .at = {342, 1105}, .script = &FTC_NB_FTC_NB_126_Script, .tabIndex = 233});
  amount(g, rules, {.name = "FTC_NB_127", .at = {429, 1105}, .script = &FTC_NB_FTC_NB_127_Script, .tabIndex = 234});
  rate(g, {.name = "FTC_NB_128", .at = {516, 1105}, .script = &FTC_NB_FTC_NB_128_Script, .tabIndex = 235});
  amount(g, rules, {.name = "FTC_NB_129", .at = {603, 1105}, .script = &FTC_NB_FTC_NB_129_Script, .tabIndex = 236});
  amount(g, rules, {.name = "FTC_NB_130", .at = {690, 1105}, .script = &FTC_NB_FTC_NB_130_Script, .tabIndex = 237});
  g.hidden({.name = "FTC_NB_131", .at = {779, 1105}, .script = &FTC_NB_FTC_NB_131_Script});
  g.hidden({.name = "NvtClaim", .at = {1, 1105}, .script = &FTC_NB_NvtClaim_Script});
  // NWT
  rowName(g, 1129, "NWT . . . . . . . . . . . .", "TN-O");
  amount(g, rules, {.name = "FTC_NB_133", .at = {168, 1129}, .copyOf = "S5.NWTTaxableIncome", .tabIndex = 239});
  rate(g, {.name = "FTC_NB_134", .at = {255, 1129}, .copyOf = "S461.NWTRate", .tabIndex = 240});
  rate(g, {.name = "FTC_NB_135", .at = {342, 1129}, .script = &FTC_NB_FTC_NB_135_Script, .tabIndex = 241});
  amount(g, rules, {.name = "FTC_NB_136", .at = {429, 1129}, .script = &FTC_NB_FTC_NB_136_Script, .tabIndex = 242});
  rate(g, {.name = "FTC_NB_137", .at = {516, 1129}, .script = &FTC_NB_FTC_NB_137_Script, .tabIndex = 243});
  amount(g, rules, {.name = "FTC_NB_138", .at = {603, 1129}, .script = &FTC_NB_FTC_NB_138_Script, .tabIndex = 244});
  amount(g, rules, {.name = "FTC_NB_139", .at = {690, 1129}, .script = &FTC_NB_FTC_NB_139_Script, .tabIndex = 245});
  g.hidden({.name = "FTC_NB_140", .at = {779, 1129}, .script = &FTC_NB_FTC_NB_140_Script});
  g.hidden({.name = "NWTClaim", .at = {1, 1129}, .script = &FTC_NB_NWTClaim_Script});
  g.hidden({.name = "SaskPFTC", .at = {1, 1129}, .script = &FTC_NB_SaskPFTC_Script});

  // --- Country totals and running totals.
  amount(g, rules, {.name = "FTC_NB_144", .at = {690, 1153}, .script = &FTC_NB_FTC_NB_144_Script, .tabIndex = 247});
  amount(g, rules, {.name = "FTC_NB_145", .at = {690, 1177}, .script = &FTC_NB_FTC_NB_145_Script, .tabIndex = 249});
  amount(g, rules, {.name = "TotalSection2012", .at = {690, 1201}, .script = &FTC_NB_TotalSection2012_Script, .tabIndex = 251});
  g.function({.name = "FTC_NB_150", .at = {738, 1201}, .script = &FTC_NB_FTC_NB_150_Script});
  g.function({.name = "seePageFunctionField56", .at = {779, 1201}, .script = &FTC_NB_seePageFunctionField56_Script});
  g.function({.name = "FTC_NB_151", .at = {738, 1229}, .script = &FTC_NB_FTC_NB_151_Script});
  g.function({.name = "seePageFunctionField57", .at = {779, 1229}, .script = &FTC_NB_seePageFunctionField57_Script});
  amount(g, rules, {.name = "FTC_NB_147", .at = {689, 1252}, .script = &FTC_NB_FTC_NB_147_Script, .tabIndex = 255});
  g.field({.name = "ProvNBFTC", .at = {689, 1276}, .size = {81, 16}, .script = &FTC_NB_ProvNBFTC_Script, .tabIndex = 257, .zeroSuppress = false,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});
  rules.push_back({689, 1276});
  g.hidden({.name = "BadNBFTC", .at = {1, 1276}, .script = &FTC_NB_BadNBFTC_Script});
  g.hidden({.name = "FTC_NB_154", .at = {1, 1296}, .script = &FTC_NB_FTC_NB_154_Script});

  // --- Version stamp and the rules under the amounts.
  g.field({.name = "FTC_NB_152", .at = {308, 1312}, .size = {200, 16}, .script = &FTC_NB_FTC_NB_152_Script, .tabIndex = 259,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  for (const At at : rules) g.line({.from = {at.x, at.y + 15}, .to = {at.x + 81, at.y + 15}});
  return g.page();
}

}  // namespace sabrenix
