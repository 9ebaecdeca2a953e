// The review page "Diags": its boxes at the limits of their conditions, and
// the diagnostics of its list that report them.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "diagnosed_return.h"

namespace diags_page_tests {

using diagnostics_testing::DiagnosedReturn;
using morvane::Decimal;
using morvane::Value;

// One value: page "System" sets a system value; "yes" and "no" key a flag,
// a text in quotes keys a text, anything else an amount.
struct Entry {
  const char* page;
  const char* field;
  const char* value;
};

struct Case {
  const char* name;
  std::vector<Entry> entries;
  const char* box;
  bool marked;
};

void keyEntries(DiagnosedReturn& r, const std::vector<Entry>& entries) {
  for (const Entry& entry : entries) {
    const std::string_view value = entry.value;
    if (std::string_view(entry.page) == "System") {
      r.system(entry.field, entry.value);
    } else if (value == "yes" || value == "no") {
      r.key(entry.page, entry.field, Value(value == "yes"));
    } else if (value.starts_with('\'')) {
      r.key(entry.page, entry.field, Value(value.substr(1)));
    } else {
      r.amount(entry.page, entry.field, entry.value);
    }
  }
  r.calc->fullCalculation();
}

TEST(DiagsPage, BoxesFollowTheLimitsOfTheirConditions) {
  // clang-format off
  const std::vector<Case> cases = {
      // Line 957 answers "Yes" until the user picks "No" (T2_8_48).
      {"same contact with a telephone",    {{"ID", "Line959", "'555-1234"}},                          "Diags_7", true},
      {"another contact, no telephone",    {{"ID", "T2_8_48", "yes"}},                                "Diags_7", true},
      {"same contact without a telephone", {},                                                        "Diags_7", false},
      {"another contact with a telephone", {{"ID", "T2_8_48", "yes"}, {"ID", "Line959", "'555-1234"}}, "Diags_7", false},
      {"a substantive CCPC ending 7 April 2022", {{"ID", "T2Line290Yes", "yes"}, {"System", "FYEnd", "2022.097"}}, "Diags_8", true},
      {"a substantive CCPC ending 8 April 2022", {{"ID", "T2Line290Yes", "yes"}, {"System", "FYEnd", "2022.098"}}, "Diags_8", false},
      {"a changed address with its care-of line", {{"ID", "Line020", "yes"}, {"ID", "Mail1", "'c/o Smith"}, {"ID", "Mail3", "'Ottawa"}, {"ID", "Line028", "'K1A0B1"}}, "Diags_2", false},
      {"a changed address without its city",      {{"ID", "Line020", "yes"}, {"ID", "Mail1", "'c/o Smith"}, {"ID", "Line028", "'K1A0B1"}}, "Diags_2", true},
      {"a resort property credit of $50,000",     {{"S5_2", "S5Line507", "50000"}},                  "Diags_281", false},
      {"a resort property credit of $50,001",     {{"S5_2", "S5Line507", "50001"}},                  "Diags_281", true},
      {"political contributions all added back",  {{"S5_5", "S5Line890", "100"}, {"S1", "S1Line114", "100"}}, "Diags_9", false},
      {"a dollar of them not added back",         {{"S5_5", "S5Line890", "100"}, {"S1", "S1Line114", "99"}},  "Diags_9", true},
      {"a multiple return with gross revenue",    {{"System", "Province", "12"}, {"S5", "S5Line169", "1000"}}, "Diags_27", false},
      {"a multiple return with neither",          {{"System", "Province", "12"}},                    "Diags_27", true},
      {"a checked box that no longer checks",     {{"S5_2", "S5Line507", "90000"}},                  "Diags_32", false},
      {"Schedule 10 is no form of this year",     {},                                                "EmptyS10", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiagnosedReturn r{"ID", "T2_1", "S1", "S5", "Diags"};
    keyEntries(r, c.entries);
    EXPECT_EQ(r.value("Diags", c.box), Decimal(c.marked ? 1 : 0)) << c.box;
  }
}

TEST(DiagsPage, ItsListReportsTheBoxesAndNotTheOnesWithoutADiagnostic) {
  DiagnosedReturn r{"ID", "T2_1", "S5", "Diags"};
  keyEntries(r, {{"S5_2", "S5Line507", "50001"}});
  EXPECT_TRUE(r.isRaised("Diags_281"));
  EXPECT_FALSE(r.isRaised("Diags_7"));
  r.key("ID", "Line959", Value("555-1234"));  // a telephone for the signing officer
  EXPECT_TRUE(r.isRaised("Diags_7"));
  r.key("ID", "T2_8_48", Value(true));  // another contact person
  EXPECT_FALSE(r.isRaised("Diags_7"));

  // The box the user ticks at Schedule 3 and the calculated Schedule 3 box
  // raise nothing of their own; the never-raised notice stays silent.
  r.key("Diags", "Diags_11", Value(true));
  for (const morvane::RaisedDiagnostic& raised : r.calc->diagnostics().raised()) {
    EXPECT_NE(raised.info->id, "Diags_11");
    EXPECT_NE(raised.info->id, "Diags_61");
  }
}

}  // namespace diags_page_tests
