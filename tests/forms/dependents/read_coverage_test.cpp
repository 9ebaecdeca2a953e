// The generated tables against what the library's scripts do: every built page,
// calculated with read tracing on, finds its reads and jumps in the tables.
#include <gtest/gtest.h>

#include "frame/tables/ScheduleDataLoaderT22025.h"
#include "library_tables.h"
#include "morvane/recalc/calculator.h"

namespace dependents_testing {
namespace {

using morvane::Decimal;
using morvane::ValueKind;

// A value of the element's kind, so that scripts take their other branches.
morvane::Value enteredValue(ValueKind kind) {
  switch (kind) {
    case ValueKind::Text:
      return morvane::Value("1");
    case ValueKind::Flag:
      return morvane::Value(true);
    case ValueKind::Amount:
    case ValueKind::Any:
    case ValueKind::None:
      return morvane::Value(Decimal(1));
  }
  return {};
}

// Keys a value into every element without a script.
void enterEveryField(morvane::Document& document) {
  for (const auto& form : document.forms()) {
    for (const auto& page : form->pages()) {
      if (page->description() == nullptr) continue;
      for (const morvane::Element& element : page->description()->elements()) {
        if (!element.holdsValue() || element.hasScript()) continue;
        document.store(*page, element, 0, enteredValue(element.valueKind()));
      }
    }
  }
}

// "Page.Field" texts of an element's jump target, several joined by commas.
std::vector<std::string> jumpTargetsOf(const morvane::Element& element) {
  std::vector<std::string> targets;
  std::string current;
  for (char c : std::string(element.jumpTargets()) + ",") {
    if (c == ',') {
      if (!current.empty()) targets.push_back(current);
      current.clear();
    } else if (c != ' ') {
      current += c;
    }
  }
  return targets;
}

// A return holding every page the library builds, each as a form of its own.
struct WholeLibraryReturn {
  explicit WholeLibraryReturn(const LibraryTables& library)
      : document("every page"), calculator(document, library.registry) {
    calculator.services().scheduleLists = &lists;
    for (const std::string& page : library.builtPages) calculator.loadForm(page, {page});
  }
  morvane::Document document;
  morvane::ScheduleLists lists = sabrenix::ScheduleDataLoaderT22025::loadScheduleData();
  morvane::Calculator calculator;
};

TEST(DependentsReadCoverage, EveryReadOfAFullCalculationStandsInTheTables) {
  const LibraryTables library;
  ASSERT_FALSE(library.builtPages.empty());
  WholeLibraryReturn whole(library);
  morvane::Tracer tracer(true);
  whole.calculator.setTracer(&tracer);
  whole.calculator.fullCalculation();
  enterEveryField(whole.document);
  whole.calculator.fullCalculation();
  EXPECT_FALSE(tracer.reads().empty());
  EXPECT_EQ(uncoveredReads(tracer, library.registry), std::vector<std::string>{});
}

TEST(DependentsReadCoverage, EveryJumpTargetStandsInTheTables) {
  const LibraryTables library;
  WholeLibraryReturn whole(library);
  std::vector<std::string> uncovered;
  for (const auto& form : whole.document.forms()) {
    for (const auto& page : form->pages()) {
      if (page->description() == nullptr) continue;
      for (const morvane::Element& element : page->description()->elements()) {
        for (const std::string& target : jumpTargetsOf(element)) {
          const std::size_t dot = target.find('.');
          if (dot == std::string::npos) continue;
          const std::string targetPage = target.substr(0, dot);
          if (!library.isBuilt(targetPage)) continue;
          const morvane::DependentsTable table = tableOf(library.registry, targetPage);
          if (!rowNames(table.find(target.substr(dot + 1)), page->id(), element.name())) {
            uncovered.push_back(page->id() + "." + element.name() + " jumps to " + target);
          }
        }
      }
    }
  }
  EXPECT_EQ(uncovered, std::vector<std::string>{});
}

}  // namespace
}  // namespace dependents_testing
