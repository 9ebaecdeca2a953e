// Schedule 6 page 2: Part 3 (bonds), Part 4 (other property), Part 5
// (personal-use property) and the on-screen band of the $1,000 rule.
#include "federal/S6_2T22025.h"

#include <optional>
#include <string>
#include <string_view>

#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S6_2T22025;

namespace {

enum class Kind { Count, Maturity, Text, Date, Amount, Amount18, TextEntry, DateEntry, Entry6, Entry9 };

// One cell of the rows and totals of Parts 3 to 5.
struct Cell {
  std::string_view name;
  morvane::ScriptFn script;
  int x;
  int y;
  int width;
  Kind kind;
  std::string_view group;  // table-cell data group, "" for none
  int column;
  std::optional<std::string_view> jump;
};

// clang-format off
constexpr Cell kCells[] = {
  // name                    script                                 x    y   width kind       group      col  jump
  { "Bonds1",                &S::S6_2_Bonds1_Script,               54, 151,  46, Kind::Count,     "S6Part3",  5, "S6W3.S6BondsFace_1" },
  { "BondMaturity1",         &S::S6_2_BondMaturity1_Script,       101, 151,  77, Kind::Maturity,  "S6Part3",  6, "S6W3.S6BondsMaturity_1" },
  { "BondName1",             &S::S6_2_BondName1_Script,           179, 151, 177, Kind::Text,      "S6Part3",  7, "S6W3.S6W3_3" },
  { "BondDate1",             &S::S6_2_BondDate1_Script,           357, 151,  77, Kind::Date,      "S6Part3",  8, "S6W3.S6W3_4" },
  { "BondProceeds1",         &S::S6_2_BondProceeds1_Script,       436, 151,  77, Kind::Amount,    "S6Part3",  9, "S6W3.S6W3_5" },
  { "BondBase1",             &S::S6_2_BondBase1_Script,           516, 151,  77, Kind::Amount18,  "S6Part3", 10, "S6W3.S6W3_6" },
  { "BondExpenses1",         &S::S6_2_BondExpenses1_Script,       596, 151,  77, Kind::Amount,    "S6Part3", 11, "S6W3.S6W3_7" },
  { "S6_121",                &S::S6_2_S6_121_Script,              679, 151,  77, Kind::Amount18,  "S6Part3", 12, {} },
  { "Bonds2",                &S::S6_2_Bonds2_Script,               54, 175,  46, Kind::Count,     "S6Part3",  5, "S6W3.S6BondsFace_2" },
  { "BondMaturity2",         &S::S6_2_BondMaturity2_Script,       101, 175,  77, Kind::Maturity,  "S6Part3",  6, "S6W3.S6BondsMaturity_2" },
  { "BondName2",             &S::S6_2_BondName2_Script,           179, 175, 177, Kind::Text,      "S6Part3",  7, "S6W3.S6W3_9" },
  { "BondDate2",             &S::S6_2_BondDate2_Script,           357, 175,  77, Kind::Date,      "S6Part3",  8, "S6W3.S6W3_10" },
  { "BondProceeds2",         &S::S6_2_BondProceeds2_Script,       436, 175,  77, Kind::Amount,    "S6Part3",  9, "S6W3.S6W3_11" },
  { "BondBase2",             &S::S6_2_BondBase2_Script,           516, 175,  77, Kind::Amount18,  "S6Part3", 10, "S6W3.S6W3_12" },
  { "BondExpenses2",         &S::S6_2_BondExpenses2_Script,       596, 175,  77, Kind::Amount,    "S6Part3", 11, "S6W3.S6W3_13" },
  { "S6_133",                &S::S6_2_S6_133_Script,              679, 175,  77, Kind::Amount18,  "S6Part3", 12, {} },
  { "Bonds3",                &S::S6_2_Bonds3_Script,               54, 199,  46, Kind::Count,     "S6Part3",  5, "S6W3.S6BondsFace_3" },
  { "BondMaturity3",         &S::S6_2_BondMaturity3_Script,       101, 199,  77, Kind::Maturity,  "S6Part3",  6, "S6W3.S6BondsMaturity_3" },
  { "BondName3",             &S::S6_2_BondName3_Script,           179, 199, 177, Kind::Text,      "S6Part3",  7, "S6W3.S6W3_15" },
  { "BondDate3",             &S::S6_2_BondDate3_Script,           357, 199,  77, Kind::Date,      "S6Part3",  8, "S6W3.S6W3_16" },
  { "BondProceeds3",         &S::S6_2_BondProceeds3_Script,       436, 199,  77, Kind::Amount,    "S6Part3",  9, "S6W3.S6W3_17" },
  { "BondBase3",             &S::S6_2_BondBase3_Script,           516, 199,  77, Kind::Amount18,  "S6Part3", 10, "S6W3.S6W3_18" },
  { "BondExpenses3",         &S::S6_2_BondExpenses3_Script,       596, 199,  77, Kind::Amount,    "S6Part3", 11, "S6W3.S6W3_19" },
  { "S6_145",                &S::S6_2_S6_145_Script,              679, 199,  77, Kind::Amount18,  "S6Part3", 12, {} },
  { "Bonds4",                &S::S6_2_Bonds4_Script,               54, 223,  46, Kind::Count,     "S6Part3",  5, "S6W3.S6BondsFace_4" },
  { "BondMaturity4",         &S::S6_2_BondMaturity4_Script,       101, 223,  77, Kind::Maturity,  "S6Part3",  6, "S6W3.S6BondsMaturity_4" },
  { "BondName4",             &S::S6_2_BondName4_Script,           179, 223, 177, Kind::Text,      "S6Part3",  7, "S6W3.S6W3_21" },
  { "BondDate4",             &S::S6_2_BondDate4_Script,           357, 223,  77, Kind::Date,      "S6Part3",  8, "S6W3.S6W3_22" },
  { "BondProceeds4",         &S::S6_2_BondProceeds4_Script,       436, 223,  77, Kind::Amount,    "S6Part3",  9, "S6W3.S6W3_23" },
  { "BondBase4",             &S::S6_2_BondBase4_Script,           516, 223,  77, Kind::Amount18,  "S6Part3", 10, "S6W3.S6W3_24" },
  { "BondExpenses4",         &S::S6_2_BondExpenses4_Script,       596, 223,  77, Kind::Amount,    "S6Part3", 11, "S6W3.S6W3_25" },
  { "S6_157",                &S::S6_2_S6_157_Script,              679, 223,  77, Kind::Amount18,  "S6Part3", 12, {} },
  { "Bonds5",                &S::S6_2_Bonds5_Script,               54, 247,  46, Kind::Count,     "S6Part3",  5, "S6W3.S6BondsFace_5" },
  { "BondMaturity5",         &S::S6_2_BondMaturity5_Script,       101, 247,  77, Kind::Maturity,  "S6Part3",  6, "S6W3.S6BondsMaturity_5" },
  { "BondName5",             &S::S6_2_BondName5_Script,           179, 247, 177, Kind::Text,      "S6Part3",  7, "S6W3.S6W3_27" },
  { "BondDate5",             &S::S6_2_BondDate5_Script,           357, 247,  77, Kind::Date,      "S6Part3",  8, "S6W3.S6W3_28" },
  { "BondProceeds5",         &S::S6_2_BondProceeds5_Script,       436, 247,  77, Kind::Amount,    "S6Part3",  9, "S6W3.S6W3_29" },
  { "BondBase5",             &S::S6_2_BondBase5_Script,           516, 247,  77, Kind::Amount18,  "S6Part3", 10, "S6W3.S6W3_30" },
  { "BondExpenses5",         &S::S6_2_BondExpenses5_Script,       596, 247,  77, Kind::Amount,    "S6Part3", 11, "S6W3.S6W3_31" },
  { "S6_169",                &S::S6_2_S6_169_Script,              679, 247,  77, Kind::Amount18,  "S6Part3", 12, {} },
  { "BondName6",             &S::S6_2_BondName6_Script,           179, 271, 177, Kind::Text,      "S6Part3",  7, {} },
  { "BondProceeds6",         &S::S6_2_BondProceeds6_Script,       436, 271,  77, Kind::Amount,    "S6Part3",  9, {} },
  { "BondBase6",             &S::S6_2_BondBase6_Script,           516, 271,  77, Kind::Amount18,  "S6Part3", 10, {} },
  { "BondExpenses6",         &S::S6_2_BondExpenses6_Script,       596, 271,  77, Kind::Amount,    "S6Part3", 11, {} },
  { "BondGains6",            &S::S6_2_BondGains6_Script,          679, 271,  77, Kind::Amount18,  "S6Part3", 12, {} },
  { "Bonds320",              &S::S6_2_Bonds320_Script,            436, 295,  77, Kind::Amount,    "",         0, {} },
  { "Bonds330",              &S::S6_2_Bonds330_Script,            516, 295,  77, Kind::Amount,    "",         0, {} },
  { "Bonds340",              &S::S6_2_Bonds340_Script,            596, 295,  77, Kind::Amount,    "",         0, {} },
  { "S6LineC",               &S::S6_2_S6LineC_Script,             679, 295,  77, Kind::Amount,    "",         0, {} },
  { "Other1",                &S::S6_2_Other1_Script,               54, 445, 294, Kind::Text,      "S6Part4",  3, "S6W4.S6W4_3" },
  { "OtherDate1",            &S::S6_2_OtherDate1_Script,          352, 445,  77, Kind::Date,      "S6Part4",  5, "S6W4.S6W4_4" },
  { "OtherProceeds1",        &S::S6_2_OtherProceeds1_Script,      431, 445,  77, Kind::Amount,    "S6Part4",  6, "S6W4.S6W4_5" },
  { "OtherBase1",            &S::S6_2_OtherBase1_Script,          511, 445,  77, Kind::Amount18,  "S6Part4",  7, "S6W4.S6W4_6" },
  { "OtherExpenses1",        &S::S6_2_OtherExpenses1_Script,      591, 445,  77, Kind::Amount,    "S6Part4",  8, "S6W4.S6W4_7" },
  { "S6_203",                &S::S6_2_S6_203_Script,              674, 445,  77, Kind::Amount18,  "S6Part4",  9, {} },
  { "Other2",                &S::S6_2_Other2_Script,               54, 469, 294, Kind::Text,      "S6Part4",  3, "S6W4.S6W4_9" },
  { "OtherDate2",            &S::S6_2_OtherDate2_Script,          352, 469,  77, Kind::Date,      "S6Part4",  5, "S6W4.S6W4_10" },
  { "OtherProceeds2",        &S::S6_2_OtherProceeds2_Script,      431, 469,  77, Kind::Amount,    "S6Part4",  6, "S6W4.S6W4_11" },
  { "OtherBase2",            &S::S6_2_OtherBase2_Script,          511, 469,  77, Kind::Amount18,  "S6Part4",  7, "S6W4.S6W4_12" },
  { "OtherExpenses2",        &S::S6_2_OtherExpenses2_Script,      591, 469,  77, Kind::Amount,    "S6Part4",  8, "S6W4.S6W4_13" },
  { "S6_212",                &S::S6_2_S6_212_Script,              674, 469,  77, Kind::Amount18,  "S6Part4",  9, {} },
  { "Other3",                &S::S6_2_Other3_Script,               54, 493, 294, Kind::Text,      "S6Part4",  3, "S6W4.S6W4_15" },
  { "OtherDate3",            &S::S6_2_OtherDate3_Script,          352, 493,  77, Kind::Date,      "S6Part4",  5, "S6W4.S6W4_16" },
  { "OtherProceeds3",        &S::S6_2_OtherProceeds3_Script,      431, 493,  77, Kind::Amount,    "S6Part4",  6, "S6W4.S6W4_17" },
  { "OtherBase3",            &S::S6_2_OtherBase3_Script,          511, 493,  77, Kind::Amount18,  "S6Part4",  7, "S6W4.S6W4_18" },
  { "OtherExpenses3",        &S::S6_2_OtherExpenses3_Script,      591, 493,  77, Kind::Amount,    "S6Part4",  8, "S6W4.S6W4_19" },
  { "S6_221",                &S::S6_2_S6_221_Script,              674, 493,  77, Kind::Amount18,  "S6Part4",  9, {} },
  { "Other4",                &S::S6_2_Other4_Script,               54, 517, 294, Kind::Text,      "S6Part4",  3, "S6W4.S6W4_21" },
  { "OtherDate4",            &S::S6_2_OtherDate4_Script,          352, 517,  77, Kind::Date,      "S6Part4",  5, "S6W4.S6W4_22" },
  { "OtherProceeds4",        &S::S6_2_OtherProceeds4_Script,      431, 517,  77, Kind::Amount,    "S6Part4",  6, "S6W4.S6W4_23" },
  { "OtherBase4",            &S::S6_2_OtherBase4_Script,          511, 517,  77, Kind::Amount18,  "S6Part4",  7, "S6W4.S6W4_24" },
  { "OtherExpenses4",        &S::S6_2_OtherExpenses4_Script,      591, 517,  77, Kind::Amount,    "S6Part4",  8, "S6W4.S6W4_25" },
  { "S6_230",                &S::S6_2_S6_230_Script,              674, 517,  77, Kind::Amount18,  "S6Part4",  9, {} },
  { "Other5",                &S::S6_2_Other5_Script,               54, 541, 294, Kind::Text,      "S6Part4",  3, "S6W4.S6W4_27" },
  { "OtherDate5",            &S::S6_2_OtherDate5_Script,          352, 541,  77, Kind::Date,      "S6Part4",  5, "S6W4.S6W4_28" },
  { "OtherProceeds5",        &S::S6_2_OtherProceeds5_Script,      431, 541,  77, Kind::Amount,    "S6Part4",  6, "S6W4.S6W4_29" },
  { "OtherBase5",            &S::S6_2_OtherBase5_Script,          511, 541,  77, Kind::Amount18,  "S6Part4",  7, "S6W4.S6W4_30" },
  { "OtherExpenses5",        &S::S6_2_OtherExpenses5_Script,      591, 541,  77, Kind::Amount,    "S6Part4",  8, "S6W4.S6W4_31" },
  { "S6_239",                &S::S6_2_S6_239_Script,              674, 541,  77, Kind::Amount18,  "S6Part4",  9, {} },
  { "Other6",                &S::S6_2_Other6_Script,               54, 565, 294, Kind::Text,      "S6Part4",  3, {} },
  { "OtherProceeds6",        &S::S6_2_OtherProceeds6_Script,      431, 565,  77, Kind::Amount,    "S6Part4",  6, {} },
  { "OtherBase6",            &S::S6_2_OtherBase6_Script,          511, 565,  77, Kind::Amount18,  "S6Part4",  7, {} },
  { "OtherExpenses6",        &S::S6_2_OtherExpenses6_Script,      591, 565,  77, Kind::Amount,    "S6Part4",  8, {} },
  { "OtherGains6",           &S::S6_2_OtherGains6_Script,         674, 565,  77, Kind::Amount18,  "S6Part4",  9, {} },
  { "Other420",              &S::S6_2_Other420_Script,            431, 589,  77, Kind::Amount,    "",         0, {} },
  { "Other430",              &S::S6_2_Other430_Script,            511, 589,  77, Kind::Amount,    "",         0, {} },
  { "Other440",              &S::S6_2_Other440_Script,            591, 589,  77, Kind::Amount,    "",         0, {} },
  { "S6LineD",               &S::S6_2_S6LineD_Script,             674, 589,  77, Kind::Amount,    "",         0, {} },
  { "Personal1",             nullptr,                              54, 798, 296, Kind::TextEntry, "S6Part5",  3, {} },
  { "PersonalDate1",         nullptr,                             352, 798,  77, Kind::DateEntry, "S6Part5",  5, {} },
  { "PersonalProceeds1",     nullptr,                             431, 798,  77, Kind::Entry6,    "S6Part5",  6, {} },
  { "PersonalBase1",         nullptr,                             511, 798,  77, Kind::Entry9,    "S6Part5",  7, {} },
  { "PersonalExpenses1",     nullptr,                             591, 798,  77, Kind::Entry6,    "S6Part5",  8, {} },
  { "S6_2_16",               &S::S6_2_S6_2_16_Script,             674, 798,  77, Kind::Amount18,  "S6Part5",  9, {} },
  { "Personal2",             nullptr,                              54, 822, 296, Kind::TextEntry, "S6Part5",  3, {} },
  { "PersonalDate2",         nullptr,                             352, 822,  77, Kind::DateEntry, "S6Part5",  5, {} },
  { "PersonalProceeds2",     nullptr,                             431, 822,  77, Kind::Entry6,    "S6Part5",  6, {} },
  { "PersonalBase2",         nullptr,                             511, 822,  77, Kind::Entry9,    "S6Part5",  7, {} },
  { "PersonalExpenses2",     nullptr,                             591, 822,  77, Kind::Entry6,    "S6Part5",  8, {} },
  { "S6_2_25",               &S::S6_2_S6_2_25_Script,             674, 822,  77, Kind::Amount18,  "S6Part5",  9, {} },
  { "Personal3",             nullptr,                              54, 846, 296, Kind::TextEntry, "S6Part5",  3, {} },
  { "PersonalDate3",         nullptr,                             352, 846,  77, Kind::DateEntry, "S6Part5",  5, {} },
  { "PersonalProceeds3",     nullptr,                             431, 846,  77, Kind::Entry6,    "S6Part5",  6, {} },
  { "PersonalBase3",         nullptr,                             511, 846,  77, Kind::Entry9,    "S6Part5",  7, {} },
  { "PersonalExpenses3",     nullptr,                             591, 846,  77, Kind::Entry6,    "S6Part5",  8, {} },
  { "S6_2_34",               &S::S6_2_S6_2_34_Script,             674, 846,  77, Kind::Amount18,  "S6Part5",  9, {} },
  { "Personal4",             nullptr,                              54, 870, 296, Kind::TextEntry, "S6Part5",  3, {} },
  { "PersonalDate4",         nullptr,                             352, 870,  77, Kind::DateEntry, "S6Part5",  5, {} },
  { "PersonalProceeds4",     nullptr,                             431, 870,  77, Kind::Entry6,    "S6Part5",  6, {} },
  { "PersonalBase4",         nullptr,                             511, 870,  77, Kind::Entry9,    "S6Part5",  7, {} },
  { "PersonalExpenses4",     nullptr,                             591, 870,  77, Kind::Entry6,    "S6Part5",  8, {} },
  { "PersonalGains4",        &S::S6_2_PersonalGains4_Script,      674, 870,  77, Kind::Amount18,  "S6Part5",  9, {} },
  { "PUP520",                &S::S6_2_PUP520_Script,              431, 894,  77, Kind::Amount,    "",         0, {} },
  { "PUP530",                &S::S6_2_PUP530_Script,              511, 894,  77, Kind::Amount,    "",         0, {} },
  { "PUP540",                &S::S6_2_PUP540_Script,              591, 894,  77, Kind::Amount,    "",         0, {} },
  { "S6LineE",               &S::S6_2_S6LineE_Script,             674, 894,  77, Kind::Amount,    "",         0, {} },
};

struct Head {
  int x;
  int y;
  int width;
  int height;
  std::string_view text;
  std::string_view frText;
};

constexpr std::string_view kFrDate = "2 Date de l'acquisition ";
constexpr std::string_view kFrProceeds = "3 Produit de disposition  Produit de disposition ";
constexpr std::string_view kFrCost = "4 Prix de base rajusté ";
constexpr std::string_view kFrOutlays = "5 Débours et dépenses ";
constexpr std::string_view kFrGain = "6 Gain  (ou perte)  Gain (perte) ";

constexpr Head kHeads[] = {
  // Part 3.
  {  52,  62,  50, 70, "1\nFace value of bonds", "Valeur nom. " },
  { 101,  62,  77, 70, "2\nMaturity date\nYYYYMMDD", "Valeur nom. " },
  { 179,  62, 177, 70, "3\nName of bond issuer", "Valeur nom. " },
  { 357,  62,  77, 70, "4\nDate of acquisition \nYYYYMMDD", kFrDate },
  { 436,  62,  77, 70, "5\nProceeds of disposition", kFrProceeds },
  { 516,  62,  77, 70, "6\nAdjusted cost base ", kFrCost },
  { 596,  62,  80, 70, "7\nOutlays & expenses from disposition", kFrOutlays },
  { 679,  62,  90, 70, "8\n Gain (or loss) (column 5 minus columns 6 and 7)", kFrGain },
  // Part 4.
  {  54, 348, 294, 78, "1\nDescription of other property\n- Do not include losses on depreciable property", "Valeur nom. " },
  { 352, 348,  77, 78, "2\nDate of acquisition \nYYYYMMDD", kFrDate },
  { 431, 348,  77, 78, "3\nProceeds of disposition", kFrProceeds },
  { 511, 348,  77, 78, "4\nAdjusted cost base ", kFrCost },
  { 591, 348,  80, 78, "5\nOutlays & expenses from disposition", kFrOutlays },
  { 674, 348,  95, 78, "6\n Gain (or loss) (column 3 minus columns 4 and 5)", kFrGain },
  // Part 5.
  {  54, 692, 296, 84, "1\nDescription of personal-use property", "Valeur nom. " },
  { 352, 692,  77, 84, "2\nDate of acquisition YYYYMMDD", kFrDate },
  { 431, 692,  77, 84, "3\nProceeds of disposition", kFrProceeds },
  { 511, 692,  77, 84, "4\nAdjusted cost base ", kFrCost },
  { 591, 692,  80, 84, "5\nOutlays & expenses from disposition", kFrOutlays },
  { 674, 692,  95, 84, "6\nGain only (column 3 minus columns 4 and 5; if negative, enter \"0\")", kFrGain },
};

struct Code {
  int x;
  int y;
  std::string_view text;
};

constexpr Code kCodes[] = {
  {  62, 134, "300" }, { 124, 134, "305" }, { 252, 134, "307" }, { 380, 134, "310" }, { 459, 134, "320" }, { 539, 134, "330" },
  { 619, 134, "340" }, { 702, 134, "350" },
  { 185, 428, "400" }, { 375, 428, "410" }, { 454, 428, "420" }, { 534, 428, "430" }, { 614, 428, "440" }, { 697, 428, "450" },
  { 185, 779, "500" }, { 375, 779, "510" }, { 454, 779, "520" }, { 534, 779, "530" }, { 614, 779, "540" }, { 697, 779, "550" },
};

// Totals rows: "Totals" and the line's letter.
struct TotalsRow {
  int y;
  int labelX;
  int letterX;
  std::string_view letter;
};

constexpr TotalsRow kTotals[] = { { 295, 380, 758, "C" }, { 589, 375, 753, "D" }, { 894, 375, 753, "E" } };
// clang-format on

bool isEntry(Kind kind) { return kind == Kind::TextEntry || kind == Kind::DateEntry || kind == Kind::Entry6 || kind == Kind::Entry9; }
bool isText(Kind kind) { return kind == Kind::Text || kind == Kind::TextEntry; }
bool isDate(Kind kind) { return kind == Kind::Date || kind == Kind::DateEntry || kind == Kind::Maturity; }

const morvane::Formatter* formatOf(Kind kind) {
  switch (kind) {
    case Kind::Count: return Formats::NumericFormatter4();
    case Kind::Maturity:
    case Kind::Date:
    case Kind::DateEntry: return Formats::DateFormatter2();
    case Kind::Text:
    case Kind::TextEntry: return Formats::TextFormatter1();
    case Kind::Amount18: return Formats::CurrencyFormatter18();
    case Kind::Entry6: return Formats::CurrencyFormatter6();
    case Kind::Entry9: return Formats::CurrencyFormatter9();
    case Kind::Amount: break;
  }
  return Formats::CurrencyFormatter3();
}

// Texts left, dates centred, amounts right; entered amounts stand low in
// their cells, calculated ones centred.
int hAlignOf(Kind kind) { return isText(kind) || kind == Kind::Count ? 1 : (isDate(kind) ? 2 : 3); }
int vAlignOf(Kind kind) { return isText(kind) || isDate(kind) || kind == Kind::Count || isEntry(kind) ? 3 : 2; }

void addLabels(PageBuilder& g) {
  g.label({.at = {599, 18}, .size = {170, 15}, .text = "Protected B when completed", .frText = "Orvanta SCH6 F (08)", .hAlign = 3});
  g.box({.at = {46, 38}, .size = {728, 280}, .caption = "Part 3 - Bond", .frCaption = ""});
  g.box({.at = {46, 323}, .size = {728, 330}, .caption = "Part 4 - Other Properties", .frCaption = ""});
  g.box({.at = {46, 657}, .size = {728, 295}, .caption = "Part 5 - Personal Use property", .frCaption = ""});
  for (const Head& h : kHeads) {
    g.label({.at = {h.x, h.y}, .size = {h.width, h.height}, .font = Fonts::Font2(), .text = h.text, .frText = h.frText, .hAlign = 2});
  }
  for (const Code& c : kCodes) g.label({.at = {c.x, c.y}, .size = {31, 15}, .font = Fonts::Font2(), .inverted = true, .text = c.text, .frText = c.text, .hAlign = 2});
  for (const TotalsRow& t : kTotals) {
    g.label({.at = {t.labelX, t.y}, .size = {40, 16}, .frSize = Size{44, 16}, .text = "Totals", .frText = "Totaux", .hAlign = 3});
    g.label({.at = {t.letterX, t.y}, .size = {15, 15}, .text = t.letter, .frText = t.letter});
  }
  g.label({.at = {52, 615}, .size = {716, 32},
           .text = "Note: Other property includes capital debts, debts in respect of the disposition of a personal-use property per subsection 50(2), and "
                   "amounts that arise from foreign currency transactions.",
           .frText = "Genres"});
  g.label({.at = {52, 679}, .size = {400, 13}, .text = "(Do not include listed personal property)", .frText = "Description"});
  g.label({.at = {52, 913}, .size = {716, 32},
           .text = "Note: You cannot deduct losses on dispositions of personal-use property (other than listed personal property or a debt that is a "
                   "personal-use property) from your income.",
           .frText = "Description"});
}

void addBandLabels(PageBuilder& g) {
  g.label({.at = {52, 962}, .size = {300, 18}, .font = Fonts::Font2(), .text = "Summary of personal-use property", .frText = "Valeur nom. "});
  g.label({.at = {52, 982}, .size = {718, 48}, .font = Fonts::Font8(),
           .text = "* $1,000 rule: If adjusted cost base or proceeds of disposition is less than $1,000, it is considered to be $1,000. $1,000 rule does "
                   "not apply if personal use property was acquaired after Feb 27, 2000 and has been donated as a charitable gift. Check if $1,000 rule "
                   "does not apply.",
           .frText = "Description"});
  g.label({.at = {61, 1040}, .size = {300, 16}, .font = Fonts::Font2(), .text = "Description of personal-use property", .frText = "Valeur nom. "});
  g.label({.at = {495, 1040}, .size = {16, 16}, .font = Fonts::Font2(), .text = "*", .frText = "*"});
  g.label({.at = {542, 1030}, .size = {81, 30}, .font = Fonts::Font2(), .text = "Proceeds of disposition", .frText = "Produit de disposition", .hAlign = 2});
  g.label({.at = {665, 1030}, .size = {81, 30}, .font = Fonts::Font2(), .text = "Adjusted cost base ", .frText = "Prix de base rajusté", .hAlign = 2});
}

// A rule under every date, count and amount cell; descriptions and issuers have none.
void addRules(PageBuilder& g) {
  for (const Cell& c : kCells) {
    if (isText(c.kind)) continue;
    g.line({.from = {c.x, c.y + 15}, .to = {c.x + c.width, c.y + 15}});
  }
  for (int row = 0; row < 4; ++row) {
    const int y = (row == 0 ? 1064 : 1062 + 24 * row) + 15;
    g.line({.from = {542, y}, .to = {623, y}});
    g.line({.from = {665, y}, .to = {746, y}});
  }
}

}  // namespace

morvane::Page* S6_2T22025::S6_2_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = false, .Width = 816, .Height = 1198, .PrnDepth = 1056, .PrintSelector = "S6_2_186", .Name = "S6_2",
                      .Title = "S6 Capital Gains 2", .FTitle = "A6 Gains en capital 2", .Tooltip = "S6 Capital Gains 2",
                      .FTooltip = "A6 Gains en capital 2", .HelpID = "87000005"});
  const morvane::Formatter* flag = Formats::DefaultFormatter1();

  g.hidden({.name = "S6BondsGains", .at = {700, 1}, .size = {20, 16}, .script = &S6_2_S6BondsGains_Script, .format = flag});
  g.hidden({.name = "S6BondsLosses", .at = {722, 1}, .size = {20, 16}, .script = &S6_2_S6BondsLosses_Script, .format = flag});
  g.function({.name = "S6_2_180", .at = {744, 1}, .script = &S6_2_S6_2_180_Script});
  g.hidden({.name = "IncludeCG2", .at = {776, 1}, .script = &S6_2_IncludeCG2_Script});
  g.hidden({.name = "S6OthersGains", .at = {1, 1}, .size = {20, 16}, .script = &S6_2_S6OthersGains_Script, .format = flag});
  g.hidden({.name = "S6OthersLosses", .at = {23, 1}, .size = {20, 16}, .script = &S6_2_S6OthersLosses_Script, .format = flag});
  g.hidden({.name = "S6PUPGains", .at = {45, 1}, .size = {20, 16}, .script = &S6_2_S6PUPGains_Script, .format = flag});
  g.hidden({.name = "S6PUPLosses", .at = {67, 1}, .size = {20, 16}, .script = &S6_2_S6PUPLosses_Script, .format = flag});
  addLabels(g);

  // --- Parts 3, 4 and 5.
  int tabIndex = 29;
  for (const Cell& c : kCells) {
    const std::optional<morvane::TableCell> cell =
        c.group.empty() ? std::nullopt : std::optional(morvane::TableCell{std::string(c.group), c.column, false, 0});
    g.field({.name = c.name, .at = {c.x, c.y}, .size = {c.width, 16},
             .frSize = c.kind == Kind::TextEntry ? std::optional(Size{227, 16}) : std::nullopt, .script = c.script, .tabIndex = tabIndex++,
             .dataEntry = isEntry(c.kind), .zeroSuppress = !isText(c.kind) && !isDate(c.kind),
             .maxDate = c.kind == Kind::Maturity ? std::optional<std::string_view>("2100/01/01") : std::nullopt, .hAlign = hAlignOf(c.kind),
             .vAlign = vAlignOf(c.kind), .jump = c.jump, .mesh = true, .cell = cell, .format = formatOf(c.kind)});
  }

  // --- The $1,000-rule band, shown on screen only.
  g.band({.y = 955});
  addBandLabels(g);
  g.field({.name = "sanCalc473", .at = {61, 1064}, .size = {400, 16}, .script = &S6_2_sanCalc473_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "PersonalChk1", .at = {495, 1064}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PersonalProceeds10001", .at = {542, 1064}, .size = {81, 16}, .script = &S6_2_PersonalProceeds10001_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PersonalBase10001", .at = {665, 1064}, .size = {81, 16}, .script = &S6_2_PersonalBase10001_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "sanCalc472", .at = {61, 1086}, .size = {400, 16}, .script = &S6_2_sanCalc472_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "PersonalChk2", .at = {495, 1086}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PersonalProceeds10002", .at = {542, 1086}, .size = {81, 16}, .script = &S6_2_PersonalProceeds10002_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PersonalBase10002", .at = {665, 1086}, .size = {81, 16}, .script = &S6_2_PersonalBase10002_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "sanCalc76", .at = {61, 1110}, .size = {400, 16}, .script = &S6_2_sanCalc76_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "PersonalChk3", .at = {495, 1110}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PersonalProceeds10003", .at = {542, 1110}, .size = {81, 16}, .script = &S6_2_PersonalProceeds10003_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PersonalBase10003", .at = {665, 1110}, .size = {81, 16}, .script = &S6_2_PersonalBase10003_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.field({.name = "sanCalc47", .at = {61, 1134}, .size = {400, 16}, .script = &S6_2_sanCalc47_Script, .tabIndex = tabIndex++, .zeroSuppress = false, .hAlign = 1, .cell = morvane::TableCell{"S6Part4", 3, false, 0}, .format = Formats::TextFormatter1()});
  g.check({.name = "PersonalChk4", .at = {495, 1134}, .font = Fonts::Font1(), .tabIndex = tabIndex++, .dataEntry = true});
  g.field({.name = "PersonalProceeds10004", .at = {542, 1134}, .size = {81, 16}, .script = &S6_2_PersonalProceeds10004_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter3()});
  g.field({.name = "PersonalBase10004", .at = {665, 1134}, .size = {81, 16}, .script = &S6_2_PersonalBase10004_Script, .tabIndex = tabIndex++, .vAlign = 2, .cell = morvane::TableCell{"S6Part5", 9, false, 0}, .format = Formats::CurrencyFormatter18()});
  g.band({.y = 1156});

  // --- Footer and print flag.
  g.label({.at = {50, 1161}, .size = {118, 15}, .font = Fonts::Font7(), .text = "T2 SCH6 E (24)", .frText = "T2 SCH6 E (24)"});
  g.field({.name = "S6_2_184", .at = {299, 1161}, .size = {231, 16}, .font = Fonts::Font7(), .script = &S6_2_S6_2_184_Script, .tabIndex = 224,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  g.label({.at = {700, 1162}, .size = {69, 15}, .font = Fonts::Font7(), .text = "Page 2 of 4", .frText = "Page 2 de 2", .hAlign = 3});
  g.hidden({.name = "S6_2_186", .at = {776, 1161}, .script = &S6_2_S6_2_186_Script});
  addRules(g);
  return g.page();
}

}  // namespace sabrenix
