// The identification form's page functions (business-number test, schedules
// added to the return), its diagnostic conditions and its print flag.
#include <gtest/gtest.h>

#include "id_fixture.h"

namespace sabrenix {
namespace {

using testing::dec;
using testing::IdReturn;

TEST(IdentificationFunctions, BusinessNumberTest) {
  struct Row {
    const char* name;
    const char* number;
    const char* expected;
  };
  // 123456782 passes the check digit; 123456789 does not.
  // clang-format off
  const Row rows[] = {
    { "no number",               "",                "1" },
    { "not registered",          "NR",              "0" },
    { "valid RC account",        "123456782RC0001", "1" },
    { "bad check digit",         "123456789RC0001", "0" },
    { "payroll program",         "123456782RP0001", "0" },
    { "root alone",              "123456782",       "0" },
  };
  // clang-format on
  IdReturn r;
  r.calc.fullCalculation();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(r.callFunction("ValidBNFunc", row.number), dec(row.expected));
  }
}

TEST(IdentificationFunctions, EachScheduleIsAddedByItsAmounts) {
  struct Row {
    const char* function;
    const char* form;
    const char* sourcePage;
    const char* sourceField;
    const char* amount;
  };
  // clang-format off
  const Row rows[] = {
    { "seePageFunctionField5",  "S3A",                   "G8299",          "G8299_8096",         "500"  },
    { "seePageFunctionField47", "S6W1",                  "T5008Summary_1", "T5008_8211",         "-250" },
    { "S89PGI",                 "S89",                   "S3B",            "S3Line510",          "1000" },
    { "seePageFunctionField52", "FTC_NB",                "T5Summary_1",    "T5Sum_B16",          "15"   },
    { "seePageFunctionField53", "FTC_Bus",               "T3Summary_1",    "T3Sum_B33",          "40"   },
    { "seePageFunctionField48", "NonConnectedDividends", "T3Summary_1",    "T3Sum_B49",          "800"  },
    { "S6PGI",                  "S6",                    "G8299_1",        "G8299_Realizedgain", "-300" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.function);
    IdReturn r;
    r.loadSource(row.sourcePage);
    r.calc.fullCalculation();
    r.calc.executePageFunctions();
    EXPECT_FALSE(r.flag(row.function));
    EXPECT_EQ(r.doc.findForm(row.form), nullptr);

    r.keyAmount(row.sourcePage, row.sourceField, row.amount);
    r.calc.executePageFunctions();
    EXPECT_TRUE(r.flag(row.function));
    EXPECT_NE(r.doc.findForm(row.form), nullptr);
  }
}

TEST(IdentificationFunctions, DividendsOfEveryRevenueWorkchartCount) {
  IdReturn r;
  r.loadSource("G8299", 2);
  r.keyAmount("G8299", "G8299_8097", "200", 1);
  r.calc.fullCalculation();
  r.calc.executePageFunctions();
  EXPECT_TRUE(r.flag("seePageFunctionField5"));
  EXPECT_NE(r.doc.findForm("S3A"), nullptr);
}

TEST(IdentificationFunctions, BusinessForeignCreditNeedsIncomeOrTax) {
  IdReturn r;
  r.loadSource("T3Summary_1");
  r.keyAmount("T3Summary_1", "T3Sum_B24", "1200");
  r.calc.fullCalculation();
  r.calc.executePageFunctions();
  EXPECT_TRUE(r.flag("seePageFunctionField53"));
  // Non-business amounts of the same slip do not add the business page.
  IdReturn other;
  other.loadSource("T3Summary_1");
  other.keyAmount("T3Summary_1", "T3Sum_B25", "1200");
  other.calc.fullCalculation();
  other.calc.executePageFunctions();
  EXPECT_FALSE(other.flag("seePageFunctionField53"));
  EXPECT_TRUE(other.flag("seePageFunctionField52"));
}

TEST(IdentificationFunctions, InvestmentIncomeWithoutScheduleSeven) {
  struct Row {
    const char* name;
    bool rentalRevenue;
    const char* s7Line032;
    const char* netIncome;
    bool expected;
  };
  // clang-format off
  const Row rows[] = {
    { "rental revenue, profit, no S7",  true,  "0",   "10000", true  },
    { "reported on Schedule 7",         true,  "500", "10000", false },
    { "a loss before taxes",            true,  "0",   "-100",  false },
    { "no investment revenue",          false, "0",   "10000", false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    for (const char* page : {"G8299", "S7", "G140"}) r.loadSource(page);
    if (row.rentalRevenue) r.keyAmount("G8299", "G8299_8140", "2400");
    r.keyAmount("S7", "S7Line032", row.s7Line032);
    r.keyAmount("G140", "G140_G9970", row.netIncome);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("S7Error"), row.expected);
  }
}

TEST(IdentificationFunctions, DonationsWithoutScheduleTwo) {
  struct Row {
    const char* donations;
    const char* claimed;
    bool expected;
  };
  const Row rows[] = {{"750", "0", true}, {"750", "750", false}, {"0", "0", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.donations) + "/" + row.claimed);
    IdReturn r;
    r.loadSource("G9367");
    r.loadSource("S2");
    r.keyAmount("G9367", "G9367_8522total", row.donations);
    r.keyAmount("S2", "S2Line210", row.claimed);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("S2Error"), row.expected);
  }
}

TEST(IdentificationFunctions, TwoPrintingIncomeStatements) {
  struct Row {
    const char* printingCopies;
    bool expected;
  };
  const Row rows[] = {{"000001", true}, {"000001002", true}, {"000", false}, {"", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.printingCopies);
    IdReturn r;
    r.loadSource("G125");
    r.keyText("G125", "ValidG125Seq", row.printingCopies);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("ValidG125SeqCond"), row.expected);
  }
}

TEST(IdentificationFunctions, ThePagePrintsForAnAutoFilledReturn) {
  IdReturn r;
  r.calc.fullCalculation();
  EXPECT_FALSE(r.flag("PrintID"));
  r.systemAmount("AFR", "1");
  r.calc.fullCalculation();
  EXPECT_TRUE(r.flag("PrintID"));
}

}  // namespace
}  // namespace sabrenix
