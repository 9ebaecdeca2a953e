// The CIF filing text of schedules 1 to 6 worked by hand: each schedule's
// records compared with an expected file, the rows and copies a schedule
// writes, and schedules with nothing to file writing nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../federal/s3_fixture.h"
#include "cif_fixture.h"

namespace cif_schedule_tests {

using sabrenix::cif_testing::CifReturn;
using sabrenix::cif_testing::expectedFile;

/// The records of one form ("001|...") of a filing text, in order; only
/// those whose line is listed when `lines` is not empty.
std::string formRecords(const zorlith::CifFiling& filing, std::string_view form,
                        const std::vector<std::string>& lines = {}) {
  std::string out;
  if (!filing.text) return out;
  std::istringstream text(*filing.text);
  const std::string prefix = std::string(form) + "|";
  for (std::string record; std::getline(text, record);) {
    if (!record.starts_with(prefix)) continue;
    const std::string line = record.substr(prefix.size(), record.find('|', prefix.size()) - prefix.size());
    if (!lines.empty() && std::find(lines.begin(), lines.end(), line) == lines.end()) continue;
    out += record + "\n";
  }
  return out;
}

zorlith::CifFiling fileReturn(CifReturn& r) {
  zorlith::CifFiling filing = r.filing();
  EXPECT_TRUE(filing.problems.empty());
  return filing;
}

// An other addition in row 2 ($1,200 of club dues) and an other deduction
// in row 2 ($800): the rows with an amount are written, the others not, and
// line 296 is written with them.
TEST(CifSchedules, ScheduleOneWritesItsOtherAdditionAndDeductionRows) {
  CifReturn r;
  r.amount("S1", "NetEarnings", "145000");
  r.amount("S1", "S1Line104", "5000");
  r.amount("S1_2", "S1Line291", "1200");
  r.text("S1_2", "S1Line601", "Club dues");
  r.amount("S1_3", "S1Line391", "800");
  r.text("S1_3", "S1Line701", "Insurance recovery");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(fileReturn(r), "001"), expectedFile("s1_other_rows.cor"));
}

// Non-compliant short-term rental expenses of $3,000: the row's fixed
// description is longer than its line holds; the return is still filed, the
// description cut to the line's 60 characters.
TEST(CifSchedules, ScheduleOneFilesTheRentalExpensesRowWithItsDescriptionCutToTheLine) {
  CifReturn r;
  r.amount("S1", "NetEarnings", "145000");
  r.amount("S1_2", "S1Line295NCExp", "3000");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(fileReturn(r), "001", {"605", "295"}),
            "001|605|1|Non - compliant short - term rentals expenses deducted from \n"
            "001|295||3000\n");
}

// Opening donations of $2,000 and $3,000 given this year, $1,500 claimed:
// every line of the schedule is written, zeros included.
TEST(CifSchedules, ScheduleTwoWritesEveryLineOfItsThreeGroups) {
  CifReturn r;
  r.calc->loadForm("S2");
  r.amount("S2", "S2Line240", "2000");
  r.amount("S2", "S2Line210", "3000");
  r.amount("S2_2", "S2_25", "1500");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(fileReturn(r), "002"), expectedFile("s2_donations.cor"));
}

// Schedules held with nothing in them write no record at all.
TEST(CifSchedules, SchedulesWithNothingToFileWriteNothing) {
  CifReturn r;
  r.flag("T2_2", "T2_2_64", true);  // keeps the empty Schedule 6 in the return
  for (const char* form : {"S2", "S3A", "S4", "S5", "S6"}) r.calc->loadForm(form);
  r.calc->fullCalculation();
  // Schedules 2 and 3 leave an empty return; 4, 5 and 6 stay, empty.
  for (const char* page : {"S4", "S5", "S6"}) ASSERT_NE(r.doc.findPage(page), nullptr) << page;
  const zorlith::CifFiling filing = fileReturn(r);
  ASSERT_TRUE(filing.text.has_value());
  for (const char* form : {"001", "002", "003", "004", "005", "006"}) {
    EXPECT_EQ(formRecords(filing, form), "") << form;
  }
}

// Ten dividend payers take two copies of the first page of Schedule 3: the
// dividends received are written once per copy, copy 0 first, the rows of
// each copy numbered on from the copy before.
TEST(CifSchedules, ScheduleThreeWritesOneGroupPerCopyInCopyOrder) {
  s3_fixture::DividendsReturn r;
  std::string sequence;
  for (int row = 1; row <= 10; ++row) {
    const std::string n = std::to_string(row);
    r.keyText("NonConnectedDividends_1", "NonConnectedName" + n, ("Payer " + n).c_str());
    r.key("NonConnectedDividends_1", "NonConnectedRcvd" + n, std::to_string(100 * row).c_str());
    r.key("NonConnectedDividends_1", "NonConnectedValidRow" + n, "1");
    sequence += "00:" + std::string(row < 10 ? "0" : "") + n + ",";
  }
  r.keyText("NonConnectedDividends_1", "NCDValidRowSeq", sequence.c_str());
  r.settle();
  ASSERT_EQ(r.copies("S3A"), 2);
  const zorlith::CifFiling filing = zorlith::T2CIFData(r.calc.services(), r.registry).dotCorString();
  EXPECT_TRUE(filing.problems.empty());
  EXPECT_EQ(formRecords(filing, "003", {"003", "T3", "DRTY*55", "200", "205", "210"}),
            expectedFile("s3_two_copies.cor"));
}

// Dividends paid: $10,000 to one connected corporation (of which $4,000
// eligible), its business number entered with blanks, and $5,000 to others
// (of which $1,000 eligible): 15,000 qualify for a refund, 5,000 of them
// eligible and 10,000 not; the recipient row is written with its number
// closed up.
TEST(CifSchedules, ScheduleThreeWritesTheDividendsPaid) {
  s3_fixture::DividendsReturn r;
  r.keyText("S3B", "Payee1", "Holdco");
  r.keyText("S3B", "PayeeBN1", "046454286 RC 0001");
  r.key("S3B", "S3B_34", "2025.365");
  r.key("S3B", "S3B_35", "10000");
  r.key("S3B", "S3B_36", "4000");
  r.key({{"S3B", "S3Line450", "5000"}, {"S3B", "S3Line450a", "1000"}});
  r.settle();
  const zorlith::CifFiling filing = zorlith::T2CIFData(r.calc.services(), r.registry).dotCorString();
  EXPECT_TRUE(filing.problems.empty());
  EXPECT_EQ(formRecords(filing, "003",
                        {"TDPYDR*55", "400", "410", "420", "430", "440", "TTDP*55*1", "450", "455", "460", "465",
                         "470"}),
            expectedFile("s3_dividends_paid.cor"));
}

// A limited partnership account entered with a blank ("LP 0042"): its row
// is written once in each of the three tables, copy 0 of the page, with the
// account's blanks removed. Share of the loss 10,000, at-risk amount 6,000
// less 1,000 of credits: 5,000 of limited partnership loss on line 620.
TEST(CifSchedules, ScheduleFourWritesThePartnershipRowInEachTable) {
  CifReturn r;
  r.calc->loadForm("S4");
  r.text("Sch4_6", "LossPartner1", "LP 0042");
  r.amount("Sch4_6", "S4_4_6", "2025.365");
  r.amount("Sch4_6", "S4_4_7", "10000");
  r.amount("Sch4_6", "S4_4_8", "6000");
  r.amount("Sch4_6", "S4_4_9", "1000");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(fileReturn(r), "004", {"004", "600", "602", "604", "606", "608", "620", "630", "660"}),
            expectedFile("s4_partnership_loss.cor"));
}

// Ontario alone ticked, with its salaries and gross revenue, for a resident
// corporation with establishments in several jurisdictions: regulation 402
// on lines HT and 100, every section flag set, the other boxes written NO.
TEST(CifSchedules, ScheduleFiveWritesTheJurisdictionLines) {
  CifReturn r;
  r.system("Province", "12");
  r.calc->loadForm("S5");
  r.flag("S5", "S5Line013", true);
  r.amount("S5", "S5Line113", "50000");
  r.amount("S5", "S5Line153", "200000");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(fileReturn(r), "005",
                        {"T3*005*55", "HT", "100", "JURISD*55*1", "003", "013", "TSWPJ*55*1", "113", "129",
                         "GRAJ*55*1", "153", "169"}),
            expectedFile("s5_ontario.cor"));
}

// Two business investment losses entered: the first ($500 of proceeds,
// $2,000 of cost and $100 of outlays) loses $1,600 and is written; the
// second sells at a gain, loses nothing and is left out.
TEST(CifSchedules, ScheduleSixWritesOnlyTheRowsThatLose) {
  CifReturn r;
  r.flag("T2_2", "T2_2_64", true);  // dispositions reported: the return keeps Schedule 6
  r.calc->loadForm("S6");
  r.text("S6_3", "ABILName1", "Small Co");
  r.flag("S6_3", "ABILShares1", true);
  r.amount("S6_3", "ABILDate1", "2020.100");
  r.amount("S6_3", "ABILProceeds1", "500");
  r.amount("S6_3", "ABILCost1", "2000");
  r.amount("S6_3", "ABILExpense1", "100");
  r.text("S6_3", "ABILName2", "Gain Co");
  r.amount("S6_3", "ABILProceeds2", "3000");
  r.amount("S6_3", "ABILCost2", "1000");
  r.calc->fullCalculation();
  EXPECT_EQ(formRecords(fileReturn(r), "006", {"006", "900", "905", "910", "920", "930", "940", "950"}),
            expectedFile("s6_business_investment_loss.cor"));
}

}  // namespace cif_schedule_tests
