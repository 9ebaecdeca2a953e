// Catalogue entries of the Ontario schedules, harmonization transfers and
// representative consent, as the "Ontario" catalogue holds them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Ontario forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kOntarioTitles[] = {
    // form id  flags   category         jump             English title                                              French title                                                              pages
    {"COOP_WS", "M--V", "Worksheets",    kNone,           "S550 Coop WS",                                            "A550 Formation des diplomés",                                            "COOP_WS"},
    {"H1",      "--RV", "Miscellaneous", kNone,           "Harmonization",                                           "Harmonisation",                                                          "H1"},
    {"RC59",    "-F-V", "Professional",  "RC59EfileInfo", "RC59 Consent form",                                       "A59 Consentement",                                                       "RC59"},
    {"S500",    "---V", kNone,           kNone,           "S500 Ontario tax",                                        "A500 Impôt de l'Ontario",                                                "S500, S500_2"},
    {"S502",    "---V", kNone,           kNone,           "S502 Ontario M&P Tax credit",                             "A502 Crédit d'impôt pour F&P de l'Ontario",                              "S502, S502_2, S502_3"},
    {"S506",    "---V", kNone,           kNone,           "S506 Ontario transition",                                 "A506 Transitoires de l'Ontario",                                         "S506, S506_2, S506_3, S506_4, S506_5, S506_6, S506_7, S506_8"},
    {"S508",    "---V", "Taxreturn",     kNone,           "S508 Ontario R&D Tax credit",                             "A508 Crédit d'impôt pour RS&DE de l'Ontario",                            "SRED_Worksheet, S508, S508_2, S508_3, S508_4, S508_5"},
    {"S510",    "---V", kNone,           kNone,           "S510 Ontario Corporate Minimum Tax",                      "A510 Impôt minimum de l'Ontario",                                        "S510, S510_2, S510_3, S510_4, S510_5, S510_6"},
    {"S511",    "M--V", kNone,           kNone,           "S511 Ontario CMT Associates",                             "A511 Associés pour IMR de l'Ontario",                                    "S511"},
    {"S524",    "---V", kNone,           kNone,           "S524 Ontario specialty types",                            "A524 Types de société de l'Ontario",                                     "S524"},
    {"S525",    "---V", "Miscellaneous", kNone,           "S525 Ont Political",                                      "A525 Ont Poltique",                                                      "S525"},
    {"S550",    "---V", kNone,           kNone,           "S550 Coop education",                                     "A550 Formation des diplomés",                                            "S550, S550_2, S550_3"},
    {"S564",    "M--V", kNone,           kNone,           "S564 Book publishing",                                    "A564 Publication des livres",                                            "S564, S564_2"},
    {"S566",    "---V", "Taxreturn",     kNone,           "S566 Innovation",                                         "A566 Innovation",                                                        "S566, S566_2, S566_3"},
    {"S566_4",  "M--V", kNone,           kNone,           "S566 Innovation 4",                                       "A566 Innovation 4",                                                      "S566_4"},
    {"S566_5",  "M--V", kNone,           kNone,           "S566 Innovation 5",                                       "A566 Innovation 5",                                                      "S566_5, S566_5a"},
    {"S566_6",  "M--V", kNone,           kNone,           "S566 Innovation 6",                                       "A566 Innovation 6",                                                      "S566_6"},
    {"S568",    "---V", "Miscellaneous", kNone,           "S568 OBRITC",                                             "A568 OBRITC",                                                            "S568"},
    {"S568_2",  "M--V", "Miscellaneous", kNone,           "S568 OBRITC 2",                                           "A568 OBRITC 2",                                                          "S568_2"},
    {"S569",    "M--V", "Miscellaneous", kNone,           "S569 OBRITC Contracts",                                   "A569 OBRITC Contrats",                                                   "S569, S569_2"},
    {"S570",    "-F-V", "Taxreturn",     kNone,           "Sch 570, Ontario regional opportunities credit",          "S570_1",                                                                 "S570_1, S570_2, S570_3"},
    {"S572",    "---V", "Taxreturn",     kNone,           "S572 – ONTARIO MADE MANUFACTURING INVESTMENT TAX CREDIT", "A572 Crédit d'impôt pour investissement dans la fabrication en Ontario", "S572_WS, S572_1, S572_2"},
};
// clang-format on

// Ontario forms: descriptions and search words.
// clang-format off
const TextRow kOntarioTexts[] = {
    // form id  English description                                                     English keywords                                               French description                                                                                      French keywords
    {"COOP_WS", "Ontario coop education tax credit",                                    kNone,                                                         "Crédit d'impôt pour formation des diplomés de l'Ontario",                                              kNone},
    {"H1",      "Ontario harmonization transfers",                                      kNone,                                                         "Transferts pour l'harmonisation de l'Ontario",                                                         kNone},
    {"RC59",    "Representative authorisation",                                         "rc59,consent,autorization",                                   "Autorisation du représentant",                                                                         kNone},
    {"S500",    "Ontario tax calculation",                                              kNone,                                                         "Calcul d'impôt de l'Ontario",                                                                          kNone},
    {"S502",    "Ontario M&P tax credit",                                               kNone,                                                         "Crédit d'impôt pour F&P de l'Ontario",                                                                 kNone},
    {"S506",    "Ontario transitional tax debits and credits",                          kNone,                                                         "Calcul des débits et crédits transitoires de l'Ontario",                                               kNone},
    {"S508",    "Ontario R&D tax credit",                                               kNone,                                                         "Crédit d'impôt pour RS&DE de l'Ontario",                                                               kNone},
    {"S510",    "Ontario Corporate Minimum tax",                                        kNone,                                                         "Impôt minimum de remplacement de l'Ontario",                                                           kNone},
    {"S511",    "Ontario CMT Associates",                                               kNone,                                                         "Associés pour IMR de l'Ontario",                                                                       kNone},
    {"S524",    "Ontario specialty types",                                              kNone,                                                         "Types de société de l'Ontario",                                                                        kNone},
    {"S525",    "Ontario Political Contributions Tax Credit",                           kNone,                                                         "Crédit d'impôt de l'Ontario pour contributions politiques",                                            kNone},
    {"S550",    "Ontario coop education tax credit",                                    kNone,                                                         "Crédit d'impôt pour formation des diplomés de l'Ontario",                                              kNone},
    {"S564",    "Ontario book publishing tax credit",                                   kNone,                                                         "Crédit d'impôt pour publication des livres",                                                           kNone},
    {"S566",    "Ontario Innovation Tax Credit",                                        "S566",                                                        "Crédit d'impôt d'innovation d'Ontario",                                                                kNone},
    {"S566_4",  "Ontario Innovation Tax Credit, page 4",                                kNone,                                                         "Crédit d'impôt d'innovation d'Ontario, page 4",                                                        kNone},
    {"S566_5",  "Ontario Innovation Tax Credit, page 5",                                kNone,                                                         "Crédit d'impôt d'innovation d'Ontario, page 5",                                                        kNone},
    {"S566_6",  "Ontario Innovation Tax Credit, page 6",                                kNone,                                                         "Crédit d'impôt d'innovation d'Ontario, page 6",                                                        kNone},
    {"S568",    "Ontario Business Research Institute Tax Credit",                       kNone,                                                         "Crédit d'impôt de l'Ontario pour institut de recherche de l'entreprise",                               kNone},
    {"S568_2",  "Ontario Business Research Institute Tax Credit, page 2",               kNone,                                                         "Crédit d'impôt de l'Ontario pour institut de recherche de l'entreprise, page 2",                       kNone},
    {"S569",    "Ontario Business Research Institute Tax Credit, Contract information", kNone,                                                         "Crédit d'impôt de l'Ontario pour institut de recherche de l'entreprise, Information sur les contrats", kNone},
    {"S570",    "ROITC, Ontario Regional Opportunities Investment Tax Credit",          "ROITC, Ontario Regional Opportunities Investment Tax Credit", "S570_1",                                                                                               kNone},
    {"S572",    "ONTARIO MADE MANUFACTURING INVESTMENT TAX CREDIT",                     "MANUFACTURING INVESTMENT TAX CREDIT",                         "Crédit d'impôt de l'Ontario pour l'investissement dans la fabrication",                                kNone},
};
// clang-format on

}  // namespace

Entries ontarioForms() { return makeEntries(kOntarioTitles, kOntarioTexts, "Ontario"); }

}  // namespace forms::package
