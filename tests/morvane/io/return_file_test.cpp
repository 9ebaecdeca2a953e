// Return files: exact round trip of every value kind, refusal through the
// file structure, saves that fail midway, and secrets.
#include "morvane/io/return_file.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>

#include "io_test_support.h"
#include "morvane/io/file_structure.h"

namespace morvane {
namespace {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeFileBytes;

Decimal amount(std::string_view text) { return Decimal::parse(text).value(); }

// Values a return holds, one of each kind and edge.
struct ValueRow {
  const char* name;
  Value value;
};
std::vector<ValueRow> valueRows() {
  return {
      {"date value keeps its trailing zero", Value(amount("2025.010"))},
      {"zero with two decimals is not plain zero", Value(amount("0.00"))},
      {"34 significant digits", Value(amount("-1234567890123456789012.345678901234"))},
      {"positive exponent", Value(amount("1E+3"))},
      {"smallest exponent", Value(amount("7E-6176"))},
      {"blank amount", Value(Decimal::blank())},
      {"amount read from a text keeps the text", Value(Decimal::fromText("1,234.50"))},
      {"text that spells no amount in an amount", Value(Decimal::fromText("see note"))},
      {"quotes and SQL are data", Value(std::string("O'Brien \"Ltd\"'); DROP TABLE cells;--"))},
      {"French text", Value(std::string("Société québécoise « Montréal » — l’été"))},
      {"text with a NUL byte", Value(std::string("a\0b", 3))},
      {"empty text is not blank", Value(std::string())},
      {"flag set", Value(true)},
      {"flag clear", Value(false)},
  };
}

ReturnFileContents sampleContents() {
  ReturnFileContents contents{.formsVersion = "2025_1", .taxYear = 2025};
  StoredReturn first{.documentId = "doc-1"};
  first.header["EFileStatus"] = "ACCEPTED";
  StoredForm values{.id = "V", .multipleCopies = true, .copies = 2, .shown = true};
  StoredPage page{.id = "V"};
  int index = 0;
  for (const ValueRow& row : valueRows()) {
    const std::string key = "key" + std::to_string(index++);
    first.systemValues[key] = row.value;
    page.cells.push_back({key, index % 2, row.value, index % 3 == 0});
  }
  values.pages.push_back(page);
  values.pages.push_back({.id = "V_2"});
  first.forms.push_back(values);
  first.forms.push_back({.id = "A"});
  contents.returns.push_back(first);
  contents.returns.push_back({.documentId = "doc-2", .forms = {{.id = "B", .shown = true}}});
  return contents;
}

void expectSameValue(const Value& expected, const Value& actual) {
  EXPECT_TRUE(expected.sameAs(actual)) << "expected \"" << expected.asText() << "\", read \"" << actual.asText()
                                       << "\"";
}

TEST(ReturnFile, EveryValueKindComesBackExactly) {
  TempFolder folder;
  const ReturnFileContents written = sampleContents();
  writeReturnFile(folder / "return.t2", written);
  const ReturnFileContents read = readReturnFile(folder / "return.t2", true);

  EXPECT_EQ(read.formsVersion, "2025_1");
  EXPECT_EQ(read.taxYear, 2025);
  ASSERT_EQ(read.returns.size(), 2u);
  const StoredReturn& first = read.returns[0];
  EXPECT_EQ(first.documentId, "doc-1");
  EXPECT_EQ(first.header.at("EFileStatus"), "ACCEPTED");
  ASSERT_EQ(first.forms.size(), 2u);
  EXPECT_EQ(first.forms[0].id, "V");
  EXPECT_TRUE(first.forms[0].shown);
  EXPECT_EQ(first.forms[0].copies, 2);
  EXPECT_EQ(first.forms[1].id, "A");
  EXPECT_FALSE(first.forms[1].shown);
  ASSERT_EQ(first.forms[0].pages.size(), 2u);
  EXPECT_EQ(first.forms[0].pages[1].id, "V_2");
  EXPECT_EQ(read.returns[1].documentId, "doc-2");

  const std::vector<ValueRow> rows = valueRows();
  const std::vector<StoredCell>& cells = first.forms[0].pages[0].cells;
  ASSERT_EQ(cells.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const std::string key = "key" + std::to_string(i);
    expectSameValue(rows[i].value, first.systemValues.at(key));
    // Cells come back ordered by element name, then copy.
    auto cell = std::find_if(cells.begin(), cells.end(), [&](const StoredCell& c) { return c.element == key; });
    ASSERT_NE(cell, cells.end());
    expectSameValue(rows[i].value, cell->value);
    EXPECT_EQ(cell->copy, static_cast<int>((i + 1) % 2));
    EXPECT_EQ(cell->overridden, (i + 1) % 3 == 0);
  }
}

void tamper(const std::filesystem::path& path, const char* sql);

TEST(ReturnFile, SecretsAreNeverWritten) {
  TempFolder folder;
  ReturnFileContents contents{.formsVersion = "2025_1", .taxYear = 2025};
  StoredReturn stored{.documentId = "doc"};
  stored.systemValues["CompanyName"] = Value("Kept Ltd");
  for (const char* key : {"PreparerPassword", "TransmitterPassword", "WACNumber", "WebAccessCode", "NAC"}) {
    stored.systemValues[key] = Value(std::string("secret-") + key);
  }
  contents.returns.push_back(stored);
  writeReturnFile(folder / "return.t2", contents);

  const std::string bytes = fileBytes(folder / "return.t2");
  EXPECT_EQ(bytes.find("secret-"), std::string::npos);
  const ReturnFileContents read = readReturnFile(folder / "return.t2", true);
  EXPECT_EQ(read.returns[0].systemValues.size(), 1u);
  EXPECT_EQ(read.returns[0].systemValues.at("CompanyName").asText(), "Kept Ltd");

  struct stat info {};
  ASSERT_EQ(::stat((folder / "return.t2").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // A file that carries one anyway does not bring it into the return.
  tamper(folder / "return.t2",
         "INSERT INTO system_values(rid, key, kind, value, payload) VALUES(0, 'WACNumber', 2, '12345678', NULL)");
  EXPECT_FALSE(readReturnFile(folder / "return.t2", true).returns[0].systemValues.contains("WACNumber"));
}

// --- Files that are refused (hostile_file_test.cpp holds the table of them)

// Runs SQL against a file of ours, as a hostile editor would.
void tamper(const std::filesystem::path& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST(ReturnFile, FileStructureAnswersNothingForAForeignFileAndRaisesForADamagedOne) {
  TempFolder folder;
  writeFileBytes(folder / "notes.txt", "not a return");
  EXPECT_EQ(durneth::FileStructure::open(folder / "notes.txt", true), nullptr);

  writeReturnFile(folder / "valid.t2", sampleContents());
  const std::string valid = fileBytes(folder / "valid.t2");
  writeFileBytes(folder / "cut.t2", valid.substr(0, valid.size() / 2));
  EXPECT_THROW(durneth::FileStructure::open(folder / "cut.t2", true), ReturnFileError);
}

TEST(ReturnFile, LaterTaxYearIsReadWhenTheVersionIsNotChecked) {
  TempFolder folder;
  ReturnFileContents contents = sampleContents();
  contents.taxYear = 2026;
  writeReturnFile(folder / "next.t2", contents);
  EXPECT_EQ(readReturnFile(folder / "next.t2", false).taxYear, 2026);
}

// --- Saves that fail midway

TEST(ReturnFile, AFailedSaveKeepsThePreviousFileAndLeavesNoTemporaryFile) {
  struct Row {
    const char* name;
    WriteBytes write;
  };
  const Row rows[] = {
      {"disk full after half the bytes",
       [](int fd, std::span<const std::byte> bytes) {
         const std::size_t half = bytes.size() / 2;
         if (::write(fd, bytes.data(), half) != static_cast<ssize_t>(half)) return false;
         errno = ENOSPC;
         return false;
       }},
      {"nothing written at all",
       [](int, std::span<const std::byte>) {
         errno = EIO;
         return false;
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    ReturnFileContents old = sampleContents();
    writeReturnFile(folder / "return.t2", old);
    const std::string before = fileBytes(folder / "return.t2");

    ReturnFileContents changed = old;
    changed.returns[0].documentId = "changed";
    try {
      writeReturnFile(folder / "return.t2", changed, row.write);
      ADD_FAILURE() << "a failed write was reported as saved";
    } catch (const ReturnFileError& error) {
      EXPECT_EQ(error.problem(), ReturnFileProblem::CannotWrite);
    }
    EXPECT_EQ(fileBytes(folder / "return.t2"), before);
    EXPECT_EQ(readReturnFile(folder / "return.t2", true).returns[0].documentId, "doc-1");
    EXPECT_EQ(folder.files(), std::vector<std::string>{"return.t2"});
  }
}

TEST(ReturnFile, ASaveIntoAMissingFolderFailsCleanly) {
  TempFolder folder;
  EXPECT_THROW(writeReturnFile(folder / "missing" / "return.t2", sampleContents()), ReturnFileError);
  EXPECT_TRUE(folder.files().empty());
}

TEST(ReturnFile, ContentsThatCouldNotBeReadBackAreNotWritten) {
  struct Row {
    const char* name;
    void (*spoil)(ReturnFileContents& contents);
  };
  const Row rows[] = {
      {"a value at a copy the form does not have",
       [](ReturnFileContents& c) { c.returns[0].forms[0].pages[0].cells[0].copy = 2; }},
      {"a single-copy form with two copies", [](ReturnFileContents& c) { c.returns[0].forms[1].copies = 2; }},
      {"a text longer than a file may hold",
       [](ReturnFileContents& c) { c.returns[0].systemValues["Long"] = Value(std::string(2 * 1024 * 1024, 'x')); }},
      {"the same form twice", [](ReturnFileContents& c) { c.returns[0].forms.push_back({.id = "A"}); }},
      {"a value with no element name",
       [](ReturnFileContents& c) { c.returns[0].forms[0].pages[0].cells[0].element = ""; }},
      {"250,001 element names: more than a stored return may take",
       [](ReturnFileContents& c) {
         StoredPage& page = c.returns[0].forms[1].pages.emplace_back(StoredPage{.id = "A"});
         for (int i = 0; i < 250'001; ++i) page.cells.push_back({"E" + std::to_string(i), 0, Value(true), false});
       }},
      {"999 copies of 1,002 element names: more cells than a stored return may take",
       [](ReturnFileContents& c) {
         StoredForm& form = c.returns[0].forms[0];
         form.copies = 999;
         for (int i = 0; i < 1002; ++i) form.pages[1].cells.push_back({"E" + std::to_string(i), 0, Value(true), false});
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    TempFolder folder;
    writeReturnFile(folder / "return.t2", sampleContents());
    const std::string before = fileBytes(folder / "return.t2");
    ReturnFileContents spoiled = sampleContents();
    row.spoil(spoiled);
    try {
      writeReturnFile(folder / "return.t2", spoiled);
      ADD_FAILURE() << "written";
    } catch (const ReturnFileError& error) {
      EXPECT_EQ(error.problem(), ReturnFileProblem::CannotWrite);
    }
    EXPECT_EQ(fileBytes(folder / "return.t2"), before);
  }
}

}  // namespace
}  // namespace morvane
