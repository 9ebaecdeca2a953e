// Forms the preparer adds by hand in a return built from the package data's
// own catalogue: the calculations that follow, and the page functions the
// program runs after every addition, keep them and what was typed on them,
// also once the return is reopened and the form is no longer marked as added.
#include <gtest/gtest.h>

#include <string>

#include "morvane/recalc/calculator.h"
#include "morvane/registry/registry.h"
#include "morvane/script/package_data.h"
#include "sabrenix.h"

namespace forms_added_by_hand_tests {

using morvane::Decimal;
using morvane::Value;

struct RegisteredClasses {
  RegisteredClasses() { registerSabrenixClasses(registry); }
  morvane::ClassRegistry registry;
};

struct OntarioReturn : RegisteredClasses {
  morvane::CataloguePackageData package{morvane::makePackageDataLoader(registry), "Ontario"};
  morvane::Document doc;
  morvane::Calculator calc{doc, registry, &package};

  OntarioReturn() {
    doc.setSystemValue("CompanyType", Value(Decimal(1)));
    doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.001")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
    doc.setSystemValue("DaysinFY", Value(Decimal(365)));
    for (const char* form : {"ID", "T2_1", "S1"}) calc.loadForm(form);
    settle();
  }
  // What the program does after the preparer adds a form, then a calculation.
  void addByHand(const std::string& formId) {
    const morvane::FormCatalogueEntry* entry = package.catalogueEntry(formId);
    ASSERT_NE(entry, nullptr) << formId;
    calc.loadForm(entry->name, entry->pages, entry->multipleCopies).setAddedByPreparer(true);
    calc.executePageFunctions();
  }
  void settle() {
    calc.fullCalculation();
    calc.executePageFunctions();
  }
  bool holds(const std::string& formId) const { return doc.findForm(formId) != nullptr; }
};

TEST(FormsAddedByHand, StayInTheReturnWithWhatWasTypedOnThem) {
  struct Row {
    const char* form;
    const char* page;
    const char* field;  // an entry of the form's first page
    Value typed;
  };
  // clang-format off
  const Row rows[] = {
    {"S6W1",   "S6W1",   "ShProceeds1a", Value(Decimal(1000))},
    {"FTC_NB", "FTC_NB", "FTC_NB_6",     Value(true)},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.form);
    OntarioReturn r;
    r.addByHand(row.form);
    ASSERT_TRUE(r.holds(row.form)) << "taken out as soon as it was added";
    r.settle();
    ASSERT_TRUE(r.holds(row.form)) << "taken out by a calculation before anything was typed";
    r.calc.setValue(row.page, row.field, 0, row.typed);
    // A reopened return no longer knows who added the form: what was typed keeps it.
    r.doc.findForm(row.form)->setAddedByPreparer(false);
    r.settle();
    ASSERT_TRUE(r.holds(row.form)) << "taken out with what was typed on it";
    EXPECT_EQ(r.doc.findPage(row.page)->cell(row.field, 0)->value.asText(), row.typed.asText());
  }
}

}  // namespace forms_added_by_hand_tests
