// Schedule 14 worked by hand: the flags over copies, each row's completeness
// test, and the fixed-width pieces filed for a recipient.
#include <gtest/gtest.h>

#include <string>

#include "s14_fixture.h"

namespace s14_payments_tests {

using morvane::Decimal;
using s14_fixture::PaymentsReturn;

// A complete second row: name, address, city, province, postal code and a royalty.
void keyCompleteRow(PaymentsReturn& r, int copy = 0) {
  r.keyText("S14_37", "Northern Licensing Ltd", copy);
  r.keyText("S14_39", "12 Bay Street", copy);
  r.keyText("S14_49", "Toronto", copy);
  r.keyText("S14_53", "ON", copy);
  r.keyText("S14_54", "M5J 2N8", copy);
  r.key("S14", "S14_40", "2500", copy);
}

TEST(Schedule14Payments, UntouchedCopyIsNeitherFiledNorInvalid) {
  PaymentsReturn r;
  r.calculate();
  EXPECT_FALSE(r.flag("IncludeT2S14"));
  EXPECT_FALSE(r.flag("S14_135"));
  EXPECT_FALSE(r.flag("InvalidS14"));
  EXPECT_TRUE(r.flag("S14_1"));
  EXPECT_TRUE(r.flag("S14_2"));
  EXPECT_EQ(r.amount("S14", "S14PageNo"), Decimal(1));
  EXPECT_EQ(r.text("S14", "S14_34"), "");
}

TEST(Schedule14Payments, CompleteRowPreparesItsFilingPieces) {
  PaymentsReturn r;
  keyCompleteRow(r);
  r.keyText("S14_46", "Suite 400");
  r.calculate();
  r.expect({{"S14", "S14_36", "1"}, {"S14", "S14_59", "2500"}, {"S14", "S14_60", "0"}, {"S14", "S14_137", "0"},
            {"S14", "InvalidS14", "0"}, {"S14", "IncludeT2S14", "1"}, {"S14", "S14_135", "1"}});
  EXPECT_EQ(r.text("S14", "S14_58"), "CA") << "no country chosen files Canada";
  EXPECT_EQ(r.text("S14", "S14_47"), "12 Bay Street*Suite 400");
  EXPECT_EQ(r.text("S14", "S14_67"), "Northern Licensing Ltd");
  EXPECT_EQ(r.text("S14", "S14_51"), "ON");
  const std::string block = r.text("S14", "S14_66");
  ASSERT_EQ(block.size(), 104u) << "two address lines and city at 30, province and country at 2, check at 10";
  EXPECT_EQ(block.substr(0, 30), "12 Bay Street                 ");
  EXPECT_EQ(block.substr(30, 9), "Suite 400");
  EXPECT_EQ(block.substr(60, 30), "Toronto                       ");
  EXPECT_EQ(block.substr(90, 4), "ON  ") << "the block keeps the country as chosen: none";
}

TEST(Schedule14Payments, IncompleteRowsRaiseTheirFlag) {
  // A name alone: filed, but its amounts are zero and the row lacks its address.
  PaymentsReturn nameOnly;
  nameOnly.keyText("S14_5", "Ann Recipient");
  nameOnly.calculate();
  nameOnly.expect({{"S14", "S14_4", "1"}, {"S14", "S14_27", "0"}, {"S14", "S14_136", "1"},
                   {"S14", "InvalidS14", "1"}, {"S14", "IncludeT2S14", "1"}});

  // An amount without a name: the row is not in use, so nothing of it is filed.
  PaymentsReturn amountOnly;
  amountOnly.key("S14", "S14_106", "900");
  amountOnly.keyText("S14_103", "5 Elm Road");
  amountOnly.keyText("S14_113", "Halifax");
  amountOnly.calculate();
  amountOnly.expect({{"S14", "S14_100", "0"}, {"S14", "S14_125", "0"}, {"S14", "S14_139", "1"},
                     {"S14", "InvalidS14", "1"}, {"S14", "IncludeT2S14", "1"}});
  for (const char* blank : {"S14_111", "S14_114", "S14_130", "S14_131", "S14_122"}) {
    EXPECT_EQ(amountOnly.text("S14", blank), "") << blank;
  }

  // A complete row without its second address line is complete.
  PaymentsReturn complete;
  keyCompleteRow(complete);
  complete.calculate();
  EXPECT_FALSE(complete.flag("S14_137"));
  EXPECT_EQ(complete.text("S14", "S14_47"), "12 Bay Street") << "no '*' without a second line";
}

TEST(Schedule14Payments, NameContinuationCarriesCharactersBeyondSixty) {
  struct Case {
    int length;
    std::string expected;
  };
  const std::string name = [] {
    std::string s;
    for (int i = 0; i < 200; ++i) s += static_cast<char>('a' + i % 26);
    return s;
  }();
  const Case cases[] = {
    {60, ""},
    {61, name.substr(60, 1)},
    {121, name.substr(60, 60) + "*" + name.substr(120, 1)},
    {200, name.substr(60, 60) + "*" + name.substr(120, 55)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    PaymentsReturn r;
    r.keyText("S14_69", name.substr(0, c.length));
    r.calculate();
    EXPECT_EQ(r.text("S14", "S14_70"), c.expected);
  }
}

TEST(Schedule14Payments, FixedWidthCellsAndForeignPostalCode) {
  PaymentsReturn r;
  r.keyText("S14_5", "Zed Consulting");
  r.keyText("S14_7", std::string(45, 'x'));
  r.keyText("S14_17", "Miami");
  r.keyText("S14_21", "FL");
  r.keyText("S14_22", "33101");
  r.keyText("S14_25", "US");
  r.key("S14", "S14_10", "100");
  r.calculate();
  EXPECT_EQ(r.text("S14", "S14_13"), std::string(30, 'x'));
  EXPECT_EQ(r.text("S14", "S14_15"), std::string(30, 'x'));
  EXPECT_EQ(r.text("S14", "S14_20"), "Miami" + std::string(25, ' '));
  EXPECT_EQ(r.text("S14", "S14_23"), "") << "a ZIP code fails the Canadian test";
  EXPECT_EQ(r.text("S14", "S14_26"), "US");
  EXPECT_FALSE(r.flag("S14_136")) << "the row error tests only for blank cells";
  EXPECT_EQ(r.amount("S14", "S14_29"), Decimal(100));
}

// The flags of the last copy speak for the whole schedule.
TEST(Schedule14Payments, FlagsCarryOverCopies) {
  PaymentsReturn r(2);
  r.keyText("S14_5", "Only A Name");
  r.calculate();
  EXPECT_EQ(r.amount("S14", "S14PageNo", 1), Decimal(2));
  EXPECT_FALSE(r.flag("S14_1", 1));
  EXPECT_FALSE(r.flag("S14_2", 1));
  EXPECT_TRUE(r.flag("IncludeT2S14", 1));
  EXPECT_TRUE(r.flag("InvalidS14", 1));
  EXPECT_TRUE(r.flag("S14_135", 1)) << "an empty copy after a filled one still prints";
}

}  // namespace s14_payments_tests
