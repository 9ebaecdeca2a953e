// The open returns with their calculators, and the mark of unsaved changes:
// a value changed outside the application's own calculations is an edit.
#include "documents/tax_documents.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>

#include "kelsira/option_keys.h"

namespace orvanta {

/// Marks a return dirty when one of its values changes while no calculation
/// of the application itself runs (the user keyed it in).
class TaxDocuments::DirtyTracker : public morvane::EventObserver {
 public:
  explicit DirtyTracker(TaxDocuments& owner) : owner_(owner) {}
  void elementUpdated(morvane::Document& document, const morvane::ElementRef&) override {
    if (owner_.quietCalculations_ > 0) return;
    if (owner_.documents_.findDocumentById(document.id()) == &document) owner_.documents_.setDirty(document);
  }

 private:
  TaxDocuments& owner_;
};

struct TaxDocuments::Calculation {
  std::string jurisdiction;
  std::unique_ptr<morvane::Calculator> calculator;
};

namespace {
/// Keeps the application's own calculations from counting as edits.
class QuietScope {
 public:
  explicit QuietScope(int& counter) : counter_(counter) { ++counter_; }
  ~QuietScope() { --counter_; }

 private:
  int& counter_;
};
}  // namespace

TaxDocuments::TaxDocuments(const morvane::ClassRegistry& registry, std::string formsVersion)
    : registry_(registry),
      formsVersion_(std::move(formsVersion)),
      documents_(formsVersion_),
      loader_(morvane::makePackageDataLoader(registry)),
      dirtyTracker_(std::make_unique<DirtyTracker>(*this)) {}

TaxDocuments::~TaxDocuments() = default;

std::string TaxDocuments::newDocumentId() {
  std::random_device random;
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 4) {
    const std::uint32_t word = random();
    for (std::size_t j = 0; j < 4; ++j) bytes[i + j] = static_cast<std::uint8_t>(word >> (8 * j));
  }
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[bytes[i] >> 4];
    id += kHex[bytes[i] & 0x0f];
  }
  return id;
}

std::string TaxDocuments::province(const morvane::Document& document) {
  return document.systemValue(kelsira::keys::ProvinceText).asText();
}

const morvane::CataloguePackageData& TaxDocuments::packageDataFor(const std::string& jurisdiction) {
  auto found = packageData_.find(jurisdiction);
  if (found == packageData_.end()) {
    found = packageData_.emplace(jurisdiction, std::make_unique<morvane::CataloguePackageData>(loader_, jurisdiction))
                .first;
  }
  return *found->second;
}

const morvane::CataloguePackageData& TaxDocuments::packageData(const morvane::Document& document) {
  return packageDataFor(province(document));
}

morvane::Calculator& TaxDocuments::calculatorFor(morvane::Document& document) {
  std::unique_ptr<Calculation>& calculation = calculations_[&document];
  const std::string jurisdiction = province(document);
  if (!calculation) {
    calculation = std::make_unique<Calculation>();
    calculation->jurisdiction = jurisdiction;
    calculation->calculator =
        std::make_unique<morvane::Calculator>(document, registry_, &packageDataFor(jurisdiction));
  } else if (calculation->jurisdiction != jurisdiction) {
    calculation->jurisdiction = jurisdiction;
    calculation->calculator->services().packageData = &packageDataFor(jurisdiction);
  }
  return *calculation->calculator;
}

void TaxDocuments::discard(const morvane::Document& document) { calculations_.erase(&document); }

const morvane::FormCatalogueEntry* TaxDocuments::formCat(const morvane::Document& document, std::string_view formId) {
  const morvane::FormCatalogueEntry* entry = packageData(document).catalogueEntry(formId);
  return entry != nullptr && entry->name == formId ? entry : nullptr;
}

std::vector<std::string> TaxDocuments::requiredFormIds(const morvane::Document& document) {
  return packageData(document).requiredFormIds();
}

std::vector<morvane::Form*> TaxDocuments::loadForms(morvane::Document& document,
                                                    const std::vector<std::string>& formIds) {
  QuietScope quiet(quietCalculations_);
  morvane::Calculator& calculator = calculatorFor(document);
  std::vector<morvane::Form*> forms;
  for (const std::string& formId : formIds) {
    const morvane::FormCatalogueEntry* entry = formCat(document, formId);
    forms.push_back(&calculator.loadForm(formId, {}, entry != nullptr && entry->multipleCopies));
  }
  return forms;
}

std::vector<std::string> TaxDocuments::loadJurisdictionForms(morvane::Document& document) {
  std::vector<std::string> missing;
  for (const std::string& formId : requiredFormIds(document)) {
    if (document.findForm(formId) == nullptr) missing.push_back(formId);
  }
  loadForms(document, missing);
  return missing;
}

void TaxDocuments::forceExecution(morvane::Document& document) {
  QuietScope quiet(quietCalculations_);
  calculatorFor(document).fullCalculation();
}

void TaxDocuments::executePageFunctions(morvane::Document& document) {
  QuietScope quiet(quietCalculations_);
  calculatorFor(document).executePageFunctions();
}

morvane::Document& TaxDocuments::addNewReturn(std::unique_ptr<morvane::Document> document,
                                             const morvane::Document* storedWith) {
  morvane::Document& held = documents_.addNewReturn(std::move(document), storedWith);
  held.addObserver(dirtyTracker_.get());
  return held;
}

bool TaxDocuments::saveAndRemove(std::string_view id, bool remove, bool save, bool saveAs,
                                 const morvane::ChooseSaveFile& chooseFile) {
  std::vector<const morvane::Document*> members;
  for (const morvane::Document* member : documents_.documentsForId(id)) members.push_back(member);
  if (remove) {
    // Calculators refer to their documents: drop them only once the removal went through.
    const bool done = documents_.saveAndRemove(id, false, save, saveAs, chooseFile);
    if (!done) return false;
    for (const morvane::Document* member : members) calculations_.erase(member);
    return documents_.saveAndRemove(id, true, false, false);
  }
  return documents_.saveAndRemove(id, remove, save, saveAs, chooseFile);
}

}  // namespace orvanta
