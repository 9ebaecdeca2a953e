// Schedule 6 page 3: Part 6 (listed personal property), Part 7 (allowable
// business investment losses), Part 8 (capital gains or losses, line 890)
// and the on-screen band of the $1,000 rule.
#include "federal/S6_3T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6_3T22025;

namespace {

enum class Kind { TextEntry, DateEntry, AmountEntry, SignedEntry, Check, Calc14, Calc2 };

// One cell of the rows and totals of Parts 6 and 7.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  int x;
  int y;
  int width;
  Kind kind;
  std::string_view group;  // table-cell data group, "" for none
  int column;
};

// clang-format off
constexpr Cell kCells[] = {
  // name                  script                             x    y   width kind         group      column
  { "Precious1",           nullptr,                          51, 161, 280, Kind::TextEntry,   "S6Part6",  3 },
  { "PreciousDate1",       nullptr,                         334, 161,  77, Kind::DateEntry,   "S6Part6",  5 },
  { "PreciousProceeds1",   nullptr,                         415, 161,  81, Kind::AmountEntry, "S6Part6",  6 },
  { "PreciousBase1",       nullptr,                         501, 161,  81, Kind::SignedEntry, "S6Part6",  7 },
  { "PreciousExpenses1",   nullptr,                         586, 161,  81, Kind::AmountEntry, "S6Part6",  8 },
  { "S6_2_64",             &S::S6_3_S6_2_64_Script,         671, 161,  81, Kind::Calc14,      "S6Part6",  9 },
  { "Precious2",           nullptr,                          51, 185, 280, Kind::TextEntry,   "S6Part6",  3 },
  { "PreciousDate2",       nullptr,                         334, 185,  77, Kind::DateEntry,   "S6Part6",  5 },
  { "PreciousProceeds2",   nullptr,                         415, 185,  81, Kind::AmountEntry, "S6Part6",  6 },
  { "PreciousBase2",       nullptr,                         501, 185,  81, Kind::SignedEntry, "S6Part6",  7 },
  { "PreciousExpenses2",   nullptr,                         586, 185,  81, Kind::AmountEntry, "S6Part6",  8 },
  { "S6_2_73",             &S::S6_3_S6_2_73_Script,         671, 185,  81, Kind::Calc14,      "S6Part6",  9 },
  { "Precious3",           nullptr,                          51, 209, 280, Kind::TextEntry,   "S6Part6",  3 },
  { "PreciousDate3",       nullptr,                         334, 209,  77, Kind::DateEntry,   "S6Part6",  5 },
  { "PreciousProceeds3",   nullptr,                         415, 209,  81, Kind::AmountEntry, "S6Part6",  6 },
  { "PreciousBase3",       nullptr,                         501, 209,  81, Kind::SignedEntry, "S6Part6",  7 },
  { "PreciousExpenses3",   nullptr,                         586, 209,  81, Kind::AmountEntry, "S6Part6",  8 },
  { "S6_2_82",             &S::S6_3_S6_2_82_Script,         671, 209,  81, Kind::Calc14,      "S6Part6",  9 },
  { "Precious4",           nullptr,                          51, 233, 280, Kind::TextEntry,   "S6Part6",  3 },
  { "PreciousDate4",       nullptr,                         334, 233,  77, Kind::DateEntry,   "S6Part6",  5 },
  { "PreciousProceeds4",   nullptr,                         415, 233,  81, Kind::AmountEntry, "S6Part6",  6 },
  { "PreciousBase4",       nullptr,                         501, 233,  81, Kind::SignedEntry, "S6Part6",  7 },
  { "PreciousExpenses4",   nullptr,                         586, 233,  81, Kind::AmountEntry, "S6Part6",  8 },
  { "LPPGains4",           &S::S6_3_LPPGains4_Script,       671, 233,  81, Kind::Calc14,      "S6Part6",  9 },
  { "LPP620",              &S::S6_3_LPP620_Script,          415, 253,  81, Kind::Calc2,       "",         0 },
  { "LPP630",              &S::S6_3_LPP630_Script,          501, 253,  81, Kind::Calc2,       "",         0 },
  { "LPP640",              &S::S6_3_LPP640_Script,          586, 253,  81, Kind::Calc2,       "",         0 },
  { "LPPLoss",             &S::S6_3_LPPLoss_Script,         671, 253,  81, Kind::Calc2,       "",         0 },
  { "S6Line655",           &S::S6_3_S6Line655_Script,       671, 282,  81, Kind::Calc2,       "S6Part6",  3 },
  { "S6LineF",             &S::S6_3_S6LineF_Script,         671, 306,  81, Kind::Calc2,       "S6Part6",  5 },
  { "ABILName1",           nullptr,                          56, 518, 232, Kind::TextEntry,   "S6Part7",  3 },
  { "ABILShares1",         nullptr,                         310, 518,  16, Kind::Check,       "S6Part7",  5 },
  { "ABILDate1",           nullptr,                         353, 518,  77, Kind::DateEntry,   "S6Part7",  6 },
  { "ABILProceeds1",       nullptr,                         432, 518,  77, Kind::AmountEntry, "S6Part7",  7 },
  { "ABILCost1",           nullptr,                         512, 518,  81, Kind::AmountEntry, "S6Part7",  8 },
  { "ABILExpense1",        nullptr,                         594, 518,  81, Kind::AmountEntry, "S6Part7",  9 },
  { "S6_2_112",            &S::S6_3_S6_2_112_Script,        682, 518,  81, Kind::Calc14,      "S6Part7", 10 },
  { "ABILName2",           nullptr,                          56, 542, 232, Kind::TextEntry,   "S6Part7",  3 },
  { "ABILShares2",         nullptr,                         310, 542,  16, Kind::Check,       "S6Part7",  5 },
  { "ABILDate2",           nullptr,                         353, 542,  77, Kind::DateEntry,   "S6Part7",  6 },
  { "ABILProceeds2",       nullptr,                         432, 542,  77, Kind::AmountEntry, "S6Part7",  7 },
  { "ABILCost2",           nullptr,                         512, 542,  81, Kind::AmountEntry, "S6Part7",  8 },
  { "ABILExpense2",        nullptr,                         594, 542,  81, Kind::AmountEntry, "S6Part7",  9 },
  { "S6_2_122",            &S::S6_3_S6_2_122_Script,        682, 542,  81, Kind::Calc14,      "S6Part7", 10 },
  { "ABILName3",           nullptr,                          56, 566, 232, Kind::TextEntry,   "S6Part7",  3 },
  { "ABILShares3",         nullptr,                         310, 566,  16, Kind::Check,       "S6Part7",  5 },
  { "ABILDate3",           nullptr,                         353, 566,  77, Kind::DateEntry,   "S6Part7",  6 },
  { "ABILProceeds3",       nullptr,                         432, 566,  77, Kind::AmountEntry, "S6Part7",  7 },
  { "ABILCost3",           nullptr,                         512, 566,  81, Kind::AmountEntry, "S6Part7",  8 },
  { "ABILExpense3",        nullptr,                         594, 566,  81, Kind::AmountEntry, "S6Part7",  9 },
  { "S6_2_132",            &S::S6_3_S6_2_132_Script,        682, 566,  81, Kind::Calc14,      "S6Part7", 10 },
  { "ABILName4",           nullptr,                          56, 590, 232, Kind::TextEntry,   "S6Part7",  3 },
  { "ABILShares4",         nullptr,                         310, 590,  16, Kind::Check,       "S6Part7",  5 },
  { "ABILDate4",           nullptr,                         353, 590,  77, Kind::DateEntry,   "S6Part7",  6 },
  { "ABILProceeds4",       nullptr,                         432, 590,  77, Kind::AmountEntry, "S6Part7",  7 },
  { "ABILCost4",           nullptr,                         512, 590,  81, Kind::AmountEntry, "S6Part7",  8 },
  { "ABILExpense4",        nullptr,                         594, 590,  81, Kind::AmountEntry, "S6Part7",  9 },
  { "S6_2_142",            &S::S6_3_S6_2_142_Script,        682, 590,  81, Kind::Calc14,      "S6Part7", 10 },
  { "S6_2_143",            &S::S6_3_S6_2_143_Script,        432, 614,  77, Kind::Calc2,       "",         0 },
  { "S6_2_144",            &S::S6_3_S6_2_144_Script,        512, 614,  81, Kind::Calc2,       "",         0 },
  { "S6_2_145",            &S::S6_3_S6_2_145_Script,        594, 614,  81, Kind::Calc2,       "",         0 },
  { "S6LineG",             &S::S6_3_S6LineG_Script,         682, 614,  81, Kind::Calc14,      "",         0 },
};

struct Text {
  int x;
  int y;
  int width;
  int height;
  bool heading;  // a column head in Font2
  std::string_view text;
  std::string_view frText;
};

constexpr std::string_view kFrDate = "2 Date de l'acquisition ";
constexpr std::string_view kFrProceeds = "3 Produit de disposition  Produit de disposition ";
constexpr std::string_view kFrCost = "4 Prix de base rajusté ";
constexpr std::string_view kFrOutlays = "5 Débours et dépenses ";
constexpr std::string_view kFrGain = "6 Gain  (ou perte)  Gain (perte) ";
constexpr std::string_view kFrLine655 = "Moins : Pertes sur biens meubles déterminés inutilisées d'autres années (Pertes sur biens meubles déterminés inutilisées ";

constexpr Text kTexts[] = {
  // Part 6.
  {  51,  58, 294, 82, true,  "1\nDescription of listed personal property", "Valeur nom. " },
  { 334,  58,  79, 82, true,  "2\nDate of acquisition \nYYYYMMDD", kFrDate },
  { 409,  58,  81, 82, true,  "3\nProceeds of disposition", kFrProceeds },
  { 492,  58,  81, 82, true,  "4\nAdjusted cost base ", kFrCost },
  { 576,  58,  81, 82, true,  "5\nOutlays & expenses from disposition", kFrOutlays },
  { 663,  58,  92, 82, true,  "6\n Gain (or loss) (column 3 minus columns 4 and 5)", kFrGain },
  { 359, 253,  52, 16, false, "Totals", "Totaux" },
  {  51, 272, 578, 32, false, "Less: Unapplied listed personal property losses from other years (amount from line 530 of schedule 4, Corporation Loss Continuity and Application) . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", kFrLine655 },
  {  51, 307, 578, 16, false, "Net gains (or losses) from the disposition of listed personal property . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . .", kFrLine655 },
  {  51, 336, 713, 48, false, "Note: Net listed personal property losses can only be applied against listed personal property gains. * Do not include gains arising on the disposition of certain certified cultural property to a designated cultural institution.See subparagraph 39(1)(a)(i.1) for more information.", kFrLine655 },
  // Part 7.
  {  52, 419, 232, 80, true,  "1\nName of small business corporation", "Valeur nom. " },
  { 286, 420,  64, 80, true,  "2\nShares,enter 1; debt, enter 2", "Raison soc. de la soc. exploitant une pet. entre †" },
  { 353, 419,  87, 80, true,  "3\nDate of acquisition \nYYYYMMDD", kFrDate },
  { 438, 419,  77, 80, true,  "4\nProceeds of disposition", kFrProceeds },
  { 519, 419,  80, 80, true,  "5\nAdjusted cost base ", kFrCost },
  { 596, 419,  79, 80, true,  "6\nOutlays and expenses from disposition", kFrOutlays },
  { 681, 419,  83, 80, true,  "7\nLoss only (column 4 minus 5 and 6)", kFrGain },
  { 324, 614, 104, 16, false, "Totals", "Totaux" },
  {  50, 634, 472, 16, false, "Allowable business investment losses (ABILS)..................................Total of column 7", "Allowable business investment losses" },
  { 613, 635,  45, 15, false, "x 1/2 =", "x 1/2 =" },
  {  50, 663, 710, 32, false, "(enter amount G on line 406 of Schedule 1, Net Income (Loss) for Income Tax Purposes)\nNote:  Properties listed in Part 7 should not be included in any other part of this Schedule.",
                              "Note: Les biens inclus dans la section 7 ne pourraient pas être inclus dans aucun autre section de l'annexe 6." },
};

struct Code {
  int x;
  int y;
  std::string_view text;
  std::string_view frText;
  bool inverted;
};

constexpr Code kCodes[] = {
  { 184, 143, "600", "600", true }, { 360, 143, "610", "610", true }, { 444, 143, "620", "620", true },
  { 530, 143, "630", "630", true }, { 612, 143, "640", "640", true }, { 696, 143, "650", "650", true },
  { 635, 282, "655", "655", true }, { 754, 306, "F", "F", false },
  { 159, 501, "900", "900", true }, { 302, 501, "905", "905", true }, { 377, 501, "910", "910", true },
  { 458, 501, "920", "920", true }, { 542, 501, "930", "930", true }, { 621, 501, "940", "940", true },
  { 709, 501, "950", "950", true }, { 749, 634, "G", "G", false },
  { 750, 729, "H", "H", false }, { 633, 753, "875", "875", true }, { 633, 805, "880", "880", true },
  { 750, 829, "I", "K", false }, { 633, 853, "885", "885", true }, { 633, 877, "890", "890", true },
};

// Part 8: the line's text, its amount's row.
struct Part8Line {
  int y;
  int textY;
  int textHeight;
  int x;
  bool underline;
  std::string_view text;
  std::string_view frText;
};

constexpr Part8Line kPart8Lines[] = {
  { 729, 729, 16, 51, true,  "Total of amounts A to F (exclude amount F if it is a loss)", "Total de la somme des montants A à F (n'incluez pas le montant F s'il est une perte)" },
  { 753, 753, 16, 51, true,  "Add: Capital gains dividends received in the year", "Plus: Dividendes sur gains en capital reçus dans l'année" },
  { 805, 777, 48, 51, true,  "Add: Capital gain reserve opening balance (from Schedule 13, Continuity of Reserves Part 1 enter the amount from line 8 Balance at the beginning of the year plus the amount from line 9 Transfer on an amalgamation or the wind–up of a subsidiary)",
                             "Plus: Solde d'ouverture de la réserve pour gains en capital selon l'annexe 13" },
  { 829, 829, 16, 83, false, "Subtotal (amount H plus total of lines 875 and 880) ", "Total partiel (additionnez les montants I, J et K)" },
  { 853, 853, 16, 51, true,  "Deduct: Capital gain reserve closing balance (from Schedule 13)", "Moins: Solde de fermeture de la réserve pour gains en capital selon l'annexe 13" },
  { 877, 877, 16, 51, true,  "Capital gains or losses, excluding ABILs (amount I minus line 885)", "Gains ou pertes en capital (montant L moins montant M)" },
};
// clang-format on

const morvane::Formatter* formatOf(Kind kind) {
  switch (kind) {
    case Kind::TextEntry: return Formats::TextFormatter1();
    case Kind::DateEntry: return Formats::DateFormatter2();
    case Kind::SignedEntry: return Formats::CurrencyFormatter20();
    case Kind::Calc14: return Formats::CurrencyFormatter14();
    case Kind::Calc2: return Formats::CurrencyFormatter2();
    case Kind::AmountEntry:
    case Kind::Check: break;
  }
  return Formats::CurrencyFormatter1();
}

// Texts sit left and centred in height, dates centred; entered amounts
// stand low in their cells, calculated ones centred.
int hAlignOf(Kind kind) { return kind == Kind::TextEntry ? 1 : (kind == Kind::DateEntry ? 2 : 3); }
int vAlignOf(Kind kind) { return kind == Kind::TextEntry || kind == Kind::Calc14 || kind == Kind::Calc2 ? 2 : 3; }

bool isEntry(Kind kind) { return kind == Kind::TextEntry || kind == Kind::DateEntry || kind == Kind::AmountEntry || kind == Kind::SignedEntry; }

void addTexts(PageBuilder& g) {
  for (const Text& t : kTexts) {
    g.label({.at = {t.x, t.y}, .size = {t.width, t.height}, .font = t.heading ? Fonts::Font2() : nullptr, .text = t.text, .frText = t.frText,
             .hAlign = t.heading ? 2 : 1, .vAlign = t.heading ? 1 : 2});
  }
  for (const Part8Line& l : kPart8Lines) {
    g.label({.at = {l.x, l.textY}, .size = {578 - (l.x - 51), l.textHeight}, .text = l.text, .frText = l.frText, .hAlign = l.underline ? 1 : 3, .underline = l.underline});
  }
  for (const Code& c : kCodes) {
    g.label({.at = {c.x, c.y}, .size = {c.inverted ? 31 : 15, 15}, .font = c.inverted ? Fonts::Font2() : nullptr, .inverted = c.inverted, .text = c.text, .frText = c.frText,
             .hAlign = 2});
  }
}

void addBandLabels(PageBuilder& g) {
  g.label({.at = {48, 928}, .size = {300, 18}, .font = Fonts::Font2(), .text = "Summary of Listed personal property", .frText = "Valeur nom. "});
  g.label({.at = {48, 954}, .size = {716, 50}, .font = Fonts::Font8(),
           .text = "* $1,000 rule: If adjusted cost base or proceeds of disposition is less than $1,000, it is considered to be $1,000. $1,000 rule does not apply if "
                   "listed personal property was acquaired after Feb 27, 2000 and has been donated as a charitable gift. Check if $1,000 rule does not apply",
           .frText = "Description"});
  g.label({.at = {550, 1001}, .size = {81, 30}, .font = Fonts::Font2(), .text = "Proceeds of disposition", .frText = "Produit de disposition", .hAlign = 2});
  g.label({.at = {654, 1001}, .size = {81, 30}, .font = Fonts::Font2(), .text = "Adjusted cost base ", .frText = kFrCost, .hAlign = 2});
  g.label({.at = {95, 1012}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Description of  listed personal property", .frText = "Valeur nom. "});
  g.label({.at = {497, 1012}, .size = {16, 16}, .font = Fonts::Font2(), .text = "*", .frText = "*"});
}

// A rule under every date and amount cell; descriptions, names and boxes have none.
void addRules(PageBuilder& g) {
  for (const Cell& c : kCells) {
    if (c.kind == Kind::TextEntry || c.kind == Kind::Check) continue;
    g.line({.from = {c.x, c.y + 15}, .to = {c.x + c.width, c.y + 15}});
  }
  g.line({.from = {527, 649}, .to = {608, 649}});
  g.line({.from = {662, 649}, .to = {743, 649}});
  for (const Part8Line& l : kPart8Lines) g.line({.from = {667, l.y + 15}, .to = {748, l.y + 15}});
  for (int row = 0; row < 4; ++row) {
    const int y = 1041 + 24 * row + 15;
    g.line({.from = {550, y}, .to = {631, y}});
    g.line({.from = {654, y}, .to = {735, y}});
  }
}

}  // namespace

morvane::Page* S6_3T22025::S6_3_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 814, .Height = 1198, .PrnDepth = 1056,
                      .PrintSelector = "PrintS6_3", .Name = "S6_3", .HelpID = "87000005"});

  g.hidden({.name = "S6LPPGains", .at = {749, 1}, .size = {20, 16}, .script = &S6_3_S6LPPGains_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S6LPPLosses", .at = {775, 1}, .size = {20, 16}, .script = &S6_3_S6LPPLosses_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {596, 17}, .size = {170, 15}, .text = "Protected B when completed", .frText = "Orvanta SCH6 F (08)", .hAlign = 3});
  g.box({.at = {47, 34}, .size = {722, 353}, .caption = "Part 6 - Listed personal property", .frCaption = ""});
  g.box({.at = {47, 394}, .size = {722, 305}, .caption = "Part 7 – Property qualifying for and resulting in an allowable business investment loss", .frCaption = ""});
  g.box({.at = {47, 704}, .size = {722, 200}, .caption = "Part 8  - Capital gains or losses", .frCaption = ""});
  addTexts(g);

  // --- Parts 6 and 7: rows, totals, line 655 and amount F.
  int tabIndex = 23;
  for (const Cell& c : kCells) {
    const std::optional<morvane::TableCell> cell =
        c.group.empty() ? std::nullopt : std::optional(morvane::TableCell{std::string(c.group), c.column, false, 0});
    if (c.kind == Kind::Check) {
      g.check({.name = c.name, .at = {c.x, c.y}, .font = Fonts::Font3(), .tabIndex = tabIndex++, .dataEntry = true, .cell = cell});
      continue;
    }
    const bool text = c.kind == Kind::TextEntry || c.kind == Kind::DateEntry;
    g.field({.name = c.name, .at = {c.x, c.y}, .size = {c.width, 16}, .script = c.script, .tabIndex = tabIndex++, .dataEntry = isEntry(c.kind),
             .zeroSuppress = !text, .hAlign = hAlignOf(c.kind),
             .vAlign = vAlignOf(c.kind), .mesh = true, .cell = cell, .format = formatOf(c.kind)});
  }

  // --- Amount G, one half of the business investment losses.
  g.field({.name = "S6_2_147", .at = {527, 634}, .size = {81, 16}, .font = Fonts::Font9(), .copyOf = "S6_3.S6LineG", .tabIndex = tabIndex++, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "ABIL", .at = {662, 634}, .size = {81, 16}, .font = Fonts::Font9(), .script = &S6_3_ABIL_Script, .tabIndex = tabIndex++, .zeroSuppress = false,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter11()});

  // --- Part 8: amount H to line 890.
  g.field({.name = "S6_2_156", .at = {667, 729}, .size = {81, 16}, .script = &S6_3_S6_2_156_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "CGDividends", .at = {667, 753}, .size = {81, 16}, .script = &S6_3_CGDividends_Script, .tabIndex = tabIndex++, .dataEntry = true,
           .calculated = false, .mesh = true, .cell = morvane::TableCell{"S6Part7", 2, false, 0}, .format = Formats::CurrencyFormatter1()});
  g.field({.name = "S6Line880", .at = {667, 805}, .size = {81, 16}, .script = &S6_3_S6Line880_Script, .tabIndex = tabIndex++, .vAlign = 2, .mesh = true,
           .cell = morvane::TableCell{"S6Part7", 3, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S6_2_160", .at = {667, 829}, .size = {81, 16}, .script = &S6_3_S6_2_160_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .cell = morvane::TableCell{"S6Part7", 4, false, 0}, .format = Formats::CurrencyFormatter11()});
  g.field({.name = "S6Line885", .at = {667, 853}, .size = {81, 16}, .copyOf = "S13.CFReserves", .tabIndex = tabIndex++, .vAlign = 2, .mesh = true,
           .cell = morvane::TableCell{"S6Part7", 5, false, 0}, .format = Formats::CurrencyFormatter2()});
  g.field({.name = "S6Line890", .at = {667, 877}, .size = {81, 16}, .script = &S6_3_S6Line890_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .vAlign = 2,
           .mesh = true, .cell = morvane::TableCell{"S6Part7", 6, false, 0}, .format = Formats::CurrencyFormatter11()});

  // --- The $1,000-rule band, shown on screen only.
  g.band({.y = 918});
  addBandLabels(g);
  g.field({.name = "sanCalc477", .at = {54, 1041}, .size = {400, 16}, .script = &S6_3_sanCalc477_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "Preciouschk1", .at = {507, 1041}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PreciousProceeds10001", .at = {550, 1041}, .size = {81, 16}, .script = &S6_3_PreciousProceeds10001_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PreciousBase10001", .at = {654, 1041}, .size = {81, 16}, .script = &S6_3_PreciousBase10001_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "sanCalc476", .at = {54, 1065}, .size = {400, 16}, .script = &S6_3_sanCalc476_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "Preciouschk2", .at = {507, 1065}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PreciousProceeds10002", .at = {550, 1065}, .size = {81, 16}, .script = &S6_3_PreciousProceeds10002_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PreciousBase10002", .at = {654, 1065}, .size = {81, 16}, .script = &S6_3_PreciousBase10002_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "sanCalc475", .at = {54, 1089}, .size = {400, 16}, .script = &S6_3_sanCalc475_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "Preciouschk3", .at = {507, 1089}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PreciousProceeds10003", .at = {550, 1089}, .size = {81, 16}, .script = &S6_3_PreciousProceeds10003_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PreciousBase10003", .at = {654, 1089}, .size = {81, 16}, .script = &S6_3_PreciousBase10003_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "sanCalc474", .at = {54, 1113}, .size = {400, 16}, .script = &S6_3_sanCalc474_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "Preciouschk4", .at = {507, 1113}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PreciousProceeds10004", .at = {550, 1113}, .size = {81, 16}, .script = &S6_3_PreciousProceeds10004_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PreciousBase10004", .at = {654, 1113}, .size = {81, 16}, .script = &S6_3_PreciousBase10004_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.band({.y = 1140});

  // --- Footer.
  g.label({.at = {50, 1162}, .size = {118, 15}, .font = Fonts::Font7(), .text = "T2 SCH6 E (24)", .frText = "T2 SCH6 E (24)"});
  g.field({.name = "sanCalc12", .at = {303, 1163}, .size = {231, 16}, .font = Fonts::Font7(), .script = &S6_3_sanCalc12_Script, .tabIndex = 166,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {697, 1164}, .size = {69, 15}, .font = Fonts::Font7(), .text = "Page 3 of 4", .frText = "Page 2 de 2", .hAlign = 3});
  g.hidden({.name = "PrintS6_3", .at = {771, 1163}, .size = {30, 15}, .script = &S6_3_PrintS6_3_Script});
  addRules(g);
  return g.page();
}

}  // namespace sabrenix
