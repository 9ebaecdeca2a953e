// Catalogue entries of the federal return forms: the numbered schedules with
// their workcharts, the identification, letters, consent, T2054 and T3010.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Federal return forms (category "Taxreturn"): flags, category, jump, titles and pages.
// clang-format off
const TitleRow kReturnFormsTitles[] = {
    // form id               flags   category     jump                    English title                            French title                    pages
    {"AuthRequestSignature", "-F-V", "Taxreturn", "AuthRequestSignature", "Business Consent",                      "Consentement de l'entreprise", "AuthPaperData"},
    {"DonationsWorkchart",   "-F-V", "Taxreturn", "S2_S",                 "Donations Workchart",                   "S2_S",                         "S2_S, DonationsWorkchart, DonationsWorkchart_2"},
    {"EFileInformation",     "MFRV", "Taxreturn", kNone,                  "EFileInformation",                      "EFileInformation",             "EFileInformation"},
    {"ID",                   "-FRV", "Taxreturn", kNone,                  "Corporation Identification",            "ID",                           "ID"},
    {"Letter_Client",        "-FR-", "Taxreturn", kNone,                  "Client letter",                         "Lettre au client",             "Letter_Client"},
    {"Letter_Eng",           "-FRV", "Taxreturn", kNone,                  "Engagement letter",                     "Engagement letter",            "Letter_Eng"},
    {"Letter_NoticeReader",  "-FRV", "Taxreturn", kNone,                  "Notice to reader",                      "Avis au lecteur",              "Letter_NoticeReader"},
    {"S1",                   "-FRV", "Taxreturn", "AT112_1",              "S1 Net Income",                         "A1 Revenu net",                "S1, S1_2, S1_3"},
    {"S12",                  "-F-V", "Taxreturn", "AT237",                "S12 Resources 1",                       "A12 Ressources 1",             "S12, S12_2, S12_3, S12_4, SCH12_5, SCH12_6, SCH12_7, SCH12_8, SCH12_9"},
    {"S130",                 "-F-V", "Taxreturn", "AT112_1",              "S130",                                  "S130",                         "S130_1, S130_2, S130_3, S130_4, S130_5, S130_6, S130_7, S130_8, S130_9, S130_10, S130_11, S130_12, S130_13, S130_14"},
    {"S130Workchart",        "-FRV", "Taxreturn", "AT112_1",              "S130 Workchart",                        "S130 Workchart",               "S130Workchart_1"},
    {"S2",                   "-F-V", "Taxreturn", "AT20",                 "S2 Charities",                          "A2 Charités",                  "S2, S2_2, S2_3, S2_4"},
    {"S21",                  "MF-V", "Taxreturn", "AT201",                "S21 Foreign",                           "A21 Etranger",                 "S21, S21_2"},
    {"S4",                   "-FRV", "Taxreturn", "AT173",                "S4 Loss Continuity",                    "A4 Pertes...",                 "S4, SCH4_2, SCH4_3, S4_4, Sch4_5, S4N, FarmLosses, RestrictedFarmLosses, Sch4_6, Sch4_7"},
    {"S4Print",              "-F-V", "Taxreturn", "AT173",                "S4 Print",                              "A4 Pertes...",                 "S4_1P, S4_2P, S4_3P, S4_4P, S4_5P, S4_6P, S4_7P"},
    {"S5",                   "-FRV", "Taxreturn", "AT271",                "S5 Prov Tax",                           "A5 Impôt prov",                "S5Front, S5, S5_2, S5_3, S5_4, S5_5, S5_6, S5_7"},
    {"S56",                  "-F-V", "Taxreturn", kNone,                  "S56",                                   "S56",                          "S56_1"},
    {"S58",                  "-F-V", "Taxreturn", kNone,                  "Schedule 58",                           "S58_1",                        "S58_1, S58_2, S58_3"},
    {"S6",                   "-F-V", "Taxreturn", "AT18",                 "S6 Capital Gains",                      "A6 Gains en capital",          "S6, S6_2, S6_3, S6_4, S6Summary"},
    {"S63",                  "-F-V", "Taxreturn", "AFR_ActBal",           "S63",                                   "S63_1",                        "S63_1, S63_5, S63_6, S63_2, S63_3, S63_4, S63_7, S63_8"},
    {"S65",                  "-F-V", "Taxreturn", "S65",                  "S65",                                   "S65_1",                        "S65_1, S65_2, S65_3"},
    {"S7",                   "-F-V", "Taxreturn", kNone,                  "S7 Active Income",                      "A7 Revenus actifs",            "S7_WorkChart, S7, S7_1a"},
    {"S74",                  "-F-V", "Taxreturn", kNone,                  "S74",                                   "S74_1",                        "S74_1, S74_2, S74_3, S74_4, S74_5, S74_6"},
    {"S75",                  "MF-V", "Taxreturn", kNone,                  "S75",                                   "S75_0",                        "S75_0, S75_1, S75_2, S75_3"},
    {"S76",                  "MF-V", "Taxreturn", kNone,                  "Sch 76",                                "S76_1",                        "S76_1, S76_2"},
    {"S78",                  "MF-V", "Taxreturn", kNone,                  "Sch 78",                                "S78_1",                        "S78_1, S78_2"},
    {"S78Recapture",         "-F-V", "Taxreturn", kNone,                  "Sch 78",                                "S78_3",                        "S78_3, S78_4, S78_5"},
    {"S7_2",                 "MF-V", "Taxreturn", "S7_2",                 "S7 page 2",                             "A7 page 2",                    "S7_2"},
    {"S7_3",                 "MF-V", "Taxreturn", "S7_3",                 "S7 page 3",                             "A7 page 3",                    "S7_3"},
    {"S7_4",                 "-F-V", "Taxreturn", "S7_4",                 "S7 page 4",                             "A7 page 4",                    "S7_4, S7_5, S7_6"},
    {"S8",                   "MF-V", "Taxreturn", "AT13",                 "S8 CCA",                                "A8 DPA",                       "S8_0, S8, S8_2, S8_3, S8_4"},
    {"S88",                  "MF-V", "Taxreturn", "S88",                  "Internet Business Activities",          "Internet Business Activities", "S88"},
    {"S89",                  "MF-V", "Taxreturn", "S89",                  "S89 Page 3",                            "S89_1",                        "S89_1"},
    {"S89Validity",          "-F-V", "Taxreturn", "S89",                  "S89 Validity",                          "S89Validity",                  "S89Validity"},
    {"S89_2",                "-F-V", "Taxreturn", "S89",                  "S89 Page 4",                            "S89_3a",                       "S89_3a, S89_3, S89_4"},
    {"S89a",                 "-F-V", "Taxreturn", "S89",                  "S89 page 1",                            "S89a_1",                       "S89a_1, S89_2"},
    {"S8Sup",                "MF-V", "Taxreturn", kNone,                  "Scedule 8 Supplement",                  "Supplément à l'annexe 8",      "S8Sup"},
    {"T2054",                "-F-V", "Taxreturn", kNone,                  "T2054",                                 "T2054",                        "T2054_1, T2054_2, T2054_3, T2054_4, T2054_5"},
    {"T2054Validity",        "-F-V", "Taxreturn", kNone,                  "T2054 Validity",                        "T2054Validity",                "T2054Validity"},
    {"T3010",                "-F--", "Taxreturn", kNone,                  "Registered Charity Information Return", "T3010_1",                      "T3010_1, T3010_2, T3010_3, T3010_4, T3010_5, T3010_6, T3010_7, T3010_8, T3010_9, T3010_10, T3010_11"},
};
// clang-format on

// Federal return forms (category "Taxreturn"): descriptions and search words.
// clang-format off
const TextRow kReturnFormsTexts[] = {
    // form id               English description                                               English keywords                                                  French description                                      French keywords
    {"AuthRequestSignature", "Business consent",                                               "consent,RC59,authorization",                                     "Consentement de l'entreprise",                         kNone},
    {"DonationsWorkchart",   "Donations Workchart",                                            "Donations Workchart, S2",                                        "S2_S",                                                 kNone},
    {"EFileInformation",     "EFileInformation",                                               kNone,                                                            "EFileInformation",                                     kNone},
    {"ID",                   "Identification",                                                 "Identification",                                                 "ID",                                                   kNone},
    {"Letter_Client",        "Client letter",                                                  "client,letter",                                                  "Lettre au client",                                     kNone},
    {"Letter_Eng",           "Engagement letter",                                              "Engagement letter",                                              "Engagement letter",                                    kNone},
    {"Letter_NoticeReader",  "Notice to reader",                                               "Notice to reader",                                               "Notice to reader",                                     kNone},
    {"S1",                   "Adjustments to Net Income for Federal Tax",                      kNone,                                                            "Rajustements à revenu net pour impôt fédéral",         kNone},
    {"S12",                  "Natural Resources: Earned Depletion Base",                       kNone,                                                            "Ressources naturelles: earned depletion base",         kNone},
    {"S130",                 "Excessive Interest and Financing Expenses Limitation",           "s130,excessive,interest,limitation,expenses",                    "Excessive Interest and Financing Expenses Limitation", "s130,excessive,interest,limitation,expenses"},
    {"S130Workchart",        "Excessive Interest and Financing Expenses Limitation",           "s130,excessive,interest,limitation,expenses",                    "Excessive Interest and Financing Expenses Limitation", "s130,excessive,interest,limitation,expenses"},
    {"S2",                   "Charitable Donations and Gifts to Canada",                       "S2, Charities, donations, gifts",                                "Dons de charité et dons au Canada",                    kNone},
    {"S21",                  "Foreign & Logging Tax Credits",                                  "foreigntax,FTC,nftc",                                            "Crédit d'impôt étranger",                              kNone},
    {"S4",                   "Continuity of Losses Carried Forward",                           "Losses, continuity, S4",                                         "Continuité des pertes à reporter",                     kNone},
    {"S4Print",              "Continuity of Losses Carried Forward",                           "Losses, continuity, S4",                                         "Continuité des pertes à reporter",                     kNone},
    {"S5",                   "Provincial Tax Calculations",                                    "S5",                                                             "Calcul d'impôt des provinces",                         kNone},
    {"S56",                  "Part II.2 Tax on Repurchases of Equity",                         "s56,equity,repurchases,part,II.2",                               "Part II.2 Tax on Repurchases of Equity",               "s56,equity,repurchases,part,II.2"},
    {"S58",                  "Canadian journalism labour tax credit from Schedule 58",         "Canadian journalism labour tax credit from Schedule 58",         "S58_1",                                                kNone},
    {"S6",                   "Dispositions of Capital Property",                               kNone,                                                            "Dispositions des biens en capital",                    kNone},
    {"S63",                  "Return of Fuel Charge Proceeds to Farmers Tax Credit",           "Return of Fuel Charge Proceeds to Farmers Tax Credit",           "S63_1",                                                kNone},
    {"S65",                  "Air Quality Improvement Tax Credit",                             "Air Quality Improvement Tax Credit",                             "S65_1",                                                kNone},
    {"S7",                   "Active Business and Investment Income",                          "S7",                                                             "Revenus actifs des affaires et des placements",        kNone},
    {"S74",                  "Clean Hydrogen Investment Tax Credit",                           "s74,clean,hydrogen,investment",                                  "S74_1",                                                kNone},
    {"S75",                  "Clean Technology Investment Tax Credit",                         "Clean Technology Investment Tax Credit S75",                     "S75_0",                                                kNone},
    {"S76",                  "Clean Technology Manufacturing Investment Tax Credit",           "Clean Technology Manufacturing Investment Tax Credit",           "S76_1",                                                kNone},
    {"S78",                  "Carbon Capture, Utilization, and Storage Investment Tax Credit", "Carbon Capture, Utilization, and Storage Investment Tax Credit", "S78_1",                                                kNone},
    {"S78Recapture",         "Carbon Capture, Utilization, and Storage Investment Tax Credit", "Carbon Capture, Utilization, and Storage Investment Tax Credit", "S78_3",                                                kNone},
    {"S7_2",                 "S7 Partnership Income",                                          "Partnership Income",                                             "A7 Revenu de société de personnes",                    kNone},
    {"S7_3",                 "S7 Specified Partnership Income",                                "Specified Partnership Income",                                   "A7 Revenu de société de personnes déterminé",          kNone},
    {"S7_4",                 "S7",                                                             "Specified Partnership Income",                                   "A7",                                                   kNone},
    {"S8",                   "Capital Cost Allowance",                                         kNone,                                                            "Déduction pour amortissement",                         kNone},
    {"S88",                  "Internet Business Activities",                                   "Internet Business Activities,S88",                               "Internet Business Activities",                         "Internet Business Activities,S88"},
    {"S89",                  "Request for Capital Dividend Account Balance Verification",      "S89 Request for Capital Dividend Account Balance Verification",  "S89_1",                                                kNone},
    {"S89Validity",          "S89 Validity",                                                   "S89 Validity",                                                   "S89Validity",                                          kNone},
    {"S89_2",                "S89 Request for Capital Dividend Account Balance Verification",  "Request for Capital Dividend Account Balance Verification",      "S89_3a",                                               kNone},
    {"S89a",                 "S89 Request for Capital Dividend Account Balance Verification",  "S89 Request for Capital Dividend Account Balance Verification",  "S89a_1",                                               kNone},
    {"S8Sup",                "Scedule 8 Supplement",                                           "S8,",                                                            "Supplément à l'annexe 8",                              kNone},
    {"T2054",                "Election for a Capital Dividend Under Subsection 83(2)",         "Election for a Capital Dividend Under Subsection 83(2)",         "T2054_1",                                              kNone},
    {"T2054Validity",        "T2054 Validity",                                                 "T2054 Validity",                                                 "T2054Validity",                                        kNone},
    {"T3010",                "Registered Charity Information Return",                          kNone,                                                            "T3010_1",                                              kNone},
};
// clang-format on

}  // namespace

Entries federalReturnForms() { return makeEntries(kReturnFormsTitles, kReturnFormsTexts, std::nullopt); }

}  // namespace forms::package
