// Schedule 50 worked by hand: each row's checks and filed values, the share
// totals, number checks and inclusion flag carried over copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "s50_fixture.h"

namespace s50_shareholders_tests {

using morvane::Decimal;
using s50_fixture::Shareholder;
using s50_fixture::ShareholdersReturn;

// A valid SIN, a business number whose root passes its check and two that fail.
constexpr const char* kSin = "046454286";
constexpr const char* kBadSin = "123456789";
constexpr const char* kBusinessNumber = "123456782RC0001";
constexpr const char* kBadBusinessNumber = "123456789RC0001";

// Row 1's entries and what its hidden cells hold.
struct RowCase {
  const char* what;
  Shareholder row;
  bool invalidRow;          // S50_13
  bool invalidTrust;        // S50_14
  const char* filedSin;     // S50_15
  const char* filedTrust;   // S50_22
  bool numbersValid;        // ValidBNAndSIN1
};

TEST(Schedule50Rows, ChecksAndFiledValues) {
  // clang-format off
  const std::vector<RowCase> cases = {
    {"wholly empty row",                   {},                                                    false, false, "",          "",          true},
    {"name, business number, common",      {"Maple Inc.", kBusinessNumber, false, "", "", "0.25"}, false, false, "",          "",          true},
    {"name, business number and SIN",      {"Maple Inc.", kBusinessNumber, false, kSin, "", "0.25"}, true, false, kSin,       "",          true},
    {"name and fraction, no number",       {"Jane", "", false, "", "", "0.25"},                   true,  false, "",          "",          true},
    {"ticked SIN box stands for the SIN",  {"Jane", "", true, "", "", "0.25"},                    false, false, "NA",        "",          true},
    {"ticked box beside an entered SIN",   {"Jane", "", true, kSin, "", "0.25"},                  false, false, kSin,        "",          true},
    {"one number but no fraction",         {"Jane", "", false, kSin},                             true,  false, kSin,        "",          true},
    {"no name but a fraction",             {"", "", false, "", "", "0.1"},                        true,  false, "",          "",          true},
    {"no name but a ticked SIN box",       {"", "", true},                                        true,  false, "",          "",          true},
    {"trust number of eight digits",       {"Trust", "", false, "", "12345678", "0.5"},           false, false, "",          "T12345678", true},
    {"trust number with spaces",           {"Trust", "", false, "", "1234 5678", "0.5"},          false, false, "",          "T12345678", true},
    {"trust number NA in lower case",      {"Trust", "", false, "", "na", "0.5"},                 false, false, "",          "NA",        true},
    {"trust number typed with its T",      {"Trust", "", false, "", "T12345678", "0.5"},          false, true,  "",          "T12345678", true},
    {"trust number of seven digits",       {"Trust", "", false, "", "1234567", "0.5"},            false, true,  "",          "T1234567",  true},
    {"trust number without a name",        {"", "", false, "", "12345678"},                       true,  false, "",          "",          true},
    {"SIN failing its check digit",        {"John", "", false, kBadSin, "", "0.3"},               false, false, kBadSin,     "",          false},
    {"business number failing its check",  {"Pine Ltd.", kBadBusinessNumber, false, "", "", "0.3"}, false, false, "",       "",          false},
  };
  // clang-format on
  for (const RowCase& c : cases) {
    SCOPED_TRACE(c.what);
    ShareholdersReturn r;
    r.keyRow(1, c.row);
    r.calculate();
    EXPECT_EQ(r.flag("S50_13"), c.invalidRow);
    EXPECT_EQ(r.flag("S50_14"), c.invalidTrust);
    EXPECT_EQ(r.text("S50", "S50_15"), c.filedSin);
    EXPECT_EQ(r.text("S50", "S50_22"), c.filedTrust);
    EXPECT_EQ(r.flag("ValidBNAndSIN1"), c.numbersValid);
    EXPECT_EQ(r.flag("InvalidS50"), c.invalidRow);
    EXPECT_EQ(r.flag("BadS50Trust"), c.invalidTrust);
    EXPECT_EQ(r.amount("S50", "ValidateAllBNAndSINs"), Decimal(c.numbersValid ? 0 : 1));
  }
}

TEST(Schedule50Rows, BusinessNumberAndNameAsFiled) {
  // A nine-digit number typed with spaces gets the program account; a full
  // account number keeps its own.
  ShareholdersReturn r;
  const std::string name130(130, 'n');
  const std::string name90 = std::string(60, 'a') + std::string(30, 'b');
  r.keyRow(1, {"Maple Inc.", "123 456 782", false, "", "", "0.25"});
  r.keyRow(2, {"Pine Ltd.", kBusinessNumber, false, "", "", "0.25"});
  r.keyRow(3, {name130.c_str(), kBusinessNumber, false, "", "", "0.1"});
  r.keyRow(4, {name90.c_str(), kBusinessNumber, false, "", "", "0.1"});
  r.keyRow(5, {std::string(60, 'c').c_str(), kBusinessNumber, false, "", "", "0.1"});
  r.calculate();
  EXPECT_EQ(r.text("S50", "S50_20"), "123456782");
  EXPECT_EQ(r.text("S50", "S50_17"), "FI*123456782RC0001");
  EXPECT_EQ(r.text("S50", "S50_41"), kBusinessNumber);
  EXPECT_EQ(r.text("S50", "S50_38"), "FI*123456782RC0001") << "fifteen characters: no suffix added";
  EXPECT_EQ(r.text("S50", "S50_61"), std::string(60, 'n') + "*" + std::string(10, 'n'));
  EXPECT_EQ(r.text("S50", "S50_82"), std::string(30, 'b'));
  EXPECT_EQ(r.text("S50", "S50_103"), "");
}

TEST(Schedule50Rows, FractionsAreRoundedAndCappedWhenFiled) {
  ShareholdersReturn r;
  r.keyRow(1, {"Maple Inc.", kBusinessNumber, false, "", "", "1.2", "0.123456"});
  r.calculate();
  EXPECT_EQ(r.amount("S50", "S50_23"), Decimal(1));
  EXPECT_EQ(r.amount("S50", "S50_24"), *Decimal::parse("0.12346"));
  EXPECT_EQ(r.amount("S50", "PerComShares"), *Decimal::parse("1.2")) << "the total is not capped";
}

TEST(Schedule50Schedule, ThreeShareholdersWithOneInvalidSin) {
  // A corporation with 40 % of the common shares, an individual with 35 % and
  // all the preferred, and one with 30 % whose SIN fails its check digit:
  // common shares total 105 %.
  ShareholdersReturn r;
  r.keyRow(1, {"Maple Holdings Inc.", kBusinessNumber, false, "", "", "0.40"});
  r.keyRow(2, {"Jane Smith", "", false, kSin, "", "0.35", "1"});
  r.keyRow(3, {"John Doe", "", false, kBadSin, "", "0.30"});
  r.calculate();
  EXPECT_FALSE(r.flag("InvalidS50")) << "each row gives one number and a fraction";
  EXPECT_EQ(r.amount("S50", "PerComShares"), *Decimal::parse("1.05"));
  EXPECT_EQ(r.amount("S50", "PerPrefShares"), Decimal(1));
  EXPECT_TRUE(r.flag("ValidBNAndSIN1"));
  EXPECT_TRUE(r.flag("ValidBNAndSIN2"));
  EXPECT_FALSE(r.flag("ValidBNAndSIN3"));
  EXPECT_EQ(r.amount("S50", "ValidateAllBNAndSINs"), Decimal(1));
  EXPECT_TRUE(r.flag("IncludeT2S50"));
  EXPECT_TRUE(r.flag("S50_220"));
  EXPECT_EQ(r.text("S50", "S50_36"), kSin);
  EXPECT_EQ(r.amount("S50", "S50_1"), Decimal(1));
  EXPECT_EQ(r.text("S50", "S50_2"), "050*55*1");
}

TEST(Schedule50Copies, TotalsNumbersAndInclusionRunOverCopies) {
  ShareholdersReturn r(3);
  r.keyRow(1, {"Maple Inc.", kBusinessNumber, false, "", "", "0.6"}, 0);
  r.keyRow(1, {"Pine Ltd.", kBusinessNumber, false, "", "", "0.6"}, 1);
  r.calculate();
  EXPECT_EQ(r.amount("S50", "PerComShares", 0), *Decimal::parse("0.6"));
  EXPECT_EQ(r.amount("S50", "PerComShares", 1), *Decimal::parse("1.2"));
  EXPECT_EQ(r.amount("S50", "S50_5", 1), Decimal(11));
  EXPECT_EQ(r.amount("S50", "RowID50", 1), Decimal(20));
  EXPECT_EQ(r.amount("S50", "S50_5", 2), Decimal(21));
  EXPECT_TRUE(r.flag("IncludeT2S50", 2)) << "an empty later copy keeps the flag";

  ShareholdersReturn later(2);
  later.keyRow(4, {"Pine Ltd.", "", false, "", "", "0.2"}, 1);
  later.calculate();
  EXPECT_FALSE(later.flag("IncludeT2S50", 0));
  EXPECT_FALSE(later.flag("S50_220", 0));
  EXPECT_TRUE(later.flag("IncludeT2S50", 1));
  EXPECT_TRUE(later.flag("InvalidS50", 1)) << "row 4 of the second copy gives no number";
  EXPECT_FALSE(later.flag("InvalidS50", 0));
}

TEST(Schedule50Copies, BusinessNumberAloneCountsOnRowsOneToNine) {
  ShareholdersReturn early;
  early.keyText("S50BN9", kBusinessNumber, 0);
  early.calculate();
  EXPECT_TRUE(early.flag("S50_181")) << "a number without a name";
  EXPECT_TRUE(early.flag("IncludeT2S50"));

  ShareholdersReturn last;
  last.keyText("S50BN10", kBusinessNumber, 0);
  last.calculate();
  EXPECT_TRUE(last.flag("S50_202"));
  EXPECT_FALSE(last.flag("IncludeT2S50"));
}

}  // namespace s50_shareholders_tests
