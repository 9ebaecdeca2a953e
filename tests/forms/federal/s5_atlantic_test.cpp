// The Newfoundland and Labrador, Prince Edward Island, Nova Scotia and New
// Brunswick blocks of Schedule 5 Part 2 worked by hand: political
// contribution credits by their brackets, the floors of the subtotals, the
// capital taxes, the limits of the Nova Scotia small business reduction and
// food bank credit, the Nova Scotia offshore split and refundable credits.
#include <gtest/gtest.h>

#include <vector>

#include "s5_provincial_tax_fixture.h"

namespace s5_atlantic_tests {

using s5_provincial_tax_fixture::ProvincialReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

constexpr int kMultiple = 12;

void runCase(const char* name, const std::vector<Entry>& entries, const std::vector<Expected>& expected) {
  SCOPED_TRACE(name);
  ProvincialReturn r(kMultiple);
  r.key(entries);
  r.calculate();
  r.expect(expected);
}

// Newfoundland and Labrador: 75 % of the first 100, half of the next 450, a
// third of the next 600 (at most 500). Nova Scotia: 75 %, at most 750.
TEST(ScheduleFiveAtlantic, PoliticalContributionCredits) {
  struct Row {
    const char* contributions;
    const char* newfoundland;  // line 500
    const char* novaScotia;    // line 550
  };
  const Row rows[] = {{"0", "0", "0"},          {"80", "60", "60"},         {"100", "75", "75"},
                      {"101", "75.5", "75.75"}, {"200", "125", "150"},      {"550", "300", "412.5"},
                      {"850", "400", "637.5"},  {"1000", "450", "750"},     {"1150", "500", "750"},
                      {"5000", "500", "750"}};
  for (const Row& row : rows) {
    runCase(row.contributions, {{"S5_2", "S5Line891", row.contributions}, {"S5_3", "S5Line893", row.contributions}},
            {{"S5_2", "S5Line500", row.newfoundland}, {"S5_3", "S5Line550", row.novaScotia}});
  }
}

TEST(ScheduleFiveAtlantic, NewfoundlandAndPrinceEdwardIsland) {
  // 1A 10,000 + 2,000 offshore; credits 300 + 700 leave 11,000; the capital
  // tax 500 makes 1D 11,500; refundable credits 1,500: line 209 is 10,000.
  // Prince Edward Island 3,000 less 3,500 of credits: nil.
  runCase("both provinces",
          {{"S307_After", "S307_After_2E", "10000"}, {"S307_After", "S307_After_2D", "2000"},
           {"S5_2", "S5Line891", "550"}, {"FTC_NB", "NFLDClaim", "700"}, {"S5_2", "S5_2_19", "500"},
           {"S301", "S301Line160", "1000"}, {"S5_2", "S5Line521", "500"}, {"S322_3", "S322_L", "3000"},
           {"FTC_NB", "PEIClaim", "1000"}, {"S5_2", "S5Line530", "2500"}},
          {{"S5_2", "S5_2_4", "12000"}, {"S5_2", "S5_2_17", "1000"}, {"S5_2", "S5LineC1", "11000"},
           {"S5_2", "S5LineD1", "11500"}, {"S5_2", "S5_2_24", "1500"}, {"S5_2", "S5Line209", "10000"},
           {"S5_2", "NFFTCLimit", "11700"}, {"S5_2", "S5_2_35", "3500"}, {"S5_2", "S5Line214", "0"},
           {"S5_2", "PEFTCLimit", "3000"}, {"S5_2", "ProvTaxa", "10000"}, {"S5_2", "IncludeS5NLPE", "1"},
           {"S5", "S5Line255", "10000"}});
  // Capital tax alone: 1D and line 209 equal it.
  runCase("capital tax alone", {{"S5_2", "S5_2_19", "800"}},
          {{"S5_2", "S5LineD1", "800"}, {"S5_2", "S5Line209", "800"}, {"S5_2", "IncludeS5NLPE", "1"}});
  // Every refundable credit counts in 1E, lines 523 and 526 among them.
  runCase("refundable credits above the tax",
          {{"S307_After", "S307_After_2E", "100"}, {"S5_2", "S5Line524", "400"}, {"S5_2", "S5Line523", "50"},
           {"S5_2", "S5Line526", "50"}},
          {{"S5_2", "S5_2_24", "500"}, {"S5_2", "S5Line209", "-400"}, {"S5_2", "ProvTaxa", "-400"},
           {"T2_8", "Line812", "400"}});
  runCase("exempt corporation",
          {{"ID", "ExemptCorporation", "1"}, {"S307_After", "S307_After_2E", "100"},
           {"S307_After", "S307_After_2D", "50"}, {"S322_3", "S322_L", "70"}, {"S5_2", "S5Line891", "100"}},
          {{"S5_2", "S5Line200", "0"}, {"S5_2", "S5Line205", "0"}, {"S5_2", "S5Line210", "0"},
           {"S5_2", "S5Line500", "75"}, {"S5_2", "S5LineC1", "0"}});
}

TEST(ScheduleFiveAtlantic, NovaScotiaLimitsOfTheReductionAndFoodBankCredit) {
  struct Row {
    const char* name;
    const char* tax;          // 3A, from line 215
    const char* foreign;      // line 554, with line 550 nil
    const char* reduction;    // Schedule 341
    const char* line556;
    const char* line570;      // Schedule 2's credit is 500
  };
  const Row rows[] = {
      {"enough tax for both", "10000", "1000", "3000", "3000", "500"},
      {"reduction takes the tax", "10000", "1000", "9500", "9000", "0"},
      {"credits above the tax", "500", "750", "3000", "0", "0"},
  };
  for (const Row& row : rows) {
    // Entered credits on lines 562 and 563 do not lower the limits.
    runCase(row.name,
            {{"S346_2", "S346LineCC", row.tax}, {"S346_2", "S346LineEE", row.tax}, {"T2_3", "TaxableIncome", "1"},
             {"S5", "S5Line107", "1"}, {"FTC_NB", "NSClaim", row.foreign}, {"S341", "NSNSBD", row.reduction},
             {"S2_2", "S2NSCredit", "500"}, {"S5_3", "S5Line562", "100"}},
            {{"S5_3", "S5_3_5", row.tax}, {"S5_3", "S5Line556", row.line556}, {"S5_3", "NSFoodBank", row.line570}});
  }
}

TEST(ScheduleFiveAtlantic, NovaScotiaAndNewBrunswick) {
  // Nova Scotia income onshore and offshore: 4,000 on line 215 and 1,000 on
  // line 220 as Schedule 346 splits 5,000; the capital tax 200; a refundable
  // credit of 300: line 224 is 4,900. New Brunswick 2,000 and a recapture of
  // 100, less 600 of credits, less 1,800 of refundable credit: -300.
  runCase("both provinces",
          {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line107", "4"}, {"S5", "S5Line108", "1"},
           {"S346", "NSBoth", "1"}, {"S346_2", "S346LineCC", "5000"}, {"S346_2", "S346LineDD", "1000"},
           {"S346_2", "S346LineEE", "4000"}, {"S5_3", "S5Line222", "200"}, {"S5_3", "S5Line567", "300"},
           {"S366", "NBTax366", "2000"}, {"S5_3", "S5Line573", "100"}, {"FTC_NB", "NBClaim", "400"},
           {"S367_1", "S367Line150", "200"}, {"S5_3", "S5Line597", "1800"}},
          {{"S5_3", "S5Line215", "4000"}, {"S5_3", "S5Line220", "1000"}, {"S5_3", "S5_3_5", "5000"},
           {"S5_3", "seeCalc47", "5200"}, {"S5_3", "S5Line224", "4900"}, {"S5_3", "S5_3_27", "2100"},
           {"S5_3", "NBFTCLimit", "2100"}, {"S5_3", "S5_3_36", "600"}, {"S5_3", "S5LineC4", "1500"},
           {"S5_3", "S5Line229", "-300"}, {"S5_3", "ProvTaxb", "4600"}, {"S5_3", "IncludeS5NSNB", "1"},
           {"S5", "S5Line255", "4600"}});
  // Income earned wholly offshore: Schedule 346 gives the whole tax as both
  // its onshore and offshore lines; it counts once, on line 220.
  runCase("Nova Scotia income wholly offshore",
          {{"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line108", "1"}, {"S346_2", "S346LineCC", "3000"},
           {"S346_2", "S346LineEE", "3000"}},
          {{"S5", "NSOffshore", "1000"}, {"S5_3", "S5Line215", "0"}, {"S5_3", "S5Line220", "3000"},
           {"S5_3", "S5_3_5", "3000"}, {"S5_3", "S5Line224", "3000"}});
  // A tax year from 1 July 2024 to 30 June 2025 straddles the Nova Scotia
  // small business rate change of 1 April 2025. Schedule 346 prorates 100,000
  // of lower-rate income by days: 100,000 x 274 / 365 = 75,068 at 2.5 % is
  // 1,877, and 100,000 x 91 / 365 = 24,932 at 1.5 % is 374; 2,251 in all,
  // which Part 2 takes unchanged to line 255.
  runCase("Nova Scotia rate change inside the tax year",
          {{"T2_3", "TaxableIncome", "100000"}, {"S5", "S5Line107", "1"}, {"S346_2", "S346LineCC", "2251"},
           {"S346_2", "S346LineEE", "2251"}},
          {{"S5", "NSTaxableIncome", "100000"}, {"S5_3", "S5Line215", "2251"}, {"S5_3", "S5Line224", "2251"},
           {"S5", "S5Line255", "2251"}, {"T2_8", "Line760", "2251"}});
  runCase("exempt corporation with a capital tax",
          {{"ID", "ExemptCorporation", "1"}, {"T2_3", "TaxableIncome", "1000"}, {"S5", "S5Line107", "1"},
           {"S346_2", "S346LineCC", "3000"}, {"S346_2", "S346LineEE", "3000"}, {"S5_3", "S5Line222", "400"},
           {"S5_3", "S5Line569", "100"}},
          {{"S5_3", "S5_3_5", "0"}, {"S5_3", "S5LineC3", "0"}, {"S5_3", "S5Line224", "300"}});
}

}  // namespace s5_atlantic_tests
