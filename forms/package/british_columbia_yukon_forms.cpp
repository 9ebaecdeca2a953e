// Catalogue entries of the British Columbia and Yukon forms, as their own
// jurisdictions' catalogues hold them.
#include "catalogue_forms.h"

#include "catalogue_rows.h"

namespace forms::package {
namespace {

// British Columbia forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kBritishColumbiaTitles[] = {
    // form id     flags   category     jump   English title       French title                 pages
    {"S427_After", "--RV", "Taxreturn", kNone, "S427 BC Tax",      "A427 Impôt de la C-B",      "S427_After"},
    {"T666",       "---V", "Taxreturn", kNone, "SR&ED tax credit", "Crédit d'impôt pour RS&DE", "T666, T666_2, T666_3, T666_4"},
};
// clang-format on

// British Columbia forms: descriptions and search words.
// clang-format off
const TextRow kBritishColumbiaTexts[] = {
    // form id     English description                                English keywords     French description                                       French keywords
    {"S427_After", "Schedule 427, British Columbia tax calculations", kNone,               "Annexe 427, calcul d'impôt de la Colombie-Britannique", kNone},
    {"T666",       "BC SR&ED",                                        "SR&ED, T666, S425", "T666",                                                  kNone},
};
// clang-format on

// Yukon forms: flags, category, jump, titles and pages.
// clang-format off
const TitleRow kYukonTitles[] = {
    // form id flags   category     jump    English title            French title           pages
    {"S440",   "---V", "Taxreturn", kNone,  "S440",                  "A440",                "S440"},
    {"S442",   "---V", "Taxreturn", kNone,  "S442",                  "A442",                "S442"},
    {"S443",   "--RV", "Taxreturn", "S443", "S443 Yukon Tax",        "A443 Impôt du Yukon", "S443"},
    {"S444",   "---V", "Taxreturn", kNone,  "Yukon's carbon rebate", "S444_WS",             "S444_WS, S444_0, S444, S444_2"},
};
// clang-format on

// Yukon forms: descriptions and search words.
// clang-format off
const TextRow kYukonTexts[] = {
    // form id English description                                        English keywords                                           French description                                                           French keywords
    {"S440",   "S440",                                                    "S440",                                                    "S440",                                                                      kNone},
    {"S442",   "Schedule 442, YUKON RESEARCH AND DEVELOPMENT TAX CREDIT", "Schedule 442, YUKON RESEARCH AND DEVELOPMENT TAX CREDIT", "Annexe 442, Crédit d'impôt du Yukon pour la recherche et le développement", kNone},
    {"S443",   "Schedule 443, Yukon tax calculations",                    "Schedule 443, Yukon tax calculations",                    "Annexe 443, calcul d'impôt du Yukon",                                       kNone},
    {"S444",   "Yukon's carbon rebate",                                   "Yukon's carbon rebate",                                   "S444_WS",                                                                   kNone},
};
// clang-format on

}  // namespace

Entries britishColumbiaForms() { return makeEntries(kBritishColumbiaTitles, kBritishColumbiaTexts, "British Columbia"); }

Entries yukonForms() { return makeEntries(kYukonTitles, kYukonTexts, "Yukon"); }

}  // namespace forms::package
