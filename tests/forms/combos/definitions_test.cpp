// Every combo definition of the library, checked as the engine reads it:
// well-formed one-line XML under its own name, with the rows and lookup rows
// that its list gives, in English and in French.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <memory>
#include <set>

#include "combos/combo_catalog.h"

namespace sabrenix::combos {
namespace {

constexpr int kNone = -1;

// A combo's row count in each language: the stored rows of the definition
// (group headings included) and the lookup rows that the row rule gives.
// kNone: the language has no definition (or, for lookup rows, no lookup rows).
struct CountRow {
  const char* name;
  int englishRows;
  int frenchRows;
  int englishLookups;
  int frenchLookups;
};

// clang-format off
const CountRow kCounts[] = {
  // Return, filing and authorization lists.
  {"YesNo",                 3, kNone,   2, kNone},
  {"DividendType",          3, kNone,   2, kNone},
  {"BalTypeCode",           4, kNone,   4, kNone},
  {"AuthLevel",             3, kNone,   3, kNone},
  {"ProgramType",          13, kNone,  13, kNone},
  {"RacIDType",             3, kNone,   3, kNone},
  {"Typeoforganization",    3, kNone,   3, kNone},
  {"Refund_Code",           4,     4,   3,     3},
  {"ABRefund_Code",         2,     0,   2, kNone},
  {"PaymentMethod",         8,     0,   8, kNone},
  {"Languages",             2, kNone,   2, kNone},
  {"AgentType",             2, kNone,   2, kNone},
  {"ResidencyCode",     kNone,     5, kNone,   5},
  {"CompanyType",           6,     7,   5,     6},
  {"CompanyTypeAB",         7, kNone,   6, kNone},
  {"Company_Type",          6,     6,   6,     6},
  {"Exempt149",             4,     5,   3,     4},
  {"ShareholderType",       4, kNone,   4, kNone},
  {"T1135Partnershipcode",  3, kNone,   3, kNone},
  {"T1135ReporterType",     4, kNone,   4, kNone},
  {"NISA_Method",           3,     3,   2,     2},
  {"Billing_Code",          6,     6,   5,     5},
  {"ComboT661_950",         5, kNone,   5, kNone},
  {"T661CorpType",          2, kNone,   2, kNone},
  {"T661ExpMethod",         2, kNone,   2, kNone},
  {"ComboAT190_140",        4, kNone,   4, kNone},
  {"TPM",                   8, kNone,   7, kNone},
  {"TPM_T106",              5,     5,   4,     4},
  {"Relationships",         5,     5,   4,     4},
  {"Association_Code",      6,     6,   6,     5},
  {"Regulation",           13,    13,  13,    13},
  // Schedule choice lists.
  {"S1Add",                       49,    18,  49,    18},
  {"S1Deduct",                    20,     4,  20,     4},
  {"S97CorpIncomeType",           11, kNone,  11, kNone},
  {"ComboS11_100",                 3, kNone,   3, kNone},
  {"ComboS15_100",                 5, kNone,   5, kNone},
  {"ComboS24_100",                17, kNone,  17, kNone},
  {"ComboS29_300",                 9, kNone,   9, kNone},
  {"ComboS91_111",                14, kNone,  14, kNone},
  {"ComboS91_112",                11, kNone,  11, kNone},
  {"S506Corporation",              4, kNone,   4, kNone},
  {"S524SpecialTypes",            21, kNone,  21, kNone},
  {"S546Address",                  3, kNone,   3, kNone},
  {"ComboS546_500",                3, kNone,   3, kNone},
  {"ComboS546_460",                3, kNone,   3, kNone},
  {"S546OfficerType",             23,    23,  23,    23},
  {"ComboS547Officerinfromation", 23, kNone,  23, kNone},
  {"S548Address",                  2, kNone,   2, kNone},
  {"S548Designations",             3, kNone,   3, kNone},
  // Capital cost allowance and credit class lists.
  {"CCA",                            52,    45,  52,    45},
  {"CTM_Class",                      10, kNone,  10, kNone},
  {"CleanEnergy_Class",               3,     3,   2,     2},
  {"CleanHydrogen_Class",             4,     4,   3,     3},
  {"ROITC_Class",                     3,     3,   2,     2},
  {"CTMITC_Class",                    3,     3,   2,     2},
  {"CCUS_expenditure",                6, kNone,   5, kNone},
  {"Sch74Type",                       9,     9,   9,     9},
  {"Sch75Type",                      15,    15,  15,    15},
  {"Sch8Type",                       27,    22,  27,    22},
  {"ROITC_Region",                   35,    35,  34,    34},
  {"AT176ResourcePools",              3, kNone,   3, kNone},
  {"RecodringProductionExpenditure", 10, kNone,  10, kNone},
  {"VideoProductionExpenditure",     11, kNone,  11, kNone},
  // GIFI balance sheet lists.
  {"COMBO_2200",          233,   234, 232, kNone},
  {"COMBO_2202",           80,    81,  79, kNone},
  {"COMBO_2204",            9,    10,   8, kNone},
  {"COMBO_2206",           13,    14,  12, kNone},
  {"S101Assets",           32,    32,  32,    32},
  {"S101Liabilities",      22,    21,  22,    21},
  {"Equity",               17,    17,  17,    17},
  {"Liabilities",          79,    79,  79,    79},
  {"LongTerm_assets",      49,    48,  49,    48},
  {"Capital_assetsT",      58,    58,  58,    58},
  {"Current_assets",      113,   111, 113,   111},
  {"ComprehensiveIncome",   7, kNone,   7, kNone},
  // GIFI income statement lists.
  {"COMBO_2208",              80,    74,  79, kNone},
  {"COMBO_2210",              46,    47,  45, kNone},
  {"COMBO_2212",             126,   127, 125, kNone},
  {"COMBO_2214",              66,    67,  65, kNone},
  {"COMBO_2216",              67,    68,  65, kNone},
  {"OperatingExp",           128,   123, 128,   123},
  {"ConsultantOperatingExp", 122, kNone, 122, kNone},
  {"OwnerOperatingExp",      123, kNone, 123, kNone},
  {"RetailOperatingExp",     122, kNone, 122, kNone},
  {"InvestmentOperatingExp", 124,   119, 124,   119},
  {"RentalOperatingExp",     123,   118, 123,   118},
  {"InactiveOperatingExp",   124,   119, 124,   119},
  {"COGS",                    42,    46,  42,    46},
  {"COGSOthers",              46,    46,  46,    46},
  {"Revenues",                72,    71,  72,    71},
  {"ConsultantRevenues",      70, kNone,  70, kNone},
  {"RetailRevenues",          71, kNone,  71, kNone},
  {"InvestmentRevenues",      65,    64,  65,    64},
  {"RentalRevenues",          71,    70,  71,    70},
  {"FarmingRevenues",         56,    55,  56,    55},
  {"FarmingExpenses",         59,    59,  59,    59},
  // Country, jurisdiction and currency lists.
  {"Countries",             258,   257, 258,   257},
  {"OtherCountries",        256, kNone, 256, kNone},
  {"Countries_T1135",       277,   277, 276,   276},
  {"Countries_T1135_Full",  275,   275, 274,   274},
  {"Provinces",              15,    15,  15,    15},
  {"ProvincesOnly",          13, kNone,  13, kNone},
  {"ProvincesAndStates",     73,    73,  73,    73},
  {"ProvincesAndStatesWC",   73, kNone,  72, kNone},
  {"ProvincesAndStatesWOC",  73,    73,  73,    73},
  {"Prov_Abbrev",            16,    16,  16,    16},
  {"Schedule5jurisdiction",  16, kNone,  16, kNone},
  {"Currencies",             60,    60,  60,    60},
  {"COMBO_5002",             54,    54,  54,    54},
  {"FunctionalCurrency",      6,     6,   5,     1},
  // Industry, field-of-science and institution lists (nested ones: rows and
  // headings of every group).
  {"FarmingCodes",   38,    40,  37,    39},
  {"FishingCodes",    8,     8,   7,     7},
  {"Farm_NAICS",     41,    41, kNone,  40},
};
// clang-format on

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

XmlDocument parse(const std::string& text) {
  return XmlDocument(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                   XML_PARSE_NONET | XML_PARSE_NOBLANKS),
                     &xmlFreeDoc);
}

std::string attribute(xmlNode* node, const char* name) {
  xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
  std::string text = value ? reinterpret_cast<const char*>(value) : "";
  xmlFree(value);
  return text;
}

bool isNamed(xmlNode* node, const char* name) {
  return node->type == XML_ELEMENT_NODE && xmlStrEqual(node->name, reinterpret_cast<const xmlChar*>(name));
}

int countProperties(xmlNode* parent) {
  int count = 0;
  for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
    if (isNamed(child, "Property")) ++count;
    if (isNamed(child, "Object")) count += countProperties(child);
  }
  return count;
}

int rowsOf(ComboLanguage language, const char* name) {
  const CatalogEntry* entry = ComboCatalog::shared().find(language, name);
  if (entry == nullptr) return kNone;
  XmlDocument document = parse(entry->text);
  if (!document) return -2;
  return countProperties(xmlDocGetRootElement(document.get()));
}

int lookupsOf(ComboLanguage language, const char* name) {
  const auto items = ComboCatalog::shared().find(language, name);
  return items == nullptr || items->rows.empty() ? kNone : static_cast<int>(items->rows.size());
}

TEST(ComboDefinitions, EachListHoldsItsRowsInEachLanguage) {
  for (const CountRow& row : kCounts) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(rowsOf(ComboLanguage::English, row.name), row.englishRows);
    EXPECT_EQ(rowsOf(ComboLanguage::French, row.name), row.frenchRows);
    EXPECT_EQ(lookupsOf(ComboLanguage::English, row.name), row.englishLookups);
    EXPECT_EQ(lookupsOf(ComboLanguage::French, row.name), row.frenchLookups);
  }
}

TEST(ComboDefinitions, EveryDefinitionIsOneLineOfWellFormedXmlUnderItsName) {
  for (const ComboLanguage language : {ComboLanguage::English, ComboLanguage::French}) {
    for (const std::string_view name : ComboCatalog::shared().names(language)) {
      SCOPED_TRACE(std::string(name) + (language == ComboLanguage::English ? " English" : " French"));
      const std::string& text = ComboCatalog::shared().definition(language, name);
      EXPECT_EQ(text.find('\n'), std::string::npos);
      XmlDocument document = parse(text);
      ASSERT_TRUE(document);
      xmlNode* root = xmlDocGetRootElement(document.get());
      EXPECT_TRUE(isNamed(root, "Object"));
      EXPECT_EQ(attribute(root, "name"), name);
      const std::string type = attribute(root, "type");
      EXPECT_TRUE(type == "Element" || type == "Item") << type;
      // Only the ampersand is an entity, and it is always one.
      EXPECT_EQ(text.find("&lt;"), std::string::npos);
      EXPECT_EQ(text.find("&quot;"), std::string::npos);
    }
  }
}

TEST(ComboDefinitions, NamesAndDictionariesPerLanguage) {
  const ComboCatalog& catalog = ComboCatalog::shared();
  const auto dictionaries = [&](ComboLanguage language) {
    int count = 0;
    for (const std::string_view name : catalog.names(language)) count += catalog.items(language, name) ? 1 : 0;
    return count;
  };
  const auto lookupRows = [&](ComboLanguage language) {
    std::size_t count = 0;
    for (const std::string_view name : catalog.names(language)) count += catalog.find(language, name)->rows.size();
    return count;
  };
  const auto distinct = [&](ComboLanguage language) {
    const auto names = catalog.names(language);
    return std::set<std::string_view>(names.begin(), names.end()).size();
  };
  EXPECT_EQ(catalog.names(ComboLanguage::English).size(), 117u);
  EXPECT_EQ(distinct(ComboLanguage::English), 117u);
  EXPECT_EQ(catalog.names(ComboLanguage::French).size(), 66u);
  EXPECT_EQ(distinct(ComboLanguage::French), 66u);
  EXPECT_EQ(dictionaries(ComboLanguage::English), 111);
  EXPECT_EQ(dictionaries(ComboLanguage::French), 54);
  EXPECT_EQ(lookupRows(ComboLanguage::English), 4551u);
  EXPECT_EQ(lookupRows(ComboLanguage::French), 2677u);
}

struct NestedCase {
  const char* name;
  ComboLanguage language;
  int groups;      // groups directly inside the root
  int itemRows;    // rows inside the sub-groups
};

// clang-format off
const NestedCase kNestedCases[] = {
  {"NAICS",       ComboLanguage::English, 924, 923},
  {"Farm_NAICS",  ComboLanguage::English,   3,  37},
  {"SICCodes",    ComboLanguage::English,  77, 875},
  {"TechCodes",   ComboLanguage::English,  29, 147},
  {"ERICodes",    ComboLanguage::English,  10, 177},
  {"S552Line400", ComboLanguage::English,   5, 129},
};
// clang-format on

int countChildObjects(xmlNode* parent) {
  int count = 0;
  for (xmlNode* child = parent->children; child != nullptr; child = child->next) count += isNamed(child, "Object") ? 1 : 0;
  return count;
}

int countSubGroupRows(xmlNode* root) {
  int count = 0;
  for (xmlNode* group = root->children; group != nullptr; group = group->next) {
    if (!isNamed(group, "Object")) continue;
    for (xmlNode* sub = group->children; sub != nullptr; sub = sub->next) {
      if (isNamed(sub, "Object")) count += countProperties(sub);
    }
  }
  return count;
}

TEST(ComboDefinitions, NestedListsHoldTheirGroupsAndNoDictionary) {
  for (const NestedCase& row : kNestedCases) {
    SCOPED_TRACE(row.name);
    const CatalogEntry* entry = ComboCatalog::shared().find(row.language, row.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isNested);
    EXPECT_FALSE(ComboCatalog::shared().items(row.language, row.name));
    XmlDocument document = parse(entry->text);
    ASSERT_TRUE(document);
    xmlNode* root = xmlDocGetRootElement(document.get());
    EXPECT_EQ(countChildObjects(root), row.groups);
    EXPECT_EQ(countSubGroupRows(root), row.itemRows);
  }
  // Each English national industry heading is stored under the attribute " Text".
  const std::string& naics = ComboCatalog::shared().definition(ComboLanguage::English, "NAICS");
  std::size_t headings = 0;
  for (std::size_t at = naics.find("name=\" Text\""); at != std::string::npos; at = naics.find("name=\" Text\"", at + 1)) ++headings;
  EXPECT_EQ(headings, 923u);
}

// The text of the group headed by `heading`, up to the group's closing tag.
std::string_view groupOf(std::string_view definition, std::string_view heading) {
  const std::size_t start = definition.find(heading);
  if (start == std::string_view::npos) return {};
  const std::size_t end = definition.find("</Object>    </Object>", start);
  return definition.substr(start, end - start);
}

TEST(ComboDefinitions, FrenchNationalIndustriesGroupedByIndustry) {
  const CatalogEntry* entry = ComboCatalog::shared().find(ComboLanguage::French, "NAICS");
  ASSERT_NE(entry, nullptr);
  XmlDocument document = parse(entry->text);
  ASSERT_TRUE(document);
  EXPECT_EQ(countSubGroupRows(xmlDocGetRootElement(document.get())), 922);
  struct GroupCase {
    std::string_view heading;
    std::vector<std::string_view> codes;
  };
  const GroupCase groups[] = {
      {R"("Toutes les autres cultures agricoles")", {R"("111993")", R"("111994")", R"("111999")"}},
      {R"("Extraction de charbon")", {R"("212114")", R"("212115")", R"("212116")"}},
  };
  for (const GroupCase& group : groups) {
    SCOPED_TRACE(group.heading);
    const std::string_view text = groupOf(entry->text, group.heading);
    EXPECT_EQ(std::count(text.begin(), text.end(), '<') / 2 - 1, static_cast<long>(group.codes.size()));
    for (const std::string_view code : group.codes) EXPECT_NE(text.find(code), std::string_view::npos) << code;
  }
}

// Of the 118 names, 65 are in both languages (12 of them French with the
// English text itself), 52 English only and one French only.
TEST(ComboDefinitions, NamesByLanguageVariant) {
  const ComboCatalog& catalog = ComboCatalog::shared();
  std::set<std::string_view> englishOnly;
  std::set<std::string_view> both;
  std::set<std::string_view> sameText;
  for (const std::string_view name : catalog.names(ComboLanguage::English)) {
    const CatalogEntry* french = catalog.find(ComboLanguage::French, name);
    if (french == nullptr) {
      englishOnly.insert(name);
      continue;
    }
    both.insert(name);
    if (french->text == catalog.definition(ComboLanguage::English, name)) sameText.insert(name);
  }
  std::set<std::string_view> frenchOnly;
  for (const std::string_view name : catalog.names(ComboLanguage::French)) {
    if (!both.contains(name)) frenchOnly.insert(name);
  }
  EXPECT_EQ(both.size(), 65u);
  EXPECT_EQ(englishOnly.size(), 52u);
  EXPECT_EQ(frenchOnly, std::set<std::string_view>{"ResidencyCode"});
  EXPECT_EQ(sameText.size(), 12u);
  for (const char* name : {"Liabilities", "Company_Type", "ProvincesAndStatesWOC", "ROITC_Region"}) {
    EXPECT_TRUE(sameText.contains(name)) << name;
  }
  for (const char* name : {"YesNo", "SICCodes", "TechCodes", "ProvincesOnly"}) {
    EXPECT_TRUE(englishOnly.contains(name)) << name;
  }
  for (const char* name : {"NAICS", "Refund_Code", "Countries", "ABRefund_Code"}) {
    EXPECT_TRUE(both.contains(name) && !sameText.contains(name)) << name;
  }
}

}  // namespace
}  // namespace sabrenix::combos
