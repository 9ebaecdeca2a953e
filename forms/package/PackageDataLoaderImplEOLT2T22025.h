// The package data of the professional edition: the loader the engine makes
// through the class registry and asks for sequences, page numbers, constants,
// rates and the form catalogue of a jurisdiction.
#pragma once

#include <memory>

#include "morvane/script/package_loader.h"

namespace forms {

/// Holds nothing: every answer is built afresh from the library's literal
/// tables, so every instance answers alike.
class PackageDataLoaderImplEOLT2T22025 final : public morvane::PackageDataLoader {
 public:
  /// A new loader; the engine finds this operation by the selector
  /// "makeInstance".
  static std::unique_ptr<morvane::PackageDataLoader> makeInstance();

  void intializePrintSequence(std::vector<std::string>& sequence) const override;
  void intializeMacPages(morvane::PageNumberTable& pages) const override;
  void loadConstantCollection(morvane::ConstantCollection& constants) const override;
  morvane::Decimal lookUp(const morvane::Decimal& key, double tableId) const override;
  std::shared_ptr<morvane::ProvincialCatalogue> provincialPackageData(std::string_view jurisdiction) const override;
  void intializeDisplaySequence(std::vector<std::string>& sequence) const override;
};

}  // namespace forms
