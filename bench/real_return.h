// A real return for benchmarks: every page the forms library builds (the
// identification form, the T2 pages and each schedule as it is added), loaded
// through the catalogue as a new return is, every field that is keyed in
// filled with fixture values, then fully calculated.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "frame/tables/ScheduleDataLoaderT22025.h"
#include "morvane/recalc/calculator.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace real_return_bench {

using namespace morvane;

// A value of the element's kind, different from field to field.
inline Value fixtureValue(ValueKind kind, int index) {
  switch (kind) {
    case ValueKind::Text:
      return Value("1");
    case ValueKind::Flag:
      return Value(index % 3 != 0);
    case ValueKind::Amount:
    case ValueKind::Any:
    case ValueKind::None:
      return Value(Decimal(1000 + (index * 37) % 9000));
  }
  return {};
}

// An entered field and how many fields its change recalculates.
struct Keystroke {
  std::string page;
  std::string field;
  std::size_t dependents = 0;
};

struct RealReturn {
  ClassRegistry registry;
  std::shared_ptr<const PackageDataLoader> loader;
  std::unique_ptr<CataloguePackageData> package;
  ScheduleLists lists = sabrenix::ScheduleDataLoaderT22025::loadScheduleData();
  Document doc{"real return"};
  std::unique_ptr<Calculator> calc;
  int pages = 0;
  int scripts = 0;
  Keystroke keystroke;

  RealReturn() {
    registerSabrenixClasses(registry);
    loader = makePackageDataLoader(registry);
    package = std::make_unique<CataloguePackageData>(loader, "Ontario");
    calc = std::make_unique<Calculator>(doc, registry, package.get());
    calc->services().scheduleLists = &lists;
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
    // Every built page, with the other pages of its form as the catalogue has them.
    for (const std::string& pageId : registry.pageIds()) {
      const FormCatalogueEntry* entry = package->catalogueEntry(pageId);
      if (entry != nullptr) {
        calc->loadForm(entry->name);
      } else {
        calc->loadForm(pageId, {pageId});
      }
    }
    fill();
    calc->fullCalculation();
    calc->executePageFunctions();
  }

  // Fixture values in every field without a script; the field whose change
  // reaches the most fields becomes the keystroke.
  void fill() {
    int index = 0;
    for (const auto& form : doc.forms()) {
      for (const auto& page : form->pages()) {
        if (page->description() == nullptr) continue;
        ++pages;
        const DependentsTable* table = calc->dependentsTable(page->id());
        for (const Element& element : page->description()->elements()) {
          if (element.hasScript()) ++scripts;
          if (!element.holdsValue() || element.hasScript()) continue;
          doc.store(*page, element, 0, fixtureValue(element.valueKind(), index++));
          const DependentsList* row = table ? table->find(element.name()) : nullptr;
          std::size_t dependents = 0;
          if (row != nullptr) {
            for (const DependentsGroup& group : *row) dependents += group.fields.size();
          }
          if (element.valueKind() == ValueKind::Amount && dependents > keystroke.dependents) {
            keystroke = {page->id(), element.name(), dependents};
          }
        }
      }
    }
  }
};

}  // namespace real_return_bench
