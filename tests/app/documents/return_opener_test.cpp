// Opening return files with the forms library and no display: a saved
// return, files that are refused, stored forms and pages this year's forms
// lack, both kinds of roll-forward, a file opened twice, a file of two returns.
#include "documents/return_opener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "documents/tax_documents.h"
#include "io_test_support.h"
#include "kelsira/option_keys.h"
#include "morvane/io/file_structure.h"
#include "morvane/io/roll_forward_map.h"
#include "morvane/script/genhelper.h"
#include "sabrenix.h"

namespace orvanta {
namespace {

using morvane::LoadIssue;
using morvane::testing::TempFolder;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;
using Kind = LoadIssue::Kind;

constexpr const char* kFormsVersion = "2025_1";

std::string preparerName(const morvane::Document& document) {
  const morvane::PageInstance* page = document.findPage("ID");
  const morvane::Cell* cell = page ? page->cell("PreparerName", 0) : nullptr;
  return cell ? cell->value.asText() : "(no such field)";
}

/// A return as a program of `formsVersion` stored it: an Ontario return whose
/// identification form, shown as a tab, names its preparer.
morvane::StoredReturn storedReturn(const std::string& documentId, const std::string& preparer) {
  morvane::StoredReturn stored{.documentId = documentId};
  stored.systemValues[std::string(kelsira::keys::ProvinceText)] = morvane::Value("Ontario");
  stored.systemValues[std::string(kelsira::keys::T2CompanyName)] = morvane::Value("Stored Co");
  stored.header[std::string(durneth::thEFileStatus)] = "ACCEPTED";
  stored.forms.push_back(
      {.id = "ID", .shown = true, .pages = {{.id = "ID", .cells = {{"PreparerName", 0, morvane::Value(preparer)}}}}});
  return stored;
}

// The forms library's classes, registered before the open returns use them.
struct FormsRegistry {
  FormsRegistry() { registerSabrenixClasses(registry); }
  morvane::ClassRegistry registry;
};

class ReturnOpenerTest : public ::testing::Test {
 protected:
  /// The open returns of a new session of the program.
  TaxDocuments& newSession() {
    documents = std::make_unique<TaxDocuments>(forms.registry, kFormsVersion);
    return *documents;
  }

  /// An Ontario return made, keyed and saved by the program itself, then
  /// closed; returns its document id.
  std::string saveNewReturn(const std::filesystem::path& path, const std::string& preparer) {
    auto made = std::make_unique<morvane::Document>(TaxDocuments::newDocumentId());
    made->setSystemValue(kelsira::keys::ProvinceText, morvane::Value("Ontario"));
    morvane::Document& document = documents->addNewReturn(std::move(made));
    documents->loadJurisdictionForms(document);
    documents->forceExecution(document);
    documents->calculatorFor(document).setValue("ID", "PreparerName", 0, morvane::Value(preparer));
    documents->collection().setShownForms(document, {"ID"});
    documents->collection().setHeaderValue(document, durneth::thEFileStatus, "ACCEPTED");
    const std::string id = document.id();
    EXPECT_TRUE(documents->saveAndRemove(id, true, true, false, [&] { return path; }));
    return id;
  }

  FormsRegistry forms;
  TempFolder folder;
  std::unique_ptr<TaxDocuments> documents = std::make_unique<TaxDocuments>(forms.registry, kFormsVersion);
};

TEST_F(ReturnOpenerTest, ASavedReturnOpensAsItWasStored) {
  const std::string id = saveNewReturn(folder / "saved.t225", "Ada Preparer");
  TaxDocuments& session = newSession();

  const OpenResult result = openReturnFile(session, folder / "saved.t225", false);
  EXPECT_EQ(result.refusal, OpenRefusal::None);
  EXPECT_THAT(result.messages, IsEmpty());
  EXPECT_FALSE(result.rolledToThisRelease);
  ASSERT_EQ(result.returns.size(), 1u);
  const OpenedReturn& opened = result.returns[0];
  EXPECT_EQ(opened.document->id(), id) << "a return keeps its document id";
  EXPECT_EQ(session.collection().findDocumentById(id), opened.document);
  EXPECT_EQ(preparerName(*opened.document), "Ada Preparer");
  EXPECT_EQ(TaxDocuments::province(*opened.document), "Ontario");
  EXPECT_EQ(opened.tabbedForms, std::vector<std::string>{"ID"});
  EXPECT_TRUE(opened.report.empty());
  EXPECT_EQ(session.collection().fileName(*opened.document), "saved.t225");
  EXPECT_EQ(session.collection().headerValue(*opened.document, durneth::thEFileStatus), "ACCEPTED");
  EXPECT_FALSE(session.collection().isDocumentDirty(*opened.document)) << "opening is not a change";
  for (const std::string& formId : session.requiredFormIds(*opened.document)) {
    EXPECT_NE(opened.document->findForm(formId), nullptr) << "required form " << formId;
  }
}

TEST_F(ReturnOpenerTest, FilesThatCannotBeOpenedAreRefusedWithTheirMessage) {
  saveNewReturn(folder / "whole.t225", "Whole");
  const std::string whole = morvane::testing::fileBytes(folder / "whole.t225");
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> write;
    OpenRefusal refusal;
    const char* messageId;
  };
  const Case cases[] = {
      {"a truncated return file",
       [&](const auto& path) { morvane::testing::writeFileBytes(path, whole.substr(0, whole.size() / 2)); },
       OpenRefusal::Unreadable, "InvalidFile"},
      {"a return file of a newer file format",
       [&](const auto& path) {
         std::string bytes = whole;
         bytes[63] = static_cast<char>(morvane::kReturnFileFormat + 1);  // SQLite user_version, big-endian at 60
         morvane::testing::writeFileBytes(path, bytes);
       },
       OpenRefusal::Unreadable, "InvalidFile"},
      {"a return of a later tax year",
       [](const auto& path) {
         morvane::writeReturnFile(path, {.formsVersion = kFormsVersion, .taxYear = 2026,
                                         .returns = {storedReturn("next-year", "Later")}});
       },
       OpenRefusal::Unreadable, "InvalidFile"},
      {"a file that is no longer there", [](const auto&) {}, OpenRefusal::Unreadable, "InvalidFile"},
      {"a text file", [](const auto& path) { morvane::testing::writeFileBytes(path, "not a return at all"); },
       OpenRefusal::NotAReturnFile, "NotAValidFileLong"},
      {"an empty file", [](const auto& path) { morvane::testing::writeFileBytes(path, ""); },
       OpenRefusal::NotAReturnFile, "NotAValidFileLong"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = folder / "bad.t225";
    std::filesystem::remove(path);
    c.write(path);
    TaxDocuments& session = newSession();
    const OpenResult result = openReturnFile(session, path, false);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.messages, (std::vector<OpenMessage>{{OpenMessage::Kind::Error, c.messageId}}));
    EXPECT_THAT(result.returns, IsEmpty());
    ASSERT_EQ(result.logLines.size(), 1u) << "the reason goes to the log";
    EXPECT_THAT(result.logLines[0], ::testing::HasSubstr("bad.t225"));
    EXPECT_EQ(session.collection().findDocumentById("next-year"), nullptr);
  }
}

TEST_F(ReturnOpenerTest, WhatThisYearsFormsLackIsReportedAndTheRestOpens) {
  morvane::StoredReturn stored = storedReturn("older-layout", "Kept");
  stored.forms[0].pages[0].cells.push_back({"RetiredLine", 0, morvane::Value("gone")});
  stored.forms[0].pages.push_back({.id = "IDRetiredPage", .cells = {{"Line1", 0, morvane::Value("gone")}}});
  stored.forms.push_back({.id = "RetiredForm", .shown = true, .pages = {{.id = "RetiredForm"}}});
  durneth::FileStructure::save(folder / "older.t225", kFormsVersion, {stored});

  const OpenResult result = openReturnFile(*documents, folder / "older.t225", false);
  EXPECT_EQ(result.refusal, OpenRefusal::None);
  EXPECT_THAT(result.messages, IsEmpty()) << "what is skipped is reported, not shown";
  ASSERT_EQ(result.returns.size(), 1u);
  const OpenedReturn& opened = result.returns[0];
  EXPECT_THAT(opened.report.skipped, UnorderedElementsAre(LoadIssue{Kind::ElementUnknown, "ID", "RetiredLine", 0},
                                                          LoadIssue{Kind::PageUnknown, "IDRetiredPage"},
                                                          LoadIssue{Kind::FormUnknown, "RetiredForm"}));
  EXPECT_EQ(preparerName(*opened.document), "Kept");
  EXPECT_EQ(opened.document->findForm("RetiredForm"), nullptr);
  EXPECT_EQ(opened.tabbedForms, std::vector<std::string>{"ID"});
  EXPECT_EQ(describe(opened.report.skipped[0]), "ID.RetiredLine (copy 1) is an element the page does not declare");
}

// A roll-forward map of the forms library's shape, small enough to follow:
// the company and its jurisdiction travel, and the preparer is carried over.
void loadEnvironment(morvane::RollForwardEnvironment& environment) {
  for (std::string_view key : {kelsira::keys::T2CompanyName, kelsira::keys::ProvinceText}) {
    environment[std::string(key)] = morvane::Value();
  }
}
void loadMap(morvane::RollForwardMap& map, morvane::RollForwardFormLists& lists, std::string_view) {
  lists["ID"] = {"ID.PreparerName"};
  map["ID.PreparerName"] = morvane::GenHelper::initPageElement("ID", "PreparerName", "", "");
}

TEST_F(ReturnOpenerTest, RollingForwardMakesNewUnsavedReturnsThatCannotBeFiledAsTheyStand) {
  morvane::ClassEntry& loader = forms.registry.add(morvane::kRollForwardLoaderClass);
  loader.addOperation(std::string(morvane::kLoadEnvironmentVar), &loadEnvironment);
  loader.addOperation(std::string(morvane::kLoadTargetPageEleToSourcePageEle), &loadMap);
  morvane::StoredReturn prior = storedReturn("prior-year", "Last Year's Preparer");
  prior.systemValues["NotListed"] = morvane::Value("stays behind");
  durneth::FileStructure::save(folder / "prior.t224", "2024_1", {prior});
  TaxDocuments& session = newSession();

  const OpenResult result = openReturnFile(session, folder / "prior.t224", true);
  EXPECT_EQ(result.refusal, OpenRefusal::None);
  EXPECT_FALSE(result.rolledToThisRelease);
  ASSERT_EQ(result.returns.size(), 1u);
  const OpenedReturn& rolled = result.returns[0];
  EXPECT_TRUE(rolled.report.empty());
  const morvane::Document& document = *rolled.document;
  EXPECT_NE(document.id(), "prior-year") << "a rolled-forward return is a new return";
  EXPECT_EQ(document.systemValue(morvane::kRollForwardFlag).asText(), "1");
  EXPECT_EQ(document.systemValue(kelsira::keys::T2CompanyName).asText(), "Stored Co");
  EXPECT_EQ(document.systemValue("NotListed").asText(), "");
  EXPECT_EQ(preparerName(document), "Last Year's Preparer");
  EXPECT_EQ(session.collection().fileName(document), "");
  EXPECT_TRUE(session.collection().isDocumentDirty(document)) << "it has no file yet";
  EXPECT_EQ(session.collection().headerValue(document, durneth::thEFileStatus), "NOTELIGIBLE");
  EXPECT_EQ(session.collection().headerValue(document, durneth::thT1013Status), "NOTELIGIBLE");
}

TEST_F(ReturnOpenerTest, AFileOfAnEarlierReleaseOfThisYearsFormsIsRolledAsItOpens) {
  durneth::FileStructure::save(folder / "release0.t225", "2025_0", {storedReturn("release-0", "Kept Preparer")});

  const OpenResult result = openReturnFile(*documents, folder / "release0.t225", false);
  EXPECT_TRUE(result.rolledToThisRelease);
  ASSERT_EQ(result.returns.size(), 1u);
  const morvane::Document& document = *result.returns[0].document;
  EXPECT_EQ(document.id(), "release-0") << "the file's return, not a new one";
  EXPECT_EQ(preparerName(document), "Kept Preparer");
  EXPECT_EQ(document.systemValue(morvane::kRollForwardFlag).asText(), "");
  EXPECT_EQ(documents->collection().fileName(document), "release0.t225");
  EXPECT_EQ(documents->collection().headerValue(document, durneth::thEFileStatus), "ACCEPTED");
  EXPECT_FALSE(documents->collection().isDocumentDirty(document));
}

TEST_F(ReturnOpenerTest, OpeningAnOpenReturnAgainNamesItAndAddsNothing) {
  const std::string id = saveNewReturn(folder / "twice.t225", "Twice");
  ASSERT_EQ(openReturnFile(*documents, folder / "twice.t225", false).returns.size(), 1u);

  const OpenResult again = openReturnFile(*documents, folder / "twice.t225", false);
  EXPECT_EQ(again.refusal, OpenRefusal::None);
  EXPECT_EQ(again.alreadyOpenId, id);
  EXPECT_EQ(again.messages, (std::vector<OpenMessage>{{OpenMessage::Kind::Notice, "AlreadyOpenFile"}}));
  EXPECT_THAT(again.returns, IsEmpty());
  EXPECT_EQ(documents->collection().documentsForId(id).size(), 1u);
}

TEST_F(ReturnOpenerTest, TheReturnsOfOneFileOpenTogetherAndAreSavedTogether) {
  durneth::FileStructure::save(folder / "pair.t225", kFormsVersion,
                               {storedReturn("first", "First Preparer"), storedReturn("second", "Second Preparer")});

  const OpenResult result = openReturnFile(*documents, folder / "pair.t225", false);
  ASSERT_EQ(result.returns.size(), 2u);
  EXPECT_EQ(preparerName(*result.returns[0].document), "First Preparer");
  EXPECT_EQ(preparerName(*result.returns[1].document), "Second Preparer");

  // Saving one of them must not drop the other from the file.
  documents->calculatorFor(*result.returns[0].document)
      .setValue("ID", "PreparerName", 0, morvane::Value("First, Edited"));
  ASSERT_TRUE(documents->saveAndRemove("first", false, true, false));
  const morvane::ReturnFileContents saved = morvane::readReturnFile(folder / "pair.t225", true);
  ASSERT_EQ(saved.returns.size(), 2u);
  EXPECT_EQ(saved.returns[0].documentId, "first");
  EXPECT_EQ(saved.returns[1].documentId, "second");
}

}  // namespace
}  // namespace orvanta
