// The text-to-code and code-to-text lookups in each language: exact
// comparisons, the first matching row answering, and the odd rows of the
// stored definitions; then the round trip text -> code -> text of every list.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "combos/combo_catalog.h"

namespace sabrenix::combos {
namespace {

constexpr ComboLanguage kEnglish = ComboLanguage::English;
constexpr ComboLanguage kFrench = ComboLanguage::French;

enum class Direction { TextToCode, CodeToText };

struct LookupCase {
  const char* name;
  ComboLanguage language;
  Direction direction;
  std::string_view combo;
  std::string_view given;
  std::string_view expected;
};

constexpr Direction kToCode = Direction::TextToCode;
constexpr Direction kToText = Direction::CodeToText;

// clang-format off
const LookupCase kLookupCases[] = {
  // Text to code, English.
  {"plain row",                        kEnglish, kToCode, "YesNo", "Yes", "1"},
  {"blank first item gives no row",    kEnglish, kToCode, "YesNo", "", ""},
  {"leading blank is not trimmed",     kEnglish, kToCode, "YesNo", " Yes", ""},
  {"trailing blank is not trimmed",    kEnglish, kToCode, "YesNo", "Yes ", ""},
  {"combo name compared exactly",      kEnglish, kToCode, "yesno", "Yes", ""},
  {"row with an empty code",           kEnglish, kToCode, "Countries", "Select", ""},
  {"first of two rows answers",        kEnglish, kToCode, "Countries", "Sudan", "SDN"},
  {"same text under two codes",        kEnglish, kToCode, "Regulation", "Railway corporations", "406(2)"},
  {"ampersand read as the character",  kEnglish, kToCode, "Regulation", "Bus & truck operators", "409"},
  {"letter case counts (1)",           kEnglish, kToCode, "Countries_T1135", "Saint Martin (French part)", "MAF"},
  {"letter case counts (2)",           kEnglish, kToCode, "Countries_T1135", "Saint Martin (French Part)", "MAF"},
  {"letter case counts (3)",           kEnglish, kToCode, "Countries_T1135", "saint martin (french part)", ""},
  {"precomposed accent",               kEnglish, kToCode, "Countries_T1135", "Saint Barth\u00e9lemy", "BLM"},
  {"unaccented name",                  kEnglish, kToCode, "Countries_T1135", "Saint Barthelemy", "BLM"},
  {"combining accent is another text", kEnglish, kToCode, "Countries_T1135", "Saint Barthe\u0301lemy", ""},
  {"trailing blank of a code dropped", kEnglish, kToCode, "Countries_T1135", "St. Pierre and Miquelon", "SPM"},
  {"tab after the code",               kEnglish, kToCode, "ComprehensiveIncome", "7000 \tRevaluation surplus", "7000"},
  {"two blanks are not a tab",         kEnglish, kToCode, "ComprehensiveIncome", "7000  Revaluation surplus", ""},
  {"double blank kept",                kEnglish, kToCode, "CTM_Class", "Class 8 - 20% data network infrastructure equipment, systems software  and property used in business", "8"},
  {"double blank is not one blank",    kEnglish, kToCode, "CTM_Class", "Class 8 - 20% data network infrastructure equipment, systems software and property used in business", ""},
  {"missing closing quote (1)",        kEnglish, kToCode, "CCA", "Class 57 - 8% CCUs that is to be used solely for capturing CO", "57"},
  {"missing closing quote (2)",        kEnglish, kToCode, "CCA", "Class 57 - 8% CCUs that is to be used solely for capturing CO2", ""},
  {"inner quotes become blanks",       kEnglish, kToCode, "Association_Code", "2 CCPC elected under 256(2) to be a  third corporation", "2"},
  {"U+0348 is not a hyphen (1)",       kEnglish, kToCode, "ROITC_Region", "Municipality of Chatham\u0348Kent", "36"},
  {"U+0348 is not a hyphen (2)",       kEnglish, kToCode, "ROITC_Region", "Municipality of Chatham-Kent", ""},
  {"doubled quotes give plain values", kEnglish, kToCode, "COMBO_2210", "Minus Closing inventory", "8500"},
  {"doubled quotes, first of two",     kEnglish, kToCode, "COMBO_2202", "Lien notes", "3152"},
  {"single-value row gives no row",    kEnglish, kToCode, "COMBO_2216", "Machinery fuel lubricants", ""},
  {"Select with a code",               kEnglish, kToCode, "ProvincesAndStates", "Select", "0"},
  {"Select with a code (WOC)",         kEnglish, kToCode, "ProvincesAndStatesWOC", "Select", "0"},
  {"Select with a code (abbrev.)",     kEnglish, kToCode, "Prov_Abbrev", "Select", "0"},
  {"Select with a code (payment)",     kEnglish, kToCode, "PaymentMethod", "Select", "0"},
  {"Select without a code (WC)",       kEnglish, kToCode, "ProvincesAndStatesWC", "Select", ""},
  {"Select without a code",            kEnglish, kToCode, "Exempt149", "Select", ""},
  {"trailing blank after the row",     kEnglish, kToCode, "ProvincesAndStatesWC", "Alabama", "AL"},
  {"English currency",                 kEnglish, kToCode, "FunctionalCurrency", "US Dollar", "USD"},
  {"nested list has no rows",          kEnglish, kToCode, "NAICS", "Soybean farming", ""},
  {"French-only name",                 kEnglish, kToCode, "Farm_NAICS", "Soja", ""},
  // Code to text, English.
  {"first of two codes (1)",           kEnglish, kToText, "Countries_T1135", "COD", "Congo, Democratic Republic"},
  {"first of two codes (2)",           kEnglish, kToText, "Countries_T1135", "BLM", "Saint Barth\u00e9lemy"},
  {"first of two codes (3)",           kEnglish, kToText, "FarmingCodes", "115210", "Animal specialty or livestock services"},
  {"first of two codes (4)",           kEnglish, kToText, "Current_assets", "2247", "2247 Shares in foreign related corporations- Long-term"},
  {"first of two codes (5)",           kEnglish, kToText, "Countries", "NO", "C\u00f4te d'Ivoire"},
  {"empty code finds its row",         kEnglish, kToText, "Countries", "", "Select"},
  {"empty code finds its row (other)", kEnglish, kToText, "OtherCountries", "", "Select"},
  {"empty code without a row",         kEnglish, kToText, "FunctionalCurrency", "", ""},
  {"empty code, blank first item",     kEnglish, kToText, "YesNo", "", ""},
  {"blank around the code",            kEnglish, kToText, "Countries", " NO", ""},
  {"leading zero counts (1)",          kEnglish, kToText, "CCUS_expenditure", "01", "Carbon capture (ambient air)"},
  {"leading zero counts (2)",          kEnglish, kToText, "CCUS_expenditure", "1", ""},
  {"same code, two combos (1)",        kEnglish, kToText, "OperatingExp", "8760", "8760 Business taxes, licences, and memberships -motor vehicle licences and registration permits"},
  {"same code, two combos (2)",        kEnglish, kToText, "RetailOperatingExp", "8760", "8760 8760 Business taxes, licences, and memberships -motor vehicle licences and registration permits"},
  {"keyed by abbreviation",            kEnglish, kToText, "Provinces", "NS", "Nova Scotia"},
  {"numeric code of a keyed list",     kEnglish, kToText, "Provinces", "2", ""},
  {"trailing blank trimmed",           kEnglish, kToText, "S1Add", "210", "210 Deemed interest on loans to non-residents"},
  // Text to code, French.
  {"only row has an empty code",       kFrench, kToCode, "FunctionalCurrency", "None", ""},
  {"rows without a blank after comma", kFrench, kToCode, "FunctionalCurrency", "US Dollar", ""},
  {"first piece keeps quote and comma", kFrench, kToCode, "ProvincesAndStates", "Sans objet", "0 ,"},
  {"same text under two codes",        kFrench, kToCode, "Regulation", "Chemins de fer", "406(2)"},
  {"English-only name",                kFrench, kToCode, "YesNo", "Yes", ""},
  {"French-only name (1)",             kFrench, kToCode, "ResidencyCode", "Emigrant", "1"},
  {"French-only name (2)",             kFrench, kToCode, "Farm_NAICS", "Soja", "111110"},
  {"stored double-encoded",            kFrench, kToCode, "Refund_Code", "Transf\u00c3\u00a9rer aux acomptes provisionnels", "2"},
  {"shared English text",              kFrench, kToCode, "Company_Type", "Alberta Professional Corp", "6"},
  {"Select with a code (WOC)",         kFrench, kToCode, "ProvincesAndStatesWOC", "Select", "0"},
  // Code to text, French.
  {"empty code finds its row",         kFrench, kToText, "FunctionalCurrency", "", "None"},
  {"English code not in French rows",  kFrench, kToText, "FunctionalCurrency", "USD", ""},
  {"code with a comma",                kFrench, kToText, "ProvincesAndStates", "0 ,", "Sans objet"},
  {"zero alone is no code here",       kFrench, kToText, "ProvincesAndStates", "0", ""},
  {"English-only name",                kFrench, kToText, "ConsultantOperatingExp", "8520", ""},
  {"French text of a province",        kFrench, kToText, "Provinces", "NS", "Nouvelle-\u00c3\u2030cosse"},
  {"first of two codes (1)",           kFrench, kToText, "FarmingCodes", "115210", "\u00c3\u2030levage"},
  {"first of two codes (2)",           kFrench, kToText, "Current_assets", "2247", "2247 Shares in foreign related corporations"},
  {"first of two codes (3)",           kFrench, kToText, "Farm_NAICS", "111211", "Pommes de terre (y compris culture d\u00e2\u20ac\u2122ignames et de patates douces)"},
  {"English text of the added row",    kFrench, kToText, "Countries", "NO", "C\u00f4te d'Ivoire"},
  {"other text of the full list",      kFrench, kToText, "Countries_T1135", "VGB", "Virgin Islands (British)"},
};
// clang-format on

TEST(ComboLookup, AnswersBothWaysInEachLanguage) {
  const ComboCatalog& catalog = ComboCatalog::shared();
  for (const LookupCase& row : kLookupCases) {
    SCOPED_TRACE(row.name);
    const std::string& answer = row.direction == kToCode ? catalog.codeOf(row.language, row.combo, row.given)
                                                         : catalog.textOf(row.language, row.combo, row.given);
    EXPECT_EQ(answer, row.expected) << row.combo << " / " << row.given;
  }
}

// The texts whose round trip text -> code -> text comes back to another text:
// the later rows of codes that stand twice with different texts.
// clang-format off
const std::map<std::pair<ComboLanguage, std::string_view>, std::set<std::string>> kRoundTripDepartures = {
  {{kEnglish, "Countries"},       {"Norway"}},
  {{kEnglish, "OtherCountries"},  {"C\u00f4te d'Ivoire"}},
  {{kEnglish, "FarmingCodes"},    {"Support activities for animal production (husbandry services)"}},
  {{kEnglish, "Current_assets"},  {"2247 Shares in foreign related corporations"}},
  {{kEnglish, "Countries_T1135"}, {"Zaire", "Ivory Coast", "Saint Barthelemy", "South Georgia/South Sandwich Island Republic",
                                   "East Timor", "Saint Martin (French Part)", "Bonaire, Sint Eustatius and Saba",
                                   "Sint Maarten (Dutch part)", "Aland Islands", "Netherlands Antilles", "Saint Pierre and Miquelon",
                                   "Cape Verde", "Macedonia, former Yugoslav Republic of", "Northern Ireland",
                                   "Palestinian Territory, occupied"}},
  {{kEnglish, "Countries_T1135_Full"}, {"Bonaire, St Eustatius and Saba", "West Bank and Gaza Strip", "Ivory Coast", "East Timor",
                                   "South Georgia/South Sandwich Island Republic", "Macedonia, the former Yugoslav Republic of",
                                   "Saint Martin (Dutch Part)", "Saint Martin (French Part)", "Cabo Verde", "Northern Ireland",
                                   "Congo, Democratic Republic", "Aland Islands", "Saint Barth\u00e9lemy"}},
  {{kFrench, "Countries"},        {"Norv\u00c3\u00a8ge"}},
  {{kFrench, "FarmingCodes"},     {"Cultures agricoles", "Activit\u00c3\u00a9s de soutien pour ferms d'\u00c3\u00a9levage"}},
  {{kFrench, "Farm_NAICS"},       {"Pommes de terre", "Cultures agricoles", "Activit\u00c3\u00a9s de soutien pour ferms d'\u00c3\u00a9levage"}},
  {{kFrench, "Countries_T1135"},  {"Zaire", "Ivory Coast", "Saint Barthelemy", "South Georgia/South Sandwich Island Republic",
                                   "East Timor", "Saint Martin (French Part)", "Bonaire, Sint Eustatius and Saba",
                                   "Sint Maarten (Dutch part)", "Aland Islands", "Netherlands Antilles", "Saint Pierre and Miquelon",
                                   "Cape Verde", "Macedonia, former Yugoslav Republic of", "Northern Ireland",
                                   "Palestinian Territory, occupied"}},
  {{kFrench, "Countries_T1135_Full"}, {"Bonaire, St Eustatius and Saba", "West Bank and Gaza Strip", "Ivory Coast", "East Timor",
                                   "South Georgia/South Sandwich Island Republic", "Macedonia, the former Yugoslav Republic of",
                                   "Saint Martin (Dutch Part)", "Saint Martin (French Part)", "Cabo Verde", "Northern Ireland",
                                   "Congo, Democratic Republic", "Aland Islands", "Saint Barth\u00e9lemy"}},
};
// clang-format on

TEST(ComboLookup, RoundTripOfEveryFlatList) {
  const ComboCatalog& catalog = ComboCatalog::shared();
  for (const ComboLanguage language : {kEnglish, kFrench}) {
    for (const std::string_view name : catalog.names(language)) {
      SCOPED_TRACE(std::string(name) + (language == kEnglish ? " English" : " French"));
      std::set<std::string> departures;
      for (const LookupRow& row : catalog.find(language, name)->rows) {
        const std::string& code = catalog.codeOf(language, name, row.text);
        if (catalog.textOf(language, name, code) != row.text) departures.insert(row.text);
      }
      const auto expected = kRoundTripDepartures.find({language, name});
      EXPECT_EQ(departures, expected == kRoundTripDepartures.end() ? std::set<std::string>{} : expected->second);
    }
  }
}

}  // namespace
}  // namespace sabrenix::combos
