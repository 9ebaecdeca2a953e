// The package data of one return: catalogue and page lookups, page numbers,
// rate lookups, required forms, and the display and print orders of forms.
#include "morvane/script/package_data.h"

#include <algorithm>
#include <utility>

namespace morvane {

std::unique_ptr<PackageDataLoader> makePackageDataLoader(const ClassRegistry& registry, std::string_view className) {
  const ClassEntry* loaderClass = registry.find(className);
  if (loaderClass == nullptr) return nullptr;
  const auto makeInstance = loaderClass->operation<PackageDataLoaderFactory>("makeInstance");
  return makeInstance ? makeInstance() : nullptr;
}

CataloguePackageData::CataloguePackageData(std::shared_ptr<const PackageDataLoader> loader,
                                           std::string_view jurisdiction)
    : loader_(std::move(loader)) {
  if (loader_ == nullptr) return;
  catalogue_ = loader_->provincialPackageData(jurisdiction);
  loader_->intializeMacPages(pageNumbers_);
  loader_->intializeDisplaySequence(displaySequence_);
  loader_->intializePrintSequence(printSequence_);
  if (catalogue_ == nullptr) return;
  for (const auto& [formId, entry] : *catalogue_) {
    if (entry == nullptr) continue;
    for (const std::string& pageId : entry->pages) formOfPage_.emplace(pageId, entry.get());
  }
}

const ProvincialCatalogue& CataloguePackageData::catalogue() const {
  static const ProvincialCatalogue kEmpty;
  return catalogue_ ? *catalogue_ : kEmpty;
}

// A form id wins over the same text as a page of another form.
const FormCatalogueEntry* CataloguePackageData::catalogueEntry(std::string_view formOrPageId) const {
  if (catalogue_ == nullptr) return nullptr;
  if (auto form = catalogue_->find(formOrPageId); form != catalogue_->end()) return form->second.get();
  auto page = formOfPage_.find(formOrPageId);
  return page == formOfPage_.end() ? nullptr : page->second;
}

std::string CataloguePackageData::pageIdForNumber(int number) const {
  auto it = pageNumbers_.find(std::to_string(number));
  if (it == pageNumbers_.end() || it->second == kNoPageId) return {};
  return it->second;
}

Decimal CataloguePackageData::lookUp(const Decimal& key, double tableId) const {
  return loader_ ? loader_->lookUp(key, tableId) : Decimal::zero();
}

std::vector<std::string> CataloguePackageData::requiredFormIds() const {
  std::vector<std::string> required;
  for (const auto& [formId, entry] : catalogue()) {
    if (entry != nullptr && entry->isRequired) required.push_back(formId);
  }
  return required;
}

std::vector<std::string> sortByDisplaySequence(std::vector<std::string> formIds,
                                               const std::vector<std::string>& displaySequence) {
  auto rank = [&](const std::string& formId) {
    return std::find(displaySequence.begin(), displaySequence.end(), formId) - displaySequence.begin();
  };
  std::stable_sort(formIds.begin(), formIds.end(),
                   [&](const std::string& a, const std::string& b) { return rank(a) < rank(b); });
  return formIds;
}

std::vector<std::string> printOrder(const std::vector<std::string>& formIds,
                                    const std::vector<std::string>& printSequence) {
  std::vector<std::string> printed;
  for (const std::string& id : printSequence) {
    const bool held = std::find(formIds.begin(), formIds.end(), id) != formIds.end();
    const bool seen = std::find(printed.begin(), printed.end(), id) != printed.end();
    if (held && !seen) printed.push_back(id);
  }
  return printed;
}

}  // namespace morvane
