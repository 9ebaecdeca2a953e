// The package data of one return as the engine uses it: the catalogue of the
// return's jurisdiction, the page-number table and the rate tables of the
// edition's loader, and the form orders of the display and print sequences.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/registry/registry.h"
#include "morvane/script/package_loader.h"
#include "morvane/script/services.h"

namespace morvane {

/// The class of the forms library that makes the edition's loader.
inline constexpr std::string_view kPackageDataLoaderClass = "PackageDataLoaderImplEOLT2T22025";

/// A new loader made by the "makeInstance" operation of `className`;
/// nullptr when the registry holds no such class or operation.
std::unique_ptr<PackageDataLoader> makePackageDataLoader(const ClassRegistry& registry,
                                                         std::string_view className = kPackageDataLoaderClass);

/// The package data of a return of one jurisdiction. The catalogue, the
/// page-number table and the sequences are asked of the loader once, when
/// the object is made; rate lookups go to the loader each time.
class CataloguePackageData : public PackageData {
 public:
  /// A jurisdiction name of no catalogue leaves the catalogue empty: no form
  /// and no page is then known.
  CataloguePackageData(std::shared_ptr<const PackageDataLoader> loader, std::string_view jurisdiction);

  /// The entry of a form id, else of the form holding that page id; nullptr
  /// for an id of no catalogue form.
  const FormCatalogueEntry* catalogueEntry(std::string_view formOrPageId) const override;
  /// "" for a number of no page: "PAGE_NONE" in the table, or not in it.
  std::string pageIdForNumber(int number) const override;
  /// The loader's answer; 0 for an unknown table, a negative key or a miss.
  Decimal lookUp(const Decimal& key, double tableId) const override;

  /// False when the jurisdiction name selected no catalogue.
  bool hasCatalogue() const { return catalogue_ != nullptr; }
  /// The jurisdiction's catalogue; empty when hasCatalogue() is false.
  const ProvincialCatalogue& catalogue() const;
  /// The form ids of the entries marked required, in form id order: the
  /// forms a new return of the jurisdiction is given.
  std::vector<std::string> requiredFormIds() const;
  const std::vector<std::string>& displaySequence() const { return displaySequence_; }
  const std::vector<std::string>& printSequence() const { return printSequence_; }

 private:
  std::shared_ptr<const PackageDataLoader> loader_;
  std::shared_ptr<const ProvincialCatalogue> catalogue_;
  std::map<std::string, const FormCatalogueEntry*, std::less<>> formOfPage_;
  PageNumberTable pageNumbers_;
  std::vector<std::string> displaySequence_;
  std::vector<std::string> printSequence_;
};

/// Form ids in tab order: the ids the display sequence holds come first, in
/// its order; the others follow in the order given. Repeated ids stay.
std::vector<std::string> sortByDisplaySequence(std::vector<std::string> formIds,
                                               const std::vector<std::string>& displaySequence);

/// The ids of the print sequence that name one of `formIds`, in printing
/// order. A form the sequence does not hold is left out; an id of the
/// sequence that names no form of `formIds` (a page id, for one) prints
/// nothing.
std::vector<std::string> printOrder(const std::vector<std::string>& formIds,
                                    const std::vector<std::string>& printSequence);

}  // namespace morvane
