// The professional edition's loader: each protocol operation answers from
// one table of the package folder.
#include "PackageDataLoaderImplEOLT2T22025.h"

#include <string>

#include "application_constants.h"
#include "catalogue_composition.h"
#include "page_numbers.h"
#include "rate_tables.h"
#include "sequences.h"

namespace forms {

std::unique_ptr<morvane::PackageDataLoader> PackageDataLoaderImplEOLT2T22025::makeInstance() {
  return std::make_unique<PackageDataLoaderImplEOLT2T22025>();
}

void PackageDataLoaderImplEOLT2T22025::intializePrintSequence(std::vector<std::string>& sequence) const {
  for (std::string_view id : package::printSequence()) sequence.emplace_back(id);
}

void PackageDataLoaderImplEOLT2T22025::intializeMacPages(morvane::PageNumberTable& pages) const {
  for (int number = 1; number <= package::kLastPageNumber; ++number) {
    pages.insert_or_assign(std::to_string(number), std::string(package::pageIdOfNumber(number)));
  }
}

void PackageDataLoaderImplEOLT2T22025::loadConstantCollection(morvane::ConstantCollection& constants) const {
  package::addApplicationConstants(constants);
}

morvane::Decimal PackageDataLoaderImplEOLT2T22025::lookUp(const morvane::Decimal& key, double tableId) const {
  return package::lookUpRate(key, tableId);
}

std::shared_ptr<morvane::ProvincialCatalogue> PackageDataLoaderImplEOLT2T22025::provincialPackageData(
    std::string_view jurisdiction) const {
  return package::buildCatalogue(jurisdiction);
}

void PackageDataLoaderImplEOLT2T22025::intializeDisplaySequence(std::vector<std::string>& sequence) const {
  for (std::string_view id : package::displaySequence()) sequence.emplace_back(id);
}

}  // namespace forms
