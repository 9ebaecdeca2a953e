// Catalogue entries of the Northwest Territories and Nunavut tax calculations,
// as their own territories' catalogues hold them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// Northwest Territories form: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kNorthwestTerritoriesTitles[] = {
    // form id flags   category      jump   English title French title pages
    {"S461",   "--RV", "Worksheets", kNone, "S461",       "S461",      "S461"},
};
// clang-format on

// Northwest Territories form: descriptions and search words.
// clang-format off
const TextRow kNorthwestTerritoriesTexts[] = {
    // form id English description                                  English keywords                                     French description French keywords
    {"S461",   "Northwest Territories Corporation Tax Calculation", "Northwest Territories Corporation Tax Calculation", "S461",            kNone},
};
// clang-format on

// Nunavut form: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kNunavutTitles[] = {
    // form id flags   category      jump   English title French title pages
    {"S481",   "--RV", "Worksheets", kNone, "S481",       "S481",      "S481"},
};
// clang-format on

// Nunavut form: descriptions and search words.
// clang-format off
const TextRow kNunavutTexts[] = {
    // form id English description                    English keywords                       French description French keywords
    {"S481",   "Nunavut Corporation Tax Calculation", "Nunavut Corporation Tax Calculation", "S481",            kNone},
};
// clang-format on

}  // namespace

Entries northwestTerritoriesForms() { return makeEntries(kNorthwestTerritoriesTitles, kNorthwestTerritoriesTexts, "Northwest Territories"); }

Entries nunavutForms() { return makeEntries(kNunavutTitles, kNunavutTexts, "Nunavut"); }

}  // namespace forms::package
