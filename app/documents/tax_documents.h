// The open returns of the application: the engine's documents collection,
// with each return's calculator and the package data of its jurisdiction,
// and the unsaved-changes mark that user edits set.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/io/return_documents.h"
#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"

namespace orvanta {

class TaxDocuments {
 public:
  TaxDocuments(const morvane::ClassRegistry& registry, std::string formsVersion);
  ~TaxDocuments();
  TaxDocuments(const TaxDocuments&) = delete;
  TaxDocuments& operator=(const TaxDocuments&) = delete;

  morvane::ReturnDocuments& collection() { return documents_; }
  const morvane::ClassRegistry& registry() const { return registry_; }
  /// The forms version of this build, written into every file saved ("2025_1").
  const std::string& formsVersion() const { return formsVersion_; }

  /// The calculator of a return (held or still being loaded), made on first
  /// use with the package data of the return's jurisdiction.
  morvane::Calculator& calculatorFor(morvane::Document& document);
  /// Forgets what is kept for a return that was never added (dropped while
  /// loading).
  void discard(const morvane::Document& document);

  /// A fresh document id: a random (version 4) UUID in lower-case text.
  static std::string newDocumentId();
  /// The return's jurisdiction: its "ProvinceText" system text.
  static std::string province(const morvane::Document& document);
  /// The package data of the return's jurisdiction (empty catalogue when it
  /// has none yet).
  const morvane::CataloguePackageData& packageData(const morvane::Document& document);
  /// The catalogue entry of exactly that form id; nullptr when the return's
  /// jurisdiction has no such form.
  const morvane::FormCatalogueEntry* formCat(const morvane::Document& document, std::string_view formId);
  /// Required forms of the return's jurisdiction, in form id order.
  std::vector<std::string> requiredFormIds(const morvane::Document& document);
  /// Loads forms through their page classes; returns the forms loaded, in order.
  std::vector<morvane::Form*> loadForms(morvane::Document& document, const std::vector<std::string>& formIds);
  /// Reads the return's jurisdiction again: the calculator takes that
  /// jurisdiction's package data and the required forms not yet held are
  /// loaded. Returns the ids of the forms loaded.
  std::vector<std::string> loadJurisdictionForms(morvane::Document& document);

  /// Full calculation and page functions. Neither counts as a change by the user.
  void forceExecution(morvane::Document& document);
  void executePageFunctions(morvane::Document& document);

  /// Takes ownership of a loaded return; from then on its edits mark it dirty.
  /// A return added `storedWith` a held one is saved in the same file.
  morvane::Document& addNewReturn(std::unique_ptr<morvane::Document> document,
                                  const morvane::Document* storedWith = nullptr);
  /// As ReturnDocuments::saveAndRemove; the calculators of removed returns go too.
  bool saveAndRemove(std::string_view id, bool remove, bool save, bool saveAs,
                     const morvane::ChooseSaveFile& chooseFile = {});

 private:
  class DirtyTracker;
  struct Calculation;
  const morvane::CataloguePackageData& packageDataFor(const std::string& jurisdiction);

  const morvane::ClassRegistry& registry_;
  std::string formsVersion_;
  morvane::ReturnDocuments documents_;
  std::shared_ptr<const morvane::PackageDataLoader> loader_;
  std::map<std::string, std::unique_ptr<morvane::CataloguePackageData>> packageData_;
  std::map<const morvane::Document*, std::unique_ptr<Calculation>> calculations_;
  std::unique_ptr<DirtyTracker> dirtyTracker_;
  int quietCalculations_ = 0;
};

}  // namespace orvanta
