// The filer's password in the secret store: kept there when protected storage
// takes it, held in memory for the session when none does, never in the
// settings file; and the preferences window telling the user of the latter.
#include <gtest/gtest.h>

#include <QFile>
#include <QLineEdit>
#include <QSettings>

#include "kelsira/kelsira.h"
#include "kelsira/preference_options.h"
#include "memory_secret_store.h"
#include "preferences/folder_chooser.h"
#include "preferences/pref_view_controller.h"
#include "preferences/preferences_controller.h"
#include "shell_fixture.h"

namespace {

using kelsira::Kelsira;
using orvanta::testing::MemorySecretStore;
using Options = kelsira::PreferenceOptions;

const char* const kNotice =
    "No protected password storage is available: the password is kept only until the program closes.";
const char* const kFrenchNotice =
    "Aucun stockage protégé des mots de passe n'est disponible : le mot de passe est conservé jusqu'à la fermeture "
    "du programme.";

class NoFolders : public orvanta::FolderChooser {
 public:
  std::optional<QString> chooseFolder(QWidget*, const QString&) override { return std::nullopt; }
};

QByteArray settingsFileContents() {
  Options::initialize();  // writes what is pending to the file
  QFile file(QSettings(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025").fileName());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PreparerPasswordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Options::setSecretStore(secrets);
    Options::setPreparerEmail("filer@example.com");  // so that the settings file exists
  }
  void TearDown() override { Options::setSecretStore(std::make_shared<MemorySecretStore>()); }

  std::shared_ptr<MemorySecretStore> secrets = std::make_shared<MemorySecretStore>();
};

TEST_F(PreparerPasswordTest, IsKeptInTheSecretStoreAndAnEmptyOneRemovesIt) {
  Options::setPreparerPassword("Tr0ub4dor&3");
  EXPECT_EQ(secrets->secrets.at("preparerPassword"), "Tr0ub4dor&3");
  EXPECT_TRUE(Options::isPreparerPasswordProtected());
  EXPECT_FALSE(settingsFileContents().contains("Tr0ub4dor"));

  // Read from the store each time, not from a copy of what was written.
  secrets->secrets["preparerPassword"] = "changed elsewhere";
  EXPECT_EQ(Options::preparerPassword(), "changed elsewhere");

  Options::setPreparerPassword("");
  EXPECT_EQ(secrets->secrets.count("preparerPassword"), 0u);
  EXPECT_EQ(Options::preparerPassword(), "");
  EXPECT_TRUE(Options::isPreparerPasswordProtected());
}

TEST_F(PreparerPasswordTest, WithoutProtectedStorageItIsHeldForTheSessionOnly) {
  secrets->secrets["preparerPassword"] = "stored before";
  secrets->available = false;
  EXPECT_EQ(Options::preparerPassword(), "");  // unreadable: none

  Options::setPreparerPassword("Tr0ub4dor&3");
  EXPECT_EQ(Options::preparerPassword(), "Tr0ub4dor&3");
  EXPECT_FALSE(Options::isPreparerPasswordProtected());
  EXPECT_FALSE(settingsFileContents().contains("Tr0ub4dor"));

  // Emptying it while the store is still unavailable empties the memory copy.
  Options::setPreparerPassword("");
  EXPECT_EQ(Options::preparerPassword(), "");
  EXPECT_FALSE(Options::isPreparerPasswordProtected());

  // Once the store takes it again, the memory copy is dropped.
  secrets->available = true;
  Options::setPreparerPassword("correct horse");
  EXPECT_TRUE(Options::isPreparerPasswordProtected());
  secrets->secrets["preparerPassword"] = "changed elsewhere";
  EXPECT_EQ(Options::preparerPassword(), "changed elsewhere");
}

TEST_F(PreparerPasswordTest, TheWindowTellsOnceWhenThePasswordIsNotProtected) {
  struct Case {
    const char* language;
    const char* confirmation;
    const char* notice;
  };
  for (const Case c : {Case{"English", "Confirmed and Password updated!", kNotice},
                       Case{"French", "Mot de passe confirmé et mis à jour!", kFrenchNotice}}) {
    SCOPED_TRACE(c.language);
    Options::setSecretStore(secrets);
    secrets->available = false;
    Kelsira::setLanguage(c.language);
    auto messages = std::make_shared<orvanta::testing::MessageLog>();
    orvanta::TaxMessageBox::setPresenter(std::make_unique<orvanta::testing::ScriptedPresenter>(messages));
    orvanta::PrefViewController owner{nullptr, std::make_unique<NoFolders>()};
    owner.showPrefPanel();
    orvanta::PreferencesController* window = owner.prefViewCont();

    window->passwordField()->setText("Tr0ub4dor&3");
    window->setRe_prep_pwd("Tr0ub4dor&3");
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].text, c.confirmation);
    EXPECT_EQ(messages->shown[1].text, c.notice);

    window->passwordField()->setText("correct horse");
    window->setRe_prep_pwd("correct horse");
    ASSERT_EQ(messages->shown.size(), 3u);  // the confirmation alone
    EXPECT_EQ(Options::preparerPassword(), "correct horse");

    window->close();
    EXPECT_FALSE(settingsFileContents().contains("correct horse"));
  }
  Kelsira::setLanguage("English");
}

}  // namespace
