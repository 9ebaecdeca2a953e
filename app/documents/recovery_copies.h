// Recovery copies of returns with unsaved changes: where a copy goes (beside
// the return's file, never over it) and the list of copies left behind, so
// that a copy outlives a crash and is offered back on the next start.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace orvanta {

struct RecoveryCopy {
  std::filesystem::path copy;
  /// The return's own file; none for a return never saved.
  std::optional<std::filesystem::path> original;
  friend bool operator==(const RecoveryCopy&, const RecoveryCopy&) = default;
};

/// The copy of a return: "<file>.autosave" beside its file, or, for a return
/// never saved, "Unsaved return <id>.autosave" in `folder`.
std::filesystem::path recoveryCopyPath(const std::optional<std::filesystem::path>& returnFile,
                                       const std::filesystem::path& folder, std::string_view documentId);

/// The copies not yet taken back, kept in one small file (owner-only, replaced
/// in one step). A list that cannot be read counts as empty.
class RecoveryIndex {
 public:
  explicit RecoveryIndex(std::filesystem::path listFile);

  /// The listed copies whose file still exists, in the order they were listed.
  std::vector<RecoveryCopy> copies() const;
  /// Lists a copy (once per copy file). Throws std::system_error when the
  /// list cannot be written.
  void add(const RecoveryCopy& copy);
  /// Deletes the copy file and takes it off the list; unknown copies are ignored.
  void remove(const std::filesystem::path& copy);

 private:
  std::vector<RecoveryCopy> read() const;
  void write(const std::vector<RecoveryCopy>& copies) const;

  std::filesystem::path listFile_;
};

}  // namespace orvanta
