// New, open, roll forward, save and close of returns through the main
// controller, with the messages each road shows.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <chrono>
#include <filesystem>

#include "common/tax_localization.h"
#include "kelsira/option_keys.h"
#include "morvane/io/file_structure.h"
#include "shell/tax_return_view_controller.h"
#include "workspace/identification_tab.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace {

const QString kSaveQuestion = "Do you want to save the changes made to this return?";
constexpr int kSave = 0;
constexpr int kDontSave = 1;
constexpr int kCancel = 2;

std::string preparerName(morvane::Document& document) {
  const morvane::PageInstance* page = document.findPage("ID");
  const morvane::Cell* cell = page ? page->cell("PreparerName", 0) : nullptr;
  return cell ? cell->value.asText() : "(none)";
}

}  // namespace

morvane::Document& ShellTest::newOntarioReturn() {
  controller().newTaxDocument();
  morvane::Document& document = *controller().currentActiveDocument();
  document.setSystemValue(kelsira::keys::ProvinceText, morvane::Value("Ontario"));
  documents->loadJurisdictionForms(document);
  documents->forceExecution(document);
  return document;
}

TEST_F(ShellTest, NewReturnEditedSavedClosedAndOpenedGivesTheValueBack) {
  morvane::Document& document = newOntarioReturn();
  ASSERT_NE(document.findPage("ID"), nullptr) << "the identification form is required in every jurisdiction";
  EXPECT_FALSE(document.forms().empty());
  documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value("Ada Preparer"));
  EXPECT_TRUE(controller().canSave()) << "an edit marks the return as changed";

  panels->fileToSave = path("first");
  controller().saveDocument();
  EXPECT_EQ(panels->saveQuestions, 1);
  EXPECT_TRUE(QFile::exists(path("first.t225"))) << "the return file's extension is added";
  EXPECT_FALSE(controller().canSave());

  EXPECT_TRUE(controller().closeTaxDocument());
  EXPECT_TRUE(messages->shown.empty()) << "closing a clean return asks nothing";
  EXPECT_EQ(controller().currentActiveDocument(), nullptr);
  EXPECT_TRUE(controller().taxReturnsViewControllers().empty());

  controller().openFile(path("first.t225"), false);
  morvane::Document* opened = controller().currentActiveDocument();
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(preparerName(*opened), "Ada Preparer");
  EXPECT_EQ(TaxDocuments::province(*opened), "Ontario");
  EXPECT_FALSE(documents->collection().isDocumentDirty(*opened)) << "opening is not a change";
  EXPECT_EQ(documents->collection().fileName(*opened), "first.t225");
  EXPECT_EQ(RecentFiles::list().value(0), path("first.t225"));
}

TEST_F(ShellTest, FilesThatAreNotReturnsShowTheirMessageAndOpenNothing) {
  struct Case {
    const char* name;
    QByteArray contents;
    const char* messageId;
  };
  QByteArray damagedReturn;
  {
    morvane::Document& document = newOntarioReturn();
    panels->fileToSave = path("whole");
    controller().saveDocumentAs();
    (void)document;
    QFile whole(path("whole.t225"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    damagedReturn = whole.readAll();
    damagedReturn.truncate(damagedReturn.size() / 2);
    controller().closeAll();
  }
  const Case cases[] = {
      {"a truncated return file", damagedReturn, "InvalidFile"},
      {"a text file", "not a return at all", "NotAValidFileLong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages->shown.clear();
    QFile file(path("bad.t225"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(c.contents);
    file.close();
    controller().openFile(path("bad.t225"), false);
    EXPECT_EQ(shownTexts(), QStringList{TaxMessageBox::textForMessageID(c.messageId)});
    EXPECT_TRUE(controller().taxReturnsViewControllers().empty());
  }
}

TEST_F(ShellTest, OpeningAnOpenReturnAgainSelectsItAndAddsNothing) {
  newOntarioReturn();
  panels->fileToSave = path("twice");
  controller().saveDocumentAs();
  const std::string firstId = controller().currentActiveDocument()->id();
  controller().newTaxDocument();  // another return is selected now
  messages->shown.clear();

  controller().openFile(path("twice.t225"), false);
  EXPECT_EQ(shownTexts(), QStringList{"This return is already open."});
  EXPECT_EQ(controller().taxReturnsViewControllers().size(), 2u);
  ASSERT_NE(controller().currentActiveDocument(), nullptr);
  EXPECT_EQ(controller().currentActiveDocument()->id(), firstId);
}

TEST_F(ShellTest, AFileOfTwoReturnsOpensAWorkspaceForEachAndTheyCloseTogether) {
  std::vector<morvane::StoredReturn> pair;
  for (const char* id : {"first-of-two", "second-of-two"}) {
    morvane::StoredReturn stored{.documentId = id};
    stored.systemValues[std::string(kelsira::keys::ProvinceText)] = morvane::Value("Ontario");
    pair.push_back(stored);
  }
  durneth::FileStructure::save(path("pair.t225").toStdString(), "2025_1", pair);

  controller().openFile(path("pair.t225"), false);
  EXPECT_TRUE(messages->shown.empty());
  ASSERT_EQ(controller().taxReturnsViewControllers().size(), 2u);
  ASSERT_NE(controller().currentActiveDocument(), nullptr);
  EXPECT_EQ(controller().currentActiveDocument()->id(), "second-of-two") << "the file's last return is shown";
  EXPECT_TRUE(controller().closeTaxDocument());
  EXPECT_TRUE(controller().taxReturnsViewControllers().empty()) << "the returns of one file are stored together";
}

TEST_F(ShellTest, ClosingAChangedReturnAsksAndEachAnswerDoesWhatItSays) {
  newOntarioReturn();
  panels->fileToSave = path("asked");
  controller().saveDocumentAs();
  morvane::Document* document = controller().currentActiveDocument();

  // Cancel, and Escape alike: nothing closes and the change is still there to save.
  documents->calculatorFor(*document).setValue("ID", "PreparerName", 0, morvane::Value("Pending"));
  for (int answer : {kCancel, kPressEscape}) {
    messages->answers = {answer};
    EXPECT_FALSE(controller().closeTaxDocument());
    EXPECT_EQ(controller().currentActiveDocument(), document);
    EXPECT_TRUE(documents->collection().isDocumentDirty(*document));
  }
  ASSERT_EQ(messages->shown.size(), 2u);
  EXPECT_EQ(messages->shown[0].text, kSaveQuestion + "\nasked.t225");
  EXPECT_EQ(messages->shown[0].buttons, (QStringList{"Save", "Don't Save", "Cancel"}));
  EXPECT_EQ(messages->shown[0].escapeIndex(), kCancel);

  // Don't Save: the change is dropped and the file keeps the saved value.
  messages->answers = {kDontSave};
  EXPECT_TRUE(controller().closeTaxDocument());
  controller().openFile(path("asked.t225"), false);
  document = controller().currentActiveDocument();
  EXPECT_EQ(preparerName(*document), "");

  // Save: the change is stored before the return closes.
  documents->calculatorFor(*document).setValue("ID", "PreparerName", 0, morvane::Value("Kept"));
  messages->answers = {kSave};
  EXPECT_TRUE(controller().closeTaxDocument());
  controller().openFile(path("asked.t225"), false);
  EXPECT_EQ(preparerName(*controller().currentActiveDocument()), "Kept");
}

TEST_F(ShellTest, TheSaveQuestionSpeaksFrench) {
  newOntarioReturn();
  documents->calculatorFor(*controller().currentActiveDocument())
      .setValue("ID", "PreparerName", 0, morvane::Value("Changement"));
  kelsira::Kelsira::setLanguage("French");
  messages->answers = {kCancel};
  EXPECT_FALSE(controller().closeTaxDocument());
  kelsira::Kelsira::setLanguage("English");
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown[0].text, "Voulez-vous enregistrer les modifications apportées à cette déclaration?");
  EXPECT_EQ(messages->shown[0].buttons, (QStringList{"Enregistrer", "Ne pas enregistrer", "Annuler"}));
}

TEST_F(ShellTest, ANeverSavedReturnStaysOpenWhenItsSaveIsCancelled) {
  morvane::Document& document = newOntarioReturn();
  documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value("Unsaved"));
  panels->fileToSave.reset();
  messages->answers = {kSave};
  EXPECT_FALSE(controller().closeTaxDocument());
  EXPECT_EQ(controller().taxReturnsViewControllers().size(), 1u);
  EXPECT_EQ(controller().currentActiveDocument(), &document);
}

TEST_F(ShellTest, QuittingAsksForEachChangedReturnLastOpenedFirst) {
  for (const char* name : {"Alpha Ltd", "Beta Inc"}) {
    morvane::Document& document = newOntarioReturn();
    document.setSystemValue(kelsira::keys::T2CompanyName, morvane::Value(name));
    documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value(name));
  }
  // Beta is asked first and dropped; cancelling Alpha's question stops the quit.
  messages->answers = {kDontSave, kCancel};
  window->close();
  EXPECT_EQ(messages->shown.size(), 2u);
  ASSERT_EQ(controller().taxReturnsViewControllers().size(), 1u);
  EXPECT_EQ(controller().currentTaxReturnView()->taxReturnDisplayText(), "Alpha Ltd");

  messages->shown.clear();
  messages->answers = {kSave};
  panels->fileToSave = path("quit");
  controller().closeAll();
  EXPECT_EQ(messages->shown.size(), 1u);
  ASSERT_EQ(panels->suggestedPaths.size(), 1);
  EXPECT_TRUE(panels->suggestedPaths[0].endsWith("Alpha Ltd.t225")) << panels->suggestedPaths[0].toStdString();
  EXPECT_TRUE(controller().taxReturnsViewControllers().empty());
  EXPECT_EQ(window->openReturnsList()->count(), 1) << "only the start page is left";
}

TEST_F(ShellTest, OpeningAReturnLeavesItsFileUntouched) {
  morvane::Document& document = newOntarioReturn();
  documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value("Ada Preparer"));
  panels->fileToSave = path("kept");
  controller().saveDocument();
  EXPECT_TRUE(controller().closeTaxDocument());

  const std::filesystem::path file = path("kept.t225").toStdString();
  const auto lastWeek = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7);
  std::filesystem::last_write_time(file, lastWeek);
  QFile before(path("kept.t225"));
  ASSERT_TRUE(before.open(QIODevice::ReadOnly));
  const QByteArray bytes = before.readAll();
  before.close();

  controller().openFile(path("kept.t225"), false);
  ASSERT_NE(controller().currentActiveDocument(), nullptr);
  // Passing through the identification's fields without typing changes nothing.
  for (QLineEdit* field : controller().currentTaxReturnView()->identificationTab()->findChildren<QLineEdit*>()) {
    emit field->editingFinished();
  }
  EXPECT_FALSE(controller().canSave());
  EXPECT_TRUE(controller().closeTaxDocument());
  EXPECT_TRUE(messages->shown.empty()) << "an opened return has no change to save";
  EXPECT_EQ(std::filesystem::last_write_time(file), lastWeek);
  QFile after(path("kept.t225"));
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), bytes);
}

TEST_F(ShellTest, AReturnOpenedByARelativePathIsRememberedByItsFullPath) {
  morvane::Document& document = newOntarioReturn();
  documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value("Ada"));
  panels->fileToSave = path("relative");
  controller().saveDocument();
  EXPECT_TRUE(controller().closeTaxDocument());
  RecentFiles::clear();

  const QString started = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folder.path()));
  controller().openFile("relative.t225", false);
  QDir::setCurrent(started);
  EXPECT_EQ(RecentFiles::list(), QStringList{QFileInfo(path("relative.t225")).absoluteFilePath()});
}

TEST_F(ShellTest, TheOfferedFileNameHasOneDotBeforeItsExtension) {
  struct Case {
    const char* companyName;
    const char* offered;
  };
  const Case cases[] = {
      {"Acme Inc.", "Acme Inc.t225"},    // no "Inc..t225"
      {"Acme Ltd. . ", "Acme Ltd.t225"},  // trailing dots and blanks
      {"Plain Co", "Plain Co.t225"},      //
  };
  panels->fileToSave.reset();  // every save is cancelled: only the offer matters
  for (const Case& test : cases) {
    morvane::Document& document = newOntarioReturn();
    document.setSystemValue(kelsira::keys::T2CompanyName, morvane::Value(test.companyName));
    controller().saveDocumentAs();
    ASSERT_FALSE(panels->suggestedPaths.isEmpty());
    EXPECT_EQ(QFileInfo(panels->suggestedPaths.back()).fileName(), test.offered) << test.companyName;
  }
}

TEST_F(ShellTest, ClosingOneOfThreeShowsTheLastRemainingReturn) {
  for (int i = 0; i < 3; ++i) controller().newTaxDocument();
  const std::string third = controller().currentActiveDocument()->id();
  window->openReturnsList()->setCurrentIndex(1);
  EXPECT_TRUE(controller().closeTaxDocument());
  ASSERT_NE(controller().currentActiveDocument(), nullptr);
  EXPECT_EQ(controller().currentActiveDocument()->id(), third);
}

TEST_F(ShellTest, RollingForwardLastYearsFileMakesANewUnsavedReturn) {
  morvane::StoredReturn prior;
  prior.documentId = "prior-year-return";
  prior.systemValues[std::string(kelsira::keys::T2CompanyName)] = morvane::Value("Prior Co");
  prior.header[std::string(durneth::thEFileStatus)] = "ACCEPTED";
  durneth::FileStructure::save(path("prior.t224").toStdString(), "2024_1", {prior});

  controller().openFile(path("prior.t224"), true);
  morvane::Document* rolled = controller().currentActiveDocument();
  ASSERT_NE(rolled, nullptr);
  EXPECT_NE(rolled->id(), "prior-year-return") << "a rolled-forward return is a new return";
  EXPECT_EQ(rolled->systemValue("T2_Rollforward_FLAG").asText(), "1");
  EXPECT_EQ(documents->collection().fileName(*rolled), "");
  EXPECT_TRUE(documents->collection().isDocumentDirty(*rolled));
  EXPECT_EQ(documents->collection().headerValue(*rolled, durneth::thEFileStatus), "NOTELIGIBLE");
  EXPECT_EQ(documents->collection().headerValue(*rolled, durneth::thT1013Status), "NOTELIGIBLE");
  EXPECT_TRUE(RecentFiles::list().isEmpty());
}

}  // namespace orvanta::testing
