// The CCA workchart page, "S8 Workchart": the class header, the straight-line
// box, the federal and Alberta columns, the class 10.1 and class 54 box, the
// Yukon box, the notes and the schedule-inclusion fields. Captions exist in
// English only; line and column numbers read the same in French.
#include "federal/S8WorkchartT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using S = S8WorkchartT22025;

namespace {

using FormatFn = const morvane::Formatter* (*)();

// How a field of the page takes its value.
enum class Kind {
  Entry,               // typed
  EntryWithDefault,    // a script proposes, the preparer may type over
  Calculated,          // script only
  CalculatedOverride,  // script, the preparer may override
  Rate,                // a calculated rate, centred
  Total,               // a calculated total without mesh
};

bool entersData(Kind kind) { return kind == Kind::Entry || kind == Kind::EntryWithDefault; }
bool isCalculated(Kind kind) { return !entersData(kind); }
bool mayOverride(Kind kind) {
  return kind == Kind::EntryWithDefault || kind == Kind::CalculatedOverride || kind == Kind::Total;
}
int hAlignOf(Kind kind) { return kind == Kind::Rate ? 2 : 3; }
int vAlignOf(Kind kind) { return entersData(kind) || kind == Kind::Rate ? 3 : 2; }
bool meshOf(Kind kind) { return kind != Kind::Total; }

// A row of the two-column table: its caption, the Schedule 8 line and column
// numbers, the federal field at x 526 and the Alberta field at x 649.
struct ColumnRow {
  int y;  // the fields' line
  int captionHeight;
  std::string_view caption;
  std::string_view line;    // inverted Schedule 8 line number, "" for none
  std::string_view column;  // Schedule 8 column number beside the federal field
  std::string_view fed;
  morvane::ScriptFn fedScript;
  Kind fedKind;
  FormatFn fedFormat;
  int fedTab;
  std::string_view ab;
  morvane::ScriptFn abScript;
  Kind abKind;
  FormatFn abFormat;
  int abTab;
  std::string_view abColumn;
  bool boldCaption;
};

// clang-format off
constexpr ColumnRow kColumnRows[] = {
  // y    h   caption                                                                                                                                                         line           col    federal                  script                                  kind                      format                         tab  Alberta                 script                                  kind                      format                          tab  AB col bold
  {  344, 16, "CCA rate",                                                                                                                                                    "212",         "14",  "S8W_FedCCARate",        &S::S8Workchart_S8W_FedCCARate_Script,  Kind::Rate,               &Formats::PercentFormatter4,    43, "S8W_ABCCARate",        &S::S8Workchart_S8W_ABCCARate_Script,   Kind::Rate,               &Formats::PercentFormatter4,    45, "14", false },
  {  368, 16, "UCC opening",                                                                                                                                                 "201",         "2",   "S8W_FedUCCOpen",        nullptr,                                Kind::Entry,              &Formats::CurrencyFormatter5,   51, "S8W_ABUCCOpen",        &S::S8Workchart_S8W_ABUCCOpen_Script,   Kind::EntryWithDefault,   &Formats::CurrencyFormatter5,   53, "2",  false },
  {  584, 32, "Additions that are designated immediate expensing property (DIEP) not included above",                                                                          "203 and 232", "3/4", "S8W_FedDIEPCost",       &S::S8Workchart_S8W_FedDIEPCost_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,   67, "S8W_ABDIEPCost",       &S::S8Workchart_S8W_ABDIEPCost_Script,  Kind::CalculatedOverride, &Formats::CurrencyFormatter8,   69, "3",  false },
  {  624, 32, "Additions, that are not designated immediate expensing property (DIEP), half year rule",                                                                       "203",         "3",   "S8W_Fedhalfyear",       &S::S8Workchart_S8W_Fedhalfyear_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,   75, "S8W_ABhalfyear",       &S::S8Workchart_S8W_ABhalfyear_Script,  Kind::CalculatedOverride, &Formats::CurrencyFormatter8,   77, "3",  false },
  {  664, 32, "Additions that are not designated as immediate expensing property (DIEP) follow the full-year rule.",                                                          "203",         "3",   "S8W_Fedfullyear",       &S::S8Workchart_S8W_Fedfullyear_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,   82, "S8W_ABfullyear",       &S::S8Workchart_S8W_ABfullyear_Script,  Kind::CalculatedOverride, &Formats::CurrencyFormatter8,   83, "3",  false },
  {  688, 16, "Adjustments",                                                                                                                                                 "205",         "5",   "S8W_FedAdjust",         nullptr,                                Kind::Entry,              &Formats::CurrencyFormatter21,  88, "S8W_ABAdjust",         &S::S8Workchart_S8W_ABAdjust_Script,    Kind::CalculatedOverride, &Formats::CurrencyFormatter12,  89, "5",  false },
  {  727, 48, "Amount from adjustments (line 205) representing assistance received or receivable during the year for a property after its disposition.",                      "221",         "6",   "S8W_Fed221",            nullptr,                                Kind::Entry,              &Formats::CurrencyFormatter5,   95, "S8W_AB221",            &S::S8Workchart_S8W_AB221_Script,       Kind::CalculatedOverride, &Formats::CurrencyFormatter8,   96, "6",  false },
  {  770, 32, "Amount from adjustments (line 205) representing repayments made during the year for a property after its disposition.",                                        "222",         "7",   "S8W_Fed222",            nullptr,                                Kind::Entry,              &Formats::CurrencyFormatter5,  101, "S8W_AB222",            &S::S8Workchart_S8W_AB222_Script,       Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  102, "7",  false },
  {  819, 16, "Proceeds of dispositions ",                                                                                                                                   "207",         "8",   "S8W_FedPOD",            nullptr,                                Kind::Entry,              &Formats::CurrencyFormatter5,  108, "S8W_ABPOD",            &S::S8Workchart_S8W_ABPOD_Script,       Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  109, "8",  false },
  {  877, 32, "Proceeds from the disposition of DIEP not included above (the lesser of cost or proceeds of disposition)",                                                     "207 and 234", "8/9", "S8W_FedPOD_Diep",       nullptr,                                Kind::Entry,              &Formats::CurrencyFormatter5,  115, "S8W_ABPOD_Diep",       &S::S8Workchart_S8W_ABPOD_Diep_Script,  Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  116, "9",  false },
  {  942, 32, "UCC (column 2 plus column 3 plus or minus column 5 minus column 8)",                                                                                         "",            "10",  "S8W_FedCol10New",       &S::S8Workchart_S8W_FedCol10New_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,  122, "S8W_ABCol10New",       &S::S8Workchart_S8W_ABCol10New_Script,  Kind::Calculated,         &Formats::CurrencyFormatter8,  123, "10", false },
  {  966, 16, "UCC of the DIEP ",                                                                                                                                            "236",         "11",  "S8W_FedCol11New",       &S::S8Workchart_S8W_FedCol11New_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,  129, "S8W_ABCol11New",       &S::S8Workchart_S8W_ABCol11New_Script,  Kind::Calculated,         &Formats::CurrencyFormatter8,  130, "11", false },
  {  990, 16, "Immediate expensing",                                                                                                                                         "",            "12",  "ImmeExp",               &S::S8Workchart_ImmeExp_Script,         Kind::Calculated,         &Formats::CurrencyFormatter8,  135, "ABImmeExp",            &S::S8Workchart_ABImmeExp_Script,       Kind::Calculated,         &Formats::CurrencyFormatter8,  136, "12", false },
  { 1030, 32, "Cost of acquisitions for the remainder of the class (column 3 minus column 4, plus column 11, minus column 12)",                                               "",            "13",  "S8W_FedCol13New",       &S::S8Workchart_S8W_FedCol13New_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,  140, "S8W_ABCol13New",       &S::S8Workchart_S8W_ABCol13New_Script,  Kind::Calculated,         &Formats::CurrencyFormatter8,  141, "13", false },
  { 1086, 48, "Cost of acquisitions from column 13 that are accelerated investment incentive properties (AIIP) or properties in Classes 54 to 56, not included above (lines 203 or 232)", "203 and 225", "3/14", "S8W_FedAII", &S::S8Workchart_S8W_FedAII_Script,     Kind::Calculated,         &Formats::CurrencyFormatter8,  147, "S8W_ABAII",            &S::S8Workchart_S8W_ABAII_Script,       Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  148, "14", false },
  { 1110, 16, "Remaining UCC (column 10 minus column 12)",                                                                                                                   "",            "15",  "S8W_FedCol15New",       &S::S8Workchart_S8W_FedCol15New_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,  152, "S8W_ABCol15New",       &S::S8Workchart_S8W_ABCol15New_Script,  Kind::Calculated,         &Formats::CurrencyFormatter8,  153, "15", false },
  { 1166, 56, "Proceeds of disposition available to reduce the UCC of AIIP and properties in Classes 54 to 56 (column 8 minus column 9, plus column 6, minus column 13, plus column 14, minus column 7). If the result is negative, enter \"0\"", "", "16", "S8W_FedCol16", &S::S8Workchart_S8W_FedCol16_Script, Kind::CalculatedOverride, &Formats::CurrencyFormatter8, 158, "S8W_ABCol16", &S::S8Workchart_S8W_ABCol16_Script, Kind::CalculatedOverride, &Formats::CurrencyFormatter8, 159, "16", false },
  { 1206, 40, "Net capital cost additions of AIIP and properties in Classes 54 to 56 acquired during the year (column 14 minus column 16). If the result is negative, enter \"0\"", "",      "17",  "S8W_FedCol17",          &S::S8Workchart_S8W_FedCol17_Script,    Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  163, "S8W_ABCol17",          &S::S8Workchart_S8W_ABCol17_Script,     Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  164, "17", false },
  { 1246, 32, "UCC adjustment for AIIP and properties in Classes 54 to 56 acquired during the year (column 17 multiplied by the applicable factor).",                         "",            "18",  "S8W_FedCol18",          &S::S8Workchart_S8W_FedCol18_Script,    Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  168, "S8W_ABCol18",          &S::S8Workchart_S8W_ABCol18_Script,     Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  169, "18", false },
  { 1316, 62, "UCC adjustment for property acquired during the year, excluding AIIP and properties in Classes 54 to 56 (0.5 \u00d7 [column 13 \u2212 column 14 \u2212 column 6 + column 7 \u2212 column 8 + column 9]). If the result is negative, enter \"0\".", "224", "19", "S8W_FedCol19", &S::S8Workchart_S8W_FedCol19_Script, Kind::Calculated, &Formats::CurrencyFormatter8, 174, "S8W_ABCol19", &S::S8Workchart_S8W_ABCol19_Script, Kind::CalculatedOverride, &Formats::CurrencyFormatter8, 175, "19", false },
  { 1338, 16, "Recapture of CCA",                                                                                                                                            "213",         "21",  "S8W_Recapture",         &S::S8Workchart_S8W_Recapture_Script,   Kind::Calculated,         &Formats::NumericFormatter2,   180, "S8W_ABRecapture",      &S::S8Workchart_S8W_ABRecapture_Script, Kind::Calculated,         &Formats::NumericFormatter2,   181, "21", false },
  { 1362, 16, "Terminal loss ",                                                                                                                                              "215",         "22",  "S8W_Terminal",          &S::S8Workchart_S8W_Terminal_Script,    Kind::Calculated,         &Formats::NumericFormatter2,   186, "S8W_ABTerminal",       &S::S8Workchart_S8W_ABTerminal_Script,  Kind::Calculated,         &Formats::NumericFormatter2,   187, "22", false },
  { 1386, 16, "Balance for CCA",                                                                                                                                             "",            "",    "S8W_FedCCABalance",     &S::S8Workchart_S8W_FedCCABalance_Script, Kind::CalculatedOverride, &Formats::CurrencyFormatter8, 190, "S8W_ABCCABalance",     &S::S8Workchart_S8W_ABCCABalance_Script, Kind::CalculatedOverride, &Formats::CurrencyFormatter8, 191, "",  true  },
  { 1410, 16, "Balance available for CCA",                                                                                                                                   "",            "=",   "S8W_FedCCAAmount",      &S::S8Workchart_S8W_FedCCAAmount_Script, Kind::Calculated,        &Formats::CurrencyFormatter8,  194, "S8W_ABCCAAmount",      &S::S8Workchart_S8W_ABCCAAmount_Script, Kind::Calculated,         &Formats::CurrencyFormatter8,  195, "",   true  },
  { 1498, 32, "Maximum allowable CCA\n(i+ii, if there is no recapture or terminal loss)",                                                                                    "",            "",    "S8W_FedMaxCCA",         &S::S8Workchart_S8W_FedMaxCCA_Script,   Kind::Calculated,         &Formats::CurrencyFormatter8,  201, "S8W_ABMaxCCA",         &S::S8Workchart_S8W_ABMaxCCA_Script,    Kind::Calculated,         &Formats::CurrencyFormatter8,  203, "",   false },
  { 1522, 16, "CCA claimed",                                                                                                                                                 "217",         "",    "S8W_FedCCAClaimed",     &S::S8Workchart_S8W_FedCCAClaimed_Script, Kind::EntryWithDefault, &Formats::CurrencyFormatter5,  207, "S8W_ABCCAClaimed",     &S::S8Workchart_S8W_ABCCAClaimed_Script, Kind::EntryWithDefault,  &Formats::CurrencyFormatter5,  208, "",   false },
  { 1546, 16, "UCC closing (line 6 minus line 10)",                                                                                                                          "220",         "",    "S8W_FedUCCEnd",         &S::S8Workchart_S8W_FedUCCEnd_Script,   Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  212, "S8W_ABUCCEnd",         &S::S8Workchart_S8W_ABUCCEnd_Script,    Kind::CalculatedOverride, &Formats::CurrencyFormatter8,  213, "",   false },
  { 1570, 16, "Net additions",                                                                                                                                               "",            "",    "S8W_Fednetadditions",   &S::S8Workchart_S8W_Fednetadditions_Script, Kind::Total,          &Formats::CurrencyFormatter8,  215, "S8W_ABnetadditions",   &S::S8Workchart_S8W_ABnetadditions_Script, Kind::Total,           &Formats::CurrencyFormatter8,  216, "",   false },
};
// clang-format on

// Rows of the table with a federal field only.
struct FederalRow {
  int y;
  int captionHeight;
  std::string_view caption;
  std::string_view fed;
  morvane::ScriptFn fedScript;
  Kind fedKind;
  FormatFn fedFormat;
  int fedTab;
};

// clang-format off
constexpr FederalRow kFederalRows[] = {
  // y    h   caption                                                     federal              script                                 kind              format                        tab
  {  415, 16, "Cost of additions during the year",                        "S8W_FedAcqCost",    nullptr,                               Kind::Entry,      &Formats::CurrencyFormatter5,  57 },
  {  439, 16, "Date of addition",                                         "S8W_FedAcqDate",    nullptr,                               Kind::Entry,      &Formats::DateFormatter7,      59 },
  { 1434, 16, "Maximum allowable CCA (IE portion is not prorated) (i)",   "seeCalc1071",       &S::S8Workchart_seeCalc1071_Script,    Kind::Calculated, &Formats::CurrencyFormatter8, 197 },
  { 1458, 16, "Maximum allowable CCA ( non IE portion is prorated) (ii)", "seeCalc1072",       &S::S8Workchart_seeCalc1072_Script,    Kind::Calculated, &Formats::CurrencyFormatter8, 199 },
};
// clang-format on

// Hidden fields beside the rows they serve, at the right margin.
struct HiddenRow {
  std::string_view name;
  morvane::ScriptFn script;
  int x;
  int y;
  FormatFn format;
};

// clang-format off
constexpr HiddenRow kHiddenRows[] = {
  // name                               script                                                    x    y     format
  { "S8W_FedAIIHid",                    &S::S8Workchart_S8W_FedAIIHid_Script,                    775,  323, &Formats::NumericFormatter2 },
  { "S8W_CCARate",                      &S::S8Workchart_S8W_CCARate_Script,                      343,  344, &Formats::TextFormatter1 },
  { "Cls10_1Limit",                     &S::S8Workchart_Cls10_1Limit_Script,                     371,  344, &Formats::DefaultFormatter1 },
  { "Cls54Limit",                       &S::S8Workchart_Cls54Limit_Script,                       410,  344, &Formats::DefaultFormatter1 },
  { "Diag_CorpNoteligibleforDIEPFYend", &S::S8Workchart_Diag_CorpNoteligibleforDIEPFYend_Script, 775,  344, &Formats::DefaultFormatter1 },
  { "Diag_NegativeAddition",            &S::S8Workchart_Diag_NegativeAddition_Script,            775,  415, &Formats::DefaultFormatter1 },
  { "Diag_AcqDate",                     &S::S8Workchart_Diag_AcqDate_Script,                     775,  544, &Formats::DefaultFormatter1 },
  { "S8_CostofAdditions",               &S::S8Workchart_S8_CostofAdditions_Script,               775,  584, &Formats::NumericFormatter2 },
  { "S8_ABCostofAdditions",             &S::S8Workchart_S8_ABCostofAdditions_Script,             775,  602, &Formats::NumericFormatter2 },
  { "S8W_FedHalfYrCls",                 &S::S8Workchart_S8W_FedHalfYrCls_Script,                 775,  624, &Formats::DefaultFormatter1 },
  { "Diag_AIIPBefore19",                &S::S8Workchart_Diag_AIIPBefore19_Script,                775,  688, &Formats::DefaultFormatter1 },
  { "S8W_ABPODHid",                     &S::S8Workchart_S8W_ABPODHid_Script,                     775,  877, &Formats::NumericFormatter2 },
  { "S8W_FedPODHid",                    &S::S8Workchart_S8W_FedPODHid_Script,                    775,  942, &Formats::NumericFormatter2 },
  { "PrevIETotal",                      &S::S8Workchart_PrevIETotal_Script,                      775,  966, &Formats::NumericFormatter2 },
  { "Diag_ClaimAboveMax",               &S::S8Workchart_Diag_ClaimAboveMax_Script,               775, 1522, &Formats::DefaultFormatter1 },
  { "MaxSLCCA",                         &S::S8Workchart_MaxSLCCA_Script,                         775, 1482, &Formats::NumericFormatter2 },
  { "ABMaxSLCCA",                       &S::S8Workchart_ABMaxSLCCA_Script,                       775, 1500, &Formats::NumericFormatter2 },
  { "S8W_CCAAmount",                    &S::S8Workchart_S8W_CCAAmount_Script,                    620, 1588, &Formats::NumericFormatter2 },
  { "S8W_ABCCA",                        &S::S8Workchart_S8W_ABCCA_Script,                        660, 1588, &Formats::NumericFormatter2 },
  { "S8W_ABAIIHid",                     &S::S8Workchart_S8W_ABAIIHid_Script,                     700, 1588, &Formats::NumericFormatter2 },
};
// clang-format on

// The page's notes, each a heading (Font4) or a text (Font3) at x 57.
struct NoteRow {
  int y;
  int height;
  bool heading;
  std::string_view text;
};

// clang-format off
constexpr NoteRow kNotes[] = {
  { 3945,  18, true,  "Automobile deduction limits" },
  { 3965,  16, false, "List each Class 10.1 vehicle separately. " },
  { 3985,  16, false, "If you bought passenger vehicle on or after January 1, 2023, maximum amount for (CCA)  is increased." },
  { 4001,  16, false, "   *zero-emission passenger vehicles (class 54) will be increased from $59,000 to $61,000, before tax" },
  { 4017,  16, false, "   *passenger vehicles (class 10.1) will be increased from $34,000 to $36,000, before tax," },
  { 4037,  16, false, "If you bought passenger vehicle on or after January 1, 2024, maximum amount for (CCA)  is increased." },
  { 4053,  16, false, "     *passenger vehicles (class 10.1) will be increased from $36,000 to $37,000, before tax," },
  { 4073,  16, false, "If you bought passenger vehicle on or after January 1, 2025, maximum amount for (CCA)  is increased." },
  { 4089,  16, false, "     *passenger vehicles (class 10.1) will be increased from $37,000 to $38,000, before tax," },
  { 4113,  18, true,  "Designated immediate expensing property (DIEP)" },
  { 4133, 115, false, "Designated immediate expensing property is property acquired after April 18, 2021, by a corporation that was a Canadian-controlled private corporation (CCPC) throughout the year, and available for use in the tax year before 2024. It includes all CCA property other than property in Classes 1 to 6, 14.1, 17, 47, 49 and 51, and qualifies only in the year it becomes available for use. Property of Classes 44, 46 and 50 acquired after April 15, 2024, also qualifies. The immediate expensing deduction is not prorated for a short tax year." },
  { 4256,  18, true,  "Accelerated Investment Incentive properties (AIIP)" },
  { 4276,  48, false, "Includes capital property acquired after November 20, 2018, and becomes available for use before 2028.A phase-out of the measures begins for eligible property that becomes available for use after 2023, though the CCA half-year rule effectively remains suspended for such property." },
  { 4334,  18, true,  "Class 13: Leasehold improvements" },
  { 4354,  16, false, "Amortization term: Minimum 5 and maximum 40" },
};
// clang-format on

// Inverted Schedule 8 line number; a pair of lines takes a wider box.
void lineNumber(PageBuilder& g, int y, std::string_view line) {
  const bool pair = line.size() > 3;
  g.label({.at = {pair ? 416 : 463, y}, .size = {pair ? 78 : 31, 16}, .inverted = true, .text = line, .frText = line,
           .hAlign = 2});
}

// Schedule 8 column number beside a field; combined numbers in the small font.
void columnNumber(PageBuilder& g, At at, int width, std::string_view column) {
  const bool combined = column.find('/') != std::string_view::npos;
  g.label({.at = at, .size = {width, 16}, .font = combined ? Fonts::Font7() : Fonts::Font3(), .text = column,
           .frText = column, .hAlign = 2});
}

void addClassHeader(PageBuilder& g) {
  g.label({.at = {48, 30}, .size = {400, 18}, .font = Fonts::Font4(), .text = "Capital Cost Allowance Workchart"});
  g.label({.at = {48, 72}, .size = {679, 48}, .font = Fonts::Font8(),
           .text = "An accelerated CCA rate of 10% under class 1 would be available for new eligible purpose built rental "
                   "housing projects that:  begin construction after April 15, 2024, and before 2031, and  are available "
                   "for use before 2036 To claim this select class 1.1 instead of class 1"});
  g.label({.at = {54, 140}, .size = {105, 16}, .text = "Class Number"});
  g.combo({.name = "SW8_CCAClass", .collection = "CCA", .at = {182, 139}, .size = {129, 17}, .font = Fonts::Font1(),
           .tabIndex = 6, .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  g.label({.at = {337, 140}, .size = {105, 16}, .text = "Description"});
  g.field({.name = "sanUser39", .at = {450, 140}, .size = {314, 16}, .font = Fonts::Font1(), .tabIndex = 8,
           .dataEntry = true, .zeroSuppress = false, .hAlign = 1, .vAlign = 2, .format = Formats::TextFormatter1()});
  g.hidden({.name = "Diag_14_1Before17", .at = {620, 120}, .size = {18, 16}, .script = &S::S8Workchart_Diag_14_1Before17_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S8Workchartcnt", .at = {660, 116}, .size = {25, 20}, .script = &S::S8Workchart_S8Workchartcnt_Script,
            .format = Formats::TextFormatter1()});
  g.hidden({.name = "ValidClaimS8", .at = {700, 116}, .size = {25, 20}, .script = &S::S8Workchart_ValidClaimS8_Script,
            .format = Formats::TextFormatter1()});
  g.label({.at = {337, 164}, .size = {270, 16}, .text = withDotLeader("Is this a last asset in the class?", 13)});
  g.label({.at = {621, 164}, .size = {28, 16}, .text = "Yes"});
  g.radio({.name = "SW8_TerminalLossYes", .group = "Terminal", .at = {653, 164}, .size = {16, 16}, .tabIndex = 14});
  g.label({.at = {675, 164}, .size = {28, 16}, .text = "No"});
  g.radio({.name = "SW8_TerminalLossNo", .group = "Terminal", .at = {706, 164}, .size = {21, 16}, .tabIndex = 16});
  g.hidden({.name = "S8W_ValidCCAError", .at = {740, 120}, .size = {18, 16}, .script = &S::S8Workchart_S8W_ValidCCAError_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S8W_ValidCCA", .at = {770, 120}, .size = {18, 16}, .script = &S::S8Workchart_S8W_ValidCCA_Script,
            .format = Formats::NumericFormatter2()});
}

void addStraightLineBox(PageBuilder& g) {
  g.box({.at = {48, 197}, .size = {721, 120}, .caption = "Information for CCA Classes which use Straight Line Method"});
  g.label({.at = {56, 219}, .size = {518, 21},
           .text = "Enter amortization period and original cost of the assets for straight line method classes."});
  g.hidden({.name = "S8W_DiagClassNumber", .at = {775, 219}, .size = {18, 16}, .script = &S::S8Workchart_S8W_DiagClassNumber_Script,
            .format = Formats::NumericFormatter2()});
  g.label({.at = {56, 246}, .size = {628, 16}, .text = withDotLeader("Amortization period ", 75)});
  g.field({.name = "S8W_AmortPeriod", .at = {685, 246}, .size = {55, 16}, .font = Fonts::Font1(), .tabIndex = 24,
           .dataEntry = true, .zeroSuppress = false, .mesh = true, .format = Formats::NumericFormatter4()});
  g.hidden({.name = "sanFunctionField1", .at = {775, 246}, .size = {18, 16}, .script = &S::S8Workchart_sanFunctionField1_Script,
            .format = Formats::NumericFormatter2()});
  g.label({.at = {56, 268}, .size = {628, 16}, .text = withDotLeader("Applicable amortization period ", 67)});
  g.field({.name = "S8W_AmortTerm", .at = {685, 268}, .size = {55, 16}, .font = Fonts::Font1(),
           .script = &S::S8Workchart_S8W_AmortTerm_Script, .tabIndex = 27, .zeroSuppress = false, .legitimate = true,
           .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter8()});
  g.hidden({.name = "S8_ABAdditions", .at = {775, 264}, .size = {18, 16}, .script = &S::S8Workchart_S8_ABAdditions_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "Diag_CorpNoteligibleforDIEP", .at = {775, 282}, .size = {18, 16},
            .script = &S::S8Workchart_Diag_CorpNoteligibleforDIEP_Script, .format = Formats::DefaultFormatter1()});
  g.label({.at = {56, 292}, .size = {580, 16}, .text = withDotLeader("Original cost", 74)});
  g.field({.name = "S8W_OriginalCost", .at = {637, 292}, .size = {103, 16}, .font = Fonts::Font1(), .tabIndex = 31,
           .dataEntry = true, .zeroSuppress = false, .mesh = true, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "Diag_HSTWithoutAdditions", .at = {775, 298}, .size = {18, 16},
            .script = &S::S8Workchart_Diag_HSTWithoutAdditions_Script, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Diag_ClassNoteligibleforDIEP", .at = {620, 298}, .size = {18, 16},
            .script = &S::S8Workchart_Diag_ClassNoteligibleforDIEP_Script, .format = Formats::DefaultFormatter1()});
}

void caption(PageBuilder& g, int fieldY, int height, std::string_view text, bool bold, bool underline) {
  g.label({.at = {56, fieldY + 16 - height}, .size = {400, height}, .font = bold ? Fonts::Font2() : Fonts::Font3(),
           .text = text, .underline = underline});
}

// The headings, the column table and the check box of the DIEP question.
void addColumnTable(PageBuilder& g) {
  g.label({.at = {526, 323}, .size = {92, 16}, .font = Fonts::Font4(), .text = "Federal", .hAlign = 2});
  g.label({.at = {649, 323}, .size = {92, 16}, .font = Fonts::Font4(), .text = "Alberta", .hAlign = 2});
  for (const ColumnRow& row : kColumnRows) {
    caption(g, row.y, row.captionHeight, row.caption, row.boldCaption, true);
    if (!row.line.empty()) lineNumber(g, row.y, row.line);
    if (!row.column.empty()) columnNumber(g, {row.y < 877 ? 500 : 491, row.y}, row.y < 877 ? 22 : 31, row.column);
    g.field({.name = row.fed, .at = {526, row.y}, .size = {92, 16}, .font = Fonts::Font1(), .script = row.fedScript,
             .tabIndex = row.fedTab, .dataEntry = entersData(row.fedKind), .calculated = isCalculated(row.fedKind),
             .zeroSuppress = false, .legitimate = mayOverride(row.fedKind), .hAlign = hAlignOf(row.fedKind),
             .vAlign = vAlignOf(row.fedKind), .mesh = meshOf(row.fedKind), .format = row.fedFormat()});
    g.field({.name = row.ab, .at = {row.y == 966 ? 648 : 649, row.y}, .size = {92, 16}, .font = Fonts::Font1(),
             .script = row.abScript, .tabIndex = row.abTab, .dataEntry = entersData(row.abKind),
             .calculated = isCalculated(row.abKind), .zeroSuppress = false, .legitimate = mayOverride(row.abKind),
             .hAlign = hAlignOf(row.abKind), .vAlign = vAlignOf(row.abKind), .mesh = meshOf(row.abKind),
             .format = row.abFormat()});
    if (!row.abColumn.empty()) columnNumber(g, {745, row.y}, 22, row.abColumn);
  }
  for (const FederalRow& row : kFederalRows) {
    caption(g, row.y, row.captionHeight, row.caption, false, true);
    g.field({.name = row.fed, .at = {526, row.y}, .size = {92, 16}, .font = Fonts::Font1(), .script = row.fedScript,
             .tabIndex = row.fedTab, .dataEntry = entersData(row.fedKind), .calculated = isCalculated(row.fedKind),
             .zeroSuppress = false, .legitimate = mayOverride(row.fedKind), .hAlign = hAlignOf(row.fedKind),
             .vAlign = vAlignOf(row.fedKind), .mesh = meshOf(row.fedKind), .format = row.fedFormat()});
  }
  for (const auto& [y, text] : {std::pair{393, "Additions"}, std::pair{792, "Proceeds of Disposition"}, std::pair{913, "Ending UCC"}}) {
    g.label({.at = {47, y}, .size = {200, 18}, .font = Fonts::Font4(), .text = text});
  }
  g.label({.at = {56, 469}, .size = {466, 67}, .font = Fonts::Font8(),
           .text = "A property is considered DIEP if added between April 19, 2021, and December 31, 2023 (excluding CCA "
                   "classes 1\u20136, 14.1, 17, 47, 49, 51) or acquired after April 15, 2024 in CCA classes 44, 46, or 50. "
                   "Otherwise, select \u201cNo.\u201d"});
  g.label({.at = {56, 544}, .size = {466, 16},
           .text = withDotLeader("This  property is not a designated immediate expensing property (DIEP)", 9)});
  g.check({.name = "S8W_FedDIEPNo", .at = {526, 544}, .size = {21, 16}, .tabIndex = 62, .dataEntry = true});
  g.label({.at = {56, 835}, .size = {400, 16}, .text = "(Lower of cost or proceeds of disposition)"});
  for (const HiddenRow& row : kHiddenRows) {
    g.hidden({.name = row.name, .at = {row.x, row.y}, .size = {18, 16}, .script = row.script, .format = row.format()});
  }
}

void addVehicleBox(PageBuilder& g) {
  g.box({.at = {50, 1599}, .size = {716, 90}, .caption = "Additional information required for class 10.1 and class 54"});
  g.hidden({.name = "S8_CostofDIEPAdditions", .at = {775, 1610}, .size = {18, 16},
            .script = &S::S8Workchart_S8_CostofDIEPAdditions_Script, .format = Formats::NumericFormatter2()});
  g.label({.at = {57, 1626}, .size = {585, 16}, .text = "GST/HST and PST payable on the purchase", .underline = true});
  g.field({.name = "S8W_FedHST", .at = {649, 1626}, .size = {92, 16}, .font = Fonts::Font1(), .tabIndex = 224,
           .dataEntry = true, .zeroSuppress = false, .mesh = true, .format = Formats::CurrencyFormatter5()});
  g.function({.name = "PageFunctionS8Sup", .at = {779, 1638}, .size = {25, 20}, .script = &S::S8Workchart_PageFunctionS8Sup_Script,
              .format = Formats::DefaultFormatter1()});
  g.label({.at = {57, 1650}, .size = {585, 16}, .text = "GST/HST input tax credit or rebate available", .underline = true});
  g.field({.name = "S8W_FedHSTRebate", .at = {649, 1650}, .size = {92, 16}, .font = Fonts::Font1(), .tabIndex = 227,
           .dataEntry = true, .zeroSuppress = false, .mesh = true, .format = Formats::CurrencyFormatter5()});
  g.hidden({.name = "Diag_AIIPBefore18", .at = {775, 1660}, .size = {20, 16}, .script = &S::S8Workchart_Diag_AIIPBefore18_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S8_9_Error1", .at = {775, 1676}, .size = {20, 16}, .script = &S::S8Workchart_S8_9_Error1_Script,
            .format = Formats::NumericFormatter2()});
}

void addYukonBox(PageBuilder& g) {
  g.box({.at = {47, 1710}, .size = {716, 166}, .caption = "Only applicable to Yukon business"});
  g.function({.name = "PageIncludeS8", .at = {774, 1723}, .script = &S::S8Workchart_PageIncludeS8_Script,
              .format = Formats::NumericFormatter2()});
  g.label({.at = {61, 1740}, .size = {565, 35}, .font = Fonts::Font8(),
           .text = "Applies only if the cross-border transport equipment is used primarily to transport passengers or "
                   "goods from Yukon to locations outside Yukon."});
  // Instance strings are texts: a numeric formatter would keep "001" as 1.
  g.hidden({.name = "S444IntString", .at = {774, 1760}, .script = &S::S8Workchart_S444IntString_Script,
            .format = Formats::TextFormatter1()});
  g.label({.at = {61, 1790}, .size = {544, 16}, .text = "Prescribed fraction*", .underline = true});
  g.field({.name = "YTFraction", .at = {649, 1790}, .size = {92, 16}, .font = Fonts::Font1(),
           .script = &S::S8Workchart_YTFraction_Script, .tabIndex = 235, .dataEntry = true, .calculated = false,
           .zeroSuppress = false, .mesh = true, .format = Formats::CurrencyFormatter4()});
  g.function({.name = "seePageFunctionField31", .at = {774, 1790}, .script = &S::S8Workchart_seePageFunctionField31_Script,
              .format = Formats::NumericFormatter2()});
  g.label({.at = {61, 1814}, .size = {684, 48},
           .text = "*The prescribed fraction is calculated by dividing the net fuel quantity used in Yukon to operate the "
                   "cross-border transport equipment during the tax year by the total net fuel quantity used worldwide "
                   "(including Yukon) to operate that equipment.\nThe fraction must be expressed as a decimal with up to "
                   "two decimal places, not exceeding 1."});
  g.function({.name = "seePageFunctionField36", .at = {774, 1830}, .script = &S::S8Workchart_seePageFunctionField36_Script,
              .format = Formats::NumericFormatter2()});
  g.hidden({.name = "S444MiningIntString", .at = {774, 1850}, .script = &S::S8Workchart_S444MiningIntString_Script,
            .format = Formats::TextFormatter1()});
  // The clean energy copies with additions, for the Schedule 8 supplement.
  g.hidden({.name = "validInstForSup", .at = {774, 1910}, .size = {18, 16}, .script = &S::S8Workchart_validInstForSup_Script,
            .format = Formats::TextFormatter1()});
}

using morvane::builder::Combo;
using morvane::builder::RadioButton;

// A yes/no question of a credit box: its caption, then the "Yes" and "No" buttons.
void question(PageBuilder& g, int y, int height, std::string_view text, const RadioButton& yes, const RadioButton& no) {
  g.label({.at = {61, y + 16 - height}, .size = {544, height}, .text = text, .underline = true});
  g.label({.at = {621, y}, .size = {28, 16}, .text = "Yes"});
  g.radio(yes);
  g.label({.at = {675, y}, .size = {28, 16}, .text = "No"});
  g.radio(no);
}

// A combo of a credit box with its caption.
void choice(PageBuilder& g, int y, std::string_view text, const Combo& combo) {
  g.label({.at = {61, y}, .size = {544, 16}, .text = text, .underline = true});
  g.combo(combo);
}

// A caption of a credit box beside its field; `height` above 16 wraps it
// upwards from the field's line.
void boxCaption(PageBuilder& g, int y, int height, std::string_view text, const morvane::Font* font = nullptr) {
  g.label({.at = {61, y + 16 - height}, .size = {544, height}, .font = font, .text = text, .underline = true});
}

constexpr std::string_view kWorkSiteNote =
    "Designated  work site \n(Assign a number to each designated work site and keep a record in case the Canada Revenue Agency asks "
    "to see it later. If there is more than one designated work site associated with the property, you must elect to meet the "
    "labour requirements for each designated work site to claim at the regular tax credit rate. )";

void addCleanTechnologyBox(PageBuilder& g) {
  g.box({.at = {47, 1894}, .size = {716, 307}, .caption = "Clean Technology Investment Tax Credit"});
  g.label({.at = {61, 1916}, .size = {664, 32}, .font = Fonts::Font8(),
           .text = "Clean energy investment properties include solar panels, wind turbines, geothermal energy equipment, and EV "
                   "charging stations. Only one investment tax credit can be claimed per property."});
  question(g, 1964, 16, "Would you like to claim the Clean Technology Investment Tax Credit?",
           {.name = "S8W_CTITCYes", .group = "S8W_CTITC", .at = {653, 1964}, .tabIndex = 245},
           {.name = "S8W_CTITCNo", .group = "S8W_CTITC", .at = {706, 1964}, .size = {21, 16}, .script = &S::S8Workchart_S8W_CTITCNo_Script,
            .tabIndex = 247, .dataEntry = true, .calculated = true});
  g.label({.at = {61, 1988}, .size = {544, 16}, .text = "Class 43.1 and 43.2 after March 27, 2023 and before January 1, 2035"});
  choice(g, 2012, "Clean technology property asset code",
         {.name = "S8W_S75Line106", .collection = "Sch75Type", .at = {612, 2012}, .size = {129, 17}, .font = Fonts::Font1(), .tabIndex = 250,
          .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  choice(g, 2036, "Province or territory",
         {.name = "S8W_S75Line110", .collection = "ProvincesOnly", .at = {612, 2036}, .size = {129, 17}, .font = Fonts::Font1(),
          .tabIndex = 252, .valueIndex = 1, .displayIndex = 1, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S75MissingDE", .at = {774, 2036}, .size = {20, 16}, .script = &S::S8Workchart_S75MissingDE_Script,
            .format = Formats::NumericFormatter2()});
  boxCaption(g, 2076, 32, "Designated  work site \n(Assign a number to each worksite and keep a record in case the CRA asks to see later)");
  g.field({.name = "S8W_S75Line120", .at = {612, 2076}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 255, .dataEntry = true,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::NumericTextFormatter3()});
  boxCaption(g, 2115, 16, "Use CTITC_WS to enter the details of the election made under subsection 127.46(2) to meet the labour requirements");
  g.field({.name = "seeCalc1187", .at = {612, 2115}, .size = {129, 19}, .font = Fonts::Font1(), .script = &S::S8Workchart_seeCalc1187_Script,
           .tabIndex = 257, .zeroSuppress = false, .immutable = true, .hAlign = 2, .jump = "CTITC_WS_1.CCUS_LabourYes",
           .format = Formats::TextFormatter2()});
  question(g, 2158, 32,
           "Did the corporation make an election under subsection 127.46(2) to meet the labour requirements for the designated work site?",
           {.name = "S8W_S75Line155Yes", .group = "S8W_S75Line155", .at = {653, 2158}, .copyOf = "CTITC_WS_1.CCUS_LabourYes", .tabIndex = 260,
            .dataEntry = false},
           {.name = "S8W_S75Line155No", .group = "S8W_S75Line155", .at = {706, 2158}, .size = {21, 16}, .copyOf = "CTITC_WS_1.CCUS_LabourNo",
            .tabIndex = 262, .dataEntry = false});
}

void addManufacturingBox(PageBuilder& g) {
  g.box({.at = {48, 2218}, .size = {716, 202}, .caption = "Only applicable to clean technology manufacturing  Investment Tax Credit"});
  g.label({.at = {61, 2240}, .size = {664, 48}, .font = Fonts::Font8(),
           .text = "Clean energy investment properties include solar panels, wind turbines, geothermal energy equipment, and EV "
                   "charging stations. Credit is limited to one investment tax credit for the same property. Only one investment "
                   "tax credit can be claimed per property."});
  g.hidden({.name = "Only1ITCClaim", .at = {774, 2240}, .size = {20, 16}, .script = &S::S8Workchart_Only1ITCClaim_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.at = {61, 2300}, .size = {684, 16},
           .text = "Classes 8, 10, 12,  38, 41, 41.2, 43, 43.1, 43.2, 53 and 56 available for use on or after 1 January 2024 and before 2035"});
  question(g, 2336, 16, "Do you want to claim clean technology manufacturing ITC?",
           {.name = "S8W_CTMITCYes", .group = "S8W_CTMITC", .at = {653, 2336}, .tabIndex = 269},
           {.name = "S8W_CTMITCNo", .group = "S8W_CTMITC", .at = {706, 2336}, .size = {21, 16}, .script = &S::S8Workchart_S8W_CTMITCNo_Script,
            .tabIndex = 271, .dataEntry = true, .calculated = true});
  choice(g, 2360, "CTM use description",
         {.name = "S76_107DE", .collection = "CTMITC_Class", .at = {612, 2360}, .size = {129, 17}, .font = Fonts::Font1(), .tabIndex = 273,
          .valueIndex = 0, .displayIndex = 1, .format = Formats::DefaultFormatter1()});
  choice(g, 2384, "Province or territory",
         {.name = "S8W_S76Line108", .collection = "ProvincesOnly", .at = {612, 2384}, .size = {129, 17}, .font = Fonts::Font1(),
          .tabIndex = 275, .valueIndex = 1, .displayIndex = 1, .format = Formats::DefaultFormatter1()});
}

// A credit total of the CCUS box: calculated, the preparer may override it.
void addCcusBox(PageBuilder& g) {
  g.box({.at = {47, 2434}, .size = {716, 810}, .caption = "Only applicable to Carbon Capture, Utilization, and Storage Investment Tax Credit"});
  g.label({.at = {61, 2456}, .size = {664, 32}, .font = Fonts::Font8(),
           .text = "The CCUS ITC is a refundable tax credit for eligible expenditures on a qualified CCUS project incurred between "
                   "January 1, 2022, and December 31, 2040. Only one investment tax credit can be claimed per property."});
  question(g, 2516, 16, "Carbon Capture, Utilization, and Storage Investment Tax Credit?",
           {.name = "S8W_CCUS_Yes", .group = "S8W_CCUS", .at = {653, 2516}, .tabIndex = 280},
           {.name = "S8W_CCUS_No", .group = "S8W_CCUS", .at = {706, 2516}, .size = {21, 16}, .script = &S::S8Workchart_S8W_CCUS_No_Script,
            .tabIndex = 282, .dataEntry = true, .calculated = true});
  choice(g, 2540, "Description of qualified CCUS expenditure",
         {.name = "CCUS_Desc", .collection = "CCUS_expenditure", .at = {612, 2540}, .size = {129, 17}, .font = Fonts::Font1(), .tabIndex = 284,
          .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  choice(g, 2564, "Province or territory",
         {.name = "CCUS_Prov", .collection = "ProvincesOnly", .at = {612, 2564}, .size = {129, 17}, .font = Fonts::Font1(), .tabIndex = 286,
          .valueIndex = 1, .displayIndex = 1, .format = Formats::DefaultFormatter1()});
  boxCaption(g, 2645, 72, kWorkSiteNote);
  g.field({.name = "CCUS_Site", .at = {612, 2645}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 288, .dataEntry = true,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  question(g, 2672, 16, "Eligible property class 57 or class 58",
           {.name = "S8W_CCUS_ClsYes", .group = "S8W_CCUS_Cls", .at = {653, 2672}, .script = &S::S8Workchart_S8W_CCUS_ClsYes_Script,
            .tabIndex = 291, .dataEntry = true, .calculated = true},
           {.name = "S8W_CCUS_ClsNo", .group = "S8W_CCUS_Cls", .at = {706, 2672}, .size = {21, 16}, .script = &S::S8Workchart_S8W_CCUS_ClsNo_Script,
            .tabIndex = 293, .dataEntry = true, .calculated = true});
  question(g, 2696, 16, "If property is not class 57 or class 58, is it dual use equipment?",
           {.name = "S8W_CCUS_DualYes", .group = "S8W_CCUS_Dual", .at = {653, 2696}, .tabIndex = 296},
           {.name = "S8W_CCUS_DualNo", .group = "S8W_CCUS_Dual", .at = {706, 2696}, .size = {21, 16},
            .script = &S::S8Workchart_S8W_CCUS_DualNo_Script, .tabIndex = 298, .dataEntry = true, .calculated = true});
  boxCaption(g, 2720, 16, "If it is dual use equipment, the proportion of the capital cost of dual-use equipment");
  g.field({.name = "CCUS_Proportion", .at = {612, 2720}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 300, .dataEntry = true,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 2744, 16, "Current year CCUS expenditure");
  g.field({.name = "CCUS_Expenditure", .at = {612, 2744}, .size = {129, 16}, .frSize = Size{92, 16}, .font = Fonts::Font1(),
           .script = &S::S8Workchart_CCUS_Expenditure_Script, .tabIndex = 302, .legitimate = true, .vAlign = 2,
           .format = Formats::CurrencyFormatter8()});
  boxCaption(g, 2778, 16, "Use CTITC_WS to enter details of election under subsection 127.46(2) to meet labour requirements.", Fonts::Font10());
  g.field({.name = "seeCalc1188", .at = {612, 2778}, .size = {129, 19}, .font = Fonts::Font1(), .script = &S::S8Workchart_seeCalc1188_Script,
           .tabIndex = 304, .zeroSuppress = false, .immutable = true, .hAlign = 2, .jump = "CTITC_WS_1.CCUS_LabourYes",
           .format = Formats::TextFormatter2()});
  question(g, 2806, 16, "Electing under subsection 127.46(2) to meet labour requirements for the designated work sites?",
           {.name = "S8W_CCUS_LabourYes", .group = "S8W_CCUS_Labour", .at = {653, 2806}, .copyOf = "CTITC_WS_1.CCUS_LabourYes",
            .tabIndex = 307, .dataEntry = false},
           {.name = "S8W_CCUS_LabourNo", .group = "S8W_CCUS_Labour", .at = {706, 2806}, .size = {21, 16}, .copyOf = "CTITC_WS_1.CCUS_LabourNo",
            .tabIndex = 309, .dataEntry = false});
  g.label({.at = {61, 2834}, .size = {353, 16}, .font = Fonts::Font4(), .text = "Projected eligible use percentage"});
  g.label({.at = {61, 2854}, .size = {678, 48},
           .text = "It is the percentage calculated by dividing the quantity of captured carbon the CCUS project is expected to store "
                   "or use for eligible purposes (based on the project\u2019s most recent plan) by the total quantity of captured carbon "
                   "expected to be stored or used for both eligible and ineligible purposes during the period."});
  boxCaption(g, 2933, 32, "If the time of the expenditure is before the first project period, the projected eligible use percentage for the first project period");
  g.field({.name = "FirstPeriodPro", .at = {612, 2933}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 313, .dataEntry = true,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 2973, 32, "If the time of the expenditure is before the second project period, the projected eligible use percentage for the second project period");
  g.field({.name = "SecondPeriodPro", .at = {612, 2973}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 315, .dataEntry = true,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3013, 32, "If the time of the expenditure is before the third project period, the projected eligible use percentage for the third project period");
  g.field({.name = "ThirdPeriodPro", .at = {612, 3013}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 317, .dataEntry = true,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3053, 32, "If the time of the expenditure is before the fourth project period, the projected eligible use percentage for the fourth project period");
  g.field({.name = "FourthPeriodPro", .at = {612, 3053}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 319, .dataEntry = true,
           .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3077, 16, "Qualified expenditure formula");
  g.field({.name = "CCUS_Formula", .at = {612, 3077}, .size = {129, 16}, .frSize = Size{92, 16}, .font = Fonts::Font1(),
           .script = &S::S8Workchart_CCUS_Formula_Script, .tabIndex = 321, .legitimate = true, .vAlign = 2,
           .format = Formats::CurrencyFormatter30()});
  boxCaption(g, 3117, 32, "specified percentages to calculate your cumulative CCUS development tax credit or your CCUS refurbishment tax credit");
  g.field({.name = "CCUS_SpecPercent", .at = {612, 3117}, .size = {129, 16}, .frSize = Size{92, 16}, .font = Fonts::Font1(),
           .script = &S::S8Workchart_CCUS_SpecPercent_Script, .tabIndex = 323, .legitimate = true, .vAlign = 2,
           .format = Formats::PercentFormatter2()});
  question(g, 3141, 16, "Were expenditures incurred before the first day of commercial operations?",
           {.name = "S8W_CCUS_FirstYes", .group = "S8W_CCUS_First", .at = {653, 3141}, .tabIndex = 326},
           {.name = "S8W_CCUS_FirstNo", .group = "S8W_CCUS_First", .at = {706, 3141}, .size = {21, 16},
            .script = &S::S8Workchart_S8W_CCUS_FirstNo_Script, .tabIndex = 328, .dataEntry = true, .calculated = true});
  boxCaption(g, 3165, 16, "CCUS ITC for current year");
  g.field({.name = "S8_CCUS_ITC", .at = {612, 3165}, .size = {129, 16}, .font = Fonts::Font1(), .script = &S::S8Workchart_S8_CCUS_ITC_Script,
           .tabIndex = 330, .legitimate = true, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
  boxCaption(g, 3205, 32, "CCUS development tax credit for current year expenditures incurred before the first day of commercial operations");
  g.field({.name = "CCUS_dtc", .at = {612, 3205}, .size = {129, 16}, .font = Fonts::Font1(), .script = &S::S8Workchart_CCUS_dtc_Script,
           .tabIndex = 332, .legitimate = true, .vAlign = 2, .format = Formats::CurrencyFormatter11()});
}

// A percentage of the clean hydrogen box, as entered.
void addCleanHydrogenBox(PageBuilder& g) {
  g.box({.at = {47, 3266}, .size = {716, 634}, .caption = "Clean Hydrogen Investment Tax Credit"});
  g.label({.at = {61, 3288}, .size = {664, 48}, .font = Fonts::Font8(),
           .text = "The Clean Hydrogen ITC is a refundable tax credit that applies to eligible clean hydrogen property that is acquired "
                   "and becomes available for use in respect of a qualified clean hydrogen project from March 28, 2023 to December 31, 2034."});
  question(g, 3346, 16, "Do you want to claim the Clean Hydrogen Investment Tax Credit for this eligible property class?",
           {.name = "S8W_CH_Yes", .group = "S8W_CleanHydrogenQ", .at = {653, 3346}, .tabIndex = 337},
           {.name = "S8W_CH_No", .group = "S8W_CleanHydrogenQ", .at = {706, 3346}, .size = {21, 16}, .script = &S::S8Workchart_S8W_CH_No_Script,
            .tabIndex = 339, .dataEntry = true, .calculated = true});
  g.hidden({.name = "S8_InvalidCHITC", .at = {774, 3346}, .size = {20, 16}, .script = &S::S8Workchart_S8_InvalidCHITC_Script,
            .format = Formats::DefaultFormatter1()});
  choice(g, 3370, "Eligible clean hydrogen property asset code",
         {.name = "S8W_CH_PAsset", .collection = "Sch74Type", .at = {612, 3370}, .size = {129, 17}, .font = Fonts::Font1(), .tabIndex = 342,
          .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  choice(g, 3394, "Province or territory",
         {.name = "S8W_CH_Province", .collection = "ProvincesOnly", .at = {612, 3394}, .size = {129, 17}, .font = Fonts::Font1(),
          .tabIndex = 344, .valueIndex = 1, .displayIndex = 1, .format = Formats::DefaultFormatter1()});
  boxCaption(g, 3482, 72, kWorkSiteNote);
  g.field({.name = "S8W_CH_WorkSite", .at = {612, 3482}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 346, .dataEntry = true,
           .zeroSuppress = false, .hAlign = 2, .format = Formats::TextFormatter2()});
  boxCaption(g, 3519, 16, "Use CTITC_WS to enter details of election under subsection 127.46(2) to meet labour requirements.");
  g.field({.name = "seeCalc1255", .at = {612, 3519}, .size = {129, 19}, .font = Fonts::Font1(), .script = &S::S8Workchart_seeCalc1255_Script,
           .tabIndex = 348, .zeroSuppress = false, .immutable = true, .hAlign = 2, .jump = "CTITC_WS_1.CCUS_LabourYes",
           .format = Formats::TextFormatter2()});
  question(g, 3548, 16, "Electing under subsection 127.46(2) to meet the labour requirements for the work sites?",
           {.name = "S8W_CH_ElectionYes", .group = "S8W_CleanHydrogen_Election", .at = {653, 3548}, .copyOf = "CTITC_WS_1.CCUS_LabourYes",
            .tabIndex = 351, .dataEntry = false},
           {.name = "S8W_CH_ElectionNo", .group = "S8W_CleanHydrogen_Election", .at = {706, 3548}, .size = {21, 16},
            .copyOf = "CTITC_WS_1.CCUS_LabourNo", .tabIndex = 353, .dataEntry = false});
  g.label({.at = {61, 3580}, .size = {353, 16}, .font = Fonts::Font4(), .text = "Eligible use percentage qualified"});
  g.label({.at = {61, 3600}, .size = {678, 145},
           .text = "Only the share of the cost of dual-use and supporting equipment used for the qualified clean hydrogen project is "
                   "eligible; equipment used all or substantially all for the project counts 100%.\n\nFor dual-use equipment that "
                   "produces both hydrogen and ammonia, enter the expected share of hydrogen production and the expected share of "
                   "ammonia production.\n\nEnter 100% when the equipment is used exclusively for one of them, otherwise 0%."});
  boxCaption(g, 3766, 16, "Percentage of property used for qualified clean hydrogen project");
  g.field({.name = "S8W_CH_QualifiedHydrogen", .at = {612, 3766}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 357,
           .dataEntry = true, .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3790, 16, "Percentage of property used for clean hydrogen production");
  g.field({.name = "S8W_CH_CleanHydrogen", .at = {612, 3790}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 359,
           .dataEntry = true, .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3814, 16, "Percentage of property used for clean ammonia production");
  g.field({.name = "S8W_CH_CleanAmmonia", .at = {612, 3814}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 361,
           .dataEntry = true, .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3838, 16, "Specified percentage for clean hydrogen");
  g.field({.name = "S8W_CH_CleanHydrogenS", .at = {612, 3838}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 363,
           .dataEntry = true, .hAlign = 2, .format = Formats::PercentFormatter4()});
  boxCaption(g, 3862, 16, "Specified percentage for clean ammonia");
  g.field({.name = "S8W_CH_CleanAmmoniaS", .at = {612, 3862}, .size = {129, 16}, .font = Fonts::Font1(), .tabIndex = 365,
           .dataEntry = true, .hAlign = 2, .format = Formats::PercentFormatter4()});
}

void addNotes(PageBuilder& g) {
  for (const NoteRow& note : kNotes) {
    g.label({.at = {57, note.y}, .size = {691, note.height}, .font = note.heading ? Fonts::Font4() : Fonts::Font3(),
             .text = note.text});
  }
}

// The credit schedules' rows: a precondition, the list of the copies that
// qualify and the page function that switches the schedule's pages on.
struct InclusionRow {
  int y;
  std::string_view condition;
  morvane::ScriptFn conditionScript;
  std::string_view list;
  morvane::ScriptFn listScript;
  std::string_view function;
  morvane::ScriptFn functionScript;
};

// clang-format off
constexpr InclusionRow kInclusionRows[] = {
  { 4479, "S75PreCond", &S::S8Workchart_S75PreCond_Script, "S75String", &S::S8Workchart_S75String_Script, "seePageFunctionField49", &S::S8Workchart_seePageFunctionField49_Script },
  { 4507, "S76PreCond", &S::S8Workchart_S76PreCond_Script, "S76String", &S::S8Workchart_S76String_Script, "seePageFunctionField58", &S::S8Workchart_seePageFunctionField58_Script },
  { 4531, "S78PreCond", &S::S8Workchart_S78PreCond_Script, "S78String", &S::S8Workchart_S78String_Script, "seePageFunctionField60", &S::S8Workchart_seePageFunctionField60_Script },
  { 4579, "S74PreCond", &S::S8Workchart_S74PreCond_Script, "S74String", &S::S8Workchart_S74String_Script, "seePageFunctionField67", &S::S8Workchart_seePageFunctionField67_Script },
};
// clang-format on

void addScheduleInclusion(PageBuilder& g) {
  g.hidden({.name = "S572PreCond", .at = {281, 4461}, .size = {18, 16}, .script = &S::S8Workchart_S572PreCond_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "S572String", .at = {315, 4461}, .script = &S::S8Workchart_S572String_Script,
            .format = Formats::TextFormatter1()});
  g.function({.name = "seePageFunctionField43", .at = {368, 4461}, .script = &S::S8Workchart_seePageFunctionField43_Script,
              .format = Formats::NumericFormatter2()});
  for (const InclusionRow& row : kInclusionRows) {
    g.hidden({.name = row.condition, .at = {281, row.y}, .size = {18, 16}, .script = row.conditionScript, .format = Formats::DefaultFormatter1()});
    g.hidden({.name = row.list, .at = {317, row.y}, .script = row.listScript, .format = Formats::TextFormatter1()});
    g.function({.name = row.function, .at = {370, row.y}, .script = row.functionScript, .format = Formats::NumericFormatter2()});
  }
  g.hidden({.name = "CITCcost", .at = {281, 4555}, .size = {18, 16}, .script = &S::S8Workchart_CITCcost_Script,
            .format = Formats::DefaultFormatter1()});
}

// The rule under each field of the table and of the boxes, 15 below its top.
void addUnderlines(PageBuilder& g) {
  auto under = [&g](int x, int y, int width) { g.line({.from = {x, y + 15}, .to = {x + width, y + 15}}); };
  under(685, 246, 55);
  under(685, 268, 55);
  under(637, 292, 103);
  for (const ColumnRow& row : kColumnRows) {
    if (row.y == 344) continue;  // the rates are not underlined
    under(526, row.y, 92);
    under(row.y == 966 ? 648 : 649, row.y, 92);
  }
  for (const FederalRow& row : kFederalRows) under(526, row.y, 92);
  under(649, 1626, 92);
  under(649, 1650, 92);
  under(649, 1790, 92);
  for (int y : {2744, 3077, 3165, 3205}) g.line({.from = {612, y + 15}, .to = {741, y + 15}, .frTo = At{y == 3165 || y == 3205 ? 741 : 704, y + 15}});
}

}  // namespace

morvane::Page* S8WorkchartT22025::S8Workchart_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 4648, .PrnDepth = 4000,
                      .PrintSelector = "SW8_Print", .Name = "S8Workchart",
                      .Title = "S8 Workchart", .FTitle = "DPA Bail", .Tooltip = "S8 Workchart", .FTooltip = "DPA Bail"});
  addClassHeader(g);
  addStraightLineBox(g);
  addColumnTable(g);
  addVehicleBox(g);
  addYukonBox(g);
  addCleanTechnologyBox(g);
  addManufacturingBox(g);
  addCcusBox(g);
  addCleanHydrogenBox(g);
  addNotes(g);
  g.hidden({.name = "SW8_Print", .at = {789, 4396}, .size = {21, 16}, .script = &S8Workchart_SW8_Print_Script,
            .format = Formats::DefaultFormatter1()});
  addScheduleInclusion(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_S8Workchart());
  addUnderlines(g);
  return g.page();
}

}  // namespace sabrenix
