// The identification form on returns a preparer would recognise: the values
// it gives every other page (type, residency, exemption, tax-year days).
#include <gtest/gtest.h>

#include "id_fixture.h"

namespace sabrenix {
namespace {

using testing::dec;
using testing::IdReturn;

// A CCPC filing for the calendar year 2025 from Toronto.
void describeOntarioCcpc(IdReturn& r) {
  r.systemText("CompanyName", "Maple Leaf Widgets Inc.");
  r.systemAmount("FYStart", "2025.001");
  r.systemAmount("FYEnd", "2025.365");
  r.systemText("FYStartTime", "12:00");
  r.systemText("FYEndTime", "12:00");
  r.systemAmount("CompanyType", "1");
  r.systemAmount("Province", "5");
  r.systemText("CoAddress1", "100 King Street West");
  r.systemText("CoAddressLine", "Suite 4400");
  r.systemText("CoCity", "Toronto");
  r.systemText("POProv", "ON");
  r.systemText("CountryCode", "CA");
  r.systemText("PCode", "M5X 1A9");
  r.systemAmount("JulianDate", "2026.060");
  r.systemText("CorpEmail", "finance@mapleleafwidgets.ca");
}

TEST(IdentificationReturns, OntarioCcpcForTheCalendarYear) {
  IdReturn r;
  describeOntarioCcpc(r);
  r.calc.fullCalculation();

  EXPECT_EQ(r.idText("sanCalc105"), "Maple Leaf Widgets Inc.");
  EXPECT_EQ(r.idAmount("sanCalc48"), dec("2025.001"));
  EXPECT_EQ(r.idAmount("sanCalc49"), dec("2025.365"));
  EXPECT_EQ(r.idAmount("NoofDaysi"), dec("365"));
  EXPECT_EQ(r.idText("FYSTime"), "");
  EXPECT_EQ(r.idText("FYETime"), "");
  EXPECT_EQ(r.idText("IDLine011"), "100 King Street West");
  EXPECT_EQ(r.idText("IDLine012"), "Suite 4400");
  EXPECT_EQ(r.idText("IDLine015"), "Toronto");
  EXPECT_EQ(r.idText("IDLine016"), "ON");
  EXPECT_EQ(r.idText("IDLine017"), "CA");
  EXPECT_EQ(r.idText("IDLine018"), "M5X 1A9");
  EXPECT_EQ(r.idAmount("Line955"), dec("2026.060"));
  EXPECT_EQ(r.idText("ClientEmail"), "finance@mapleleafwidgets.ca");
  EXPECT_EQ(r.idText("sanCalc44"), "T2 Return");
  EXPECT_EQ(r.idAmount("ValidExchangeRate"), dec("1"));

  struct Flag {
    const char* field;
    bool expected;
  };
  // clang-format off
  const Flag flags[] = {
    { "CCPC",              true  }, { "T2_1_56", false }, { "T2_1_58", false }, { "T2_1_53", false },
    { "T2_1_57",           false }, { "T2_4TypeCorp", false },
    { "Canadian",          true  }, { "Nonresident",  false },
    { "ExemptCorporation", false },
    { "InvestCorpNo",      true  }, { "InvestCorpYes", false },
    { "ID_HeadofficeYes",  true  }, { "ID_Preparer_No", true }, { "ID_HeadofficePostal", false },
    { "T2BeforeYes",       true  }, { "T2_1_23", true }, { "T2_1_26", true },
    { "Line030",           false }, { "T2_1_39", true },
    { "FYAfter18Yes",      false }, { "FYAfter18No", true }, { "FYEndJune24", false },
    { "Line957",           true  }, { "Inactive", false }, { "T2_3_29", true },
    { "Diag_Currency",     false }, { "S7Error", false }, { "S2Error", false }, { "Error_RMI", false },
  };
  // clang-format on
  for (const Flag& row : flags) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(r.flag(row.field), row.expected);
  }
}

TEST(IdentificationReturns, ShortFirstYearAfterIncorporation) {
  IdReturn r;
  describeOntarioCcpc(r);
  r.systemAmount("FYStart", "2025.074");  // incorporated 15 March 2025
  r.calc.fullCalculation();
  r.keyFlag("T2BeforeNo", true);
  r.keyFlag("Line070", true);
  r.keyAmount("ID", "IncorporationDate", "2025.074");
  r.calc.fullCalculation();

  EXPECT_EQ(r.idAmount("NoofDaysi"), dec("292"));  // 15 March to 31 December
  EXPECT_FALSE(r.flag("T2BeforeYes"));
  // Without an earlier return neither "No" of lines 070 and 071 is chosen.
  EXPECT_FALSE(r.flag("T2_1_23"));
  EXPECT_FALSE(r.flag("T2_1_26"));
  // The books' location is new to the agency.
  EXPECT_EQ(r.idAmount("Line030"), dec("1"));
  EXPECT_FALSE(r.flag("T2_1_39"));
  EXPECT_TRUE(r.flag("CCPC"));
}

TEST(IdentificationReturns, NonResidentCorporation) {
  IdReturn r;
  describeOntarioCcpc(r);
  r.systemAmount("Province", "15");
  r.systemAmount("CompanyType", "2");
  r.calc.fullCalculation();
  r.keyText("ID", "RCountry", "US");
  r.keyFlag("Line82", true);

  EXPECT_TRUE(r.flag("Nonresident"));
  EXPECT_FALSE(r.flag("Canadian"));
  EXPECT_FALSE(r.flag("CCPC"));
  EXPECT_TRUE(r.flag("T2_1_56"));
  EXPECT_FALSE(r.flag("T2_1_55"));

  // The preparer may still answer that the corporation is resident.
  r.keyFlag("Nonresident", false);
  r.calc.fullCalculation();
  EXPECT_FALSE(r.flag("Nonresident"));
  EXPECT_TRUE(r.flag("Canadian"));
}

TEST(IdentificationReturns, ExemptCorporationUnderSection149) {
  IdReturn r;
  describeOntarioCcpc(r);
  r.systemAmount("CompanyType", "4");
  r.calc.fullCalculation();
  r.keyText("ID", "CorpOther", "Non-profit organization");
  r.keyFlag("Exempt1491e", true);

  EXPECT_TRUE(r.flag("ExemptCorporation"));
  EXPECT_TRUE(r.flag("T2_1_57"));  // box 5, "Other"
  EXPECT_FALSE(r.flag("CCPC"));
  EXPECT_FALSE(r.flag("T2_4TypeCorp"));
}

TEST(IdentificationFlags, AnyExemptionBoxMakesTheCorporationExempt) {
  for (const char* box : {"Exempt1491e", "Exempt1491j", "Exempt149Other"}) {
    SCOPED_TRACE(box);
    IdReturn r;
    r.calc.fullCalculation();
    EXPECT_FALSE(r.flag("ExemptCorporation"));
    r.keyFlag(box, true);
    EXPECT_TRUE(r.flag("ExemptCorporation"));
  }
}

TEST(IdentificationFlags, CompanyTypeSetsOneTypeButton) {
  struct Row {
    const char* name;
    const char* companyType;  // nullptr: not set
    const char* button;       // nullptr: none
  };
  // Types 4 and 5 cross the printed box numbers: 4 is box 5, 5 is box 4.
  // clang-format off
  const Row rows[] = {
    { "CCPC",                          "1", "CCPC"    },
    { "other private",                 "2", "T2_1_56" },
    { "public",                        "3", "T2_1_58" },
    { "other",                         "4", "T2_1_57" },
    { "controlled by a public corp.",  "5", "T2_1_53" },
    { "CCPC, second code",             "6", "CCPC"    },
    { "unknown code",                  "7", nullptr   },
    { "zero",                          "0", nullptr   },
    { "not set",                       nullptr, nullptr },
  };
  // clang-format on
  const char* buttons[] = {"CCPC", "T2_1_53", "T2_1_56", "T2_1_57", "T2_1_58"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    if (row.companyType != nullptr) r.systemAmount("CompanyType", row.companyType);
    r.calc.fullCalculation();
    for (const char* button : buttons) {
      SCOPED_TRACE(button);
      EXPECT_EQ(r.flag(button), row.button != nullptr && std::string_view(button) == row.button);
    }
  }
}

TEST(IdentificationFlags, CooperativeOnlyWhenTypedExactlyForTypeOther) {
  struct Row {
    const char* name;
    const char* companyType;
    const char* corpOther;
    bool expected;
  };
  // clang-format off
  const Row rows[] = {
    { "exact word, type other",     "4", "Cooperative",  true  },
    { "lower case",                 "4", "cooperative",  false },
    { "trailing blank",             "4", "Cooperative ", false },
    { "exact word, CCPC",           "1", "Cooperative",  false },
    { "nothing specified",          "4", "",             false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.systemAmount("CompanyType", row.companyType);
    r.calc.fullCalculation();
    r.keyText("ID", "CorpOther", row.corpOther);
    EXPECT_EQ(r.flag("T2_4TypeCorp"), row.expected);
  }
}

TEST(IdentificationFlags, DaysInTheTaxYear) {
  struct Row {
    const char* name;
    const char* start;  // nullptr: not set
    const char* end;
    const char* days;
  };
  // clang-format off
  const Row rows[] = {
    { "calendar year",                  "2025.001", "2025.365", "365" },
    { "leap calendar year",             "2024.001", "2024.366", "366" },
    { "across 29 February 2024",        "2023.305", "2024.121", "182" },  // 1 Nov 2023 to 30 Apr 2024
    { "one day",                        "2025.100", "2025.100", "1"   },
    { "no start date",                  nullptr,    "2025.365", "0"   },
    { "end before start",               "2025.200", "2025.100", "0"   },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    if (row.start != nullptr) r.systemAmount("FYStart", row.start);
    r.systemAmount("FYEnd", row.end);
    r.calc.fullCalculation();
    EXPECT_EQ(r.idAmount("NoofDaysi"), dec(row.days));
  }
}

TEST(IdentificationFlags, YearEndTimesAndTheJune2024Limit) {
  IdReturn r;
  r.systemText("FYStartTime", "08:30");
  r.systemText("FYEndTime", "12:00");
  r.systemAmount("FYEnd", "2024.176");  // 24 June 2024
  r.calc.fullCalculation();
  EXPECT_EQ(r.idText("FYSTime"), "08:30");
  EXPECT_EQ(r.idText("FYETime"), "");
  EXPECT_TRUE(r.flag("FYEndJune24"));

  r.systemAmount("FYEnd", "2024.177");
  r.systemText("FYEndTime", "23:59");
  r.calc.fullCalculation();
  EXPECT_EQ(r.idText("FYETime"), "23:59");
  EXPECT_FALSE(r.flag("FYEndJune24"));
}

TEST(IdentificationFlags, WebEditionWithoutProfileProposesInactive) {
  IdReturn r;
  r.calc.fullCalculation();
  EXPECT_FALSE(r.flag("WebonlyNill"));
  EXPECT_FALSE(r.flag("Inactive"));

  r.systemAmount("bT2WebProduct", "1");
  r.calc.fullCalculation();
  EXPECT_TRUE(r.flag("WebonlyNill"));
  EXPECT_TRUE(r.flag("Inactive"));
  EXPECT_FALSE(r.flag("T2_3_29"));
}

}  // namespace
}  // namespace sabrenix
