// A return file: the returns it holds as plain data, and the reading and
// writing of that data in the engine's own SQLite file format.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/io/atomic_file.h"
#include "morvane/values/value.h"

namespace morvane {

/// The value of one element at one copy, with the override flag the engine
/// keeps beside it.
struct StoredCell {
  std::string element;
  int copy = 0;
  Value value;
  bool overridden = false;
};

/// A page of a stored form, with the values of its elements.
struct StoredPage {
  std::string id;
  std::vector<StoredCell> cells;
};

/// A form of a stored return: its copies, whether the workspace shows it as a
/// tab, and its pages in order.
struct StoredForm {
  std::string id;
  bool multipleCopies = false;
  int copies = 1;
  bool shown = false;
  std::vector<StoredPage> pages;
};

/// One return as the file holds it.
struct StoredReturn {
  std::string documentId;
  /// Header items of the return-file library (e-file status, T1013 status ...).
  std::map<std::string, std::string, std::less<>> header;
  std::map<std::string, Value, std::less<>> systemValues;
  std::vector<StoredForm> forms;
};

/// Everything a return file holds: the forms version that wrote it ("2025_1",
/// what the version rule of opening compares), its tax year and its returns.
struct ReturnFileContents {
  std::string formsVersion;
  int taxYear = 0;
  std::vector<StoredReturn> returns;
};

/// Why a return file could not be read or written.
enum class ReturnFileProblem {
  NotAReturnFile,  // empty, not SQLite, or a database of another program
  Damaged,         // truncated, corrupt, or inconsistent with our format
  NewerFormat,     // written by a newer version of the program
  LaterTaxYear,    // a return of a tax year after ours
  TooLarge,        // beyond the size limits of a return file
  CannotRead,      // the file system refused (missing, a folder, a link ...)
  CannotWrite,     // the file system refused to store the file
};

/// A return file refused or not written, with a message for the user that
/// names the file and the reason.
class ReturnFileError : public std::runtime_error {
 public:
  ReturnFileError(ReturnFileProblem problem, const std::string& message)
      : std::runtime_error(message), problem_(problem) {}
  ReturnFileProblem problem() const { return problem_; }

 private:
  ReturnFileProblem problem_;
};

/// Version of the file layout this engine writes; files of a higher version
/// are refused.
inline constexpr int kReturnFileFormat = 1;
/// The tax year of this engine's forms.
inline constexpr int kEngineTaxYear = 2025;

/// System values that are never written to a return file and never taken
/// from one: passwords, web access codes and the flags that live only during
/// one filing operation.
bool isTransientSystemValue(std::string_view key);

/// Reads a return file that may come from anywhere: the file is read into
/// memory (at most 256 MiB, never through a symbolic link) and opened
/// read-only in SQLite's defensive mode, with length and row limits; nothing
/// is written beside it. With `checkTaxYear`, a return of a later tax year
/// than ours is refused. Transient system values in the file are dropped.
/// Throws ReturnFileError for every refusal.
ReturnFileContents readReturnFile(const std::filesystem::path& path, bool checkTaxYear);

/// Writes a return file in one step: the whole database is built in memory
/// in one transaction, then replaces `path` through a temporary file in the
/// same folder (see replaceFileAtomically), so a failure leaves the previous
/// file as it was. Transient system values are left out. `write` replaces the
/// writing of the bytes (tests use it to fail a save midway). Throws
/// ReturnFileError (CannotWrite) when the file could not be stored.
void writeReturnFile(const std::filesystem::path& path, const ReturnFileContents& contents,
                     const WriteBytes& write = {});

}  // namespace morvane
