// Schedule 16, page 1, "S16 Patronage": heading and instructions, Part 1
// (patronage dividends paid, business transacted, amount c) and Part 2
// (agricultural co-operatives), with the hidden flags of the schedule.
#include "federal/S16T22025.h"

#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S16T22025;

namespace {

constexpr int kMemberX = 497;
constexpr int kOuterX = 668;

// A text of Part 1 or Part 2, left of its amount.
struct LineText {
  std::string_view name;
  std::string_view text;
  std::string_view frText;
  At at;
  Size size;
};

// A line-number box, just left of its field.
struct LineNumber {
  std::string_view name;
  std::string_view number;
  At at;
};

// clang-format off
constexpr LineText kTexts[] = {
  { "S16_68",  "Payments to customers of the year", "Paiements faits à des clients de l'année", {56, 370}, {380, 15} },
  { "S16_71",  "Payments to customers of a previous year", "Paiements faits à des clients d'une année ant.", {56, 394}, {380, 15} },
  { "S16_74",  "Totals", "Totaux", {56, 418}, {200, 15} },
  { "S16_79",  "Were any of the above patronage dividends paid by an agricultural co-operative corporation in the form of tax-deferred co-operative shares?",
               "Des ristournes ci-dessus ont-elles été payées par une coopérative agricole sous forme de parts à imposition différée?", {56, 442}, {540, 30} },
  { "S16_84",  "Total patronage dividends paid to all customers (A plus B from Part 1)",
               "Total des ristournes payées à tous les clients (A plus B de la section 1)", {56, 482}, {560, 15} },
  { "S16_87",  "Total business transacted", "Total des transactions", {56, 506}, {200, 15} },
  { "S16_88",  "(a) with member customers", "(a) avec clients membres", {70, 526}, {330, 15} },
  { "S16_91",  "(b) with non-member customers", "(b) avec clients non membres", {70, 550}, {330, 15} },
  { "S16_94",  "Total (line 110 plus 111)", "Total des transactions", {250, 574}, {170, 15} },
  { "S16_97",  "Net Income before patronage dividend deduction", "Revenu net avant la déduction pour ristournes", {56, 598}, {560, 15} },
  { "S16_100", "Percentage a:", "Pourcentage a :", {56, 622}, {88, 15} },
  { "S16_101", "x Amount from line 112", "x Montant de la ligne 112", {240, 622}, {160, 15} },
  { "S16_103", "Note: ", "Remarque : ", {56, 646}, {79, 15} },
  { "S16_104", "Keep all documents showing how the payment was made, the date(s) of payment, the date(s) of allocation, and the year(s) of the customer's patronage.",
               "Conservez les documents indiquant comment et quand les paiements ont été faits, les dates de répartition et les années de l'apport commercial.", {130, 646}, {560, 31} },
  { "S16_106", "Were the patronage dividends calculated at the same rate to all customers (members and non-members), except to allow for different types, classes, grades or qualities of products, or services?",
               "Les ristournes ont-elles été calculées au même taux pour tous les clients (membres et non-membres), sauf pour tenir compte des types, catégories ou qualités de produits ou de services?", {56, 686}, {540, 46} },
  { "S16_115", "Complete this part if you answered Yes to the question at line 150 above.  If you answered No, leave it blank  and go to Part 3.",
               "Remplissez cette section si vous avez répondu oui à la ligne 150 ci-dessus. Sinon, passez à la section 3.", {56, 810}, {700, 15} },
  { "S16_118", "Patronage dividends paid in the form of tax-deferred co-operative shares", "Ristournes versées sous forme de parts à imposition différée", {56, 834}, {560, 15} },
  { "S16_121", "Amount c", "Montant c", {180, 858}, {58, 15} },
  { "S16_122", "x 85 %", "x 85 %", {300, 858}, {60, 15} },
  { "S16_124", "Enter amount E or F, whichever is less", "Inscrivez le moins élevé du montant E et du montant F", {280, 882}, {340, 15} },
  { "S16_126", "Add:", "Plus :", {56, 906}, {34, 15} },
  { "S16_128", "Patronage dividends paid in the form of property other than tax-deferred co-operative shares (amount C minus amount E)",
               "Ristournes payées sous une autre forme que des parts à imposition différée (montant C moins montant E)", {92, 906}, {530, 30} },
  { "S16_131", "Amount used in the calculation of the patronage dividend deduction of an agricultural co-operative corporation (total of amounts G and H)",
               "Montant utilisé dans le calcul de la déduction pour ristournes d'une coopérative agricole (total des montants G et H)", {56, 944}, {570, 30} },
};

constexpr LineNumber kLineNumbers[] = {
  { "S16_69", "101", {kMemberX - 34, 370} }, { "S16_70", "104", {kOuterX - 34, 370} },
  { "S16_72", "102", {kMemberX - 34, 394} }, { "S16_73", "105", {kOuterX - 34, 394} },
  { "S16_80", "150", {600, 450} },           { "S16_85", "109", {kOuterX - 34, 482} },
  { "S16_89", "110", {420, 526} },           { "S16_92", "111", {420, 550} },
  { "S16_98", "112", {kOuterX - 34, 598} },  { "S16_110", "200", {600, 700} },
  { "S16_119", "209", {kOuterX - 31, 834} },
};

// An amount letter beside its field, the same in both languages.
struct AmountLetter {
  std::string_view name;
  std::string_view letter;
  At at;
};

constexpr AmountLetter kLetters[] = {
  { "S16_90", "C", {kOuterX + 85, 482} },  { "S16_93", "D", {kOuterX + 85, 598} },
  { "S16_102", "E", {kOuterX + 88, 834} }, { "S16_120", "F", {kOuterX + 88, 858} },
  { "S16_123", "G", {kOuterX + 88, 882} }, { "S16_125", "H", {kOuterX + 88, 914} },
  { "S16_129", "I", {kOuterX + 88, 952} },
};
// clang-format on

void underline(PageBuilder& g, int x, int y, int width = 81) { g.line({.from = {x, y + 15}, .to = {x + width, y + 15}}); }

void heading(PageBuilder& g) {
  g.image({.image = "Canada_logo_flag", .at = {48, 24}, .size = {48, 30}});
  g.label({.name = "seeScrLabel161", .at = {102, 24}, .size = {99, 28}, .font = Fonts::Font7(), .text = "Canada Revenue Agency", .frText = ""});
  g.label({.name = "seeScrLabel162", .at = {204, 24}, .size = {99, 28}, .font = Fonts::Font7(), .text = "Agence du revenu du Canada", .frText = ""});
  g.label({.name = "S16_42", .at = {557, 21}, .size = {213, 38}, .font = Fonts::Font12(), .text = "Schedule 16\nCode 0605\nProtected B when completed",
           .frText = "Annexe 16", .hAlign = 3});
  g.label({.name = "S16_41", .at = {52, 62}, .size = {720, 32}, .font = Fonts::Font5(), .text = "Patronage Dividend Deduction (2006 and later taxation year)",
           .frText = "DEDUCTION POUR RISTOURNES (années d'imposition 2006 et suivantes)", .hAlign = 2});
  g.scriptLabel({.name = "S16_38", .at = {48, 103}, .size = {330, 15}, .text = "Corporation: {0}", .frText = "Raison sociale :  {0}",
                 .script = &S::S16_S16_38_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S16_39", .at = {387, 103}, .size = {230, 15}, .text = "Business Number: {0}", .frText = "Numéro d'entreprise : {0}",
                 .hAlign = 3, .script = &S::S16_S16_39_Script, .format = Formats::DefaultFormatter1()});
  g.scriptLabel({.name = "S16_40", .at = {620, 103}, .size = {150, 15}, .text = "Year End:  {0}", .frText = "Fin de l'année :  {0}",
                 .hAlign = 3, .script = &S::S16_S16_40_Script, .format = Formats::DefaultFormatter1()});
  g.box({.at = {50, 127}, .size = {720, 170}, .rectType = 1});
  g.label({.name = "seeLabel889", .at = {56, 132}, .size = {708, 160},
           .text = "• Use this form to claim a deduction from income for payments made to customers for allocations in proportion to patronage\n"
                   "  (patronage dividends) made within the year or within the following 12 months.\n"
                   "• Patronage dividends paid to non-arm's length persons are deductible only if the payer is a co-operative corporation.\n"
                   "• File one completed copy of this schedule with the corporation's T2 return.",
           .frText = "• Utilisez ce formulaire pour déduire les ristournes payées aux clients dans l'année ou dans les 12 mois suivants.\n"
                     "• Joignez un exemplaire rempli de cette annexe à la déclaration T2."});
  g.box({.at = {48, 317}, .size = {722, 450}, .caption = "Part 1 - Details of patronage dividends paid and other information",
         .frCaption = "Section 1 - Détails des ristournes payées et autres renseignements"});
  g.box({.at = {48, 785}, .size = {722, 225}, .caption = "Part 2 - Calculation for agricultural co-operative corporations",
         .frCaption = "Section 2 - Calcul pour les coopératives agricoles"});
  g.label({.name = "S16_64", .at = {kMemberX - 20, 345}, .size = {121, 15}, .font = Fonts::Font2(), .text = "Member customers",
           .frText = "Clients membres", .hAlign = 2});
  g.label({.name = "S16_65", .at = {kOuterX - 25, 345}, .size = {125, 15}, .font = Fonts::Font2(), .text = "Non-member customers",
           .frText = "Clients non membres", .hAlign = 2});
}

void partOneFields(PageBuilder& g) {
  g.field({.name = "S16Line101", .at = {kMemberX, 370}, .size = {81, 16}, .tabIndex = 27, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S16Line104", .at = {kOuterX, 370}, .size = {81, 16}, .tabIndex = 29, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S16Line102", .at = {kMemberX, 394}, .size = {81, 16}, .tabIndex = 32, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S16Line105", .at = {kOuterX, 394}, .size = {81, 16}, .tabIndex = 34, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S16LineA", .at = {kMemberX, 418}, .size = {81, 16}, .script = &S::S16_S16LineA_Script, .tabIndex = 37, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16LineB", .at = {kOuterX, 418}, .size = {81, 16}, .script = &S::S16_S16LineB_Script, .tabIndex = 39, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S16_81", .at = {630, 450}, .size = {36, 15}, .frSize = Size{36, 15}, .text = "1 Yes", .frText = "1 oui", .hAlign = 3});
  g.radio({.name = "S16Line150Yes", .group = "S16Line150gp", .at = {678, 450}, .tabIndex = 43, .dataEntry = true, .calculated = false});
  g.label({.name = "S16_82", .at = {697, 450}, .size = {36, 15}, .text = "2 No", .frText = "2 non"});
  g.radio({.name = "S16_11", .group = "S16Line150gp", .at = {733, 450}, .script = &S::S16_S16_11_Script, .tabIndex = 45, .dataEntry = false});
  g.field({.name = "S16Line109", .at = {kOuterX, 482}, .size = {81, 16}, .script = &S::S16_S16Line109_Script, .tabIndex = 50, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16Line110", .at = {456, 526}, .size = {81, 16}, .tabIndex = 56, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "PatronageC", .at = {549, 526}, .size = {40, 16}, .script = &S::S16_PatronageC_Script, .tabIndex = 57, .zeroSuppress = false,
           .vAlign = 2, .mesh = true, .format = Formats::PercentFormatter6()});
  g.field({.name = "S16Line111", .at = {456, 550}, .size = {81, 16}, .tabIndex = 61, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S16_17", .at = {549, 550}, .size = {40, 16}, .script = &S::S16_S16_17_Script, .tabIndex = 62, .zeroSuppress = false,
           .vAlign = 2, .mesh = true, .format = Formats::PercentFormatter6()});
  g.field({.name = "S16_18", .at = {456, 574}, .size = {81, 16}, .script = &S::S16_S16_18_Script, .tabIndex = 65, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S16_95", .at = {545, 574}, .size = {44, 15}, .font = Fonts::Font9(), .text = "100 %", .frText = "100 %", .hAlign = 3});
  g.field({.name = "S16Line112", .at = {kOuterX, 598}, .size = {81, 16}, .script = &S::S16_S16Line112_Script, .tabIndex = 73, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16_20", .at = {146, 622}, .size = {81, 16}, .script = &S::S16_S16_20_Script, .tabIndex = 76, .zeroSuppress = false,
           .hAlign = 2, .vAlign = 3, .mesh = true, .format = Formats::PercentFormatter4()});
  g.field({.name = "S16_21", .at = {403, 622}, .size = {81, 16}, .script = &S::S16_S16_21_Script, .tabIndex = 78, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.field({.name = "PatronageE", .at = {503, 622}, .size = {81, 16}, .script = &S::S16_PatronageE_Script, .tabIndex = 80, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.label({.name = "S16_111", .at = {630, 700}, .size = {36, 15}, .text = "1 Yes", .frText = "1 oui", .hAlign = 3});
  g.radio({.name = "S16_23", .group = "S16_23gp", .at = {678, 700}, .script = &S::S16_S16_23_Script, .tabIndex = 87, .dataEntry = false});
  g.label({.name = "S16_112", .at = {697, 700}, .size = {36, 15}, .text = "2 No", .frText = "2 non"});
  g.radio({.name = "S16_24", .group = "S16_23gp", .at = {733, 700}, .tabIndex = 89, .dataEntry = true, .calculated = false});
  for (int x : {kMemberX, kOuterX}) {
    for (int y : {370, 394, 418}) underline(g, x, y);
  }
  for (int y : {482, 598}) underline(g, kOuterX, y);
  for (int y : {526, 550, 574}) underline(g, 456, y);
  underline(g, 403, 622);
  underline(g, 503, 622);
}

void partTwoFields(PageBuilder& g) {
  g.field({.name = "S16Line209", .at = {671, 834}, .size = {81, 16}, .tabIndex = 95, .mesh = true, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S16_27", .at = {241, 858}, .size = {53, 16}, .script = &S::S16_S16_27_Script, .tabIndex = 98, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16_28", .at = {671, 858}, .size = {81, 16}, .script = &S::S16_S16_28_Script, .tabIndex = 100, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16_29", .at = {671, 882}, .size = {81, 16}, .script = &S::S16_S16_29_Script, .tabIndex = 104, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S16_30", .at = {671, 914}, .size = {81, 16}, .script = &S::S16_S16_30_Script, .tabIndex = 108, .vAlign = 2, .mesh = true,
           .format = Formats::CurrencyFormatter2()});
  g.field({.name = "PatronageJ", .at = {671, 952}, .size = {81, 16}, .script = &S::S16_PatronageJ_Script, .tabIndex = 111, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  underline(g, 241, 858, 53);
  for (int y : {834, 858, 882, 914, 952}) underline(g, 671, y);
}

void texts(PageBuilder& g) {
  for (const LineText& t : kTexts) g.label({.name = t.name, .at = t.at, .size = t.size, .text = t.text, .frText = t.frText});
  for (const LineNumber& n : kLineNumbers) {
    g.label({.name = n.name, .at = n.at, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = n.number, .frText = n.number, .hAlign = 3});
  }
  for (const AmountLetter& l : kLetters) g.label({.name = l.name, .at = l.at, .size = {15, 15}, .text = l.letter, .frText = l.letter});
  g.label({.name = "S16_75", .at = {kMemberX - 20, 418}, .size = {15, 15}, .font = Fonts::Font2(), .text = "A", .frText = "A", .hAlign = 3});
  g.label({.name = "S16_76", .at = {kOuterX - 20, 418}, .size = {15, 15}, .font = Fonts::Font2(), .text = "B", .frText = "B", .hAlign = 3});
  // The percentage block's letters; the stored French page shows "D" for all four.
  g.label({.name = "seeLabel890", .at = {590, 526}, .size = {15, 15}, .font = Fonts::Font7(), .text = "a", .frText = "D"});
  g.label({.name = "seeLabel891", .at = {590, 550}, .size = {15, 15}, .font = Fonts::Font7(), .text = "b", .frText = "D"});
  g.label({.name = "seeLabel893", .at = {487, 622}, .size = {14, 15}, .font = Fonts::Font7(), .text = "=", .frText = "D"});
  g.label({.name = "seeLabel892", .at = {588, 622}, .size = {15, 15}, .font = Fonts::Font7(), .text = "c", .frText = "D"});
}

void hiddenFields(PageBuilder& g) {
  g.hidden({.name = "S16_1", .at = {1, 42}, .script = &S::S16_S16_1_Script});
  g.hidden({.name = "S16_2", .at = {1, 59}, .script = &S::S16_S16_2_Script});
  g.hidden({.name = "S16_3", .at = {1, 76}, .script = &S::S16_S16_3_Script});
  g.hidden({.name = "S16Line150", .at = {1, 93}, .script = &S::S16_S16Line150_Script});
  g.hidden({.name = "S16Line200", .at = {1, 110}, .script = &S::S16_S16Line200_Script});
  g.hidden({.name = "IncludeT2S16", .at = {1, 127}, .script = &S::S16_IncludeT2S16_Script});
  g.function({.name = "S16_37", .at = {1, 161}, .script = &S::S16_S16_37_Script});
  g.hidden({.name = "PrintS16", .at = {777, 1005}, .script = &S::S16_PrintS16_Script});
}

void footer(PageBuilder& g) {
  g.label({.name = "S16_134", .at = {49, 1021}, .size = {160, 15}, .font = Fonts::Font7(), .text = "Orvanta T2 SCH (16) E (15)",
           .frText = "Orvanta T2S(16) F (09)"});
  g.field({.name = "S16_34", .at = {280, 1020}, .size = {284, 16}, .font = Fonts::Font7(), .script = &S::S16_S16_34_Script, .tabIndex = 115,
           .zeroSuppress = false, .hAlign = 2, .vAlign = 3, .format = Formats::TextFormatter2()});
  g.label({.name = "S16_135", .at = {701, 1021}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 1 of 3",
           .frText = "Page 1 de 3", .hAlign = 3});
}

}  // namespace

morvane::Page* S16T22025::S16_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "PrintS16", .Name = "S16", .Title = "S16 Patronage", .FTitle = "A16 Ristournes",
                      .Tooltip = "S16 Patronage", .FTooltip = "A16 Ristournes"});
  hiddenFields(g);
  heading(g);
  partOneFields(g);
  partTwoFields(g);
  texts(g);
  footer(g);
  return g.page();
}

}  // namespace sabrenix
