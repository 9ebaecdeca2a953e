// The income statement's workcharts case by case: cost of sales with its
// inventories, the print flags that count non-zero totals, and the rules of the
// revenue, operating expense and other comprehensive income pages.
#include <gtest/gtest.h>

#include <vector>

#include "income_statement_fixture.h"

namespace sabrenix {
namespace income_workchart_tests {

using testing::runIncomeStatementCases;

TEST(GifiIncomeWorkcharts, CostOfSales) {
  runIncomeStatementCases({
      {"opening inventory lines add to their total",
       {{"G8518", "G8518_8300", "10"}, {"G8518", "G8518_8301", "1"}, {"G8518", "G8518_8302", "2"}, {"G8518", "G8518_8303", "3"}},
       {{"G8518", "G8518_OpeningInventory", "16"}, {"G8518", "G8518_8518", "16"}}},
      {"purchases alone print, with no group total",
       {{"G8518", "G8518_8320", "1000"}},
       {{"G8518", "G8518_8518", "1000"}, {"G8518", "PrintG8518", "1"}, {"G8518", "seeFunctionField16", "1"}}},
      {"closing inventory equal to purchases: 0, yet the page prints",
       {{"G8518", "G8518_8320", "100"}, {"G8518", "G8518_8500", "100"}},
       {{"G8518", "G8518_8518", "0"}, {"G8518", "PrintG8518", "1"}, {"G8518", "seeFunctionField16", "0"}}},
      {"closing inventory above the rest: a negative cost of sales reaches the statement",
       {{"G8518", "G8518_8300", "100"}, {"G8518", "G8518_8500", "250"}, {"G8299", "G8299_8000", "1000"}},
       {{"G8518", "G8518_8518", "-150"}, {"G125", "G125_8518", "-150"}, {"G125", "G125_8519", "1150"}}},
      {"prior-year amounts only do not print",
       {{"G8518", "Prior_G8518_8320", "500"}},
       {{"G8518", "Prior_G8518_8518", "500"}, {"G8518", "G8518_8518", "0"}, {"G8518", "PrintG8518", "0"}}},
      {"resource, crown and direct costs each join cost of sales once",
       {{"G8518", "G8518_8400", "5"}, {"G8518", "G8518_8412", "7"}, {"G8518", "G8518_8436", "20"}, {"G8518", "G8518_8459", "300"}},
       {{"G8518", "G8299_ResorceProduction", "12"}, {"G8518", "G8518_Crown", "20"}, {"G8518", "G8518_DirectCost", "300"},
        {"G8518", "G8518_8518", "332"}}},
  });
}

TEST(GifiIncomeWorkcharts, PrintFlagsCountNonZeroTotals) {
  runIncomeStatementCases({
      {"a negative revenue total prints; vehicle leasing alone prints and changes no subtotal",
       {{"G8299", "G8299_8140", "-100"}, {"G8299", "G8299_8150", "40"}},
       {{"G8299", "PrintG8299", "1"}, {"G8299", "G8299_Rental", "-100"}, {"G8299", "G8299_8089", "0"},
        {"G8299_1", "G8299_8299", "-60"}, {"G8299_1", "PrintG8299_1", "0"}}},
      {"amounts cancelling within other revenue leave the second revenue page unprinted",
       {{"G8299_1", "G8299_8230", "100"}, {"G8299_1", "G8299_8231", "-100"}},
       {{"G8299_1", "G8299_Otherrevenue", "0"}, {"G8299_1", "PrintG8299_1", "0"}}},
      {"+100 and -100 in two expense groups print while their sum is 0",
       {{"G9367", "G9367_8521", "100"}, {"G9367", "G9367_8611", "-100"}},
       {{"G9367", "PrintG9367", "1"}, {"G9367", "seeFunctionField17", "0"}, {"G9367_2", "G9367_9367", "0"}}},
      {"livestock expenses alone print the farm expenses page, machinery flag off",
       {{"G9898", "G9898_G9711", "70"}},
       {{"G9898", "PrintG9898", "1"}, {"G9898", "seeFunctionField22", "0"}, {"G9898_1", "G9898_G9898", "70"},
        {"G9898_1", "PrintG9898_1", "0"}}},
      {"crop expenses cancelling leave the farm expenses page unprinted",
       {{"G9898", "G9898_G9660", "100"}, {"G9898", "G9898_G9661", "-100"}},
       {{"G9898", "G9898_Crop", "0"}, {"G9898", "PrintG9898", "0"}}},
      {"negative farm totals do not report farming, yet net farm income is kept",
       {{"G9898_1", "G9898_G9870", "-500"}},
       {{"G125", "reportFarming", "0"}, {"G125", "G125_9899", "500"}}},
  });
}

TEST(GifiIncomeWorkcharts, RevenueAndExpenseRules) {
  runIncomeStatementCases({
      {"the six subsidy lines file under 8242 and count once in other revenue",
       {{"G8299_1", "G8299_8242_CEWS", "1"}, {"G8299_1", "G8299_8242_CRHP", "2"}, {"G8299_1", "G8299_8242_CERS", "4"},
        {"G8299_1", "G8299_8242_CEBA", "8"}, {"G8299_1", "G8299_8242_Prov", "16"}, {"G8299_1", "G8299_8242", "32"}},
       {{"G8299_1", "G8299_8242_Total", "63"}, {"G8299_1", "G8299_Otherrevenue", "63"}}},
      {"the fuel charge credit joins current-year rebates only",
       {{"G9659_1", "G9659_9571", "10"}, {"G9659_1", "G9659_9571Fuel", "5"}, {"G9659_1", "Prior_G9659_9571", "7"}},
       {{"G9659_1", "G9571Total", "15"}, {"G9659_1", "G9659_Rebates", "15"}, {"G9659_1", "Prior_G9659_Rebates", "7"}}},
      {"other comprehensive income: every line adds, 7010 too, and reaches the summary",
       {{"G9998", "G9998_G7000", "100"}, {"G9998", "G9998_G7010", "-30"}, {"G9998", "Prior_G9998_G7020", "9"}},
       {{"G9998", "G9998_G9998", "70"}, {"G9998", "G140_Field9998", "0"}, {"G9998", "Prior_G9998_G9998", "9"},
        {"G140", "G140_G9998", "70"}, {"G140", "G140_G9999", "70"}, {"G140", "G140_G9975", "0"}}},
      {"income taxes alone: net income after taxes below 0 and the summary prints",
       {{"G140", "G140_G9990", "500"}},
       {{"G140", "G140_G9999", "-500"}, {"G140", "PrintG140", "1"}, {"G125", "sanCalc79", "-500"}}},
      {"only a prior-year summary amount: the summary does not print",
       {{"G140", "Prior_G140_G9990", "500"}},
       {{"G140", "Prior_G140_G9999", "-500"}, {"G140", "PrintG140", "0"}}},
  });
}

// A later operation (numbered 2) keeps its other comprehensive income off the
// summary: the hidden fields carry it instead, in each year (the prior-year one
// adds the prior-year lines, not the farm page's crop expenses).
TEST(GifiIncomeWorkcharts, LaterOperationKeepsItsOtherComprehensiveIncome) {
  testing::IncomeStatementReturn r(2);
  r.run({{"G9998", "G9998_G7000", "40", 1}, {"G9998", "Prior_G9998_G7000", "30", 1}, {"G9998", "Prior_G9998_G7010", "-5", 1},
         {"G9898", "Prior_G9898_G9660", "6", 1}, {"G9998", "Prior_G9998_G7000", "8"}},
        {{"G9998", "G9998_G9998", "0", 1}, {"G9998", "G140_Field9998", "40", 1}, {"G9998", "Prior_G9998_G9998", "0", 1},
         {"G9998", "G140_Prior_Field9998", "25", 1}, {"G9998", "G140_Prior_Field9998", "0"},
         {"G9998", "Prior_G9998_G9998", "8"}, {"G140", "G140_G9998", "0"}});
}

}  // namespace income_workchart_tests
namespace income_inclusion_tests {

// A schedule the workcharts bring into the return: in the catalogue, out of
// the return until a page function includes it.
struct InclusionCase {
  const char* name;
  std::vector<testing::CopyEntry> entries;
  const char* form;
  bool included;
};

TEST(GifiIncomeWorkcharts, PageFunctionsBringSchedulesIn) {
  const InclusionCase cases[] = {
      {"investment-type revenue of a CCPC brings Schedule 7",
       {{"System", "CompanyType", "1"}, {"G8299", "G8299_8090", "10"}}, "S7", true},
      {"interest of an Alberta professional corporation brings Schedule 7",
       {{"System", "CompanyType", "6"}, {"G8299", "G8299_8100", "1"}}, "S7", true},
      {"a rental loss is no rental revenue",
       {{"System", "CompanyType", "1"}, {"G8299", "G8299_8140", "-100"}}, "S7", false},
      {"a public corporation never takes Schedule 7",
       {{"System", "CompanyType", "3"}, {"G8299", "G8299_8090", "5000"}}, "S7", false},
      {"commission revenue alone does not bring Schedule 7",
       {{"System", "CompanyType", "1"}, {"G8299", "G8299_8120", "5000"}}, "S7", false},
      {"declared donations bring Schedule 2", {{"G9367", "G9367_8522", "1"}}, "S2", true},
      {"no donations, no Schedule 2", {{"G9367", "G9367_8523", "1"}}, "S2", false},
      {"farm expenses above 0 bring Schedule 63", {{"G9898_1", "G9898_G9790", "1"}}, "S63", true},
      {"a negative net inventory adjustment alone does not", {{"G9898_1", "G9898_G9870", "-1"}}, "S63", false},
  };
  for (const InclusionCase& row : cases) {
    SCOPED_TRACE(row.name);
    testing::IncomeStatementReturn r;
    for (const char* form : {"S7", "S2", "DonationsWorkchart", "S63"}) r.package.addForm(form, {form});
    r.keyCopies(row.entries);
    r.calculate();
    EXPECT_EQ(r.doc.findForm(row.form) != nullptr, row.included);
  }
}

}  // namespace income_inclusion_tests

}  // namespace sabrenix
