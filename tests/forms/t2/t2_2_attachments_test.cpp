// T2 page 2: the page description, the answers that follow the schedules'
// inclusion flags, the page functions that add or remove schedules, and the
// e-file answers, on a return of stand-in schedules.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "t2_2_3_fixture.h"
#include "page_checks.h"

namespace sabrenix {
namespace {

using t2_23_testing::dec;
using morvane::ElementKind;

class T2Page2 : public ::testing::Test {
 protected:
  void SetUp() override { r.loadT2Pages({"T2_2"}); }
  const morvane::Page& page() const { return *r.doc.findPage("T2_2")->description(); }
  t2_23_testing::T2PagesReturn r;
};

TEST_F(T2Page2, DescribesThePageAsPrinted) {
  const morvane::PageDocumentArgs& description = page().description();
  EXPECT_EQ(description.Width, 814);
  EXPECT_EQ(description.Height, 1056);
  EXPECT_EQ(description.PrnDepth, 1056);
  EXPECT_EQ(description.PrintSelector, "T2_2_131");
  EXPECT_EQ(description.Title, "T2 Attachments");
  EXPECT_EQ(description.FTitle, "T2 annexes");
  EXPECT_EQ(description.HelpID, "87000014");
  EXPECT_FALSE(page().hasDiagnostics());

  std::map<ElementKind, int> kinds;
  for (const morvane::Element& element : page().elements()) ++kinds[element.kind()];
  EXPECT_EQ(kinds[ElementKind::Label], 147);
  EXPECT_EQ(kinds[ElementKind::CheckBox], 46);
  EXPECT_EQ(kinds[ElementKind::HiddenField], 44);
  EXPECT_EQ(kinds[ElementKind::PageFunction], 29);
  EXPECT_EQ(kinds[ElementKind::UserEntryField], 1);
  EXPECT_EQ(page().elements().size(), 267u);
}

TEST_F(T2Page2, EveryScriptIsFoundByItsSelectorText) {
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(r.registry, page()), 107u);
}

TEST_F(T2Page2, OnlyTheEnteredAndOpenAnswersAreTabStops) {
  const std::set<std::string> expected = {"Line166", "Line167", "Line168", "Line172", "Line217", "Line238",
                                          "Line242", "Line243", "Line244", "Line250", "Line253", "Line254",
                                          "Line255", "T2_2_103", "T2_2_106", "Line272"};
  std::set<std::string> tabStops;
  std::set<std::string> jumps;
  for (const morvane::Element& element : page().elements()) {
    if (const auto* box = element.argsAs<morvane::CheckBoxArgs>(); box && box->TabStop) tabStops.insert(element.name());
    if (!element.jumpTargets().empty()) jumps.insert(element.name() + "=" + std::string(element.jumpTargets()));
  }
  EXPECT_EQ(tabStops, expected);
  EXPECT_EQ(jumps, std::set<std::string>{"T2_2_106=G100.G100_3620"});
  // Lines 233, 234 and 272 are calculated and still open to entry.
  for (const char* open : {"T2_2_103", "T2_2_106", "Line272"}) {
    const morvane::Element* element = page().find(open);
    EXPECT_TRUE(element->isCalculated() && element->isDataEntry()) << open;
  }
}

TEST_F(T2Page2, PageFunctionsRegisterInTheirOrder) {
  std::vector<std::string> order;
  for (const morvane::Element& element : page().elements()) {
    if (element.kind() == ElementKind::PageFunction) order.push_back(element.name());
  }
  const std::vector<std::string> expected = {
      "T2_2_2",  "T2_2_10", "T2_2_13", "T2_2_17", "T2_2_20",      "T2_2_107", "T2_2_23", "T2_2_26",
      "T2_2_35", "T2_2_38", "T2_2_42", "T2_2_45", "T2_2_50",      "T2_2_53",  "PGIDonations", "T2_2_56",
      "T2_2_59", "RC59PGI", "T2_2_62", "T2_2_92", "T2_2_65",      "T2_2_95",  "T2_2_68", "T2_2_77",
      "T2_2_80", "T2_2_83", "T2_2_98", "T2_2_101", "T2_2_104"};
  EXPECT_EQ(order, expected);
}

// A question a schedule answers: the check box and the e-file field copy the
// flags, the page function adds the form on a yes and takes it out on a no.
TEST_F(T2Page2, SchedulesAnswerTheirQuestionAndFollowTheAnswer) {
  struct Row {
    const char* name;
    const char* boxSource[2];
    const char* box;
    const char* efileSource[2];
    const char* efile;
    const char* function;
    const char* form;
  };
  // clang-format off
  const Row rows[] = {
    { "150 related corporations",   {"S9", "IncludeT2S9"},     "T2_2_1",  {"S9", "IncludeT2S9"},     "Line150", "T2_2_2",  "S9"    },
    { "161 expenditure limit",      {"S49", "IncludeT2S49"},   "T2_2_9",  {"S49", "IncludeT2S49"},   "Line161", "T2_2_10", "S49"   },
    { "151 non-resident holders",   {"S19", "IncludeT2S19"},   "T2_2_12", {"S19", "IncludeT2S19"},   "Line151", "T2_2_13", "S19"   },
    { "162 shareholder dealings",   {"S11", "IncludeT2S11"},   "T2_2_16", {"S11", "IncludeT2S11"},   "Line162", "T2_2_17", "S11"   },
    { "163 assets transferred",     {"S44", "IncludeT2S44"},   "T2_2_19", {"S44", "IncludeT2S44"},   "Line163", "T2_2_20", "S44"   },
    { "164 royalties, by number",   {"S14", "IncludeT2S14"},   "T2_2_22", {"S14", "IncludeT2S14"},   "Line164", "T2_2_23", "S14"   },
    { "165 benefit plans",          {"S15", "IncludeT2S15"},   "T2_2_25", {"S15", "IncludeT2S15"},   "Line165", "T2_2_26", "S15"   },
    { "169 foreign affiliates",     {"S25", "IncludeT2S25"},   "T2_2_34", {"S25", "IncludeT2S25"},   "Line169", "T2_2_35", "S25"   },
    { "170 non-resident payments",  {"S29", "IncludeT2S29"},   "T2_2_37", {"S29", "IncludeT2S29"},   "Line170", "T2_2_38", "S29"   },
    { "173 10% shareholders",       {"S50", "IncludeT2S50"},   "T2_2_44", {"S50", "IncludeT2S50"},   "Line173", "T2_2_45", "S50"   },
    { "201 book and tax differ",    {"S1", "IncludeT2S1"},     "T2_2_49", {"S1", "IncludeT2S1"},     "Line201", "T2_2_50", "S1"    },
    { "202 donations",              {"S2", "IncludeT2S2"},     "T2_2_52", {"S2", "IncludeT2S2"},     "Line202", "T2_2_53", "S2"    },
    { "203 dividends, paid part",   {"S3B", "IncludeT2S3B"},   "T2_2_55", {"S3A", "IncludeT2S3"},    "Line203", "T2_2_56", "S3A"   },
    { "205 through line 205",       {"S5", "IncludeT2S5"},     "T2_2_61", {"S5", "IncludeT2S5"},     "Line205", "T2_2_62", "S5"    },
    { "206 capital gains",          {"S6", "IncludeT2S6"},     "T2_2_64", {"S6", "IncludeT2S6"},     "Line206", "T2_2_65", "S6"    },
    { "212 resource deductions",    {"S12", "IncludeT2S12"},   "T2_2_76", {"S12", "IncludeT2S12"},   "Line212", "T2_2_77", "S12"   },
    { "213 reserves",               {"S13", "IncludeT2S13"},   "T2_2_79", {"S13", "IncludeT2S13"},   "T2_2_79", "T2_2_80", "S13"   },
    { "216 patronage amount",       {"S16_2", "Patronage"},    "T2_2_82", {"S16", "IncludeT2S16"},   "Line216", "T2_2_83", "S16"   },
    { "221 first copy of S21",      {"S21", "IncludeT2S21"},   "T2_2_91", {"S21", "IncludeT2S21"},   "Line221", "T2_2_92", "S21"   },
    { "227 eligible for M&P",       {"S27", "MPPDEligible"},   "T2_2_94", {"S27", "IncludeT2S27"},   "Line227", "T2_2_95", "S27"   },
    { "231 through line 231",       {"S31_6", "IncludeT2S31"}, "T2_2_97", {"S31_6", "IncludeT2S31"}, "Line231", "T2_2_98", "S31"   },
    { "232 SR&ED",                  {"T661_4", "IncludeT2S32"},"T2_2_100",{"T661_4", "IncludeT2S32"},"Line232", "T2_2_101","T661"  },
  };
  // clang-format on
  for (const Row& row : rows) {
    r.loadStandIns({row.boxSource[0], row.efileSource[0]});
    r.catalogue({row.form});
  }
  r.package.setPageNumber(52, "S14");

  for (const Row& row : rows) {
    r.key(row.boxSource[0], row.boxSource[1], "1");
    r.key(row.efileSource[0], row.efileSource[1], "1");
  }
  r.calculate();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ", yes");
    EXPECT_TRUE(r.flag("T2_2", row.box));
    EXPECT_TRUE(r.flag("T2_2", row.efile));
    EXPECT_TRUE(r.flag("T2_2", row.function));
    EXPECT_TRUE(r.holds(row.form));
  }

  for (const Row& row : rows) {
    r.unkey(row.boxSource[0], row.boxSource[1]);
    r.unkey(row.efileSource[0], row.efileSource[1]);
  }
  r.calculate();
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + ", no");
    EXPECT_FALSE(r.flag("T2_2", row.box));
    EXPECT_FALSE(r.flag("T2_2", row.efile));
    EXPECT_FALSE(r.flag("T2_2", row.function));
    EXPECT_FALSE(r.holds(row.form));
  }
}

TEST_F(T2Page2, AnswersWithoutAnInclusionCopyTheirSource) {
  struct Row {
    const char* name;
    const char* source[2];
    const char* box;
    const char* efile;  // nullptr: the e-file reads the check box itself
  };
  // clang-format off
  const Row rows[] = {
    { "160 associated CCPC",  {"S23", "S23Report"},   "IncludeT2S23", "Line160" },
    { "180 websites",         {"S88", "Print88"},     "T2Line180",    nullptr   },
    { "208 CCA property",     {"S8", "IncludeT2S8"},  "T2_2_70",      nullptr   },
    { "218 mutual fund",      {"S18", "IncludeT2S18"},"MutualFund",   nullptr   },
    { "220 non-resident",     {"S20", "IncludeT2S20"},"Line220",      "T2_2_90" },
  };
  // clang-format on
  for (const Row& row : rows) r.loadStandIns({row.source[0]});
  for (const char* value : {"1", "0"}) {
    for (const Row& row : rows) r.key(row.source[0], row.source[1], value);
    r.calculate();
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(row.name) + " = " + value);
      EXPECT_EQ(r.flag("T2_2", row.box), value[0] == '1');
      if (row.efile != nullptr) {
        EXPECT_EQ(r.flag("T2_2", row.efile), value[0] == '1');
      }
    }
  }
}

TEST_F(T2Page2, Line171AsksForTheT106OnlyAboveZero) {
  struct Row {
    const char* total;
    bool expected;
  };
  const Row rows[] = {{"2500000", true}, {"0.01", true}, {"0", false}, {"-10", false}};
  r.loadStandIns({"T106"});
  r.catalogue({"T106"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.total);
    r.key("T106", "seeCalc340", row.total);
    r.calculate();
    EXPECT_EQ(r.flag("T2_2", "T2_2_41"), row.expected);
    EXPECT_EQ(r.flag("T2_2", "Line171"), row.expected);
    EXPECT_EQ(r.flag("T2_2", "T2_2_42"), row.expected);
    if (!r.holds("T106")) r.loadStandIns({"T106"});
  }
}

TEST_F(T2Page2, Line204AnswersYesForLossesAboveZeroAndKeepsTheFlagForTheEfile) {
  r.loadStandIns({"S4"});
  r.catalogue({"S4"});
  r.key("S4", "IncludeT2S4", "1");
  r.calculate();
  EXPECT_TRUE(r.flag("T2_2", "T2_2_58"));
  EXPECT_EQ(r.amount("T2_2", "Line204"), dec("1"));
  EXPECT_TRUE(r.flag("T2_2", "T2_2_59"));
  r.unkey("S4", "IncludeT2S4");
  r.calculate();
  EXPECT_FALSE(r.flag("T2_2", "T2_2_58"));
  EXPECT_FALSE(r.holds("S4"));
}

TEST_F(T2Page2, ScheduleSevenComesInForACcpcThroughoutTheYearAndIsNeverTakenOut) {
  // T2 page 4 first: keying it runs the page function at once, which would
  // take out a Schedule 7 whose flag the page has not read yet.
  r.loadStandIns({"T2_4"});
  r.key("T2_4", "CCPCAllYear", "1");
  r.loadStandIns({"S7"});
  r.catalogue({"S7"});
  r.key("S7", "IncludeT2S7", "1");
  r.calculate();
  EXPECT_TRUE(r.flag("T2_2", "T2_2_67"));
  EXPECT_TRUE(r.flag("T2_2", "Line207"));
  EXPECT_TRUE(r.flag("T2_2", "T2_2_68"));
  EXPECT_TRUE(r.holds("S7"));

  // No longer a CCPC all year: the request lapses but takes nothing out;
  // the schedule's own flag decides whether it counts.
  r.key("T2_4", "CCPCAllYear", "0");
  EXPECT_FALSE(r.flag("T2_2", "T2_2_68"));
  EXPECT_TRUE(r.holds("S7"));
}

// Line 207 brings Schedule 7 in for a CCPC with investment income while T2
// page 3 sees no dividends on line 320: the two requests used to disagree,
// and the later one took the schedule out on the next calculation.
TEST_F(T2Page2, ScheduleSevenStaysWhenOnlyOneReasonHolds) {
  r.loadStandIns({"T2_4"});
  r.key("T2_4", "CCPCAllYear", "1");
  r.doc.setSystemValue("CompanyType", morvane::Value(dec("1")));
  r.loadStandIns({"S7"});
  r.catalogue({"S7"});
  r.key("S7", "IncludeT2S7", "1");
  r.calculate();
  r.calculate();
  EXPECT_TRUE(r.flag("T2_2", "T2_2_68"));
  EXPECT_FALSE(r.flag("T2_3", "T2_3_87"));
  EXPECT_TRUE(r.holds("S7"));
}

TEST_F(T2Page2, TaxableCapitalOverTenMillionIsStrictlyOver) {
  struct Row {
    const char* name;
    const char* resident;
    const char* nonResident;
    const char* associated;
    bool line233;
    bool line234;
  };
  // clang-format off
  const Row rows[] = {
    { "exactly 10,000,000",                  "10000000",  "0",           "0",         false, false },
    { "10,000,001",                          "10000001",  "0",           "0",         true,  true  },
    { "a negative resident amount counts 0", "-30000000", "0",           "0",         false, false },
    { "non-resident over",                   "0",         "10000000.01", "0",         true,  true  },
    { "associated group over",               "5000000",   "0",           "12000000",  false, true  },
    { "associated group at the limit",       "5000000",   "0",           "10000000",  false, false },
  };
  // clang-format on
  r.loadStandIns({"SCH33_2", "AssociateWorkchart"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.key("SCH33_2", "S33Line690", row.resident);
    r.key("SCH33_2", "S33Line790", row.nonResident);
    r.key("AssociateWorkchart", "Associate_CumCapital", row.associated);
    r.calculate();
    EXPECT_EQ(r.flag("T2_2", "T2_2_103"), row.line233);
    EXPECT_EQ(r.flag("T2_2", "Line233"), row.line233);
    EXPECT_EQ(r.flag("T2_2", "T2_2_104"), row.line233);
    EXPECT_EQ(r.flag("T2_2", "T2_2_106"), row.line234);
    EXPECT_EQ(r.flag("T2_2", "Line234"), row.line234);
    EXPECT_EQ(r.flag("T2_2", "T2_2_107"), row.line234);
  }
}

TEST_F(T2Page2, Line218NeedsAMutualFundWithACapitalGainsRefund) {
  struct Row {
    const char* name;
    const char* mutualFund;
    const char* refund;
    bool expected;
  };
  const Row rows[] = {{"fund, no refund", "1", "0", false},
                      {"fund with refund", "1", "1500", true},
                      {"refund but no fund", "0", "1500", false}};
  r.loadStandIns({"S18"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.key("S18", "IncludeT2S18", row.mutualFund);
    r.key("S18", "S18Line190", row.refund);
    r.calculate();
    EXPECT_EQ(r.flag("T2_2", "Line218"), row.expected);
  }
}

TEST_F(T2Page2, TheDonationsWorkchartAndConsentFormFollowTheirOwnValues) {
  r.loadStandIns({"S2_S"});
  r.catalogue({"DonationsWorkchart", "RC59"});
  struct Row {
    const char* name;
    const char* gifts;
    const char* allAccounts;  // nullptr: the value is not set
    bool workchart;
    bool consent;
  };
  const Row rows[] = {{"gifts and all accounts", "250", "1", true, true},
                      {"a negative amount still asks", "-40", "2", true, false},
                      {"nothing", "0", nullptr, false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.key("S2_S", "CYCharities", row.gifts);
    r.doc.setSystemValue("RC59AllowAccessToAllProgAccount",
                         row.allAccounts ? morvane::Value(dec(row.allAccounts)) : morvane::Value());
    r.calculate();
    EXPECT_EQ(r.flag("T2_2", "PGIDonations"), row.workchart);
    EXPECT_EQ(r.holds("DonationsWorkchart"), row.workchart);
    EXPECT_EQ(r.flag("T2_2", "RC59PGI"), row.consent);
    EXPECT_EQ(r.holds("RC59"), row.consent);
  }
}

TEST_F(T2Page2, EnteredAnswersReachTheEfileAndIncludeNothing) {
  const std::pair<const char*, const char*> answers[] = {
      {"Line166", "T2_2_29"},  {"Line167", "T2_2_31"},  {"Line168", "T2_2_33"},  {"Line172", "T2_2_48"},
      {"Line217", "T2_2_86"},  {"Line238", "T2_2_113"}, {"Line242", "T2_2_116"}, {"Line243", "T2_2_118"},
      {"Line244", "T2_2_120"}, {"Line250", "T2_2_124"}, {"Line253", "T2_2_126"}, {"Line254", "T2_2_128"},
      {"Line255", "T2_2_130"}};
  const std::size_t formsBefore = r.doc.forms().size();
  for (const auto& [box, efile] : answers) r.calc.setValue("T2_2", box, 0, morvane::Value(true));
  r.calculate();
  for (const auto& [box, efile] : answers) {
    SCOPED_TRACE(box);
    EXPECT_TRUE(r.flag("T2_2", efile));
  }
  EXPECT_EQ(r.doc.forms().size(), formsBefore);
}

TEST_F(T2Page2, Line272ProposesTheJournalismCreditAndKeepsTheUsersAnswer) {
  r.loadStandIns({"S58_1"});
  r.key("S58_1", "S58_1_Print", "4200");
  r.calculate();
  EXPECT_TRUE(r.flag("T2_2", "Line272"));
  r.calc.setValue("T2_2", "Line272", 0, morvane::Value(false));
  r.calculate();
  EXPECT_FALSE(r.flag("T2_2", "Line272"));
}

TEST_F(T2Page2, PrintFlagLastScheduleThreeEightyOnePageAndVersionStamp) {
  r.loadStandIns({"S381"});
  r.key("S381", "S381Page", "3");
  r.calculate();
  EXPECT_EQ(r.amount("T2_2", "T2_2_131"), dec("1"));
  EXPECT_EQ(r.amount("T2_2", "LastS381Page"), dec("3"));
  EXPECT_EQ(r.text("T2_2", "T2_2_132"), "Version: - ");

  r.doc.setSystemValue("FormsVersion", morvane::Value("1.0"));
  r.doc.setSystemValue("FormsBuild", morvane::Value("42"));
  r.doc.setSystemValue("FederalApprovalNo", morvane::Value("RC-25-123"));
  r.calculate();
  EXPECT_EQ(r.text("T2_2", "T2_2_132"), "Version: 1.0-42 RC-25-123");
}

}  // namespace
}  // namespace sabrenix
