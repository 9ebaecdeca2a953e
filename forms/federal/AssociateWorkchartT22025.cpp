// The associated-corporations workchart page: one tall page a corporation in
// seven framed sections (identification, Schedule 9, Schedule 23, Schedule 49,
// Schedule 8, Ontario, Alberta), its hidden flags, lists and page functions.
#include "federal/AssociateWorkchartT22025.h"

#include <string_view>

#include "diagnostics/TaxDiagnosticsT22025.h"
#include "frame/page_builder.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

using Fonts = TaxFontsT22025;
using Formats = TaxFormatsT22025;
using W = AssociateWorkchartT22025;

namespace {

// A row label of the form: the caption and its dot leader in English, the
// French text as it stands.
struct RowLabel {
  std::string_view name;
  At at;
  int width;
  std::string_view text;
  int leaderPairs;
  std::string_view frText;
};

void rowLabel(PageBuilder& g, const RowLabel& r, const morvane::Font* font = nullptr) {
  g.label({.name = r.name, .at = r.at, .size = {r.width, 16}, .font = font, .text = withDotLeader(r.text, r.leaderPairs),
           .frText = r.frText});
}

// A sub-heading inside a box, in the captions' font.
struct SubHeading {
  std::string_view name;
  At at;
  Size size;
  Size frSize;
  std::string_view text;
  std::string_view frText;
};

void subHeading(PageBuilder& g, const SubHeading& h) {
  g.label({.name = h.name, .at = h.at, .size = h.size, .frSize = h.frSize, .font = Fonts::Font4(), .text = h.text, .frText = h.frText});
}

// One rule under each ruled field, (x, y + 15) to (x + width, y + 15).
struct Rule {
  int x;
  int y;
  int width;
};

// clang-format off
constexpr Rule kRules[] = {
  {190, 205, 73}, {335, 205, 73}, {635, 204, 133},                 // taxation year and its days
  {595, 345, 81}, {594, 369, 81}, {594, 393, 81},                  // shares and book value
  {684, 501, 81}, {684, 549, 81}, {684, 573, 81},                  // taxable income, capital, Part I.3 tax
  {482, 665, 48}, {564, 665, 48}, {684, 665, 81},                  // business-limit table, row 1
  {482, 689, 48}, {564, 689, 48}, {684, 689, 81},                  // row 2
  {482, 713, 48}, {564, 713, 48}, {684, 713, 81},                  // row 3
  {684, 737, 81}, {684, 761, 81}, {684, 785, 81}, {684, 809, 81},  // limit, factor, reduced limit, line 745
  {684, 917, 81}, {684, 941, 81}, {684, 965, 81},                  // Schedule 49
  {684, 1194, 81}, {684, 1218, 81}, {684, 1283, 81}, {684, 1307, 81}, {684, 1371, 81}, {684, 1503, 81},  // Ontario
  {683, 1636, 81}, {683, 1660, 81}, {683, 1684, 81}, {683, 1708, 81}, {683, 1732, 81},  // Alberta
};
// clang-format on

void addHeader(PageBuilder& g) {
  g.scriptLabel({.name = "sanScrLabel26", .at = {48, 23}, .size = {510, 17}, .font = Fonts::Font7(), .text = "Corporation:  {0}",
                 .frText = "Raison sociale : {0}", .script = &W::AssociateWorkchart_sanScrLabel26_Script,
                 .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "AssociateDiagPreCond", .at = {1, 23}, .script = &W::AssociateWorkchart_AssociateDiagPreCond_Script,
            .format = Formats::DefaultFormatter1()});
  g.function({.name = "ValidBNFuncAssoc", .at = {1, 40}, .script = &W::AssociateWorkchart_ValidBNFuncAssoc_Script,
              .registered = false, .format = Formats::NumericFormatter2()});
  g.label({.name = "sanLabel3007", .at = {48, 50}, .size = {721, 32}, .font = Fonts::Font5(),
           .text = "Associated Corporations Workchart", .frText = "SOCIÉTÉS ASSOCIÉES", .hAlign = 2});
  g.hidden({.name = "ValidClaimS9", .at = {1, 57}, .script = &W::AssociateWorkchart_ValidClaimS9_Script,
            .format = Formats::TextFormatter1()});
  g.hidden({.name = "InvalidBusinessNumber", .at = {1, 74}, .script = &W::AssociateWorkchart_InvalidBusinessNumber_Script,
            .format = Formats::NumericFormatter2()});
  g.hidden({.name = "AssociationCode_Valid", .at = {1, 91}, .script = &W::AssociateWorkchart_AssociationCode_Valid_Script,
            .format = Formats::DefaultFormatter1()});
}

void addIdentification(PageBuilder& g) {
  g.box({.at = {47, 83}, .size = {725, 156}, .caption = "Identification:", .frCaption = ""});
  g.hidden({.name = "AssociateName_175", .at = {1, 108}, .script = &W::AssociateWorkchart_AssociateName_175_Script,
            .format = Formats::TextFormatter1()});
  rowLabel(g, {.name = "sanLabel3008", .at = {51, 108}, .width = 428, .text = "Corporation name", .leaderPairs = 52, .frText = "Raison sociale"}, Fonts::Font2());
  g.field({.name = "Associate_CorpName", .at = {482, 108}, .size = {283, 16}, .script = &W::AssociateWorkchart_Associate_CorpName_Script,
           .tabIndex = 11, .dataEntry = true, .calculated = true, .zeroSuppress = false, .hAlign = 1, .vAlign = 2,
           .format = Formats::TextFormatter1()});
  g.label({.name = "sanLabel3014", .at = {48, 132}, .size = {135, 15}, .font = Fonts::Font2(), .text = withDotLeader("Federal", 9),
           .frText = "Ontario"});
  rowLabel(g, {.name = "sanLabel3011", .at = {190, 132}, .width = 440, .text = "Federal business number", .leaderPairs = 42, .frText = "Numéro d'entreprise"});
  g.hidden({.name = "ValidRelBN", .at = {1, 132}, .script = &W::AssociateWorkchart_ValidRelBN_Script, .format = Formats::TextFormatter1()});
  g.field({.name = "Associate_FedBN", .at = {635, 132}, .size = {133, 16}, .script = &W::AssociateWorkchart_Associate_FedBN_Script,
           .tabIndex = 15, .dataEntry = true, .calculated = true, .hAlign = 1, .vAlign = 2,
           .format = Formats::FederalBusinessNumberFormatter1()});
  g.hidden({.name = "AssociateName_35", .at = {1, 149}, .script = &W::AssociateWorkchart_AssociateName_35_Script,
            .format = Formats::TextFormatter1()});
  g.label({.name = "sanLabel3018", .at = {48, 156}, .size = {135, 15}, .font = Fonts::Font2(), .text = withDotLeader("Alberta", 11),
           .frText = "Alberta"});
  rowLabel(g, {.name = "sanLabel3009", .at = {190, 156}, .width = 440, .text = "Account number (CAN)", .leaderPairs = 44, .frText = "Numéro d'entreprise"});
  g.field({.name = "Associate_ONAB", .at = {635, 156}, .size = {133, 16}, .script = &W::AssociateWorkchart_Associate_ONAB_Script,
           .tabIndex = 19, .dataEntry = true, .calculated = true, .hAlign = 1, .vAlign = 2,
           .format = Formats::AlbertaBusinessNumberFormatter1()});
  rowLabel(g, {.name = "seeLabel3058", .at = {51, 180}, .width = 580, .text = "Country of residence (other than Canada) ", .leaderPairs = 47, .frText = "Pays de résidence (si autre "},
           Fonts::Font2());
  g.hidden({.name = "EitherBNorNR", .at = {1, 180}, .script = &W::AssociateWorkchart_EitherBNorNR_Script,
            .format = Formats::TextFormatter1()});
  g.combo({.name = "RelNRCtry", .collection = "Countries", .at = {635, 180}, .size = {133, 16}, .tabIndex = 23, .valueIndex = 0,
           .displayIndex = 1, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Associate_ValidAssociate", .at = {1, 197}, .script = &W::AssociateWorkchart_Associate_ValidAssociate_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.name = "sanLabel3017", .at = {48, 205}, .size = {135, 15}, .font = Fonts::Font2(), .text = withDotLeader("Taxation year", 6),
           .frText = "Alberta"});
  g.field({.name = "Associate_TaxStart", .at = {190, 205}, .size = {73, 16}, .script = &W::AssociateWorkchart_Associate_TaxStart_Script,
           .tabIndex = 26, .dataEntry = true, .calculated = true, .minDate = "2012/01/01", .maxDate = "2050/12/31", .hAlign = 2,
           .vAlign = 3, .format = Formats::DateFormatter2()});
  g.label({.name = "sanLabel3016", .at = {265, 205}, .size = {68, 15}, .frSize = Size{68, 15}, .font = Fonts::Font2(), .text = "to",
           .frText = "Alberta", .hAlign = 2});
  g.field({.name = "Associate_TaxEnd", .at = {335, 205}, .size = {73, 16}, .script = &W::AssociateWorkchart_Associate_TaxEnd_Script,
           .tabIndex = 28, .dataEntry = true, .calculated = true, .minDate = "2012/01/01", .maxDate = "2050/12/31", .hAlign = 2,
           .vAlign = 3, .format = Formats::DateFormatter2()});
  g.field({.name = "Associate_NoofDays", .at = {635, 204}, .size = {133, 16}, .script = &W::AssociateWorkchart_Associate_NoofDays_Script,
           .tabIndex = 29, .hAlign = 3, .vAlign = 2, .format = Formats::NumericFormatter2()});
  g.hidden({.name = "Diag_ValidYrEndAssoc", .at = {1, 214}, .script = &W::AssociateWorkchart_Diag_ValidYrEndAssoc_Script,
            .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "Diag_DuplicateAssociate", .at = {1, 231}, .script = &W::AssociateWorkchart_Diag_DuplicateAssociate_Script,
            .format = Formats::DefaultFormatter1()});
}

void addScheduleNine(PageBuilder& g) {
  g.box({.at = {47, 261}, .size = {725, 162}, .caption = "Schedule 9:  Related And Associated Corporations", .frCaption = ""});
  g.hidden({.name = "Associate_Associated", .at = {1, 287}, .script = &W::AssociateWorkchart_Associate_Associated_Script,
            .format = Formats::NumericFormatter2()});
  rowLabel(g, {.name = "seeLabel2194", .at = {51, 287}, .width = 525, .text = "Relationship Code", .leaderPairs = 63, .frText = "Code de lien (Remarque 2)  \u00a0 "});
  g.combo({.name = "Relationship_Codes", .collection = "Relationships", .at = {580, 287}, .size = {185, 16}, .tabIndex = 34,
           .valueIndex = 0, .displayIndex = 0, .format = Formats::DefaultFormatter1()});
  g.hidden({.name = "ValidRelated", .at = {1, 304}, .script = &W::AssociateWorkchart_ValidRelated_Script,
            .format = Formats::DefaultFormatter1()});
  g.label({.name = "seeLabel3065", .at = {51, 321}, .size = {200, 16}, .font = Fonts::Font2(), .text = "Ownership details",
           .frText = "Nombre d'actions privilégiées détenues "});
  g.label({.name = "seeLabel3068", .at = {560, 321}, .frAt = At{548, 306}, .size = {116, 16}, .frSize = Size{114, 34}, .font = Fonts::Font2(),
           .text = "No. of shares", .frText = "Nombre d'actions privilégiées détenues ", .hAlign = 2});
  g.label({.name = "seeLabel3069", .at = {678, 321}, .frAt = At{664, 306}, .size = {90, 16}, .frSize = Size{106, 34}, .font = Fonts::Font2(),
           .text = "Ownership %",
           .frText = "% des actions privilégiées détenues ", .hAlign = 2});
  g.hidden({.name = "S9Error9005", .at = {1, 338}, .script = &W::AssociateWorkchart_S9Error9005_Script, .format = Formats::NumericFormatter2()});
  rowLabel(g, {.name = "seeLabel3066", .at = {51, 345}, .width = 540, .text = "Common shares you own ", .leaderPairs = 57, .frText = "Nombre d'actions ordinaires détenues "});
  g.field({.name = "ComShareNo", .at = {595, 345}, .size = {81, 16}, .tabIndex = 41, .hAlign = 2, .vAlign = 3,
           .format = Formats::NumericFormatter3()});
  g.field({.name = "ComSharePercent", .at = {687, 345}, .size = {60, 16}, .tabIndex = 42, .hAlign = 2, .vAlign = 3,
           .format = Formats::PercentWithoutSignFormatter1()});
  g.hidden({.name = "S9Error9006", .at = {1, 362}, .script = &W::AssociateWorkchart_S9Error9006_Script, .format = Formats::NumericFormatter2()});
  rowLabel(g, {.name = "seeLabel3067", .at = {51, 369}, .width = 540, .text = "Preferred shares you own ", .leaderPairs = 55, .frText = "% des actions ordinaires détenues "});
  g.field({.name = "PrefShareNo", .at = {594, 369}, .size = {81, 16}, .tabIndex = 45, .hAlign = 2, .vAlign = 3,
           .format = Formats::NumericFormatter3()});
  g.field({.name = "PrefSharePercent", .at = {686, 369}, .size = {60, 16}, .tabIndex = 46, .hAlign = 2, .vAlign = 3,
           .format = Formats::PercentWithoutSignFormatter1()});
  g.hidden({.name = "S9Error9007", .at = {1, 386}, .script = &W::AssociateWorkchart_S9Error9007_Script, .format = Formats::NumericFormatter2()});
  rowLabel(g, {.name = "seeLabel3073", .at = {51, 393}, .width = 540, .text = "Book value of capital stock ", .leaderPairs = 70, .frText = "Valeur aux livres du "});
  g.field({.name = "CapStock", .at = {594, 393}, .size = {81, 16}, .tabIndex = 49, .hAlign = 3, .vAlign = 3,
           .format = Formats::CurrencyFormatter1()});
  g.function({.name = "seePageFunctionField14", .at = {1, 403}, .script = &W::AssociateWorkchart_seePageFunctionField14_Script,
              .format = Formats::DefaultFormatter1()});
}

// One row of the business-limit table: period, limit, days in the period,
// days of the year and the period's limit.
struct LimitRow {
  int y;
  std::string_view periodLabel;
  std::string_view periodText;
  int periodPairs;
  std::string_view limitLabel;
  std::string_view limitText;
  std::string_view limitFrText;
  int limitWidth;
  std::string_view times1;
  std::string_view open;
  std::string_view times2;
  std::string_view close;
  std::string_view equals;
  int timesX;
  std::string_view periodDays;
  morvane::ScriptFn periodDaysScript;
  int periodDaysTab;
  std::string_view yearDays;
  morvane::ScriptFn yearDaysScript;
  int yearDaysTab;
  std::string_view limit;
  morvane::ScriptFn limitScript;
  int limitTab;
};

// clang-format off
constexpr LimitRow kLimitRows[] = {
  { 665, "sanLabel2972", "2005 and 2006", 29, "sanLabel2975", "$ 300,000", "$ 300,000", 64,
    "sanLabel2978", "sanLabel2979", "sanLabel2981", "sanLabel2983", "sanLabel2984", 0,
    "Associate_NoofDays1", &W::AssociateWorkchart_Associate_NoofDays1_Script, 75,
    "Associate_TaxDays1", &W::AssociateWorkchart_Associate_TaxDays1_Script, 77,
    "BusLimit_1", &W::AssociateWorkchart_BusLimit_1_Script, 80 },
  { 689, "sanLabel2973", "2007 and 2008", 29, "sanLabel2974", "$ 400,000", "$ 400,000", 66,
    "sanLabel2986", "sanLabel2988", "sanLabel2987", "sanLabel2989", "sanLabel2990", 2,
    "Associate_NoofDays2", &W::AssociateWorkchart_Associate_NoofDays2_Script, 85,
    "Associate_TaxDays2", &W::AssociateWorkchart_Associate_TaxDays2_Script, 87,
    "BusLimit_2", &W::AssociateWorkchart_BusLimit_2_Script, 90 },
  { 713, "sanLabel2991", "After 2008", 33, "sanLabel2992", "$ 500,000", "$ 500,000", 66,
    "sanLabel2994", "sanLabel2996", "sanLabel2995", "sanLabel2997", "sanLabel2998", 2,
    "Associate_NoofDays3", &W::AssociateWorkchart_Associate_NoofDays3_Script, 96,
    "Associate_TaxDays3", &W::AssociateWorkchart_Associate_TaxDays3_Script, 98,
    "BusLimit_3", &W::AssociateWorkchart_BusLimit_3_Script, 101 },
};
// clang-format on

void addLimitTable(PageBuilder& g) {
  for (const LimitRow& row : kLimitRows) {
    g.label({.name = row.periodLabel, .at = {48, row.y}, .size = {291, 16}, .text = withDotLeader(row.periodText, row.periodPairs),
             .frText = "Plafond des affaires réduite "});
    g.label({.name = row.limitLabel, .at = {355, row.y}, .size = {row.limitWidth, 16}, .text = row.limitText, .frText = row.limitFrText,
             .hAlign = 3, .underline = true});
    g.label({.name = row.times1, .at = {432 + row.timesX, row.y}, .size = {28, 16}, .text = "x", .frText = "x", .hAlign = 2});
    g.label({.name = row.open, .at = {472, row.y}, .size = {11, 16}, .text = "(", .frText = "("});
    g.field({.name = row.periodDays, .at = {482, row.y}, .size = {48, 16}, .script = row.periodDaysScript, .tabIndex = row.periodDaysTab,
             .vAlign = 2, .format = Formats::NumericFormatter4()});
    g.label({.name = row.times2, .at = {533 + row.timesX, row.y}, .size = {28, 16}, .text = "x", .frText = "x", .hAlign = 2});
    g.field({.name = row.yearDays, .at = {564, row.y}, .size = {48, 16}, .font = Fonts::Font9(), .script = row.yearDaysScript,
             .tabIndex = row.yearDaysTab, .vAlign = 2, .format = Formats::NumericFormatter4()});
    g.label({.name = row.close, .at = {612, row.y}, .size = {11, 16}, .text = ")", .frText = ")"});
    g.label({.name = row.equals, .at = {654, row.y}, .size = {11, 16}, .text = "=", .frText = "="});
    g.field({.name = row.limit, .at = {684, row.y}, .size = {81, 16}, .script = row.limitScript, .tabIndex = row.limitTab, .vAlign = 2,
             .mesh = true, .format = Formats::CurrencyFormatter3()});
    if (row.y == 689) {
      g.function({.name = "S23Include", .at = {1, 689}, .script = &W::AssociateWorkchart_S23Include_Script,
                  .format = Formats::DefaultFormatter1()});
    }
  }
}

void addScheduleTwentyThree(PageBuilder& g) {
  g.box({.at = {47, 443}, .size = {725, 407}, .caption = "Schecule 23: Agreement among associated CCPC's to allocate the business limit",
         .frCaption = ""});
  rowLabel(g, {.name = "sanLabel3013", .at = {48, 477}, .width = 527, .text = "Association Code", .leaderPairs = 66, .frText = "Code d' association "});
  g.combo({.name = "Associate_Codes", .collection = "Association_Code", .at = {580, 477}, .size = {185, 16}, .tabIndex = 53,
           .valueIndex = 0, .displayIndex = 1, .format = Formats::DefaultFormatter3()});
  g.hidden({.name = "Diag_ValidAssociates", .at = {1, 477}, .script = &W::AssociateWorkchart_Diag_ValidAssociates_Script,
            .format = Formats::DefaultFormatter1()});
  rowLabel(g, {.name = "sanLabel3027", .at = {48, 501}, .width = 627, .text = "Taxable income of current year", .leaderPairs = 66, .frText = "de l'année courante "});
  g.field({.name = "Associate_TaxableIncome", .at = {684, 501}, .size = {81, 16}, .script = &W::AssociateWorkchart_Associate_TaxableIncome_Script,
           .tabIndex = 56, .dataEntry = true, .calculated = true, .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "ValidAssociates", .at = {1, 501}, .script = &W::AssociateWorkchart_ValidAssociates_Script,
            .format = Formats::DefaultFormatter1()});
  rowLabel(g, {.name = "sanLabel3019", .at = {48, 525}, .width = 627, .text = "Percentage of the business limit ", .leaderPairs = 65, .frText = "Allocation du plafond des affaires * "});
  g.hidden({.name = "Diag_ValidS23", .at = {1, 525}, .script = &W::AssociateWorkchart_Diag_ValidS23_Script,
            .format = Formats::DefaultFormatter1()});
  g.field({.name = "BusLimitPercent", .at = {684, 525}, .size = {81, 16}, .tabIndex = 60, .hAlign = 2, .vAlign = 3,
           .format = Formats::PercentFormatter1()});
  g.hidden({.name = "ValidClaimS23", .at = {1, 542}, .script = &W::AssociateWorkchart_ValidClaimS23_Script,
            .format = Formats::TextFormatter1()});
  rowLabel(g, {.name = "sanLabel3028", .at = {48, 549}, .width = 627, .text = "Current year taxable Capital", .leaderPairs = 69, .frText = "Capital imposable "});
  g.field({.name = "Associate_TaxableCapital", .at = {684, 549}, .size = {81, 16}, .tabIndex = 63, .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "Assoc_SelfAssociated", .at = {1, 559}, .script = &W::AssociateWorkchart_Assoc_SelfAssociated_Script,
            .format = Formats::NumericFormatter2()});
  rowLabel(g, {.name = "sanLabel3025", .at = {48, 573}, .width = 627, .text = "Last year's Federal Part I.3 tax", .leaderPairs = 67, .frText = "Impôt de la partie I.3 de l'ann. pass. "});
  g.field({.name = "Associate_Part1Tax", .at = {684, 573}, .size = {81, 16}, .tabIndex = 66, .format = Formats::CurrencyFormatter6()});
  g.label({.name = "sanLabel2980", .at = {470, 617}, .frAt = At{470, 601}, .size = {200, 16}, .text = "Number of days in taxation year",
           .frText = "Plafond des affaires réduite ", .hAlign = 2});
  g.label({.name = "sanLabel2977", .at = {330, 641}, .frAt = At{330, 619}, .size = {100, 16}, .frSize = Size{105, 34}, .text = "Busines Limit", .frText = "Plafond des affaires réduite ",
           .hAlign = 2});
  g.label({.name = "sanLabel2976", .at = {450, 641}, .frAt = At{440, 619}, .size = {112, 16}, .frSize = Size{120, 34}, .text = "Number of days", .frText = "Plafond des affaires réduite ", .hAlign = 2});
  g.hidden({.name = "Associate_CumCapital", .at = {1, 641}, .script = &W::AssociateWorkchart_Associate_CumCapital_Script,
            .format = Formats::DefaultFormatter1()});
  addLimitTable(g);
  rowLabel(g, {.name = "sanLabel3020", .at = {48, 737}, .width = 627, .text = "Business  limit  before allocation", .leaderPairs = 64, .frText = "Plafond des affaires réduite "});
  g.field({.name = "BusinessLimit", .at = {684, 737}, .size = {81, 16}, .script = &W::AssociateWorkchart_BusinessLimit_Script,
           .tabIndex = 104, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  rowLabel(g, {.name = "sanLabel2924", .at = {48, 761}, .width = 627, .text = "Reduction factor", .leaderPairs = 77, .frText = "Allocation du plafond des affaires * "});
  g.field({.name = "Associate_ReductionFactor", .at = {684, 761}, .size = {81, 16}, .script = &W::AssociateWorkchart_Associate_ReductionFactor_Script,
           .tabIndex = 106, .vAlign = 2, .mesh = true, .format = Formats::NumericFormatter4()});
  rowLabel(g, {.name = "sanLabel3021", .at = {48, 785}, .width = 627, .text = "Reduced Business  Limit", .leaderPairs = 70, .frText = "Plafond des affaires réduite "});
  g.field({.name = "Associate_ReducedBusLimit", .at = {684, 785}, .size = {81, 16}, .script = &W::AssociateWorkchart_Associate_ReducedBusLimit_Script,
           .tabIndex = 108, .vAlign = 2, .mesh = true, .format = Formats::CurrencyFormatter3()});
  g.label({.name = "AssociateWorkchart_seeLabel337", .at = {48, 809}, .size = {510, 16}, .frSize = Size{345, 16}, .text = "", .frText = ""});
  g.label({.name = "seeLabel1452", .at = {48, 809}, .size = {627, 16}, .frSize = Size{632, 32},
           .text = withDotLeader("Enter line 745  from schedule 7 of the preceding tax year.", 54),
           .frText = "**  Calculez le montant de la ligne 636, sans tenir compte des réductions de l'impôt des sociétés (article 123.4)."});
  g.field({.name = "Associate_AdjustAIIncime", .at = {684, 809}, .size = {81, 16}, .script = &W::AssociateWorkchart_Associate_AdjustAIIncime_Script,
           .tabIndex = 111, .dataEntry = true, .calculated = true, .mesh = true, .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "Diag_AssocAII", .at = {1, 826}, .script = &W::AssociateWorkchart_Diag_AssocAII_Script,
            .format = Formats::DefaultFormatter1()});
}

void addScheduleFortyNine(PageBuilder& g) {
  g.box({.at = {47, 887}, .size = {725, 114}, .caption = "Schecule 49: Agreement among associated CCPC's to allocate expenditure limit",
         .frCaption = ""});
  rowLabel(g, {.name = "sanLabel3026", .at = {48, 917}, .width = 627, .text = "Taxable income of prior year", .leaderPairs = 67, .frText = "de l'année précédente "});
  g.function({.name = "PageInclude49", .at = {1, 917}, .script = &W::AssociateWorkchart_PageInclude49_Script,
              .format = Formats::DefaultFormatter1()});
  g.function({.name = "PageIncludeS568", .at = {1, 934}, .script = &W::AssociateWorkchart_PageIncludeS568_Script,
              .format = Formats::DefaultFormatter1()});
  g.field({.name = "Associate_TIncomePrior", .at = {684, 917}, .size = {81, 16}, .tabIndex = 120, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  rowLabel(g, {.name = "sanLabel2850", .at = {48, 941}, .width = 627, .text = "Taxable Capital of prior year", .leaderPairs = 67, .frText = "Capital imposable "});
  g.field({.name = "Associate_PriorTCapital", .at = {684, 941}, .size = {81, 16}, .tabIndex = 122, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  rowLabel(g, {.name = "sanLabel2982", .at = {48, 965}, .width = 627, .text = "Expenditure limit allocation", .leaderPairs = 68, .frText = "Capital imposable "});
  g.hidden({.name = "Diag_ValidS49", .at = {1, 965}, .script = &W::AssociateWorkchart_Diag_ValidS49_Script,
            .format = Formats::DefaultFormatter1()});
  g.field({.name = "Associate_ExLimit", .at = {684, 965}, .size = {81, 16}, .tabIndex = 125, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
}

void addScheduleEight(PageBuilder& g) {
  g.box({.at = {47, 1027}, .size = {725, 82}, .caption = "Schedule 8: Capital Cost Allowance (CCA)", .frCaption = ""});
  g.hidden({.name = "Associate_S8TotPer", .at = {1, 1066}, .script = &W::AssociateWorkchart_Associate_S8TotPer_Script,
            .format = Formats::DefaultFormatter1()});
  rowLabel(g, {.name = "seeLabel1713", .at = {50, 1066}, .width = 577, .text = "Immediate expensing limit allocation", .leaderPairs = 53, .frText = "Capital imposable "});
  g.field({.name = "S8Line120Associated", .at = {632, 1066}, .size = {133, 16}, .tabIndex = 129, .mesh = true,
           .format = Formats::PercentFormatter2()});
  g.hidden({.name = "ValidAssocInsForS8", .at = {1, 1083}, .script = &W::AssociateWorkchart_ValidAssocInsForS8_Script,
            .format = Formats::TextFormatter1()});
}

void addOntario(PageBuilder& g) {
  g.box({.at = {47, 1132}, .size = {725, 410}, .caption = "Ontario", .frCaption = ""});
  subHeading(g, {.name = "sanLabel3001", .at = {50, 1170}, .size = {564, 17}, .frSize = {564, 17}, .text = "Schedule 511: Ontario  corporate minimum tax", .frText = "Revenu imposable **"});
  rowLabel(g, {.name = "sanLabel3002", .at = {50, 1194}, .width = 627, .text = "Total revenue", .leaderPairs = 79, .frText = "Capital imposable "});
  g.function({.name = "seePageFunctionField30", .at = {1, 1194}, .script = &W::AssociateWorkchart_seePageFunctionField30_Script,
              .format = Formats::DefaultFormatter1()});
  g.field({.name = "Associate_TotalRevenue", .at = {684, 1194}, .size = {81, 16}, .tabIndex = 135, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  rowLabel(g, {.name = "sanLabel3003", .at = {50, 1218}, .width = 627, .text = "Total assets", .leaderPairs = 80, .frText = "Capital imposable "});
  g.field({.name = "Associate_TotalAssets", .at = {684, 1218}, .size = {81, 16}, .tabIndex = 138, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  subHeading(g, {.name = "sanLabel3006", .at = {50, 1259}, .size = {564, 17}, .frSize = {564, 17}, .text = "Schedule 566: Ontario Inovation tax credit", .frText = "Revenu imposable **"});
  rowLabel(g, {.name = "sanLabel3024", .at = {50, 1283}, .width = 627, .text = "Expenditure limit allocated", .leaderPairs = 69, .frText = "Capital imposable "});
  g.field({.name = "Associate_InovationExLimit", .at = {684, 1283}, .size = {81, 16},
           .script = &W::AssociateWorkchart_Associate_InovationExLimit_Script, .tabIndex = 142, .dataEntry = true, .calculated = true,
           .mesh = true, .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "Diag_ValidS566", .at = {1, 1300}, .script = &W::AssociateWorkchart_Diag_ValidS566_Script,
            .format = Formats::DefaultFormatter1()});
  rowLabel(g, {.name = "sanLabel2999", .at = {50, 1307}, .width = 627, .text = "Specified capital amount of prior year", .leaderPairs = 60, .frText = "Capital imposable "});
  g.field({.name = "Associate_ONSpecifiedcapital", .at = {684, 1307}, .size = {81, 16}, .tabIndex = 145, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  subHeading(g, {.name = "sanLabel2985", .at = {50, 1347}, .size = {564, 17}, .frSize = {660, 17}, .text = "Schedule 568: Ontario  allocation of expenditure limit between associated corporations", .frText = "Revenu imposable **"});
  rowLabel(g, {.name = "sanLabel2993", .at = {50, 1371}, .width = 627, .text = "Expenditure limit allocated", .leaderPairs = 69, .frText = "Capital imposable "});
  g.field({.name = "Associate_ONExLimit", .at = {684, 1371}, .size = {81, 16}, .tabIndex = 149, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  subHeading(g, {.name = "seeLabel124", .at = {50, 1403}, .size = {718, 34}, .frSize = {718, 34}, .text = "Schedule 570: Ontario Regional Opportunities Investment Tax Credit ( answer only for associated corporation)", .frText = "Revenu imposable **"});
  rowLabel(g, {.name = "seeLabel1480", .at = {50, 1440}, .width = 570, .text = "Did this associated corporation agree in writing to waive its right to claim the credit for this tax year", .leaderPairs = 3, .frText = "Capital imposable "});
  g.radio({.name = "Assoc_ROITC_yes", .group = "ROITC", .at = {624, 1440}, .tabIndex = 152, .dataEntry = true, .calculated = false});
  g.label({.name = "seeLabel1481", .at = {646, 1440}, .size = {40, 16}, .text = "Yes", .frText = "Oui"});
  g.radio({.name = "Assoc_ROITC_no", .group = "ROITC", .at = {694, 1440}, .script = &W::AssociateWorkchart_Assoc_ROITC_no_Script,
           .tabIndex = 154, .dataEntry = false, .calculated = true});
  g.label({.name = "seeLabel1482", .at = {716, 1440}, .size = {40, 16}, .text = "No", .frText = "Non"});
  subHeading(g, {.name = "seeLabel2228", .at = {50, 1479}, .size = {564, 17}, .frSize = {660, 17}, .text = "Schedule 572: Ontario Made Manufacturing Investment Tax Credit", .frText = "Revenu imposable **"});
  rowLabel(g, {.name = "seeLabel2229", .at = {50, 1503}, .width = 627, .text = "Expenditure limit allocated", .leaderPairs = 69, .frText = "Capital imposable "});
  g.field({.name = "Associate_S572_ExLimit", .at = {684, 1503}, .size = {81, 16}, .tabIndex = 161, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
}

void addAlberta(PageBuilder& g) {
  g.box({.at = {47, 1570}, .size = {725, 202}, .caption = "Alberta", .frCaption = ""});
  subHeading(g, {.name = "seeLabel27", .at = {54, 1608}, .size = {700, 17}, .frSize = {700, 17}, .text = "Schedule 29: Alberta Innovation Employment Grant expenditure limit allocation", .frText = "Revenu imposable **"});
  g.hidden({.name = "Diag_AB29", .at = {1, 1608}, .script = &W::AssociateWorkchart_Diag_AB29_Script, .format = Formats::DefaultFormatter1()});
  rowLabel(g, {.name = "seeLabel918", .at = {54, 1636}, .width = 617, .text = "Allocated amount", .leaderPairs = 76, .frText = "Capital imposable "});
  g.field({.name = "Assoc_IEG_Line240", .at = {683, 1636}, .size = {81, 16}, .tabIndex = 168, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  g.label({.name = "seeLabel117", .at = {54, 1660}, .size = {617, 16},
           .text = withDotLeader("Current year's eligible expenditure ", 73) + " ", .frText = "Capital imposable "});
  g.field({.name = "Assoc_IEG_Line245", .at = {683, 1660}, .size = {81, 16}, .tabIndex = 170, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "LongestYear", .at = {1, 1660}, .script = &W::AssociateWorkchart_LongestYear_Script, .format = Formats::NumericFormatter2()});
  rowLabel(g, {.name = "seeLabel919", .at = {54, 1684}, .width = 617, .text = "Eligible expenditure for the first preceding year", .leaderPairs = 52, .frText = "Capital imposable "});
  g.field({.name = "Assoc_IEG_Line250", .at = {683, 1684}, .size = {81, 16}, .tabIndex = 173, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "ValidClaimsAB29", .at = {1, 1684}, .script = &W::AssociateWorkchart_ValidClaimsAB29_Script,
            .format = Formats::DefaultFormatter1()});
  rowLabel(g, {.name = "seeLabel956", .at = {54, 1708}, .width = 617, .text = "Eligible expenditure for second preceding year", .leaderPairs = 52, .frText = "Capital imposable "});
  g.field({.name = "Assoc_IEG_Line260", .at = {683, 1708}, .size = {81, 16}, .tabIndex = 176, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  rowLabel(g, {.name = "seeLabel968", .at = {54, 1732}, .width = 617, .text = "Line 690 of Federal form T2 SCH 33: Taxable capital employed in Canada", .leaderPairs = 30, .frText = "Capital imposable "});
  g.field({.name = "Assoc_IEG_TaxCap", .at = {683, 1732}, .size = {81, 16}, .tabIndex = 178, .mesh = true,
           .format = Formats::CurrencyFormatter6()});
  g.hidden({.name = "AssociatePrint", .at = {1, 1750}, .script = &W::AssociateWorkchart_AssociatePrint_Script,
            .format = Formats::NumericFormatter2()});
}

}  // namespace

morvane::Page* AssociateWorkchartT22025::AssociateWorkchart_Func(morvane::Document& doc) {
  PageBuilder g(doc, {.Visible = true, .SplitPage = true, .Width = 814, .Height = 1798, .PrnDepth = 1106,
                      .PrintSelector = "AssociatePrint", .Name = "AssociateWorkchart", .Title = "Associates", .FTitle = "Associés",
                      .Tooltip = "Associates", .FTooltip = "Associés"});
  addHeader(g);
  addIdentification(g);
  addScheduleNine(g);
  addScheduleTwentyThree(g);
  addScheduleFortyNine(g);
  addScheduleEight(g);
  addOntario(g);
  addAlberta(g);
  g.registerDiagnostics(TaxDiagnosticsT22025::Diags_AssociateWorkchart());
  for (const Rule& rule : kRules) g.line({.from = {rule.x, rule.y + 15}, .to = {rule.x + rule.width, rule.y + 15}});
  return g.page();
}

}  // namespace sabrenix
