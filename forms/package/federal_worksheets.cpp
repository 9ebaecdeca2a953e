// Catalogue entries of the federal worksheets: auto-fill pages, workcharts,
// GIFI pages, diagnostics, e-file information pages, slips and summaries.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Federal worksheets (category "Worksheets"): flags, category, jump, titles and pages.
// clang-format off
const TitleRow kWorksheetsTitles[] = {
    // form id                           flags   category      jump              English title                                                  French title                         pages
    {"AFR_ActBal",                       "-FRV", "Worksheets", "AFR_ActBal",     "Account balances",                                            "AFR_ActBal",                        "AFR_ActBal"},
    {"AFR_Balances",                     "-FRV", "Worksheets", "AFR_Balances",   "Corporate balances",                                          "AFR_Balances",                      "AFR_Balances"},
    {"AFR_Data",                         "-FRV", "Worksheets", "AFR_Data",       "Corporate return data",                                       "AFR_Data",                          "AFR_Data"},
    {"Amendment",                        "MF-V", "Worksheets", "Amendment",      "Amendment",                                                   "Amendment",                         "Amendment"},
    {"AssociateWorkchart",               "MF-V", "Worksheets", "AT2",            "Associates",                                                  "Associés",                          "AssociateWorkchart"},
    {"CE_ITC_partners",                  "-F-V", "Worksheets", kNone,            "T5013-Clean Economy Investment Tax",                          "CE_ITC_partners_1",                 "CE_ITC_partners_1"},
    {"CTITC_WS",                         "-F-V", "Worksheets", kNone,            "CTC_WS",                                                      "CTITC_WS_1",                        "CTITC_WS_1"},
    {"ConnectedDividends",               "MF-V", "Worksheets", "S3A",            "Connected dividends",                                         "A3A Dividendes",                    "ConnectedDividends_1"},
    {"Diags",                            "-FR-", "Worksheets", kNone,            "Diagnostics",                                                 "Diagnostiques",                     "Diags, Diags2, Diags3, Diags4"},
    {"DoNotSubmit",                      "-F--", "Worksheets", kNone,            "DoNotSubmit",                                                 "DoNotSubmit",                       "DoNotSubmit"},
    {"EFileInfo_S89",                    "-FRV", "Worksheets", kNone,            "S89 Efile Information",                                       "EFileInfo_S89_1",                   "EFileInfo_S89_1"},
    {"EFileInfo_T2054",                  "-FRV", "Worksheets", kNone,            "T2054 Efile Information",                                     "EFileInfo_T2054_1",                 "EFileInfo_T2054_1"},
    {"EFileInfo_UHT",                    "-F-V", "Worksheets", kNone,            "UHT Efile Information",                                       "EFileInfo_UHT_1",                   "EFileInfo_UHT_1"},
    {"EPOP",                             "MF-V", "Worksheets", kNone,            "EPOP",                                                        "EPOP_1",                            "EPOP_1"},
    {"FedInstallments",                  "-FRV", "Worksheets", "ABInstallments", "Installment Calculations",                                    "Calcul des acomptes provisionnels", "FedInstallments"},
    {"FinancialStatements",              "-FRV", "Worksheets", kNone,            "Financial Statements",                                        "Financial Statements",              "FS_Cover, FS_Compliation, FS_Income, FS_Balancesheet, FS_Notes"},
    {"G100",                             "-FRV", "Worksheets", kNone,            "G100",                                                        "G100",                              "G100, G1599, G1599_1, G2008, G2008_1, G2008_2, G2178, G2589, G3139, G3450, G3620, G3849"},
    {"G100CompCondensed",                "-FRV", "Worksheets", kNone,            "G100 Condensed",                                              "G100 Condensed",                    "G100CompCondensed_1"},
    {"G100Condensed",                    "-FR-", "Worksheets", kNone,            "G100Condensed",                                               "G100Condensed",                     "G100CondPage, CondensedPage2"},
    {"G125",                             "MFRV", "Worksheets", kNone,            "G125",                                                        "G125",                              "G125, G8299, G8299_1, G8518, G9367, G9367_1, G9367_2, G9659, G9659_1, G9898, G9898_1, G9998"},
    {"G125CompCondensed",                "MFRV", "Worksheets", kNone,            "G125 Condensed",                                              "G125 Condensed",                    "G125CompCondensed_1"},
    {"G125Condensed",                    "MFR-", "Worksheets", kNone,            "G125 Condensed",                                              "G125 Condensed",                    "G125CondPage, CondensedPage3"},
    {"G140",                             "-FRV", "Worksheets", kNone,            "G140",                                                        "G140",                              "G140"},
    {"GST_HSTReturn",                    "-F-V", "Worksheets", kNone,            "GST, HST Return",                                             "GST, HST Return",                   "GST_HSTReturn_1"},
    {"NonConnectedDividends",            "MF-V", "Worksheets", "S3A",            "Non connected dividends",                                     "A3A Dividendes",                    "NonConnectedDividends_1"},
    {"Preferences",                      "-FRV", "Worksheets", kNone,            "Company Preferences",                                         "Preferences_1",                     "Preferences_1"},
    {"S101S",                            "-F-V", "Worksheets", kNone,            "S101",                                                        "S101",                              "S101S, S101S_1"},
    {"S8Workchart",                      "MF-V", "Worksheets", kNone,            "S8 Workchart",                                                "DPA Bail",                          "S8Workchart"},
    {"SCH33",                            "-F-V", "Worksheets", kNone,            "S33 Taxable Capital",                                         "A33 Capital imposable",             "SCH33, SCH33_2, SCH33_3"},
    {"SPIAssignee",                      "MF-V", "Worksheets", kNone,            "S7 Table 2 Workchart",                                        "A7 Grille du tableau 2",            "SPIAssignee"},
    {"SPIAssigner",                      "MF-V", "Worksheets", kNone,            "S7 Table 3 Workchart",                                        "A7 Grille du tableau 3",            "SPIAssigner"},
    {"SpecifiedPartnerIncome_workchart", "MF-V", "Worksheets", kNone,            "S7 Table 1 Workchart",                                        "A7 Grille du tableau 1",            "SpecifiedPartnerIncome_workchart"},
    {"T1235",                            "-F--", "Worksheets", kNone,            "Directors/Trustees Worksheet",                                "T1235_1",                           "T1235_1"},
    {"T1236",                            "-F--", "Worksheets", kNone,            "Qualified Donees Worksheet",                                  "T1236_1",                           "T1236_1"},
    {"T1240",                            "-F--", "Worksheets", kNone,            "Registered Charity Adjustment Request",                       "T1240_1",                           "T1240_1"},
    {"T1441",                            "-F--", "Worksheets", kNone,            "Qualifying Disbursements: Grants to Non-Qualified Donees",    "T1441_1",                           "T1441_1"},
    {"T2081",                            "-F--", "Worksheets", kNone,            "Excess Corporate Holdings Worksheet for Private Foundations", "T2081_1",                           "T2081_1, T2081_2"},
    {"T2183_S89",                        "-F-V", "Worksheets", kNone,            "T2183 - S89",                                                 "T2183 - S89",                       "T2183_S89_1, T2183_S89_2"},
    {"T2183_T2054",                      "-F-V", "Worksheets", kNone,            "T2183 - T2054",                                               "T2183_T2054_1",                     "T2183_T2054_1, T2183_T2054_2"},
    {"T3",                               "MF-V", "Worksheets", kNone,            "T3",                                                          "T3",                                "T3_1"},
    {"T3Summary",                        "-FRV", "Worksheets", kNone,            "T3 Summary",                                                  "T3 Summary",                        "T3Summary_1"},
    {"T5",                               "MF-V", "Worksheets", kNone,            "T5",                                                          "T5",                                "T5_1"},
    {"T5008",                            "MF-V", "Worksheets", kNone,            "T5008",                                                       "T5008",                             "T5008_1"},
    {"T5008Summary",                     "-FRV", "Worksheets", kNone,            "T5008 Summary",                                               "T5008 Summary",                     "T5008Summary_1"},
    {"T5Summary",                        "-FRV", "Worksheets", kNone,            "T5 Summary",                                                  "T5 Summary",                        "T5Summary_1"},
    {"T661_429WS",                       "-F-V", "Worksheets", kNone,            "T661_439WS, Line 429",                                        "T661_439WS, Line 429",              "T661_429WS"},
    {"T661_513WS",                       "-F-V", "Worksheets", kNone,            "T661_513WS, Line 513",                                        "T661_513WS, Line 513",              "T661_513WS"},
    {"UHT2900",                          "MF-V", "Worksheets", kNone,            "Underused housing tax",                                       "UHT2900_1",                         "UHT2900_1, UHT2900_2, UHT2900_3, UHT2900_4, UHT2900_5, UHT2900_6"},
    {"UHTValidity",                      "-F-V", "Worksheets", kNone,            "Underused housing tax",                                       "UHTValidity",                       "UHTValidity"},
};
// clang-format on

// Federal worksheets (category "Worksheets"): descriptions and search words.
// clang-format off
const TextRow kWorksheetsTexts[] = {
    // form id                           English description                                                  English keywords                                                                            French description                                                   French keywords
    {"AFR_ActBal",                       "Corporate account balances, auto fill",                             "Corporate account balances auto fill",                                                     "AFR_ActBal",                                                        kNone},
    {"AFR_Balances",                     "Corporate balances, auto fill",                                     "Corporate balances auto fill",                                                             "AFR_Balances",                                                      kNone},
    {"AFR_Data",                         "Corporate return data, auto fill",                                  "Corporate return data auto fill",                                                          "AFR_Data",                                                          kNone},
    {"Amendment",                        "Amendment",                                                         "Amendment",                                                                                "Amendment",                                                         kNone},
    {"AssociateWorkchart",               "Associated corporations",                                           "s23,associated",                                                                           "Sociétés associées - Saisie des données principale",                kNone},
    {"CE_ITC_partners",                  "T5013-Clean Economy Investment Tax",                                kNone,                                                                                      "CE_ITC_partners_1",                                                 kNone},
    {"CTITC_WS",                         "Clean technology IYC",                                              kNone,                                                                                      "CTITC_WS_1",                                                        kNone},
    {"ConnectedDividends",               "Dividends Received",                                                "S3,Dividends, Part IV tax, Part 4 tax, Capital gains dividends, capital dividend account", "Dividendes reçues",                                                 kNone},
    {"Diags",                            "T2 Diagnostics and Error Conditions",                               kNone,                                                                                      "Les diagnostiques et conditions en question",                       kNone},
    {"DoNotSubmit",                      "DoNotSubmit",                                                       kNone,                                                                                      "DoNotSubmit",                                                       kNone},
    {"EFileInfo_S89",                    "S89 Efile Information",                                             "S89 Efile Information",                                                                    "EFileInfo_S89_1",                                                   kNone},
    {"EFileInfo_T2054",                  "T2054 Efile Information",                                           "T2054 Efile Information",                                                                  "EFileInfo_T2054_1",                                                 kNone},
    {"EFileInfo_UHT",                    "UHT Efile Information",                                             "UHT Efile Information",                                                                    "EFileInfo_UHT_1",                                                   kNone},
    {"EPOP",                             "Associated eligible person or partnerships (EPOPs)",                "associated eligible person or partnerships (EPOPs)",                                       "EPOP_1",                                                            kNone},
    {"FedInstallments",                  "Installment Calculations",                                          "installments",                                                                             "FedInstallments",                                                   kNone},
    {"FinancialStatements",              "Financial Statements",                                              "Financial Statements",                                                                     "FS_Cover",                                                          kNone},
    {"G100",                             "Balance Sheet Information",                                         "balancesheet, G100, S100, 100",                                                            "Balance Sheet Information",                                         kNone},
    {"G100CompCondensed",                "G100 Condensed",                                                    "G100 Condensed",                                                                           "G100 Condensed",                                                    "G100 Condensed"},
    {"G100Condensed",                    "G100 for Condensed Printing",                                       "G100 Condense",                                                                            "G100 for Condensed Printing",                                       kNone},
    {"G125",                             "Income Statement Information",                                      "income, G125, S125, 125",                                                                  "Income Statement Information",                                      kNone},
    {"G125CompCondensed",                "G125 Condensed",                                                    "G125 Condensed",                                                                           "G125 Condensed",                                                    "G125 Condensed"},
    {"G125Condensed",                    "G125 Condensed",                                                    "G125 Condense",                                                                            "G125 Condensed",                                                    kNone},
    {"G140",                             "Extraordinary items and income taxes",                              kNone,                                                                                      "Income Statement Summary",                                          kNone},
    {"GST_HSTReturn",                    "Goods and Services Tax/Harmonized Sales Tax (GST/HST) Return",      "gst,hst",                                                                                  "Goods and Services Tax/Harmonized Sales Tax (GST/HST) Return",      "gst,hst"},
    {"NonConnectedDividends",            "Dividends Received",                                                "S3,Dividends, Part IV tax, Part 4 tax, Capital gains dividends, capital dividend account", "Dividendes reçues",                                                 kNone},
    {"Preferences",                      "Company Preferences",                                               "preference, preferences",                                                                  "Preferences_1",                                                     kNone},
    {"S101S",                            "Opening Balance Sheet",                                             kNone,                                                                                      "Bilan d'ouverture",                                                 kNone},
    {"S8Workchart",                      "Capital Cost Allowance",                                            "cca,depreciation,s8",                                                                      "Déduction pour amortissement - loué à bail",                        kNone},
    {"SCH33",                            "Taxable capital employed in Canada -- large corporations",          "S33",                                                                                      "Capital imposable des grandes sociétés employé au Canada",          kNone},
    {"SPIAssignee",                      "Specified Partnership Income Business Limit",                       "Specified Partnership Income Business Limit",                                              "Plafond des affaires du revenu de société de personnes déterminé",  kNone},
    {"SPIAssigner",                      "Specified Partnership Income Business Limit",                       "Specified Partnership Income Business Limit",                                              "Plafond des affaires du revenu de société de personnes déterminé",  kNone},
    {"SpecifiedPartnerIncome_workchart", "Specified Partnership Income Business Limit",                       "Specified Partnership Income Business Limit",                                              "Plafond des affaires du revenu de société de personnes déterminé",  kNone},
    {"T1235",                            "Directors/Trustees and Like Officials Worksheet",                   "Directors/Trustees and Like Officials Worksheet",                                          "T1235_1",                                                           kNone},
    {"T1236",                            "Qualified Donees Worksheet",                                        "Qualified Donees Worksheet",                                                               "T1236_1",                                                           kNone},
    {"T1240",                            "Registered Charity Adjustment Request",                             kNone,                                                                                      "T1240_1",                                                           kNone},
    {"T1441",                            "Qualifying Disbursements: Grants to Non-Qualified Donees",          kNone,                                                                                      "T1441_1",                                                           kNone},
    {"T2081",                            "Excess Corporate Holdings Worksheet for Private Foundations",       kNone,                                                                                      "T2081_1",                                                           kNone},
    {"T2183_S89",                        "T2183 - S89",                                                       "T2183 - S89",                                                                              "T2183 - S89",                                                       "T2183 - S89"},
    {"T2183_T2054",                      "T2183 - T2054",                                                     "T2183 - T2054",                                                                            "T2183_T2054_1",                                                     kNone},
    {"T3",                               "Statement of trust income allocations and designations",            "t3,trust",                                                                                 "Statement of trust income allocations and designations",            "t3,trust"},
    {"T3Summary",                        "Summary of Statement of trust income allocations and designations", "t3,trust",                                                                                 "Summary of Statement of trust income allocations and designations", "t3,trust"},
    {"T5",                               "Statement of investment income",                                    "t5,investment",                                                                            "Statement of investment income",                                    "t5,investment"},
    {"T5008",                            "Securities transactions",                                           "t5008,securities",                                                                         "Securities transactions",                                           "t5008,securities"},
    {"T5008Summary",                     "Summary of Statement of securities transactions",                   "t5008,securities",                                                                         "Summary of Statement of securities transactions",                   "t5008,securities"},
    {"T5Summary",                        "Summary of Statement of investment income",                         "t5,investment",                                                                            "Summary of Statement of investment income",                         "t5,investment"},
    {"T661_429WS",                       "T661_429WS",                                                        kNone,                                                                                      "T661_429WS",                                                        kNone},
    {"T661_513WS",                       "T661_513WS",                                                        kNone,                                                                                      "T661_513WS",                                                        kNone},
    {"UHT2900",                          "Underused housing tax",                                             kNone,                                                                                      "UHT2900_1",                                                         kNone},
    {"UHTValidity",                      "Underused housing tax",                                             kNone,                                                                                      "UHTValidity",                                                       kNone},
};
// clang-format on

}  // namespace

Entries federalWorksheets() { return makeEntries(kWorksheetsTitles, kWorksheetsTexts, std::nullopt); }

}  // namespace forms::package
