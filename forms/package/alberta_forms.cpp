// Catalogue entries of the Alberta return and its schedules, as the "Alberta"
// catalogue holds them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Alberta forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kAlbertaTitles[] = {
    // form id         flags   category         jump               English title                                       French title                               pages
    {"ABInstallments", "-F-V", "Worksheets",    "FedInstallments", "AB Installments",                                  "ABInstallments_1",                        "ABInstallments_1"},
    {"AT100",          "--RV", kNone,           kNone,             "AT1 Exempt",                                       "AT1 exonéré",                             "AT100"},
    {"AT112_1",        "--RV", "Taxreturn",     "S1",              "Alberta NI",                                       "Rev de l'Alberta",                        "AT112_1, AT112_2"},
    {"AT13",           "M--V", "Taxreturn",     "S8",              "Alberta CCA",                                      "DPA de l'Alberta",                        "AT13, AT13_1"},
    {"AT170",          "---V", "Taxreturn",     "S13",             "Reserves",                                         "Provisions",                              "AT170_WS, AT170"},
    {"AT173",          "---V", "Taxreturn",     "S4",              "Losses",                                           "Pertes",                                  "AT173, AT173_2, AT173_3, AT173_4, AT173_FarmLosses, AT173_RestrictedFarmLosses"},
    {"AT18",           "---V", "Taxreturn",     "S6",              "Capital Gains",                                    "Gains en capital",                        "AT18, AT18_2"},
    {"AT196",          "---V", kNone,           kNone,             "RTC Supplemental",                                 "CIR Supplémentaire",                      "AT196, AT196_2"},
    {"AT1_1",          "--RV", "Taxreturn",     "T2_1",            "Alberta 1",                                        "Alberta 1",                               "AT1_1, AT1_2"},
    {"AT1_D",          "--R-", "Worksheets",    kNone,             "Diagnostics",                                      "Diagnostiques",                           "AT1_D"},
    {"AT1_EDI",        "--RV", "Taxreturn",     "AT1_EDI",         "Alberta EDI",                                      "Alberta 1",                               "AT1_EDI"},
    {"AT2",            "--RV", kNone,           kNone,             "Alberta SBD",                                      "DPE Alberta",                             "AT2"},
    {"AT20",           "---V", "Taxreturn",     "AT20",            "Charities",                                        "Dons",                                    "AT20, AT20_2, ABDonationWorkchart"},
    {"AT201",          "M--V", kNone,           kNone,             "Foreign ITC",                                      "CII étranger",                            "AT201"},
    {"AT237",          "---V", "Miscellaneous", kNone,             "Alberta resources",                                "Ressources",                              "AT237, AT237_2, AT237_3, AT237_4, AT237_5, AT237_6"},
    {"AT238",          "---V", kNone,           kNone,             "Alberta SR&ED",                                    "RS&DE de l'Alberta",                      "AT238"},
    {"AT271",          "---V", kNone,           kNone,             "Income Allocation",                                "Allocation du Rev",                       "AT271, AT271_2"},
    {"AT29",           "---V", "Taxreturn",     "AT29",            "Alberta innovation employment grant",              "AT29_1",                                  "AT29_1, AT29_2, AT29_3"},
    {"AT293",          "---V", kNone,           kNone,             "Loss Carry-Back",                                  "Pertes à reporter",                       "AT293"},
    {"AT29_WS",        "M--V", "Miscellaneous", kNone,             "Alberta SR&ED Projects Listings",                  "Liste des projets de RS&DE de l'Alberta", "AT29_WS"},
    {"AT2_2",          "M-RV", kNone,           kNone,             "Associates for Alberta",                           "Associés",                                "AT2_2"},
    {"AT3",            "---V", "Taxreturn",     kNone,             "Investor Tax CreditCapital Investment Tax Credit", "Crédit d'impôt des investisseurs",        "AT3, AT3_2, AT3_3"},
    {"AT4970",         "M--V", "Worksheets",    kNone,             "AT4970 Alberta SR&ED Projects Listings",           "Projets de RS&DE de l'Alberta 3",         "AT4970"},
    {"AT_RSI",         "M-RV", kNone,           kNone,             "Alberta RSI",                                      "RSI de l'Alberta",                        "AT_RSI"},
    {"AlbertaConsent", "---V", "Taxreturn",     kNone,             "Alberta Consent",                                  "Consentement de l'Alberta",               "AlbertaConsent"},
};
// clang-format on

// Alberta forms: descriptions and search words.
// clang-format off
const TextRow kAlbertaTexts[] = {
    // form id         English description                                               English keywords                               French description                                                                                French keywords
    {"ABInstallments", "AB Installments",                                                kNone,                                         "ABInstallments_1",                                                                               kNone},
    {"AT100",          "Summary of AT1 exemption",                                       kNone,                                         "Sommaire de l'exonération de la déclaration de l'Alberta",                                       kNone},
    {"AT112_1",        "Alberta Income/Loss Reconciliation",                             kNone,                                         "Rajustements à revenu de l'Alberta imposable",                                                   kNone},
    {"AT13",           "Capital Cost Allowance - Alberta",                               "cca,s13",                                     "Déduction pour amortissement de l'Alberta",                                                      kNone},
    {"AT170",          "Alberta Reserves",                                               kNone,                                         "Provisions aux fins de l'Alberta",                                                               kNone},
    {"AT173",          "Alberta Losses (Schedule 21)",                                   "farm,restricted,losses,capital",              "Pertes de l'Alberta (Annexe 21)",                                                                kNone},
    {"AT18",           "Alberta Capital gains and losses (Schedule 18)",                 kNone,                                         "Gains en capital de l'Alberta (Annexe 18)",                                                      kNone},
    {"AT196",          "Royalty Tax Credit Supplemental",                                kNone,                                         "Crédit d'impôt des redevances - supplémentaire",                                                 kNone},
    {"AT1_1",          "Alberta Corporate Income Tax Return",                            "alberta,corporate return,return,at1",         "Déclaration de revenus d'un corporation de l'Alberta",                                           kNone},
    {"AT1_D",          "AT1 Diagnostics",                                                kNone,                                         "AT1 Diagnostiques",                                                                              kNone},
    {"AT1_EDI",        "Alberta EDI",                                                    "alberta,corporate return,return,at1",         "Déclaration de revenus d'un corporation de l'Alberta",                                           kNone},
    {"AT2",            "Alberta Small Business Deduction (Schedule 1)",                  kNone,                                         "Déduction des petites entreprises de l'Alberta (Annexe 1)",                                      kNone},
    {"AT20",           "Alberta Charitable donations (Schedule 20)",                     kNone,                                         "Dons de bienfaisance de l'Alberta (Annexe 20)",                                                  kNone},
    {"AT201",          "Foreign Investment Income Tax Credit (Schedule 4)",              kNone,                                         "Crédit d'impôt d'investissement étrangers (Annexe 4)",                                           kNone},
    {"AT237",          "Alberta resource deductions",                                    kNone,                                         "Déduction pour ressources de l'Alberta",                                                         kNone},
    {"AT238",          "Alberta research and development expenditures",                  kNone,                                         "Dépenses de recherche et développement de l'Alberta",                                            kNone},
    {"AT271",          "Allocation of Alberta Income (Schedule 2)",                      kNone,                                         "Allocation du revenu de l'Alberta (Annexe 2)",                                                   kNone},
    {"AT29",           "AT29",                                                           "Alberta innovation employment grant",         "AT29_1",                                                                                         kNone},
    {"AT293",          "Loss Carry-Back Application",                                    kNone,                                         "Demande à reporter les pertes",                                                                  kNone},
    {"AT29_WS",        "Alberta innovation employment grant",                            "Alberta innovation employment grant AT29_WS", "Subvention de l'Alberta pour l'innovation et l'emploi",                                          kNone},
    {"AT2_2",          "Agreement amongst Associated Corporations (Schedule 1, page 2)", kNone,                                         "Accord entre des sociétés associées (Annexe 1, page 2)",                                         kNone},
    {"AT3",            "Alberta Investor Tax Credit and Capital Investment Tax Credit",  "investor,capital investment,tax credit,at3",  "Crédit d'impôt des investisseurs et crédit d'impôt pour investissement en capital de l'Alberta", kNone},
    {"AT4970",         "List of Alberta innovation employment grant projects",           "AT4970  Alberta innovation employment grant", "Liste de projets de recherche et développement de l'Alberta",                                    kNone},
    {"AT_RSI",         "Alberta Return Summary Information",                             kNone,                                         "Renseignements de la déclaration de l'Alberta",                                                  kNone},
    {"AlbertaConsent", "Alberta consent",                                                "consent,alberta,at4930,authorization",        "Consentement de l'Alberta",                                                                      kNone},
};
// clang-format on

}  // namespace

Entries albertaForms() { return makeEntries(kAlbertaTitles, kAlbertaTexts, "Alberta"); }

}  // namespace forms::package
