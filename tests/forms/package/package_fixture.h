// Test helpers: the professional edition's loader, found through the class
// registry as the engine finds it, the 15 jurisdiction names, the ids all
// catalogues hold together, and decimal literals.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/registry/registry.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace forms::testing {

inline std::shared_ptr<const morvane::PackageDataLoader> professionalLoader() {
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  std::shared_ptr<const morvane::PackageDataLoader> loader = morvane::makePackageDataLoader(registry);
  EXPECT_NE(loader, nullptr) << "the forms library registers no package data loader";
  return loader;
}

/// A decimal from a literal text; a malformed literal fails the test.
inline morvane::Decimal decimal(std::string_view text) {
  const std::optional<morvane::Decimal> parsed = morvane::Decimal::parse(text);
  EXPECT_TRUE(parsed.has_value()) << "bad test literal " << text;
  return parsed.value_or(morvane::Decimal::blank());
}

/// The jurisdiction names, in the order the loader tests them.
inline const std::vector<std::string> kJurisdictions = {
    "Alberta",
    "British Columbia",
    "Manitoba",
    "New Brunswick",
    "Newfoundland and Labrador",
    "Northwest Territories",
    "Nova Scotia",
    "Nunavut",
    "Ontario",
    "Prince Edward Island",
    "Quebec",
    "Saskatchewan",
    "Yukon",
    "Non-Resident",
    "Multiple Jurisdiction",
};

/// Every form id and every page id that any of the 15 catalogues holds.
struct CatalogueIds {
  std::set<std::string> forms;
  std::set<std::string> pages;
};

inline CatalogueIds catalogueIds(const morvane::PackageDataLoader& loader) {
  CatalogueIds ids;
  for (const std::string& jurisdiction : kJurisdictions) {
    const std::shared_ptr<morvane::ProvincialCatalogue> catalogue = loader.provincialPackageData(jurisdiction);
    for (const auto& [formId, entry] : *catalogue) {
      ids.forms.insert(formId);
      ids.pages.insert(entry->pages.begin(), entry->pages.end());
    }
  }
  return ids;
}

}  // namespace forms::testing
