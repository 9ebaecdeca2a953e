// The free-form schedule (printable only with a schedule number), the e-mail
// notifications page and the preparer preferences page (never printed).
#include <gtest/gtest.h>

#include "frame_fixture.h"

namespace sabrenix {
namespace {

using morvane::Decimal;
using morvane::Value;
using Texts = std::vector<std::string>;

class SchedPage : public ::testing::Test {
 protected:
  void SetUp() override { r.calc.loadForm("Sched", {"Sched"}); }
  testing::FrameReturn r;
};

TEST_F(SchedPage, PrintsOnlyWithAScheduleNumber) {
  r.calc.setValue("Sched", "Sched_2", 0, Value("Share capital continuity"));
  r.key("Sched", "Sched_3", "1500");
  struct Row {
    const char* name;
    const char* number;  // nullptr: left blank
    bool prints;
  };
  // clang-format off
  const Row rows[] = {
    { "blank",   nullptr, false },
    { "zero",    "0",     false },
    { "number",  "50",    true  },
    { "decimal", "0.5",   true  },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    if (row.number) r.key("Sched", "Sched_1", row.number);
    r.calc.fullCalculation();
    EXPECT_EQ(r.prints("Sched"), row.prints);
  }
}

TEST_F(SchedPage, HeadingShowsTheWholeNameTheNumberAndTheYearEnd) {
  const std::string longName(120, 'N');
  r.doc.setSystemValue("CompanyName", Value(longName));
  r.doc.setSystemValue("BN", Value("888777666RC0001"));
  r.doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
  r.calc.fullCalculation();
  EXPECT_EQ(r.labelArguments("Sched", "Sched_161"), Texts{longName});  // not cut to 100
  EXPECT_EQ(r.labelArguments("Sched", "Sched_162"), Texts{"888777666RC0001"});
  EXPECT_EQ(r.labelArguments("Sched", "Sched_163"), Texts{"2025/12/31"});
}

// The page's scripts read its own addresses and check box; these are the rows
// the field-dependents table draws from those reads, so that the check box is
// calculated after the addresses it tests.
morvane::DependentsTable emailReferences() {
  morvane::DependentsTable table;
  // clang-format off
  table.add("Email1",      morvane::GenHelper::makeList({"Email", "OnlineEmail"}));
  table.add("email2",      morvane::GenHelper::makeList({"Email", "OnlineEmail"}));
  table.add("email3",      morvane::GenHelper::makeList({"Email", "OnlineEmail"}));
  table.add("OnlineEmail", morvane::GenHelper::makeList({"Email", "seeScrLabel32"}));
  // clang-format on
  return table;
}

void loadEmail(testing::FrameReturn& r) {
  r.table("Email", &emailReferences);
  r.calc.loadForm("Email", {"Email"});
}

class EmailPage : public ::testing::Test {
 protected:
  void SetUp() override { loadEmail(r); }

  bool registered() const { return r.doc.findPage("Email")->cell("OnlineEmail", 0)->value.asBool(); }
  std::string message() const {
    const Texts texts = r.labelArguments("Email", "seeScrLabel32");
    return texts.size() == 1 ? texts[0] : "";
  }

  testing::FrameReturn r;
};

const char* const kAlreadyRegistered =
    "You are already registered for email notifications. If you want to change the email address then go to "
    "Identification dialog, enter email address and agree to register for email notifications. Otherwise you "
    "don't have to do anything.";
const char* const kInvitation =
    "You have ability to register for email notifications by submitting an email address and agreeing to "
    "electronic delivery of correspondence with the filing of your return. \n To do go Identification dialog, "
    "enter email address and agree to register.";

TEST_F(EmailPage, ANewReturnNumbersThreeEmptyAddresses) {
  r.calc.fullCalculation();
  EXPECT_EQ(r.amount("Email", "EmailNumber1"), Decimal(1));
  EXPECT_EQ(r.amount("Email", "EmailNumber2"), Decimal(2));
  EXPECT_EQ(r.amount("Email", "EmailNumber3"), Decimal(3));
  for (const char* address : {"Email1", "email2", "email3"}) EXPECT_EQ(r.text("Email", address), "") << address;
}

TEST(EmailRegistration, FollowsAnyAddressOrTheAuthorisation) {
  struct Row {
    const char* name;
    const char* isAuthorized;       // "IsEmailAuthorized"
    const char* authorizedAddress;  // "AuthorizedEmailId"
    const char* autoFilledThird;    // written over email3; nullptr: none
    bool registered;
  };
  // clang-format off
  const Row rows[] = {
    { "nothing",                      "0", "",               nullptr,            false },
    { "authorised, no address",       "1", "",               nullptr,            true  },
    { "authorised address, flag off", "0", "cfo@example.ca", nullptr,            true  },
    { "only the third address",       "0", "",               "books@example.ca", true  },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::FrameReturn fresh;
    loadEmail(fresh);
    fresh.doc.setSystemValue("IsEmailAuthorized", Value(row.isAuthorized));
    fresh.doc.setSystemValue("AuthorizedEmailId", Value(row.authorizedAddress));
    fresh.calc.fullCalculation();
    if (row.autoFilledThird) {
      fresh.calc.setValue("Email", "email3", 0, Value(row.autoFilledThird));
      fresh.calc.fullCalculation();
    }

    EXPECT_EQ(fresh.doc.findPage("Email")->cell("OnlineEmail", 0)->value.asBool(), row.registered);
    EXPECT_EQ(fresh.text("Email", "Email1"), row.authorizedAddress);
    const Texts expected = {row.registered ? kAlreadyRegistered : kInvitation};
    EXPECT_EQ(fresh.labelArguments("Email", "seeScrLabel32"), expected);
  }
}

TEST_F(EmailPage, AnAutoFilledAddressIsALegitimateOverride) {
  r.calc.fullCalculation();
  r.calc.setValue("Email", "email2", 0, Value("tax@example.ca"));
  r.calc.fullCalculation();
  EXPECT_EQ(r.text("Email", "email2"), "tax@example.ca");
  const std::vector<morvane::ElementRef> legitimate = r.doc.overriddenElements(true);
  EXPECT_EQ(legitimate, (std::vector<morvane::ElementRef>{{"Email", "email2", 0}}));
  EXPECT_TRUE(registered());
  EXPECT_EQ(message(), kAlreadyRegistered);
}

class PreferencesPage : public ::testing::Test {
 protected:
  void SetUp() override { r.calc.loadForm("Preferences", {"Preferences_1"}); }
  testing::FrameReturn r;
};

TEST_F(PreferencesPage, NeverPrintsWhateverIsEntered) {
  r.calc.fullCalculation();
  EXPECT_FALSE(r.prints("Preferences_1"));
  r.calc.setValue("Preferences_1", "ProfSettings_PName", 0, Value("A. Preparer"));
  r.key("Preferences_1", "ProfSettings_Fees", "1500");
  r.calc.fullCalculation();
  EXPECT_FALSE(r.prints("Preferences_1"));
  EXPECT_EQ(r.amount("Preferences_1", "ProfSettings_Fees"), Decimal(1500));
}

TEST_F(PreferencesPage, RepresentativeIdDefaultsToTheOneKeptWithTheReturn) {
  r.doc.setSystemValue("T1013RepID", Value("RZA4B7C"));
  r.calc.fullCalculation();
  EXPECT_EQ(r.text("Preferences_1", "T183RepID"), "RZA4B7C");
}

TEST_F(PreferencesPage, EntriesAreKeyedInAndTheDateHasAnUpperLimit) {
  const morvane::Page* page = r.doc.findPage("Preferences_1")->description();
  for (const char* entry : {"ProfSettings_PName", "ProfSettings_RName", "ProfSettings_Date", "ProfSettings_Fees",
                            "T183RepID", "GSTReg", "QSTReg", "Prof_Notes"}) {
    SCOPED_TRACE(entry);
    ASSERT_NE(page->find(entry), nullptr);
    EXPECT_TRUE(page->find(entry)->isDataEntry());
    EXPECT_FALSE(page->find(entry)->isCalculated());
  }
  const auto* date = page->find("ProfSettings_Date")->argsAs<morvane::UserEntryFieldArgs>();
  EXPECT_EQ(date->MinDate, std::nullopt);
  EXPECT_EQ(date->MaxDate, "2030/12/31");
  const morvane::Element* payment = page->find("T2PaymentMethod");
  EXPECT_FALSE(payment->hasScript());
  EXPECT_EQ(payment->argsAs<morvane::ComboboxArgs>()->CollectionName, "PaymentMethod");
}

}  // namespace
}  // namespace sabrenix
