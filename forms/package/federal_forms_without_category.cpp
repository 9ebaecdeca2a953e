// Catalogue entries of the federal forms without a category: bar-code and EDI
// pages, the T2 return, and schedules on dividends, credits, pools and SR&ED.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Federal forms without a category: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kUncategorisedTitles[] = {
    // form id  flags   category jump     English title                          French title                           pages
    {"BCD",     "-FR-", kNone,   kNone,   "Bar Code Data",                       "Données codes à barres",              "BCD"},
    {"BCR",     "-FRV", kNone,   kNone,   "Bar Code",                            "CB2D",                                "BCR"},
    {"BCR_2",   "MF--", kNone,   kNone,   "Bar Codes",                           "Code à barres",                       "BCR_2"},
    {"BCR_3",   "-FRV", kNone,   kNone,   "BCR Certification",                   "DCB Certification",                   "BCR_3"},
    {"E2_1",    "-FR-", kNone,   kNone,   "EDI Control",                         "EDI contrôle",                        "E2_1"},
    {"FTC_Bus", "MF-V", kNone,   kNone,   "Business FTC",                        "CIE fédéral",                         "FTC_Bus"},
    {"FTC_NB",  "MF-V", kNone,   kNone,   "Non-business FTC",                    "CIE non tiré d'entreprise",           "FTC_NB"},
    {"S13",     "-F-V", kNone,   "AT170", "S13 Reserves",                        "A13 Réserves",                        "S13"},
    {"S20",     "---V", kNone,   kNone,   "S20 Branch tax",                      "A20 Impôt de la partie XIV",          "S20, S20_2, S20_3, S20_4"},
    {"S21_3",   "-F-V", kNone,   kNone,   "S21 Foreign WS",                      "A21 Grilles Etranger",                "S21_3"},
    {"S21_4",   "MF-V", kNone,   kNone,   "S21 Provincial",                      "S21 Provincial",                      "S21_4_1"},
    {"S23",     "MF-V", kNone,   "AT2",   "S23 Associates",                      "A23 Associés",                        "S23"},
    {"S25",     "MF-V", kNone,   kNone,   "S25 Investment in Foreign Affiliate", "S25 Investment in Foreign Affiliate", "S25"},
    {"S27",     "-F-V", kNone,   kNone,   "S27 MPPD page 1",                     "A27 DPFP page 1",                     "S27_WS, S27, S27_2, S27_3, S27_4, S27_5, S27_6, S27_7, S27_8, S27_9"},
    {"S27A",    "MF-V", kNone,   kNone,   "MPPD Associates",                     "DPFP Associés",                       "S27A"},
    {"S31",     "-F-V", kNone,   kNone,   "S31 Investment Tax Credit",           "A31 Crédit d'impôt d'investissement", "S31, S31_2, S31_3, S31_4, S31_4b, S31_5, S31_6, S31_7, S31_8, S31_11, S31_13, S31_14"},
    {"S31_ITC", "-F-V", kNone,   kNone,   "ITC Continuity",                      "CII Report",                          "S31_ITC"},
    {"S3A",     "MF-V", kNone,   "S3A",   "S3A Dividends",                       "A3A Dividendes",                      "S3A, S3_2, S3B"},
    {"S49",     "MF-V", kNone,   kNone,   "S49 Agreement",                       "A49 Entente",                         "S49"},
    {"S53",     "-F-V", kNone,   kNone,   "S53 GRIP",                            "A53 CRTG",                            "S53, S53_2"},
    {"S53_3",   "MF-V", kNone,   kNone,   "S53 GRIP 3",                          "A53 CRTG 3",                          "S53_3, S53_4"},
    {"S54",     "-F-V", kNone,   kNone,   "S54 LRIP",                            "A54 CRTR",                            "S54, S54_2"},
    {"S54_3",   "MF-V", kNone,   kNone,   "S54 LRIP 3",                          "A54 CRTR 3",                          "S54_3"},
    {"S54_4",   "MF-V", kNone,   kNone,   "S54 LRIP 4",                          "A54 CRTR 4",                          "S54_4"},
    {"S54_5",   "MF-V", kNone,   kNone,   "S54 LRIP 5",                          "A54 CRTR 5",                          "S54_5"},
    {"S55",     "-F-V", kNone,   kNone,   "S55 Part III.1 Tax",                  "A55 Impôt Pt III.1",                  "S55"},
    {"S61",     "MF-V", kNone,   kNone,   "S61 T1145",                           "A61 T1145",                           "S61"},
    {"S62",     "MF-V", kNone,   kNone,   "S62 T1146",                           "A62 T1146",                           "S62, S62_2"},
    {"S6W1",    "MF-V", kNone,   kNone,   "Shares",                              "Actions",                             "S6W1"},
    {"S6W2",    "MF-V", kNone,   kNone,   "Real Estate",                         "Biens immeubles",                     "S6W2"},
    {"S6W3",    "MF-V", kNone,   kNone,   "Bonds",                               "Titres",                              "S6W3"},
    {"S6W4",    "MF-V", kNone,   kNone,   "Other Capital Gains",                 "Autres gains en capital",             "S6W4"},
    {"S9",      "MF-V", kNone,   kNone,   "S9 Related",                          "A9 Reliée",                           "S9"},
    {"T1044",   "-F-V", kNone,   kNone,   "NPO Return",                          "NPO",                                 "T1044, T1044_2"},
    {"T1263",   "MF-V", kNone,   kNone,   "T1263 3rd party payments",            "T1263 Paiements à une tierce",        "T1263"},
    {"T2DD",    "-F-V", kNone,   kNone,   "Direct deposit",                      "Dépôt direct",                        "T2DD"},
    {"T2_1",    "-FRV", kNone,   "AT1_1", "T2 Income tax return",                "T2 identification",                   "T2_1, T2_2, T2_3, T2_4, T2_5, T2_6, T2_6_2, T2_7, T2_8"},
    {"T661",    "-F-V", kNone,   "AT238", "T661 SR&ED",                          "A661 RS&DE",                          "T661"},
    {"T661Sup", "-F-V", kNone,   kNone,   "T661 Expenditures (Supplementary)",   "A661 Dépenses (Supplémentaire)",      "T661Sup_1"},
    {"T661_2",  "MF-V", kNone,   kNone,   "T661_2",                              "T661_2",                              "T661_2, T661_3, T661_2_242, T661_2_244, T661_2_246"},
    {"T661_4",  "-F-V", kNone,   kNone,   "T661 Expenditures",                   "A661 Dépenses",                       "T661_4, T661_5, T661_6, T661_7, T661_8, T661_9"},
};
// clang-format on

// Federal forms without a category: descriptions and search words.
// clang-format off
const TextRow kUncategorisedTexts[] = {
    // form id  English description                                            English keywords                                                                            French description                                                               French keywords
    {"BCD",     "Federal electronic data preparation",                         kNone,                                                                                      "Préparation des données électroniques fédéral",                                 kNone},
    {"BCR",     "2D Bar Code Return",                                          kNone,                                                                                      "Déclaration codes à barres 2D",                                                 kNone},
    {"BCR_2",   "2D Bar Code Return,\tpage 2",                                 kNone,                                                                                      "Déclaration codes à barres 2D, page 2",                                         kNone},
    {"BCR_3",   "2D Bar Code Return,\tCertification",                          kNone,                                                                                      "Déclaration codes à barres 2D, Certification",                                  kNone},
    {"E2_1",    "EDI control page for federal return",                         kNone,                                                                                      "Page de contrôle pour EDI d'une déclaration fédérale",                          kNone},
    {"FTC_Bus", "Business Foreign Tax Credit",                                 "s21,ftc",                                                                                  "Crédits d'impôt étranger tiré d'entreprise",                                    kNone},
    {"FTC_NB",  "Non-business Foreign Tax Credit",                             "s21,ftc",                                                                                  "Crédit d'impôt étranger non tiré d'entreprise",                                 kNone},
    {"S13",     "Continuity of Reserves",                                      kNone,                                                                                      "Continuité des réserves",                                                       kNone},
    {"S20",     "Schedule 20, Additional tax for non-resident corporations",   kNone,                                                                                      "Annexe 20, Impôt supplémentaire pour les sociétés non résidentes",              kNone},
    {"S21_3",   "Foreign Tax Credit Adjustments",                              kNone,                                                                                      "Rajustements de crédit d'impôt étranger",                                       kNone},
    {"S21_4",   "Provincial or territorial foreign tax credit",                "S21,provincial",                                                                           "Provincial or territorial foreign tax credit",                                  "S21,provincial"},
    {"S23",     "Agreement among Associated Corporations",                     kNone,                                                                                      "Convention entre sociétés associées",                                           kNone},
    {"S25",     "Investment in Foreign Affiliate",                             kNone,                                                                                      "Investment in Foreign Affiliate",                                               kNone},
    {"S27",     "Manufacturing & Processing Profits Deduction",                "S27",                                                                                      "Déduction pour des profits de fabrication",                                     kNone},
    {"S27A",    "MPPD Partnerships and associated corporations",               kNone,                                                                                      "DPFP Associés : renseignements additionnelles",                                 kNone},
    {"S31",     "Investment Tax Credit - Corporations",                        kNone,                                                                                      "Crédit d'impôt d'investissement - sociétés",                                    kNone},
    {"S31_ITC", "ITC - Credit continuity",                                     kNone,                                                                                      "Report de CII",                                                                 kNone},
    {"S3A",     "Dividends Received",                                          "S3,Dividends, Part IV tax, Part 4 tax, Capital gains dividends, capital dividend account", "Dividendes reçues",                                                             kNone},
    {"S49",     "Agreement among Associated Corporations, page 2",             kNone,                                                                                      "Convention entre sociétés associées, page 2",                                   kNone},
    {"S53",     "Schedule 53, General rate income pool calculation",           "S53",                                                                                      "Annexe 53, Calcul du compte de revenu à taux général",                          kNone},
    {"S53_3",   "Schedule 53, General rate income pool calculation",           kNone,                                                                                      "Annexe 53, Calcul du compte de revenu à taux général",                          kNone},
    {"S54",     "Schedule 53, Lower rate income pool calculation",             kNone,                                                                                      "Annexe 53, Calcul du compte de revenu à taux réduit",                           kNone},
    {"S54_3",   "Schedule 53, Lower rate income pool calculation, page 3",     kNone,                                                                                      "Annexe 53, Calcul du compte de revenu à taux réduit, page 3",                   kNone},
    {"S54_4",   "Schedule 53, Lower rate income pool calculation, page 4",     kNone,                                                                                      "Annexe 53, Calcul du compte de revenu à taux réduit, page 4",                   kNone},
    {"S54_5",   "Schedule 54, Lower rate income pool calculation, page 5",     kNone,                                                                                      "Annexe 54, Calcul du compte de revenu à taux réduit, page 5",                   kNone},
    {"S55",     "Schedule 55, Part III.1 tax on excessive eligible dividends", kNone,                                                                                      "Annexe 55, Impôt de la Partie III.1 suir les dividendes déterminés excessives", kNone},
    {"S61",     "Agreement to allocate assistance for SR&ED",                  "T1145, S61",                                                                               "Convention pour attribuer d'aide pour RS&DE",                                   kNone},
    {"S62",     "Agreement to transfer qualified SR&ED expenditures",          "S62,T1146,1146",                                                                           "Convention pour transférer dépenses admissibles de RS&DE",                      kNone},
    {"S6W1",    "Capital gains dispositions - Shares",                         kNone,                                                                                      "Aliénations des gains en capital - Actions",                                    kNone},
    {"S6W2",    "Capital gains dispositions - Real Estate",                    kNone,                                                                                      "Aliénations des gains en capital - Biens immeubles",                            kNone},
    {"S6W3",    "Capital gains dispositions - Bonds",                          kNone,                                                                                      "Aliénations des gains en capital - Titres",                                     kNone},
    {"S6W4",    "Capital gains dispositions - Other capital property",         kNone,                                                                                      "Aliénations des gains en capital - Autres biens en capital",                    kNone},
    {"S9",      "Related and associated corporations",                         kNone,                                                                                      "Sociétés liées et sociétés associées",                                          kNone},
    {"T1044",   "Non-Profit Organisation Information Return",                  kNone,                                                                                      "Déclaration d'une organisme sans but lucratif",                                 kNone},
    {"T1263",   "T1263 SR&ED Third-Party Payments",                            kNone,                                                                                      "T1263 RS&DE Paiements à des tièrce parties",                                    kNone},
    {"T2DD",    "Direct Deposit for Corporations",                             "direct,t2dd,refund",                                                                       "Dépôt direct pour les sociétés",                                                kNone},
    {"T2_1",    "T2 Income tax return",                                        kNone,                                                                                      "Identification",                                                                kNone},
    {"T661",    "Claim for SR&ED Expenditures",                                "t661,s32,sr,r&d",                                                                          "Déduction pour dépenses pour RS&DE",                                            kNone},
    {"T661Sup", "Summary of Expenditures",                                     "T661,s32,sr,r&d",                                                                          "Sommaire des dépenses",                                                         kNone},
    {"T661_2",  "T661_2",                                                      kNone,                                                                                      "T661_2",                                                                        kNone},
    {"T661_4",  "Summary of Expenditures",                                     "T661,s32,sr,r&d",                                                                          "Sommaire des dépenses",                                                         kNone},
};
// clang-format on

}  // namespace

Entries federalFormsWithoutCategory() { return makeEntries(kUncategorisedTitles, kUncategorisedTexts, std::nullopt); }

}  // namespace forms::package
