// Schedule 16, page 2, "S16 Patronage 2": Part 3 (the deduction for the
// year's payments and for amounts carried forward) and Part 4 (the balance
// carried forward), each line a text, an amount and its line number.
#include "federal/S16_2T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S16_2T22025;

namespace {

constexpr int kInnerX = 528;
constexpr int kOuterX = 670;
constexpr int kTextX = 56;

// One amount line: its text, its field (an entry when it has no script) and
// the line number boxed left of the outer column.
struct AmountLine {
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  int y;
  int textHeight;
  std::string_view field;
  morvane::ScriptFn script;
  int x;
  int tabIndex;
  std::string_view numberLabel;
  std::string_view number;
};

// A section head.
struct SectionHead {
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  int y;
};

// clang-format off
constexpr AmountLine kLines[] = {
  { "S16_2_36", "Total patronage dividends paid to all customers (amount I of Part 2, or amount C of Part 1)",
                "Total des ristournes payées à tous les clients (montant I de la section 2 ou C de la section 1)",
                142, 15, "PatronageK", &S::S16_2_PatronageK_Script, kOuterX, 13, "", "" },
  { "S16_2_40", "Income attributable to member customer business (amount c from part 1)",
                "Revenu attribuable aux transactions avec des clients membres (montant c)",
                202, 15, "S16_2_2", &S::S16_2_S16_2_2_Script, kInnerX, 18, "", "" },
  { "S16_2_42", "Add: Patronage dividends credited to non-member customers of the year (amount from line 104 in Part 1) ",
                "Plus : ristournes attribuées aux clients non membres de l'année (ligne 104) ",
                226, 32, "S16_2_3", &S::S16_2_S16_2_3_Script, kInnerX, 22, "", "" },
  { "S16_2_46", "Total ( amount d plus amount e )", "Total des montants d et e",
                266, 15, "S16_2_4", &S::S16_2_S16_2_4_Script, kInnerX, 25, "", "" },
  { "S16_2_48", "Enter amount J or amount f, whichever is less", "Inscrire le moins élevé du montant J et du montant f",
                290, 15, "PatronageO", &S::S16_2_PatronageO_Script, kInnerX, 28, "", "" },
  { "S16_2_50", "Patronage dividend deduction for current year payments", "Déduction pour ristournes pour paiements de l'année",
                314, 15, "S16Line113", &S::S16_2_S16Line113_Script, kOuterX, 33, "S16_2_51", "113" },
  { "S16_2_54", "Balance of undeducted amounts carried forward from previous year", "Solde des montants non déduits reportés d'une année précédente",
                362, 15, "S16Line114", nullptr, kOuterX, 39, "S16_2_55", "114" },
  { "S16_2_56", "Add: Undeducted amounts transferred on amalgamation or wind-up of a subsidiary",
                "Plus : montants non déduits transférés lors d'une fusion ou liquidation",
                386, 15, "S16_2_8", nullptr, kOuterX, 43, "S16_2_57", "130" },
  { "S16_2_58", "Total (amount L plus  amount M)", "Total des lignes 114 et 130",
                410, 15, "S16_2_9", &S::S16_2_S16_2_9_Script, kOuterX, 47, "", "" },
  { "S16_2_61", "Income attributable to member customer business (amount c from Part 1)",
                "Revenu attribuable aux transactions avec clients membres (montant c)",
                434, 15, "S16_2_10", &S::S16_2_S16_2_10_Script, kInnerX, 50, "", "" },
  { "S16_2_62", "Less: Amount K minus amount from line 104", "Moins : ligne 113 moins ligne 104",
                458, 15, "S16_2_11", &S::S16_2_S16_2_11_Script, kInnerX, 53, "", "" },
  { "seeLabel901", "Total (amount h minus amount i )", "Total (montant h moins montant i)",
                482, 15, "S16_2_12", &S::S16_2_S16_2_12_Script, kInnerX, 56, "", "" },
  { "S16_2_63", "Amount O", "Montant O",
                506, 15, "S16_2_13", &S::S16_2_S16_2_13_Script, kOuterX, 58, "", "" },
  { "S16_2_66", "Portion of amount carried forward that is deductible in the current year (amount N or amount O, whichever is less)",
                "Fraction du report déductible dans l'année courante (le moins élevé du montant N et du montant O)",
                530, 32, "S16Line115", &S::S16_2_S16Line115_Script, kOuterX, 63, "S16_2_67", "115" },
  { "S16_2_71", "Patronage dividend deduction (amount K plus amount P): enter on line 416 of Schedule 1",
                "Déduction pour ristournes (lignes 113 et 115) : à la ligne 416 de l'annexe 1",
                594, 15, "S16Line116", &S::S16_2_S16Line116_Script, kOuterX, 69, "S16_2_70", "116" },
  { "S16_2_75", "Amount from line N ", "Solde reporté d'une année d'imposition antérieure",
                690, 15, "S16_2_18", &S::S16_2_S16_2_18_Script, kOuterX, 74, "", "" },
  { "S16_2_77", "Deduct: Portion of carry-forward deducted in the current tax year (amount from line P)",
                "Moins : fraction du report déduite dans l'année courante (ligne 115)",
                714, 15, "S16_2_19", &S::S16_2_S16_2_19_Script, kOuterX, 77, "", "" },
  { "S16_2_78", "Subtotal (amount R minus amount S)", "Montant net",
                738, 15, "S16_2_20", &S::S16_2_S16_2_20_Script, kOuterX, 80, "", "" },
  { "S16_2_80", "Add: Portion of current-year payments eligible for carryforward (amount J minus amount K)",
                "Plus : fraction non déduite des paiements de l'année (montant J moins ligne 113)",
                762, 15, "S16_2_21", &S::S16_2_S16_2_21_Script, kOuterX, 83, "", "" },
  { "S16_2_83", "Balance of patronage dividends available for carry-forward",
                "Solde des ristournes disponible pour report aux années suivantes",
                802, 15, "CFPatronage", &S::S16_2_CFPatronage_Script, kOuterX, 88, "S16_2_84", "117" },
};

// The letter right of an amount line's field; the French page letters its
// amounts differently.
struct AmountLetter {
  std::string_view field;
  std::string_view label;
  std::string_view letter;
  std::string_view frLetter;
};

constexpr AmountLetter kLetters[] = {
  { "PatronageK", "S16_2_37", "J", "K" },   { "S16_2_2", "S16_2_41", "d", "L" },      { "S16_2_3", "S16_2_45", "e", "M" },
  { "S16_2_4", "S16_2_47", "f", "N" },      { "PatronageO", "S16_2_49", "g", "O" },   { "S16Line113", "seeLabel896", "K", "K" },
  { "S16Line114", "seeLabel897", "L", "K" }, { "S16_2_8", "seeLabel898", "M", "K" },   { "S16_2_9", "S16_2_59", "N", "P" },
  { "S16_2_10", "seeLabel899", "h", "O" },  { "S16_2_11", "seeLabel900", "i", "O" },  { "S16_2_13", "S16_2_64", "O", "Q" },
  { "S16Line115", "seeLabel902", "P", "Q" }, { "S16Line116", "S16_2_76", "Q", "R" },  { "S16_2_18", "S16_2_79", "R", "S" },
  { "S16_2_19", "S16_2_81", "S", "T" },     { "S16_2_20", "seeLabel903", "T", "T" },  { "S16_2_21", "seeLabel904", "U", "T" },
  { "CFPatronage", "seeLabel906", "V", "T" },
};

constexpr SectionHead kHeads[] = {
  { "S16_2_33", "1.  Deduction for current year payments:", "1. Déduction pour les paiements de l'année :", 100 },
  { "S16_2_38", "If you answered yes at line 200 in Part 1, enter amount J at line K. Otherwise:",
                "Si la réponse à la ligne 200 est oui, inscrire le montant J à la ligne 113. Sinon :", 174 },
  { "S16_2_52", "2.  Deduction for amounts carried forward:", "2.  Déduction pour montants reportés des années précédentes :", 338 },
  { "S16_2_68", "3.  Patronage dividend deduction:", "3. Déduction pour ristournes :", 570 },
};
// clang-format on

void amountLines(PageBuilder& g) {
  for (const AmountLine& line : kLines) {
    const int width = line.x == kInnerX ? kInnerX - kTextX - 8 : kOuterX - kTextX - 40;
    g.label({.name = line.label, .at = {kTextX, line.y}, .size = {width, line.textHeight}, .text = line.text, .frText = line.frText});
    const int fieldY = line.y + line.textHeight - 15;
    if (line.script == nullptr) {
      g.field({.name = line.field, .at = {line.x, fieldY}, .size = {81, 16}, .tabIndex = line.tabIndex, .mesh = true,
               .format = Formats::CurrencyFormatter1()});
    } else {
      g.field({.name = line.field, .at = {line.x, fieldY}, .size = {81, 16}, .script = line.script, .tabIndex = line.tabIndex,
               .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter2()});
    }
    if (!line.number.empty()) {
      g.label({.name = line.numberLabel, .at = {kOuterX - 34, fieldY}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
               .text = line.number, .frText = line.number, .hAlign = 3});
    }
    g.line({.from = {line.x, fieldY + 15}, .to = {line.x + 81, fieldY + 15}});
    for (const AmountLetter& l : kLetters) {
      if (l.field != line.field) continue;
      g.label({.name = l.label, .at = {line.x == kInnerX ? 615 : 754, fieldY}, .size = {15, 15}, .text = l.letter, .frText = l.frLetter});
    }
  }
  for (const SectionHead& head : kHeads) {
    g.label({.name = head.label, .at = {kTextX, head.y}, .size = {700, 15}, .font = Fonts::Font2(), .text = head.text, .frText = head.frText});
  }
}

}  // namespace

morvane::Page* S16_2T22025::S16_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S16_2_24", .Name = "S16_2", .Title = "S16 Patronage 2", .FTitle = "A16 Ristournes 2",
                      .Tooltip = "S16 Patronage 2", .FTooltip = "A16 Ristournes 2"});
  g.function({.name = "S16_2_16", .at = {1, 5}, .script = &S::S16_2_S16_2_16_Script});
  g.hidden({.name = "Patronage", .at = {1, 22}, .script = &S::S16_2_Patronage_Script});
  g.label({.name = "seeLabel895", .at = {626, 22}, .size = {145, 15}, .font = Fonts::Font12(), .text = "Protected B when completed",
           .frText = "Annexe 16", .hAlign = 3});
  g.hidden({.name = "S16_2_24", .at = {1, 39}, .script = &S::S16_2_S16_2_24_Script});
  g.scriptLabel({.name = "S16_2_25", .at = {49, 39}, .size = {380, 15}, .text = "{0}", .frText = "Raison sociale : {0}",
                 .script = &S::S16_2_S16_2_25_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S16_2_26", .at = {440, 40}, .size = {150, 15}, .text = "BN: {0}", .frText = "NE : {0}", .hAlign = 2,
                 .script = &S::S16_2_S16_2_26_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S16_2_27", .at = {620, 40}, .size = {150, 15}, .text = "Year end: {0}", .frText = "Année : {0}", .hAlign = 3,
                 .script = &S::S16_2_S16_2_27_Script, .format = Formats::DefaultFormatter1()});
  g.box({.at = {47, 62}, .size = {725, 575}, .caption = "Part 3 - Calculation of patronage dividend deduction",
         .frCaption = "Section 3 - Calcul de la déduction pour ristournes"});
  g.box({.at = {47, 661}, .size = {725, 183}, .caption = "Part 4 - Patronage dividends carried forward",
         .frCaption = "Section 4 - Ristournes reportées"});
  amountLines(g);
  g.label({.name = "S16_2_86", .at = {49, 1017}, .size = {160, 15}, .font = Fonts::Font7(), .text = "Orvanta T2 SCH (16) E (15)",
           .frText = "Orvanta T2S(16) F (09)"});
  g.field({.name = "S16_2_23", .at = {293, 1016}, .size = {244, 16}, .font = Fonts::Font7(), .script = &S::S16_2_S16_2_23_Script,
           .tabIndex = 91, .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "S16_2_87", .at = {702, 1016}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 2 of 3",
           .frText = "Page 2 de 3", .hAlign = 3});
  return g.page();
}

}  // namespace sabrenix
