// A small return for engine tests: pages built from captureless lambdas,
// dependents tables written as rows, and a catalogue of a few forms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/script/context.h"
#include "morvane/script/genhelper.h"

namespace morvane::testing {

inline const Formatter* amountFormat() {
  static const Formatter format{.kind = FormatterKind::Currency, .HAlign = 3};
  return &format;
}
inline const Formatter* textFormat() {
  static const Formatter format{.kind = FormatterKind::Text};
  return &format;
}

/// Adds a visible field: entered when `script` is null, calculated otherwise.
inline void field(Page* page, Document& doc, const std::string& name, ScriptFn script = nullptr,
                  const Formatter* format = amountFormat()) {
  const bool calculated = script != nullptr;
  GenHelper::initUserEntryFieldDocument(
      page, doc,
      {.ScriptSel = {calculated ? page->id() + "_" + name + "_Script:" : "", script},
       .TabStop = !calculated,
       .DataEntry = !calculated,
       .Name = name,
       .HasScript = calculated,
       .IsCalculated = calculated,
       .TaxFormat = format});
}

/// A catalogue of forms: form id -> pages.
class TestPackage : public PackageData {
 public:
  void addForm(const std::string& formId, std::vector<std::string> pages, bool multipleCopies = false,
               bool required = false) {
    auto entry = std::make_shared<FormCatalogueEntry>();
    entry->name = formId;
    entry->pages = std::move(pages);
    entry->multipleCopies = multipleCopies;
    entry->isRequired = required;
    forms_[formId] = entry;
  }
  void setPageNumber(int number, std::string pageId) { numbers_[number] = std::move(pageId); }

  const FormCatalogueEntry* catalogueEntry(std::string_view id) const override {
    for (const auto& [name, entry] : forms_) {
      if (name == id) return entry.get();
      for (const std::string& page : entry->pages) {
        if (page == id) return entry.get();
      }
    }
    return nullptr;
  }
  std::string pageIdForNumber(int number) const override {
    auto it = numbers_.find(number);
    return it == numbers_.end() ? std::string() : it->second;
  }
  Decimal lookUp(const Decimal&, double) const override { return Decimal::zero(); }

 private:
  std::map<std::string, std::shared_ptr<FormCatalogueEntry>> forms_;
  std::map<int, std::string> numbers_;
};

/// Registry, document, catalogue and calculator of one test return.
struct TestReturn {
  ClassRegistry registry;
  Document doc;
  TestPackage package;
  Calculator calc{doc, registry, &package};
  Tracer tracer;

  void page(const std::string& pageId, PageBuilderFn builder) {
    registry.add(pageId + std::string(kClassSuffix)).addOperation(pageId + "_Func:", builder);
  }
  void table(const std::string& pageId, DependentsTableFn table) {
    registry.add(kDependentsClass).addOperation(pageId + "_References", table);
  }
  Decimal amount(std::string_view pageId, std::string_view element, int copy = 0) const {
    const PageInstance* page = doc.findPage(pageId);
    const Cell* cell = page ? page->cell(element, copy) : nullptr;
    return cell ? cell->value.asDecimal() : Decimal();
  }
  std::string text(std::string_view pageId, std::string_view element, int copy = 0) const {
    const PageInstance* page = doc.findPage(pageId);
    const Cell* cell = page ? page->cell(element, copy) : nullptr;
    return cell ? cell->value.asText() : std::string();
  }

  /// Keys an amount into a field, as the user does.
  void key(std::string_view pageId, std::string_view field, const char* amount, int copy = 0) {
    calc.setValue(pageId, field, copy, Value(*Decimal::parse(amount)));
  }
  /// Ticks a check box.
  void tick(std::string_view pageId, std::string_view field) { calc.setValue(pageId, field, 0, Value(true)); }
  /// Runs the scripts, then the page functions, as opening a return does.
  void calculate() {
    calc.fullCalculation();
    calc.executePageFunctions();
  }
};

}  // namespace morvane::testing
