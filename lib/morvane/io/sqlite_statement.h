// Private to the io layer: an owning SQLite connection and prepared
// statements with bound parameters, failures turned into SqliteError.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace morvane::sqlite {

/// A SQLite call failed; the message is SQLite's own.
class SqliteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;

/// A new, empty in-memory database.
Connection openMemory();

/// Runs SQL text of our own that takes no parameters.
void execute(sqlite3* db, const char* sql);

/// One prepared statement. Parameters are bound by position (from 1);
/// columns are read by position (from 0) and must have the expected type.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql);
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement();

  Statement& bind(int index, std::string_view text);
  Statement& bind(int index, std::int64_t number);
  Statement& bind(int index, const std::optional<std::string>& text);

  /// Advances to the next row; false when there is none.
  bool step();
  /// Runs a statement that returns no row, then makes it ready to run again.
  void run();

  /// An integer column; a column of another type is an error.
  std::int64_t integer(int column) const;
  /// A text column (any bytes, NUL included); another type is an error.
  std::string text(int column) const;
  /// A text column that may be NULL.
  std::optional<std::string> optionalText(int column) const;

 private:
  [[noreturn]] void failColumn(int column, const char* expected) const;
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace morvane::sqlite
