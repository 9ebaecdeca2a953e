// T2 page 1 values: the identification lines of returns a preparer would
// recognise, the address fallbacks, the check boxes and the hidden values
// other pages read. Expected values are worked from the form's rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "t2_1_fixture.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using testing::T2Page1Return;

Decimal amount(const char* text) { return *Decimal::parse(text); }

// A Canadian-controlled private corporation with a calendar tax year in
// Ontario, filing from its head office.
void ontarioCcpc(T2Page1Return& r) {
  r.system("BN", "123456789");
  r.system("RCAccountNumber", "0001");
  r.system("CompanyName", "Maple Leaf Widgets Inc.");
  r.systemAmount("FYStart", "2025.001");
  r.systemAmount("FYEnd", "2025.365");
  r.systemAmount("Province", "5");
  r.systemAmount("bReturnChosen", "1");
  r.system("FormsVersion", "2025.1");
  r.system("FormsBuild", "417");
  r.system("FederalApprovalNo", "RC-25-118");
  r.keyText("ID", "IDLine011", "100 King Street West");
  r.keyText("ID", "IDLine012", "Suite 2500");
  r.keyText("ID", "IDLine015", "Toronto");
  r.keyText("ID", "IDLine016", "ON");
  r.keyText("ID", "IDLine018", "M5X 1A9");
  for (const char* answer : {"CCPC", "Canadian", "T2_1_9", "T2_1_21", "T2_1_39", "T2_1_11", "T2_1_17", "T2_1_19",
                             "T2_1_23", "T2_1_26", "T2_1_33", "T2_1_37", "T2_1_41", "T2_1_55"}) {
    r.keyFlag("ID", answer, true);
  }
}

TEST(T2Page1Returns, OntarioCcpcWithACalendarYear) {
  T2Page1Return r;
  ontarioCcpc(r);
  r.calculate();

  struct Row {
    const char* field;
    const char* expected;
  };
  // clang-format off
  const Row texts[] = {
    {"seeCalc452", "12345"},                {"seeCalc516", "6789"},       {"RCTSub",    "RC0001"},
    {"seeCalc453", "Maple Leaf Widgets Inc."}, {"seeCalc457", ""},
    {"T2_1_6",     "20250101"},             {"TaxYear",    "20251231"},
    {"T2Line011",  "100 King Street West"}, {"T2Line012",  "Suite 2500"},
    {"T2Line015",  "Toronto"},              {"HOProvince", "ON"},         {"HOCountry", ""},
    {"HOPCode",    "M5X 1A9"},
    // No mailing address entered: each line is the head office's.
    {"T2Line021",  ""},                     {"T2Line022",  "100 King Street West"},
    {"T2Line023",  "Suite 2500"},           {"T2Line025",  "Toronto"},    {"T2Line026", "ON"},
    {"T2Line028",  "M5X 1A9"},
    // No books-and-records address and no choice of fallback: blank.
    {"T2Line031",  ""},                     {"T2Line038",  ""},
    {"sanCalc50",  ""},                     {"sanCalc54",  ""},           {"Line079",   ""},
    {"T2_1_70",    "Version: 2025.1-417 RC-25-118"},
  };
  // clang-format on
  for (const Row& row : texts) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(r.text("T2_1", row.field), row.expected);
  }
  EXPECT_EQ(r.amount("T2_1", "PrintT2"), amount("1"));
  EXPECT_EQ(r.amount("T2_1", "PrintT200"), amount("1"));
  EXPECT_EQ(r.amount("T2_1", "Line085"), amount("0"));
  EXPECT_TRUE(r.flag("sanRadio33"));
  EXPECT_TRUE(r.flag("sanRadio20"));
  EXPECT_FALSE(r.flag("sanRadio19"));
  EXPECT_TRUE(r.flag("sanCheck7"));
  EXPECT_FALSE(r.flag("sanCheck6"));
  EXPECT_TRUE(r.flag("ONHarmonized"));
  EXPECT_TRUE(r.flag("mandatoryCIF"));
  EXPECT_FALSE(r.flag("TaxExempt"));
  EXPECT_FALSE(r.flag("FirstFiling"));
  EXPECT_FALSE(r.flag("T2_1_78"));

  // Schedules: the BC page for a 2025 year and the do-not-submit notice; no
  // first-return, non-resident or Ontario transition schedule.
  EXPECT_TRUE(r.holds("DoNotSubmit"));
  EXPECT_TRUE(r.holds("S427_After"));
  for (const char* form : {"S24", "S91", "S97", "H1", "S524", "AuthPaperData", "RC59x", "RC59EfileInformation"}) {
    SCOPED_TRACE(form);
    EXPECT_FALSE(r.holds(form));
  }
}

TEST(T2Page1Returns, ShortFirstYearAfterIncorporation) {
  T2Page1Return r;
  ontarioCcpc(r);
  r.systemAmount("FYStart", "2025.074");  // incorporated 15 March 2025
  r.keyFlag("ID", "T2_1_23", false);
  r.keyFlag("ID", "Line070", true);
  r.keyAmount("ID", "IncorporationDate", "2025.074");
  r.keyFlag("ID", "T2_1_39", false);
  r.keyFlag("ID", "Line030", true);
  r.keyText("ID", "Books1", "100 King Street West");
  r.keyText("ID", "Line035", "Toronto");
  r.keyText("ID", "Line036", "ON");
  r.keyText("ID", "BookCode", "M5X 1A9");
  r.calculate();

  EXPECT_EQ(r.text("T2_1", "T2_1_6"), "20250315");
  EXPECT_TRUE(r.flag("sanRadio10"));
  EXPECT_FALSE(r.flag("sanRadio9"));
  EXPECT_TRUE(r.flag("sanRadio32"));
  EXPECT_EQ(r.text("T2_1", "T2Line031"), "100 King Street West");
  EXPECT_EQ(r.text("T2_1", "T2Line036"), "ON");
  EXPECT_TRUE(r.flag("FirstFiling"));
  EXPECT_TRUE(r.holds("S24"));
  // An Ontario corporation's first return after incorporation takes Schedule 524.
  EXPECT_TRUE(r.holds("S524"));
  EXPECT_FALSE(r.flag("T2_1_83"));
  EXPECT_FALSE(r.flag("dateofIncorporationDiag"));
  EXPECT_FALSE(r.flag("T2_1_80"));
  // Books and records given, no diagnostics page: nothing missing.
  EXPECT_EQ(r.amount("T2_1", "T2_1_81"), amount("0"));
  // No opening balance sheet in the return.
  EXPECT_TRUE(r.flag("S101Diag"));
}

TEST(T2Page1Returns, NonResidentCorporationClaimingATreatyExemption) {
  T2Page1Return r;
  ontarioCcpc(r);
  r.systemAmount("Province", "15");
  r.keyFlag("ID", "Canadian", false);
  r.keyFlag("ID", "Nonresident", true);
  r.keyFlag("ID", "CCPC", false);
  r.keyFlag("ID", "T2_1_56", true);
  r.keyText("ID", "RCountry", "US");
  r.keyFlag("ID", "T2_1_55", false);
  r.keyFlag("ID", "Line82", true);
  r.keyText("ID", "MailCountry", "US");
  r.keyText("ID", "Mail4", "NY");
  r.keyFlag("ID", "T2_1_21", false);
  r.calculate();

  EXPECT_FALSE(r.flag("sanRadio20"));
  EXPECT_TRUE(r.flag("sanRadio19"));
  EXPECT_TRUE(r.flag("sanRadio22"));
  EXPECT_TRUE(r.flag("sanRadio34"));
  EXPECT_FALSE(r.flag("sanRadio33"));
  EXPECT_EQ(r.text("T2_1", "sanCalc77"), "US");
  EXPECT_EQ(r.text("T2_1", "T2Line027"), "US");
  EXPECT_EQ(r.text("T2_1", "T2Line026"), "NY");
  EXPECT_TRUE(r.holds("S97"));
  EXPECT_TRUE(r.holds("S91"));
  EXPECT_TRUE(r.flag("ONHarmonized"));
  // A foreign mailing address is no error; Schedule 91 is held but empty.
  EXPECT_FALSE(r.flag("T2_1_78"));
  EXPECT_FALSE(r.flag("T2_1_84"));
  EXPECT_TRUE(r.flag("Diag_0910001"));
}

TEST(T2Page1Returns, CorporationExemptUnderSection149) {
  T2Page1Return r;
  ontarioCcpc(r);
  r.keyFlag("ID", "CCPC", false);
  r.keyFlag("ID", "T2_1_57", true);
  r.keyText("ID", "CorpOther", "Municipal corporation");
  r.keyFlag("ID", "Exempt1491e", true);
  r.calculate();

  EXPECT_TRUE(r.flag("sanRadio37"));
  EXPECT_EQ(r.text("T2_1", "sanCalc97"), "Municipal corporation");
  EXPECT_TRUE(r.flag("sanRadio23"));
  EXPECT_FALSE(r.flag("sanRadio24"));
  EXPECT_EQ(r.amount("T2_1", "Line085"), amount("1"));
  EXPECT_TRUE(r.flag("TaxExempt"));
  EXPECT_FALSE(r.flag("T2_1_82"));
}

// Each box copies its own identification field, never its twin's.
TEST(T2Page1Values, EachCheckBoxCopiesOnlyItsOwnAnswer) {
  struct Row {
    const char* box;
    const char* source;
  };
  // clang-format off
  const Row rows[] = {
    {"sanCheck6",  "AddressChanged"}, {"sanCheck7",  "T2_1_9"},
    {"sanRadio30", "Line020"},        {"sanRadio29", "T2_1_21"},
    {"sanRadio32", "Line030"},        {"sanRadio31", "T2_1_39"},
    {"sanRadio2",  "ControlChanged"}, {"sanRadio1",  "T2_1_11"},
    {"sanRadio6",  "Line066"},        {"sanRadio5",  "T2_1_17"},
    {"sanRadio8",  "Line067"},        {"sanRadio7",  "T2_1_19"},
    {"sanRadio10", "Line070"},        {"sanRadio9",  "T2_1_23"},
    {"sanRadio12", "Line071"},        {"sanRadio11", "T2_1_26"},
    {"sanRadio15", "Line072"},        {"sanRadio16", "T2_1_33"},
    {"sanRadio13", "FinalYear"},      {"sanRadio14", "T2_1_37"},
    {"sanRadio18", "FinalReturn"},    {"sanRadio17", "T2_1_41"},
    {"sanRadio20", "Canadian"},       {"sanRadio19", "Nonresident"},
    {"sanRadio22", "Line82"},         {"sanRadio21", "T2_1_55"},
    {"sanRadio33", "CCPC"},           {"sanRadio34", "T2_1_56"},
    {"sanRadio35", "T2_1_58"},        {"sanRadio36", "T2_1_53"},
    {"sanRadio37", "T2_1_57"},
    {"sanRadio23", "Exempt1491e"},    {"sanRadio24", "Exempt1491j"},
    {"sanRadio26", "Exempt149Other"},
  };
  // clang-format on
  T2Page1Return r;
  r.calc.fullCalculation();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.box);
    r.keyFlag("ID", row.source, true);
    r.calc.fullCalculation();
    for (const Row& other : rows) {
      EXPECT_EQ(r.flag(other.box), &other == &row) << other.box;
    }
    r.keyFlag("ID", row.source, false);
  }
}

TEST(T2Page1Values, NameFillsTwoLinesOf55Characters) {
  struct Row {
    const char* name;
    std::string companyName;
    std::string first;
    std::string second;
  };
  const std::string sixty = "Northern Precision Manufacturing and Supply Company Ltd ABCD";
  const std::string long120(120, 'x');
  const Row rows[] = {
      {"60 characters", sixty, sixty.substr(0, 55), sixty.substr(55)},
      {"exactly 55", std::string(55, 'a'), std::string(55, 'a'), ""},
      {"past 110 not shown", long120, std::string(55, 'x'), std::string(55, 'x')},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    r.system("CompanyName", row.companyName.c_str());
    r.calc.fullCalculation();
    EXPECT_EQ(r.text("T2_1", "seeCalc453"), row.first);
    EXPECT_EQ(r.text("T2_1", "seeCalc457"), row.second);
  }
  EXPECT_EQ(sixty.size(), 60u);
}

TEST(T2Page1Values, MailingLinesFallBackOneByOne) {
  T2Page1Return r;
  ontarioCcpc(r);
  r.keyText("ID", "IDLine017", "CA");
  r.keyText("ID", "Mail1", "Attn: Controller");
  r.keyText("ID", "Mail3", "Mississauga");
  r.calc.fullCalculation();
  EXPECT_EQ(r.text("T2_1", "T2Line021"), "Attn: Controller");
  EXPECT_EQ(r.text("T2_1", "T2Line025"), "Mississauga");
  EXPECT_EQ(r.text("T2_1", "T2Line022"), "100 King Street West");
  EXPECT_EQ(r.text("T2_1", "T2Line023"), "Suite 2500");
  EXPECT_EQ(r.text("T2_1", "T2Line026"), "ON");
  EXPECT_EQ(r.text("T2_1", "T2Line027"), "CA");
  EXPECT_EQ(r.text("T2_1", "T2Line028"), "M5X 1A9");
}

TEST(T2Page1Values, BooksAndRecordsLinesTakeTheEntryThenTheChosenAddress) {
  struct Row {
    const char* name;
    bool useHeadOffice;
    bool usePreparer;
    const char* expected[6];  // lines 031, 032, 035, 036, 037, 038
  };
  // clang-format off
  const Row rows[] = {
    {"head office",          true,  false, {"100 King Street West", "Suite 2500", "Toronto", "ON", "CA", "M5X 1A9"}},
    {"head office first",    true,  true,  {"100 King Street West", "Suite 2500", "Toronto", "ON", "CA", "M5X 1A9"}},
    // The preparer's province and country are keys the package never sets.
    {"preparer",             false, true,  {"55 Bay Street", "Floor 3", "Ottawa", "", "", "K1P 5H9"}},
    {"neither",              false, false, {"", "", "", "", "", ""}},
  };
  // clang-format on
  const char* fields[] = {"T2Line031", "T2Line032", "T2Line035", "T2Line036", "T2Line037", "T2Line038"};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    ontarioCcpc(r);
    r.system("CoAddress1", "1 Other Street");  // line 031 reads the identification form instead
    r.system("CoAddressLine", "Suite 2500");
    r.system("CoCity", "Toronto");
    r.system("POProv", "ON");
    r.system("CountryCode", "CA");
    r.system("PCode", "M5X 1A9");
    r.system("Paddr1", "55 Bay Street");
    r.system("Paddr2", "Floor 3");
    r.system("PCity", "Ottawa");
    r.system("PPCode", "K1P 5H9");
    r.keyFlag("ID", "ID_HeadofficeYes", row.useHeadOffice);
    r.keyFlag("ID", "ID_Preparer_Yes", row.usePreparer);
    r.calc.fullCalculation();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(r.text("T2_1", fields[i]), row.expected[i]) << fields[i];
  }
  // A line entered on the identification form wins over either choice.
  T2Page1Return r;
  r.keyText("ID", "Line035", "Hamilton");
  r.keyFlag("ID", "ID_HeadofficeYes", true);
  r.system("CoCity", "Toronto");
  r.calc.fullCalculation();
  EXPECT_EQ(r.text("T2_1", "T2Line035"), "Hamilton");
}

TEST(T2Page1Values, Line085TakesTheFirstExemptionTicked) {
  struct Row {
    const char* name;
    bool e, j, other;
    const char* code;
    bool exempt;
  };
  // clang-format off
  const Row rows[] = {
    {"none",             false, false, false, "0", false},
    {"149(1)(e) or (l)", true,  false, false, "1", true },
    {"149(1)(j)",        false, true,  false, "2", true },
    {"other paragraph",  false, false, true,  "4", true },
    {"j and other",      false, true,  true,  "2", true },
    {"all three",        true,  true,  true,  "1", true },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    r.keyFlag("ID", "Exempt1491e", row.e);
    r.keyFlag("ID", "Exempt1491j", row.j);
    r.keyFlag("ID", "Exempt149Other", row.other);
    r.calc.fullCalculation();
    EXPECT_EQ(r.amount("T2_1", "Line085"), amount(row.code));
    EXPECT_EQ(r.flag("TaxExempt"), row.exempt);
  }
}

TEST(T2Page1Values, OntarioHarmonizationFollowsJurisdictionAndYearEnd) {
  struct Row {
    const char* province;
    const char* fyEnd;
    bool expected;
  };
  // clang-format off
  const Row rows[] = {
    {"12", "2008.365", false},
    {"12", "2009.001", true },
    {"5",  "2025.365", true },
    {"15", "2025.365", true },
    {"9",  "2025.365", false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.province) + " " + row.fyEnd);
    T2Page1Return r;
    r.systemAmount("Province", row.province);
    r.systemAmount("FYEnd", row.fyEnd);
    r.calc.fullCalculation();
    EXPECT_EQ(r.flag("ONHarmonized"), row.expected);
  }
}

TEST(T2Page1Values, CapitalCostAllowanceLimitShares) {
  struct Row {
    const char* name;
    const char* associated;
    const char* epop;
    const char* s23Report;
    const char* left;
    bool shared;
  };
  // clang-format off
  const Row rows[] = {
    {"not shared",           "0",    "0",   "0", "1",   false},
    {"shares of 0.4",        "0.25", "0.15","0", "0.6", true },
    {"shares of exactly 1",  "0.6",  "0.4", "0", "0",   true },
    {"shares of 1.25",       "1",    "0.25","0", "0",   true },
    {"Schedule 23 agreement","0",    "0",   "1", "1",   true },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    for (const char* page : {"AssociateWorkchart", "EPOP_1", "S23"}) r.load(page);
    r.keyAmount("AssociateWorkchart", "Associate_S8TotPer", row.associated);
    r.keyAmount("EPOP_1", "EPOP_S8TotPer", row.epop);
    r.keyAmount("S23", "S23Report", row.s23Report);
    r.calc.fullCalculation();
    EXPECT_EQ(r.amount("T2_1", "S8LimitPercent"), amount(row.left));
    EXPECT_EQ(r.flag("EPOPReport"), row.shared);
  }
}

TEST(T2Page1Values, ScheduleEightLine120IsSummedOverEveryCopy) {
  T2Page1Return r;
  r.calc.loadForm("S8_0", {"S8_0"}, true);
  r.calc.setCopyCount("S8_0", 3);
  r.keyAmount("S8_0", "S8Line120Tot", "0.25", 0);
  r.keyAmount("S8_0", "S8Line120Tot", "0.5", 1);
  r.keyAmount("S8_0", "S8Line120Tot", "0.125", 2);
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("T2_1", "S8LimitPartners"), amount("0.875"));
}

TEST(T2Page1Values, Schedule511TotalsLeaveOutTheCorporationsOwnRows) {
  struct Row {
    const char* name;
    const char* all;
    const char* own;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    {"associated rows", "500000", "200000", "300000"},
    {"own rows only",   "200000", "200000", "0"     },
    {"never negative",  "100",    "300",    "0"     },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    r.load("S511");
    r.keyAmount("S511", "S511Line400T", row.all);
    r.keyAmount("S511", "S511Line400Z", row.own);
    r.keyAmount("S511", "S511Line500T", row.all);
    r.keyAmount("S511", "S511Line500Z", row.own);
    r.calc.fullCalculation();
    EXPECT_EQ(r.amount("T2_1", "S511Line450"), amount(row.expected));
    EXPECT_EQ(r.amount("T2_1", "S511Line550"), amount(row.expected));
  }
  T2Page1Return absent;
  absent.calc.fullCalculation();
  EXPECT_EQ(absent.amount("T2_1", "S511Line450"), amount("0"));
}

TEST(T2Page1Values, FunctionalCurrencyNeedsAnExchangeRate) {
  struct Row {
    const char* name;
    const char* currency;
    const char* rate;
    const char* expected;
  };
  // clang-format off
  const Row rows[] = {
    {"US dollars",    "USD", "0.73", "USD"},
    {"rate of zero",  "USD", "0",    ""   },
    {"no currency",   "",    "0.73", ""   },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    r.keyText("ID", "L079", row.currency);
    r.keyAmount("ID", "exchangeRate", row.rate);
    r.calc.fullCalculation();
    EXPECT_EQ(r.text("T2_1", "Line079"), row.expected);
  }
}

TEST(T2Page1Values, DatesOfControlAndTypeChangeAndTheirTimesOfDay) {
  T2Page1Return r;
  r.keyFlag("ID", "ControlChanged", true);
  r.keyAmount("ID", "ControlChange", "2025.182");  // 1 July 2025
  r.keyAmount("ID", "DateChanged", "2024.060");    // 29 February 2024
  r.calc.fullCalculation();
  EXPECT_EQ(r.text("T2_1", "sanCalc50"), "20250701");
  EXPECT_EQ(r.text("T2_1", "sanCalc54"), "20240229");
  EXPECT_TRUE(r.flag("DateAndTimeReport"));

  for (const char* event : {"FinalYear", "Line071", "Line066"}) {
    SCOPED_TRACE(event);
    T2Page1Return other;
    other.keyFlag("ID", event, true);
    other.calc.fullCalculation();
    EXPECT_TRUE(other.flag("DateAndTimeReport"));
  }
  T2Page1Return none;
  none.keyFlag("ID", "Line070", true);
  none.calc.fullCalculation();
  EXPECT_FALSE(none.flag("DateAndTimeReport"));
}

TEST(T2Page1Values, OnlineMailOnlyWhileTheEfileIsBuilt) {
  struct Row {
    const char* name;
    const char* authorized;
    const char* efile;
    const char* condition;
    const char* email;
  };
  // clang-format off
  const Row rows[] = {
    {"authorised, e-file built",     "1", "1", "1", "cfo@example.ca"},
    {"authorised, no e-file",        "1", "0", "2", ""              },
    {"not authorised, e-file built", "0", "1", "2", ""              },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    T2Page1Return r;
    r.systemAmount("IsEmailAuthorized", row.authorized);
    r.systemAmount("T2CIF", row.efile);
    r.system("AuthorizedEmailId", "cfo@example.ca");
    r.calc.fullCalculation();
    EXPECT_EQ(r.amount("T2_1", "T2_1_EmailCond"), amount(row.condition));
    EXPECT_EQ(r.text("T2_1", "T2_1_Email"), row.email);
  }
}

// A return not chosen for printing turns off the flag other pages read;
// this page keeps its own.
TEST(T2Page1Values, ReturnNotChosenKeepsThisPagePrinting) {
  T2Page1Return r;
  r.systemAmount("bReturnChosen", "0");
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("T2_1", "PrintT2"), amount("0"));
  EXPECT_EQ(r.amount("T2_1", "PrintT200"), amount("1"));
  EXPECT_EQ(r.amount("T2_1", "T2_1_1"), amount("1"));
  EXPECT_EQ(r.amount("T2_1", "Federal"), amount("1"));
}

}  // namespace
}  // namespace sabrenix
