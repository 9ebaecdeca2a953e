// The capital gains refunds of Schedule 18, worked by hand: the federal
// refund of a mutual fund corporation and its T2 line 788, the Ontario and
// Manitoba refunds, and the refunds of the other jurisdictions by the share
// of taxable income allocated to each, totalled on T2 line 808.
#include <gtest/gtest.h>

#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s18_refund_tests {

using sabrenix::testing::Entry;
using sabrenix::testing::KeyedCase;
using StandInPage = morvane::testing::StandInPage<13>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "T2_1",       { "PrintT2", "ONHarmonized" } },
  { "T2_3",       { "TaxableIncome", "Line360" } },
  { "T2_7",       { "Pt1TaxPayable" } },
  { "S1",         { "S1CapitalGains" } },
  { "S5",         { "XOTaxableIncome", "NfdTaxableIncome", "PEITaxableIncome", "NSOffshore", "NSTaxableIncome", "NBTaxableIncome",
                    "ONTaxableIncome", "ManTaxableIncome", "SSKTaxableIncome", "BCTaxableIncome", "NWTTaxableIncome", "YUKTaxableIncome",
                    "NUTaxableIncome" } },
  { "S5_2",       { "S5Line209" } },
  { "S5_4",       { "S5LineG6", "S5LineJ6" } },
  { "S5_5",       { "S5LineC7", "S5LineD7" } },
  { "S500",       { "ONBasicRate" } },
  { "S383",       { "MBHigherRate383" } },
  { "S307_After", { "NFRate_After" } },
  { "S322",       { "PEIRate" } },
  { "S346",       { "NSRate" } },
  { "S366",       { "NBRate" } },
  { "S411",       { "SaskRate" } },
  { "S443",       { "YukRate" } },
  { "S461",       { "NWTRate" } },
  { "S481",       { "NvtRate" } },
};
// clang-format on

/// Schedule 18's four pages and T2 page 8 with the stand-ins, printing the
/// return, in Alberta (no refund of its own), with the rates of 2025.
struct RefundReturn : sabrenix::testing::KeyedReturn {
  RefundReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    for (const StandInPage& standIn : kStandIns) calc.loadForm(standIn.id, {standIn.id});
    package.addForm("S18", {"S18", "S18_2", "S18_3", "S18_4"}, false, true);
    calc.loadForm("S18");
    calc.loadForm("T2_8");
    key({{"System", "Province", "9"}, {"System", "BCRate", "0.12"}, {"T2_1", "PrintT2", "1"}, {"S500", "ONBasicRate", "11.5"},
         {"S307_After", "NFRate_After", "0.15"}, {"S322", "PEIRate", "0.16"}, {"S346", "NSRate", "0.14"}, {"S366", "NBRate", "0.14"},
         {"S411", "SaskRate", "0.12"}, {"S443", "YukRate", "0.12"}, {"S461", "NWTRate", "0.115"}, {"S481", "NvtRate", "0.12"}});
  }
};
constexpr auto runCases = &sabrenix::testing::runKeyedCases<RefundReturn>;

std::vector<Entry> with(std::vector<Entry> entries, const std::vector<Entry>& more) {
  entries.insert(entries.end(), more.begin(), more.end());
  return entries;
}

// Taxable income 100,000, taxable capital gains 30,000, Part I tax 20,000:
// the year's addition is the least of 28,000, 8,400 and 20,000.
const std::vector<Entry> kFund = {{"T2_3", "TaxableIncome", "100000"}, {"S1", "S1CapitalGains", "30000"}, {"T2_7", "Pt1TaxPayable", "20000"}};

TEST(Schedule18Refund, TheFederalRefund) {
  runCases({
    // Line 160 grossed up: 8,400 / 14 x 100 = 60,000; with no line 162 the
    // redemptions of line 169 take all of it; 14 % = 8,400.
    {"redemptions above the balance: the refund is line 160",
     with(kFund, {{"S18", "S18Line169", "10000"}}),
     {{"S18", "S18_8", "28000"}, {"S18", "S18_10", "8400"}, {"S18", "S18_12", "8400"}, {"S18", "S18Line160", "8400"},
      {"S18", "S18_18", "60000"}, {"S18", "S18Line170", "60000"}, {"S18", "S18_35", "8400"}, {"S18", "S18Line190", "8400"},
      {"T2_8", "Line788", "8400"}, {"S18", "IncludeT2S18", "1"}, {"S18", "S18_39", "1"}}},
    // Amount 29 = 60,000 + 30,000 of line 162; line 170 = 10,000 x 90,000 /
    // 40,000 = 22,500; 14 % of 27,500 = 3,850.
    {"line 162 shares amount 29 with the redemptions",
     with(kFund, {{"S18", "S18Line169", "10000"}, {"S18", "S18Line162", "30000"}, {"S18", "S18Line180", "5000"}}),
     {{"S18", "S18_29", "90000"}, {"S18", "S18Line170", "22500"}, {"S18", "S18_34", "27500"}, {"S18", "S18Line190", "3850"}}},
    {"no Part I tax: nothing added for the year",
     with(kFund, {{"T2_7", "Pt1TaxPayable", "0"}, {"S18", "S18Line101", "700"}}),
     {{"S18", "S18_12", "0"}, {"S18", "S18Line160", "700"}}},
    // 8,400 - 10,000 = -1,600; -1,600 / 14 x 100 = -11,428.57.
    {"refunds of earlier years above the balance: a negative line 160, no refund",
     with(kFund, {{"S18", "S18Line151", "10000"}, {"S18", "S18Line180", "50000"}}),
     {{"S18", "S18Line160", "-1600"}, {"S18", "S18_18", "-11429"}, {"S18", "S18Line190", "0"}}},
    {"no lines 162, 169 and 171: no redemptions, no division",
     with(kFund, {{"S18", "S18Line180", "1000"}}),
     {{"S18", "S18Line170", "0"}, {"S18", "S18Line190", "140"}}},
    {"nothing keyed: the schedule is not filled in and does not print",
     kFund,
     {{"S18", "IncludeT2S18", "0"}, {"S18", "S18_39", "0"}, {"S18_4", "PrintS18_4", "0"}}},
    {"line 171 alone does not fill the schedule in",
     {{"S18", "S18Line171", "500"}},
     {{"S18", "IncludeT2S18", "0"}}},
  });
}

// The federal refund of 8,400 on taxable income of 100,000.
TEST(Schedule18Refund, TheOtherJurisdictionsShareTheFederalRefund) {
  const std::vector<Entry> refund = with(kFund, {{"S18", "S18Line169", "10000"}});
  runCases({
    // Nova Scotia 60 %: 0.6 x 8,400 x 0.14 / 0.28 = 2,520; British Columbia
    // 40 %: 0.4 x 8,400 x 0.12 / 0.28 = 1,440.
    {"two jurisdictions, numbered in the form's order",
     with(refund, {{"S5", "NSTaxableIncome", "60000"}, {"S5", "BCTaxableIncome", "40000"}}),
     {{"S18_4", "S18_4_32", "8400"}, {"S18_4", "S18Line210NS", "2520"}, {"S18_4", "S18Line210BC", "1440"},
      {"S18_4", "S18Line210PE", "0"}, {"S18_4", "S18_4_18", "0"}, {"S18_4", "S18Line290", "3960"}, {"T2_8", "Line808", "3960"},
      {"S18_4", "S18NSn", "1"}, {"S18_4", "S18_4_42", "1"}, {"S18_4", "S18BCn", "2"}, {"S18_4", "S18NBn", "0"},
      {"S18_4", "S18_4_84", "1"}}},
    // 4,500 on the gains, 4,500 prorated, capped by the net tax of 2,000.
    {"Newfoundland and Labrador capped by its net tax",
     with(refund, {{"S5", "NfdTaxableIncome", "100000"}, {"S5_2", "S5Line209", "2000"}}),
     {{"S18_4", "S18Line210NF", "2000"}, {"S18_4", "S18Line210XO", "0"}, {"S18_4", "S18NFn", "1"}}},
    // Half offshore: 2,250 each prorated; the province takes 2,250 and the
    // offshore area what is left of the 3,000 of net tax.
    {"the offshore area takes what the province leaves of the cap",
     with(refund, {{"S5", "NfdTaxableIncome", "50000"}, {"S5", "XOTaxableIncome", "50000"}, {"S5_2", "S5Line209", "3000"}}),
     {{"S18_4", "S18Line210NF", "2250"}, {"S18_4", "S18Line210XO", "750"}, {"S18_4", "S18XOn", "1"}, {"S18_4", "S18NFn", "2"},
      {"S18_4", "S18Line290", "3000"}}},
    {"a negative net tax leaves neither a refund",
     with(refund, {{"S5", "NfdTaxableIncome", "50000"}, {"S5", "XOTaxableIncome", "50000"}, {"S5_2", "S5Line209", "-500"}}),
     {{"S18_4", "S18Line210NF", "0"}, {"S18_4", "S18Line210XO", "0"}}},
    {"no taxable income: no share, no refund",
     {{"S5", "BCTaxableIncome", "40000"}, {"S18", "S18Line101", "5000"}, {"S18", "S18Line169", "100000"}},
     {{"S18", "S18Line190", "5000"}, {"S18_4", "S18_4_54", "5000"}, {"S18_4", "S18Line210BC", "0"}}},
  });
}

TEST(Schedule18Refund, OntarioAndManitoba) {
  // Taxable income 200,000, a quarter of it in Ontario; Ontario tax 3,000
  // less 500 of credits. Ontario's share at 11.5 %: 5,750 on income, 1,150
  // on the 40,000 keyed; line 198 is 1,150. The limit: 100,000 of line 180 x
  // 0.25 x 5.75 % = 1,437.50.
  const std::vector<Entry> ontario = {{"T2_3", "TaxableIncome", "200000"}, {"T2_3", "Line360", "200000"}, {"S5", "ONTaxableIncome", "50000"},
                                      {"S18_2", "S18_2_9", "40000"},       {"S5_4", "S5LineG6", "3000"},    {"S5_4", "S5LineJ6", "500"},
                                      {"S18", "S18Line180", "100000"}};
  // Taxable income 100,000, gains 30,000 at 12 %; Manitoba tax 15,000 less
  // 1,000 of credits; lines 170 and 180 of 50,000 at half the rate.
  const std::vector<Entry> manitoba = {{"T2_3", "TaxableIncome", "100000"}, {"S1", "S1CapitalGains", "30000"}, {"S383", "MBHigherRate383", "0.12"},
                                       {"S5_5", "S5LineC7", "15000"},         {"S5_5", "S5LineD7", "1000"},      {"S18", "S18Line180", "50000"},
                                       {"System", "Province", "6"}};
  runCases({
    {"Ontario harmonized",
     with(ontario, {{"T2_1", "ONHarmonized", "yes"}}),
     {{"S18_2", "S18_2_4", "0.25"}, {"S18_2", "S18_2_8", "5750"}, {"S18_2", "S18_2_11", "1150"}, {"S18_2", "S18_2_14", "2500"},
      {"S18_2", "S18Line198", "1150"}, {"S18_2", "S18_2_25", "1437.5"}, {"S18_2", "S18LineNN", "1150"}, {"S18_4", "S18Line260", "1150"}}},
    {"Ontario not harmonized: no refund",
     ontario,
     {{"S18_2", "S18Line198", "1150"}, {"S18_2", "S18LineNN", "0"}}},
    {"an Ontario return takes all of its income",
     with(ontario, {{"System", "Province", "5"}}),
     {{"S18_2", "S18_2_4", "1"}, {"S18_2", "S18_2_8", "23000"}}},
    {"Manitoba: the refund is the lesser of the balance and the limit",
     with(manitoba, {{"S18_3", "S18_3_6", "0"}}),
     {{"S18_3", "S18_3_9", "12000"}, {"S18_3", "S18_3_12", "3600"}, {"S18_3", "S18_3_15", "14000"}, {"S18_3", "S18_3_16", "3600"},
      {"S18_3", "S18_3_5", "1"}, {"S18_3", "S18_3_24", "3000"}, {"S18_3", "S18LineDDD", "3000"}, {"S18_4", "S18Line262", "3000"},
      {"S18_4", "S18Line290", "3000"}, {"S18_3", "S18_3_26", "1"}}},
    {"Manitoba's share of income in another province's return",
     {{"T2_3", "TaxableIncome", "300000"}, {"S5", "ManTaxableIncome", "100000"}},
     {{"S18_3", "S18_3_3", "0.33333"}, {"S18_3", "S18_3_5", "0.33333"}}},
    {"no taxable income: the share is taken against 1,000",
     {{"S5", "ManTaxableIncome", "7"}},
     {{"S18_3", "S18_3_4", "1000"}, {"S18_3", "S18_3_3", "0.007"}}},
    {"no Manitoba rate: a negative balance is the refund",
     {{"S18_3", "S18_3_18", "400"}},
     {{"S18_3", "S18_3_24", "0"}, {"S18_3", "S18LineDDD", "-400"}, {"S18_3", "S18_3_26", "0"}}},
  });
}

}  // namespace s18_refund_tests
