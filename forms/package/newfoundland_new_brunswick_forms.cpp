// Catalogue entries of the Newfoundland and Labrador and New Brunswick forms,
// as their own provinces' catalogues hold them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Newfoundland and Labrador forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kNewfoundlandTitles[] = {
    // form id     flags   category      jump   English title                                    French title             pages
    {"S301",       "---V", "Taxreturn",  kNone, "S301-SRED NL",                                  "A301 - RS&DE T.-N.-L.", "S301"},
    {"S303",       "---V", "Taxreturn",  kNone, "S303 NL Direct Equity Tax Credit",              "S303_1",                "S303_1, S303_2"},
    {"S304",       "---V", "Taxreturn",  kNone, "S304 NL Resort Property Investment Tax Credit", "S304_1",                "S304_1, S304_2"},
    {"S307_After", "--RV", "Worksheets", kNone, "S307",                                          "S307_After",            "S307_After"},
};
// clang-format on

// Newfoundland and Labrador forms: descriptions and search words.
// clang-format off
const TextRow kNewfoundlandTexts[] = {
    // form id     English description                                      English keywords                                         French description       French keywords
    {"S301",       "S301-SRED NL",                                          "S301-SRED NL",                                          "A301 - RS&DE T.-N.-L.", kNone},
    {"S303",       "S303 NL Direct Equity Tax Credit",                      "S303 NL Direct Equity Tax Credit",                      "S303_1",                kNone},
    {"S304",       "S304 NL Resort Property Investment Tax Credit",         "S304 NL Resort Property Investment Tax Credit",         "S304_1",                kNone},
    {"S307_After", "Newfoundland and Labrador Corporation Tax Calculation", "Newfoundland and Labrador Corporation Tax Calculation", "S307_After",            kNone},
};
// clang-format on

// New Brunswick forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kNewBrunswickTitles[] = {
    // form id flags   category     jump    English title                                       French title                                                          pages
    {"S361",   "---V", kNone,       kNone,  "S361 NB Large Corp. Tax",                          "A361 Impôt Sociétés Grandes N-B",                                    "S361"},
    {"S366",   "--RV", kNone,       kNone,  "S366 NB Tax",                                      "A366 Impôt N-B",                                                     "S366"},
    {"S367",   "---V", "Taxreturn", "S367", "New Brunswick Small Business Investor Tax Credit", "Crédit d'impôt pour les investisseurs dans les petites entreprises", "S367_1, S367_2"},
};
// clang-format on

// New Brunswick forms: descriptions and search words.
// clang-format off
const TextRow kNewBrunswickTexts[] = {
    // form id English description                                     English keywords                      French description                                             French keywords
    {"S361",   "Schedule 361, New Brunswick Tax on Large Corporation", kNone,                                "Annexe 361, Impôt des sociétés grandes du Nouveau-Brunswick", kNone},
    {"S366",   "Schedule 366, New Brunswick tax calculations",         kNone,                                "Annexe 366, calcul d'impôt du Nouveau-Brunswick",             kNone},
    {"S367",   "Small Business Investor Tax Credit",                   "Small Business Investor Tax Credit", "Small Business Investor Tax Credit",                          kNone},
};
// clang-format on

}  // namespace

Entries newfoundlandAndLabradorForms() { return makeEntries(kNewfoundlandTitles, kNewfoundlandTexts, "Newfoundland and Labrador"); }

Entries newBrunswickForms() { return makeEntries(kNewBrunswickTitles, kNewBrunswickTexts, "New Brunswick"); }

}  // namespace forms::package
