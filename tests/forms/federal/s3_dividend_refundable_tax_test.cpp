// Schedule 3's Part IV tax worked by hand: 38 1/3 % of portfolio dividends,
// a connected payer's dividend refund in proportion to what it paid, the
// part that counts for ERDTOH, losses applied, and what reaches T2 pages 7
// and 8.
#include <gtest/gtest.h>

#include <string>

#include "s3_fixture.h"

namespace s3_dividend_refundable_tax_tests {

using s3_fixture::DividendsReturn;

constexpr const char* kNonConnected = "NonConnectedDividends_1";
constexpr const char* kConnected = "ConnectedDividends_1";

// Row `row` of the first copy of the non-connected workchart: taxable
// dividends, `eligible` of them eligible (the whole row when ticked).
void keyPortfolioDividend(DividendsReturn& r, int row, const char* received, bool eligible) {
  const std::string n = std::to_string(row);
  r.keyText(kNonConnected, "NonConnectedName" + n, "Public Co");
  r.key(kNonConnected, "NonConnectedRcvd" + n, received);
  r.keyFlag(kNonConnected, "NonConnectedC" + n, eligible);
  r.key(kNonConnected, "NonConnectedValidRow" + n, "1");
}

// A connected payer: what it paid us (eligible or not), its total taxable
// dividends paid, its dividend refund, its eligible dividends paid (line
// 465) and its ERDTOH refunds (amounts CC and II).
struct ConnectedPayer {
  const char* received;
  bool eligible;
  const char* totalPaid;
  const char* refund;
  const char* line465;
  const char* amountCC;
  const char* amountII;
};

void keyConnectedPayer(DividendsReturn& r, int row, const ConnectedPayer& payer) {
  const std::string n = std::to_string(row);
  r.keyText(kConnected, "ConnectedName" + n, "Sub Ltd");
  r.keyText(kConnected, "ConnectedBN" + n, "046454286RC0001");
  r.key(kConnected, "ConnectedYEnd" + n, "2025.300");
  r.key(kConnected, "ConnectedRcvd" + n, payer.received);
  r.keyFlag(kConnected, "ConnectedC" + n, payer.eligible);
  r.key(kConnected, "ConnectedTotal" + n, payer.totalPaid);
  r.key(kConnected, "ConnectedDivRefund" + n, payer.refund);
  r.key(kConnected, "PCLine465_" + n, payer.line465);
  r.key(kConnected, "PCLineCC_" + n, payer.amountCC);
  r.key(kConnected, "PCLineII_" + n, payer.amountII);
  r.key(kConnected, "ConnectedValidRow" + n, "1");
}

TEST(PartIVTax, PortfolioDividendsFromAPublicCorporationAreTaxedAtAThird) {
  DividendsReturn r;
  keyPortfolioDividend(r, 1, "600", false);
  keyPortfolioDividend(r, 2, "400", true);
  keyPortfolioDividend(r, 3, "30", false);
  r.keyText(kNonConnected, "NCDValidRowSeq", "00:01,00:02,00:03,");
  r.settle();
  // clang-format off
  r.expect({
    // 600 x 0.3833333 = 229.99998; 400 x 0.3833333 = 153.33332; 30 x 0.3833333 = 11.499999.
    {"S3_2", "DivCreditAfter1", "230"}, {"S3_2", "S3A_189", "0"},
    {"S3_2", "DivCreditAfter2", "153"}, {"S3_2", "S3A_197", "153"},
    {"S3_2", "DivCreditAfter3", "11"},
    {"S3_2", "S3A_Line280_1", "0"}, {"S3_2", "S3A_187", "0"},
    {"S3_2", "S3Line1F", "0"}, {"S3_2", "S3_2Line1F", "394"}, {"S3_2", "S3ColumnI", "394"},
    {"S3_2", "S3Line1J", "153"}, {"S3_2", "S3ColumnK", "153"}, {"S3_2", "seeCalc184", "241"},
    // 2A comes back from T2 page 8; line 360 goes to its line 712.
    {"S3_2", "S3B_6", "394"}, {"S3_2", "PtIVTaxPayable", "394"}, {"S3_2", "PtIVTax", "394"},
    {"T2_8", "Line712", "394"}, {"S3_2", "S3Line2E", "0"}, {"S3_2", "S3Line2G", "0"},
  });
  // clang-format on
}

TEST(PartIVTax, AConnectedPayerPassesOnItsDividendRefundInProportion) {
  struct Case {
    const char* label;
    const char* amountII;
    const char* otherRowL;
    const char* erdtoh;
  };
  // Column L on the eligible row: 12,000 x 9,200 / 24,000 = 4,600. On the
  // other row: 18,000 x II / (60,000 - 24,000), at most its column K, 6,900.
  const Case cases[] = {{"within column K", "11500", "5750", "10350"}, {"held to column K", "20000", "6900", "11500"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DividendsReturn r;
    // Two rows of one payer: 12,000 eligible and 18,000 other dividends.
    keyConnectedPayer(r, 1, {"12000", true, "60000", "23000", "24000", "9200", c.amountII});
    keyConnectedPayer(r, 2, {"18000", false, "60000", "23000", "24000", "9200", c.amountII});
    r.keyText(kConnected, "CDValidRowSeq", "00:01,00:02,");
    r.settle();
    // clang-format off
    r.expect({
      // Column K: 12,000 x 23,000 / 60,000 = 4,600 and 18,000 x 23,000 / 60,000 = 6,900.
      {"S3_2", "S3A_187", "60000"}, {"S3_2", "S3A_188", "23000"},
      {"S3_2", "DivCreditAfter1", "4600"}, {"S3_2", "S3A_189", "4600"},
      {"S3_2", "DivCreditAfter2", "6900"}, {"S3_2", "S3A_197", "0"},
      {"S3_2", "S3Line1F", "11500"}, {"S3_2", "S3Line1I", "4600"}, {"S3_2", "PtIVTax", "11500"},
      {"S3_2", "S3A_Line280_1", "4600"}, {"S3_2", "S3A_Line280_2", c.otherRowL},
      {"S3_2", "S3Line2E", c.erdtoh}, {"S3_2", "S3Line2G", c.erdtoh}, {"T2_6_2", "RDTOHLineL", c.erdtoh},
      // The complete payer rows leave the line 240 check clear.
      {"S3A", "S3A_276", "0"}, {"S3A", "InvalidS3240Y", "0"},
    });
    // clang-format on
  }
}

// 2E 10,350 grossed up at a third: 10,350 / 0.33333333 = 31,050.0003.
TEST(PartIVTax, PartIVIncomeIsColumnLGrossedUp) {
  DividendsReturn r;
  keyConnectedPayer(r, 1, {"12000", true, "60000", "23000", "24000", "9200", "11500"});
  keyConnectedPayer(r, 2, {"18000", false, "60000", "23000", "24000", "9200", "11500"});
  r.keyText(kConnected, "CDValidRowSeq", "00:01,00:02,");
  r.settle();
  r.expect({{"S3_2", "PtIVIncomeBefore16", "31050"}, {"S3_2", "PtIVIncome", "31050"}});
}

TEST(PartIVTax, LossesAppliedReduceTheTaxPayable) {
  struct Case {
    const char* label;
    const char* farmLossCurrent;  // Schedule 4 line 310
    const char* line340;
    const char* line345;
    const char* line360;
  };
  // Part IV tax 100,000 x 0.3833333 = 38,333. Non-capital losses 2,000 of the
  // year and 5,000 of earlier years; farm losses applied 5,000.
  // 2C 12,000 x 0.38333 = 4,599.96, so 2D is 4,600 and line 360 33,733.
  // clang-format off
  const Case cases[] = {
    {"farm loss of the year below what is applied", "2000", "2000", "3000", "33733"},
    {"farm loss of the year above what is applied", "8000", "5000", "0",    "33733"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DividendsReturn r;
    keyPortfolioDividend(r, 1, "100000", false);
    r.keyText(kNonConnected, "NCDValidRowSeq", "00:01,");
    r.key({{"S4N", "NC_PartIVtax1", "2000"}, {"S4N", "NC_PartIVtaxTotal", "7000"},
           {"SCH4_3", "S4Line310", c.farmLossCurrent}, {"SCH4_3", "S4Line335", "5000"}});
    r.settle();
    r.expect({{"S3_2", "S3Line330", "2000"}, {"S3_2", "S3Line335", "5000"}, {"S3_2", "S3Line340", c.line340},
              {"S3_2", "S3Line345", c.line345}, {"S3_2", "S3B_18", "12000"}, {"S3_2", "S3B_19", "4600"},
              {"S3_2", "PtIVTax", c.line360}, {"T2_8", "Line712", c.line360}, {"T2_6_2", "RDTOHLineX", "4600"}});
  }
}

TEST(PartIVTax, LineThreeSixtyIsNeverNegativeAndLineThreeTwentyReducesIt) {
  DividendsReturn r;
  keyPortfolioDividend(r, 1, "3000", false);  // 1,149.99990 -> 1,150
  r.keyText(kNonConnected, "NCDValidRowSeq", "00:01,");
  r.key("S3_2", "S3Line320", "2000");
  r.key({{"S4N", "NC_PartIVtax1", "1000"}});  // 2D: 1,000 x 0.38333 = 383
  r.settle();
  r.expect({{"S3_2", "PtIVTaxPayable", "-850"}, {"S3_2", "S3B_19", "383"}, {"S3_2", "PtIVTax", "0"}});
}

TEST(PartIVTax, APublicCorporationOwesNoneUnlessSubject) {
  DividendsReturn r;
  r.key({{"System", "CompanyType", "3"}});
  keyPortfolioDividend(r, 1, "1000", true);
  keyConnectedPayer(r, 2, {"5000", false, "10000", "3000", "0", "0", "3000"});
  r.keyText(kNonConnected, "NCDValidRowSeq", "00:01,");
  r.keyText(kConnected, "CDValidRowSeq", "00:02,");
  r.settle();
  r.expect({{"S3_2", "DivCreditAfter1", "0"}, {"S3_2", "S3A_189", "0"}, {"S3_2", "DivCreditAfter2", "0"},
            {"S3_2", "S3A_Line280_2", "0"}, {"S3_2", "PtIVTax", "0"}, {"S3A", "S3Line1C", "6000"}});
}

// A connected payer whose refund exceeds what it paid, or that paid no
// eligible dividends (line 465 of 0), still gives finite amounts.
TEST(PartIVTax, OddConnectedPayerFiguresGiveFiniteAmounts) {
  DividendsReturn r;
  keyConnectedPayer(r, 1, {"1000", false, "1000", "5000", "0", "0", "400"});
  keyConnectedPayer(r, 2, {"1000", false, "1000", "300", "1000", "0", "0"});
  r.keyText(kConnected, "CDValidRowSeq", "00:01,00:02,");
  r.settle();
  // Row 1: 1,000 x 5,000 / 1,000; column L 1,000 x 400 / 1,000. Row 2: line
  // 465 equals the total paid, so no dividends other than eligible ones remain.
  r.expect({{"S3_2", "DivCreditAfter1", "5000"}, {"S3_2", "S3A_Line280_1", "400"},
            {"S3_2", "DivCreditAfter2", "300"}, {"S3_2", "S3A_Line280_2", "0"}});
}

}  // namespace s3_dividend_refundable_tax_tests

namespace s3_dividend_refundable_tax_tests {

// Eight portfolio rows push the two connected rows onto both copies; the
// ERDTOH amount T2 page 7 takes from the last copy covers both.
TEST(PartIVTax, TheErdtohAmountCoversConnectedRowsOfEveryCopy) {
  DividendsReturn r;
  std::string sequence;
  for (int row = 1; row <= 8; ++row) {
    keyPortfolioDividend(r, row, "100", false);
    sequence += "00:0" + std::to_string(row) + ",";
  }
  r.keyText(kNonConnected, "NCDValidRowSeq", sequence.c_str());
  keyConnectedPayer(r, 1, {"18000", false, "60000", "23000", "24000", "9200", "11500"});
  keyConnectedPayer(r, 2, {"18000", false, "60000", "23000", "24000", "9200", "11500"});
  r.keyText(kConnected, "CDValidRowSeq", "00:01,00:02,");
  r.settle();
  ASSERT_EQ(r.copies("S3A"), 2);
  EXPECT_EQ(r.amount("S3_2", "S3A_Line280_9", 0), morvane::Decimal(5750));
  EXPECT_EQ(r.amount("S3_2", "S3A_Line280_1", 1), morvane::Decimal(5750));
  r.expect({{"T2_6_2", "RDTOHLineL", "11500"}});
}

}  // namespace s3_dividend_refundable_tax_tests

namespace s3_dividend_refundable_tax_tests {

// A connected payer cannot refund more than the taxable dividends it paid:
// column I above column H on any row flags that row's copy.
TEST(PartIVTax, ARefundAboveWhatTheConnectedPayerPaidIsFlaggedOnItsCopy) {
  struct Case {
    const char* label;
    const char* totalPaid;
    const char* refund;
    const char* flagged;
  };
  const Case cases[] = {
      {"refund above the dividends paid", "4000", "9000", "1"},
      {"refund equal to the dividends paid", "4000", "4000", "0"},
      {"refund below the dividends paid", "20000", "1000", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DividendsReturn r;
    keyConnectedPayer(r, 1, {"5000", false, c.totalPaid, c.refund, "0", "0", "0"});
    r.keyText(kConnected, "CDValidRowSeq", "00:01,");
    r.settle();
    r.expect({{"S3_2", "S3A_187", c.totalPaid}, {"S3_2", "S3A_188", c.refund}, {"S3_2", "S3_2RefundHigher", c.flagged}});
  }
}

// Eight portfolio rows (never flagged, whatever their size) put the first
// connected payer, paid 4,000 and refunded as much, on row 9 of copy 0, and
// the second, refunding 9,000 of 4,000 paid, on row 1 of copy 1.
TEST(PartIVTax, TheRefundCheckFlagsOnlyTheCopyWhoseRowIsAbove) {
  DividendsReturn r;
  std::string sequence;
  for (int row = 1; row <= 8; ++row) {
    keyPortfolioDividend(r, row, "90000", false);
    sequence += "00:0" + std::to_string(row) + ",";
  }
  r.keyText(kNonConnected, "NCDValidRowSeq", sequence.c_str());
  keyConnectedPayer(r, 1, {"5000", false, "4000", "4000", "0", "0", "0"});
  keyConnectedPayer(r, 2, {"5000", false, "4000", "9000", "0", "0", "0"});
  r.keyText(kConnected, "CDValidRowSeq", "00:01,00:02,");
  r.settle();
  ASSERT_EQ(r.copies("S3A"), 2);
  EXPECT_EQ(r.amount("S3_2", "S3A_252", 0), morvane::Decimal(4000));
  EXPECT_EQ(r.amount("S3_2", "S3_2RefundHigher", 0), morvane::Decimal(0));
  EXPECT_EQ(r.amount("S3_2", "S3A_188", 1), morvane::Decimal(9000));
  EXPECT_EQ(r.amount("S3_2", "S3_2RefundHigher", 1), morvane::Decimal(1));
}

}  // namespace s3_dividend_refundable_tax_tests
