// Writing a return file: the database is built in memory in one transaction,
// serialized, and put in place of the old file in one rename.
#include <cstring>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "morvane/io/return_file.h"
#include "return_file_format.h"
#include "sqlite_statement.h"

namespace morvane {
namespace {

using sqlite::Statement;

void bindValue(Statement& statement, int firstColumn, const Value& value) {
  const format::EncodedValue encoded = format::encodeValue(value);
  statement.bind(firstColumn, static_cast<std::int64_t>(encoded.kind))
      .bind(firstColumn + 1, std::string_view(encoded.text))
      .bind(firstColumn + 2, encoded.payload);
}

constexpr int kMetaRowsWritten = 3;
void insertMeta(sqlite3* db, const ReturnFileContents& contents) {
  Statement meta(db, "INSERT INTO meta(key, value) VALUES(?1, ?2)");
  meta.bind(1, format::kMetaFormsVersion).bind(2, std::string_view(contents.formsVersion)).run();
  meta.bind(1, format::kMetaTaxYear).bind(2, std::string_view(std::to_string(contents.taxYear))).run();
  meta.bind(1, format::kMetaWriter).bind(2, std::string_view("Morvane")).run();
}

void insertForms(sqlite3* db, std::int64_t rid, const StoredReturn& stored) {
  Statement form(db, "INSERT INTO forms(rid, ord, form_id, multiple, copies, shown) VALUES(?1, ?2, ?3, ?4, ?5, ?6)");
  Statement page(db, "INSERT INTO pages(rid, form_ord, ord, page_id) VALUES(?1, ?2, ?3, ?4)");
  Statement cell(db,
                 "INSERT INTO cells(rid, form_ord, page_ord, element, copy, kind, value, payload, overridden) "
                 "VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
  for (std::size_t f = 0; f < stored.forms.size(); ++f) {
    const StoredForm& storedForm = stored.forms[f];
    const auto formOrd = static_cast<std::int64_t>(f);
    form.bind(1, rid).bind(2, formOrd).bind(3, std::string_view(storedForm.id))
        .bind(4, std::int64_t{storedForm.multipleCopies}).bind(5, std::int64_t{storedForm.copies})
        .bind(6, std::int64_t{storedForm.shown}).run();
    for (std::size_t p = 0; p < storedForm.pages.size(); ++p) {
      const StoredPage& storedPage = storedForm.pages[p];
      const auto pageOrd = static_cast<std::int64_t>(p);
      page.bind(1, rid).bind(2, formOrd).bind(3, pageOrd).bind(4, std::string_view(storedPage.id)).run();
      for (const StoredCell& storedCell : storedPage.cells) {
        cell.bind(1, rid).bind(2, formOrd).bind(3, pageOrd).bind(4, std::string_view(storedCell.element))
            .bind(5, std::int64_t{storedCell.copy});
        bindValue(cell, 6, storedCell.value);
        cell.bind(9, std::int64_t{storedCell.overridden}).run();
      }
    }
  }
}

void insertReturn(sqlite3* db, std::int64_t rid, const StoredReturn& stored) {
  Statement(db, "INSERT INTO returns(rid, doc_id) VALUES(?1, ?2)")
      .bind(1, rid).bind(2, std::string_view(stored.documentId)).run();
  Statement header(db, "INSERT INTO header(rid, key, value) VALUES(?1, ?2, ?3)");
  for (const auto& [key, value] : stored.header) {
    header.bind(1, rid).bind(2, std::string_view(key)).bind(3, std::string_view(value)).run();
  }
  Statement system(db, "INSERT INTO system_values(rid, key, kind, value, payload) VALUES(?1, ?2, ?3, ?4, ?5)");
  for (const auto& [key, value] : stored.systemValues) {
    if (isTransientSystemValue(key)) continue;
    system.bind(1, rid).bind(2, std::string_view(key));
    bindValue(system, 3, value);
    system.run();
  }
  insertForms(db, rid, stored);
}

// A file the reader would refuse must not replace a good one: the limits and
// the consistency the reader checks are checked before anything is written.
class WritableCheck {
 public:
  void text(std::string_view value) {
    if (value.size() > static_cast<std::size_t>(format::kMaxTextBytes)) fail("a text is longer than 1 MiB");
  }
  void value(const Value& value) {
    const format::EncodedValue encoded = format::encodeValue(value);
    text(encoded.text);
    if (encoded.payload) text(*encoded.payload);
  }
  void row() {
    if (++rows_ > format::kMaxRows) fail("too many values");
  }
  void contents(const ReturnFileContents& contents) {
    text(contents.formsVersion);
    for (int metaRow = 0; metaRow < kMetaRowsWritten; ++metaRow) row();
    if (static_cast<std::int64_t>(contents.returns.size()) > format::kMaxReturns) fail("too many returns");
    for (const StoredReturn& stored : contents.returns) storedReturn(stored);
  }

 private:
  [[noreturn]] static void fail(const std::string& reason) { throw sqlite::SqliteError(reason); }
  void storedReturn(const StoredReturn& stored) {
    row();
    text(stored.documentId);
    for (const auto& [key, value] : stored.header) {
      row();
      text(key);
      text(value);
    }
    for (const auto& [key, value] : stored.systemValues) {
      row();
      text(key);
      this->value(value);
    }
    for (const StoredForm& form : stored.forms) {
      row();
      text(form.id);
      if (form.copies < 1 || form.copies > format::kMaxCopies || (!form.multipleCopies && form.copies != 1)) {
        fail("form " + form.id + " has " + std::to_string(form.copies) + " copies");
      }
      for (const StoredPage& page : form.pages) {
        row();
        text(page.id);
        std::set<std::string_view> elements;
        for (const StoredCell& cell : page.cells) {
          row();
          text(cell.element);
          value(cell.value);
          if (cell.element.empty()) fail("a value of " + page.id + " names no element");
          if (cell.copy < 0 || cell.copy >= form.copies) fail("a value of " + page.id + " has no copy");
          if (elements.insert(cell.element).second) storedName(form.copies);
        }
      }
    }
  }
  void storedName(int copies) {
    slots_ += copies;
    if (++names_ > format::kMaxStoredNames || slots_ > format::kMaxValueSlots) fail("too many values");
  }
  std::int64_t rows_ = 0;
  std::int64_t names_ = 0;
  std::int64_t slots_ = 0;
};

// The whole file as bytes.
std::vector<std::byte> serialize(const ReturnFileContents& contents) {
  WritableCheck().contents(contents);
  const sqlite::Connection db = sqlite::openMemory();
  sqlite::execute(db.get(), ("PRAGMA application_id = " + std::to_string(format::kApplicationId) +
                             "; PRAGMA user_version = " + std::to_string(kReturnFileFormat) + ";")
                                .c_str());
  sqlite::execute(db.get(), "BEGIN");
  sqlite::execute(db.get(), format::kSchema);
  insertMeta(db.get(), contents);
  for (std::size_t r = 0; r < contents.returns.size(); ++r) {
    insertReturn(db.get(), static_cast<std::int64_t>(r), contents.returns[r]);
  }
  sqlite::execute(db.get(), "COMMIT");

  sqlite3_int64 size = 0;
  unsigned char* data = sqlite3_serialize(db.get(), "main", &size, 0);
  if (data == nullptr) throw sqlite::SqliteError("the database could not be serialized");
  std::vector<std::byte> bytes(static_cast<std::size_t>(size));
  std::memcpy(bytes.data(), data, bytes.size());
  sqlite3_free(data);
  return bytes;
}

}  // namespace

void writeReturnFile(const std::filesystem::path& path, const ReturnFileContents& contents,
                     const WriteBytes& write) {
  try {
    const std::vector<std::byte> bytes = serialize(contents);
    replaceFileAtomically(path, bytes, write);
  } catch (const sqlite::SqliteError& error) {
    throw ReturnFileError(ReturnFileProblem::CannotWrite,
                          "The return could not be saved to " + path.string() + ": " + error.what());
  } catch (const std::system_error& error) {
    throw ReturnFileError(ReturnFileProblem::CannotWrite,
                          "The return could not be saved: " + std::string(error.what()));
  }
}

}  // namespace morvane
