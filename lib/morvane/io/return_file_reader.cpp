// Reading a return file that may come from anywhere: checked header, an
// in-memory read-only copy opened in defensive mode, integrity check, fixed
// parameterised queries and row limits.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "morvane/io/return_file.h"
#include "return_file_format.h"
#include "return_file_schema.h"
#include "sqlite_statement.h"

namespace morvane {
namespace {

using sqlite::Statement;

struct SqliteFree {
  void operator()(unsigned char* p) const { sqlite3_free(p); }
};
using SqliteBuffer = std::unique_ptr<unsigned char, SqliteFree>;

struct FileBytes {
  SqliteBuffer data;
  std::int64_t size = 0;
};

class Reader {
 public:
  explicit Reader(const std::filesystem::path& path) : path_(path) {}
  ReturnFileContents read(bool checkTaxYear);

 private:
  [[noreturn]] void refuse(ReturnFileProblem problem, const std::string& detail = {}) const;
  FileBytes readBytes() const;
  void checkHeader(const FileBytes& file) const;
  sqlite::Connection openHardened(FileBytes file) const;
  void checkIntegrity(sqlite3* db) const;
  void countRows(sqlite3* db) const;
  void countStoredName(std::int64_t copies);

  void readMeta(sqlite3* db, ReturnFileContents& contents, bool checkTaxYear) const;
  void readReturns(sqlite3* db, ReturnFileContents& contents);
  void readForms(sqlite3* db, ReturnFileContents& contents);
  void readCells(sqlite3* db, ReturnFileContents& contents);
  StoredReturn& returnOf(ReturnFileContents& contents, std::int64_t rid) const;
  Value decoded(const Statement& row, int firstColumn) const;

  const std::filesystem::path& path_;
  std::int64_t storedNames_ = 0;
  std::int64_t valueSlots_ = 0;
  std::map<std::int64_t, std::size_t> returnIndex_;                         // rid -> return
  std::map<std::pair<std::int64_t, std::int64_t>, std::size_t> formIndex_;  // (rid, ord) -> form
  std::map<std::tuple<std::int64_t, std::int64_t, std::int64_t>, std::size_t> pageIndex_;
};

void Reader::refuse(ReturnFileProblem problem, const std::string& detail) const {
  const std::string name = path_.string();
  std::string message;
  switch (problem) {
    case ReturnFileProblem::NotAReturnFile:
      message = name + " is not a return file.";
      break;
    case ReturnFileProblem::Damaged:
      message = name + " is damaged and cannot be opened (" + detail + ").";
      break;
    case ReturnFileProblem::NewerFormat:
      message = name + " was saved by a newer version of the program and cannot be opened.";
      break;
    case ReturnFileProblem::LaterTaxYear:
      message = name + " holds a return of tax year " + detail + ", later than " +
                std::to_string(kEngineTaxYear) + ".";
      break;
    case ReturnFileProblem::TooLarge:
      message = name + " is too large to be a return file.";
      break;
    case ReturnFileProblem::CannotRead:
      message = name + " cannot be read (" + detail + ").";
      break;
    case ReturnFileProblem::CannotWrite:
      message = name + " cannot be written (" + detail + ").";
      break;
  }
  throw ReturnFileError(problem, message);
}

FileBytes Reader::readBytes() const {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) refuse(ReturnFileProblem::CannotRead, std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};

  struct stat info {};
  if (::fstat(fd, &info) != 0) refuse(ReturnFileProblem::CannotRead, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) refuse(ReturnFileProblem::CannotRead, "not a regular file");
  if (info.st_size == 0) refuse(ReturnFileProblem::NotAReturnFile);
  if (info.st_size > format::kMaxFileBytes) refuse(ReturnFileProblem::TooLarge);

  // SQLite frees the buffer once it holds the database: take it from SQLite's allocator.
  void* buffer = sqlite3_malloc64(static_cast<sqlite3_uint64>(info.st_size));
  FileBytes file{SqliteBuffer(static_cast<unsigned char*>(buffer)), info.st_size};
  if (!file.data) refuse(ReturnFileProblem::TooLarge);
  std::int64_t done = 0;
  while (done < file.size) {
    const ssize_t got = ::read(fd, file.data.get() + done, static_cast<std::size_t>(file.size - done));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) refuse(ReturnFileProblem::CannotRead, std::strerror(errno));
    if (got == 0) break;  // the file shrank while it was read
    done += got;
  }
  file.size = done;
  return file;
}

std::uint32_t bigEndian(const unsigned char* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
  return value;
}

// The 100-byte database header: ours, of a format we read, and as long as it says.
void Reader::checkHeader(const FileBytes& file) const {
  static constexpr char kMagic[] = "SQLite format 3";  // followed by its NUL
  const unsigned char* h = file.data.get();
  if (file.size < 16 || std::memcmp(h, kMagic, 16) != 0) refuse(ReturnFileProblem::NotAReturnFile);
  if (file.size < 100) refuse(ReturnFileProblem::Damaged, "the file ends inside its header");
  if (static_cast<std::int32_t>(bigEndian(h + 68, 4)) != format::kApplicationId) {
    refuse(ReturnFileProblem::NotAReturnFile);
  }
  const auto version = static_cast<std::int32_t>(bigEndian(h + 60, 4));
  if (version > kReturnFileFormat) refuse(ReturnFileProblem::NewerFormat);
  if (version < 1) refuse(ReturnFileProblem::Damaged, "no format version");
  if (h[18] != 1 || h[19] != 1) refuse(ReturnFileProblem::Damaged, "unexpected journal format");

  std::uint32_t pageSize = bigEndian(h + 16, 2);
  if (pageSize == 1) pageSize = 65536;
  if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0) refuse(ReturnFileProblem::Damaged, "bad page size");
  if (file.size % pageSize != 0) refuse(ReturnFileProblem::Damaged, "the file is cut short");
  // The page count is valid when the change counter matches "version valid for".
  if (bigEndian(h + 24, 4) == bigEndian(h + 92, 4) &&
      static_cast<std::int64_t>(bigEndian(h + 28, 4)) * pageSize != file.size) {
    refuse(ReturnFileProblem::Damaged, "the file is cut short");
  }
}

sqlite::Connection Reader::openHardened(FileBytes file) const {
  sqlite::Connection db = sqlite::openMemory();
  sqlite3* raw = db.get();
  sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_VIEW, 0, nullptr);
  sqlite3_db_config(raw, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
  sqlite3_limit(raw, SQLITE_LIMIT_LENGTH, format::kMaxTextBytes);
  sqlite3_limit(raw, SQLITE_LIMIT_ATTACHED, 0);
  // SQLite owns the buffer from here, whether or not it accepts it.
  const int loaded = sqlite3_deserialize(raw, "main", file.data.release(), file.size, file.size,
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
  if (loaded != SQLITE_OK) refuse(ReturnFileProblem::Damaged, sqlite3_errmsg(raw));
  sqlite::execute(raw, "PRAGMA cell_size_check = ON");
  return db;
}

// The schema is checked before anything else reads the tables, so that no
// virtual table, view or trigger of a hostile file is ever run.
void Reader::checkIntegrity(sqlite3* db) const {
  if (std::optional<std::string> problem = format::schemaProblem(db)) refuse(ReturnFileProblem::Damaged, *problem);
  Statement check(db, "PRAGMA quick_check(1)");
  if (!check.step() || check.text(0) != "ok") refuse(ReturnFileProblem::Damaged, "integrity check failed");
  countRows(db);
}

// Every row of every table counts against one limit, counted before any
// row is read into memory.
void Reader::countRows(sqlite3* db) const {
  std::int64_t rows = 0;
  for (std::string_view table : format::kTables) {
    Statement count(db, "SELECT count(*) FROM " + std::string(table));
    if (count.step()) rows += count.integer(0);
    if (rows > format::kMaxRows) refuse(ReturnFileProblem::TooLarge);
  }
}

void Reader::countStoredName(std::int64_t copies) {
  valueSlots_ += copies;
  if (++storedNames_ > format::kMaxStoredNames || valueSlots_ > format::kMaxValueSlots) {
    refuse(ReturnFileProblem::TooLarge);
  }
}

// A forms version part that spells an infinity or NaN ("nan_1", "-inf_0"):
// no program writes one, and the version rule could not compare it.
bool isSoundFormsVersion(std::string_view version) {
  for (std::size_t start = 0; start <= version.size();) {
    std::size_t end = version.find_first_of("_.", start);
    if (end == std::string_view::npos) end = version.size();
    std::string_view part = version.substr(start, end - start);
    const std::size_t first = part.find_first_not_of(" \t+-");
    part = first == std::string_view::npos ? std::string_view() : part.substr(first);
    double number = 0;
    const auto parsed = std::from_chars(part.data(), part.data() + part.size(), number);
    if (parsed.ec == std::errc() && !std::isfinite(number)) return false;
    start = end + 1;
  }
  return true;
}

bool isFlag(std::int64_t value) { return value == 0 || value == 1; }

void Reader::readMeta(sqlite3* db, ReturnFileContents& contents, bool checkTaxYear) const {
  // Only the keys read are kept: a file may carry any number of others.
  std::map<std::string, std::string, std::less<>> meta;
  Statement rows(db, "SELECT key, value FROM meta");
  while (rows.step()) {
    std::string key = rows.text(0);
    if (key == format::kMetaFormsVersion || key == format::kMetaTaxYear) meta[std::move(key)] = rows.text(1);
  }
  auto version = meta.find(format::kMetaFormsVersion);
  auto year = meta.find(format::kMetaTaxYear);
  if (version == meta.end() || year == meta.end()) refuse(ReturnFileProblem::Damaged, "no forms version");
  if (!isSoundFormsVersion(version->second)) refuse(ReturnFileProblem::Damaged, "bad forms version");
  contents.formsVersion = version->second;
  const std::string& yearText = year->second;
  const auto parsed = std::from_chars(yearText.data(), yearText.data() + yearText.size(), contents.taxYear);
  if (parsed.ec != std::errc() || parsed.ptr != yearText.data() + yearText.size()) {
    refuse(ReturnFileProblem::Damaged, "bad tax year");
  }
  if (checkTaxYear && contents.taxYear > kEngineTaxYear) refuse(ReturnFileProblem::LaterTaxYear, yearText);
}

StoredReturn& Reader::returnOf(ReturnFileContents& contents, std::int64_t rid) const {
  auto it = returnIndex_.find(rid);
  if (it == returnIndex_.end()) refuse(ReturnFileProblem::Damaged, "a row names no return");
  return contents.returns[it->second];
}

Value Reader::decoded(const Statement& row, int firstColumn) const {
  std::optional<Value> value =
      format::decodeValue(row.integer(firstColumn), row.text(firstColumn + 1), row.optionalText(firstColumn + 2));
  if (!value) refuse(ReturnFileProblem::Damaged, "a value cannot be read");
  return std::move(*value);
}

void Reader::readReturns(sqlite3* db, ReturnFileContents& contents) {
  Statement returns(db, "SELECT rid, doc_id FROM returns ORDER BY rid");
  while (returns.step()) {
    if (static_cast<std::int64_t>(contents.returns.size()) == format::kMaxReturns) {
      refuse(ReturnFileProblem::TooLarge);
    }
    returnIndex_[returns.integer(0)] = contents.returns.size();
    contents.returns.push_back({.documentId = returns.text(1)});
  }
  Statement header(db, "SELECT rid, key, value FROM header ORDER BY rid, key");
  while (header.step()) {
    returnOf(contents, header.integer(0)).header[header.text(1)] = header.text(2);
  }
  Statement system(db, "SELECT rid, key, kind, value, payload FROM system_values ORDER BY rid, key");
  while (system.step()) {
    StoredReturn& stored = returnOf(contents, system.integer(0));
    std::string key = system.text(1);
    Value value = decoded(system, 2);
    if (!isTransientSystemValue(key)) stored.systemValues.insert_or_assign(std::move(key), std::move(value));
  }
}

void Reader::readForms(sqlite3* db, ReturnFileContents& contents) {
  Statement forms(db, "SELECT rid, ord, form_id, multiple, copies, shown FROM forms ORDER BY rid, ord");
  while (forms.step()) {
    const std::int64_t rid = forms.integer(0);
    StoredReturn& stored = returnOf(contents, rid);
    const std::int64_t multiple = forms.integer(3);
    const std::int64_t copies = forms.integer(4);
    const std::int64_t shown = forms.integer(5);
    if (!isFlag(multiple) || !isFlag(shown) || copies < 1 || copies > format::kMaxCopies ||
        (multiple == 0 && copies != 1)) {
      refuse(ReturnFileProblem::Damaged, "a form has bad copies");
    }
    formIndex_[{rid, forms.integer(1)}] = stored.forms.size();
    stored.forms.push_back({.id = forms.text(2), .multipleCopies = multiple == 1,
                            .copies = static_cast<int>(copies), .shown = shown == 1});
  }
  Statement pages(db, "SELECT rid, form_ord, ord, page_id FROM pages ORDER BY rid, form_ord, ord");
  while (pages.step()) {
    const std::int64_t rid = pages.integer(0);
    auto form = formIndex_.find({rid, pages.integer(1)});
    if (form == formIndex_.end()) refuse(ReturnFileProblem::Damaged, "a page names no form");
    std::vector<StoredPage>& formPages = returnOf(contents, rid).forms[form->second].pages;
    pageIndex_[{rid, pages.integer(1), pages.integer(2)}] = formPages.size();
    formPages.push_back({.id = pages.text(3)});
  }
}

// Cells come ordered by page, then element name: each new name of a page
// costs an element and the form's copies of cells once a stored document
// holds the page.
void Reader::readCells(sqlite3* db, ReturnFileContents& contents) {
  Statement cells(db,
                  "SELECT rid, form_ord, page_ord, element, copy, kind, value, payload, overridden FROM cells "
                  "ORDER BY rid, form_ord, page_ord, element, copy");
  const StoredPage* previousPage = nullptr;
  while (cells.step()) {
    const std::int64_t rid = cells.integer(0);
    const std::int64_t formOrd = cells.integer(1);
    auto page = pageIndex_.find({rid, formOrd, cells.integer(2)});
    if (page == pageIndex_.end()) refuse(ReturnFileProblem::Damaged, "a value names no page");
    StoredForm& form = returnOf(contents, rid).forms[formIndex_.at({rid, formOrd})];
    const std::int64_t copy = cells.integer(4);
    const std::int64_t overridden = cells.integer(8);
    if (copy < 0 || copy >= form.copies || !isFlag(overridden)) {
      refuse(ReturnFileProblem::Damaged, "a value has a bad copy");
    }
    std::string element = cells.text(3);
    if (element.empty()) refuse(ReturnFileProblem::Damaged, "a value names no element");
    StoredPage& storedPage = form.pages[page->second];
    if (&storedPage != previousPage || storedPage.cells.back().element != element) countStoredName(form.copies);
    previousPage = &storedPage;
    storedPage.cells.push_back({.element = std::move(element), .copy = static_cast<int>(copy),
                                .value = decoded(cells, 5), .overridden = overridden == 1});
  }
}

ReturnFileContents Reader::read(bool checkTaxYear) {
  FileBytes file = readBytes();
  checkHeader(file);
  try {
    const sqlite::Connection db = openHardened(std::move(file));
    checkIntegrity(db.get());
    ReturnFileContents contents;
    readMeta(db.get(), contents, checkTaxYear);
    readReturns(db.get(), contents);
    readForms(db.get(), contents);
    readCells(db.get(), contents);
    return contents;
  } catch (const sqlite::SqliteError& error) {
    refuse(ReturnFileProblem::Damaged, error.what());
  } catch (const std::bad_alloc&) {
    refuse(ReturnFileProblem::TooLarge);
  }
}

}  // namespace

ReturnFileContents readReturnFile(const std::filesystem::path& path, bool checkTaxYear) {
  return Reader(path).read(checkTaxYear);
}

}  // namespace morvane
