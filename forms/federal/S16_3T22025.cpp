// Schedule 16, page 3, "S16 Patronage 3": Part 5, the income from an active
// business carried on in Canada after the patronage dividend deduction.
#include "federal/S16_3T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S16_3T22025;

namespace {

constexpr int kAmountX = 662;
constexpr int kTextX = 56;

// One amount line: its text, its field (an entry when it has no script), its
// line number and its amount letter.
struct AmountLine {
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  int textY;
  int textHeight;
  std::string_view field;
  morvane::ScriptFn script;
  int y;
  int tabIndex;
  std::string_view numberLabel;
  std::string_view number;
  std::string_view letter;
};

// A heading or instruction without an amount.
struct Heading {
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  int y;
  bool bold;
};

// clang-format off
constexpr AmountLine kLines[] = {
  { "S16_3_33", "Active business income (ABI) before patronage dividend deduction",
                "Revenu d'une entreprise exploitée activement avant la déduction pour ristournes", 149, 15,
    "S16Line118", &S::S16_3_S16Line118_Script, 149, 12, "S16_3_34", "118", "W" },
  { "S16_3_36", "If amount W is equal to amount D in Part 1, enter the patronage dividend deduction from line Q in Part 3",
                "le montant de la déduction pour ristournes de la ligne 116 à la ligne R", 173, 15,
    "S16_3_3", &S::S16_3_S16_3_3_Script, 173, 15, "", "", "X" },
  { "S16_3_40", "Total patronage dividends (paid to all customers) attributable to the ABI (amount C from Part 1)",
                "attribuées au REEAC", 221, 15, "S16Line119", &S::S16_3_S16Line119_Script, 221, 20, "S16_3_41", "119", "Y" },
  { "S16_3_48", "Patronage dividends credited to non-member customers of the year and attributable to income earned from an active business (amount from line 104 in Part 1)",
                "Plus : répartition attribuée aux clients non membres de l'année, tirée d'une entreprise exploitée activement", 320, 32,
    "S16Line120", nullptr, 337, 34, "S16_3_49", "120", "AA" },
  { "S16_3_50", "Total (amount Z plus amount AA)", "Total", 360, 15, "S16_3_8", &S::S16_3_S16_3_8_Script, 360, 37, "", "", "BB" },
  { "S16_3_54", "Patronage dividend deduction for current-year payments (enter amount Y or amount BB, whichever is less)",
                "Déduction pour paiements de l'année (le moins élevé de la ligne 119 et du montant BB)", 396, 32,
    "S16Line121", &S::S16_3_S16Line121_Script, 412, 41, "S16_3_55", "121", "CC" },
  { "S16_3_57", "ABI attributable to member customer business (amount Z)",
                "REEAC attribuable aux transactions avec clients membres (montant Z)", 473, 15,
    "S16_3_10", &S::S16_3_S16_3_10_Script, 473, 45, "", "", "DD" },
  { "S16_3_58", "Less:  Amount CC minus amount AA", "Moins : ligne 121 moins ligne 120", 497, 15,
    "S16_3_11", &S::S16_3_S16_3_11_Script, 497, 48, "", "", "EE" },
  { "seeLabel914", "Total (amount DD minus amount EE)", "Total", 521, 15, "S16_3_12", &S::S16_3_S16_3_12_Script, 521, 51, "", "", "FF" },
  { "S16_3_61", "Portion of amount carried forward that relates to the active business carried on in Canada",
                "Fraction du report qui se rapporte à l'entreprise exploitée activement au Canada", 547, 15,
    "S16Line122", nullptr, 551, 55, "S16_3_62", "122", "GG" },
  { "S16_3_64", "Amount carried forward that is deductible in the current year (enter amount FF or amount GG, whichever is less)",
                "Report déductible dans l'année (le moins élevé du montant FF et de la ligne 122)", 569, 32,
    "S16Line123", &S::S16_3_S16Line123_Script, 585, 59, "S16_3_65", "123", "HH" },
  { "S16_3_66", "Total of amounts CC and HH", "Total des montants des lignes 121 et 123", 609, 15,
    "S16_3_15", &S::S16_3_S16_3_15_Script, 609, 62, "", "", "II" },
  { "S16_3_68", "Patronage dividend deduction (amount X or amount II, whichever applies)",
                "Déduction pour ristournes (montant X ou II, selon le cas)", 633, 15,
    "ABIPatronage", &S::S16_3_ABIPatronage_Script, 633, 65, "", "", "JJ" },
  { "S16_3_71", "(amount W minus amount JJ, whichever applies) ", "(montant de la ligne 118 moins montant JJ)", 690, 15,
    "ABIPostPatronage", &S::S16_3_ABIPostPatronage_Script, 690, 70, "S16_3_72", "124", "KK" },
};

constexpr Heading kHeadings[] = {
  { "S16_3_38", "If the amount W is different from the amount D, complete the following:",
                "Si le montant de la ligne 118 est différent de la ligne 112, effectuer le calcul suivant :", 199, false },
  { "S16_3_42", "ABI attributable to member customer business:", "REEAC attribuable aux transactions avec des clients membres : ", 266, true },
  { "S16_3_56", "Deduction for amounts carried forward:", "Déduction pour les montants reportés des années précédentes :", 450, true },
  { "S16_3_70", "Income from active business carried on in Canada:", "Revenu d'une entreprise exploitée activement au Canada ", 666, true },
  { "S16_3_73", "(Enter amount from line KK on line 400 of the T2 return.)",
                "(Inscrire le montant de la ligne 124 à la ligne 400 de la déclaration T2)", 714, false },
};
// clang-format on

void amountLines(PageBuilder& g) {
  for (const AmountLine& line : kLines) {
    g.label({.name = line.label, .at = {kTextX, line.textY}, .size = {560, line.textHeight}, .text = line.text, .frText = line.frText});
    if (line.script == nullptr) {
      g.field({.name = line.field, .at = {kAmountX, line.y}, .size = {81, 16}, .tabIndex = line.tabIndex, .mesh = true,
               .format = Formats::CurrencyFormatter1()});
    } else {
      g.field({.name = line.field, .at = {kAmountX, line.y}, .size = {81, 16}, .script = line.script, .tabIndex = line.tabIndex,
               .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
    }
    if (!line.number.empty()) {
      g.label({.name = line.numberLabel, .at = {627, line.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
               .text = line.number, .frText = line.number, .hAlign = 3});
    }
    g.label({.at = {746, line.y}, .size = {25, 15}, .text = line.letter, .frText = line.letter});
    g.line({.from = {kAmountX, line.y + 15}, .to = {kAmountX + 81, line.y + 15}});
  }
  for (const Heading& heading : kHeadings) {
    g.label({.name = heading.label, .at = {kTextX, heading.y}, .size = {600, 15}, .font = heading.bold ? Fonts::Font2() : Fonts::Font3(),
             .text = heading.text, .frText = heading.frText});
  }
}

// Row Z: percentage a of amount W.
void amountZ(PageBuilder& g) {
  g.label({.name = "S16_3_43", .at = {kTextX, 290}, .size = {150, 15}, .text = "Percentage a from Part 1", .frText = "Pourcentage a"});
  g.field({.name = "S16_3_5", .at = {213, 290}, .size = {81, 16}, .script = &S::S16_3_S16_3_5_Script, .tabIndex = 26, .zeroSuppress = false,
           .hAlign = 2, .vAlign = 3, .mesh = true, .format = Formats::PercentFormatter4()});
  g.label({.name = "S16_3_44", .at = {300, 290}, .size = {135, 15}, .text = "x        Amount W", .frText = "x Montant de la ligne 118"});
  g.field({.name = "seeCalc541", .at = {439, 289}, .size = {81, 16}, .script = &S::S16_3_seeCalc541_Script, .tabIndex = 28, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16_3_6", .at = {kAmountX, 289}, .size = {81, 16}, .script = &S::S16_3_S16_3_6_Script, .tabIndex = 29, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.label({.at = {746, 289}, .size = {25, 15}, .text = "Z", .frText = "Z"});
  g.line({.from = {439, 304}, .to = {520, 304}});
  g.line({.from = {kAmountX, 304}, .to = {kAmountX + 81, 304}});
  g.label({.name = "S16_3_46", .at = {kTextX, 314}, .size = {40, 15}, .text = "Add: ", .frText = "Plus : "});
}

}  // namespace

morvane::Page* S16_3T22025::S16_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S16_3_21", .Name = "S16_3", .Title = "S16 Patronage 3", .FTitle = "A16 Ristournes 3",
                      .Tooltip = "S16 Patronage 3", .FTooltip = "A16 Ristournes 3"});
  g.hidden({.name = "S16_3_21", .at = {1, 5}, .script = &S::S16_3_S16_3_21_Script});
  g.label({.name = "seeLabel907", .at = {621, 24}, .size = {145, 15}, .font = Fonts::Font12(), .text = "Protected B when completed",
           .frText = "Annexe 16", .hAlign = 3});
  g.scriptLabel({.name = "S16_3_22", .at = {48, 39}, .size = {380, 15}, .text = "{0}", .frText = "Raison sociale : {0}",
                 .script = &S::S16_3_S16_3_22_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S16_3_23", .at = {440, 39}, .size = {150, 15}, .text = "BN: {0}", .frText = "NE : {0}", .hAlign = 2,
                 .script = &S::S16_3_S16_3_23_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S16_3_24", .at = {620, 39}, .size = {150, 15}, .text = "Year end: {0}", .frText = "Année : {0}", .hAlign = 3,
                 .script = &S::S16_3_S16_3_24_Script, .format = Formats::DefaultFormatter1()});
  g.box({.at = {49, 75}, .size = {725, 670}, .caption = "Part 5 - Calculation of income from an active business carried on in Canada (ABI)",
         .frCaption = "Section 5 - Revenu d'une entreprise exploitée activement au Canada"});
  g.label({.name = "S16_3_31", .at = {kTextX, 105}, .size = {640, 32},
           .text = "Is active business income before the patronage dividend deduction, different from net income before the patronage dividend deduction?",
           .frText = "Le revenu d'entreprise exploitée activement avant la déduction est-il différent du revenu net avant la déduction pour ristournes?"});
  g.check({.name = "UseABIPostPatronage", .at = {721, 117}, .size = {21, 16}, .script = &S::S16_3_UseABIPostPatronage_Script, .tabIndex = 9});
  amountLines(g);
  amountZ(g);
  g.label({.name = "S16_3_75", .at = {48, 1017}, .size = {159, 15}, .font = Fonts::Font7(), .text = "Orvanta T2 SCH (16) E (15)",
           .frText = "Orvanta T2S(16) F (09)"});
  g.field({.name = "S16_3_18", .at = {304, 1017}, .size = {190, 16}, .font = Fonts::Font7(), .script = &S::S16_3_S16_3_18_Script,
           .tabIndex = 74, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "S16_3_76", .at = {701, 1017}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 3 of 3",
           .frText = "Page 3 de 3", .hAlign = 3});
  return g.page();
}

}  // namespace sabrenix
