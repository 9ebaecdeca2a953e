// Timed recovery copies of the open returns with unsaved changes: every few
// minutes (the preferences' auto-save setting, 0 for never) each such return
// is copied beside its file, never over it. Saving or closing the return
// removes its copy; a copy left by a crash is offered back on the next start.
#pragma once

#include <QObject>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "documents/recovery_copies.h"

namespace morvane {
class Document;
}

namespace orvanta {

class TaxDocuments;

class AutoSave : public QObject {
  Q_OBJECT

 public:
  using OpenReturns = std::function<std::vector<morvane::Document*>()>;

  /// `openReturns` lists the returns to copy; `unsavedFolder` takes the
  /// copies of returns never saved.
  AutoSave(TaxDocuments& documents, RecoveryIndex index, OpenReturns openReturns, QObject* parent = nullptr);

  /// Minutes between copies; 0 or less stops them.
  void setIntervalMinutes(int minutes);
  int intervalMinutes() const { return minutes_; }
  void setUnsavedFolder(std::filesystem::path folder) { unsavedFolder_ = std::move(folder); }

  /// Copies every open return with unsaved changes now; the number of copies
  /// written. A copy that cannot be written is logged and skipped.
  int writeRecoveryCopies();
  /// The return was saved, or closed: its copy is removed.
  void discard(const std::string& documentId);
  /// A return recovered from `copy` keeps that copy until it is saved or closed.
  void adopt(const std::string& documentId, std::filesystem::path copy);

  RecoveryIndex& index() { return index_; }

 private:
  TaxDocuments& documents_;
  RecoveryIndex index_;
  OpenReturns openReturns_;
  std::filesystem::path unsavedFolder_;
  QTimer timer_;
  int minutes_ = 0;
  /// The copy each return has now, by document id.
  std::map<std::string, std::filesystem::path> copies_;
};

}  // namespace orvanta
