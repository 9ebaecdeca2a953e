// The review page "Diags4": its boxes set and cleared at the limits of their
// conditions, its print flag, and the diagnostics that report the boxes.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "diagnosed_return.h"

namespace diags4_page_tests {

using diagnostics_testing::DiagnosedReturn;
using morvane::Decimal;
using morvane::Value;

// One value: page "System" sets a system value; "yes" and "no" key a flag.
struct Entry {
  const char* page;
  const char* field;
  const char* value;
};

struct Case {
  const char* name;
  std::vector<Entry> entries;
  const char* box;
  bool set;
};

void keyEntries(DiagnosedReturn& r, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    const std::string_view value = entry.value;
    if (std::string_view(entry.page) == "System") {
      r.system(entry.field, entry.value);
    } else if (value == "yes" || value == "no") {
      r.key(entry.page, entry.field, Value(value == "yes"));
    } else {
      r.amount(entry.page, entry.field, entry.value);
    }
  }
  r.calc->fullCalculation();
}

// A sound return: a year of 2025, every box the tests look at clear.
const std::vector<Entry> kSoundYear = {
    {"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"}, {"System", "DaysinFY", "365"}};

std::vector<Entry> soundYearAnd(std::vector<Entry> entries) {
  std::vector<Entry> all = kSoundYear;
  all.insert(all.end(), entries.begin(), entries.end());
  return all;
}

TEST(Diags4Page, BoxesFollowTheLimitsOfTheirConditions) {
  // clang-format off
  const std::vector<Case> cases = {
      {"year end on its start",           soundYearAnd({{"System", "FYEnd", "2025.001"}}),              "Diags4_3", false},
      {"year end a day before its start", soundYearAnd({{"System", "FYStart", "2025.002"}, {"System", "FYEnd", "2025.001"}}), "Diags4_3", true},
      {"371 days",                        soundYearAnd({{"System", "DaysinFY", "371"}}),                "Diags4_4", false},
      {"372 days",                        soundYearAnd({{"System", "DaysinFY", "372"}}),                "Diags4_4", true},
      {"400 days on a change of control", soundYearAnd({{"System", "DaysinFY", "400"}, {"ID", "ControlChanged", "yes"}}), "Diags4_4", false},
      {"378 days on a change of control", soundYearAnd({{"System", "DaysinFY", "378"}, {"ID", "ControlChanged", "yes"}}), "Diags4_5", false},
      {"379 days on a change of control", soundYearAnd({{"System", "DaysinFY", "379"}, {"ID", "ControlChanged", "yes"}}), "Diags4_5", true},
      {"a start on 31 December 2022",     soundYearAnd({{"System", "FYStart", "2022.365"}}),            "Diags4_20", true},
      {"the same, a planning return",     soundYearAnd({{"System", "FYStart", "2022.365"}, {"System", "bPlanning", "1"}}), "Diags4_20", false},
      {"a start on 1 January 2023",       soundYearAnd({{"System", "FYStart", "2023.001"}}),            "Diags4_20", false},
      {"an end on 31 May 2026",           soundYearAnd({{"System", "FYEnd", "2026.151"}}),              "Diags4_21", false},
      {"an end on 1 June 2026",           soundYearAnd({{"System", "FYEnd", "2026.152"}}),              "Diags4_21", true},
      {"partner ending 31 December",      soundYearAnd({{"ID", "Line067", "yes"}}),                     "Diags4_23", false},
      {"partner ending 30 December",      soundYearAnd({{"ID", "Line067", "yes"}, {"System", "FYEnd", "2025.364"}}), "Diags4_23", true},
      {"leap year ending on day 366",     soundYearAnd({{"ID", "Line067", "yes"}, {"System", "FYEnd", "2024.366"}, {"System", "bFYisLeap", "1"}}), "Diags4_23", false},
      {"leap year ending on day 365",     soundYearAnd({{"ID", "Line067", "yes"}, {"System", "FYEnd", "2024.365"}, {"System", "bFYisLeap", "1"}}), "Diags4_23", true},
      {"short year without 29 February",  soundYearAnd({{"ID", "Line067", "yes"}, {"System", "FYEnd", "2024.365"}, {"System", "bFYisLeap", "0"}}), "Diags4_23", false},
      {"withheld without payments",       soundYearAnd({{"T2_8", "Line800", "100"}}),                   "Diags4_14", true},
      {"payments without tax withheld",   soundYearAnd({{"T2_8", "Line801", "50"}}),                    "Diags4_14", true},
      {"payments below the tax withheld", soundYearAnd({{"T2_8", "Line800", "100"}, {"T2_8", "Line801", "99"}}), "Diags4_14", true},
      {"payments as large as the tax",    soundYearAnd({{"T2_8", "Line800", "100"}, {"T2_8", "Line801", "100"}}), "Diags4_14", false},
      {"percentages above 100 %",         soundYearAnd({{"ID", "PPercent1", "0.6"}, {"ID", "PPercent2", "0.5"}}), "Diags4_53", true},
      {"percentages of exactly 100 %",    soundYearAnd({{"ID", "PPercent1", "0.6"}, {"ID", "PPercent2", "0.4"}}), "Diags4_53", false},
      {"no percentage",                   soundYearAnd({}),                                             "Diags4_54", true},
      {"a British Columbia start in 2006", soundYearAnd({{"System", "Province", "9"}, {"System", "FYStart", "2006.365"}}), "Diags4_22", true},
      {"a British Columbia start in 2007", soundYearAnd({{"System", "Province", "9"}, {"System", "FYStart", "2007.001"}}), "Diags4_22", false},
      {"an Ontario end in 2008",          soundYearAnd({{"System", "Province", "5"}, {"System", "FYEnd", "2008.366"}}), "Diags4_57", true},
      {"an Ontario end in 2009",          soundYearAnd({{"System", "Province", "5"}, {"System", "FYEnd", "2009.001"}}), "Diags4_57", false},
      {"a schedule this program lacks",   soundYearAnd({{"T2_2", "Line243", "yes"}}),                   "Diags4_39", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiagnosedReturn r{"ID", "T2_1", "T2_2", "T2_4", "T2_8", "Diags"};
    keyEntries(r, c.entries);
    EXPECT_EQ(r.value("Diags4", c.box), Decimal(c.set ? 1 : 0)) << c.box;
  }
}

TEST(Diags4Page, AllocationRegulationsOfSchedule5) {
  struct Row {
    const char* regulation;
    bool regulation410;
    bool invalid;
  };
  const Row rows[] = {
      {"402", false, false}, {"413", false, false}, {"401", false, true}, {"414", false, true},
      {"4061", false, false}, {"4062", false, false}, {"410", true, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.regulation);
    DiagnosedReturn r{"ID", "T2_1", "S5", "Diags"};
    keyEntries(r, soundYearAnd({{"S5", "S5Line100N", row.regulation}}));
    EXPECT_EQ(r.value("Diags4", "Diags4_24"), Decimal(row.regulation410 ? 1 : 0));
    EXPECT_EQ(r.value("Diags4", "Diags4_25"), Decimal(row.invalid ? 1 : 0));
  }
  // Without Schedule 5 in the return no regulation is invalid.
  DiagnosedReturn r{"ID", "T2_1", "Diags"};
  keyEntries(r, kSoundYear);
  EXPECT_EQ(r.value("Diags4", "Diags4_25"), Decimal(0));
}

TEST(Diags4Page, PrintsWhileOneOfItsFirstBoxesIsSetAndReportsTheBoxes) {
  DiagnosedReturn r{"ID", "T2_1", "T2_2", "T2_4", "T2_8", "Diags"};
  keyEntries(r, soundYearAnd({{"ID", "PPercent1", "1"}}));
  // The print flag counts the first 35 boxes set: here the business number
  // missing (11) and failing its check (41), and the certifier (16).
  EXPECT_EQ(r.value("Diags4", "Diags4_59").toString(), "3");
  // Boxes past the first 35 do not count: the company's address (43).
  EXPECT_EQ(r.value("Diags4", "Diags4_43"), Decimal(1));
  EXPECT_FALSE(r.isRaised("Diags4_3"));

  r.system("FYEnd", "2024.365");
  r.calc->fullCalculation();
  EXPECT_EQ(r.value("Diags4", "Diags4_59").toString(), "4");
  EXPECT_TRUE(r.isRaised("Diags4_3"));

  // A box the user ticks counts too, and its diagnostic follows the tick.
  r.key("Diags4", "Diags4_2", Value(true));
  EXPECT_EQ(r.value("Diags4", "Diags4_59").toString(), "5");
  r.key("Diags4", "Diags4_7", Value(true));
  EXPECT_TRUE(r.isRaised("Diags4_7"));
  r.key("Diags4", "Diags4_7", Value(false));
  EXPECT_FALSE(r.isRaised("Diags4_7"));
}

}  // namespace diags4_page_tests
