// Tests of the form catalogues: selection by jurisdiction name, which forms
// each catalogue holds, the entries' values and their differences between
// catalogues, and what holds in every catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "package_fixture.h"

namespace forms {
namespace {

using morvane::FormCatalogueEntry;
using morvane::ProvincialCatalogue;
using testing::kJurisdictions;
using testing::professionalLoader;

std::string flagsOf(const FormCatalogueEntry& entry) {
  return {entry.multipleCopies ? 'M' : '-', entry.federal ? 'F' : '-', entry.isRequired ? 'R' : '-',
          entry.visible ? 'V' : '-'};
}

std::string textOf(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }

// Every value of an entry but its flags, in one line.
std::string valuesBesideFlags(const FormCatalogueEntry& entry) {
  std::string pages;
  for (const std::string& page : entry.pages) pages += page + " ";
  return entry.name + " | " + pages + "| " + textOf(entry.category) + " " + textOf(entry.frCategory) + " | " +
         textOf(entry.province) + " | " + textOf(entry.keyWords) + " | " + entry.description + " | " +
         entry.title + " | " + textOf(entry.frKeyWords) + " | " + entry.frDescription + " | " + entry.frTitle +
         " | " + textOf(entry.formJump);
}

// The catalogues of the 15 jurisdiction names.
class Catalogues : public ::testing::Test {
 protected:
  Catalogues() {
    const auto loader = professionalLoader();
    for (const std::string& name : kJurisdictions) catalogues_[name] = loader->provincialPackageData(name);
  }
  const ProvincialCatalogue& of(const std::string& jurisdiction) const { return *catalogues_.at(jurisdiction); }
  const FormCatalogueEntry* entry(const std::string& jurisdiction, const std::string& formId) const {
    const auto it = of(jurisdiction).find(formId);
    return it == of(jurisdiction).end() ? nullptr : it->second.get();
  }

  std::map<std::string, std::shared_ptr<ProvincialCatalogue>> catalogues_;
};

TEST(CatalogueSelection, AnswersTheFifteenNamesExactlyAndNothingElse) {
  struct Row {
    const char* name;
    std::size_t entries;  // 0: no catalogue
  };
  // clang-format off
  const Row rows[] = {
      {"Alberta",                   197},
      {"British Columbia",          173},
      {"Manitoba",                  177},
      {"New Brunswick",             175},
      {"Newfoundland and Labrador", 176},
      {"Northwest Territories",     172},
      {"Nova Scotia",               175},
      {"Nunavut",                   172},
      {"Ontario",                   194},
      {"Prince Edward Island",      173},
      {"Quebec",                    171},
      {"Saskatchewan",              175},
      {"Yukon",                     175},
      {"Non-Resident",              157},
      {"Multiple Jurisdiction",     243},
      {"alberta",                   0},
      {"Alberta ",                  0},
      {" Alberta",                  0},
      {"Multiple",                  0},
      {"Québec",                    0},
      {"AB",                        0},
      {"ON",                        0},
      {"Federal",                   0},
      {"",                          0},
  };
  // clang-format on
  const auto loader = professionalLoader();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::shared_ptr<ProvincialCatalogue> catalogue = loader->provincialPackageData(row.name);
    if (row.entries == 0) {
      EXPECT_EQ(catalogue, nullptr);
    } else {
      ASSERT_NE(catalogue, nullptr);
      EXPECT_EQ(catalogue->size(), row.entries);
    }
  }
}

TEST(CatalogueSelection, EveryCallBuildsANewCatalogueOfEqualContents) {
  const auto loader = professionalLoader();
  const auto first = loader->provincialPackageData("Ontario");
  const auto second = loader->provincialPackageData("Ontario");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first.get(), second.get());
  ASSERT_EQ(first->size(), second->size());
  for (const auto& [formId, entry] : *first) {
    SCOPED_TRACE(formId);
    const FormCatalogueEntry& other = *second->at(formId);
    EXPECT_NE(entry.get(), &other);
    EXPECT_EQ(valuesBesideFlags(*entry), valuesBesideFlags(other));
    EXPECT_EQ(flagsOf(*entry), flagsOf(other));
  }
}

TEST_F(Catalogues, HoldEachFormInTheCataloguesItBelongsTo) {
  const std::set<std::string> all(kJurisdictions.begin(), kJurisdictions.end());
  std::set<std::string> allButNonResident = all;
  allButNonResident.erase("Non-Resident");
  const std::set<std::string> s63Catalogues = {"Alberta",      "Manitoba",    "New Brunswick",
                                               "Newfoundland and Labrador", "Nova Scotia", "Ontario",
                                               "Prince Edward Island",      "Saskatchewan", "Multiple Jurisdiction"};
  struct Row {
    const char* formId;
    std::set<std::string> catalogues;
  };
  // clang-format off
  const Row rows[] = {
      {"T2_1",            all},
      {"Sched",           all},
      {"RC59EfileInfo",   all},
      {"RC59x",           all},
      {"S20",             all},
      {"E2_1",            all},
      {"S53_3",           all},
      {"S54_5",           all},
      {"T106Slip",        all},
      {"T1135_Part7",     all},
      {"S63",             s63Catalogues},
      {"S11",             allButNonResident},
      {"S25",             allButNonResident},
      {"S55",             allButNonResident},
      {"T1044",           allButNonResident},
      {"T1135",           allButNonResident},
      {"T2002",           allButNonResident},
      {"AlbertaConsent",  {"Alberta"}},
      {"ABInstallments",  {"Alberta", "Multiple Jurisdiction"}},
      {"AT1_1",           {"Alberta", "Multiple Jurisdiction"}},
      {"RC59",            {"Ontario"}},
      {"S524",            {"Ontario", "Non-Resident", "Multiple Jurisdiction"}},
      {"H1",              {"Ontario", "Multiple Jurisdiction"}},
      {"S570",            {"Ontario", "Multiple Jurisdiction"}},
      {"S427_After",      {"British Columbia", "Multiple Jurisdiction"}},
      {"S444",            {"Yukon", "Multiple Jurisdiction"}},
      {"S461",            {"Northwest Territories", "Multiple Jurisdiction"}},
      {"S481",            {"Nunavut", "Multiple Jurisdiction"}},
      {"S341",            {"Nova Scotia", "Multiple Jurisdiction"}},
      {"S322",            {"Prince Edward Island", "Multiple Jurisdiction"}},
      {"S307_After",      {"Newfoundland and Labrador", "Multiple Jurisdiction"}},
      {"S367",            {"New Brunswick", "Multiple Jurisdiction"}},
      {"S381_2",          {"Manitoba", "Multiple Jurisdiction"}},
      {"S403",            {"Saskatchewan"}},
      {"S411",            {"Saskatchewan", "Multiple Jurisdiction"}},
      // Page ids that some script or sequence names, and no catalogue holds.
      {"S552",            {}},
      {"S552_2",          {}},
      {"AT176",           {}},
      {"AT176_2",         {}},
      {"Assoc",           {}},
      {"Email",           {}},
  };
  // clang-format on
  for (const Row& row : rows) {
    for (const std::string& jurisdiction : kJurisdictions) {
      SCOPED_TRACE(std::string(row.formId) + " in " + jurisdiction);
      EXPECT_EQ(entry(jurisdiction, row.formId) != nullptr, row.catalogues.contains(jurisdiction));
    }
  }
}

TEST_F(Catalogues, MultipleJurisdictionOffersTheFormsOfEveryOtherCatalogue) {
  const std::set<std::string> heldByOneCatalogueAlone = {"AlbertaConsent", "RC59", "S403"};
  std::set<std::string> elsewhere;
  for (const std::string& jurisdiction : kJurisdictions) {
    if (jurisdiction == "Multiple Jurisdiction") continue;
    for (const auto& held : of(jurisdiction)) {
      const std::string& formId = held.first;
      elsewhere.insert(formId);
      SCOPED_TRACE(formId + " of " + jurisdiction);
      EXPECT_EQ(entry("Multiple Jurisdiction", formId) != nullptr,
                !heldByOneCatalogueAlone.contains(formId));
    }
  }
  EXPECT_EQ(elsewhere.size(), 246u);
  for (const auto& held : of("Multiple Jurisdiction")) {
    EXPECT_TRUE(elsewhere.contains(held.first)) << held.first << " stands in Multiple Jurisdiction alone";
  }
}

// The catalogue a form belongs to: the first of the thirteen provincial and
// territorial names that holds it. A provincial form stands there in its own
// jurisdiction; a federal form in "Alberta", which holds every federal form.
const std::string& homeOf(const std::map<std::string, std::shared_ptr<ProvincialCatalogue>>& catalogues,
                          const std::string& formId) {
  for (const std::string& jurisdiction : kJurisdictions) {
    if (jurisdiction == "Non-Resident" || jurisdiction == "Multiple Jurisdiction") continue;
    if (catalogues.at(jurisdiction)->contains(formId)) return jurisdiction;
  }
  static const std::string kNowhere;
  return kNowhere;
}

// A form's entry is the same wherever it stands, but for the required flag:
// a non-resident return does not require the EDI control page, and a return
// of several jurisdictions requires no provincial form but H1.
TEST_F(Catalogues, HoldTheSameEntryOfAFormButForTheRequiredFlagsThatDiffer) {
  std::map<std::string, std::set<std::string>> noLongerRequired;
  for (const std::string& jurisdiction : kJurisdictions) {
    for (const auto& [formId, held] : of(jurisdiction)) {
      SCOPED_TRACE(formId + " in " + jurisdiction);
      const std::string& home = homeOf(catalogues_, formId);
      ASSERT_FALSE(home.empty()) << "held by no provincial or territorial catalogue";
      const FormCatalogueEntry& own = *entry(home, formId);
      EXPECT_EQ(valuesBesideFlags(*held), valuesBesideFlags(own));
      EXPECT_EQ(held->multipleCopies, own.multipleCopies);
      EXPECT_EQ(held->federal, own.federal);
      EXPECT_EQ(held->visible, own.visible);
      const bool isProvincial = held->province && held->province != "Federal";
      const bool clears = (jurisdiction == "Non-Resident" && formId == "E2_1") ||
                          (jurisdiction == "Multiple Jurisdiction" && isProvincial && formId != "H1");
      EXPECT_EQ(held->isRequired, own.isRequired && !clears);
      if (own.isRequired && !held->isRequired) noLongerRequired[jurisdiction].insert(formId);
    }
  }
  EXPECT_EQ(noLongerRequired.size(), 2u);
  EXPECT_EQ(noLongerRequired["Non-Resident"], std::set<std::string>{"E2_1"});
  EXPECT_EQ(noLongerRequired["Multiple Jurisdiction"].size(), 18u);

  struct Row {
    const char* catalogue;
    const char* formId;
    const char* flags;
  };
  // clang-format off
  const Row rows[] = {
      {"Alberta",               "AT1_D",      "--R-"},
      {"Multiple Jurisdiction", "AT1_D",      "----"},
      {"Alberta",               "AT1_1",      "--RV"},
      {"Multiple Jurisdiction", "AT1_1",      "---V"},
      {"Multiple Jurisdiction", "S443",       "---V"},
      {"Ontario",               "H1",         "--RV"},
      {"Multiple Jurisdiction", "H1",         "--RV"},
      {"Quebec",                "E2_1",       "-FR-"},
      {"Multiple Jurisdiction", "E2_1",       "-FR-"},
      {"Non-Resident",          "E2_1",       "-F--"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.formId) + " in " + row.catalogue);
    ASSERT_NE(entry(row.catalogue, row.formId), nullptr);
    EXPECT_EQ(flagsOf(*entry(row.catalogue, row.formId)), row.flags);
  }
}

// Each catalogue holds the forms every catalogue holds, the federal forms
// outside "Non-Resident", perhaps S63, and the forms of its own jurisdiction,
// which no other provincial or territorial catalogue holds.
TEST_F(Catalogues, ComposeTheirFormsFromTheFormSets) {
  std::set<std::string> common;
  for (const auto& held : of("Alberta")) {
    const bool everywhere = std::all_of(kJurisdictions.begin(), kJurisdictions.end(), [&](const std::string& j) {
      return entry(j, held.first) != nullptr;
    });
    if (everywhere) common.insert(held.first);
  }
  EXPECT_EQ(common.size(), 156u);

  std::set<std::string> outsideNonResident;
  for (const auto& held : of("Quebec")) {
    if (!common.contains(held.first)) outsideNonResident.insert(held.first);
  }
  EXPECT_EQ(outsideNonResident.size(), 15u);
  EXPECT_TRUE(outsideNonResident.contains("S11"));
  EXPECT_TRUE(outsideNonResident.contains("T2002"));

  struct Row {
    const char* jurisdiction;
    bool holdsS63;
    std::size_t ownForms;
  };
  // clang-format off
  const Row rows[] = {
      {"Alberta",                   true,  25},
      {"British Columbia",          false,  2},
      {"Manitoba",                  true,   5},
      {"New Brunswick",             true,   3},
      {"Newfoundland and Labrador", true,   4},
      {"Northwest Territories",     false,  1},
      {"Nova Scotia",               true,   3},
      {"Nunavut",                   false,  1},
      {"Ontario",                   true,  22},
      {"Prince Edward Island",      true,   1},
      {"Quebec",                    false,  0},
      {"Saskatchewan",              true,   3},
      {"Yukon",                     false,  4},
  };
  // clang-format on
  std::set<std::string> provincial;
  std::size_t provincialWithFederalFlag = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.jurisdiction);
    std::set<std::string> own;
    for (const auto& [formId, held] : of(row.jurisdiction)) {
      if (of("Quebec").contains(formId) || formId == "S63") continue;
      own.insert(formId);
      EXPECT_TRUE(held->province == row.jurisdiction || held->province == "Federal") << formId;
      if (held->federal) ++provincialWithFederalFlag;
    }
    EXPECT_EQ(entry(row.jurisdiction, "S63") != nullptr, row.holdsS63);
    EXPECT_EQ(own.size(), row.ownForms);
    for (const std::string& formId : own) {
      EXPECT_TRUE(provincial.insert(formId).second) << formId << " belongs to two jurisdictions";
    }
  }
  EXPECT_EQ(provincial.size(), 74u);
  EXPECT_EQ(provincialWithFederalFlag, 3u);  // ABInstallments, RC59, S570
}

// The 172 federal forms are those of "Quebec" and S63, by category: return
// forms, worksheets, miscellaneous forms, forms without a category, and the
// professional and supplementary forms.
TEST_F(Catalogues, DivideTheFederalFormsByCategory) {
  std::map<std::string, std::size_t> perCategory;
  std::size_t federal = 0;
  for (const auto& [formId, held] : of("Alberta")) {
    if (!of("Quebec").contains(formId) && formId != "S63") continue;
    ++federal;
    ++perCategory[held->category.value_or("none")];
  }
  EXPECT_EQ(federal, 172u);
  const std::map<std::string, std::size_t> expected = {{"Taxreturn", 40},    {"Worksheets", 49},
                                                       {"Miscellaneous", 28}, {"none", 41},
                                                       {"Professional", 11},  {"Supplementary", 3}};
  EXPECT_EQ(perCategory, expected);
}

TEST_F(Catalogues, GiveEachEntryItsFlagsPagesCategoryProvinceAndJump) {
  struct Row {
    const char* catalogue;
    const char* formId;
    const char* flags;
    std::vector<std::string> pages;
    std::optional<std::string> category;
    std::optional<std::string> frCategory;
    std::optional<std::string> province;
    std::optional<std::string> jump;
  };
  const auto none = std::nullopt;
  // clang-format off
  const Row rows[] = {
      {"Non-Resident",          "S1",             "-FRV", {"S1", "S1_2", "S1_3"},                                   "Taxreturn",     "Déclaration",    "Federal",  "AT112_1"},
      {"Alberta",               "S63",            "-F-V", {"S63_1", "S63_5", "S63_6", "S63_2", "S63_3", "S63_4", "S63_7", "S63_8"},
                                                                                                                    "Taxreturn",     "Déclaration",    "Federal",  "AFR_ActBal"},
      {"Quebec",                "DonationsWorkchart", "-F-V", {"S2_S", "DonationsWorkchart", "DonationsWorkchart_2"}, "Taxreturn",   "Déclaration",    "Federal",  "S2_S"},
      {"Yukon",                 "Letter_Client",  "-FR-", {"Letter_Client"},                                        "Taxreturn",     "Déclaration",    "Federal",  none},
      {"Yukon",                 "T3010",          "-F--", {"T3010_1", "T3010_2", "T3010_3", "T3010_4", "T3010_5", "T3010_6", "T3010_7", "T3010_8", "T3010_9", "T3010_10", "T3010_11"},
                                                                                                                    "Taxreturn",     "Déclaration",    "Federal",  none},
      {"Quebec",                "S89a",           "-F-V", {"S89a_1", "S89_2"},                                      "Taxreturn",     "Déclaration",    "Federal",  "S89"},
      {"Quebec",                "FinancialStatements", "-FRV", {"FS_Cover", "FS_Compliation", "FS_Income", "FS_Balancesheet", "FS_Notes"},
                                                                                                                    "Worksheets",    "Plansdetravail", "Federal",  none},
      {"Nunavut",               "AssociateWorkchart", "MF-V", {"AssociateWorkchart"},                               "Worksheets",    "Plansdetravail", "Federal",  "AT2"},
      {"Nunavut",               "G125Condensed",  "MFR-", {"G125CondPage", "CondensedPage3"},                       "Worksheets",    "Plansdetravail", "Federal",  none},
      {"Non-Resident",          "T106Slip",       "MF-V", {"T106_2", "T106Slip_2"},                                 "Miscellaneous", "Divers",         "Federal",  "T106Slip"},
      {"Manitoba",              "TwoD",           "MFR-", {"TwoD"},                                                 "Miscellaneous", "Divers",         "Federal",  none},
      {"Non-Resident",          "S20",            "---V", {"S20", "S20_2", "S20_3", "S20_4"},                       none,            none,             none,       none},
      {"Quebec",                "T2_1",           "-FRV", {"T2_1", "T2_2", "T2_3", "T2_4", "T2_5", "T2_6", "T2_6_2", "T2_7", "T2_8"},
                                                                                                                    none,            none,             "Federal",  "AT1_1"},
      {"Nova Scotia",           "S21_4",          "MF-V", {"S21_4_1"},                                              none,            none,             "Federal",  none},
      {"Ontario",               "Comp5",          "-FRV", {"Sum", "Comp5_1", "Comp5_2"},                            "Professional",  "Professionnel",  "Federal",  none},
      {"Ontario",               "RC59EfileInfo",  "-F-V", {"RC59EfileInformation"},                                 "Professional",  "Professionnel",  "Federal",  "RC59EfileInfo"},
      {"Ontario",               "S8_14_1",        "-F-V", {"S8_14_1"},                                              "Supplementary", "Supplémentaire", "Federal",  none},
      {"Alberta",               "AT1_1",          "--RV", {"AT1_1", "AT1_2"},                                       "Taxreturn",     "Déclaration",    "Alberta",  "T2_1"},
      {"Multiple Jurisdiction", "AT1_1",          "---V", {"AT1_1", "AT1_2"},                                       "Taxreturn",     "Déclaration",    "Alberta",  "T2_1"},
      {"Alberta",               "ABInstallments", "-F-V", {"ABInstallments_1"},                                     "Worksheets",    "Plansdetravail", "Federal",  "FedInstallments"},
      {"Alberta",               "AT170",          "---V", {"AT170_WS", "AT170"},                                    "Taxreturn",     "Déclaration",    "Alberta",  "S13"},
      {"Alberta",               "AT237",          "---V", {"AT237", "AT237_2", "AT237_3", "AT237_4", "AT237_5", "AT237_6"},
                                                                                                                    "Miscellaneous", "Divers",         "Alberta",  none},
      {"Multiple Jurisdiction", "AT_RSI",         "M--V", {"AT_RSI"},                                               none,            none,             "Alberta",  none},
      {"Ontario",               "RC59",           "-F-V", {"RC59"},                                                 "Professional",  "Professionnel",  "Federal",  "RC59EfileInfo"},
      {"Non-Resident",          "S524",           "---V", {"S524"},                                                 none,            none,             "Ontario",  none},
      {"Multiple Jurisdiction", "S570",           "-F-V", {"S570_1", "S570_2", "S570_3"},                           "Taxreturn",     "Déclaration",    "Federal",  none},
      {"Ontario",               "S508",           "---V", {"SRED_Worksheet", "S508", "S508_2", "S508_3", "S508_4", "S508_5"},
                                                                                                                    "Taxreturn",     "Déclaration",    "Ontario",  none},
      {"Yukon",                 "S444",           "---V", {"S444_WS", "S444_0", "S444", "S444_2"},                  "Taxreturn",     "Déclaration",    "Yukon",    none},
      {"Yukon",                 "S443",           "--RV", {"S443"},                                                 "Taxreturn",     "Déclaration",    "Yukon",    "S443"},
      {"Northwest Territories", "S461",           "--RV", {"S461"},                                                 "Worksheets",    "Plansdetravail", "Northwest Territories", none},
      {"Multiple Jurisdiction", "S481",           "---V", {"S481"},                                                 "Worksheets",    "Plansdetravail", "Nunavut",  none},
      {"Prince Edward Island",  "S322",           "--RV", {"S322", "S322_2", "S322_3"},                             "Worksheets",    "Plansdetravail", "Prince Edward Island", none},
      {"Nova Scotia",           "S346",           "--RV", {"S346", "S346_2"},                                       none,            none,             "Nova Scotia", none},
      {"Multiple Jurisdiction", "S307_After",     "---V", {"S307_After"},                                           "Worksheets",    "Plansdetravail", "Newfoundland and Labrador", none},
      {"New Brunswick",         "S367",           "---V", {"S367_1", "S367_2"},                                     "Taxreturn",     "Déclaration",    "New Brunswick", "S367"},
      {"Manitoba",              "S381",           "M--V", {"S381"},                                                 none,            none,             "Manitoba", none},
      {"Saskatchewan",          "S403",           "---V", {"S403_1", "S403_2", "S403_3", "S403_4"},                 "Taxreturn",     "Déclaration",    "Saskatchewan", none},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.formId) + " in " + row.catalogue);
    const FormCatalogueEntry* found = entry(row.catalogue, row.formId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, row.formId);
    EXPECT_EQ(flagsOf(*found), row.flags);
    EXPECT_EQ(found->pages, row.pages);
    EXPECT_EQ(found->category, row.category);
    EXPECT_EQ(found->frCategory, row.frCategory);
    EXPECT_EQ(found->province, row.province);
    EXPECT_EQ(found->formJump, row.jump);
  }
}

TEST_F(Catalogues, StoreEveryTextExactlyAsWritten) {
  using Field = std::optional<std::string> (*)(const FormCatalogueEntry&);
  const Field description = [](const FormCatalogueEntry& e) { return std::optional(e.description); };
  const Field title = [](const FormCatalogueEntry& e) { return std::optional(e.title); };
  const Field keyWords = [](const FormCatalogueEntry& e) { return e.keyWords; };
  const Field frDescription = [](const FormCatalogueEntry& e) { return std::optional(e.frDescription); };
  const Field frTitle = [](const FormCatalogueEntry& e) { return std::optional(e.frTitle); };
  const Field frKeyWords = [](const FormCatalogueEntry& e) { return e.frKeyWords; };
  struct Row {
    const char* name;
    const char* formId;
    Field field;
    std::optional<std::string> expected;
  };
  const auto none = std::nullopt;
  // clang-format off
  const Row rows[] = {
      {"tab inside a description",         "BCR_2",          description,   "2D Bar Code Return,\tpage 2"},
      {"tab inside a description",         "BCR_3",          description,   "2D Bar Code Return,\tCertification"},
      {"French text keeps comma and blank", "BCR_2",         frDescription, "Déclaration codes à barres 2D, page 2"},
      {"typographic apostrophes",          "T1135_Part5",    frDescription, "Biens d\u2019immeubles à l\u2019étranger"},
      {"typographic apostrophe",           "T1135_Part7",    frDescription, "D\u2019un courrier en valeurs mobilières"},
      {"plain apostrophe",                 "S91",            frDescription, "Renseignements sur les demandes d'exonération en vertu d'une convention fiscale"},
      {"trailing comma",                   "S8Sup",          keyWords,      "S8,"},
      {"misspelling kept",                 "S8Sup",          title,         "Scedule 8 Supplement"},
      {"blank before the comma",           "S8_14_1",        frKeyWords,    "ECP , 14.1, CEC"},
      {"two blanks kept",                  "AT4970",         keyWords,      "AT4970  Alberta innovation employment grant"},
      {"en dash kept",                     "S572",           title,         "S572 \u2013 ONTARIO MADE MANUFACTURING INVESTMENT TAX CREDIT"},
      {"accent kept",                      "S346",           frDescription, "Calcul de l'impôt de la Nouvelle Écosse"},
      {"no accent where none is written",  "S340",           frDescription, "Crédit d'impôt pour R&D de Nouvelle Ecosse"},
      {"page id as French title",          "S63",            frTitle,       "S63_1"},
      {"English text in the French column", "Letter_Eng",    frDescription, "Engagement letter"},
      {"French key words repeat English",  "T5008Summary",   frKeyWords,    "t5008,securities"},
      {"no key words is none",             "S1",             keyWords,      none},
      {"no key words is none",             "Invoice",        frKeyWords,    none},
      {"key words of Invoice",             "Invoice",        keyWords,      "invoice,bill"},
      {"description of S20",               "S20",            description,   "Schedule 20, Additional tax for non-resident corporations"},
      {"own id as every text",             "T661_2",         frTitle,       "T661_2"},
      {"own id as every text",             "T661_2",         keyWords,      none},
      {"misspelt description kept",        "T1135_Part3",    description,   "T1135-Indebtedness owed by non residen"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ": " + row.formId);
    const FormCatalogueEntry* found = entry("Multiple Jurisdiction", row.formId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(row.field(*found), row.expected);
  }
}

TEST_F(Catalogues, KeepTheRulesEveryEntryFollows) {
  const std::map<std::string, std::string> pairs = {
      {"Taxreturn", "Déclaration"},      {"Worksheets", "Plansdetravail"}, {"Professional", "Professionnel"},
      {"Supplementary", "Supplémentaire"}, {"Miscellaneous", "Divers"}};
  for (const std::string& jurisdiction : kJurisdictions) {
    std::set<std::string> pagesSeen;
    for (const auto& [formId, entry] : of(jurisdiction)) {
      SCOPED_TRACE(formId + " in " + jurisdiction);
      EXPECT_EQ(entry->name, formId);
      EXPECT_FALSE(entry->pages.empty());
      for (const std::string& page : entry->pages) {
        EXPECT_TRUE(pagesSeen.insert(page).second) << page << " stands in two entries or twice in one";
      }
      EXPECT_EQ(entry->frCategory, entry->category ? std::optional(pairs.at(*entry->category)) : std::nullopt);
      for (const std::string* text : {&entry->description, &entry->title, &entry->frDescription, &entry->frTitle}) {
        EXPECT_FALSE(text->empty());
      }
      for (const auto* text : {&entry->keyWords, &entry->frKeyWords, &entry->formJump, &entry->province}) {
        EXPECT_TRUE(!text->has_value() || !(*text)->empty()) << "an absent value is stored as an empty text";
      }
      EXPECT_EQ(entry->federal, entry->province == "Federal");
    }
  }
}

// What holds across the 246 forms, each taken from the catalogue it belongs to.
TEST_F(Catalogues, JumpsAndSearchWordsFollowTheirRulesAcrossAllForms) {
  std::map<std::string, const FormCatalogueEntry*> forms;
  for (const std::string& jurisdiction : kJurisdictions) {
    for (const auto& [formId, held] : of(jurisdiction)) forms.emplace(formId, held.get());
  }
  ASSERT_EQ(forms.size(), 246u);
  std::size_t withFrenchKeyWords = 0;
  std::size_t jumpingToThemselves = 0;
  std::vector<std::string> withoutProvince;
  for (const auto& [formId, form] : forms) {
    SCOPED_TRACE(formId);
    if (form->frKeyWords) ++withFrenchKeyWords;
    if (!form->province) withoutProvince.push_back(formId);
    if (!form->formJump) continue;
    if (*form->formJump == formId) ++jumpingToThemselves;
    // A jump names a form, but for the one that names its own first page.
    if (formId == "DonationsWorkchart") {
      EXPECT_EQ(form->formJump, form->pages.front());
      EXPECT_FALSE(forms.contains(*form->formJump));
    } else {
      EXPECT_TRUE(forms.contains(*form->formJump)) << "jumps to " << *form->formJump;
    }
  }
  EXPECT_EQ(withFrenchKeyWords, 24u);
  EXPECT_EQ(jumpingToThemselves, 24u);
  EXPECT_EQ(withoutProvince, std::vector<std::string>{"S20"});
  EXPECT_EQ(flagsOf(*forms.at("S20")), "---V");
}

// Federal forms jump to their Alberta counterparts even in catalogues that
// lack them: only "Alberta" and "Multiple Jurisdiction" hold the targets.
TEST_F(Catalogues, FederalFormsJumpToAlbertaFormsTheirCatalogueMayLack) {
  std::set<std::string> jumpingOut;
  for (const auto& [formId, held] : of("Quebec")) {
    if (!held->formJump || formId == "DonationsWorkchart" || of("Quebec").contains(*held->formJump)) continue;
    SCOPED_TRACE(formId + " jumps to " + *held->formJump);
    jumpingOut.insert(formId);
    EXPECT_TRUE(held->federal);
    for (const std::string& jurisdiction : kJurisdictions) {
      const bool holdsTarget = entry(jurisdiction, *held->formJump) != nullptr;
      EXPECT_EQ(holdsTarget, jurisdiction == "Alberta" || jurisdiction == "Multiple Jurisdiction") << jurisdiction;
    }
  }
  EXPECT_EQ(jumpingOut.size(), 17u);
  for (const auto& [formId, target] : std::map<std::string, std::string>{
           {"T2_1", "AT1_1"}, {"S1", "AT112_1"}, {"S8", "AT13"}, {"FedInstallments", "ABInstallments"}}) {
    SCOPED_TRACE(formId);
    EXPECT_TRUE(jumpingOut.contains(formId));
    EXPECT_EQ(entry("Quebec", formId)->formJump, target);
    EXPECT_EQ(entry("Alberta", target)->formJump, formId);
  }
}

TEST_F(Catalogues, FlagFormsThatTakeCopiesAndFormsNeverListed) {
  for (const char* formId : {"T5", "T5008", "T106Slip", "T661_2", "FTC_Bus", "FTC_NB", "T1135_Part1", "T1135_Part7",
                             "UHT2900", "S8", "S9", "S50"}) {
    SCOPED_TRACE(formId);
    ASSERT_NE(entry("Ontario", formId), nullptr);
    EXPECT_TRUE(entry("Ontario", formId)->multipleCopies);
  }
  for (const char* formId : {"T2_1", "ID", "S1", "G100"}) {
    SCOPED_TRACE(formId);
    ASSERT_NE(entry("Ontario", formId), nullptr);
    EXPECT_FALSE(entry("Ontario", formId)->multipleCopies);
  }
  for (const char* formId : {"AT1_D", "Diags", "E2_1", "TwoD"}) {
    SCOPED_TRACE(formId);
    ASSERT_NE(entry("Alberta", formId), nullptr);
    EXPECT_FALSE(entry("Alberta", formId)->visible);
  }
}

TEST_F(Catalogues, MultipleJurisdictionRequiresTheFederalFormsAndH1) {
  std::size_t required = 0;
  for (const auto& [formId, entry] : of("Multiple Jurisdiction")) {
    if (!entry->isRequired) continue;
    ++required;
    EXPECT_TRUE(entry->federal || formId == "H1") << formId;
  }
  EXPECT_EQ(required, 39u);
}

}  // namespace
}  // namespace forms
