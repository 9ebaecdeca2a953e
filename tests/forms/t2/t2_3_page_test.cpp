// T2 page 3 apart from taxable income: the page description, the attachments
// answers and their page functions, the additional information copied from
// the identification form, the print flag, screen-only band and footer.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "t2_2_3_fixture.h"
#include "page_checks.h"

namespace sabrenix {
namespace {

using morvane::ElementKind;
using t2_23_testing::dec;
using t2_23_testing::Entry;

class T2Page3 : public ::testing::Test {
 protected:
  void SetUp() override { r.loadT2Pages({"T2_3"}); }
  const morvane::Page& page() const { return *r.doc.findPage("T2_3")->description(); }
  t2_23_testing::T2PagesReturn r;
};

TEST_F(T2Page3, DescribesThePageAsPrinted) {
  const morvane::PageDocumentArgs& description = page().description();
  EXPECT_EQ(description.Width, 816);
  EXPECT_EQ(description.Height, 1198);
  EXPECT_EQ(description.PrnDepth, 1056);
  EXPECT_EQ(description.PrintSelector, "T2_3_82");
  EXPECT_EQ(description.Title, "T2 Taxable Income");
  EXPECT_EQ(description.FTitle, "T2 revenu imposable");
  EXPECT_EQ(description.HelpID, "87000014");
  EXPECT_FALSE(page().hasDiagnostics());

  std::map<ElementKind, int> kinds;
  for (const morvane::Element& element : page().elements()) ++kinds[element.kind()];
  EXPECT_EQ(kinds[ElementKind::UserEntryField], 28);
  EXPECT_EQ(kinds[ElementKind::CheckBox], 18);
  EXPECT_EQ(kinds[ElementKind::RadioButton], 12);
  EXPECT_EQ(kinds[ElementKind::HiddenField], 12);
  EXPECT_EQ(kinds[ElementKind::PageFunction], 3);
  EXPECT_EQ(kinds[ElementKind::DoNotPrintLine], 2);
  EXPECT_EQ(kinds[ElementKind::FramedBox], 4);
  EXPECT_EQ(kinds[ElementKind::Line], 21);
  EXPECT_EQ(kinds[ElementKind::Label], 139);
}

TEST_F(T2Page3, EveryScriptIsFoundByItsSelectorText) {
  EXPECT_EQ(morvane::testing::expectScriptsFoundBySelector(r.registry, page()), 64u);
}

TEST_F(T2Page3, EntryAndDisplayRules) {
  std::set<std::string> enteredBoxes;
  for (const morvane::Element& element : page().elements()) {
    if (element.kind() == ElementKind::CheckBox && element.isDataEntry()) enteredBoxes.insert(element.name());
    if (const auto* radio = element.argsAs<morvane::RadioButtonArgs>()) {
      EXPECT_EQ(radio->GroupName, "T2_3");
      EXPECT_FALSE(element.isDataEntry()) << element.name();
    }
  }
  EXPECT_EQ(enteredBoxes, (std::set<std::string>{"Line271", "Line260", "Line261", "Line264", "Line274", "seeCheck1",
                                                 "Line278"}));
  EXPECT_TRUE(page().find("Line278")->isCalculated());

  // A zero shows on lines 300 and 360 and the personal services amount, not on the deductions.
  struct Row {
    const char* field;
    bool zeroSuppressed;
  };
  const Row rows[] = {{"Line300", false}, {"Line360", false}, {"sanCalc453", false}, {"Line311", true},
                      {"T2_3_72", true},  {"Line355", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.field);
    EXPECT_EQ(page().find(row.field)->argsAs<morvane::UserEntryFieldArgs>()->ZSuppress, row.zeroSuppressed);
  }
  EXPECT_EQ(page().find("Line336")->jumpTargets(), "Sch4_7.S4Line730");
  EXPECT_EQ(page().find("Line325")->jumpTargets(), "T2_8.Line724");
  for (const char* entered : {"Line340", "Line350", "Line352"}) EXPECT_TRUE(page().find(entered)->isDataEntry());
}

TEST_F(T2Page3, AttachmentAnswersFollowTheFormsTheyName) {
  struct Row {
    const char* name;
    Entry source;
    const char* answer;
    const char* expectedAnswer;  // as stored: a flag copied, or a comparison
  };
  // clang-format off
  const Row rows[] = {
    { "262 copies the S61 flag",          {"S61",    "IncludeS61",     "1"},       "Line262", "1" },
    { "263 copies the S62 flag",          {"S62",    "IncludeS62",     "1"},       "Line263", "1" },
    { "265 copies the S55 flag",          {"S55",    "IncludeS55",     "1"},       "T2_3_12", "1" },
    { "265 for the e-file",               {"S55",    "IncludeS55",     "1"},       "Line265", "1" },
    { "266 an election date is entered",  {"T2002",  "CCPCElection",   "2025.045"},"Line266", "1" },
    { "267 no revocation date",           {"T2002",  "CCPCRevocation", "0"},       "Line267", "0" },
    { "268 copies the S53 flag",          {"S53",    "IncludeS53",     "1"},       "Line268", "1" },
    { "273 copies the S63 flag",          {"S63_4",  "IncludeT2S63",   "1"},       "Line273", "1" },
    { "275 copies the S65 flag",          {"S65_1",  "IncludeT2S65",   "1"},       "Line275", "1" },
    { "277 no repurchase tax",            {"S56_1",  "S56_G",          "0"},       "Line277", "0" },
    { "278 copies the S130 flag",         {"S130_1", "IncludeT2S130",  "1"},       "Line278", "1" },
  };
  // clang-format on
  for (const Row& row : rows) r.loadStandIns({row.source.page});
  r.key("S53", "IncludeS53", "1");
  for (const Row& row : rows) r.key(row.source.page, row.source.field, row.source.amount);
  r.calculate();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(r.amount("T2_3", row.answer), dec(row.expectedAnswer));
  }
  EXPECT_TRUE(r.flag("T2_3", "T2_3_19"));
  r.key("S56_1", "S56_G", "12500");
  r.calculate();
  EXPECT_TRUE(r.flag("T2_3", "Line277"));
}

TEST_F(T2Page3, ForeignPropertyOverOneHundredThousandAddsFormT1135) {
  struct Row {
    const char* name;
    const char* over100Thousand;
    const char* atLeast250Thousand;
    bool expected;
  };
  const Row rows[] = {{"neither box", "0", "0", false},
                      {"the 100,000 box alone", "1", "0", true},
                      {"the 250,000 box", "0", "1", true}};
  r.catalogue({"T1135"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (!r.holds("T1135")) r.loadStandIns({"T1135"});
    r.keyFlag("T1135", "T1135_100KCheck", row.over100Thousand);
    r.keyFlag("T1135", "T1135_250KCheck", row.atLeast250Thousand);
    r.calculate();
    EXPECT_EQ(r.flag("T2_3", "Line259"), row.expected);
    EXPECT_EQ(r.flag("T2_3", "T2_3_4"), row.expected);
    EXPECT_EQ(r.holds("T1135"), row.expected);
  }
}

TEST_F(T2Page3, ScheduleFiftyFourFollowsLine269) {
  r.loadStandIns({"S54"});
  r.catalogue({"S54"});
  r.key("S54", "IncludeS54", "1");
  r.calculate();
  EXPECT_TRUE(r.flag("T2_3", "T2_3_22"));
  EXPECT_EQ(r.amount("T2_3", "Line269"), dec("1"));
  EXPECT_TRUE(r.holds("S54"));
  r.unkey("S54", "IncludeS54");
  r.calculate();
  EXPECT_FALSE(r.flag("T2_3", "T2_3_23"));
  EXPECT_FALSE(r.holds("S54"));
}

TEST_F(T2Page3, ScheduleSevenForAPrivateCorporationDeductingDividends) {
  struct Row {
    const char* name;
    const char* companyType;
    const char* line320;
    bool included;
  };
  // clang-format off
  const Row rows[] = {
    { "CCPC (6) with line 320 at 1",        "6", "1",    true  },
    { "CCPC (1) with dividends",            "1", "5000", true  },
    { "other private (2) with dividends",   "2", "5000", true  },
    { "other private (2), line 320 at 0",   "2", "0",    false },
    { "public corporation (3)",             "3", "1",    false },
  };
  // clang-format on
  r.loadStandIns({"S3A"});
  r.catalogue({"S7"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.doc.setSystemValue("CompanyType", morvane::Value(dec(row.companyType)));
    r.key("S3A", "S3Line1C", row.line320);
    r.calculate();
    EXPECT_EQ(r.flag("T2_3", "T2_3_87"), row.included);
    // The request only brings the schedule in: once in, it stays.
    if (row.included) {
      EXPECT_TRUE(r.holds("S7"));
    }
  }
  EXPECT_TRUE(r.holds("S7"));
}

TEST_F(T2Page3, AdditionalInformationShowsTheIdentificationAnswers) {
  r.loadStandIns({"ID"});
  // Several yes answers at once: the buttons share one group but none is
  // open to entry, so each shows its own answer.
  for (const char* field : {"Line270Yes", "Inactive", "T2_3_42", "Line292", "T2_3_50"}) r.key("ID", field, "1");
  r.keyText("ID", "Product1", "Precision machined aerospace parts");  // 34 characters
  r.keyText("ID", "Product2", "Repairs");
  r.key("ID", "PPercent1", "85.5");
  r.key("ID", "PPercent2", "14.5");
  r.key("ID", "Line294", "2025.182");
  r.calculate();

  const std::pair<const char*, bool> buttons[] = {
      {"sanRadio38", true},  {"sanRadio39", false}, {"sanRadio41", true},  {"sanRadio40", false},
      {"sanRadio43", false}, {"sanRadio42", true},  {"sanRadio45", true},  {"sanRadio44", false},
      {"sanRadio47", false}, {"sanRadio46", false}, {"sanRadio49", false}, {"sanRadio48", true}};
  for (const auto& [button, expected] : buttons) {
    SCOPED_TRACE(button);
    EXPECT_EQ(r.flag("T2_3", button), expected);
  }
  EXPECT_EQ(r.text("T2_3", "sanCalc98"), "Precision machined aerospace p");
  EXPECT_EQ(r.text("T2_3", "sanCalc99"), "Repairs");
  EXPECT_EQ(r.text("T2_3", "sanCalc100"), "");
  EXPECT_EQ(r.amount("T2_3", "sanCalc101"), dec("85.5"));
  EXPECT_EQ(r.amount("T2_3", "sanCalc102"), dec("14.5"));
  EXPECT_EQ(r.amount("T2_3", "sanCalc104"), dec("2025.182"));
}

TEST_F(T2Page3, AnswerCodesOfLines293And295) {
  struct Row {
    const char* name;
    const char* yes;
    const char* no;
    const char* code;
  };
  const Row rows[] = {{"unanswered", "0", "0", "0"}, {"yes", "1", "0", "1"}, {"no", "0", "1", "2"}};
  r.loadStandIns({"ID"});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.key("ID", "T2_3_45", row.yes);
    r.key("ID", "T2_3_46", row.no);
    r.key("ID", "T2_3_49", row.yes);
    r.key("ID", "T2_3_50", row.no);
    r.calculate();
    EXPECT_EQ(r.amount("T2_3", "Line293"), dec(row.code));
    EXPECT_EQ(r.amount("T2_3", "Line295"), dec(row.code));
  }
}

TEST_F(T2Page3, EfileValuesPrintFlagAndFooter) {
  r.loadStandIns({"S1", "S7_2", "S7_4"});
  r.key("S1", "NetIncome", "-7500");
  r.key("S7_2", "S7Line350", "1800");
  r.key("S7_4", "S7Line520", "64000");
  r.doc.setSystemValue("FormsVersion", morvane::Value("1.0"));
  r.doc.setSystemValue("FormsBuild", morvane::Value("42"));
  r.doc.setSystemValue("FederalApprovalNo", morvane::Value("RC-25-123"));
  r.calculate();
  EXPECT_EQ(r.amount("T2_3", "T2_3_52"), dec("1"));
  EXPECT_EQ(r.amount("T2_3", "T2_3_54"), dec("-7500"));
  EXPECT_EQ(r.amount("T2_3", "Partners"), dec("1800"));
  EXPECT_EQ(r.amount("T2_3", "sanCalc453"), dec("64000"));
  EXPECT_TRUE(r.flag("T2_3", "T2_3_82"));
  EXPECT_EQ(r.text("T2_3", "T2_3_83"), "Version: 1.0-42 RC-25-123");

  // The personal services box lies between two do-not-print lines without a
  // script: a band that never prints.
  std::vector<int> bands;
  for (const morvane::Element& element : page().elements()) {
    if (element.kind() == ElementKind::DoNotPrintLine) {
      EXPECT_FALSE(element.hasScript());
      bands.push_back(element.argsAs<morvane::DoNotPrintLineArgs>()->Y);
    }
  }
  EXPECT_EQ(bands, (std::vector<int>{1028, 1160}));
  const auto* amount = page().find("sanCalc453")->argsAs<morvane::UserEntryFieldArgs>();
  EXPECT_GT(amount->Y, 1028);
  EXPECT_LT(amount->Y, 1160);
}

}  // namespace
}  // namespace sabrenix
