// A copy is written through the return-file writer (a temporary file renamed
// into place, owner-only), then listed; a return that changed file since its
// last copy has the old copy removed.
#include "shell/auto_save.h"

#include <QDebug>
#include <algorithm>
#include <exception>

#include "documents/tax_documents.h"

namespace orvanta {

AutoSave::AutoSave(TaxDocuments& documents, RecoveryIndex index, OpenReturns openReturns, QObject* parent)
    : QObject(parent), documents_(documents), index_(std::move(index)), openReturns_(std::move(openReturns)) {
  connect(&timer_, &QTimer::timeout, this, [this] { writeRecoveryCopies(); });
}

void AutoSave::setIntervalMinutes(int minutes) {
  // Other preferences changing leave a running interval alone.
  if (std::max(minutes, 0) == minutes_ && (minutes_ == 0 || timer_.isActive())) return;
  minutes_ = std::max(minutes, 0);
  if (minutes_ == 0) {
    timer_.stop();
    return;
  }
  timer_.start(minutes_ * 60 * 1000);
}

int AutoSave::writeRecoveryCopies() {
  int written = 0;
  morvane::ReturnDocuments& collection = documents_.collection();
  for (morvane::Document* document : openReturns_()) {
    if (document == nullptr || !collection.isDocumentDirty(*document)) continue;
    const std::string id = document->id();
    const std::optional<std::filesystem::path> file = collection.filePath(*document);
    const std::filesystem::path copy = recoveryCopyPath(file, unsavedFolder_, id);
    try {
      std::filesystem::create_directories(copy.parent_path());
      collection.writeCopy(id, copy);
      index_.add({.copy = copy, .original = file});
    } catch (const std::exception& error) {
      qWarning() << "No recovery copy of the return could be written:" << error.what();
      continue;
    }
    const auto previous = copies_.find(id);
    if (previous != copies_.end() && previous->second != copy) index_.remove(previous->second);
    copies_[id] = copy;
    ++written;
  }
  return written;
}

void AutoSave::discard(const std::string& documentId) {
  const auto found = copies_.find(documentId);
  if (found == copies_.end()) return;
  try {
    index_.remove(found->second);
  } catch (const std::exception& error) {
    qWarning() << "The list of recovery copies could not be updated:" << error.what();
  }
  copies_.erase(found);
}

void AutoSave::adopt(const std::string& documentId, std::filesystem::path copy) {
  copies_[documentId] = std::move(copy);
}

}  // namespace orvanta
