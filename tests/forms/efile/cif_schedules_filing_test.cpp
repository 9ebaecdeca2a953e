// The CIF filing text of returns with Schedules 7 to 12 and the GIFI
// statements filled, compared form by form with hand-worked expected texts:
// a schedule without data writes nothing, and a schedule of several copies
// writes its rows copy by copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cif_schedule_fixture.h"

namespace cif_schedules_filing_tests {

using sabrenix::cif_testing::CifReturn;

// The records of the forms as "FORM|LINE|SEQUENCE|VALUE", in filing order;
// with `filledOnly`, those that carry neither 0 nor an empty text.
std::vector<std::string> formRecords(CifReturn& r, std::vector<std::string> forms, bool filledOnly = false) {
  const zorlith::CifFiling filing = r.filing();
  for (const zorlith::CifProblem& problem : filing.problems) ADD_FAILURE() << problem.node << ": " << problem.reason;
  std::vector<std::string> out;
  if (!filing.text) return out;
  std::istringstream text(*filing.text);
  for (std::string line; std::getline(text, line);) {
    const std::string form = line.substr(0, line.find('|'));
    if (std::find(forms.begin(), forms.end(), form) == forms.end()) continue;
    if (filledOnly && (line.ends_with("|0") || line.ends_with("|"))) continue;
    out.push_back(line);
  }
  return out;
}

// Records of a form on the given lines, in filing order.
std::vector<std::string> recordsOnLines(CifReturn& r, const char* form, const std::set<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& record : formRecords(r, {form})) {
    const std::size_t start = record.find('|') + 1;
    if (lines.contains(record.substr(start, record.find('|', start) - start))) out.push_back(record);
  }
  return out;
}

std::vector<std::string> expectedRecords(const char* name) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "data" / name);
  EXPECT_TRUE(in.good()) << name;
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// The T2 page 2 answers that keep Schedules 9, 11 and 12 in the return.
struct ScheduleReturn : CifReturn {
  ScheduleReturn() {
    for (const char* box : {"T2_2_1", "T2_2_16", "T2_2_76"}) flag("T2_2", box, true);
    sabrenix::cif_schedule_testing::loadSchedules(*this);
  }
  void amountAt(std::string_view page, std::string_view field, int copy, const char* value) {
    calc->setValue(page, field, copy, morvane::Value(*morvane::Decimal::parse(value)));
  }
  void textAt(std::string_view page, std::string_view field, int copy, std::string_view value) {
    calc->setValue(page, field, copy, morvane::Value(value));
  }
  void flagAt(std::string_view page, std::string_view field, int copy, bool on) {
    calc->setValue(page, field, copy, morvane::Value(on));
  }
};

// Copy 0: a shareholder paid 12,000 who sold assets of 5,000 without section
// 85 (the page ticks its no box: 550 is 2), a row of payments without a
// relationship code (not filed), and an officer's loan of 25,000.40 (whole
// dollars). Copy 1: an employee reimbursed 750 with section 85 ticked (550 is 1).
TEST(CifSchedules, ScheduleElevenFilesItsCodedRowsCopyByCopy) {
  ScheduleReturn r;
  r.calc->setCopyCount("S11", 2);
  r.amountAt("S11", "S11_7", 0, "1");
  r.amountAt("S11", "S11_8", 0, "12000");
  r.amountAt("S11", "S11_11", 0, "5000");
  r.amountAt("S11", "S11_18", 0, "300");
  r.amountAt("S11", "S11_27", 0, "2");
  r.amountAt("S11", "S11_30", 0, "25000.40");
  r.amountAt("S11", "S11_7", 1, "3");
  r.amountAt("S11", "S11_9", 1, "750");
  r.flagAt("S11", "S11_12", 1, true);
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(r, {"011"}), expectedRecords("s11_two_copies.cor"));
}

// The small corporation of the balance-sheet workcharts with two operations on
// the income statement (a retailer and a consulting practice). Form 100, filed
// in every return, and the lines that carry an amount: the allowance for
// doubtful accounts (2,000), the accumulated amortization (50,000 and 5,000)
// and the cash dividends (10,000) negated. Net income, 3680, is the summary's
// 169,000 without its 1,000 of other comprehensive income: retained earnings
// 154,900 + 168,000 - 10,000 = 312,900; equity 100 + 312,900; liabilities and
// equity 218,000 + 313,000. Lines of 0 and empty texts are left out of the
// comparison.
void keyBalanceSheet(ScheduleReturn& r) {
  r.amount("G1599", "G1599_1001", "25000");
  r.amount("G1599", "G1599_1060", "40000");
  r.amount("G1599", "G1599_1061", "2000");
  r.amount("G1599", "G1599_1121", "30000");
  r.amount("G2008", "G2008_1600", "100000");
  r.amount("G2008_1", "G2008_1680", "250000");
  r.amount("G2008_1", "G2008_1681", "50000");
  r.amount("G2178", "G2178_2012", "20000");
  r.amount("G2178", "G2178_2013", "5000");
  r.amount("G2589", "G2589_2303", "15000");
  r.amount("G3139", "G3139_G2621", "18000");
  r.amount("G3450", "G3450_G3141", "200000");
  r.amount("G3620", "G3620_G3500", "100");
  r.amount("G3849", "G3849_G3660", "154900");
  r.amount("G3849", "G3849_G3701", "10000");
}

// Operation 0, the retailer: sales 500,000, investment revenue 2,000; cost of
// sales 40,000 + 200,000 + 50,000 - 30,000 closing inventory (filed negated);
// expenses 10,000 + 5,000 + 8,000 + 4,000 + 100,000; other comprehensive
// income 1,000. Operation 1: fees 80,000 and rent 20,000 against utilities
// 3,000 and amortization 7,000. The summary adds an extraordinary item of
// 5,000 and taxes of 30,000 and 2,000: 205,000 - 37,000 + 1,000 = 169,000.
// Two statements are filed, so each is numbered ("00", "02") and form 140
// carries its form number and the sums over both.
void keyIncomeStatements(ScheduleReturn& r) {
  r.calc->setCopyCount("G125", 2);
  r.amountAt("G8299", "G8299_8000", 0, "500000");
  r.amountAt("G8299", "G8299_8090", 0, "2000");
  r.amountAt("G8518", "G8518_8300", 0, "40000");
  r.amountAt("G8518", "G8518_8320", 0, "200000");
  r.amountAt("G8518", "G8518_8340", 0, "50000");
  r.amountAt("G8518", "G8518_8500", 0, "30000");
  r.amountAt("G9367", "G9367_8521", 0, "10000");
  r.amountAt("G9367", "G9367_8710", 0, "5000");
  r.amountAt("G9367_1", "G9367_8810", 0, "8000");
  r.amountAt("G9367_1", "G9367_8862", 0, "4000");
  r.amountAt("G9367_2", "G9367_9060", 0, "100000");
  r.amountAt("G9998", "G9998_G7000", 0, "1000");
  r.amountAt("G8299_1", "G8299_8241", 1, "80000");
  r.amountAt("G8299", "G8299_8141", 1, "20000");
  r.amountAt("G9367_2", "G9367_9220", 1, "3000");
  r.amountAt("G9367", "G9367_8670", 1, "7000");
  r.amount("G140", "G140_G9975", "5000");
  r.amount("G140", "G140_G9990", "30000");
  r.amount("G140", "G140_G9995", "2000");
}

TEST(CifSchedules, GifiBalanceSheetAndIncomeStatements) {
  ScheduleReturn r;
  keyBalanceSheet(r);
  keyIncomeStatements(r);
  r.calc->fullCalculation();
  r.calc->executePageFunctions();
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(r, {"100"}, true), expectedRecords("gifi_balance_sheet.cor"));
  EXPECT_EQ(formRecords(r, {"125", "140"}, true), expectedRecords("gifi_income_statements.cor"));
}

// One farming statement: grain revenue of 5,000 and no expenses, current
// income taxes of 1,000. The farm totals are filed in place of total revenue
// and total expenses (no line 8299 or 9368); the statement is not numbered;
// the summary files no form number of its own, so its lines follow form 125,
// with line 9970 left at 0 (the statement carries its own) and net income
// after taxes 5,000 - 1,000.
TEST(CifSchedules, GifiOneFarmingStatement) {
  ScheduleReturn r;
  r.amount("G9659", "G9659_9371", "5000");
  r.amount("G140", "G140_G9990", "1000");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(r, {"125", "140"}, true), expectedRecords("gifi_one_farming_statement.cor"));
  for (const std::string& record : formRecords(r, {"125"})) {
    EXPECT_FALSE(record.starts_with("125|8299|") || record.starts_with("125|9368|")) << record;
  }
}

// Every schedule form in the return, nothing keyed: no line of Schedules 7 to
// 12, the Schedule 8 supplement or the GIFI summary is filed.
TEST(CifSchedules, SchedulesWithoutDataWriteNothing) {
  ScheduleReturn r;
  r.calc->fullCalculation();
  r.calc->executePageFunctions();
  r.calc->fullCalculation();
  ASSERT_NE(r.doc.findPage("S11"), nullptr);
  EXPECT_EQ(formRecords(r, {"007", "008", "009", "010", "011", "012", "140"}), std::vector<std::string>{});
}

// Nine class 10 workchart classes with an opening UCC of 10,000 each and
// nothing else: CCA at 30 % is 3,000 and the closing UCC 7,000 per class;
// the rate is filed as the fraction "0.30". The schedule takes two copies, so
// its class rows are filed in two passes: eight from the first copy, then the
// first row of the second. Lines 101 and 105 are answered no (2); the
// corporation keeps the whole immediate expensing limit of 1,500,000 (line
// 125), so the allocation rows are not reported.
TEST(CifSchedules, ScheduleEightFilesItsClassesCopyByCopy) {
  ScheduleReturn r;
  r.calc->loadForm("S8Workchart");
  r.calc->setCopyCount("S8Workchart", 9);
  for (int copy = 0; copy < 9; ++copy) {
    r.textAt("S8Workchart", "SW8_CCAClass", copy, "10");
    r.amountAt("S8Workchart", "S8W_FedUCCOpen", copy, "10000");
  }
  r.calc->fullCalculation();
  r.calc->executePageFunctions();
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(r, {"008"}), expectedRecords("s8_nine_classes.cor"));
}

// The row lines of Schedule 7 (partnership, member and corporation rows), in order.
std::vector<std::string> scheduleSevenRows(CifReturn& r) {
  return recordsOnLines(r, "007", {"200", "300", "310", "311", "315", "320", "325", "330", "335", "336",
                                   "340", "405", "406", "410", "411", "412", "415", "416", "420", "425",
                                   "426", "430", "435", "436", "440", "600", "610", "620"});
}

// Schedule 7's rows as its pages hold them, keyed as values: two copies of
// page 2 (two partnerships on the first, one on the second; a third row of
// the first with amounts but no name is not filed), one member the business
// limit is assigned to and one that assigns it (in row 5, which tests the
// name the page cuts to 40 characters), and four corporations assigning
// business limit on page 4 in rows 1, 3, 4 and 5: filed in the order 1, 5, 4;
// row 3 is not filed.
TEST(CifSchedules, ScheduleSevenFilesItsRowsCopyByCopy) {
  ScheduleReturn r;
  r.amount("G8299", "G8299_8090", "2000");  // investment revenue of a private corporation keeps Schedule 7 in
  r.calc->setCopyCount("S7_2", 2);
  r.flagAt("S7", "IncludeT2S7", 0, true);
  struct Field {
    const char* page;
    const char* field;
    int copy;
    const char* value;
  };
  // clang-format off
  const std::vector<Field> amounts = {
    {"S7_2", "S7_2_9", 0, "250000"},   {"S7_2", "S7_2_39", 0, "250000"}, {"S7_2", "S7_2_41", 0, "125000"},
    {"S7_2", "S7_2_43", 0, "125000"},
    {"S7_2", "S7_2_15", 0, "100000"},  {"S7_2", "S7_Line311_2", 0, "10000"}, {"S7_2", "S7_2_44", 0, "3000"},
    {"S7_2", "S7_2_45", 0, "113000"},  {"S7_2", "S7_2_47", 0, "62671"},   {"S7_2", "S7_2_49", 0, "52671"},
    {"S7_2", "S7_2_21", 0, "999"},
    {"S7_2", "S7_2_9", 1, "40000"},    {"S7_2", "S7_2_39", 1, "40000"},
    {"S7_3", "S7_Line415_1", 0, "2025.001"}, {"S7_3", "S7_Line416_1", 0, "2025.365"}, {"S7_3", "S7Line420_1", 0, "20000"},
    {"S7_3", "S7_Line435_5", 0, "2025.001"}, {"S7_3", "S7_Line436_5", 0, "2025.183"}, {"S7_3", "S7Line440_5", 0, "10000"},
    {"S7_4", "S7Line610_1", 0, "50000"}, {"S7_4", "S7Line620_1", 0, "7000"},
    {"S7_4", "S7Line610_3", 0, "70000"}, {"S7_4", "S7Line620_3", 0, "8000"},
    {"S7_4", "S7Line610_4", 0, "60000"}, {"S7_4", "S7Line620_4", 0, "5000"},
    {"S7_4", "S7Line610_5", 0, "80000"}, {"S7_4", "S7Line620_5", 0, "9000"},
  };
  const std::vector<Field> texts = {
    {"S7_2", "RepPartnership1", 0, "Alder Street LP"}, {"S7_2", "RepPartnership2", 0, "Birch Road Partners"},
    {"S7_2", "RepPartnership1", 1, "Cedar Lane LP"},
    {"S7_3", "RepS7_Line405_1", 0, "Alder Street LP"}, {"S7_3", "RepS7_Line406_1", 0, "Tremblay Holdings Inc."},
    {"S7_3", "S7_Line410rep_1", 0, "987654321RC0001"},
    {"S7_3", "S7_Line425_5", 0, "Birch Road Partners"}, {"S7_3", "RepS7_Line425_5", 0, "Birch Road Partners"},
    {"S7_3", "RepS7_Line426_5", 0, "Maple Leaf Widgets Inc."}, {"S7_3", "S7_Line430rep_5", 0, "123456782RC0001"},
    {"S7_4", "S7Line600_1", 0, "111111118 RC 0001"}, {"S7_4", "S7Line600rep_1", 0, "111111118RC0001"},
    {"S7_4", "S7Line600_3", 0, "222222226 RC 0001"}, {"S7_4", "S7Line600rep_3", 0, "222222226RC0001"},
    {"S7_4", "S7Line600_4", 0, "333333335 RC 0001"}, {"S7_4", "S7Line600rep_4", 0, "333333335RC0001"},
    {"S7_4", "S7Line600_5", 0, "444444442 RC 0001"}, {"S7_4", "S7Line600rep_5", 0, "444444442RC0001"},
  };
  // clang-format on
  for (const Field& f : amounts) r.amountAt(f.page, f.field, f.copy, f.value);
  for (const Field& f : texts) r.textAt(f.page, f.field, f.copy, f.value);
  r.calc->fullCalculation();
  EXPECT_EQ(scheduleSevenRows(r), expectedRecords("s7_partnership_rows.cor"));
  const std::vector<std::string> records = formRecords(r, {"007"});
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records[0], "007|007||1");
  EXPECT_EQ(records[1], "007|T3||007*55*1");
  EXPECT_EQ(records[2], "007|AIIC*55*1||1");
}

// Schedule 9 with the workchart's corporations keyed as values in rows 1 and
// 3 (row 2 blank: skipped, rows keep their numbers): a Canadian parent with
// its business number (joined to the name on line BZ and filed on line 300)
// and an associated corporation without one. The page brings the percentages
// to five decimals; the country of residence (line 200) is left blank for a
// Canadian corporation (code "0").
TEST(CifSchedules, ScheduleNineFilesItsNamedRows) {
  ScheduleReturn r;
  r.textAt("S9", "Related11", 0, "Spruce Holdings Ltd.");
  r.textAt("S9", "Related12", 0, "0");
  r.textAt("S9", "Related13", 0, "123456782 RC 0001");
  r.textAt("S9", "Related14", 0, "1");
  r.amountAt("S9", "Related15", 0, "1000");
  r.amountAt("S9", "Related16", 0, "60");
  r.amountAt("S9", "Related19", 0, "100000");
  r.textAt("S9", "Related31", 0, "Willow Enterprises Inc.");
  r.textAt("S9", "Related32", 0, "0");
  r.textAt("S9", "Related34", 0, "3");
  r.amountAt("S9", "Related36", 0, "25.5");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(r, {"009"}), expectedRecords("s9_two_corporations.cor"));
}

// Classes 8 and 13 with opening balances and class 43.1 with 50,000 of
// additions: the class rows carry the rates 20 % and 30 % as fractions and
// "NA" for class 13, which has none. The corporation keeps 60 % of the
// immediate expensing limit and allocates 40 % to an associated corporation
// keyed in row 2 (row 1, the corporation itself, lacks its number here and is
// not filed). The supplement of class 43.1, Schedule 8's second class, files
// its rows 1 and 3, which have a share; row 2 is blank.
TEST(CifSchedules, ScheduleEightAllocationRatesAndSupplement) {
  ScheduleReturn r;
  r.calc->loadForm("S8Workchart");
  r.calc->setCopyCount("S8Workchart", 3);
  r.textAt("S8Workchart", "SW8_CCAClass", 0, "8");
  r.amountAt("S8Workchart", "S8W_FedUCCOpen", 0, "1000");
  r.textAt("S8Workchart", "SW8_CCAClass", 1, "43.1");
  r.amountAt("S8Workchart", "S8W_FedAcqCost", 1, "50000");
  r.amountAt("S8Workchart", "S8W_FedAcqDate", 1, "2025.100");
  r.textAt("S8Workchart", "SW8_CCAClass", 2, "13");
  r.amountAt("S8Workchart", "S8W_FedUCCOpen", 2, "5000");
  r.calc->fullCalculation();
  r.calc->executePageFunctions();
  r.calc->fullCalculation();
  r.amount("T2_1", "S8LimitPercent", "0.6");
  r.textAt("S8_0", "S8Line115_1", 0, "");
  r.textAt("S8_0", "S8Line110_2", 0, "Spruce Holdings Ltd.");
  r.textAt("S8_0", "S8Line115_2", 0, "123456782RC0001");
  r.amountAt("S8_0", "S8Line120_2", 0, "0.4");
  r.textAt("S8Sup", "S8Line3011", 0, "07");
  r.textAt("S8Sup", "S8Line3021", 0, "ON");
  r.amountAt("S8Sup", "S8Line3031", 0, "0.6");
  r.textAt("S8Sup", "S8Line3013", 0, "04");
  r.textAt("S8Sup", "S8Line3023", 0, "AB");
  r.amountAt("S8Sup", "S8Line3033", 0, "0.4");
  r.calc->fullCalculation();
  const std::set<std::string> lines = {"EPOPRowValid1", "EPOPRowValid2", "110", "115", "120", "200",
                                       "212", "300", "301", "302", "303"};
  EXPECT_EQ(recordsOnLines(r, "008", lines), expectedRecords("s8_supplement_and_allocation.cor"));
}

// A foreign resource expense row keyed in row 2 of page 6's tables (country
// "US"; 10,000 + 2,000 + 0 - 1,000 - 3,000 leaves a balance of 8,000; 500 on
// line 630): Schedule 12 is filed whole, its empty row 1 too (flag 0), and the
// page's hidden row fields carry row 2.
TEST(CifSchedules, ScheduleTwelveFilesEveryRowOfItsTables) {
  ScheduleReturn r;
  r.textAt("SCH12_6", "S12Line6012", 0, "US");
  r.amountAt("SCH12_6", "S12Line6002", 0, "10000");
  r.amountAt("SCH12_6", "S12Line6102", 0, "2000");
  r.amountAt("SCH12_6", "S12Line6152", 0, "1000");
  r.amountAt("SCH12_6", "S12Line6202", 0, "3000");
  r.amountAt("SCH12_6", "S12Line6302", 0, "500");
  r.calc->fullCalculation();
  const std::vector<std::string> records = formRecords(r, {"012"});
  ASSERT_EQ(records.size(), 313u);
  EXPECT_EQ(records.front(), "012|012||1");
  const auto firstRow = std::find(records.begin(), records.end(), "012|FEDERE*55|1|0");
  ASSERT_NE(firstRow, records.end());
  EXPECT_EQ(std::vector<std::string>(firstRow, firstRow + 20), expectedRecords("s12_foreign_row.cor"));
}

}  // namespace cif_schedules_filing_tests
