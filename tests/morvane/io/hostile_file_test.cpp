// Damaged and hostile return files: each is opened the way the program opens
// an earlier release (every stored return rebuilt as stored), in a child
// process bounded in time and memory, and is refused with its reason or opened
// safely; nothing beside it is written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <span>

#include "io_test_support.h"
#include "morvane/io/file_structure.h"
#include "morvane/io/return_file.h"
#include "morvane/io/roll_forward_manager.h"

namespace morvane {
namespace hostile_file_tests {

using testing::fileBytes;
using testing::TempFolder;
using testing::writeFileBytes;

// --- Opening in a bounded child

constexpr unsigned kSecondsPerFile = 20;
constexpr std::int64_t kMemoryPerFile = 1024LL * 1024 * 1024;  // beyond what the test process already maps

struct Outcome {
  enum class Kind { Opened, Refused, Failed };
  Kind kind = Kind::Failed;
  ReturnFileProblem problem = ReturnFileProblem::Damaged;
  std::string message;
};

std::int64_t mappedBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t pages = 0;
  statm >> pages;
  return pages * ::sysconf(_SC_PAGESIZE);
}

void boundThisProcess() {
  ::alarm(kSecondsPerFile);
#ifndef __SANITIZE_ADDRESS__  // the address sanitizer maps terabytes of shadow memory up front
  const auto limit = static_cast<rlim_t>(mappedBytes() + kMemoryPerFile);
  const rlimit memory{limit, limit};
  ::setrlimit(RLIMIT_AS, &memory);
#endif
}

// Opens as the program opens a file of an earlier release: read, then each
// return rebuilt as stored. The answer is one letter, then the details.
std::string openInThisProcess(const std::filesystem::path& path) {
  try {
    durneth::LoadedFile file(path, readReturnFile(path, true));
    const ClassRegistry registry;
    RollForwardManager manager(file, true, registry);
    int returns = 0;
    while (manager.startNextReturn()) ++returns;
    return "O" + std::to_string(returns);
  } catch (const ReturnFileError& error) {
    return "R" + std::to_string(static_cast<int>(error.problem())) + " " + error.what();
  } catch (const std::exception& error) {
    return std::string("F") + error.what();
  }
}

Outcome openBounded(const std::filesystem::path& path) {
  int channel[2];
  if (::pipe(channel) != 0) return {.message = "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    boundThisProcess();
    const std::string answer = openInThisProcess(path);
    for (std::size_t done = 0; done < answer.size();) {
      const ssize_t written = ::write(channel[1], answer.data() + done, answer.size() - done);
      if (written <= 0) break;
      done += static_cast<std::size_t>(written);
    }
    ::_exit(0);
  }
  ::close(channel[1]);
  std::string answer;
  char buffer[4096];
  for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) break;
    answer.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) {
    return {.message = "killed by signal " + std::to_string(WTERMSIG(status)) +
                       (WTERMSIG(status) == SIGALRM ? " (over its time)" : "")};
  }
  if (answer.empty()) return {.message = "no answer"};
  switch (answer[0]) {
    case 'O':
      return {.kind = Outcome::Kind::Opened, .message = answer.substr(1)};
    case 'R': {
      const std::size_t space = answer.find(' ');
      return {.kind = Outcome::Kind::Refused,
              .problem = static_cast<ReturnFileProblem>(std::stoi(answer.substr(1, space - 1))),
              .message = answer.substr(space + 1)};
    }
    default:
      return {.message = answer.substr(1)};
  }
}

// --- What a folder holds, to show that opening wrote nothing

std::map<std::string, std::string> folderState(const std::filesystem::path& folder) {
  std::map<std::string, std::string> state;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const auto status = entry.symlink_status();
    const std::string name = entry.path().filename();
    if (std::filesystem::is_regular_file(status)) {
      state[name] = "file " + fileBytes(entry.path());
    } else {
      state[name] = "other " + std::to_string(static_cast<int>(status.type()));
    }
  }
  return state;
}

// --- Files

ReturnFileContents validContents() {
  ReturnFileContents contents{.formsVersion = "2025_0", .taxYear = 2025};
  StoredReturn stored{.documentId = "doc-1"};
  stored.header["EFileStatus"] = "ACCEPTED";
  stored.systemValues["CompanyName"] = Value(std::string("Valid Ltd"));
  StoredForm many{.id = "S50", .multipleCopies = true, .copies = 3, .shown = true};
  StoredPage page{.id = "S50"};
  page.cells.push_back({"Name", 0, Value(std::string("First")), false});
  page.cells.push_back({"Name", 2, Value(std::string("Third")), true});
  page.cells.push_back({"Shares", 1, Value(Decimal::parse("12.50").value()), false});
  many.pages.push_back(page);
  stored.forms.push_back(many);
  stored.forms.push_back({.id = "T2", .pages = {{.id = "T2_1", .cells = {{"Line001", 0, Value(true), false}}}}});
  contents.returns.push_back(stored);
  return contents;
}

// Runs SQL against a file, as a hostile editor would (with no journal and
// no flushing: a test file needs neither).
void tamper(const std::filesystem::path& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db) << "\n" << sql;
  sqlite3_close(db);
}

// A valid file changed by SQL.
auto changedBy(std::string sql) {
  return [sql](const std::filesystem::path& path, const std::string& valid) {
    writeFileBytes(path, valid);
    tamper(path, sql);
  };
}

// A valid file whose bytes are changed.
auto bytesChangedBy(std::string (*change)(std::string bytes)) {
  return [change](const std::filesystem::path& path, const std::string& valid) { writeFileBytes(path, change(valid)); };
}

// Rows inserted by SQL: "n" runs from 1 to `count`.
std::string withNumbers(std::int64_t count, const std::string& insert) {
  return "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(count) + ") " + insert;
}

void writeForeignDatabase(const std::filesystem::path& path, const std::string&) {
  writeFileBytes(path, "");
  tamper(path, "CREATE TABLE notes(text TEXT); INSERT INTO notes VALUES('hello');");
}

// The rows a return file may hold, every table together.
constexpr std::int64_t kRowLimit = 4'000'000;

struct Row {
  const char* name;
  std::function<void(const std::filesystem::path& path, const std::string& valid)> make;  // from a valid file
  std::optional<ReturnFileProblem> refusal;                                             // nullopt: opens
};

// Each row's file, made in a folder of its own, is opened in a bounded child:
// refused for the row's reason with a message naming the file, or opened;
// the folder is left exactly as it was.
void expectEachOpensAsItsRowSays(std::span<const Row> rows) {
  TempFolder folder;
  writeReturnFile(folder / "valid.t2", validContents());
  const std::string valid = fileBytes(folder / "valid.t2");
  int n = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::filesystem::path rowFolder = folder / ("row" + std::to_string(n++));
    std::filesystem::create_directory(rowFolder);
    const std::filesystem::path path = rowFolder / "return.t2";
    row.make(path, valid);
    const auto before = folderState(rowFolder);

    const Outcome outcome = openBounded(path);
    if (row.refusal) {
      EXPECT_EQ(outcome.kind, Outcome::Kind::Refused) << outcome.message;
      EXPECT_EQ(outcome.problem, *row.refusal) << outcome.message;
      EXPECT_NE(outcome.message.find(path.string()), std::string::npos) << outcome.message;
    } else {
      EXPECT_EQ(outcome.kind, Outcome::Kind::Opened) << outcome.message;
    }
    EXPECT_EQ(folderState(rowFolder), before);
    std::filesystem::remove_all(rowFolder);
  }
}

using P = ReturnFileProblem;

TEST(HostileFile, IsRefusedWithItsReasonOrOpenedSafelyWithinBoundsAndNothingIsWritten) {
  const Row rows[] = {
      {"the valid file opens", [](const auto& p, const auto& v) { writeFileBytes(p, v); }, std::nullopt},

      // Refused before SQLite sees the bytes.
      {"empty file", [](const auto& p, const auto&) { writeFileBytes(p, ""); }, P::NotAReturnFile},
      {"random bytes",
       [](const auto& p, const auto&) {
         std::string bytes;
         for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919 + 13) % 251);
         writeFileBytes(p, bytes);
       },
       P::NotAReturnFile},
      {"plain text", [](const auto& p, const auto&) { writeFileBytes(p, "Name,Amount\nA,1\n"); }, P::NotAReturnFile},
      {"another program's database", writeForeignDatabase, P::NotAReturnFile},
      {"cut in the middle", bytesChangedBy([](std::string b) { return b.substr(0, b.size() / 2); }), P::Damaged},
      {"cut in the middle, with no page count in its header",
       bytesChangedBy([](std::string b) {
         b = b.substr(0, (b.size() / 2) / 4096 * 4096);
         b[95] = static_cast<char>(b[95] ^ 1);  // "version valid for" no longer matches
         return b;
       }),
       P::Damaged},
      {"cut inside a page", bytesChangedBy([](std::string b) { return b.substr(0, b.size() - 100); }), P::Damaged},
      {"cut inside the header", bytesChangedBy([](std::string b) { return b.substr(0, 60); }), P::Damaged},
      {"pages overwritten with garbage",
       bytesChangedBy([](std::string b) {
         for (std::size_t i = 4096; i < b.size(); ++i) b[i] = static_cast<char>(0xA5 ^ (i & 0xFF));
         return b;
       }),
       P::Damaged},

      // Format and version numbers.
      {"newer format version",
       bytesChangedBy([](std::string b) {
         b[63] = static_cast<char>(kReturnFileFormat + 1);  // user_version, big-endian at 60
         return b;
       }),
       P::NewerFormat},
      {"format version 0", changedBy("PRAGMA user_version = 0"), P::Damaged},
      {"negative format version", changedBy("PRAGMA user_version = -1"), P::Damaged},
      {"later tax year", changedBy("UPDATE meta SET value = '2026' WHERE key = 'taxYear'"), P::LaterTaxYear},
      {"tax year beyond any integer", changedBy("UPDATE meta SET value = '99999999999' WHERE key = 'taxYear'"),
       P::Damaged},
      {"tax year with a trailing letter", changedBy("UPDATE meta SET value = '2025x' WHERE key = 'taxYear'"),
       P::Damaged},
      {"forms version NaN", changedBy("UPDATE meta SET value = 'nan_1' WHERE key = 'formsVersion'"), P::Damaged},
      {"forms version minus infinity", changedBy("UPDATE meta SET value = '-inf_0' WHERE key = 'formsVersion'"),
       P::Damaged},
      {"forms version with an infinite minor",
       changedBy("UPDATE meta SET value = '2025_infinity' WHERE key = 'formsVersion'"), P::Damaged},
      {"forms version far beyond a double still opens",
       changedBy("UPDATE meta SET value = '1e999_0' WHERE key = 'formsVersion'"), std::nullopt},
      {"no forms version", changedBy("DELETE FROM meta WHERE key = 'formsVersion'"), P::Damaged},

      // Another schema, and SQL that would run on reading.
      {"a table missing", changedBy("DROP TABLE header"), P::Damaged},
      {"a table replaced by a view",
       changedBy("DROP TABLE meta; CREATE VIEW meta AS SELECT 'formsVersion' AS key, '2025_0' AS value"), P::Damaged},
      {"a table replaced by a full-text virtual table",
       changedBy("CREATE TABLE saved AS SELECT * FROM meta; DROP TABLE meta; "
                 "CREATE VIRTUAL TABLE meta USING fts4(key, value); INSERT INTO meta SELECT * FROM saved; "
                 "DROP TABLE saved"),
       P::Damaged},
      {"a table of another shape",
       changedBy("CREATE TABLE saved AS SELECT * FROM header; DROP TABLE header; "
                 "CREATE TABLE header(rid INTEGER NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, more TEXT, "
                 "PRIMARY KEY(rid, key)) STRICT, WITHOUT ROWID; "
                 "INSERT INTO header(rid, key, value) SELECT * FROM saved; "
                 "DROP TABLE saved"),
       P::Damaged},
      {"a column computed on reading",
       changedBy("CREATE TABLE saved AS SELECT * FROM meta; DROP TABLE meta; "
                 "CREATE TABLE meta(key TEXT NOT NULL PRIMARY KEY, raw TEXT NOT NULL, "
                 "value TEXT GENERATED ALWAYS AS (upper(raw)) VIRTUAL) STRICT, WITHOUT ROWID; "
                 "INSERT INTO meta(key, raw) SELECT * FROM saved; DROP TABLE saved"),
       P::Damaged},
      {"an extra table", changedBy("CREATE TABLE notes(text TEXT)"), P::Damaged},
      {"an extra view", changedBy("CREATE VIEW everything AS SELECT * FROM cells"), P::Damaged},
      {"a trigger", changedBy("CREATE TRIGGER t AFTER INSERT ON meta BEGIN DELETE FROM cells; END"), P::Damaged},
      {"an index on an expression", changedBy("CREATE INDEX i ON cells(upper(value))"), P::Damaged},
      {"a CHECK that calls an extension function",
       changedBy("CREATE TABLE saved AS SELECT * FROM meta; DROP TABLE meta; "
                 "CREATE TABLE meta(key TEXT NOT NULL PRIMARY KEY, "
                 "value TEXT NOT NULL CHECK(load_extension('/nonexistent/evil.so') IS NULL)) STRICT, WITHOUT ROWID; "
                 "PRAGMA ignore_check_constraints = ON; INSERT INTO meta SELECT * FROM saved; DROP TABLE saved"),
       P::Damaged},

      // Values and names.
      {"a value that spells no amount", changedBy("UPDATE cells SET value = 'abc' WHERE kind = 1"), P::Damaged},
      {"a value of an unknown kind", changedBy("UPDATE cells SET kind = 9"), P::Damaged},
      {"a value stored as bytes, not as text", changedBy(
           "CREATE TABLE saved AS SELECT * FROM meta; DROP TABLE meta; "
           "CREATE TABLE meta(key TEXT NOT NULL PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID; "
           "INSERT INTO meta SELECT key, CASE key WHEN 'taxYear' THEN X'32303235' ELSE value END FROM saved; "
           "DROP TABLE saved"),
       P::Damaged},
      {"a text of 2 MiB", changedBy("UPDATE cells SET value = hex(zeroblob(1024 * 1024)) WHERE kind = 2"),
       P::Damaged},
      {"a form name of 2 MiB",
       changedBy("UPDATE forms SET form_id = hex(zeroblob(1024 * 1024)) WHERE form_id = 'T2'"), P::Damaged},
      {"a value with no element name, in an earlier release's file",
       changedBy("UPDATE cells SET element = '' WHERE element = 'Shares'"), P::Damaged},
      {"SQL in every name is data",
       changedBy("UPDATE forms SET form_id = form_id || ''');DROP TABLE cells;--'; "
                 "UPDATE pages SET page_id = page_id || '\" OR 1=1; --'; "
                 "UPDATE cells SET element = element || ''');ATTACH ''/tmp/x'' AS x;--'; "
                 "UPDATE system_values SET key = key || ''' || load_extension(''x'') || '''"),
       std::nullopt},
      {"a value naming no page", changedBy("UPDATE cells SET page_ord = 7"), P::Damaged},
      {"a row naming no return", changedBy("UPDATE header SET rid = 5"), P::Damaged},

      // Copies.
      {"a value beyond its form's copies", changedBy("UPDATE cells SET copy = 5 WHERE element = 'Shares'"),
       P::Damaged},
      {"a negative copy", changedBy("UPDATE cells SET copy = -1 WHERE element = 'Shares'"), P::Damaged},
      {"a copy beyond any integer",
       changedBy("UPDATE cells SET copy = 9223372036854775807 WHERE element = 'Shares'"), P::Damaged},
      {"no copies", changedBy("UPDATE forms SET copies = 0"), P::Damaged},
      {"negative copies", changedBy("UPDATE forms SET copies = -2147483648"), P::Damaged},
      {"copies beyond any integer", changedBy("UPDATE forms SET copies = 9223372036854775807"), P::Damaged},
      {"a thousand copies", changedBy("UPDATE forms SET copies = 1000 WHERE form_id = 'S50'"), P::Damaged},
      {"two copies of a single-copy form", changedBy("UPDATE forms SET copies = 2 WHERE form_id = 'T2'"),
       P::Damaged},
      {"999 copies times 20,000 element names, each stored once",
       changedBy("UPDATE forms SET copies = 999 WHERE form_id = 'S50'; " +
                 withNumbers(20'000, "INSERT INTO cells SELECT 0, 0, 0, 'E' || i, 0, 2, 'x', NULL, 0 FROM n")),
       P::TooLarge},
      {"250,001 element names of one copy each",
       changedBy(withNumbers(250'001, "INSERT INTO cells SELECT 0, 1, 0, 'E' || i, 0, 2, 'x', NULL, 0 FROM n")),
       P::TooLarge},
      {"999 copies of a page with 900 names opens", changedBy("UPDATE forms SET copies = 999 WHERE form_id = 'S50'; " +
                 withNumbers(900, "INSERT INTO cells SELECT 0, 0, 0, 'E' || i, 998, 2, 'x', NULL, 0 FROM n")),
       std::nullopt},

      // Not a file to read.
      {"a folder", [](const auto& p, const auto&) { std::filesystem::create_directory(p); }, P::CannotRead},
      {"a symbolic link to a valid file",
       [](const auto& p, const auto& v) {
         writeFileBytes(p.string() + ".target", v);
         std::filesystem::create_symlink(p.filename().string() + ".target", p);
       },
       P::CannotRead},
      {"a FIFO that nobody writes", [](const auto& p, const auto&) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       P::CannotRead},
      {"no file at all", [](const auto&, const auto&) {}, P::CannotRead},
      {"a save's temporary file beside it is left alone",
       [](const auto& p, const auto& v) {
         writeFileBytes(p, v);
         writeFileBytes(p.parent_path() / ("." + p.filename().string() + ".tmp-Ab12Cd"), v);
       },
       std::nullopt},
  };

  expectEachOpensAsItsRowSays(rows);
}

// Every table counts against the row limit (apart, as its file takes seconds to make).
TEST(HostileFile, RowsBeyondTheLimitAreRefusedInTheSmallestTableToo) {
  const Row rows[] = {
      {"more rows in meta than a file may hold",
       changedBy(withNumbers(kRowLimit + 1, "INSERT INTO meta SELECT printf('k%08d', i), '' FROM n")),
       P::TooLarge},
  };
  expectEachOpensAsItsRowSays(rows);
}

}  // namespace hostile_file_tests
}  // namespace morvane
