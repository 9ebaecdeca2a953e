// The CIF filing text of returns with Schedules 7 to 12 and the GIFI
// statements filled, compared form by form with hand-worked expected texts:
// a schedule without data writes nothing, and a schedule of several copies
// writes its rows copy by copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cif_schedule_fixture.h"

namespace cif_schedules_filing_tests {

using sabrenix::cif_testing::CifReturn;

// One record of a form as "FORM|LINE|SEQUENCE|VALUE", in filing order.
std::vector<std::string> formRecords(CifReturn& r, std::string_view form) {
  const zorlith::CifFiling filing = r.filing();
  for (const zorlith::CifProblem& problem : filing.problems) ADD_FAILURE() << problem.node << ": " << problem.reason;
  std::vector<std::string> out;
  if (!filing.text) return out;
  std::istringstream text(*filing.text);
  const std::string prefix = std::string(form) + "|";
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with(prefix)) out.push_back(line);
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
  EXPECT_EQ(formRecords(r, "011"), expectedRecords("s11_two_copies.cor"));
}

}  // namespace cif_schedules_filing_tests
