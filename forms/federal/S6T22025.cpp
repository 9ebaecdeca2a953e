// Schedule 6 page 1, "S6 Capital Gains": heading, the designation of line
// 050, Part 1 (shares), Part 2 (real estate) and the form's hidden flags.
#include "federal/S6T22025.h"

#include <optional>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6T22025;

namespace {

enum class Kind { Count, Text, Class, Date, Amount, Amount18, Underlined };

// One calculated cell of the two parts' grids.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  int x;
  int y;
  int width;
  Kind kind;
  std::optional<std::string_view> jump;
};

// clang-format off
constexpr Cell kCells[] = {
  // name               script                               x    y   width kind           jump
  // Part 1: shares, rows 1 to 6 and the totals.
  { "Shares1",         &S::S6_Shares1_Script,               48, 451,  40, Kind::Count,      "S6W1.Shares1a" },
  { "ShName1",         &S::S6_ShName1_Script,               92, 451, 212, Kind::Text,       "S6W1.ShName1a" },
  { "ShClass1",        &S::S6_ShClass1_Script,             308, 451,  35, Kind::Class,      "S6W1.ShClass1a" },
  { "ShDate1",         &S::S6_ShDate1_Script,              347, 451,  74, Kind::Date,       "S6W1.ShDate1a" },
  { "ShProceeds1",     &S::S6_ShProceeds1_Script,          424, 451,  81, Kind::Amount,     "S6W1.ShProceeds1a" },
  { "ShBase1",         &S::S6_ShBase1_Script,              511, 451,  81, Kind::Amount18,   "S6W1.ShBase1a" },
  { "ShExpenses1",     &S::S6_ShExpenses1_Script,          598, 451,  81, Kind::Underlined, "S6W1.ShExpenses1a" },
  { "S6_12",           &S::S6_S6_12_Script,                685, 451,  81, Kind::Amount18,   {} },
  { "Shares2",         &S::S6_Shares2_Script,               49, 475,  40, Kind::Count,      {} },
  { "ShName2",         &S::S6_ShName2_Script,               92, 475, 212, Kind::Text,       {} },
  { "ShClass2",        &S::S6_ShClass2_Script,             308, 475,  35, Kind::Class,      {} },
  { "ShDate2",         &S::S6_ShDate2_Script,              347, 475,  74, Kind::Date,       {} },
  { "ShProceeds2",     &S::S6_ShProceeds2_Script,          424, 475,  81, Kind::Amount,     {} },
  { "ShBase2",         &S::S6_ShBase2_Script,              511, 475,  81, Kind::Amount18,   {} },
  { "ShExpenses2",     &S::S6_ShExpenses2_Script,          598, 475,  81, Kind::Amount,     {} },
  { "S6_20",           &S::S6_S6_20_Script,                685, 475,  81, Kind::Amount18,   {} },
  { "Shares3",         &S::S6_Shares3_Script,               49, 499,  40, Kind::Count,      {} },
  { "ShName3",         &S::S6_ShName3_Script,               92, 499, 212, Kind::Text,       {} },
  { "ShClass3",        &S::S6_ShClass3_Script,             308, 499,  35, Kind::Class,      {} },
  { "ShDate3",         &S::S6_ShDate3_Script,              347, 499,  74, Kind::Date,       {} },
  { "ShProceeds3",     &S::S6_ShProceeds3_Script,          424, 499,  81, Kind::Amount,     {} },
  { "ShBase3",         &S::S6_ShBase3_Script,              511, 499,  81, Kind::Amount18,   {} },
  { "ShExpenses3",     &S::S6_ShExpenses3_Script,          598, 499,  81, Kind::Amount,     {} },
  { "S6_28",           &S::S6_S6_28_Script,                685, 499,  81, Kind::Amount18,   {} },
  { "Shares4",         &S::S6_Shares4_Script,               49, 523,  40, Kind::Count,      {} },
  { "ShName4",         &S::S6_ShName4_Script,               92, 523, 212, Kind::Text,       {} },
  { "ShClass4",        &S::S6_ShClass4_Script,             308, 523,  35, Kind::Class,      {} },
  { "ShDate4",         &S::S6_ShDate4_Script,              347, 523,  74, Kind::Date,       {} },
  { "ShProceeds4",     &S::S6_ShProceeds4_Script,          424, 523,  81, Kind::Amount,     {} },
  { "ShBase4",         &S::S6_ShBase4_Script,              511, 523,  81, Kind::Amount18,   {} },
  { "ShExpenses4",     &S::S6_ShExpenses4_Script,          598, 523,  81, Kind::Amount,     {} },
  { "S6_36",           &S::S6_S6_36_Script,                685, 523,  81, Kind::Amount18,   {} },
  { "Shares5",         &S::S6_Shares5_Script,               49, 547,  40, Kind::Count,      {} },
  { "ShName5",         &S::S6_ShName5_Script,               92, 547, 212, Kind::Text,       {} },
  { "ShClass5",        &S::S6_ShClass5_Script,             308, 547,  35, Kind::Class,      {} },
  { "ShDate5",         &S::S6_ShDate5_Script,              347, 547,  74, Kind::Date,       {} },
  { "ShProceeds5",     &S::S6_ShProceeds5_Script,          424, 547,  81, Kind::Amount,     {} },
  { "ShBase5",         &S::S6_ShBase5_Script,              511, 547,  81, Kind::Amount18,   {} },
  { "ShExpenses5",     &S::S6_ShExpenses5_Script,          598, 547,  81, Kind::Amount,     {} },
  { "S6_44",           &S::S6_S6_44_Script,                685, 547,  81, Kind::Amount18,   {} },
  { "ShName6",         &S::S6_ShName6_Script,               92, 571, 212, Kind::Text,       {} },
  { "ShProceeds6",     &S::S6_ShProceeds6_Script,          424, 571,  81, Kind::Amount,     {} },
  { "ShBase6",         &S::S6_ShBase6_Script,              511, 571,  81, Kind::Amount18,   {} },
  { "ShExpenses6",     &S::S6_ShExpenses6_Script,          598, 571,  81, Kind::Amount,     {} },
  { "ShareGains6",     &S::S6_ShareGains6_Script,          685, 571,  81, Kind::Amount18,   {} },
  { "Shares120",       &S::S6_Shares120_Script,            424, 594,  81, Kind::Amount,     {} },
  { "Shares130",       &S::S6_Shares130_Script,            511, 594,  81, Kind::Amount,     {} },
  { "Shares140",       &S::S6_Shares140_Script,            598, 594,  81, Kind::Amount,     {} },
  { "S6_57",           &S::S6_S6_57_Script,                685, 594,  81, Kind::Amount,     {} },
  // Part 2: real estate, rows 1 to 6 and the totals.
  { "RealEstate1",     &S::S6_RealEstate1_Script,           48, 817, 280, Kind::Text,       "S6W2.S6A1Line1" },
  { "RealDate1",       &S::S6_RealDate1_Script,            330, 817,  74, Kind::Date,       {} },
  { "RealProceeds1",   &S::S6_RealProceeds1_Script,        407, 817,  81, Kind::Amount,     "S6W2.RealProceeds1a" },
  { "RealBase1",       &S::S6_RealBase1_Script,            493, 817,  81, Kind::Amount18,   "S6W2.RealBase1a" },
  { "RealExpenses1",   &S::S6_RealExpenses1_Script,        580, 817,  81, Kind::Amount,     "S6W2.RealExpenses1a" },
  { "REGains1",        &S::S6_REGains1_Script,             671, 817,  81, Kind::Amount18,   {} },
  { "RealEstate2",     &S::S6_RealEstate2_Script,           48, 841, 280, Kind::Text,       "S6W2.S6A2Line1" },
  { "RealDate2",       &S::S6_RealDate2_Script,            330, 841,  74, Kind::Date,       {} },
  { "RealProceeds2",   &S::S6_RealProceeds2_Script,        406, 841,  81, Kind::Amount,     "S6W2.RealProceeds2a" },
  { "RealBase2",       &S::S6_RealBase2_Script,            493, 841,  81, Kind::Amount18,   "S6W2.RealBase2a" },
  { "RealExpenses2",   &S::S6_RealExpenses2_Script,        580, 841,  81, Kind::Amount,     "S6W2.RealExpenses2a" },
  { "REGains2",        &S::S6_REGains2_Script,             671, 841,  81, Kind::Amount18,   {} },
  { "RealEstate3",     &S::S6_RealEstate3_Script,           48, 865, 280, Kind::Text,       "S6W2.S6A3Line1" },
  { "RealDate3",       &S::S6_RealDate3_Script,            330, 865,  74, Kind::Date,       {} },
  { "RealProceeds3",   &S::S6_RealProceeds3_Script,        406, 865,  81, Kind::Amount,     "S6W2.RealProceeds3a" },
  { "RealBase3",       &S::S6_RealBase3_Script,            493, 865,  81, Kind::Amount18,   "S6W2.RealBase3a" },
  { "RealExpenses3",   &S::S6_RealExpenses3_Script,        580, 865,  81, Kind::Amount,     "S6W2.RealExpenses3a" },
  { "REGains3",        &S::S6_REGains3_Script,             671, 865,  81, Kind::Amount18,   {} },
  { "RealEstate4",     &S::S6_RealEstate4_Script,           48, 889, 280, Kind::Text,       "S6W2.S6A4Line1" },
  { "RealDate4",       &S::S6_RealDate4_Script,            330, 889,  74, Kind::Date,       {} },
  { "RealProceeds4",   &S::S6_RealProceeds4_Script,        406, 889,  81, Kind::Amount,     "S6W2.RealProceeds4a" },
  { "RealBase4",       &S::S6_RealBase4_Script,            493, 889,  81, Kind::Amount18,   "S6W2.RealBase4a" },
  { "RealExpenses4",   &S::S6_RealExpenses4_Script,        580, 889,  81, Kind::Amount,     "S6W2.RealExpenses4a" },
  { "REGains4",        &S::S6_REGains4_Script,             671, 889,  81, Kind::Amount18,   {} },
  { "RealEstate5",     &S::S6_RealEstate5_Script,           48, 913, 280, Kind::Text,       "S6W2.S6A5Line1" },
  { "RealDate5",       &S::S6_RealDate5_Script,            330, 913,  74, Kind::Date,       {} },
  { "RealProceeds5",   &S::S6_RealProceeds5_Script,        406, 913,  81, Kind::Amount,     "S6W2.RealProceeds5a" },
  { "RealBase5",       &S::S6_RealBase5_Script,            493, 913,  81, Kind::Amount18,   "S6W2.RealBase5a" },
  { "RealExpenses5",   &S::S6_RealExpenses5_Script,        580, 913,  81, Kind::Amount,     "S6W2.RealExpenses5a" },
  { "REGains5",        &S::S6_REGains5_Script,             671, 913,  81, Kind::Amount18,   {} },
  { "RealEstate6",     &S::S6_RealEstate6_Script,           48, 937, 280, Kind::Text,       {} },
  { "RealProceeds6",   &S::S6_RealProceeds6_Script,        406, 937,  81, Kind::Amount,     "S6W2.RealProceedsTotal" },
  { "RealBase6",       &S::S6_RealBase6_Script,            493, 937,  81, Kind::Amount18,   "S6W2.RealBaseTotal" },
  { "RealExpenses6",   &S::S6_RealExpenses6_Script,        580, 937,  81, Kind::Amount,     "S6W2.RealExpensesTotal" },
  { "REGains6",        &S::S6_REGains6_Script,             671, 937,  81, Kind::Amount18,   {} },
  { "RE220",           &S::S6_RE220_Script,                406, 961,  81, Kind::Amount,     {} },
  { "RE230",           &S::S6_RE230_Script,                493, 961,  81, Kind::Amount,     {} },
  { "RE240",           &S::S6_RE240_Script,                580, 961,  81, Kind::Amount,     {} },
  { "S6LineB",         &S::S6_S6LineB_Script,              671, 961,  81, Kind::Amount,     {} },
};
// clang-format on

constexpr int kPart2FirstY = 817;  // cells at and below it are Part 2's

// A column head over a grid, with its line-number box.
struct ColumnHead {
  int x;
  int width;
  std::string_view code;
  std::string_view text;
  std::string_view frText;
};

// clang-format off
constexpr ColumnHead kShareHeads[] = {
  {  46,  45, "100", "1\nNumber of shares", "1\nNombre d'actions" },
  {  92, 196, "105", "2\nName of corporation in which the shares were held", "2\nNom de la société dans laquelle les actions étaient détenues" },
  { 290,  56, "106", "3\nClass of share ", "3\nCatégorie d'actions" },
  { 347,  74, "110", "4\nDate of acquisition YYYY/MM/DD", "4\nDate d'acquisition AAAA/MM/JJ" },
  { 424,  81, "120", "5\nProceeds of disposition", "5\nProduit de disposition" },
  { 511,  81, "130", "6\nAdjusted cost base ", "6\nPrix de base rajusté" },
  { 598,  81, "140", "7\nOutlays & expenses from disposition", "7\nDépenses et charges liées à la cession" },
  { 685,  81, "150", "8\nGain (or loss) (column 5 minus columns 6 and 7)", "8\nGain (ou perte)(colonne 5 moins colonne 6 et 7)" },
};

constexpr ColumnHead kRealEstateHeads[] = {
  {  48, 280, "200", "1\nMunicipal Address of real estate", "Adresse municipale" },
  { 330,  74, "210", "2\nDate of acquisition YYYY/MM/DD", "2 Date de l'acquisition " },
  { 406,  81, "220", "3\nProceeds of disposition", "3 Produit de disposition  Produit de disposition " },
  { 493,  81, "230", "4\nAdjusted cost base ", "4 Prix de base rajusté " },
  { 580,  81, "240", "5\nOutlays & expenses from disposition", "5 Débours et dépenses " },
  { 671,  81, "250", "6\n Gain (or loss) (column 3 minus columns 4 and 5)", "6 Gain  (ou perte)  Gain (perte) " },
};

struct Text {
  int x;
  int y;
  int width;
  int height;
  std::string_view text;
  std::string_view frText;
};

constexpr Text kInstructions[] = {
  { 50, 124, 720, 28, "• Use this schedule if your corporation disposed of (actual or deemed) capital property or claimed an allowable business investment loss (ABIL), or both, in the tax year.",
                      "• Utilisez cette annexe si votre société a disposé d’un bien en capital (réel ou réputé) ou a déclaré une perte déductible au titre d’un placement d’entreprise (PDTE), ou les deux, au cours de l’année d’imposition." },
  { 50, 154, 720, 28, "•  Use this schedule to make a designation under paragraph 111(4)(e) of the Income Tax Act, if control of the corporation has been acquired by a person or group of persons.",
                      "• Utilisez cette annexe pour faire une désignation en vertu de l’alinéa 111(4)e) de la Loi de l’impôt sur le revenu, si le contrôle de la société a été acquis par une personne ou un groupe de personnes." },
  { 50, 184, 720, 28, "•  For more information, see the section called \"Schedule 6, Summary of Dispositions of Capital Property\" in Guide T4012, T2 Corporation – Income Tax Guide.",
                      "• Pour plus de renseignements, consultez la section intitulée « Annexe 6, Sommaire des dispositions de biens en immobilisation » dans le guide T4012, Guide T2 – Déclaration de revenus des sociétés." },
  { 50, 214, 720, 16, "•  If more space is needed attach additional schedules",
                      "• Si plus d'espace est nécessaire, veuillez joindre des calendriers supplémentaires" },
};
// clang-format on

void addHeading(PageBuilder& g) {
  g.label({.at = {47, 8}, .size = {200, 32}, .font = Fonts::Font2(), .text = "Canada Revenue\nAgency", .frText = "Agence du revenu du Canada"});
  g.label({.at = {200, 40}, .size = {420, 30}, .font = Fonts::Font15(), .text = "Summary Of Dispositions Of Capital Property (2011 and later taxation years) ",
           .frText = "Sommaire des dispositions de biens en capital (années d'imposition 2011 et suivantes)", .hAlign = 2});
  g.label({.at = {698, 8}, .size = {74, 16}, .frSize = Size{63, 16}, .font = Fonts::Font2(), .text = "Schedule 6", .frText = "Annexe 6", .hAlign = 3});
  g.label({.at = {612, 26}, .size = {160, 32}, .text = "Code 1105\nProtected B when completed", .frText = "Code 1105\nProtégé B une fois rempli", .hAlign = 3});
  g.box({.at = {47, 71}, .size = {725, 45}, .caption = "", .frCaption = "", .rectType = 1});
  g.label({.at = {51, 75}, .size = {400, 16}, .font = Fonts::Font2(), .text = "Corporation's name", .frText = "Nom de la société"});
  g.label({.at = {457, 75}, .size = {151, 16}, .font = Fonts::Font2(), .text = "Business Number", .frText = "Numéro d'entreprise", .hAlign = 2});
  g.label({.at = {638, 75}, .size = {125, 16}, .font = Fonts::Font2(), .text = "Tax year-end", .frText = "Fin de l'année fiscale", .hAlign = 2});
  g.scriptLabel({.name = "S6_262", .at = {51, 96}, .size = {400, 16}, .text = "{0}", .frText = "{0}", .script = &S::S6_S6_262_Script});
  g.scriptLabel({.name = "S6_263", .at = {457, 96}, .size = {151, 16}, .text = "{0}", .frText = "{0}", .hAlign = 2, .script = &S::S6_S6_263_Script});
  g.scriptLabel({.name = "S6_265", .at = {638, 96}, .size = {125, 16}, .text = "{0}", .frText = "{0}", .hAlign = 2, .script = &S::S6_S6_265_Script});
  for (const Text& t : kInstructions) g.label({.at = {t.x, t.y}, .size = {t.width, t.height}, .text = t.text, .frText = t.frText});
}

void addDesignation(PageBuilder& g) {
  g.box({.at = {47, 240}, .size = {725, 87}, .caption = "Designation under paragraph 111(4)(e) of the Income Tax Act",
         .frCaption = "Désignation en vertu de l'alinéa 111(4)e) de la Loi de l'impôt sur le revenu"});
  g.label({.at = {52, 262}, .size = {520, 30},
           .text = "Are any dispositions shown on this schedule related to deemed dispositions designated under paragraph 111(4)(e)?",
           .frText = "Est-ce que des dispositions figurant dans ce tableau sont liées à des dispositions réputées désignées en vertu de l’alinéa 111(4)e)?"});
  g.label({.at = {580, 266}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "050", .frText = "050", .hAlign = 2});
  g.radio({.name = "S6Line050", .group = "S6Line050gp", .at = {620, 266}, .font = Fonts::Font3(), .tabIndex = 24, .dataEntry = true});
  g.label({.at = {638, 266}, .size = {30, 16}, .text = "Yes", .frText = "Oui"});
  g.radio({.name = "S6_4", .group = "S6Line050gp", .at = {680, 266}, .font = Fonts::Font3(), .script = &S::S6_S6_4_Script, .tabIndex = 26});
  g.label({.at = {698, 266}, .size = {30, 16}, .text = "No", .frText = "Non"});
  g.label({.at = {52, 300}, .size = {700, 16}, .text = "If yes, attach a statement specifying which properties such a designation applies to. ",
           .frText = "Si oui, veuillez joindre une déclaration précisant à quelles propriétés s’applique une telle désignation."});
}

void addColumnHeads(PageBuilder& g, const ColumnHead* heads, int count, int headY, int headHeight, int codeY) {
  for (int i = 0; i < count; ++i) {
    const ColumnHead& h = heads[i];
    g.label({.at = {h.x, headY}, .size = {h.width, headHeight}, .font = Fonts::Font2(), .text = h.text, .frText = h.frText, .hAlign = 2, .vAlign = 1});
    g.label({.at = {h.x + (h.width - 31) / 2, codeY}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = h.code, .frText = h.code, .hAlign = 2});
  }
}

void addPartLabels(PageBuilder& g) {
  g.box({.at = {47, 336}, .size = {725, 330}, .caption = "Part 1 - Shares", .frCaption = "Partie 1 - Actions"});
  addColumnHeads(g, kShareHeads, 8, 360, 72, 433);
  g.label({.at = {376, 594}, .size = {40, 16}, .frSize = Size{44, 16}, .text = "Totals", .frText = "Totaux", .hAlign = 3});
  g.label({.at = {52, 619}, .size = {570, 16}, .text = "Total adjustment under subsection 112(3) to all losses identified in column 8",
           .frText = "Ajustement total en vertu du paragraphe 112(3) de toutes les pertes identifiées dans la colonne 8", .underline = true});
  g.label({.at = {630, 619}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = "160", .frText = "160", .hAlign = 2});
  g.label({.at = {52, 642}, .size = {600, 16}, .text = "Actual gain or loss from the disposition of shares (total of line 150 plus line 160)",
           .frText = "Gain ou perte réel provenant de la disposition d'actions (total de la ligne 150 plus la ligne 160)", .underline = true});
  g.label({.at = {750, 642}, .size = {18, 16}, .text = "A", .frText = "A", .hAlign = 2});

  g.box({.at = {47, 671}, .size = {725, 312}, .caption = "Part 2 - Real Estate", .frCaption = "Partie 2 - Immobilier"});
  g.label({.at = {52, 690}, .size = {400, 14}, .text = "- Do not include losses on depreciable property", .frText = "- Ne pas inclure les pertes sur les biens amortissables"});
  addColumnHeads(g, kRealEstateHeads, 6, 706, 88, 796);
  g.label({.at = {360, 961}, .size = {40, 16}, .frSize = Size{44, 16}, .text = "Totals", .frText = "Totaux", .hAlign = 3});
  g.label({.at = {754, 961}, .size = {16, 16}, .text = "B", .frText = "B", .hAlign = 2});
}

bool isText(Kind kind) { return kind == Kind::Text || kind == Kind::Class || kind == Kind::Date; }

const morvane::Formatter* formatOf(Kind kind) {
  switch (kind) {
    case Kind::Count: return Formats::NumericFormatter9();
    case Kind::Text: return Formats::TextFormatter1();
    case Kind::Class: return Formats::TextFormatter2();
    case Kind::Date: return Formats::DateFormatter2();
    case Kind::Amount18: return Formats::CurrencyFormatter18();
    case Kind::Amount:
    case Kind::Underlined: break;
  }
  return Formats::CurrencyFormatter3();
}

// Counts and texts sit left, classes and dates centred, amounts right.
int hAlignOf(Kind kind) {
  if (kind == Kind::Count || kind == Kind::Text) return 1;
  return kind == Kind::Class || kind == Kind::Date ? 2 : 3;
}

// A rule under every number, date and amount cell; names and classes have none.
void addCellRules(PageBuilder& g) {
  for (const Cell& cell : kCells) {
    if (cell.kind == Kind::Text || cell.kind == Kind::Class) continue;
    g.line({.from = {cell.x, cell.y + 15}, .to = {cell.x + cell.width, cell.y + 15}});
  }
  g.line({.from = {667, 634}, .to = {748, 634}});
  g.line({.from = {667, 657}, .to = {748, 657}});
}

}  // namespace

morvane::Page* S6T22025::S6_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1054, .PrnDepth = 1056,
                      .PrintSelector = "S6_256", .Name = "S6",
                      .Title = "S6 Capital Gains", .FTitle = "A6 Gains en capital", .Tooltip = "S6 Capital Gains", .FTooltip = "A6 Gains en capital",
                      .HelpID = "87000005"});

  g.hidden({.name = "S6_1", .at = {1, 20}, .script = &S6_S6_1_Script});
  g.hidden({.name = "S6_2", .at = {1, 37}, .script = &S6_S6_2_Script, .format = Formats::TextFormatter5()});
  g.hidden({.name = "S6_58", .at = {1, 54}, .script = &S6_S6_58_Script, .format = Formats::DefaultFormatter1()});
  g.function({.name = "AT18PGI", .at = {1, 71}, .script = &S6_AT18PGI_Script, .format = Formats::DefaultFormatter1()});
  addHeading(g);
  addDesignation(g);
  g.function({.name = "S6_89PGI", .at = {1, 88}, .script = &S6_S6_89PGI_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S6_256", .at = {1, 105}, .script = &S6_S6_256_Script});
  g.hidden({.name = "IncludeT2S6", .at = {1, 122}, .script = &S6_IncludeT2S6_Script});

  // --- Parts 1 and 2: every row calculated from the worksheets.
  addPartLabels(g);
  int tabIndex = 53;
  for (const Cell& cell : kCells) {
    if (cell.y == kPart2FirstY && cell.x == 48) {
      g.field({.name = "S6Line160", .at = {667, 619}, .size = {81, 16}, .tabIndex = 105, .dataEntry = true, .vAlign = 3, .mesh = true,
               .format = Formats::CurrencyFormatter6()});
      g.field({.name = "S6LineA", .at = {667, 642}, .size = {81, 16}, .script = &S6_S6LineA_Script, .tabIndex = 107, .vAlign = 2, .mesh = true,
               .format = Formats::CurrencyFormatter3()});
      tabIndex = 130;
    }
    const bool amount = !isText(cell.kind) && cell.kind != Kind::Count;
    g.field({.name = cell.name, .at = {cell.x, cell.y}, .size = {cell.width, 16}, .font = cell.kind == Kind::Underlined ? Fonts::Font9() : nullptr,
             .script = cell.script, .tabIndex = tabIndex++, .zeroSuppress = !isText(cell.kind), .hAlign = hAlignOf(cell.kind),
             .vAlign = amount ? 2 : 3, .jump = cell.jump, .mesh = true, .format = formatOf(cell.kind)});
  }
  addCellRules(g);

  // --- Footer.
  g.label({.at = {50, 1018}, .size = {200, 15}, .font = Fonts::Font7(), .text = "T2 SCH6 E (24)", .frText = "T2 SCH6 E (24)"});
  g.field({.name = "S6_255", .at = {296, 1018}, .size = {272, 16}, .font = Fonts::Font7(), .script = &S6_S6_255_Script, .tabIndex = 173,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {700, 1018}, .size = {69, 15}, .frSize = Size{73, 15}, .font = Fonts::Font7(), .text = "Page 1 of 4", .frText = "Page 1 sur 4", .hAlign = 3});
  return g.page();
}

}  // namespace sabrenix
