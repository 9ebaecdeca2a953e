// The roll-forward map that the forms library's loader class fills for the
// engine: tables and the signatures of the loader's three operations.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/tables.h"
#include "morvane/values/value.h"

namespace morvane {

/// Target key -> where its value comes from. A target key is the page id, a
/// dot and the element name ("S13.RBalance1"); a versioned key adds a dot
/// and the guard text of its version block ("S381_2.S381Line145.2017_1").
using RollForwardMap = std::map<std::string, RollForwardSource, std::less<>>;
/// Form id -> the targets of its form list, in the list's order.
using RollForwardFormLists = std::map<std::string, std::vector<std::string>, std::less<>>;
/// The environment list: system-value key -> a blank Value, the placeholder
/// that says only that the key is listed.
using RollForwardEnvironment = std::map<std::string, Value, std::less<>>;
/// Last year's form id -> this year's.
using OldToNewForms = std::map<std::string, std::string, std::less<>>;

/// `loadEnvironmentVar:`
using LoadEnvironmentVarFn = void (*)(RollForwardEnvironment& environment);
/// `loadOldToNewForm:ver:`
using LoadOldToNewFormFn = void (*)(OldToNewForms& forms, std::string_view version);
/// `loadTargetPageEleToSourcePageEle:targetFormsToPageEles:ver:`
using LoadTargetPageEleToSourcePageEleFn = void (*)(RollForwardMap& map, RollForwardFormLists& formLists,
                                                    std::string_view version);

/// The loader class, found by name in the class registry, and the selectors
/// of its operations.
inline constexpr std::string_view kRollForwardLoaderClass = "RollForwardManagerLoaderT22025";
inline constexpr std::string_view kLoadEnvironmentVar = "loadEnvironmentVar:";
inline constexpr std::string_view kLoadOldToNewForm = "loadOldToNewForm:ver:";
inline constexpr std::string_view kLoadTargetPageEleToSourcePageEle =
    "loadTargetPageEleToSourcePageEle:targetFormsToPageEles:ver:";

/// The system values a roll-forward sets in the return it makes.
inline constexpr std::string_view kRollForwardFlag = "T2_Rollforward_FLAG";
inline constexpr std::string_view kRollForwardDate = "RollforwardDate";

}  // namespace morvane
