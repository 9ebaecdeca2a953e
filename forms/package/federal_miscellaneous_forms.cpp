// Catalogue entries of the federal miscellaneous forms: notes, shareholder
// and non-resident schedules, T106, T1135 and its parts, instalments, 2D listing.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Federal miscellaneous forms (category "Miscellaneous"): flags, category, jump, titles and pages.
// clang-format off
const TitleRow kMiscellaneousTitles[] = {
    // form id            flags   category         jump           English title                               French title                            pages
    {"Notes",             "MF-V", "Miscellaneous", kNone,         "S100 Notes",                               "A100 Commentaires",                    "Notes"},
    {"S11",               "MF-V", "Miscellaneous", kNone,         "S11 Transactions",                         "A11 Transactions",                     "S11"},
    {"S14",               "MF-V", "Miscellaneous", kNone,         "S14 Payments",                             "A14 Paiements",                        "S14"},
    {"S141",              "-FRV", "Miscellaneous", kNone,         "S141 Checklist",                           "A141 Points",                          "S141, S141_2"},
    {"S15",               "MF-V", "Miscellaneous", kNone,         "S15 Deferred plans",                       "A15 Plans différés",                   "S15"},
    {"S16",               "-F-V", "Miscellaneous", kNone,         "S16 Patronage",                            "A16 Ristournes",                       "S16, S16_2, S16_3"},
    {"S18",               "-F-V", "Miscellaneous", kNone,         "S18 Capital Gains Refund",                 "A18 Remb. gains en capital",           "S18, S18_2, S18_3, S18_4"},
    {"S19",               "MF-V", "Miscellaneous", kNone,         "S19 NR Shareholders",                      "A19 NR Shareholders",                  "S19"},
    {"S24",               "-F-V", "Miscellaneous", kNone,         "S24 First Return",                         "A24 Déclaration 1er",                  "S24"},
    {"S28",               "MF-V", "Miscellaneous", kNone,         "S28 Not associated",                       "A28 Non associé",                      "S28"},
    {"S29",               "MF-V", "Miscellaneous", kNone,         "S29 Non-residents",                        "A29 Non résidents",                    "S29"},
    {"S44",               "MF-V", "Miscellaneous", kNone,         "S44 Section 85",                           "A44 Paragraphe 85",                    "S44"},
    {"S50",               "MF-V", "Miscellaneous", kNone,         "S50 Shareholders",                         "A50 Détenteurs",                       "S50"},
    {"S89Part1Workchart", "MF-V", "Miscellaneous", kNone,         "S89 workchart CDA",                        "S89Part1Workchart",                    "S89Part1Workchart"},
    {"S91",               "-F-V", "Miscellaneous", kNone,         "S91 Treaty Exemption",                     "A91 Convention fiscale",               "S91, S91_2"},
    {"S97",               "-F-V", "Miscellaneous", kNone,         "S97 Non-resident",                         "A97 non résident",                     "S97, S97_2"},
    {"T106",              "-F-V", "Miscellaneous", "T106",        "T106 Summary",                             "Etrangers",                            "T106, T106Sum_2"},
    {"T106Slip",          "MF-V", "Miscellaneous", "T106Slip",    "T106 Slip",                                "Etrangers",                            "T106_2, T106Slip_2"},
    {"T1135",             "-F-V", "Miscellaneous", kNone,         "T1135 Foreign Property",                   "A1135",                                "T1135, T1135_2, T1135_3, T1135_4, T1135_5, T1135_6"},
    {"T1135_Part1",       "MF-V", "Miscellaneous", kNone,         "T1135-Funds held outside Canada",          "A1135",                                "T1135_Part1"},
    {"T1135_Part2",       "MF-V", "Miscellaneous", kNone,         "T1135-Shares of non resident corporation", "A1135",                                "T1135_Part2"},
    {"T1135_Part3",       "MF-V", "Miscellaneous", kNone,         "T1135-Indebtedness owed by non resident",  "A1135",                                "T1135_Part3"},
    {"T1135_Part4",       "MF-V", "Miscellaneous", kNone,         "T1135-Interest in non resident trust",     "A1135",                                "T1135_Part4"},
    {"T1135_Part5",       "MF-V", "Miscellaneous", kNone,         "Foreign-Real Property",                    "Biens étrangers - Biens immobiliers",  "T1135_Part5"},
    {"T1135_Part6",       "MF-V", "Miscellaneous", kNone,         "Foreign Property-Other Property",          "Biens étrangers - Autres biens",       "T1135_Part6"},
    {"T1135_Part7",       "MF-V", "Miscellaneous", "T1135_Part7", "Foreign-Registered Securities",            "Biens étrangers - Valeurs mobilières", "T1135_Part7"},
    {"T7B",               "-F-V", "Miscellaneous", kNone,         "Instalments paid",                         "Remittances payé",                     "T7B"},
    {"TwoD",              "MFR-", "Miscellaneous", kNone,         "Bar Code Listing",                         "Liste 2D",                             "TwoD"},
};
// clang-format on

// Federal miscellaneous forms (category "Miscellaneous"): descriptions and search words.
// clang-format off
const TextRow kMiscellaneousTexts[] = {
    // form id            English description                                           English keywords                                                     French description                                                                  French keywords
    {"Notes",             "S100 Notes to the financial statements",                     "S100 Notes",                                                        "A100 Commentaires sur le bilan",                                                   kNone},
    {"S11",               "Transactions with Shareholders, Officers or Employees",      kNone,                                                               "Transactions avec des actionnaires, officiers ou employés",                        kNone},
    {"S14",               "Miscellaneous payments to shareholders",                     kNone,                                                               "Paiements diverses",                                                               kNone},
    {"S141",              "Notes and checklist",                                        kNone,                                                               "Notes et points à souvenir",                                                       kNone},
    {"S15",               "Deferred income plans",                                      kNone,                                                               "Régimes de revenu différés",                                                       kNone},
    {"S16",               "Patronage Dividend Deduction",                               kNone,                                                               "Déduction des dividendes de ristournes",                                           kNone},
    {"S18",               "Federal and provincial or territorial capital gains refund", "S18",                                                               "Remboursement fédéral et provincial ou térritorial au titre des gains en capital", kNone},
    {"S19",               "Non resident shareholders",                                  kNone,                                                               "Détenteurs non résidents",                                                         kNone},
    {"S24",               "Opening balance sheet for first time filers",                kNone,                                                               "Etat oeuvrant des contribuables",                                                  kNone},
    {"S28",               "Election not to be an associated corporation",               kNone,                                                               "Choix d'une société non associée",                                                 kNone},
    {"S29",               "Payments to non-residents",                                  kNone,                                                               "Paiements aux non résidents",                                                      kNone},
    {"S44",               "Section 85 transactions - non arms-length",                  kNone,                                                               "Transactions liées - paragraphe 85",                                               kNone},
    {"S50",               "Shareholder information",                                    kNone,                                                               "Renseignements sur les détenteurs",                                                kNone},
    {"S89Part1Workchart", "S89 workchart CDA",                                          "S89 Request for Capital Dividend Account Balance Verification CDA", "S89Part1Workchart",                                                                kNone},
    {"S91",               "Information concerning claims for treaty-based exemnptions", kNone,                                                               "Renseignements sur les demandes d'exonération en vertu d'une convention fiscale",  kNone},
    {"S97",               "Information on a non-resident corporation",                  kNone,                                                               "Renseignements d'une société non résident",                                        kNone},
    {"T106",              "Non-arms length foreign transactions",                       "T106 summary",                                                      "Transactions avec lien de dépendance avec des personnes non résidents",            kNone},
    {"T106Slip",          "Non-arms length foreign transactions",                       "T106 slip",                                                         "Transactions avec lien de dépendance avec des personnes non résidents",            kNone},
    {"T1135",             "Statement of foreign property holdings",                     "t1135, foreign",                                                    "État des biens étrangers tenus",                                                   kNone},
    {"T1135_Part1",       "T1135 Funds held outside Canada",                            "t1135, foreign,funds",                                              "État des biens étrangers tenus",                                                   kNone},
    {"T1135_Part2",       "T1135-Shares of non resident corporation",                   "t1135, foreign,non resident",                                       "État des biens étrangers tenus",                                                   kNone},
    {"T1135_Part3",       "T1135-Indebtedness owed by non residen",                     "t1135, foreign,non resident",                                       "État des biens étrangers tenus",                                                   kNone},
    {"T1135_Part4",       "T1135-Interest in non resident trust",                       "t1135, foreign,non resident,trust",                                 "État des biens étrangers tenus",                                                   kNone},
    {"T1135_Part5",       "Foreign Property-Real Property",                             "Foreign, Real Property",                                            "Biens d’immeubles à l’étranger",                                                   "étranger, biens immobiliers"},
    {"T1135_Part6",       "Foreign Property-Other Property",                            "Foreign, other",                                                    "Autre biens à l’étranger",                                                         "étranger, autres biens"},
    {"T1135_Part7",       "Foreign Property-Registered Securities",                     "Foreign, other",                                                    "D’un courrier en valeurs mobilières",                                              "étranger, valeurs mobilières"},
    {"T7B",               "Instalment, installments, tax",                              "Instalment, installments, tax",                                     "Instalment remittances",                                                           kNone},
    {"TwoD",              "2D Bar Code Content Listing",                                kNone,                                                               "Contenu des codes à barre 2D",                                                     kNone},
};
// clang-format on

}  // namespace

Entries federalMiscellaneousForms() { return makeEntries(kMiscellaneousTitles, kMiscellaneousTexts, std::nullopt); }

}  // namespace forms::package
