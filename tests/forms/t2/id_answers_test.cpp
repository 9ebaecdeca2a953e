// The identification form's answers: the calculated side of each yes/no
// pair, the address checks, the currency, date-and-time and certifier values.
#include <gtest/gtest.h>

#include "id_fixture.h"

namespace sabrenix {
namespace {

using testing::dec;
using testing::IdReturn;

TEST(IdentificationAnswers, TheCalculatedSideFollowsTheAnswer) {
  struct Pair {
    const char* answer;      // the side the user chooses
    const char* calculated;  // the side that follows it
  };
  // clang-format off
  const Pair pairs[] = {
    { "typeCheckYes",    "typeCheckNo"   }, { "AddressChanged", "T2_1_9"      },
    { "Line020",         "T2_1_21"       }, { "ID_Preparer_Yes", "ID_Preparer_No" },
    { "ControlChanged",  "T2_1_11"       }, { "Line066",        "T2_1_17"     },
    { "Line067",         "T2_1_19"       }, { "Line072",        "T2_1_33"     },
    { "FinalYear",       "T2_1_37"       }, { "FinalReturn",    "T2_1_41"     },
    { "Line82",          "T2_1_55"       }, { "CharityYes",     "CharityNo"   },
    { "Line270Yes",      "Line270No"     }, { "Inactive",       "T2_3_29"     },
    { "T2Line290Yes",    "T2Line290No"   }, { "Line291",        "T2_3_42"     },
    { "Line292",         "T2_3_44"       }, { "FYAfter18Yes",   "FYAfter18No" },
    { "T2BeforeNo",      "T2BeforeYes"   }, { "T2_8_48",        "Line957"     },
    { "Nonresident",     "Canadian"      }, { "Line030",        "T2_1_39"     },
  };
  // clang-format on
  for (const Pair& pair : pairs) {
    SCOPED_TRACE(pair.answer);
    IdReturn r;
    r.calc.fullCalculation();
    EXPECT_FALSE(r.flag(pair.answer));
    EXPECT_TRUE(r.flag(pair.calculated));
    r.keyFlag(pair.answer, true);
    r.calc.fullCalculation();
    EXPECT_TRUE(r.flag(pair.answer));
    EXPECT_FALSE(r.flag(pair.calculated));
  }
}

TEST(IdentificationAnswers, InvestmentCorporationStartsOnNo) {
  IdReturn r;
  r.calc.fullCalculation();
  EXPECT_TRUE(r.flag("InvestCorpNo"));
  EXPECT_FALSE(r.flag("InvestCorpYes"));
  r.keyFlag("InvestCorpYes", true);
  r.keyFlag("InvestCorpNo", false);
  r.calc.fullCalculation();
  EXPECT_TRUE(r.flag("InvestCorpYes"));
}

TEST(IdentificationAnswers, LinesSeventyAndSeventyOneNeedAnEarlierReturn) {
  struct Row {
    const char* name;
    bool neverFiled;
    bool line070;
    bool line071;
    bool no070;
    bool no071;
  };
  // clang-format off
  const Row rows[] = {
    { "filed before, neither first year", false, false, false, true,  true  },
    { "filed before, after incorporation", false, true,  false, false, true  },
    { "filed before, after amalgamation",  false, false, true,  true,  false },
    { "never filed, both unanswered",      true,  false, false, false, false },
    { "never filed, after incorporation",  true,  true,  false, false, false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.calc.fullCalculation();
    if (row.neverFiled) r.keyFlag("T2BeforeNo", true);
    if (row.line070) r.keyFlag("Line070", true);
    if (row.line071) r.keyFlag("Line071", true);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("T2_1_23"), row.no070);
    EXPECT_EQ(r.flag("T2_1_26"), row.no071);
  }
}

TEST(IdentificationAnswers, BooksAddressProposedAsChangedForAFirstReturn) {
  struct Row {
    const char* name;
    bool line070;
    bool line071;
    const char* line030;
  };
  // clang-format off
  const Row rows[] = {
    { "after incorporation", true,  false, "1" },
    { "after amalgamation",  false, true,  "1" },
    { "neither",             false, false, "0" },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.calc.fullCalculation();
    r.keyFlag("Line070", row.line070);
    r.keyFlag("Line071", row.line071);
    EXPECT_EQ(r.idAmount("Line030"), dec(row.line030));
  }

  IdReturn changedByUser;
  changedByUser.calc.fullCalculation();
  changedByUser.keyFlag("Line070", true);
  changedByUser.keyFlag("Line030", false);
  changedByUser.calc.fullCalculation();
  EXPECT_FALSE(changedByUser.flag("Line030"));
  EXPECT_TRUE(changedByUser.flag("T2_1_39"));
}

TEST(IdentificationAnswers, BooksPostalCodeCheckedOnlyForTheirOwnCanadianAddress) {
  struct Row {
    const char* name;
    bool atPreparer;
    bool atHeadOffice;
    const char* country;
    const char* postalCode;
    bool expected;
  };
  // clang-format off
  const Row rows[] = {
    { "at the head office",          false, true,  "CA", "12345",   false },
    { "at the preparer's",           true,  false, "CA", "",        false },
    { "Canada, valid code",          false, false, "CA", "K1A 0B1", false },
    { "Canada, no code",             false, false, "CA", "",        true  },
    { "Canada, zip code",            false, false, "CA", "12345",   true  },
    { "no country, bad code",        false, false, "",   "K1A0B",   true  },
    { "country item 1, valid",       false, false, "1",  "K1A0B1",  false },
    { "country item 0, bad code",    false, false, "0",  "ABC",     true  },
    { "United States",               false, false, "US", "12345",   false },
    { "United States, no code",      false, false, "US", "",        false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.calc.fullCalculation();
    r.keyFlag("ID_Preparer_Yes", row.atPreparer);
    r.keyFlag("ID_HeadofficeYes", row.atHeadOffice);
    r.keyText("ID", "BookCountry", row.country);
    r.keyText("ID", "BookCode", row.postalCode);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("ID_HeadofficePostal"), row.expected);
  }
}

TEST(IdentificationAnswers, ReturnedMailWithoutANewMailingAddress) {
  struct Row {
    const char* name;
    bool returnedMail;
    bool mailingChanged;
    bool expected;
  };
  // clang-format off
  const Row rows[] = {
    { "returned, address unchanged", true,  false, true  },
    { "returned, address changed",   true,  true,  false },
    { "not returned",                false, false, false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.calc.fullCalculation();
    r.keyFlag("RMI", row.returnedMail);
    r.keyFlag("Line020", row.mailingChanged);
    EXPECT_EQ(r.flag("Error_RMI"), row.expected);
  }
}

TEST(IdentificationAnswers, FirstFilingAfter2018ForAYearStartingIn2019) {
  struct Row {
    const char* start;
    bool expected;
  };
  const Row rows[] = {{"2019.001", true}, {"2019.365", true}, {"2018.365", false}, {"2020.001", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.start);
    IdReturn r;
    r.systemAmount("FYStart", row.start);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("FYAfter18Yes"), row.expected);
  }
}

TEST(IdentificationAnswers, FunctionalCurrencyAndExchangeRate) {
  struct Row {
    const char* name;
    const char* currency;  // "" for none
    const char* rate;      // nullptr: not entered
    const char* multiplier;
    bool diagnostic;
    const char* report;
  };
  // clang-format off
  const Row rows[] = {
    { "US dollar at 1.25",          "USD", "1.25",  "0.8", false, "01" },
    { "pound at 0.5",               "GBP", "0.5",   "2",   false, "02" },
    { "yen at 0.008",               "JPY", "0.008", "125", false, "05" },
    { "rate without currency",      "",    "1.25",  "1",   true,  ""   },
    { "neither",                    "",    nullptr, "1",   false, ""   },
    // A currency without a rate leaves thresholds as they are; the
    // diagnostic reports the missing rate.
    { "euro without rate",          "EUR", nullptr, "1",   true,  "04" },
    { "code outside the list",      "CAD", "1",     "1",   false, ""   },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.calc.fullCalculation();
    r.keyText("ID", "L079", row.currency);
    if (row.rate != nullptr) r.keyAmount("ID", "exchangeRate", row.rate);
    EXPECT_EQ(r.idAmount("ValidExchangeRate"), dec(row.multiplier));
    EXPECT_EQ(r.flag("Diag_Currency"), row.diagnostic);
    EXPECT_EQ(r.idText("L079Report"), row.report);
  }
}

TEST(IdentificationAnswers, DateAndTimeTextsSplitIntoDateAndTime) {
  struct Row {
    const char* name;
    const char* text;
    const char* date;
    const char* time;
  };
  // clang-format off
  const Row rows[] = {
    { "date and time",        "2025.182-14:30", "2025.182", "14:30" },
    { "date only",            "2025.182",       "2025.182", ""      },
    { "date, partial time",   "2025.182-14",    "2025.182", ""      },
    { "too short for a date", "2025.18",        "0",        ""      },
    { "nothing",              "",               "0",        ""      },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    IdReturn r;
    r.calc.fullCalculation();
    r.keyText("ID", "ControlChangeDateAndTime", row.text);
    r.keyText("ID", "ESignatureDateAndTime", row.text);
    EXPECT_EQ(r.idAmount("ControlChange"), dec(row.date));
    EXPECT_EQ(r.idText("L65Time"), row.time);
    EXPECT_EQ(r.idAmount("ESignatureDate"), dec(row.date));
    EXPECT_EQ(r.idText("ESignatureTime"), row.time);
  }
}

TEST(IdentificationAnswers, NoDateAndTimeProposedInThisEdition) {
  IdReturn r;
  r.calc.fullCalculation();
  EXPECT_EQ(r.idText("ControlChangeDateAndTime"), "");
  EXPECT_EQ(r.idText("ESignatureDateAndTime"), "");
  EXPECT_EQ(r.idAmount("ControlChange"), dec("0"));
}

TEST(IdentificationAnswers, CertifierJoinsFirstAndLastName) {
  struct Row {
    const char* first;
    const char* last;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    { "Jean", "Tremblay", "Jean Tremblay" },
    { "Jean", "",         "Jean"          },
    { "",     "Tremblay", "Tremblay"      },
    { "",     "",         ""              },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + "|" + row.last);
    IdReturn r;
    r.calc.fullCalculation();
    r.keyText("ID", "ID_MiddleName", "Marie");
    r.keyText("ID", "Line951", row.first);
    r.keyText("ID", "Line950", row.last);
    EXPECT_EQ(r.idText("Certifier"), row.expected);
  }
}

}  // namespace
}  // namespace sabrenix
