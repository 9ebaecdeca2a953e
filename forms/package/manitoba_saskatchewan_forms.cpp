// Catalogue entries of the Manitoba and Saskatchewan forms, as their own
// provinces' catalogues hold them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Manitoba forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kManitobaTitles[] = {
    // form id flags   category      jump    English title                                       French title                  pages
    {"S381",   "M--V", kNone,        kNone,  "S381 Manitoba MITC",                               "A381 CIIF Manitoba",         "S381"},
    {"S381_2", "---V", kNone,        kNone,  "S381 Manitoba MITC, page 2",                       "A381 CIIF Manitoba, page 2", "S381_2, S381_3"},
    {"S383",   "--RV", kNone,        kNone,  "S383 MB Tax",                                      "A383 Impôt Manitoba",        "S383"},
    {"S390",   "---V", "Taxreturn",  "S390", "S390 Manitoba Cooperative Development Tax Credit", "S390",                       "S390, S390_2"},
    {"S391",   "---V", "Worksheets", "S391", "S391",                                             "S391",                       "S391, S391_2"},
};
// clang-format on

// Manitoba forms: descriptions and search words.
// clang-format off
const TextRow kManitobaTexts[] = {
    // form id English description                                     English keywords                                 French description                                                    French keywords
    {"S381",   "Manitoba Manufacturing Investment Tax Credit",         kNone,                                           "Crédit d'impôt d'investissement en fabrication du Manitoba",         kNone},
    {"S381_2", "Manitoba Manufacturing Investment Tax Credit, page 2", kNone,                                           "Crédit d'impôt d'investissement en fabrication du Manitoba, page 2", kNone},
    {"S383",   "Schedule 383, Manitoba tax calculations",              kNone,                                           "Annexe 383, calcul d'impôt du Manitoba",                             kNone},
    {"S390",   "Manitoba Cooperative Development Tax Credit",          "T2SCH390",                                      "S390",                                                               kNone},
    {"S391",   "391 Manitoba Neighbourhoods Alive! Tax Credit",        "391 Manitoba Neighbourhoods Alive! Tax Credit", "S391",                                                               kNone},
};
// clang-format on

// Saskatchewan forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kSaskatchewanTitles[] = {
    // form id flags   category      jump   English title                                       French title                     pages
    {"S403",   "---V", "Taxreturn",  kNone, "Saskatchewan Research and Development Tax Credit", "S403_1",                        "S403_1, S403_2, S403_3, S403_4"},
    {"S404",   "---V", "Worksheets", kNone, "S404 SASK Manufacturing",                          "A400 Redevances SSK",           "S404"},
    {"S411",   "--RV", kNone,        kNone, "S411 SK Tax",                                      "A411 Impôt de la Saskatchewan", "S411, S411_3"},
};
// clang-format on

// Saskatchewan forms: descriptions and search words.
// clang-format off
const TextRow kSaskatchewanTexts[] = {
    // form id English description                                                English keywords                                    French description                               French keywords
    {"S403",   "Saskatchewan Research and Development Tax Credit",                "Saskatchewan Research and Development Tax Credit", "S403_1",                                        kNone},
    {"S404",   "SASKATCHEWAN MANUFACTURING AND PROCESSING PROFITS TAX REDUCTION", kNone,                                              "Rabais de redevances de la Saskatchewan",       kNone},
    {"S411",   "Schedule 411, Saskatchewan tax calculations",                     kNone,                                              "Annexe 411, calcul d'impôt de la Saskatchewan", kNone},
};
// clang-format on

}  // namespace

Entries manitobaForms() { return makeEntries(kManitobaTitles, kManitobaTexts, "Manitoba"); }

Entries saskatchewanForms() { return makeEntries(kSaskatchewanTitles, kSaskatchewanTexts, "Saskatchewan"); }

}  // namespace forms::package
