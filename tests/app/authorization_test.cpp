// The online-mail authorization of the corporation's e-mail address and the
// three system values it keeps.
#include <gtest/gtest.h>

#include <QMap>

#include <QCheckBox>

#include "authorization/email_auth_dialog_t2.h"
#include "authorization/online_mail_authorization.h"
#include "authorization/system_value_store.h"

namespace {

using orvanta::OnlineMailAuthorization;

class MemoryValues : public orvanta::SystemValueStore {
 public:
  QString systemText(const QString& key) const override { return values.value(key); }
  void setSystemValueAndRaise(const QString& key, const QString& value) override {
    values[key] = value;
    ++writes;
  }
  QMap<QString, QString> values;
  int writes = 0;
};

class OnlineMailAuthorizationTest : public ::testing::Test {
 protected:
  // The user's answer to the agreement dialog, and how often it was asked.
  bool agrees = true;
  int dialogsShown = 0;
  MemoryValues values;
  OnlineMailAuthorization::AgreementDialog dialog = [this] {
    ++dialogsShown;
    return agrees;
  };
};

TEST_F(OnlineMailAuthorizationTest, TrimmedAddressIsStoredAndFollowedByTheAuthorizedAddress) {
  OnlineMailAuthorization authorization(values, dialog);
  authorization.setEmail(QString("  info@example.ca \n"));
  EXPECT_EQ(values.values["CorpEmail"], "info@example.ca");
  EXPECT_EQ(values.values["AuthorizedEmailId"], "");

  authorization.setIsEmailAuthorized(true);
  authorization.emailAuthorization();
  EXPECT_EQ(dialogsShown, 1);
  EXPECT_EQ(values.values["IsEmailAuthorized"], "1");
  EXPECT_EQ(values.values["AuthorizedEmailId"], "info@example.ca");

  authorization.setEmail(QString("new@example.ca"));
  EXPECT_EQ(values.values["AuthorizedEmailId"], "new@example.ca");
}

TEST_F(OnlineMailAuthorizationTest, ClearingTheAddressTurnsTheAuthorizationOff) {
  values.values = {{"CorpEmail", "info@example.ca"}, {"IsEmailAuthorized", "1"},
                   {"AuthorizedEmailId", "info@example.ca"}};
  for (const std::optional<QString>& cleared : {std::optional<QString>(""), std::optional<QString>("   ")}) {
    OnlineMailAuthorization authorization(values, dialog);
    ASSERT_TRUE(authorization.isEmailAuthorized());  // as the return stores it
    authorization.setEmail(QString("info@example.ca"));
    authorization.setEmail(cleared);
    EXPECT_FALSE(authorization.isEmailAuthorized());
    EXPECT_EQ(values.values["IsEmailAuthorized"], "0");
    EXPECT_EQ(values.values["AuthorizedEmailId"], "");
    EXPECT_EQ(values.values["CorpEmail"], "");
    values.values["IsEmailAuthorized"] = "1";
  }
}

TEST_F(OnlineMailAuthorizationTest, RefusingOrCancellingTheAgreementLeavesItOff) {
  agrees = false;
  OnlineMailAuthorization authorization(values, dialog);
  authorization.setEmail(QString("info@example.ca"));
  authorization.setIsEmailAuthorized(true);
  authorization.emailAuthorization();
  EXPECT_FALSE(authorization.isEmailAuthorized());
  EXPECT_EQ(values.values["IsEmailAuthorized"], "0");
  EXPECT_EQ(values.values["AuthorizedEmailId"], "");

  // Un-ticking asks nothing.
  authorization.emailAuthorization();
  EXPECT_EQ(dialogsShown, 1);
}

TEST_F(OnlineMailAuthorizationTest, InvalidAddressIsStoredButNotEntered) {
  OnlineMailAuthorization authorization(values, dialog);
  EXPECT_TRUE(authorization.emailIsValid());  // nothing typed yet
  authorization.setEmail(QString("not an address"));
  EXPECT_EQ(values.values["CorpEmail"], "not an address");
  EXPECT_FALSE(authorization.emailIsValid());
  EXPECT_FALSE(authorization.isEmailEntered());
  authorization.setEmail(QString("info@example.ca"));
  EXPECT_TRUE(authorization.isEmailEntered());
}

TEST_F(OnlineMailAuthorizationTest, SameAddressOrNoAddressChangesNothing) {
  OnlineMailAuthorization authorization(values, dialog);
  authorization.setEmail(std::nullopt);
  EXPECT_EQ(values.writes, 0);
  authorization.setEmail(QString("info@example.ca"));
  const int writes = values.writes;
  authorization.setEmail(QString("info@example.ca"));
  EXPECT_EQ(values.writes, writes);
}

TEST(EmailAuthDialogT2, AgreesOnlyWhenTheBoxIsTickedAndCancelUnticksIt) {
  orvanta::EmailAuthDialogT2 dialog;
  EXPECT_FALSE(dialog.bIAgree());
  dialog.agreementBox()->setChecked(true);
  dialog.acceptedOperation();
  EXPECT_TRUE(dialog.bIAgree());
  dialog.cancelOperation();
  EXPECT_FALSE(dialog.bIAgree());
  EXPECT_TRUE(orvanta::EmailAuthDialogT2::emailRegLabel().startsWith(
      "The Canada Revenue Agency (CRA) will send email notifications to the email address you have providedin"));
}

}  // namespace
