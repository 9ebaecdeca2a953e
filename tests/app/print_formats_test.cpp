// Print formats and their archive: reading, falling back from a damaged
// archive, saving whole, and the rules applied to formats and items.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "print/formatter_collection.h"
#include "print/print_choice.h"
#include "print/print_format_archive.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace {

QJsonObject item(const QString& form, const QString& choice, const QJsonValue& copies = QJsonValue::Undefined) {
  QJsonObject object{{"formName", form}, {"printChoice", choice}};
  if (!copies.isUndefined()) object.insert("copies", copies);
  return object;
}

QJsonObject format(const QString& name, bool userDefined, const QJsonArray& items) {
  return {{"formatName", name}, {"isUserDefined", userDefined}, {"formatItems", items}};
}

void writeJson(const QString& path, const QJsonArray& formats) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QJsonDocument(QJsonObject{{"kind", "OrvantaPrintFormats"}, {"version", 1}, {"formats", formats}})
                 .toJson());
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

QStringList formNames(const PrintFormat& format) {
  QStringList names;
  for (const PrintFormatItem& each : format.formatItems()) names << each.formName();
  return names;
}

QStringList names(const FormatterCollection::FormatList& list) {
  QStringList result;
  for (const auto& each : list) result << each->formatName();
  return result;
}

class PrintFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override { TaxMessageBox::setPresenter(std::make_unique<ScriptedPresenter>(messages)); }
  void TearDown() override { TaxMessageBox::setPresenter(nullptr); }

  PrintFormatFiles files() const { return {folder.filePath("user/PrintFormatsT2.fmt"), folder.filePath("default.fmt")}; }

  QTemporaryDir folder;
  std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
};

const std::set<QString> kPrintable = {"S1", "S10", "S2", "T2_1"};

TEST_F(PrintFormatsTest, LoadingBringsFormatsInLineWithThePrintableForms) {
  writeJson(files().defaultArchive,
            {format("CRA", true, {item("S2", kPrintAlways, "3"), item("Gone", kPrintNever), item("", kPrintNever),
                                  item("S1", kPrintNever, "0"), item("S1", kPrintAlways, "-3")}),
             format("Client Copy", true, {}), format("UserDefined", false, {}),
             format("Record Keeping", false, {item("S10", kPrintNever)})});
  FormatterCollection collection(files(), kPrintable);

  // "Client Copy" always reads as predefined; "CRA" keeps its user flag; the
  // group name is skipped.
  EXPECT_EQ(names(collection.userDefined()), QStringList({"CRA"}));
  EXPECT_EQ(names(collection.preDefined()), QStringList({"Client Copy", "Record Keeping"}));
  EXPECT_EQ(collection.defaultFormat()->formatName(), "CRA");
  EXPECT_EQ(collection.currentFormat()->formatName(), "Client Copy");

  const PrintFormat& cra = *collection.defaultFormat();
  EXPECT_EQ(formNames(cra), QStringList({"S1", "S10", "S2", "T2_1"}));  // code-point order, unknowns dropped
  EXPECT_EQ(cra.formatItems()[0].printChoice(), kPrintAlways);          // the later S1 item wins
  EXPECT_EQ(cra.formatItems()[0].copies(), "1");                         // "-3" reads as one copy
  EXPECT_EQ(cra.formatItems()[1].printChoice(), kPrintIfSelected);      // added for a missing form
  EXPECT_EQ(cra.formatItems()[1].copies(), std::nullopt);
  EXPECT_EQ(cra.printableFormsWithPrintOption().at("S2").noOfCopies, 3);
  EXPECT_TRUE(messages->shown.empty());
}

TEST_F(PrintFormatsTest, AFreshInstallationReadsTheDefaultCopyAndTheFirstSaveMakesTheUsersFile) {
  writeJson(files().defaultArchive, {format("CRA", false, {item("S1", kPrintAlways)})});
  FormatterCollection collection(files(), kPrintable);
  ASSERT_TRUE(collection.addNewFormat("Mine", true));
  EXPECT_EQ(collection.formatFilePath(true), files().defaultArchive);
  ASSERT_TRUE(collection.saveFormatCollection());
  EXPECT_EQ(collection.formatFilePath(true), files().userArchive);

  FormatterCollection reread(files(), kPrintable);
  EXPECT_EQ(names(reread.userDefined()), QStringList({"Mine"}));
  EXPECT_EQ(names(reread.preDefined()), QStringList({"CRA"}));
  EXPECT_EQ(formNames(*reread.userDefined()[0]), formNames(*collection.defaultFormat()));
  EXPECT_EQ(reread.userDefined()[0]->formatItems()[0].printChoice(), kPrintAlways);
}

TEST_F(PrintFormatsTest, ADamagedUserArchiveFallsBackToTheDefaultCopyWithAMessage) {
  writeJson(files().defaultArchive, {format("CRA", false, {})});
  QDir().mkpath(folder.filePath("user"));
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"empty file left by a failed write", ""},
      {"not JSON", "bplist00\x01\x02"},
      {"cut off half-way", R"({"kind":"OrvantaPrintFormats","version":1,"formats":[{"formatName":"A")"},
      {"a newer version", R"({"kind":"OrvantaPrintFormats","version":99,"formats":[]})"},
      {"a format without its items", R"({"kind":"OrvantaPrintFormats","version":1,"formats":[{"formatName":"A","isUserDefined":true}]})"},
      {"copies that are not text", R"({"kind":"OrvantaPrintFormats","version":1,"formats":[{"formatName":"A","isUserDefined":true,"formatItems":[{"formName":"S1","printChoice":"Never","copies":2}]}]})"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    messages->shown.clear();
    writeBytes(files().userArchive, each.bytes);
    FormatterCollection collection(files(), kPrintable);
    EXPECT_EQ(names(collection.preDefined()), QStringList({"CRA"}));
    EXPECT_TRUE(collection.userDefined().empty());
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].text.contains("damaged"));
    EXPECT_EQ(FormatterCollection::formatCollection(files()).size(), 1u);
  }
}

TEST_F(PrintFormatsTest, WithNoReadableArchiveTheCollectionIsEmptyAndStillUsable) {
  FormatterCollection collection(files(), kPrintable);
  EXPECT_EQ(collection.currentFormat(), nullptr);
  EXPECT_FALSE(collection.addNewFormat("New", true));  // no "CRA" to copy
  EXPECT_FALSE(collection.copyFormat("CRA"));
  EXPECT_FALSE(messages->shown.empty());
}

TEST_F(PrintFormatsTest, AFailedSaveIsReportedAndChangesNothingOnDisk) {
  writeJson(files().defaultArchive, {format("CRA", false, {})});
  // The archive's folder is taken by a plain file, so nothing can be written there.
  writeBytes(folder.filePath("blocker"), "not a folder");
  const PrintFormatFiles blocked{folder.filePath("blocker/PrintFormatsT2.fmt"), files().defaultArchive};
  FormatterCollection collection(blocked, kPrintable);
  ASSERT_TRUE(collection.addNewFormat("Mine", true));

  EXPECT_FALSE(collection.saveFormatCollection());
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_TRUE(messages->shown[0].text.contains("could not be saved"));
  EXPECT_EQ(names(collection.userDefined()), QStringList({"Mine"}));  // kept in memory
  EXPECT_FALSE(QFileInfo::exists(blocked.userArchive));
}

TEST_F(PrintFormatsTest, TheShippedDefaultCopyHoldsTheFormatsTheApplicationNames) {
  const std::vector<PrintFormat> formats = FormatterCollection::formatCollection(PrintFormatFiles::standard());
  QStringList found;
  for (const PrintFormat& each : formats) {
    found << each.formatName();
    EXPECT_FALSE(each.isUserDefined()) << each.formatName().toStdString();
    EXPECT_FALSE(each.formatItems().empty()) << each.formatName().toStdString();
  }
  for (const char* name : {"CRA", "Record Keeping", "Non Resi. Print Submission", "Client Copy", "MRQ Submission",
                           "MRQ Client Copy"}) {
    EXPECT_TRUE(found.contains(name)) << name;
  }
  EXPECT_TRUE(messages->shown.empty());
}

TEST(PrintFormatItemTest, CopiesAreAtLeastOneWhenMadeButEditedTextsCountAsWritten) {
  struct Case {
    const char* name;
    std::optional<QString> copies;
    std::optional<QString> stored;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "1"}, {"zero", "0", "1"},      {"negative", "-3", "1"},
      {"not a number", "abc", "1"},   {"three", "3", "3"},     {"digits then text", "2x", "2x"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    EXPECT_EQ(PrintFormatItem("S1", std::nullopt, kPrintAlways, each.copies).copies(), each.stored);
  }
  PrintFormat edited("A", true, {PrintFormatItem("S1", std::nullopt, kPrintAlways, "2")});
  edited.formatItems()[0].setCopies("many");
  EXPECT_EQ(edited.printableFormsWithPrintOption().at("S1").noOfCopies, 0);
}

}  // namespace
}  // namespace orvanta::testing
