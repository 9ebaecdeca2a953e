// Catalogue entries of the preparer's forms: tax summary, letters, invoice,
// elections, consents and director resolutions.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Professional and supplementary forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kProfessionalTitles[] = {
    // form id              flags   category         jump             English title                     French title                      pages
    {"Comp5",               "-FRV", "Professional",  kNone,           "Tax Summary",                    "Sommaire",                       "Sum, Comp5_1, Comp5_2"},
    {"CustomLetter1",       "-F-V", "Professional",  kNone,           "Customized Letter",              "Customized Letter",              "CustomLetter1_1, CustomLetter1_2"},
    {"CustomLetter2",       "-F-V", "Professional",  kNone,           "Customized Letter",              "Customized Letter",              "CustomLetter2_1"},
    {"DirectorResolution",  "-F--", "Supplementary", kNone,           "Director Resolution",            "Director Resolution",            "DirectorResolution_1, DirectorResolution_2"},
    {"DirectorResolutionC", "-F--", "Supplementary", kNone,           "Customized Director Resolution", "Customized Director Resolution", "DirectorResolutionC_1, DirectorResolutionC_2"},
    {"Election",            "MF-V", "Professional",  kNone,           "Election",                       "Choix",                          "Election"},
    {"Invoice",             "-FRV", "Professional",  kNone,           "Invoice",                        "Facture",                        "Invoice"},
    {"RC59EfileInfo",       "-F-V", "Professional",  "RC59EfileInfo", "RC59 efile Information",         "RC59 Renseignements TED",        "RC59EfileInformation"},
    {"RC59x",               "-F-V", "Professional",  "RC59x",         "Consent cancellation form",      "A59 Consentement",               "RC59x"},
    {"S8_14_1",             "-F-V", "Supplementary", kNone,           "ECP , 14.1, CEC",                "ECP , 14.1, CEC",                "S8_14_1"},
    {"Sched",               "-F--", "Professional",  kNone,           "Schedule",                       "Annexe",                         "Sched"},
    {"T183",                "-FRV", "Professional",  kNone,           "T183",                           "Consentiment TED",               "T183, T183_2"},
    {"T183_UHT",            "-F-V", "Professional",  kNone,           "UHT T183",                       "UHT T183",                       "T183_UHT_1, T183_UHT_2"},
    {"T2002",               "-F-V", "Professional",  kNone,           "CCPC Election",                  "Choix SPCC",                     "T2002"},
};
// clang-format on

// Professional and supplementary forms: descriptions and search words.
// clang-format off
const TextRow kProfessionalTexts[] = {
    // form id              English description                                                                        English keywords                  French description                                                                         French keywords
    {"Comp5",               "Summary of the Company's returns",                                                        "Summary, Comp5",                 "Sommaire des déclarations de la société",                                                 kNone},
    {"CustomLetter1",       "Customized Letter",                                                                       "customized,letter",              "Customized Letter",                                                                       "customized,letter"},
    {"CustomLetter2",       "Customized Letter",                                                                       "customized,letter",              "Customized Letter",                                                                       "customized,letter"},
    {"DirectorResolution",  "T2054 Edocuments submission",                                                             "director,resolution",            "T2054 Edocuments submission",                                                             "director,resolution"},
    {"DirectorResolutionC", "T2054 Edocuments submission",                                                             "director,resolution",            "T2054 Edocuments submission",                                                             "director,resolution"},
    {"Election",            "Custom election page",                                                                    kNone,                            "Page à modifier pour les choix",                                                          kNone},
    {"Invoice",             "Invoice for T2 preparation",                                                              "invoice,bill",                   "Facture pour préparation du T2",                                                          kNone},
    {"RC59EfileInfo",       "RC59 efile Information",                                                                  "RC59 efile Information",         "Renseignements pour la transmission électronique du RC59",                                kNone},
    {"RC59x",               "RC59 Consent cancellation form",                                                          "RC59 Consent cancellation form", "Autorisation du représentant",                                                            kNone},
    {"S8_14_1",             "ECP , 14.1, CEC",                                                                         "ECP , 14.1, CEC",                "ECP , 14.1, CEC",                                                                         "ECP , 14.1, CEC"},
    {"Sched",               "Custom T2S Schedule",                                                                     kNone,                            "Page à modifier pour les annexes T2S",                                                    kNone},
    {"T183",                "Information return for T2 internet filing",                                               "t183,internet",                  "Déclaration des renseignements pour la transmission par internet",                        kNone},
    {"T183_UHT",            "Authorization to Electronically File the Underused Housing Tax Return and Election Form", "uht,t183",                       "Authorization to Electronically File the Underused Housing Tax Return and Election Form", "uht,t183"},
    {"T2002",               "Election (or revocation) not to be a Canadian controlled private corporation",            kNone,                            "Choic (ou annulement) non être une société privée sous contrôle canadien",                kNone},
};
// clang-format on

}  // namespace

Entries professionalForms() { return makeEntries(kProfessionalTitles, kProfessionalTexts, std::nullopt); }

}  // namespace forms::package
