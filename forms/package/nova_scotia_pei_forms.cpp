// Catalogue entries of the Nova Scotia and Prince Edward Island forms, as
// their own provinces' catalogues hold them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Nova Scotia forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kNovaScotiaTitles[] = {
    // form id flags   category jump   English title      French title            pages
    {"S340",   "---V", kNone,   kNone, "S340 NS R&D",     "A340 N-E R&D",         "S340, S340_2, S340_3"},
    {"S341",   "---V", kNone,   kNone, "S341 NS New SBD", "A341 N-E SBD",         "S341"},
    {"S346",   "--RV", kNone,   kNone, "S346 NS Tax",     "A346 Impôt de la N-E", "S346, S346_2"},
};
// clang-format on

// Nova Scotia forms: descriptions and search words.
// clang-format off
const TextRow kNovaScotiaTexts[] = {
    // form id English description                         English keywords French description                            French keywords
    {"S340",   "Nova Scotia R&D Tax Credit",               kNone,           "Crédit d'impôt pour R&D de Nouvelle Ecosse", kNone},
    {"S341",   "Nova Scotia new small business deduction", kNone,           "Crédit d'impôt pour SBD de Nouvelle Ecosse", kNone},
    {"S346",   "Nova Scotia tax calculations",             kNone,           "Calcul de l'impôt de la Nouvelle Écosse",    kNone},
};
// clang-format on

// Prince Edward Island form: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kPrinceEdwardIslandTitles[] = {
    // form id flags   category      jump   English title French title pages
    {"S322",   "--RV", "Worksheets", kNone, "S322",       "S322",      "S322, S322_2, S322_3"},
};
// clang-format on

// Prince Edward Island form: descriptions and search words.
// clang-format off
const TextRow kPrinceEdwardIslandTexts[] = {
    // form id English description                                 English keywords                                    French description French keywords
    {"S322",   "Prince Edward Island Corporation Tax Calculation", "Prince Edward Island Corporation Tax Calculation", "S322",            kNone},
};
// clang-format on

}  // namespace

Entries novaScotiaForms() { return makeEntries(kNovaScotiaTitles, kNovaScotiaTexts, "Nova Scotia"); }

Entries princeEdwardIslandForms() { return makeEntries(kPrinceEdwardIslandTitles, kPrinceEdwardIslandTexts, "Prince Edward Island"); }

}  // namespace forms::package
