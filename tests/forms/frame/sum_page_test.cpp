// The tax summary page: the identification labels and the eighteen amount
// rows copied from their source pages, on a return of stand-in pages.
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using morvane::Value;

class SumPage : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* source : {"S1", "T2_3", "T2_4", "T2_5", "T2_7", "T2_8", "S3B", "S3_2", "S21", "S31_14"}) {
      r.loadSource(source);
    }
    r.calc.loadForm("Comp5", {"Sum"});
  }
  testing::FrameReturn r;
};

TEST_F(SumPage, EachRowCopiesItsSourceUnchanged) {
  struct Row {
    const char* field;
    const char* sourcePage;
    const char* sourceField;
    const char* amount;
  };
  // Signs and decimals are kept: no rounding, no floor at zero.
  // clang-format off
  const Row rows[] = {
    { "Sum_2",       "S1",     "GrossRevenue",  "1250000.75"  },
    { "Sum_4",       "S1",     "NetEarnings",   "-48200.10"   },
    { "Sum_8",       "T2_3",   "TaxableIncome", "310500"      },
    { "seeCalc1056", "S1",     "S1Line112",     "2500"        },
    { "Sum_10",      "T2_4",   "Line400",       "300000"      },
    { "seeCalc1069", "S3B",    "S3Line460",     "15000"       },
    { "seeCalc1068", "T2_7",   "Line550",       "117990"      },
    { "seeCalc1067", "T2_4",   "Line430",       "57000"       },
    { "seeCalc1059", "S31_14", "S31LineB6",     "4321.09"     },
    { "seeCalc1058", "T2_5",   "GTRCLineL",     "1365"        },
    { "seeCalc1057", "T2_5",   "GTRLineV",      "0.005"       },
    { "seeCalc1066", "T2_7",   "Pt1TaxPayable", "28110.55"    },
    { "seeCalc1063", "S3_2",   "PtIVTax",       "3833.33"     },
    { "seeCalc1062", "T2_8",   "Line710",       "12"          },
    { "seeCalc1065", "T2_8",   "Line780",       "-7.5"        },
    { "seeCalc1061", "T2_8",   "Line760",       "35000"       },
    { "seeCalc1064", "T2_8",   "Line784",       "5000"        },
  };
  // clang-format on
  for (const Row& row : rows) r.key(row.sourcePage, row.sourceField, row.amount);
  r.calc.fullCalculation();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field);
    const Decimal copied = r.amount("Sum", row.field);
    EXPECT_EQ(copied, *Decimal::parse(row.amount));
  }
}

TEST_F(SumPage, TheForeignTaxCreditAddsBothScheduleTwentyOneTotals) {
  struct Row {
    const char* name;
    const char* nonBusiness;
    const char* business;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    { "both filled",          "1200.40", "800.10", "2000.50" },
    { "non-business only",    "1200.40", "0",      "1200.40" },
    { "business only",        "0",       "800.10", "800.10"  },
    { "a credit offsets",     "-100",    "250",    "150"     },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.key("S21", "FFNBITC", row.nonBusiness);
    r.key("S21", "FFBITC", row.business);
    r.calc.fullCalculation();
    EXPECT_EQ(r.amount("Sum", "seeCalc1060"), *Decimal::parse(row.expected));
  }
}

TEST_F(SumPage, AmountsOfPagesNotInTheReturnReadAsZero) {
  ASSERT_TRUE(r.calc.removeForm("S21"));
  ASSERT_TRUE(r.calc.removeForm("T2_8"));
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("Sum", "seeCalc1060"), Decimal::zero());
  EXPECT_EQ(r.amount("Sum", "seeCalc1064"), Decimal::zero());
}

TEST_F(SumPage, IdentificationLabelsShowTheCorporation) {
  const std::string longName = "Northern Lights Precision Manufacturing and Industrial Supply Cooperative of "
                               "Greater Yellowknife Limited";
  ASSERT_EQ(longName.size(), 104u);
  r.doc.setSystemValue("CompanyName", Value(longName));
  r.doc.setSystemValue("BN", Value("123456789RC0001"));
  r.doc.setSystemValue("FYStart", Value(*Decimal::parse("2025.032")));  // 1 February 2025
  r.doc.setSystemValue("FYEnd", Value(*Decimal::parse("2026.031")));    // 31 January 2026
  r.doc.setSystemValue("CorpType", Value("1"));
  r.calc.fullCalculation();

  using Texts = std::vector<std::string>;
  EXPECT_EQ(r.labelArguments("Sum", "seeScrLabel133"), Texts{longName.substr(0, 100)});
  EXPECT_EQ(r.labelArguments("Sum", "Sum_54"), Texts{"123456789RC0001"});
  EXPECT_EQ(r.labelArguments("Sum", "Sum_55"), (Texts{"2025/02/01", "2026/01/31"}));
  EXPECT_EQ(r.labelArguments("Sum", "seeScrLabel134"), Texts{"1"});
}

TEST_F(SumPage, ThePagePrintsWhateverItsValues) {
  r.calc.fullCalculation();
  EXPECT_TRUE(r.prints("Sum"));
  r.key("S1", "NetEarnings", "-1");
  EXPECT_TRUE(r.prints("Sum"));
}

}  // namespace
}  // namespace sabrenix
