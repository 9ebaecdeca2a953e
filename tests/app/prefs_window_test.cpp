// The preferences window: what it reads when it opens, what it writes when
// it closes, its texts in both languages, its panel heights and the filer's
// password confirmation.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QSettings>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "kelsira/kelsira.h"
#include "kelsira/preference_options.h"
#include "kelsira/type_of_organization_mapping.h"
#include "preferences/color_well.h"
#include "preferences/folder_chooser.h"
#include "preferences/pref_view_controller.h"
#include "preferences/preference_window_frames.h"
#include "preferences/preferences_controller.h"
#include "shell_fixture.h"

namespace {

using kelsira::Kelsira;
using Options = kelsira::PreferenceOptions;
using orvanta::PreferencesController;

QSettings optionsFile() { return QSettings(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025"); }

struct FolderAnswer {
  std::optional<QString> folder;
};

class ScriptedFolderChooser : public orvanta::FolderChooser {
 public:
  explicit ScriptedFolderChooser(std::shared_ptr<FolderAnswer> answer) : answer_(std::move(answer)) {}
  std::optional<QString> chooseFolder(QWidget*, const QString&) override { return answer_->folder; }

 private:
  std::shared_ptr<FolderAnswer> answer_;
};

class PreferencesWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Kelsira::setLanguage("English");
    orvanta::TaxMessageBox::setPresenter(std::make_unique<orvanta::testing::ScriptedPresenter>(messages));
  }
  void TearDown() override { Kelsira::setLanguage("English"); }

  PreferencesController* open() {
    owner.showPrefPanel();
    return owner.prefViewCont();
  }

  std::shared_ptr<orvanta::testing::MessageLog> messages = std::make_shared<orvanta::testing::MessageLog>();
  std::shared_ptr<FolderAnswer> folderAnswer = std::make_shared<FolderAnswer>();
  orvanta::PrefViewController owner{nullptr, std::make_unique<ScriptedFolderChooser>(folderAnswer)};
  QTemporaryDir folders;
};

TEST_F(PreferencesWindowTest, ShowsTheStoredSettingsAndWritesThemBackOnClose) {
  const QString clientFolder = folders.path() + "/clients";
  Kelsira::setT2ClientFileFolder(clientFolder);
  Options::setShowPrintDia(true);
  Options::setDataEntryCellBackColor(QColor(10, 20, 30));

  PreferencesController* window = open();
  EXPECT_EQ(window->textField("t2ClientFileFolder")->text(), clientFolder);
  EXPECT_TRUE(window->checkBox("showPrintDia")->isChecked());
  EXPECT_EQ(window->colorWell("dataEntryCellBackColor")->color(), QColor(10, 20, 30));
  EXPECT_EQ(window->comboBox("language")->currentText(), "English");

  window->textField("pdfFileFolder")->setText(folders.path() + "/pdf");
  window->textField("cifFileFolder")->clear();
  window->checkBox("showPrintDia")->setChecked(false);
  window->colorWell("dataEntryCellBackColor")->setColor(QColor(200, 100, 50));
  window->comboBox("language")->setCurrentText("French");
  window->close();

  EXPECT_EQ(Kelsira::pdfFileFolder(), folders.path() + "/pdf");
  EXPECT_TRUE(Options::cifFileFolder().endsWith("/CIF"));  // an empty folder reads as the default
  EXPECT_FALSE(Options::showPrintDia());
  EXPECT_EQ(Options::dataEntryCellBackColor(), QColor(200, 100, 50));
  EXPECT_EQ(Kelsira::language(), "French");
}

TEST_F(PreferencesWindowTest, TextsFollowTheInterfaceLanguage) {
  PreferencesController* window = open();
  EXPECT_EQ(window->tabView()->tabText(0), "General");
  EXPECT_EQ(window->checkBox("showPrintDia")->text(), "Show the print dialog");
  Kelsira::setLanguage("French");
  EXPECT_EQ(window->tabView()->tabText(0), "Général");
  EXPECT_EQ(window->checkBox("showPrintDia")->text(), "Afficher la boîte de dialogue d'impression");
  EXPECT_EQ(owner.text("t1013GroupTxt"), "RC59");
  EXPECT_EQ(owner.text("folderDotTaxTxt"), "Fichiers de transmission");
  EXPECT_EQ(owner.text("noSuchLabel"), "");
  window->close();
}

TEST_F(PreferencesWindowTest, SettingsThatCannotActHereAreShownOffWithTheReason) {
  PreferencesController* window = open();
  for (const auto& [setting, note] : {std::pair{"encryptXml", "encryptXmlUnavailableTxt"},
                                      std::pair{"pwdProtectionEnabled", "pwdProtUnavailableTxt"}}) {
    EXPECT_FALSE(window->checkBox(setting)->isEnabled()) << setting;
    auto* reason = window->findChild<QLabel*>(note);
    ASSERT_NE(reason, nullptr) << note;
    EXPECT_TRUE(reason->text().startsWith("Not available: ")) << reason->text().toStdString();
    Kelsira::setLanguage("French");
    EXPECT_TRUE(reason->text().startsWith("Non offert : ")) << reason->text().toStdString();
    Kelsira::setLanguage("English");
  }
  window->close();
}

TEST_F(PreferencesWindowTest, WithoutAStoredHeaderFontTheFirstFamilyAndElevenPointsAreStored) {
  if (QFontDatabase::families().isEmpty()) GTEST_SKIP() << "no font families installed";
  optionsFile().remove("printFontForHeader");
  PreferencesController* window = open();
  EXPECT_EQ(window->comboBox("printFontForHeader")->currentIndex(), 0);
  EXPECT_EQ(window->headerSize()->value(), 11);
  window->close();
  ASSERT_TRUE(Options::printFontForHeader().has_value());
  EXPECT_EQ(Options::printFontForHeader()->family(), QFontDatabase::families().front());
  EXPECT_EQ(Options::printFontForHeader()->pointSizeF(), 11);
}

// Opening and closing the window changes no setting it cannot show: a stored
// choice its list lacks is kept, the type of organization is found in either
// language, and the print switches open as stored.
TEST_F(PreferencesWindowTest, ClosingUntouchedKeepsEveryStoredChoice) {
  Options::setAlberta_OrganizationType("");
  Options::setPrintHeaderUserHeader("");
  Options::setPrintWaterMark(true);
  Options::setPrintBarCode(true);
  QFont missing("No Such Family Installed");
  missing.setPointSizeF(9);
  Options::setPrintFontForHeader(missing);
  open()->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the closed window goes
  EXPECT_EQ(Options::alberta_OrganizationType(), "");
  EXPECT_EQ(Options::printHeaderUserHeader(), "");
  EXPECT_TRUE(Options::printWaterMark());
  EXPECT_TRUE(Options::printBarCode());
  ASSERT_TRUE(Options::printFontForHeader().has_value());
  EXPECT_EQ(Options::printFontForHeader()->family(), "No Such Family Installed");

  const QString neutral = kelsira::TypeOfOrganizationMapping::typesOfOrganizationOptions().value(1);
  Options::setAlberta_OrganizationType(neutral);
  Kelsira::setLanguage("French");
  PreferencesController* window = open();
  EXPECT_EQ(window->comboBox("alberta_OrganizationType")->currentIndex(), 1);
  window->close();
  EXPECT_EQ(Options::alberta_OrganizationType(), neutral);
}

TEST_F(PreferencesWindowTest, FolderChoiceFillsTheFieldAndCancelLeavesIt) {
  PreferencesController* window = open();
  QLineEdit* field = window->textField("lastYrFileFolder");
  const QString before = field->text();
  folderAnswer->folder = std::nullopt;
  window->openPathDialog(window->folderButton("lastYrFileFolder"));
  EXPECT_EQ(field->text(), before);
  folderAnswer->folder = folders.path();
  window->openPathDialog(window->folderButton("lastYrFileFolder"));
  EXPECT_EQ(field->text(), folders.path());
  window->close();
}

TEST_F(PreferencesWindowTest, PasswordIsStoredOnlyWhenBothTypingsMatch) {
  Options::setPreparerPassword("");
  PreferencesController* window = open();
  window->passwordField()->setText("abc1234");
  window->passwordAgainField()->setText("abc9999");
  window->setRe_prep_pwd("abc9999");
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown.back().text, "Password does not match!");
  EXPECT_EQ(Options::preparerPassword(), "");
  EXPECT_EQ(window->passwordAgainField()->text(), "");
  EXPECT_EQ(window->passwordField()->echoMode(), QLineEdit::Password);

  window->setRe_prep_pwd("abc1234");
  EXPECT_EQ(messages->shown.back().text, "Confirmed and Password updated!");
  EXPECT_EQ(Options::preparerPassword(), "abc1234");
  window->close();
  // The secret stays in memory: the settings file never holds it.
  QFile file(optionsFile().fileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains("abc1234"));
}

TEST_F(PreferencesWindowTest, PanelsSetTheWindowHeightKeepingItsTop) {
  struct Case {
    const char* identifier;
    int height;
  };
  for (const Case c : {Case{"1", 770}, Case{"2", 800}, Case{"3", 367}, Case{"6", 943}, Case{"9", 0}}) {
    SCOPED_TRACE(c.identifier);
    EXPECT_EQ(orvanta::PreferenceWindowFrames::frameForPanel(QRect(50, 60, 700, 500), c.identifier),
              QRect(50, 60, 849, c.height));
  }
  PreferencesController* window = open();
  window->tabView()->setCurrentIndex(2);
  EXPECT_EQ(window->targetFrame().size(), QSize(849, 367));
  EXPECT_EQ(window->targetFrame().top(), window->geometry().top());
  window->close();
}

}  // namespace
