// Schedule 6 page 3 worked by hand: listed personal property losses only
// against listed personal property gains, the $1,000 rule, allowable
// business investment losses and line 890 from amounts A to F and reserves.
#include <gtest/gtest.h>

#include <vector>

#include "s6_fixture.h"

namespace s6_personal_property_tests {

using s6_fixture::CapitalGainsReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

using Case = sabrenix::testing::KeyedCase;
constexpr auto runCases = &sabrenix::testing::runKeyedCases<CapitalGainsReturn>;

TEST(Schedule6ListedPersonalProperty, LossesOnlyAgainstListedPersonalPropertyGains) {
  // Row 1: 8,000 - 3,000 = 5,000; row 2: 1,000 - 2,500 - 500 = -2,000.
  const std::vector<Entry> gainAndLoss = {{"S6_3", "PreciousProceeds1", "8000"}, {"S6_3", "PreciousBase1", "3000"},
                                          {"S6_3", "PreciousProceeds2", "1000"}, {"S6_3", "PreciousBase2", "2500"},
                                          {"S6_3", "PreciousExpenses2", "500"}};
  auto with = [&](std::vector<Entry> more) {
    std::vector<Entry> all = gainAndLoss;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  runCases({
    {"a loss of the year nets against a gain of the year", gainAndLoss,
     {{"S6_3", "S6_2_64", "5000"}, {"S6_3", "S6_2_73", "-2000"}, {"S6_3", "LPP620", "9000"}, {"S6_3", "LPP630", "5500"},
      {"S6_3", "LPP640", "500"}, {"S6_3", "LPPLoss", "3000"}, {"S6_3", "S6LPPGains", "5000"}, {"S6_3", "S6LPPLosses", "-2000"},
      {"S6_3", "S6LineF", "3000"}, {"S6_3", "S6_2_156", "3000"}, {"S6_3", "S6Line890", "3000"}, {"S6_4", "NetCapitalGains", "1500"}}},
    {"other years' losses applied up to the net gain", with({{"Sch4_5", "S4Line530", "3000"}}),
     {{"S6_3", "S6Line655", "3000"}, {"S6_3", "S6LineF", "0"}, {"S6_3", "S6Line890", "0"}}},
    {"other years' losses applied in part", with({{"Sch4_5", "S4Line530", "1000"}}),
     {{"S6_3", "S6LineF", "2000"}, {"S6_3", "S6_2_156", "2000"}}},
    // A net loss reaches no other category: amount H leaves amount F out.
    {"a net loss stays in its own category",
     {{"S6_3", "PreciousProceeds1", "1000"}, {"S6_3", "PreciousBase1", "3000"}, {"S6W1", "ShProceeds2a", "4000"},
      {"Sch4_5", "S4Line530", "500"}},
     {{"S6_3", "LPPLoss", "-2000"}, {"S6_3", "S6LineF", "-2000"}, {"S6", "S6LineA", "4000"}, {"S6_3", "S6_2_156", "4000"},
      {"S6_3", "S6Line890", "4000"}}},
  });
}

TEST(Schedule6ListedPersonalProperty, ThousandDollarRuleInTheBand) {
  runCases({
    {"amounts under $1,000 count as $1,000",
     {{"S6_3", "PreciousProceeds1", "800"}, {"S6_3", "PreciousBase1", "500"}},
     {{"S6_3", "S6_2_64", "300"}, {"S6_3", "PreciousProceeds10001", "1000"}, {"S6_3", "PreciousBase10001", "1000"}, {"S6_3", "LPPLoss", "300"}}},
    {"the rule ticked off",
     {{"S6_3", "PreciousProceeds1", "800"}, {"S6_3", "PreciousBase1", "500"}, {"S6_3", "Preciouschk1", "yes"}},
     {{"S6_3", "PreciousProceeds10001", "800"}, {"S6_3", "PreciousBase10001", "500"}}},
    {"exactly $1,000, zero and a negative cost base",
     {{"S6_3", "PreciousProceeds2", "1000"}, {"S6_3", "PreciousBase2", "-20"}},
     {{"S6_3", "PreciousProceeds10002", "1000"}, {"S6_3", "PreciousBase10002", "1000"}, {"S6_3", "PreciousProceeds10003", "0"}}},
  });
}

TEST(Schedule6BusinessInvestmentLosses, OneHalfOfTheLossesOnly) {
  // Losses of 10,000 and 5,001 (1,000 - 6,000 - 1); the third row gains.
  runCases({
    {"two losses and a gain",
     {{"S6_3", "ABILCost1", "10000"}, {"S6_3", "ABILProceeds2", "1000"}, {"S6_3", "ABILCost2", "6000"}, {"S6_3", "ABILExpense2", "1"},
      {"S6_3", "ABILProceeds3", "9000"}, {"S6_3", "ABILCost3", "2000"}},
     {{"S6_3", "S6_2_112", "-10000"}, {"S6_3", "S6_2_122", "-5001"}, {"S6_3", "S6_2_132", "0"}, {"S6_3", "S6_2_143", "10000"},
      {"S6_3", "S6_2_144", "18000"}, {"S6_3", "S6_2_145", "1"}, {"S6_3", "S6LineG", "-15001"}, {"S6_3", "S6_2_147", "-15001"},
      {"S6_3", "ABIL", "-7500.5"}, {"S6_3", "S6Line890", "0"}, {"S1", "S1Line406", "7500.5"}}},
  });
}

TEST(Schedule6CapitalGainsOrLosses, AmountsAToFDividendsAndReserves) {
  // A 5,500 + B 130,000 + dividends 100 + opening reserve 2,000 + 500
  // transferred - closing reserve 700 = 137,400; half taxable 68,700.
  runCases({
    {"every source of line 890",
     {{"S6W1", "ShProceeds2a", "15000"}, {"S6W1", "ShBase2a", "9000"}, {"S6W1", "ShExpenses2a", "500"},
      {"S6W2", "RealProceeds1a", "400000"}, {"S6W2", "RealBase1a", "250000"}, {"S6W2", "RealExpenses1a", "20000"},
      {"T5Summary_1", "T5_8211", "100"}, {"S13", "BFReserves", "2000"}, {"S13", "Transfers", "500"}, {"S13", "CFReserves", "700"}},
     {{"S6_3", "S6_2_156", "135500"}, {"S6_3", "CGDividends", "100"}, {"S6_3", "S6Line880", "2500"}, {"S6_3", "S6_2_160", "138100"},
      {"S6_3", "S6Line885", "700"}, {"S6_3", "S6Line890", "137400"}, {"S6_4", "S6_2_164", "137400"}, {"S6_4", "NetCapitalGains", "68700"},
      {"S1", "S1CapitalGains", "68700"}}},
    {"a closing reserve above subtotal I", {{"S13", "CFReserves", "900"}, {"S13", "BFReserves", "400"}},
     {{"S6_3", "S6Line890", "-500"}, {"S6_4", "CapitalLosses", "500"}}},
  });
}

}  // namespace s6_personal_property_tests
