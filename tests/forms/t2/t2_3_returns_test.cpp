// T2 pages 2 and 3 on whole returns a preparer would recognise: the answers
// and schedules each return gets, and its net and taxable income.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "t2_2_3_fixture.h"

namespace sabrenix {
namespace {

using t2_23_testing::dec;
using t2_23_testing::Entry;

struct ReturnCase {
  const char* name;
  const char* companyType;
  std::vector<Entry> entries;
  const char* line300;
  const char* line360;
  const char* netIncomeBeforeLosses;
  std::vector<const char*> yesAnswers;  // "Page.Element" answers that must be yes
  std::vector<const char*> noAnswers;
  std::vector<const char*> formsHeld;
  std::vector<const char*> formsNotHeld;
};

// An answer named "Page.Element".
bool answerOf(const t2_23_testing::T2PagesReturn& r, std::string_view answer) {
  const std::size_t dot = answer.find('.');
  return r.flag(answer.substr(0, dot), answer.substr(dot + 1));
}

// clang-format off
const ReturnCase kReturns[] = {
  { "CCPC, calendar year, Ontario", "1",
    // T2 page 4 first: its answer is a source the page functions follow as soon as it is keyed.
    {{"T2_4", "CCPCAllYear", "1"}, {"S1", "IncludeT2S1", "1"}, {"S1", "NetIncome", "250000"},
     {"S2", "IncludeT2S2", "1"}, {"S2", "Charities", "5000"}, {"S2_S", "CYCharities", "5000"},
     {"S3A", "IncludeT2S3", "1"}, {"S3A", "S3Line1C", "10000"}, {"S3B", "IncludeT2S3B", "1"},
     {"S4", "IncludeT2S4", "1"}, {"SCH4_2", "S4Line130", "20000"},
     {"S5", "IncludeT2S5", "1"}, {"S7", "IncludeT2S7", "1"},
     {"S8", "IncludeT2S8", "1"}, {"S9", "IncludeT2S9", "1"}, {"S50", "IncludeT2S50", "1"}},
    // B = 5,000 + 10,000 + 20,000; before losses only the donations and dividends come off.
    "250000", "215000", "235000",
    {"T2_2.T2_2_1", "T2_2.T2_2_44", "T2_2.T2_2_49", "T2_2.T2_2_52", "T2_2.T2_2_55", "T2_2.T2_2_58", "T2_2.T2_2_61",
     "T2_2.T2_2_67", "T2_2.T2_2_70", "T2_2.T2_2_68", "T2_3.T2_3_87"},
    {"T2_2.T2_2_12", "T2_2.T2_2_34", "T2_2.Line220", "T2_2.T2_2_103", "T2_3.Line259"},
    {"S1", "S2", "S3A", "S4", "S5", "S7", "S9", "S50", "DonationsWorkchart"},
    {"S19", "S25", "T1135", "S54", "SCH33"} },

  { "short first year after incorporation", "1",
    {{"S1", "IncludeT2S1", "1"}, {"S1", "NetIncome", "18500.75"}, {"T2_4", "CCPCAllYear", "1"},
     {"ID", "T2_3_46", "1"}},
    // No deductions: taxable income is net income in whole dollars.
    "18500.75", "18501", "18500.75",
    {"T2_2.T2_2_49", "T2_3.sanRadio46"},
    {"T2_2.T2_2_58", "T2_2.T2_2_67", "T2_3.T2_3_87", "T2_3.sanRadio47"},
    {"S1"},
    {"S4", "S7", "DonationsWorkchart"} },

  { "non-resident corporation with a branch in Canada", "4",
    {{"S1", "IncludeT2S1", "1"}, {"S1", "NetIncome", "400000"}, {"S20", "IncludeT2S20", "1"},
     {"S21", "IncludeT2S21", "1"}, {"S21_3", "Addition1105", "12000.40"},
     {"SCH33_2", "S33Line790", "15000000"}},
    // Line 355 is added to amount C: 400,000 + 12,000.40 in whole dollars.
    "400000", "412000", "400000",
    {"T2_2.Line220", "T2_2.T2_2_90", "T2_2.T2_2_91", "T2_2.T2_2_103", "T2_2.T2_2_106"},
    {"T2_2.T2_2_61", "T2_2.T2_2_67", "T2_3.T2_3_87"},
    {"S1", "S21", "SCH33"},
    {"S5", "S7"} },

  { "corporation exempt under 149(1)", "4",
    {},
    "0", "0", "0",
    {},
    {"T2_2.T2_2_1", "T2_2.T2_2_49", "T2_2.T2_2_52", "T2_2.T2_2_58", "T2_2.T2_2_61", "T2_2.T2_2_67", "T2_3.T2_3_87",
     "T2_3.Line259", "T2_3.Line266"},
    {},
    {"S1", "S2", "S4", "S5", "S7", "S9", "T1135", "DonationsWorkchart"} },
};
// clang-format on

TEST(T2PagesOnWholeReturns, AnswersSchedulesAndTaxableIncome) {
  for (const ReturnCase& row : kReturns) {
    SCOPED_TRACE(row.name);
    t2_23_testing::T2PagesReturn r;
    r.loadT2Pages({"T2_2", "T2_3"});
    r.catalogue({"S1", "S2", "S3A", "S4", "S5", "S7", "S9", "S19", "S21", "S25", "S50", "S54", "T1135",
                 "DonationsWorkchart"});
    r.package.addForm("SCH33", {"SCH33"});
    r.package.setPageNumber(110, "SCH33");
    r.doc.setSystemValue("CompanyType", morvane::Value(dec(row.companyType)));
    for (const Entry& entry : row.entries) {
      if (!r.holds(entry.page) && r.doc.findPage(entry.page) == nullptr) r.loadStandIns({entry.page});
      r.key(entry.page, entry.field, entry.amount);
    }
    r.calculate();

    EXPECT_EQ(r.amount("T2_3", "Line300"), dec(row.line300));
    EXPECT_EQ(r.amount("T2_3", "Line360"), dec(row.line360));
    EXPECT_EQ(r.amount("T2_3", "TaxableIncome"), dec(row.line360));
    EXPECT_EQ(r.amount("T2_3", "NIPreLosses"), dec(row.netIncomeBeforeLosses));
    for (const char* answer : row.yesAnswers) EXPECT_TRUE(answerOf(r, answer)) << answer;
    for (const char* answer : row.noAnswers) EXPECT_FALSE(answerOf(r, answer)) << answer;
    for (const char* form : row.formsHeld) EXPECT_TRUE(r.holds(form)) << form;
    for (const char* form : row.formsNotHeld) EXPECT_FALSE(r.holds(form)) << form;
    // Both pages print on every return.
    EXPECT_TRUE(r.flag("T2_2", "T2_2_131"));
    EXPECT_TRUE(r.flag("T2_3", "T2_3_82"));
  }
}

}  // namespace
}  // namespace sabrenix
