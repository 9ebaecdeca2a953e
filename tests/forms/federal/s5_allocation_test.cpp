// Schedule 5 Part 1 worked by hand: shares of taxable income by salaries and
// gross revenue under each allocation regulation, the whole of taxable income
// for a single-jurisdiction return, the published allocations and taxable
// income earned in Canada, the switching of the provincial schedules, line
// 255, and the inclusion, print and diagnostics flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s5_fixture.h"

namespace s5_allocation_tests {

using s5_fixture::AllocationReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

constexpr int kOntario = 5;
constexpr int kManitoba = 6;
constexpr int kAlberta = 8;
constexpr int kMultiple = 12;
constexpr int kQuebec = 13;
constexpr int kNonResident = 15;

struct Case {
  const char* name;
  int province;
  std::string regulation;  // "" keeps the default
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    AllocationReturn r(row.province);
    r.key(row.entries);
    if (!row.regulation.empty()) r.chooseRegulation(row.regulation);
    r.calculate();
    r.expect(row.expected);
  }
}

// Salaries 10,000 in Ontario and 90,000 in Quebec, revenue 40,000 and
// 60,000, taxable income 100,000: C is 10,000 and 90,000, E 40,000 and 60,000.
const std::vector<Entry> kOntarioQuebec = {{"T2_3", "TaxableIncome", "100000"},
                                           {"S5", "S5Line113", "10000"}, {"S5", "S5Line111", "90000"},
                                           {"S5", "S5Line153", "40000"}, {"S5", "S5Line151", "60000"}};

TEST(ScheduleFiveAllocation, RegulationsWeighSalariesAndRevenue) {
  runCases({
    // (C + E) / 2: 25,000 and 75,000.
    {"402, the general rule", kMultiple, "",
     kOntarioQuebec,
     {{"S5", "S5_184", "10000"}, {"S5", "S5_186", "40000"}, {"S5", "S5_175", "90000"}, {"S5", "S5_177", "60000"},
      {"S5", "S5Line129", "100000"}, {"S5", "S5Line169", "100000"}, {"S5", "S5_187", "0.25"},
      {"S5", "ONTaxableIncome", "25000"}, {"S5", "QUETaxableIncome", "75000"}, {"S5", "AllocIncome", "100000"},
      {"S5", "S5_374", "100000"}, {"S5", "S5_376", "100000"}, {"S5", "S5_400", "1"}, {"S5", "MultipleAlloc", "2"},
      {"S5", "Diag_AllocationNotWhole", "0"}}},
    // Chartered banks, (C + 2E) / 3: (10,000 + 80,000) / 3 and (90,000 + 120,000) / 3.
    {"404, chartered banks", kMultiple, "404",
     kOntarioQuebec,
     {{"S5", "S5_400", "2"}, {"S5", "ONTaxableIncome", "30000"}, {"S5", "QUETaxableIncome", "70000"}}},
    // Airlines, (C + 3E) / 4: (10,000 + 120,000) / 4 and (90,000 + 180,000) / 4.
    {"407, airlines", kMultiple, "407",
     kOntarioQuebec,
     {{"S5", "S5_400", "3"}, {"S5", "ONTaxableIncome", "32500"}, {"S5", "QUETaxableIncome", "67500"}}},
    // Divided businesses: salaries alone.
    {"412, divided businesses", kMultiple, "412",
     kOntarioQuebec,
     {{"S5", "S5_400", "0"}, {"S5", "ONTaxableIncome", "10000"}, {"S5", "QUETaxableIncome", "90000"}}},
    // Insurers: revenue alone, the whole of taxable income allocated though
    // salaries are entered.
    {"403, insurance corporations", kMultiple, "403",
     kOntarioQuebec,
     {{"S5", "ONTaxableIncome", "40000"}, {"S5", "QUETaxableIncome", "60000"}, {"S5", "AllocIncome", "100000"}}},
    {"406(1), railways, allocate as section 406", kMultiple, "406(1)",
     kOntarioQuebec,
     {{"S5", "S5_393", "4061"}, {"S5", "S5Line100N", "406"}, {"S5", "S5_400", "1"}, {"S5", "ONTaxableIncome", "25000"}}},
    {"406(2) is section 406 too", kMultiple, "406(2)",
     kOntarioQuebec,
     {{"S5", "S5_393", "4062"}, {"S5", "S5Line100N", "406"}}},
  });
}

TEST(ScheduleFiveAllocation, SharesOfTwoProvincesAndTheirEdges) {
  runCases({
    // Ontario and Manitoba: salaries 300,000 and 100,000, revenue 1,000,000
    // and 1,500,000, taxable income 250,000. C: 187,500 and 62,500; E:
    // 100,000 and 150,000; F: 143,750 and 106,250.
    {"Ontario and Manitoba by salaries and revenue", kMultiple, "",
     {{"T2_3", "TaxableIncome", "250000"}, {"S5", "S5Line113", "300000"}, {"S5", "S5Line115", "100000"},
      {"S5", "S5Line153", "1000000"}, {"S5", "S5Line155", "1500000"}},
     {{"S5", "S5Line013", "1"}, {"S5", "S5Line015", "1"}, {"S5", "S5Line021", "0"}, {"S5", "S5_182", "250000"},
      {"S5", "S5_184", "187500"}, {"S5", "S5_205", "62500"}, {"S5", "S5_186", "100000"}, {"S5", "S5_207", "150000"},
      {"S5", "S5_187", "0.575"}, {"S5", "S5_208", "0.425"}, {"S5", "S5_195", "143750"}, {"S5", "S5_217", "106250"},
      {"S5", "ONTaxableIncome", "143750"}, {"S5", "ManTaxableIncome", "106250"}, {"S5", "AllocIncome", "250000"},
      {"S5", "CdnTaxableIncome", "250000"}, {"S5", "IncludeT2S5", "1"}, {"S5", "S5_433", "1"}, {"S5", "S5_451", "1"}}},
    // Salaries only (H nil): F is C, not half of it. Ontario's C has no
    // decimals, British Columbia's two: 1,000 x 1 / 3 = 333 and 666.67.
    {"salaries only", kMultiple, "",
     {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line113", "1"}, {"S5", "S5Line121", "2"}},
     {{"S5", "S5_184", "333"}, {"S5", "S5_267", "666.67"}, {"S5", "ONTaxableIncome", "333"},
      {"S5", "BCTaxableIncome", "666.67"}, {"S5", "AllocIncome", "1000"}, {"S5", "S5_451", "0"},
      {"S5", "Diag_AllocationNotWhole", "0"}}},
    // Revenue only (G nil): F is E, in whole dollars.
    {"revenue only", kMultiple, "",
     {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line155", "1"}, {"S5", "S5Line157", "3"}},
     {{"S5", "S5_207", "250"}, {"S5", "S5_232", "750"}, {"S5", "ManTaxableIncome", "250"},
      {"S5", "SSKTaxableIncome", "750"}, {"S5", "S5_433", "0"}}},
    // Salaries 1 in Newfoundland and Labrador and 2 in Quebec, taxable income
    // 100: C of 33.33 (two decimals) and 67 (none); column F totals 100.33,
    // shown as 100.
    {"rounding of column C by row", kMultiple, "",
     {{"T2_3", "TaxableIncome", "100"}, {"S5", "S5Line103", "1"}, {"S5", "S5Line111", "2"}},
     {{"S5", "S5_20", "33.33"}, {"S5", "S5_175", "67"}, {"S5", "NfdTaxableIncome", "33.33"},
      {"S5", "QUETaxableIncome", "67"}, {"S5", "AllocIncome", "100"}, {"S5", "S5_374", "100"}}},
    // A fifth of the salaries and revenue are earned outside Canada: the
    // federal abatement's base is 800.
    {"income earned outside Canada", kMultiple, "",
     {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line113", "800"}, {"S5", "S5Line127", "200"}},
     {{"S5", "ONTaxableIncome", "800"}, {"S5", "ForeignTaxableIncome", "200"}, {"S5", "CdnTaxableIncome", "800"},
      {"S5", "AllocIncome", "1000"}}},
    // Alberta's share is published like the others' (the Alberta return taxes it).
    {"Alberta in the allocation", kMultiple, "",
     {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line119", "300"}, {"S5", "S5Line113", "700"}},
     {{"S5", "S5Line019", "1"}, {"S5", "S5_252", "300"}, {"S5", "AlbTaxableIncome", "300"},
      {"S5", "ONTaxableIncome", "700"}, {"S5", "CdnTaxableIncome", "1000"}, {"S5", "MultipleAlloc", "2"}}},
    // The return's jurisdiction, Ontario, has no salaries or revenue while
    // Manitoba has: Ontario's row still takes the whole, so column F adds up
    // to twice taxable income, and the condition for the diagnostics says so.
    {"the return's jurisdiction without entries", kOntario, "",
     {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line115", "5"}},
     {{"S5", "ManTaxableIncome", "1000"}, {"S5", "ONTaxableIncome", "1000"}, {"S5", "AllocIncome", "2000"},
      {"S5", "Diag_AllocationNotWhole", "1"}}},
  });
}

TEST(ScheduleFiveAllocation, SingleJurisdictionWithoutEntries) {
  runCases({
    {"Manitoba", kManitoba, "",
     {{"T2_3", "TaxableIncome", "600000"}},
     {{"S5", "ManTaxableIncome", "600000"}, {"S5", "ONTaxableIncome", "0"}, {"S5", "AllocIncome", "600000"},
      {"S5", "CdnTaxableIncome", "600000"}, {"S5", "S5Line015", "0"}, {"S5", "S5_208", "0"},
      {"S5", "MultipleAlloc", "0"}, {"S5", "IncludeT2S5", "0"}, {"S5", "S5_416", "0"},
      {"S5", "Diag_AllocationNotWhole", "0"}}},
    {"Quebec", kQuebec, "",
     {{"T2_3", "TaxableIncome", "5000"}},
     {{"S5", "QUETaxableIncome", "5000"}, {"S5", "AllocIncome", "5000"}}},
    {"Alberta", kAlberta, "",
     {{"T2_3", "TaxableIncome", "5000"}},
     {{"S5", "AlbTaxableIncome", "5000"}, {"S5", "AllocIncome", "5000"}}},
    // A multiple-jurisdiction return allocates nothing until entries are made.
    {"multiple jurisdictions", kMultiple, "",
     {{"T2_3", "TaxableIncome", "5000"}},
     {{"S5", "AllocIncome", "0"}, {"S5", "CdnTaxableIncome", "5000"}, {"S5", "Diag_AllocationNotWhole", "1"}}},
    {"non-resident", kNonResident, "",
     {{"T2_3", "TaxableIncome", "5000"}},
     {{"S5", "AllocIncome", "0"}}},
    // A loss year: the unticked row of the jurisdiction still takes taxable income.
    {"negative taxable income", kOntario, "",
     {{"T2_3", "TaxableIncome", "-1000"}},
     {{"S5", "ONTaxableIncome", "-1000"}, {"S5", "Diag_AllocationNotWhole", "0"}}},
    // With a ticked row and no positive taxable income the ratio is nil.
    {"negative taxable income with entries", kMultiple, "",
     {{"T2_3", "TaxableIncome", "-1000"}, {"S5", "S5Line115", "10"}},
     {{"S5", "S5_208", "0"}, {"S5", "ManTaxableIncome", "0"}}},
  });
}

TEST(ScheduleFiveAllocation, RegulationDefaultAndReport) {
  {
    AllocationReturn r(kMultiple);
    r.calculate();
    EXPECT_EQ(r.text("S5", "S5Line100"), "402");
    EXPECT_EQ(r.text("S5", "S5Line100report"), "402");
  }
  {
    AllocationReturn r(kOntario);
    r.key({{"ID", "Nonresident", "yes"}});
    r.calculate();
    EXPECT_EQ(r.text("S5", "S5Line100"), "413");
    EXPECT_EQ(r.text("S5", "S5Line100report"), "");
  }
}

// Entries for a jurisdiction switch its tax schedule on; Ontario's only while
// harmonization applies; British Columbia's schedule of years from 2018.
TEST(ScheduleFiveAllocation, EntriesSwitchTheJurisdictionsSchedulesOn) {
  AllocationReturn r(kMultiple);
  r.key({{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line115", "1"}, {"S5", "S5Line161", "1"},
         {"S5", "S5Line159", "1"}, {"S5", "S5Line144", "1"}, {"S5", "S5Line113", "1"}});
  r.calculate();
  for (const char* form : {"S383", "S427_After", "AT271", "AT112_1", "AT_RSI", "AT1_D", "S307_After"}) {
    EXPECT_TRUE(r.holds(form)) << form;
  }
  for (const char* form : {"S500", "S411", "S322", "S443"}) EXPECT_FALSE(r.holds(form)) << form;

  r.key({{"T2_1", "ONHarmonized", "yes"}});
  r.calculate();
  EXPECT_TRUE(r.holds("S500"));
}

// Line 255 adds the six net amounts of Part 2, a refundable credit included;
// Part 2 alone files Schedule 5, and it prints with the T2.
TEST(ScheduleFiveAllocation, LineTwoFiftyFiveAndTheFilingFlags) {
  runCases({
    {"net tax of two pages", kOntario, "",
     {{"S5_4", "ProvTaxc", "11500"}, {"S5_7", "ProvTaxf", "-1200.50"}, {"S5_4", "IncludeS5ON", "1"},
      {"T2_1", "PrintT2", "1"}},
     {{"S5", "S5Line255", "10299.50"}, {"S5", "S5_470", "10299.50"}, {"S5", "S5_469", "1"},
      {"S5", "IncludeT2S5", "1"}, {"S5", "S5_387", "1"}}},
    {"nothing to file", kOntario, "",
     {{"T2_3", "TaxableIncome", "1000"}, {"T2_1", "PrintT2", "1"}},
     {{"S5", "S5Line255", "0"}, {"S5", "S5_469", "0"}, {"S5", "IncludeT2S5", "0"}, {"S5", "S5_387", "0"}}},
    {"a Part 2 page prints", kOntario, "",
     {{"S5_6", "S5_6_34", "1"}, {"T2_1", "PrintT2", "1"}},
     {{"S5", "IncludeT2S5", "0"}, {"S5", "S5_387", "1"}}},
    {"the T2 is not printed", kMultiple, "",
     {{"S5", "S5Line113", "1"}},
     {{"S5", "IncludeT2S5", "1"}, {"S5", "S5_387", "0"}}},
  });
}

}  // namespace s5_allocation_tests
