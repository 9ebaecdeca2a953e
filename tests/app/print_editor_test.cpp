// The print format editor: creating, copying, renaming and deleting formats,
// marking all forms, and saving so that the next opening shows the changes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include "print/my_view_controller.h"
#include "print/print_choice.h"
#include "print/print_format_archive.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace {

const std::set<QString> kPrintable = {"S1", "T2_1"};

class PrintEditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TaxMessageBox::setPresenter(std::make_unique<ScriptedPresenter>(messages));
    const PrintFormat cra("CRA", false, {PrintFormatItem("S1", "Ontario", kPrintAlways, "2")});
    const PrintFormat client("Client Copy", false);
    const PrintFormat mine("Mine", true);
    ASSERT_TRUE(PrintFormatArchive::write(files.defaultArchive, {&cra, &client, &mine}));
  }
  void TearDown() override { TaxMessageBox::setPresenter(nullptr); }

  std::unique_ptr<MyViewController> openEditor() {
    return std::make_unique<MyViewController>(std::make_unique<FormatterCollection>(files, kPrintable));
  }
  static QStringList formatNames(const FormatterCollection::FormatList& list) {
    QStringList names;
    for (const auto& each : list) names << each->formatName();
    return names;
  }

  QTemporaryDir folder;
  PrintFormatFiles files{folder.filePath("user.fmt"), folder.filePath("default.fmt")};
  std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
};

TEST_F(PrintEditorTest, CollectionOperationsKeepNamesUniqueAndRefuseWhatTheyMayNotDo) {
  FormatterCollection collection(files, kPrintable);
  struct Step {
    const char* name;
    std::function<bool()> run;
    bool answer;
  };
  const Step steps[] = {
      {"add a new name", [&] { return collection.addNewFormat("Mine 2", true); }, true},
      {"add an existing name", [&] { return collection.addNewFormat("CRA", true); }, false},
      {"copy a format", [&] { return collection.copyFormat("Client Copy"); }, true},
      {"copy it again while the copy exists", [&] { return collection.copyFormat("Client Copy"); }, false},
      {"copy of an unknown name copies CRA", [&] { return collection.copyFormat("Nobody"); }, true},
      {"rename a predefined format", [&] { return collection.renameFormat("CRA", "Other"); }, false},
      {"rename onto an existing name", [&] { return collection.renameFormat("Mine", "Client Copy"); }, false},
      {"rename an unknown format", [&] { return collection.renameFormat("Nobody", "Other"); }, false},
      {"rename a user-defined format", [&] { return collection.renameFormat("Mine", "Ours"); }, true},
      {"delete an unknown name", [&] { return collection.deleteFormat("Nobody"); }, false},
      {"delete a user-defined format", [&] { return collection.deleteFormat("Mine 2"); }, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    EXPECT_EQ(step.run(), step.answer);
  }
  EXPECT_EQ(formatNames(collection.userDefined()), QStringList({"Ours", "Copy of Client Copy", "Copy of Nobody"}));
  EXPECT_EQ(formatNames(collection.preDefined()), QStringList({"CRA", "Client Copy"}));
  EXPECT_EQ(collection.isAlreadPresent("Copy of Nobody")->formatItems()[0].copies(), "2");  // CRA's items
}

TEST_F(PrintEditorTest, DeletingTheDefaultFormatLeavesNothingDanglingAndTheCurrentFormatMoves) {
  FormatterCollection collection(files, kPrintable);
  ASSERT_TRUE(collection.deleteFormat("CRA"));
  EXPECT_EQ(collection.defaultFormat(), nullptr);
  EXPECT_FALSE(collection.addNewFormat("After", true));
  EXPECT_EQ(collection.currentFormat()->formatName(), "Client Copy");
  ASSERT_TRUE(collection.deleteFormat("Client Copy"));
  EXPECT_EQ(collection.currentFormat()->formatName(), "Mine");  // only the user-defined group is left
}

TEST_F(PrintEditorTest, OpeningShowsTheFirstPredefinedFormatAndTypingTogglesTheButtons) {
  auto editor = openEditor();
  EXPECT_EQ(editor->currentFormatName(), "CRA");
  EXPECT_EQ(editor->selectedRow(), 1);
  EXPECT_EQ(editor->tbViewDetails()->rowCount(), 2);  // S1 and the added T2_1
  EXPECT_EQ(editor->tbViewDetails()->item(0, 0)->text(), "Ontario");
  EXPECT_EQ(editor->tbViewDetails()->item(1, 0)->text(), "Federal");
  EXPECT_FALSE(editor->createNew()->isEnabled());

  editor->formatNameTxt()->setText("Fresh");
  EXPECT_TRUE(editor->createNew()->isEnabled());
  EXPECT_TRUE(editor->renameBtn()->isEnabled());
  EXPECT_FALSE(editor->myCopyBtn()->isEnabled());
  editor->formatNameTxt()->setText("CRA");
  EXPECT_FALSE(editor->createNew()->isEnabled());
  EXPECT_TRUE(editor->myCopyBtn()->isEnabled());

  // A group row keeps the previous format shown.
  editor->outLineView()->setCurrentItem(editor->outLineView()->topLevelItem(1));
  EXPECT_EQ(editor->formatNameTxt()->text(), "CRA");
  EXPECT_EQ(editor->tbViewDetails()->rowCount(), 2);
}

TEST_F(PrintEditorTest, CreateIsUserDefinedUnlessThePredefinedGroupRowIsSelected) {
  auto editor = openEditor();
  editor->formatNameTxt()->setText("A user one");
  editor->createFormat();
  editor->outLineView()->setCurrentItem(editor->outLineView()->topLevelItem(0));
  editor->formatNameTxt()->setText("A predefined one");
  editor->createFormat();
  EXPECT_TRUE(editor->formatColl().isAlreadPresent("A user one")->isUserDefined());
  EXPECT_FALSE(editor->formatColl().isAlreadPresent("A predefined one")->isUserDefined());
  EXPECT_NE(editor->itemForFormat("A user one"), nullptr);
}

TEST_F(PrintEditorTest, MarkAllTwiceSelectsThenUnselectsEveryForm) {
  auto editor = openEditor();
  const auto choices = [&] {
    QStringList shown;
    for (int row = 0; row < editor->tbViewDetails()->rowCount(); ++row) {
      shown << static_cast<QComboBox*>(editor->tbViewDetails()->cellWidget(row, 2))->currentText();
    }
    return shown;
  };
  editor->markAll();
  EXPECT_EQ(choices(), QStringList({kPrintIfSelected, kPrintIfSelected}));
  EXPECT_EQ(editor->selectAll()->text(), "Unselect All");
  editor->markAll();
  EXPECT_EQ(choices(), QStringList({kPrintNever, kPrintNever}));
  EXPECT_EQ(editor->selectAll()->text(), "Select All");
}

TEST_F(PrintEditorTest, EditsAreSavedOnlyByTheSaveButtonAndShowAtTheNextOpening) {
  {
    auto editor = openEditor();
    editor->formatNameTxt()->setText("Mine");
    editor->outLineView()->setCurrentItem(editor->itemForFormat("Mine"));
    editor->formatNameTxt()->setText("Renamed");
    editor->renameFormat();
    static_cast<QComboBox*>(editor->tbViewDetails()->cellWidget(0, 2))->setCurrentText(kPrintAlways);
    editor->tbViewDetails()->item(0, 3)->setText("4");
    editor->deleteFormat();  // "Renamed" goes away in memory...
  }
  EXPECT_FALSE(QFile::exists(files.userArchive));  // ...and nothing was saved

  {
    auto editor = openEditor();
    editor->outLineView()->setCurrentItem(editor->itemForFormat("Mine"));
    editor->formatNameTxt()->setText("Renamed");
    editor->renameFormat();
    static_cast<QComboBox*>(editor->tbViewDetails()->cellWidget(0, 2))->setCurrentText(kPrintAlways);
    editor->tbViewDetails()->item(0, 3)->setText("4");
    editor->saveFormats();
  }
  auto reopened = openEditor();
  const PrintFormat* renamed = reopened->formatColl().isAlreadPresent("Renamed");
  ASSERT_NE(renamed, nullptr);
  EXPECT_EQ(reopened->formatColl().isAlreadPresent("Mine"), nullptr);
  EXPECT_EQ(renamed->formatItems()[0].printChoice(), kPrintAlways);
  EXPECT_EQ(renamed->formatItems()[0].copies(), "4");
  EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PrintEditorTest, EditingAUserDefinedRowInPlaceIsARenameWithItsChecks) {
  auto editor = openEditor();
  editor->itemForFormat("Mine")->setText(0, "CRA");  // taken: refused
  EXPECT_NE(editor->formatColl().isAlreadPresent("Mine"), nullptr);
  editor->itemForFormat("Mine")->setText(0, "Ours");
  EXPECT_NE(editor->formatColl().isAlreadPresent("Ours"), nullptr);
  EXPECT_EQ(editor->formatColl().isAlreadPresent("Mine"), nullptr);
}

}  // namespace
}  // namespace orvanta::testing
