// The return-file library: opening and saving return files, the loaded file
// as a source of returns, and the header items of a return.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "morvane/io/return_file.h"
#include "morvane/io/return_source.h"

namespace durneth {

/// Header keys of a return and the values a roll-forward writes into them.
inline constexpr std::string_view thEFileStatus = "EFileStatus";
inline constexpr std::string_view thT1013Status = "T1013Status";
inline constexpr std::string_view EFileStatus_NotEligible = "NOTELIGIBLE";
inline constexpr std::string_view T1013Status_NotEligible = "NOTELIGIBLE";

/// A return file read into memory, answering its returns one by one.
class LoadedFile : public morvane::ReturnSource {
 public:
  LoadedFile(std::filesystem::path path, morvane::ReturnFileContents contents);

  const std::filesystem::path& path() const { return path_; }
  const morvane::ReturnFileContents& contents() const { return contents_; }
  /// The forms version that wrote the file ("2025_1").
  const std::string& formsVersion() const { return contents_.formsVersion; }

  bool startNextReturn() override;
  /// The current return; nullptr before the first startNextReturn and after
  /// the last.
  const morvane::StoredReturn* currentReturn() const;
  /// A header item of the current return; "" when it has none.
  std::string headerValue(std::string_view key) const;

  std::map<std::string, morvane::Value, std::less<>> environmentValues() const override;
  std::vector<std::string> formNames(bool shownOnly) const override;
  /// Puts the stored values of the form with the same id back (restoreForm).
  void loadForm(morvane::Calculator& calculator, morvane::Form& form, morvane::LoadReport& report) override;

 private:
  std::filesystem::path path_;
  morvane::ReturnFileContents contents_;
  std::size_t next_ = 0;  // index of the return after the current one
};

class FileStructure {
 public:
  /// Reads a return file (see readReturnFile). Returns nullptr when the file
  /// is not a return file at all (empty, not SQLite, another program's
  /// database); throws morvane::ReturnFileError when it is one that cannot
  /// be read (damaged, newer format, with `checkVersion` a later tax year,
  /// unreadable). readReturnFile gives the reason in every case.
  static std::unique_ptr<LoadedFile> open(const std::filesystem::path& path, bool checkVersion);

  /// Saves returns into one file atomically, marked with the forms version
  /// and this engine's tax year. Throws morvane::ReturnFileError when the
  /// file could not be stored; the previous file is then unchanged.
  static void save(const std::filesystem::path& path, std::string_view formsVersion,
                   std::vector<morvane::StoredReturn> returns);
};

}  // namespace durneth
