// Timed recovery copies: written beside the return and never over it,
// removed once the return is saved or closed, and offered back on the next
// start when a crash left them.
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <filesystem>

#include "kelsira/option_keys.h"
#include "kelsira/preference_options.h"
#include "shell/auto_save.h"
#include "shell/tax_return_view_controller.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace auto_save_tests {

constexpr int kOpen = 0;    // the buttons of the recovery question, right to left
constexpr int kDelete = 1;  //
constexpr int kLater = 2;   //

QByteArray bytesOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string preparerName(morvane::Document& document) {
  const morvane::PageInstance* page = document.findPage("ID");
  const morvane::Cell* cell = page ? page->cell("PreparerName", 0) : nullptr;
  return cell ? cell->value.asText() : "(none)";
}

class AutoSaveTest : public ShellTest {
 protected:
  /// A return saved as `name`.t225 and then changed to hold `preparer`.
  morvane::Document& savedThenChanged(const char* name, const char* preparer) {
    morvane::Document& document = newOntarioReturn();
    panels->fileToSave = path(name);
    controller().saveDocumentAs();
    documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value(preparer));
    return document;
  }
  AutoSave& autoSave() { return controller().autoSave(); }
};

TEST_F(AutoSaveTest, AChangedReturnIsCopiedBesideItsFileWhichStaysUntouched) {
  morvane::Document& document = savedThenChanged("acme", "Unsaved Preparer");
  const QString file = path("acme.t225");
  const auto lastWeek = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7);
  std::filesystem::last_write_time(file.toStdString(), lastWeek);
  const QByteArray saved = bytesOf(file);

  EXPECT_EQ(autoSave().writeRecoveryCopies(), 1);
  const QString copy = file + ".autosave";
  ASSERT_TRUE(QFile::exists(copy));
  EXPECT_EQ(QFile::permissions(copy) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
  EXPECT_EQ(bytesOf(file), saved);
  EXPECT_EQ(std::filesystem::last_write_time(file.toStdString()), lastWeek);
  EXPECT_TRUE(documents->collection().isDocumentDirty(document)) << "a copy is no save";
  EXPECT_EQ(documents->collection().fileName(document), "acme.t225");
  ASSERT_EQ(autoSave().index().copies().size(), 1u);
  EXPECT_EQ(autoSave().index().copies()[0].original, std::filesystem::path(file.toStdString()));

  // Saving the return makes the copy useless: it goes.
  controller().saveDocument();
  EXPECT_FALSE(QFile::exists(copy));
  EXPECT_TRUE(autoSave().index().copies().empty());
  EXPECT_EQ(autoSave().writeRecoveryCopies(), 0) << "a clean return is not copied";
}

TEST_F(AutoSaveTest, ANeverSavedReturnIsCopiedIntoTheReturnsFolderAndClosingDropsTheCopy) {
  morvane::Document& document = newOntarioReturn();
  const std::filesystem::path returnsFolder = folder.path().toStdString();
  autoSave().setUnsavedFolder(returnsFolder);
  documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value("New"));
  EXPECT_EQ(autoSave().writeRecoveryCopies(), 1);
  const std::filesystem::path copy = returnsFolder / ("Unsaved return " + document.id() + ".autosave");
  EXPECT_TRUE(std::filesystem::exists(copy));

  messages->answers = {1};  // Don't Save
  EXPECT_TRUE(controller().closeTaxDocument());
  EXPECT_FALSE(std::filesystem::exists(copy));
  EXPECT_TRUE(autoSave().index().copies().empty());
}

TEST_F(AutoSaveTest, AfterACrashTheCopyIsOfferedAndOpensAsAnUnsavedReturn) {
  savedThenChanged("crash", "Recovered Preparer");
  ASSERT_EQ(autoSave().writeRecoveryCopies(), 1);
  const QByteArray saved = bytesOf(path("crash.t225"));
  const QString copy = path("crash.t225.autosave");

  // The next start: the first window never closed its return.
  TaxDocuments nextDocuments(morvane::ServiceContainer::container().registry(),
                             kelsira::Kelsira::formsVersion().toStdString());
  MainWindow next(nextDocuments, std::make_unique<ScriptedFileChooser>(panels));
  messages->shown.clear();
  messages->answers = {kLater};
  next.controller().offerRecoveredReturns();
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_TRUE(messages->shown[0].text.contains(path("crash.t225"))) << messages->shown[0].text.toStdString();
  EXPECT_EQ(messages->shown[0].buttons, (QStringList{"Open", "Delete", "Later"}));
  EXPECT_EQ(messages->shown[0].escapeIndex(), kLater) << "Escape keeps the copy";
  EXPECT_TRUE(next.controller().taxReturnsViewControllers().empty());
  EXPECT_TRUE(QFile::exists(copy)) << "kept for later";

  messages->answers = {kOpen};
  next.controller().offerRecoveredReturns();
  morvane::Document* recovered = next.controller().currentActiveDocument();
  ASSERT_NE(recovered, nullptr);
  EXPECT_EQ(preparerName(*recovered), "Recovered Preparer");
  EXPECT_TRUE(nextDocuments.collection().isDocumentDirty(*recovered));
  EXPECT_EQ(nextDocuments.collection().fileName(*recovered), "") << "saved only where the user says";
  EXPECT_EQ(bytesOf(path("crash.t225")), saved);

  // Saving it asks where, and only then is the copy given up.
  panels->fileToSave = path("recovered");
  next.controller().saveDocument();
  EXPECT_EQ(panels->suggestedPaths.size(), 2);
  EXPECT_TRUE(QFile::exists(path("recovered.t225")));
  EXPECT_FALSE(QFile::exists(copy));
  EXPECT_EQ(bytesOf(path("crash.t225")), saved);
  next.controller().closeAll();
}

TEST_F(AutoSaveTest, DeletingAnOfferedCopyRemovesItForGood) {
  savedThenChanged("dropped", "Dropped");
  ASSERT_EQ(autoSave().writeRecoveryCopies(), 1);
  messages->shown.clear();
  messages->answers = {kDelete};
  controller().offerRecoveredReturns();
  EXPECT_FALSE(QFile::exists(path("dropped.t225.autosave")));
  messages->shown.clear();
  controller().offerRecoveredReturns();
  EXPECT_TRUE(messages->shown.empty());
}

TEST_F(AutoSaveTest, TheIntervalFollowsThePreferences) {
  kelsira::PreferenceOptions::setAutoSaveAfter(5);
  kelsira::Kelsira::saveOptions();
  EXPECT_EQ(autoSave().intervalMinutes(), 5);
  kelsira::PreferenceOptions::setAutoSaveAfter(0);
  kelsira::Kelsira::saveOptions();
  EXPECT_EQ(autoSave().intervalMinutes(), 0);
}

}  // namespace auto_save_tests
}  // namespace orvanta::testing
