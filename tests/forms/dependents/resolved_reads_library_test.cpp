// Every built page of the library calculates bit for bit the same, and reads
// the same fields in the same order, whether scripts keep their reads
// resolved between runs or look every page and field up by name.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "frame/tables/ScheduleDataLoaderT22025.h"
#include "library_tables.h"
#include "morvane/recalc/calculator.h"

namespace dependents_testing {
namespace resolved_reads_library {

using morvane::Decimal;
using morvane::ValueKind;

// A value of the element's kind, told apart from its neighbours' (a read of
// the wrong field shows); `round` gives each keying its own values, so that
// scripts take other branches the second time.
morvane::Value keyedValue(ValueKind kind, int round, int index) {
  switch (kind) {
    case ValueKind::Text:
      return morvane::Value(round == 0 ? std::string("1") : "T" + std::to_string(index));
    case ValueKind::Flag:
      return morvane::Value(round == 0 || index % 2 == 0);
    case ValueKind::Amount:
    case ValueKind::Any:
    case ValueKind::None:
      return morvane::Value(Decimal(round == 0 ? 1 + index % 89 : 1000 + 7 * index));
  }
  return {};
}

// A return holding every page the library builds, each as a form of its own,
// calculated with reads resolved or looked up, and traced.
struct LibraryReturn {
  LibraryReturn(const LibraryTables& library, bool resolvesReads)
      : document("every page"), calculator(document, library.registry), tracer(true) {
    calculator.setResolvesReads(resolvesReads);
    calculator.services().scheduleLists = &lists;
    for (const std::string& page : library.builtPages) calculator.loadForm(page, {page});
    calculator.setTracer(&tracer);
  }

  // Stores a value in every element without a script (round 0, straight
  // into the cells), or keys one into each as the user does (round 1, each
  // followed by the recalculation of its dependents).
  void enterEveryField(int round) {
    int index = 0;
    for (const auto& form : document.forms()) {
      for (const auto& page : form->pages()) {
        if (page->description() == nullptr) continue;
        for (const morvane::Element& element : page->description()->elements()) {
          if (!element.holdsValue() || element.hasScript()) continue;
          const morvane::Value value = keyedValue(element.valueKind(), round, index++);
          if (round == 0) {
            document.store(*page, element, 0, value);
          } else {
            calculator.setValue(page->id(), element.name(), 0, value);
          }
        }
      }
    }
  }

  void calculate() {
    calculator.fullCalculation();
    calculator.executePageFunctions();
    enterEveryField(0);
    calculator.fullCalculation();
    calculator.executePageFunctions();
    enterEveryField(1);
  }

  morvane::Document document;
  morvane::ScheduleLists lists = sabrenix::ScheduleDataLoaderT22025::loadScheduleData();
  morvane::Calculator calculator;
  morvane::Tracer tracer;
};

// "Page.Element[copy]" of every cell whose stored state differs.
std::vector<std::string> differingCells(const morvane::Document& a, const morvane::Document& b) {
  std::vector<std::string> differing;
  for (const auto& form : a.forms()) {
    for (const auto& page : form->pages()) {
      const morvane::PageInstance* other = b.findPage(page->id());
      if (page->description() == nullptr || other == nullptr || other->copyCount() != page->copyCount()) {
        if (page->description() != nullptr) differing.push_back(page->id() + " (page)");
        continue;
      }
      for (int copy = 0; copy < page->copyCount(); ++copy) {
        for (const morvane::Element& element : page->description()->elements()) {
          const morvane::Cell* mine = page->cell(element.index(), copy);
          const morvane::Cell* theirs = other->cell(element.index(), copy);
          if (!mine->value.sameAs(theirs->value) || mine->overridden != theirs->overridden ||
              page->labelArguments(element.index(), copy) != other->labelArguments(element.index(), copy)) {
            differing.push_back(page->id() + "." + element.name() + "[" + std::to_string(copy) + "]");
          }
        }
      }
    }
  }
  return differing;
}

auto asTuple(const morvane::TracedRead& read) {
  return std::tie(read.readerPage, read.readerElement, read.page, read.field);
}

TEST(ResolvedReadsLibrary, EveryBuiltPageCalculatesAndReadsAsWhenLookingNamesUp) {
  const LibraryTables library;
  ASSERT_FALSE(library.builtPages.empty());
  LibraryReturn resolved(library, true);
  LibraryReturn lookedUp(library, false);
  resolved.calculate();
  lookedUp.calculate();

  EXPECT_EQ(differingCells(resolved.document, lookedUp.document), std::vector<std::string>{});
  EXPECT_EQ(resolved.document.forms().size(), lookedUp.document.forms().size());
  EXPECT_EQ(resolved.tracer.runs(), lookedUp.tracer.runs());
  ASSERT_EQ(resolved.tracer.reads().size(), lookedUp.tracer.reads().size());
  for (std::size_t i = 0; i < resolved.tracer.reads().size(); ++i) {
    if (asTuple(resolved.tracer.reads()[i]) != asTuple(lookedUp.tracer.reads()[i])) {
      ADD_FAILURE() << "read " << i << " differs: " << resolved.tracer.reads()[i].page << "."
                    << resolved.tracer.reads()[i].field << " against " << lookedUp.tracer.reads()[i].page << "."
                    << lookedUp.tracer.reads()[i].field;
      break;
    }
  }
}

}  // namespace resolved_reads_library
}  // namespace dependents_testing
