// The Manitoba and Saskatchewan blocks of Schedule 5 Part 2 worked by hand:
// tax before credits less the non-refundable credits with a floor, the
// refundable credits, the Saskatchewan political contribution credit by its
// three tiers, and the certificate condition of the rental housing credit.
#include <gtest/gtest.h>

#include <vector>

#include "s5_provincial_tax_fixture.h"

namespace s5_manitoba_saskatchewan_tests {

using s5_provincial_tax_fixture::ProvincialReturn;
using sabrenix::testing::Entry;
using sabrenix::testing::Expected;

constexpr int kManitoba = 6;
constexpr int kMultiple = 12;

struct Case {
  const char* name;
  std::vector<Entry> entries;
  std::vector<Expected> expected;
};

void runCases(int province, const std::vector<Case>& cases) {
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    ProvincialReturn r(province);
    r.key(row.entries);
    r.calculate();
    r.expect(row.expected);
  }
}

TEST(ScheduleFiveManitobaSaskatchewan, NetTaxOfEachProvince) {
  runCases(kMultiple, {
    // Manitoba 12,000 less credits of 500 + 300 + 200 = 11,000, less
    // refundable credits of 1,000 + 250 = 9,750; Saskatchewan 6,000 less
    // 1,000 and 2,000 = 3,000. Together 12,750 on line 255.
    {"both provinces with credits",
     {{"S383", "MBTax383", "12000"}, {"FTC_NB", "ManClaim", "500"}, {"S381_2", "S381Line160", "300"},
      {"S5_5", "S5Line606", "200"}, {"S5_5", "S5Line620", "1000"}, {"S381_2", "S381Line125", "250"},
      {"S411_3", "SKTax411", "6000"}, {"FTC_NB", "SaskClaim", "1000"}, {"S404", "S404_LineN", "2000"}},
     {{"S5_5", "S5Line230", "12000"}, {"S5_5", "S5_5_10", "1000"}, {"S5_5", "S5LineC7", "11000"},
      {"S5_5", "S5LineD7", "1250"}, {"S5_5", "S5Line234", "9750"}, {"S5_5", "MBFTCLimit", "12000"},
      {"S5_5", "S5Line235", "6000"}, {"S5_5", "S5_5_36", "3000"}, {"S5_5", "S5LineC8", "3000"},
      {"S5_5", "S5Line239", "3000"}, {"S5_5", "SkTaxOtherwise", "3000"}, {"S5_5", "SKFTCLimit", "6000"},
      {"S5_5", "ProvTaxd", "12750"}, {"S5_5", "IncludeS5MBSK", "1"}, {"S5", "S5Line255", "12750"}}},
    // Credits above the tax floor 6B at nil; refundable credits then make
    // line 234 a refund of 400, and line 328 stays nil.
    {"credits above the Manitoba tax",
     {{"S383", "MBTax383", "1000"}, {"S5_5", "S5Line608", "1500"}, {"S5_5", "S5Line329", "300"},
      {"S5_5", "S5Line327", "100"}},
     {{"S5_5", "S5LineC7", "0"}, {"S5_5", "S5LineD7", "400"}, {"S5_5", "S5Line234", "-400"},
      {"S5_5", "S5Line328", "0"}, {"S5_5", "ProvTaxd", "-400"}, {"S5_5", "S5_5_49", "0"}}},
    {"exempt corporation",
     {{"ID", "ExemptCorporation", "1"}, {"S383", "MBTax383", "1000"}, {"S411_3", "SKTax411", "1000"}},
     {{"S5_5", "S5Line230", "0"}, {"S5_5", "S5Line235", "0"}, {"S5_5", "S5LineC7", "0"},
      {"S5_5", "S5LineC8", "0"}, {"S5_5", "IncludeS5MBSK", "0"}}},
  });
}

// 75 % up to 300, then 50 % of contributions above 400 up to 175, then a
// third above 750 up to 175: at most 650, reached at 1,275.
TEST(ScheduleFiveManitobaSaskatchewan, SaskatchewanPoliticalContributionCredit) {
  struct Row {
    const char* contributions;
    const char* credit;
  };
  const Row rows[] = {{"0", "0"},     {"200", "150"},    {"400", "300"},  {"500", "350"},
                      {"750", "475"}, {"1000", "558.33"}, {"1275", "650"}, {"2000", "650"}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.contributions);
    ProvincialReturn r(kMultiple);
    r.key({{"S411_3", "SKTax411", "100"}, {"S5_5", "S5Line890", row.contributions}});
    r.calculate();
    r.expect({{"S5_5", "S5Line624", row.credit}});
  }
  // The credit is not limited by the tax on this page, but 7B is floored.
  ProvincialReturn r(kMultiple);
  r.key({{"S411_3", "SKTax411", "100"}, {"S5_5", "S5Line890", "1000"}});
  r.calculate();
  r.expect({{"S5_5", "S5_5_36", "558.33"}, {"S5_5", "S5LineC8", "0"}, {"S5_5", "SkTaxOtherwise", "0"}});
}

TEST(ScheduleFiveManitobaSaskatchewan, RentalHousingCertificateCondition) {
  ProvincialReturn r(kManitoba);
  r.key({{"S5_5", "S5Line329", "500"}});
  r.calculate();
  r.expect({{"S5_5", "MB_RentalHousingCertificate", "1"}});
  r.calc.setValue("S5_5", "S5Line887", 0, morvane::Value("MB-123"));
  r.calculate();
  r.expect({{"S5_5", "MB_RentalHousingCertificate", "0"}});
}

}  // namespace s5_manitoba_saskatchewan_tests
