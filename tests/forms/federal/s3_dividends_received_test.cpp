// Schedule 3, dividends received, worked by hand: which source each payer
// row shows, the slips' boxes times their share, the connected and other
// totals that reach T2 line 320, rows over several copies, and the checks.
#include <gtest/gtest.h>

#include <string>

#include "s3_fixture.h"

namespace s3_received_tests {

using s3_fixture::DividendsReturn;
using sabrenix::testing::Expected;

constexpr const char* kNonConnected = "NonConnectedDividends_1";
constexpr const char* kConnected = "ConnectedDividends_1";

// A valid row of the non-connected workchart: boxes B (non-taxable) and C (eligible).
void keyNonConnectedRow(DividendsReturn& r, int copy, int row, const char* name, const char* received, bool nonTaxable, bool eligible) {
  const std::string n = std::to_string(row);
  r.keyText(kNonConnected, "NonConnectedName" + n, name, copy);
  r.key(kNonConnected, "NonConnectedRcvd" + n, received, copy);
  r.keyFlag(kNonConnected, "NonConnectedB" + n, nonTaxable, copy);
  r.keyFlag(kNonConnected, "NonConnectedC" + n, eligible, copy);
  r.key(kNonConnected, "NonConnectedValidRow" + n, "1", copy);
}

struct ConnectedPayer {
  const char* name;
  const char* businessNumber;
  const char* yearEnd;
  const char* received;
  const char* totalPaid;
  const char* refund;
};

void keyConnectedRow(DividendsReturn& r, int copy, int row, const ConnectedPayer& payer) {
  const std::string n = std::to_string(row);
  r.keyText(kConnected, "ConnectedName" + n, payer.name, copy);
  r.keyText(kConnected, "ConnectedBN" + n, payer.businessNumber, copy);
  r.key(kConnected, "ConnectedYEnd" + n, payer.yearEnd, copy);
  r.key(kConnected, "ConnectedRcvd" + n, payer.received, copy);
  r.key(kConnected, "ConnectedTotal" + n, payer.totalPaid, copy);
  r.key(kConnected, "ConnectedDivRefund" + n, payer.refund, copy);
  r.key(kConnected, "ConnectedValidRow" + n, "1", copy);
}

// Two T3 slips (copies 0 and 2), one T5 slip (copy 1), two non-connected
// rows (copy 0 row 3, copy 1 row 1) and one connected row (copy 0 row 2).
void keyEverySourceKind(DividendsReturn& r) {
  r.calc.setCopyCount("T3", 3);
  r.calc.setCopyCount("T5", 2);
  r.calc.setCopyCount("NonConnectedDividends", 2);
  r.keyText("T3_1", "T3_Issuer", "Trust A", 0);
  r.key("T3_1", "T3_Box23", "400", 0);
  r.key("T3_1", "T3_Box49", "600", 0);
  r.key("T3_1", "T3_Proration", "1", 0);
  r.keyText("T3_1", "T3_Issuer", "Trust C", 2);
  r.key("T3_1", "T3_Box23", "300", 2);
  r.key("T3_1", "T3_Proration", "0.5", 2);
  r.keyText("T3_1", "ValidForS3String", "000002", 2);
  r.keyText("T5_1", "T5_Issuer", "Bank B", 1);
  r.key("T5_1", "T5_Box10", "1000", 1);
  r.key("T5_1", "T5_Box24", "500", 1);
  r.key("T5_1", "T5_Proration", "0.5", 1);
  r.keyText("T5_1", "T5ValidForS3String", "001", 1);
  keyNonConnectedRow(r, 0, 3, "Public Co", "2000", false, true);
  keyNonConnectedRow(r, 1, 1, "Mutual Fund Corp", "300", true, false);
  r.keyText(kNonConnected, "NCDValidRowSeq", "00:03,01:01,", 1);
  keyConnectedRow(r, 0, 2, {"Sub Ltd", "046454286RC0001", "2025.300", "5000", "20000", "1000"});
  r.keyText(kConnected, "CDValidRowSeq", "00:02,", 0);
}

TEST(DividendsReceived, RowsTakeTheSlipsThenTheWorkchartsInOrder) {
  DividendsReturn r;
  keyEverySourceKind(r);
  r.settle();
  EXPECT_EQ(r.copies("S3A"), 1);  // six sources and room for one more
  const char* names[] = {"Trust A", "Trust C", "Bank B", "Public Co", "Mutual Fund Corp", "Sub Ltd", "", "", ""};
  for (int k = 1; k <= 9; ++k) EXPECT_EQ(r.text("S3A", "Dividend" + std::to_string(k)), names[k - 1]) << "row " << k;
  EXPECT_EQ(r.text("S3A", "PayerBN6"), "046454286RC0001");
  EXPECT_EQ(r.text("S3A", "PayerBN4"), "");
  // clang-format off
  r.expect({
    // T3 copy 0: boxes 23 + 49 at a share of 1; box 49 is eligible.
    {"S3A", "DivReceived1", "1000"}, {"S3A", "EDivReceived1", "600"},
    // T3 copy 2: box 23 only, half the slip.
    {"S3A", "DivReceived2", "150"},  {"S3A", "EDivReceived2", "0"},
    // T5 copy 1: (1,000 + 500) x 0.5, of which 500 x 0.5 eligible.
    {"S3A", "DivReceived3", "750"},  {"S3A", "EDivReceived3", "250"},
    // Non-connected, eligible; then non-taxable (column E only).
    {"S3A", "DivReceived4", "2000"}, {"S3A", "EDivReceived4", "2000"}, {"S3A", "S3A_207", "0"},
    {"S3A", "DivReceived5", "0"},    {"S3A", "S3A_215", "300"},
    // The connected payer: column B ticked, its year-end in column D.
    {"S3A", "DivReceived6", "5000"}, {"S3A", "Connected6", "1"}, {"S3A", "S3A_101", "2025.3"},
    {"S3A", "Connected5", "0"},      {"S3A", "DivReceived7", "0"},
    // Totals: 1A connected, 1B the others, 1C to line 320; E to Schedule 1.
    {"S3A", "S3Line1A", "5000"}, {"S3A", "S3Line1B", "3900"}, {"S3A", "S3Line1C", "8900"},
    {"S3A", "S3Line1D", "0"},    {"S3A", "S3Line1E", "2850"}, {"S3A", "Section83Dividends", "300"},
    {"T2_3", "Line320", "8900"},
    // Other than eligible: 400 + 150 + 500 + 0 + 0 + 5,000.
    {"S3A", "S3Ineligible", "6050"},
    // The non-taxable row shows no business number (only connected payers
    // carry one here), which the line 230 check counts as incomplete.
    {"S3A", "IncludeT2S3", "1"}, {"S3A", "InvalidS3230", "1"}, {"S3A", "InvalidS3240N", "0"},
    {"S3A", "ValidateAllBN", "0"},
  });
  // clang-format on
}

// Twelve non-connected rows over two workchart copies fill the nine rows of
// the first copy and three of a second; the totals run on.
TEST(DividendsReceived, MoreRowsThanOnePageTakeAnotherCopyWithRunningTotals) {
  DividendsReturn r;
  r.calc.setCopyCount("NonConnectedDividends", 2);
  std::string sequence;
  for (int row = 1; row <= 10; ++row) {
    keyNonConnectedRow(r, 0, row, ("Payer " + std::to_string(row)).c_str(), std::to_string(100 * row).c_str(), false, false);
    sequence += "00:" + std::string(row < 10 ? "0" : "") + std::to_string(row) + ",";
  }
  keyNonConnectedRow(r, 1, 1, "Payer 11", "1100", false, false);
  keyNonConnectedRow(r, 1, 2, "Payer 12", "1200", false, false);
  r.keyText(kNonConnected, "NCDValidRowSeq", (sequence + "01:01,01:02,").c_str(), 1);
  r.settle();
  ASSERT_EQ(r.copies("S3A"), 2);
  EXPECT_EQ(r.text("S3A", "Dividend9", 0), "Payer 9");
  EXPECT_EQ(r.text("S3A", "Dividend1", 1), "Payer 10");  // row number 10: workchart copy 0, row 10
  EXPECT_EQ(r.text("S3A", "Dividend3", 1), "Payer 12");
  EXPECT_EQ(r.text("S3A", "Dividend4", 1), "");
  EXPECT_EQ(r.amount("S3A", "S3A_7", 1), morvane::Decimal(10));
  // 100 + 200 + ... + 900 = 4,500 on the first copy; + 1,000 + 1,100 + 1,200.
  EXPECT_EQ(r.amount("S3A", "S3Line1B", 0), morvane::Decimal(4500));
  EXPECT_EQ(r.amount("S3A", "S3Line1C", 1), morvane::Decimal(7800));
  EXPECT_EQ(r.amount("S3A", "S3PageNo", 1), morvane::Decimal(2));
  EXPECT_EQ(r.text("S3A", "S3A_2", 0), "003*55*1");
  EXPECT_EQ(r.text("S3A", "S3A_2", 1), "");
  r.expect({{"T2_3", "Line320", "7800"}});
}

// A payer business number is acceptable blank, as "NR", or as fifteen
// characters with "RC" at 10-11 whose root passes the check-digit test.
TEST(DividendsReceived, PayerBusinessNumbersAreChecked) {
  struct Case {
    const char* label;
    const char* businessNumber;
    const char* numbersInvalid;
  };
  // clang-format off
  const Case cases[] = {
    {"acceptable number",        "046454286RC0001", "0"},
    {"blank number",             "",                "0"},
    {"NR is accepted",           "NR",              "0"},
    {"nr in lower case",         "nr",              "1"},
    {"the placeholder number",   "000000000RC0001", "1"},
    {"fourteen characters",      "046454286RC000",  "1"},
    {"RT instead of RC",         "046454286RT0001", "1"},
    {"failing check digit",      "046454287RC0001", "1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DividendsReturn r;
    keyConnectedRow(r, 0, 1, {"Sub Ltd", c.businessNumber, "2025.300", "5000", "20000", "1000"});
    r.keyText(kConnected, "CDValidRowSeq", "00:01,", 0);
    r.settle();
    r.expect({{"S3A", "ValidateAllBN", c.numbersInvalid}});
  }
}

// A connected payer's row needs its name, business number, year-end and its
// total taxable dividends paid (column H of page 2); the check is carried on.
TEST(DividendsReceived, ConnectedPayersWithoutTheirDetailsAreFlagged) {
  struct Case {
    const char* label;
    ConnectedPayer payer;
    const char* incomplete;
  };
  // clang-format off
  const Case cases[] = {
    {"complete",               {"Sub Ltd", "046454286RC0001", "2025.300", "5000", "20000", "1000"}, "0"},
    {"no business number",     {"Sub Ltd", "",                "2025.300", "5000", "20000", "1000"}, "1"},
    {"no total paid (col. H)", {"Sub Ltd", "046454286RC0001", "2025.300", "5000", "0",     "1000"}, "1"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DividendsReturn r;
    keyConnectedRow(r, 0, 1, c.payer);
    r.keyText(kConnected, "CDValidRowSeq", "00:01,", 0);
    r.settle();
    r.expect({{"S3A", "S3A_276", c.incomplete}, {"S3A", "InvalidS3240Y", c.incomplete}, {"S3A", "InvalidS3240N", "0"}});
  }
}

TEST(DividendsReceived, PayerYearEndsOutsideTheYearAreFlagged) {
  struct Case {
    const char* yearEnd;
    const char* flagged;
  };
  // The return's year runs from 2025.001 to 2025.365.
  const Case cases[] = {{"2024.364", "1"}, {"2025.001", "0"}, {"2025.365", "0"}, {"2026.300", "0"}, {"2027.100", "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yearEnd);
    DividendsReturn r;
    r.key({{"System", "FYStart", "2025.001"}, {"System", "FYEnd", "2025.365"}});
    keyConnectedRow(r, 0, 1, {"Sub Ltd", "046454286RC0001", c.yearEnd, "5000", "20000", "1000"});
    r.keyText(kConnected, "CDValidRowSeq", "00:01,", 0);
    r.settle();
    r.expect({{"S3A", "S3AYendError", c.flagged}});
  }
}

// A row the sequence still lists whose valid flag cleared shows nothing;
// a connected payer's dividend refund above what it paid and a negative
// amount are taken as they come.
TEST(DividendsReceived, OddWorkchartRowsGiveNoCrashAndNoAmount) {
  DividendsReturn r;
  keyNonConnectedRow(r, 0, 1, "Gone Co", "700", false, false);
  r.key(kNonConnected, "NonConnectedValidRow1", "0", 0);
  keyNonConnectedRow(r, 0, 2, "Negative Co", "-250", false, false);
  r.keyText(kNonConnected, "NCDValidRowSeq", "00:01,00:02,00:11,", 0);
  keyConnectedRow(r, 0, 1, {"Sub Ltd", "046454286RC0001", "2025.300", "5000", "4000", "9000"});
  r.keyText(kConnected, "CDValidRowSeq", "00:01,", 0);
  r.settle();
  EXPECT_EQ(r.text("S3A", "Dividend1"), "");
  EXPECT_EQ(r.text("S3A", "Dividend3"), "");  // row 11 of a workchart copy does not exist
  // clang-format off
  r.expect({
    {"S3A", "DivReceived1", "0"}, {"S3A", "DivReceived2", "-250"}, {"S3A", "DivReceived3", "0"},
    {"S3A", "DivReceived4", "5000"}, {"S3A", "S3Line1B", "-250"}, {"S3A", "S3Line1C", "4750"},
    {"S3A", "S3A_277", "0"}, {"S3A", "S3A_287", "0"},
  });
  // clang-format on
}

TEST(DividendsReceived, SubjectCorporationStatusFollowsTheCorporationType) {
  struct Case {
    const char* type;
    bool ticked;
    const char* subject;
  };
  // Public corporations (3) and those they control (4) are subject only when ticked.
  const Case cases[] = {{"1", false, "1"}, {"5", false, "1"}, {"3", false, "0"}, {"3", true, "1"}, {"4", false, "0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.ticked ? " ticked" : ""));
    DividendsReturn r;
    r.key({{"System", "CompanyType", c.type}});
    if (c.ticked) r.keyFlag("S3A", "S3A_267", true);
    r.settle();
    r.expect({{"S3A", "SubjectCorp", c.subject}});
  }
}

TEST(DividendsReceived, DividendIncomeWithoutScheduleRowsIsFlagged) {
  DividendsReturn r;
  r.key({{"G8299", "G8299_8095", "100"}});
  r.settle();
  r.expect({{"S3A", "BlankS3A", "1"}, {"S3A", "IncludeT2S3", "0"}});
  keyNonConnectedRow(r, 0, 1, "Public Co", "100", false, true);
  r.keyText(kNonConnected, "NCDValidRowSeq", "00:01,", 0);
  r.settle();
  r.expect({{"S3A", "BlankS3A", "0"}, {"S3A", "IncludeT2S3", "1"}});
}

}  // namespace s3_received_tests
