// T2 page 8's summary box on small returns: each line from its source, the
// totals A and B, the refund or balance owing, refund code, lines 750 and 896.
#include <gtest/gtest.h>

#include "t2_8_fixture.h"

namespace sabrenix::t2_8_testing {
namespace {

// Every calculated line copies its own source, the entry lines are keyed in,
// and the two totals leave out lines 725 and 801.
TEST(T2Page8Summary, EveryLineReachesItsTotal) {
  T2Page8Return r;
  for (const StandInPage& standIn : kStandIns) r.load(standIn.id);
  // clang-format off
  const struct { const char* page; const char* field; const char* amount; } entries[] = {
    {"T2_7",   "Pt1TaxPayable", "100000"},   // line 700
    {"S56_1",  "S56_G",         "20000"},    // line 705
    {"S55",    "S55Line190",    "3000"},     // line 710, first part
    {"S55",    "S55Line290",    "400"},      // line 710, second part
    {"S3_2",   "PtIVTax",       "5000"},     // line 712
    {"T2_8",   "Line716",       "600"},
    {"T2_8",   "Line720",       "70"},
    {"T2_8",   "Line724",       "8"},
    {"T2_8",   "seeUser1",      "9000"},     // line 725: in no total of the page
    {"S78_5",  "S78_LineJ",     "0.50"},     // line 726
    {"T2_8",   "Line727",       "0.25"},
    {"S20_2",  "S20Line126",    "0.20"},     // line 728
    {"S5",     "S5Line255",     "1234.56"},  // line 760
    {"S31_6",  "ITCRefund",     "200"},      // line 780
    {"S31_4",  "ITCLineE",      "500"},      // not read while a refund is claimed
    {"T2_6_2", "RDTOHLineJJ",   "3000"},     // line 784
    {"S18",    "S18Line190",    "40"},       // line 788
    {"T2_8",   "Line792",       "5"},
    {"S63_8",  "S63Line495",    "0.60"},     // line 795
    {"T2_8",   "Line796",       "0.07"},
    {"T2_8",   "Line797",       "10000"},
    {"S58_2",  "S58_2_LineC",   "20000"},    // line 798
    {"S65_3",  "S65Part4LineG", "700"},      // line 799
    {"T2_8",   "Line800",       "8000"},
    {"T2_8",   "Line801",       "55555"},    // information only
    {"S18_4",  "S18Line290",    "90"},       // line 808
    {"T7B",    "Installments",  "90000"},    // line 840
  };
  // clang-format on
  for (const auto& entry : entries) r.keyAmount(entry.page, entry.field, entry.amount);
  r.calculate();

  // clang-format off
  const struct { const char* field; const char* expected; } lines[] = {
    {"Line700", "100000"}, {"Line705", "20000"}, {"Line710", "3400"}, {"Line712", "5000"},
    {"Line726", "0.50"},   {"Line728", "0.20"},
    // 100000 + 20000 + 3400 + 5000 + 600 + 70 + 8 + 0.50 + 0.25 + 0.20 (not the 9000 of line 725)
    {"FederalTax", "129078.95"},
    {"Line760", "1234.56"}, {"Line812", "0"},
    // 129078.95 + 1234.56
    {"Line770", "130313.51"},
    {"Line780", "200"}, {"Line784", "3000"}, {"Line788", "40"}, {"Line795", "0.60"}, {"Line798", "20000"},
    {"Line799", "700"}, {"Line808", "90"},   {"Line840", "90000"},
    // 20000 + 700 + 200 + 3000 + 40 + 5 + 0.60 + 0.07 + 10000 + 8000 + 90 + 0 + 90000 (not line 801)
    {"TotalCredits", "132035.67"},
    // 130313.51 - 132035.67
    {"T2_8_31", "-1722.16"}, {"T2Refund", "1722.16"}, {"T2Balance", "0"},
  };
  // clang-format on
  for (const auto& line : lines) {
    SCOPED_TRACE(line.field);
    r.expectAmount(line.field, line.expected);
  }
  EXPECT_EQ(r.shown("Line894"), "1");
}

// Amount A from Part I tax, amount B from instalments: the signed balance
// turns into a refund or a balance owing in full, never both.
TEST(T2Page8Summary, TheBalanceBecomesARefundOrABalanceOwing) {
  struct Row {
    const char* name;
    const char* partITax;
    const char* instalments;
    const char* balance;
    const char* refund;
    const char* owing;
    const char* refundCode;
  };
  // clang-format off
  const Row rows[] = {
    {"instalments larger than the tax",   "10000.00", "12500.00", "-2500.00", "2500.00", "0",       "1"},
    {"instalments smaller than the tax",  "10000.00", "7250.00",  "2750.00",  "0",       "2750.00", ""},
    {"tax equal to the credits",          "5000.00",  "5000.00",  "0",        "0",       "0",       ""},
    {"a refund of $1.50 is paid in full", "100.00",   "101.50",   "-1.50",    "1.50",    "0",       "1"},
    {"a balance of $2.00 is owed in full","102.00",   "100.00",   "2.00",     "0",       "2.00",    ""},
    {"a refund of one cent",              "100.00",   "100.01",   "-0.01",    "0.01",    "0",       "1"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.load("T2_7");
    r.load("T7B");
    r.keyAmount("T2_7", "Pt1TaxPayable", row.partITax);
    r.keyAmount("T7B", "Installments", row.instalments);
    r.calculate();
    r.expectAmount("Line770", row.partITax);
    r.expectAmount("TotalCredits", row.instalments);
    r.expectAmount("T2_8_31", row.balance);
    r.expectAmount("T2Refund", row.refund);
    r.expectAmount("T2Balance", row.owing);
    EXPECT_FALSE(r.flag("T2Refund") && r.flag("T2Balance")) << "a refund and a balance owing at once";
    EXPECT_EQ(r.shown("Line894"), row.refundCode);
  }
}

// A keystroke on the page moves the refund to a balance owing and back, and
// the refund code follows; lines 725 and 801 move nothing.
TEST(T2Page8Summary, RecalculationKeepsOneOfRefundAndBalance) {
  T2Page8Return r;
  r.load("T7B");
  r.keyAmount("T7B", "Installments", "1000");
  r.calculate();
  r.expectAmount("T2Refund", "1000");

  r.keyAmount("T2_8", "Line720", "1500");  // tax 1500 against credits 1000
  r.expectAmount("FederalTax", "1500");
  r.expectAmount("T2Refund", "0");
  r.expectAmount("T2Balance", "500");
  EXPECT_EQ(r.shown("Line894"), "");

  r.keyAmount("T2_8", "seeUser1", "700");
  r.keyAmount("T2_8", "Line801", "900");
  r.expectAmount("FederalTax", "1500");
  r.expectAmount("TotalCredits", "1000");
  r.expectAmount("T2Balance", "500");

  r.keyAmount("T2_8", "Line800", "750");  // credits 1750 against tax 1500
  r.expectAmount("T2Refund", "250");
  r.expectAmount("T2Balance", "0");
  EXPECT_EQ(r.shown("Line894"), "1");
}

// The refund code the preparer picks ("2", transfer to the instalment
// account) stays while the refund remains.
TEST(T2Page8Summary, AChosenRefundCodeIsKept) {
  T2Page8Return r;
  r.keyAmount("T2_8", "Line800", "400");
  r.calculate();
  ASSERT_EQ(r.shown("Line894"), "1");
  r.keyText("T2_8", "Line894", "2");
  r.keyAmount("T2_8", "Line792", "100");
  r.calculate();
  r.expectAmount("T2Refund", "500");
  EXPECT_EQ(r.shown("Line894"), "2");
}

// With no schedule and no page of the return but this one, everything reads
// 0 and the page still computes.
TEST(T2Page8Summary, AReturnWithoutItsSchedulesStillComputes) {
  T2Page8Return r;
  r.calculate();
  for (const char* field : {"Line700", "Line710", "FederalTax", "Line760", "Line770", "Line780", "Line812",
                            "TotalCredits", "T2_8_31", "T2Refund", "T2Balance", "T2_8_41"}) {
    SCOPED_TRACE(field);
    r.expectAmount(field, "0");
  }
  EXPECT_EQ(r.shown("Line894"), "");
  EXPECT_EQ(r.shown("Line750"), "");
  EXPECT_FALSE(r.flag("Line896"));
  EXPECT_TRUE(r.flag("T2_8_40"));
}

// A negative Schedule 5 total is a refundable credit on line 812, a positive
// one tax on line 760; both reach their totals.
TEST(T2Page8Summary, ScheduleFiveTotalSplitsBetweenTaxAndCredits) {
  struct Row {
    const char* name;
    const char* s5Line255;
    const char* line760;
    const char* line812;
    const char* balance;
  };
  const Row rows[] = {
      {"provincial tax payable", "300", "300", "0", "300"},
      {"provincial refundable credits", "-300", "0", "300", "-300"},
      {"nothing either way", "0", "0", "0", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.load("S5");
    r.keyAmount("S5", "S5Line255", row.s5Line255);
    r.calculate();
    r.expectAmount("Line760", row.line760);
    r.expectAmount("Line812", row.line812);
    r.expectAmount("T2_8_31", row.balance);
  }
}

TEST(T2Page8Summary, InvestmentTaxCreditRefundFallsBackToAmountE) {
  struct Row {
    const char* name;
    const char* itcRefund;
    const char* itcLineE;
    const char* line780;
  };
  const Row rows[] = {
      {"no refund claimed: amount E", "0", "500", "500"},
      {"a refund claimed wins over amount E", "200", "500", "200"},
      {"neither", "0", "0", "0"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.load("S31_6");
    r.load("S31_4");
    r.keyAmount("S31_6", "ITCRefund", row.itcRefund);
    r.keyAmount("S31_4", "ITCLineE", row.itcLineE);
    r.calculate();
    r.expectAmount("Line780", row.line780);
    r.expectAmount("TotalCredits", row.line780);
  }
}

// Line 750 shows the jurisdiction; the e-file code differs for the
// Newfoundland and Labrador offshore area and for a non-resident with
// several jurisdictions.
TEST(T2Page8Summary, JurisdictionCodes) {
  struct Row {
    const char* name;
    const char* province;
    const char* provinceCode;  // the system text "POProvince"
    bool offshore;
    bool resident;
    const char* line750;
    const char* efileCode;
  };
  // clang-format off
  const Row rows[] = {
    {"several jurisdictions, resident",     "12", "ON", false, true,  "MJ", "MJ"},
    {"several jurisdictions, not resident", "12", "ON", false, false, "MJ", "OC"},
    {"non-resident",                        "15", "ON", false, false, "OC", "OC"},
    {"Newfoundland and Labrador offshore",  "1",  "NL", true,  true,  "XO", "NL"},
    {"Newfoundland and Labrador",           "1",  "NL", false, true,  "NL", "NL"},
    {"offshore box on another province",    "5",  "NS", true,  true,  "NS", "NS"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.load("S5");
    r.load("ID");
    r.systemAmount("Province", row.province);
    r.system("POProvince", row.provinceCode);
    r.keyFlag("S5", "S5Line004", row.offshore);
    r.keyFlag("ID", "Canadian", row.resident);
    r.calculate();
    EXPECT_EQ(r.shown("Line750"), row.line750);
    EXPECT_EQ(r.shown("T2_8_62"), row.efileCode);
  }
}

// Line 896 is proposed for a CCPC with a business limit; "2 No" and the
// e-file number follow the answer, which the preparer may change.
TEST(T2Page8Summary, OneMonthExtensionQuestion) {
  struct Row {
    const char* name;
    const char* companyType;
    const char* businessLimit;
    bool ccpcOnIdentification;
    bool yes;
    const char* efileAnswer;
  };
  // clang-format off
  const Row rows[] = {
    {"CCPC type 6 with a business limit", "6", "500000", true,  true,  "1"},
    {"CCPC type 1 without business limit","1", "0",      true,  false, "2"},
    {"other private corporation",         "2", "500000", false, false, "0"},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.load("T2_4");
    r.load("ID");
    r.systemAmount("CompanyType", row.companyType);
    r.keyAmount("T2_4", "Line410", row.businessLimit);
    r.keyFlag("ID", "CCPC", row.ccpcOnIdentification);
    r.calculate();
    EXPECT_EQ(r.flag("Line896"), row.yes);
    EXPECT_EQ(r.flag("T2_8_40"), !row.yes);
    r.expectAmount("T2_8_41", row.efileAnswer);
  }
}

TEST(T2Page8Summary, ThePreparerMayAnswerYesOnLine896) {
  T2Page8Return r;
  r.load("ID");
  r.systemAmount("CompanyType", "1");
  r.keyFlag("ID", "CCPC", true);
  r.calculate();
  ASSERT_FALSE(r.flag("Line896"));
  r.keyFlag("T2_8", "Line896", true);
  r.calculate();
  EXPECT_TRUE(r.flag("Line896"));
  EXPECT_FALSE(r.flag("T2_8_40"));
  r.expectAmount("T2_8_41", "1");
}

TEST(T2Page8Summary, PreparerLinesAndDisclaimer) {
  struct Row {
    const char* name;
    const char* showDisclaimer;
    const char* disclaimerLine;
  };
  const Row rows[] = {
      {"disclaimer asked for", "1", "Prepared from information supplied by the client."},
      {"disclaimer not asked for", "0", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page8Return r;
    r.system("preparer", "E1234");
    r.system("RepID", "RP0012345");
    r.systemAmount("bDisclaimer", row.showDisclaimer);
    r.system("DisclaimerTxt", "Prepared from information supplied by the client.");
    r.calculate();
    EXPECT_EQ(r.shown("T2_920"), "E1234");
    EXPECT_EQ(r.shown("T2_925"), "RP0012345");
    EXPECT_EQ(r.shown("T2_8_seeCalc309"), row.disclaimerLine);
  }
}

TEST(T2Page8Summary, ScheduleThreeAmountsAreKeptForOtherPages) {
  T2Page8Return r;
  r.load("S3_2");
  r.keyAmount("S3_2", "S3ColumnI", "3833.33");
  r.keyAmount("S3_2", "S3ColumnK", "1916.67");
  r.calculate();
  r.expectAmount("S3ColumnITotal", "3833.33");
  r.expectAmount("S3ColumnKTotal", "1916.67");
}

}  // namespace
}  // namespace sabrenix::t2_8_testing
