// A return of the library's pages loaded through the real catalogue, with
// its diagnostics evaluated by the engine, for the diagnostics tests.
#pragma once

#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace diagnostics_testing {

using morvane::Decimal;
using morvane::Value;

/// A return of the library's pages loaded through the catalogue.
struct DiagnosedReturn {
  morvane::ClassRegistry registry;
  std::shared_ptr<const morvane::PackageDataLoader> loader;
  std::unique_ptr<morvane::CataloguePackageData> package;
  morvane::Document doc{"diagnosed"};
  std::unique_ptr<morvane::Calculator> calc;

  explicit DiagnosedReturn(std::initializer_list<const char*> forms) {
    registerSabrenixClasses(registry);
    loader = morvane::makePackageDataLoader(registry);
    package = std::make_unique<morvane::CataloguePackageData>(loader, "Ontario");
    calc = std::make_unique<morvane::Calculator>(doc, registry, package.get());
    for (const char* form : forms) calc->loadForm(form);
    calc->fullCalculation();
  }

  void key(const char* page, const char* field, Value value, int copy = 0) {
    calc->setValue(page, field, copy, std::move(value));
  }
  void amount(const char* page, const char* field, const char* value, int copy = 0) {
    key(page, field, Value(*Decimal::parse(value)), copy);
  }
  /// The raised ids, each with the copy it is raised for when not 0.
  std::set<std::string> raised() const {
    std::set<std::string> ids;
    for (const morvane::RaisedDiagnostic& raised : calc->diagnostics().raised()) {
      ids.insert(raised.copy == 0 ? raised.info->id : raised.info->id + "@" + std::to_string(raised.copy));
    }
    return ids;
  }
  bool isRaised(const std::string& id) const { return raised().contains(id); }
  void system(const char* key, const char* amount) { doc.setSystemValue(key, Value(*Decimal::parse(amount))); }
  void systemText(const char* key, const char* text) { doc.setSystemValue(key, Value(text)); }
  /// The value of a field (a flag as 1 or 0).
  Decimal value(const char* page, const char* field) const {
    const morvane::PageInstance* instance = doc.findPage(page);
    const morvane::Cell* cell = instance ? instance->cell(field, 0) : nullptr;
    return cell ? cell->value.asDecimal() : Decimal();
  }
};


}  // namespace diagnostics_testing
