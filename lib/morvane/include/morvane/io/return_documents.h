// The open returns of the process, keyed by document id, with what saving
// needs of each: its file, its header items, its tabbed forms and whether it
// changed since it was last stored.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/io/return_file.h"

namespace morvane {

/// Asks where to save a return that has no file (or is saved under another
/// name); nullopt when the user cancels.
using ChooseSaveFile = std::function<std::optional<std::filesystem::path>()>;

class ReturnDocuments {
 public:
  /// `formsVersion` is written into every file saved ("2025_1").
  explicit ReturnDocuments(std::string formsVersion);

  /// Takes ownership of a new return. Its id must be set and not held yet
  /// (std::invalid_argument otherwise). A return added `storedWith` a held
  /// one is stored in the same file (the returns of one file).
  Document& addNewReturn(std::unique_ptr<Document> document, const Document* storedWith = nullptr);
  /// Whether another held return has the same id. A return opened from a
  /// file keeps the document id stored there, so opening the same file
  /// twice is caught here.
  bool documentAllreadyOpen(const Document& document) const;
  /// The held return with that id, or nullptr.
  Document* findDocumentById(std::string_view id) const;
  /// The returns stored together with the one of that id, in the order they
  /// were added; empty for an unknown id.
  std::vector<Document*> documentsForId(std::string_view id) const;

  /// Sets or clears (nullopt: a rolled-forward return has no file yet) the
  /// file of the returns stored with `id`. Unknown ids are ignored.
  void setFileName(std::string_view id, std::optional<std::filesystem::path> path);
  /// The file's name without its folder; "" when the return has none.
  std::string fileName(const Document& document) const;
  std::optional<std::filesystem::path> filePath(const Document& document) const;

  /// Header items of a return (e-file status, T1013 status ...); "" unset.
  void setHeaderValue(const Document& document, std::string_view key, std::string value);
  std::string headerValue(const Document& document, std::string_view key) const;
  /// The forms that have a tab, stored with the return.
  void setShownForms(const Document& document, std::vector<std::string> formIds);

  void setDirty(const Document& document, bool dirty = true);
  bool isDocumentDirty(const Document& document) const;

  /// With `save`, writes the returns stored with `id` into one file: their
  /// own file, or the one `chooseFile` answers when they have none or
  /// `saveAs` is set (a cancelled choice saves and removes nothing and
  /// answers false). Then, with `remove`, drops them from the collection.
  /// A failed save throws ReturnFileError and removes nothing; the previous
  /// file is unchanged and the returns stay dirty. Answers whether the
  /// operation went through; an unknown id answers false.
  bool saveAndRemove(std::string_view id, bool remove, bool save, bool saveAs, const ChooseSaveFile& chooseFile = {});
  /// Writes the returns stored with `id` into `path` as a copy: their own
  /// file, its name and their unsaved-changes mark stay as they are. Throws
  /// ReturnFileError like a save; an unknown id writes nothing.
  void writeCopy(std::string_view id, const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::unique_ptr<Document> document;
    std::size_t group = 0;
    std::map<std::string, std::string, std::less<>> header;
    std::vector<std::string> shownForms;
    bool dirty = false;
  };
  Entry* entryOf(const Document& document);
  const Entry* entryOf(const Document& document) const;
  const Entry* entryOf(std::string_view id) const;
  std::vector<StoredReturn> captureGroup(std::size_t group) const;

  std::string formsVersion_;
  std::vector<Entry> entries_;
  std::map<std::size_t, std::filesystem::path> files_;  // group -> file
  std::size_t nextGroup_ = 0;
};

}  // namespace morvane
