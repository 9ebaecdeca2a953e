// A return holding the GIFI income statement form (one copy per operation) and
// its summary page, with stand-ins for the slip summaries it reads, keyed copy
// by copy from tables of entries.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace sabrenix::testing {

inline const std::vector<std::string>& incomeStatementPages() {
  static const std::vector<std::string> pages = {"G125",    "G8299",   "G8299_1", "G8518", "G9367",   "G9367_1",
                                                  "G9367_2", "G9659",   "G9659_1", "G9898", "G9898_1", "G9998"};
  return pages;
}

// clang-format off
inline constexpr morvane::testing::StandInPage<6> kSlipSummaryStandIns[] = {
  {"T5Summary_1",    {"T5Sum_B14", "T5_8091", "T5_8094", "T5_8096", "T5_8211", "T5Sum_B17"}},
  {"T3Summary_1",    {"T3_8091", "T3_8094", "T3_8096", "T3_8211", "T3Sum_B48"}},
  {"T5008Summary_1", {"T5008_8211"}},
};
// clang-format on

/// One amount keyed into a copy of a page ("System" sets a system value).
struct CopyEntry {
  const char* page;
  const char* field;
  const char* value;
  int copy = 0;
};

/// One amount expected on a copy of a page (a flag as 1 or 0).
struct CopyExpected {
  const char* page;
  const char* field;
  const char* amount;
  int copy = 0;
};

struct IncomeStatementReturn : KeyedReturn {
  /// A return of `operations` copies of the income statement; slip summaries
  /// are in it only when asked for.
  explicit IncomeStatementReturn(int operations = 1, bool slips = false) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kSlipSummaryStandIns>(*this);
    package.addForm("G125", incomeStatementPages(), true, true);
    package.addForm("G140", {"G140"}, false, true);
    calc.loadForm("G125", incomeStatementPages());
    calc.loadForm("G140", {"G140"});
    if (slips) {
      for (const auto& standIn : kSlipSummaryStandIns) calc.loadForm(standIn.id, {standIn.id});
    }
    if (operations > 1) calc.setCopyCount("G125", operations);
  }

  void keyCopies(const std::vector<CopyEntry>& entries) {
    for (const CopyEntry& entry : entries) {
      const morvane::Value value(*morvane::Decimal::parse(entry.value));
      if (std::string_view(entry.page) == "System") {
        doc.setSystemValue(entry.field, value);
      } else {
        calc.setValue(entry.page, entry.field, entry.copy, value);
      }
    }
  }

  void expectCopies(const std::vector<CopyExpected>& expected) const {
    for (const CopyExpected& row : expected) {
      const morvane::Decimal actual = amount(row.page, row.field, row.copy);
      EXPECT_TRUE(actual == *morvane::Decimal::parse(row.amount))
          << row.page << "." << row.field << " of copy " << row.copy << " is " << actual.toString() << ", expected "
          << row.amount;
    }
  }

  void run(const std::vector<CopyEntry>& entries, const std::vector<CopyExpected>& expected) {
    keyCopies(entries);
    calculate();
    expectCopies(expected);
  }
};

/// A named case of a table: entries keyed into a fresh one-operation return.
struct IncomeStatementCase {
  const char* name;
  std::vector<CopyEntry> entries;
  std::vector<CopyExpected> expected;
};

inline void runIncomeStatementCases(const std::vector<IncomeStatementCase>& cases) {
  for (const IncomeStatementCase& row : cases) {
    SCOPED_TRACE(row.name);
    IncomeStatementReturn r;
    r.run(row.entries, row.expected);
  }
}

}  // namespace sabrenix::testing
