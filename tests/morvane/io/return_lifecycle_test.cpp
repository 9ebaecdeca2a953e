// Open, edit, save and reopen a return through the engine: every value and
// flag comes back, and what this year's forms no longer have is reported.
#include <gtest/gtest.h>

#include "io_test_support.h"
#include "morvane/io/file_structure.h"
#include "morvane/io/return_documents.h"
#include "morvane/io/return_snapshot.h"
#include "test_return.h"

namespace morvane {
namespace {

using testing::field;
using testing::TempFolder;
using testing::TestReturn;
using testing::textFormat;

Decimal amount(std::string_view text) { return Decimal::parse(text).value(); }

// Page "ID": entries of each kind, a calculated tax and a label.
Page* buildId(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "ID"});
  GenHelper::initLabel(page, doc, {.Name = "Title"});
  field(page, doc, "Income");
  field(page, doc, "Name", nullptr, textFormat());
  GenHelper::initCheckBox(page, doc, {.DataEntry = true, .Name = "Resident"});
  GenHelper::initCombobox(page, doc, {.CollectionName = "Provinces", .Name = "Province"});
  GenHelper::initNullDocument(page, doc, {.Name = "Note"});
  field(page, doc, "Tax", [](ExecutionContext& ctx) {
    ctx.Assign("ID", "Tax", ctx.CurrentMultiple(), ctx.multiply(ctx.GetValue("ID", "Income"), 0.1));
  });
  return page;
}

// Page "S9": one row of related corporations per copy.
Page* buildS9(Document& doc) {
  Page* page = GenHelper::initPageDocument(doc, {.Name = "S9"});
  field(page, doc, "Related14", nullptr, textFormat());
  field(page, doc, "Related15");
  return page;
}

DependentsTable tableId() {
  DependentsTable table;
  table.add("Income", GenHelper::makeList({"ID", "Tax"}));
  return table;
}

void setUpForms(TestReturn& r) {
  r.page("ID", &buildId);
  r.page("S9", &buildS9);
  r.table("ID", &tableId);
  r.package.addForm("ID", {"ID"});
  r.package.addForm("S9", {"S9"}, true);
}

// Every cell of `expected` equals the same cell of `actual`, flags included.
void expectSameCells(const Document& expected, const Document& actual) {
  for (const auto& form : expected.forms()) {
    const Form* other = actual.findForm(form->id());
    ASSERT_NE(other, nullptr) << form->id();
    EXPECT_EQ(other->copyCount(), form->copyCount()) << form->id();
    for (const auto& page : form->pages()) {
      for (const Element& element : page->description()->elements()) {
        for (int copy = 0; copy < page->copyCount(); ++copy) {
          SCOPED_TRACE(page->id() + "." + element.name() + " copy " + std::to_string(copy));
          const Cell* want = page->cell(element.index(), copy);
          const Cell* got = actual.findPage(page->id())->cell(element.index(), copy);
          ASSERT_NE(got, nullptr);
          EXPECT_TRUE(want->value.sameAs(got->value)) << "\"" << want->value.asText() << "\" read back as \""
                                                      << got->value.asText() << "\"";
          EXPECT_EQ(want->overridden, got->overridden);
        }
      }
    }
  }
}

TEST(ReturnLifecycle, OpenEditSaveReopenGivesBackEveryValue) {
  TempFolder folder;
  TestReturn r;
  setUpForms(r);
  r.doc.setSystemValue("FYEnd", amount("2025.365"));
  r.doc.setSystemValue("CompanyName", "Les Entreprises « Québec » d'O'Brien");
  r.calc.loadForm("ID");
  r.calc.loadForm("S9");
  r.calc.setCopyCount("S9", 3);
  r.calc.setValue("ID", "Income", 0, amount("1234.50"));
  r.calc.setValue("ID", "Name", 0, "Société \"Ltée\" – été");
  r.calc.setValue("ID", "Resident", 0, true);
  r.calc.setValue("ID", "Province", 0, "AB");
  r.calc.setValue("ID", "Note", 0, amount("0.000"));
  r.calc.setValue("ID", "Tax", 0, amount("99.99"));  // typed over the calculation
  r.calc.setValue("S9", "Related14", 2, "Related \"Co\"");
  r.calc.setValue("S9", "Related15", 1, amount("0"));
  r.calc.fullCalculation();

  durneth::FileStructure::save(folder / "return.t2", "2025_1", {captureReturn(r.doc, {"ID"})});
  std::unique_ptr<durneth::LoadedFile> file = durneth::FileStructure::open(folder / "return.t2", true);
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->formsVersion(), "2025_1");
  ASSERT_TRUE(file->startNextReturn());
  EXPECT_EQ(file->formNames(false), (std::vector<std::string>{"ID", "S9"}));
  EXPECT_EQ(file->formNames(true), std::vector<std::string>{"ID"});

  TestReturn reopened;
  setUpForms(reopened);
  const LoadReport report = restoreReturn(reopened.calc, *file->currentReturn());
  EXPECT_TRUE(report.empty());
  reopened.calc.fullCalculation();

  expectSameCells(r.doc, reopened.doc);
  EXPECT_TRUE(reopened.doc.systemValue("FYEnd").sameAs(Value(amount("2025.365"))));
  EXPECT_EQ(reopened.doc.systemValue("CompanyName").asText(), "Les Entreprises « Québec » d'O'Brien");
  // Worked by hand: the override survives recalculation; 0 stays 0, blank stays blank.
  EXPECT_EQ(reopened.amount("ID", "Tax").toString(), "99.99");
  EXPECT_TRUE(reopened.doc.findPage("ID")->cell("Tax", 0)->overridden);
  EXPECT_FALSE(reopened.amount("S9", "Related15", 1).isBlank());
  EXPECT_TRUE(reopened.amount("S9", "Related15", 0).isBlank());
  EXPECT_FALSE(file->startNextReturn());
}

TEST(ReturnLifecycle, TheFileFillsFormsTheCallerLoads) {
  TempFolder folder;
  TestReturn r;
  setUpForms(r);
  r.calc.loadForm("ID");
  r.calc.setValue("ID", "Income", 0, amount("500"));
  durneth::FileStructure::save(folder / "return.t2", "2025_1", {captureReturn(r.doc, {})});

  std::unique_ptr<durneth::LoadedFile> file = durneth::FileStructure::open(folder / "return.t2", true);
  ASSERT_TRUE(file->startNextReturn());
  TestReturn reopened;
  setUpForms(reopened);
  for (const auto& [key, value] : file->environmentValues()) reopened.doc.setSystemValue(key, value);
  LoadReport report;
  Form& id = reopened.calc.loadForm("ID");
  Form& s9 = reopened.calc.loadForm("S9");  // a form the file does not hold
  file->loadForm(reopened.calc, id, report);
  file->loadForm(reopened.calc, s9, report);
  reopened.calc.fullCalculation();
  EXPECT_TRUE(report.empty());
  EXPECT_EQ(reopened.amount("ID", "Income").toString(), "500");
  EXPECT_EQ(reopened.amount("ID", "Tax").toString(), "50.0");
  EXPECT_TRUE(file->formNames(true).empty());
}

TEST(ReturnLifecycle, WhatThisYearsFormsNoLongerHaveIsSkippedAndReported) {
  TestReturn r;
  setUpForms(r);
  r.package.addForm("X", {"X", "X_NoClass"});
  StoredReturn stored{.documentId = "old"};
  stored.forms.push_back({.id = "ID",
                          .copies = 2,
                          .pages = {{.id = "ID",
                                     .cells = {{"Income", 0, amount("10"), false},
                                               {"Gone", 0, amount("1"), false},
                                               {"Title", 0, Value("text"), false},
                                               {"Income", 1, amount("20"), false}}},
                                    {.id = "ID_Old", .cells = {{"Line1", 0, amount("1"), false}}}}});
  stored.forms.push_back({.id = "Retired", .pages = {{.id = "Retired"}}});
  stored.forms.push_back({.id = "X", .pages = {{.id = "X_NoClass", .cells = {{"A", 0, amount("1"), false}}}}});

  const LoadReport report = restoreReturn(r.calc, stored);

  using Kind = LoadIssue::Kind;
  const std::vector<LoadIssue> expected = {
      {Kind::ElementUnknown, "ID", "Gone", 0},
      {Kind::ElementHoldsNoValue, "ID", "Title", 0},
      {Kind::CopyOutOfRange, "ID", "Income", 1},  // "ID" has one copy this year
      {Kind::PageUnknown, "ID_Old", "", -1},
      {Kind::FormUnknown, "Retired", "", -1},
      {Kind::PageNotBuilt, "X_NoClass", "", -1},
  };
  EXPECT_EQ(report.skipped, expected);
  EXPECT_EQ(r.amount("ID", "Income").toString(), "10");
  EXPECT_NE(r.doc.findForm("X"), nullptr);
}

TEST(ReturnDocuments, SavesTheReturnsOfOneFileTogether) {
  TempFolder folder;
  ReturnDocuments documents("2025_1");
  Document& first = documents.addNewReturn(std::make_unique<Document>("first"));
  Document& second = documents.addNewReturn(std::make_unique<Document>("second"), &first);
  first.setSystemValue("CompanyName", "First Ltd");
  second.setSystemValue("CompanyName", "Second Ltd");
  EXPECT_EQ(documents.documentsForId("second"), (std::vector<Document*>{&first, &second}));
  EXPECT_EQ(documents.findDocumentById("first"), &first);
  EXPECT_EQ(documents.findDocumentById("third"), nullptr);
  documents.setHeaderValue(first, durneth::thEFileStatus, std::string(durneth::EFileStatus_NotEligible));
  documents.setDirty(first);

  // A return without a file asks where to go; a cancelled choice changes nothing.
  EXPECT_FALSE(documents.saveAndRemove("first", false, true, false, [] { return std::nullopt; }));
  EXPECT_TRUE(documents.isDocumentDirty(first));
  EXPECT_TRUE(folder.files().empty());

  const std::filesystem::path path = folder / "pair.t2";
  EXPECT_TRUE(documents.saveAndRemove("first", false, true, false, [&] { return std::optional(path); }));
  EXPECT_FALSE(documents.isDocumentDirty(first));
  EXPECT_EQ(documents.fileName(second), "pair.t2");
  const ReturnFileContents saved = readReturnFile(path, true);
  EXPECT_EQ(saved.formsVersion, "2025_1");
  ASSERT_EQ(saved.returns.size(), 2u);
  EXPECT_EQ(saved.returns[0].documentId, "first");
  EXPECT_EQ(saved.returns[0].header.at("EFileStatus"), "NOTELIGIBLE");
  EXPECT_EQ(saved.returns[1].systemValues.at("CompanyName").asText(), "Second Ltd");

  // Closing without saving drops both returns of the file.
  EXPECT_TRUE(documents.saveAndRemove("second", true, false, false));
  EXPECT_EQ(documents.findDocumentById("first"), nullptr);
  EXPECT_TRUE(documents.documentsForId("second").empty());
}

TEST(ReturnDocuments, RefusesAReturnWithoutIdOrAlreadyHeld) {
  ReturnDocuments documents("2025_1");
  const Document& one = documents.addNewReturn(std::make_unique<Document>("one"));
  EXPECT_FALSE(documents.documentAllreadyOpen(one));
  EXPECT_TRUE(documents.documentAllreadyOpen(Document("one")));  // the same file opened again
  EXPECT_THROW(documents.addNewReturn(std::make_unique<Document>("one")), std::invalid_argument);
  EXPECT_THROW(documents.addNewReturn(std::make_unique<Document>()), std::invalid_argument);
}

TEST(ReturnDocuments, AFailedSaveKeepsTheReturnOpenAndDirty) {
  TempFolder folder;
  ReturnDocuments documents("2025_1");
  Document& document = documents.addNewReturn(std::make_unique<Document>("one"));
  documents.setDirty(document);
  const std::filesystem::path unreachable = folder / "missing" / "one.t2";
  EXPECT_THROW(documents.saveAndRemove("one", true, true, false, [&] { return std::optional(unreachable); }),
               ReturnFileError);
  EXPECT_EQ(documents.findDocumentById("one"), &document);
  EXPECT_TRUE(documents.isDocumentDirty(document));
  EXPECT_EQ(documents.fileName(document), "");
}

}  // namespace
}  // namespace morvane
