// Schedule 141, page 2: Part 4 continued (impairment and fair value changes
// with their amounts, financial instruments, adjustments to opening equity)
// and Part 5 (the person who prepared the T2 return).
#include "federal/S141_2T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S141_2T22025;

namespace {

// A yes/no row: question, line number, Yes and No labels and boxes.
struct YesNoRow {
  int y;
  int questionY;
  int questionHeight;
  std::string_view question;
  std::string_view text;
  std::string_view frText;
  std::string_view lineLabel;
  int lineX;
  std::string_view line;
  std::string_view yesLabel;
  std::string_view noLabel;
  std::string_view yesBox;
  int yesTab;
  std::string_view noBox;
  morvane::ScriptFn noScript;
  int noTab;
};

// An amount row of line 200: the asset and its net income and OCI amounts
// (an empty OCI name for none).
struct AmountRow {
  int y;
  int ociY;
  std::string_view asset;
  std::string_view text;
  std::string_view frText;
  std::string_view incomeLabel;
  std::string_view incomeLine;
  std::string_view income;
  int incomeTab;
  std::string_view ociLabel;
  std::string_view ociLine;
  std::string_view oci;
  int ociTab;
};

// A Part 5 option.
struct OptionRow {
  int y;
  int vAlign;
  std::string_view label;
  std::string_view text;
  std::string_view frText;
  std::string_view lineLabel;
  std::string_view line;
  std::string_view box;
  int tab;
};

// clang-format off
constexpr YesNoRow kLine200[] = { { 139, 104, 59, "seeLabel213",
  "In any of the following assets, was an amount recognized in net income or other comprehensive income (OCI) as a result of an impairment loss in the tax year, a reversal of an impairment loss recognized in a previous tax year, or a change in fair value during the tax year?  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . ",
  "Pour l'un des biens suivants, un montant a-t-il été constaté dans le revenu net ou dans les autres éléments du résultat étendu (AERE) en raison d'une perte de valeur dans l'année d'imposition, d'une reprise d'une perte de valeur constatée dans une année antérieure ou d'une variation de la juste valeur durant l'année?",
  "seeLabel214", 574, "200", "seeLabel215", "seeLabel216", "S141200Y", 7, "S141200N", &S::S141_2_S141200N_Script, 9 } };

constexpr YesNoRow kInstrumentRows[] = {
  { 443, 437, 30, "seeLabel238", "Did the corporation derecognize any financial instrument(s) during the tax year (other than trade receivables)?  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
    "La société a-t-elle décomptabilisé des instruments financiers durant l'année (autres que des créances clients)?", "seeLabel239", 579, "250", "seeLabel240", "seeLabel241", "S141250Y", 45, "S141250N", &S::S141_2_S141250N_Script, 47 },
  { 467, 467, 16, "seeLabel242", "Did the corporation apply hedge accounting during the tax year?  . . . . . . . . . . . . . . . . . . . . . . .",
    "La société a-t-elle appliqué la comptabilité de couverture durant l'année?", "seeLabel243", 579, "255", "seeLabel244", "seeLabel245", "S141255Y", 51, "S141255N", &S::S141_2_S141255N_Script, 53 },
  { 491, 491, 16, "seeLabel246", "Did the corporation discontinue hedge accounting during the tax year?  . . . . . . . . . . . . . . . . . .",
    "La société a-t-elle cessé d'appliquer la comptabilité de couverture durant l'année?", "seeLabel247", 579, "260", "seeLabel248", "seeLabel249", "S141260Y", 57, "S141260N", &S::S141_2_S141260N_Script, 59 },
};

constexpr YesNoRow kLine265[] = { { 588, 565, 48, "seeLabel250",
  "Was an amount included in the opening balance of retained earnings or equity, in order to correct an error, to recognize a change in accounting policy, or to adopt a new accounting standard in the current tax year? . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .",
  "Un montant a-t-il été inclus dans le solde d'ouverture des bénéfices non répartis ou des capitaux propres pour corriger une erreur, constater une modification de convention comptable ou adopter une nouvelle norme comptable dans l'année?",
  "seeLabel251", 579, "265", "seeLabel252", "seeLabel253", "S141265Y", 64, "S141265N", &S::S141_2_S141265N_Script, 66 } };

constexpr AmountRow kAmountRows[] = {
  { 244, 244, "seeLabel221", "Property, plant, and equipment . . . . . . . . . . . . . . . . .", "Immobilisations corporelles", "seeLabel227", "210", "S141Line210", 17, "seeLabel233", "211", "S141Line211", 19 },
  { 268, 269, "seeLabel222", "Intangible assets . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Immobilisations incorporelles", "seeLabel228", "215", "S141Line215", 22, "seeLabel234", "216", "S141Line216", 24 },
  { 292, 292, "seeLabel223", "Investment property . . . . . . . . . . . . . . . . . . . . . . . . . .", "Immeubles de placement", "seeLabel229", "220", "S141Line220", 27, "", "", "", 0 },
  { 316, 316, "seeLabel224", "Biological assets . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Actifs biologiques", "seeLabel230", "225", "S141Line225", 30, "", "", "", 0 },
  { 340, 340, "seeLabel219", "Financial instruments . . . . . . . . . . . . . . . . . . . . . . . . .", "Instruments financiers", "seeLabel231", "230", "S141Line230", 33, "seeLabel235", "231", "S141Line231", 35 },
  { 364, 365, "seeLabel220", "Other . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Autres", "seeLabel232", "235", "S141Line235", 38, "seeLabel236", "236", "S141Line236", 40 },
};

constexpr OptionRow kOptions[] = {
  { 792, 2, "S141_104", "Prepared the T2 return and the financial information contained therein  . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "A préparé la déclaration T2 et l'information financière qu'elle contient", "seeLabel1788", "310", "S141_310", 72 },
  { 816, 3, "S141_106", "The client provided the financial statements . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Le client a fourni les états financiers", "seeLabel1787", "311", "S141_311", 75 },
  { 838, 3, "seeLabel1790", "The client provided a trial balance . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Le client a fourni une balance de vérification", "seeLabel1786", "312", "S141_312", 78 },
  { 862, 3, "seeLabel1791", "The client provided a general ledger . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", "Le client a fourni un grand livre général", "seeLabel1785", "313", "S141_313", 81 },
};
// clang-format on

void yesNoRow(PageBuilder& g, const YesNoRow& row) {
  g.label({.name = row.question, .at = {57, row.questionY}, .size = {514, row.questionHeight}, .text = row.text, .frText = row.frText,
           .vAlign = row.questionHeight > 16 ? 3 : 2});
  g.label({.name = row.lineLabel, .at = {row.lineX, row.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
           .text = row.line, .frText = row.line, .hAlign = 3});
  g.label({.name = row.yesLabel, .at = {617, row.y}, .size = {41, 16}, .text = "Yes", .frText = "OUI", .hAlign = 3});
  g.check({.name = row.yesBox, .at = {666, row.y}, .tabIndex = row.yesTab, .dataEntry = true, .calculated = false});
  g.label({.name = row.noLabel, .at = {699, row.y}, .size = {35, 16}, .text = "No", .frText = "NON", .hAlign = 3});
  g.check({.name = row.noBox, .at = {742, row.y}, .script = row.noScript, .tabIndex = row.noTab});
}

void impairment(PageBuilder& g) {
  g.label({.name = "seeLabel885", .at = {622, 24}, .size = {148, 22}, .font = Fonts::Font36(), .text = "Protected B when complete",
           .frText = "Protégé B une fois rempli", .hAlign = 3});
  g.box({.at = {47, 48}, .size = {722, 613}, .caption = "Part 4 \u2013 Other information (continued)", .frCaption = ""});
  g.label({.name = "seeLabel217", .at = {57, 76}, .size = {300, 16}, .font = Fonts::Font4(), .text = "Impairment and fair value changes",
           .frText = "Pertes de valeur et variations de la juste valeur"});
  for (const YesNoRow& row : kLine200) yesNoRow(g, row);
  g.label({.name = "seeLabel225", .at = {402, 189}, .size = {127, 31}, .font = Fonts::Font2(), .text = "In net income\nIncrease (decrease)",
           .frText = "Revenu net\nHausse (baisse)", .hAlign = 2});
  g.label({.name = "seeLabel226", .at = {594, 189}, .size = {128, 31}, .font = Fonts::Font2(), .text = "In OCI\nIncrease (decrease)",
           .frText = "AERE\nHausse (baisse)", .hAlign = 2});
  g.label({.name = "seeLabel218", .at = {57, 209}, .size = {300, 16}, .text = "If yes, enter the amount recognized:",
           .frText = "Si oui, indiquez le montant constaté :"});
  for (const AmountRow& row : kAmountRows) {
    g.label({.name = row.asset, .at = {90, row.y}, .size = {289, 16}, .text = row.text, .frText = row.frText});
    g.label({.name = row.incomeLabel, .at = {381, row.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
             .text = row.incomeLine, .frText = row.incomeLine, .hAlign = 3});
    g.field({.name = row.income, .at = {413, row.y}, .size = {116, 16}, .font = Fonts::Font1(), .tabIndex = row.incomeTab,
             .mesh = true, .format = Formats::CurrencyFormatter20()});
    if (row.oci.empty()) continue;
    g.label({.name = row.ociLabel, .at = {574, row.ociY}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
             .text = row.ociLine, .frText = row.ociLine, .hAlign = 3});
    g.field({.name = row.oci, .at = {606, row.ociY}, .size = {116, 16}, .font = Fonts::Font1(), .tabIndex = row.ociTab,
             .mesh = true, .format = Formats::CurrencyFormatter20()});
  }
}

void instrumentsAndEquity(PageBuilder& g) {
  g.label({.name = "seeLabel237", .at = {57, 404}, .size = {300, 16}, .font = Fonts::Font4(), .text = "Financial instruments",
           .frText = "Instruments financiers"});
  for (const YesNoRow& row : kInstrumentRows) yesNoRow(g, row);
  g.label({.name = "seeLabel254", .at = {57, 531}, .size = {300, 16}, .font = Fonts::Font4(), .text = "Adjustments to opening equity",
           .frText = "Redressements des capitaux propres d'ouverture"});
  for (const YesNoRow& row : kLine265) yesNoRow(g, row);
  g.label({.name = "seeLabel255", .at = {57, 623}, .size = {520, 16}, .text = "If yes, you have to maintain a separate reconciliation.",
           .frText = "Si oui, vous devez tenir un rapprochement distinct."});
}

void partFive(PageBuilder& g) {
  g.box({.at = {48, 688}, .size = {723, 235}, .caption = "Part 5 \u2013Information on the person who prepared the T2 return", .frCaption = ""});
  g.label({.name = "S141_100", .at = {57, 724}, .size = {675, 44},
           .text = "If the person who prepared the T2 return has a professional designation in accounting but is not the person "
                   "identified in Part 1, choose all of the following options that apply:",
           .frText = "Si vous avez un titre professionnel et vous n'êtes pas le comptable rattaché aux états  financiers dans la "
                     "partie 1 ci-dessus, choisissez une des options suivantes. "});
  for (const OptionRow& option : kOptions) {
    g.label({.name = option.label, .at = {58, option.y}, .size = {600, 16}, .text = option.text, .frText = option.frText,
             .vAlign = option.vAlign});
    g.label({.name = option.lineLabel, .at = {682, option.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true,
             .text = option.line, .frText = option.line, .hAlign = 2});
    g.check({.name = option.box, .at = {722, option.y}, .tabIndex = option.tab, .dataEntry = true, .calculated = false});
  }
  g.label({.name = "seeLabel1789", .at = {58, 890}, .size = {135, 16}, .text = "Other (please specify)", .frText = "Autre (précisez)"});
  g.label({.name = "seeLabel1784", .at = {196, 890}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "314",
           .frText = "314", .hAlign = 2});
  g.field({.name = "S141_314", .at = {233, 890}, .size = {472, 16}, .font = Fonts::Font1(), .tabIndex = 84, .zeroSuppress = false,
           .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
}

void footer(PageBuilder& g) {
  g.hidden({.name = "Print_S141_2", .at = {737, 985}, .size = {30, 19}, .script = &S::S141_2_Print_S141_2_Script});
  g.label({.name = "seeLabel257", .at = {47, 1019}, .size = {111, 15}, .font = Fonts::Font7(), .text = "T2 SCH 141 E (23)",
           .frText = "T2 SCH 141 F (10)"});
  g.field({.name = "seeCalc61", .at = {297, 1019}, .size = {284, 16}, .font = Fonts::Font7(), .script = &S::S141_2_seeCalc61_Script,
           .tabIndex = 87, .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.name = "seeLabel256", .at = {691, 1019}, .size = {78, 15}, .font = Fonts::Font7(), .text = "Page 2 of 2",
           .frText = "Page 2 de 2"});
}

}  // namespace

morvane::Page* S141_2T22025::S141_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "Print_S141_2", .Name = "S141_2", .HelpID = "87000013"});
  impairment(g);
  instrumentsAndEquity(g);
  partFive(g);
  footer(g);
  for (int y : {259, 283, 307, 331, 355, 379}) g.line({.from = {413, y}, .to = {529, y}});
  for (int y : {259, 284, 355, 380}) g.line({.from = {606, y}, .to = {722, y}});
  return g.page();
}

}  // namespace sabrenix
