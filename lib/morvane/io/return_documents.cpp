// The collection of open returns and the saving of the returns of one file.
#include "morvane/io/return_documents.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "morvane/io/file_structure.h"
#include "morvane/io/return_snapshot.h"

namespace morvane {

ReturnDocuments::ReturnDocuments(std::string formsVersion) : formsVersion_(std::move(formsVersion)) {}

ReturnDocuments::Entry* ReturnDocuments::entryOf(const Document& document) {
  return const_cast<Entry*>(std::as_const(*this).entryOf(document));
}

const ReturnDocuments::Entry* ReturnDocuments::entryOf(const Document& document) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& entry) { return entry.document.get() == &document; });
  return it == entries_.end() ? nullptr : &*it;
}

const ReturnDocuments::Entry* ReturnDocuments::entryOf(std::string_view id) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& entry) { return entry.document->id() == id; });
  return it == entries_.end() ? nullptr : &*it;
}

Document& ReturnDocuments::addNewReturn(std::unique_ptr<Document> document, const Document* storedWith) {
  if (!document || document->id().empty()) throw std::invalid_argument("a return needs a document id");
  if (entryOf(document->id()) != nullptr) throw std::invalid_argument("the return " + document->id() + " is open");
  const Entry* partner = storedWith ? entryOf(*storedWith) : nullptr;
  Entry entry{.document = std::move(document), .group = partner ? partner->group : nextGroup_++};
  return *entries_.emplace_back(std::move(entry)).document;
}

bool ReturnDocuments::documentAllreadyOpen(const Document& document) const {
  const Entry* held = entryOf(document.id());
  return held != nullptr && held->document.get() != &document;
}

Document* ReturnDocuments::findDocumentById(std::string_view id) const {
  const Entry* entry = entryOf(id);
  return entry ? entry->document.get() : nullptr;
}

std::vector<Document*> ReturnDocuments::documentsForId(std::string_view id) const {
  std::vector<Document*> documents;
  const Entry* entry = entryOf(id);
  if (entry == nullptr) return documents;
  for (const Entry& other : entries_) {
    if (other.group == entry->group) documents.push_back(other.document.get());
  }
  return documents;
}

void ReturnDocuments::setFileName(std::string_view id, std::optional<std::filesystem::path> path) {
  const Entry* entry = entryOf(id);
  if (entry == nullptr) return;
  if (path) {
    files_[entry->group] = std::move(*path);
  } else {
    files_.erase(entry->group);
  }
}

std::optional<std::filesystem::path> ReturnDocuments::filePath(const Document& document) const {
  const Entry* entry = entryOf(document);
  if (entry == nullptr) return std::nullopt;
  auto file = files_.find(entry->group);
  return file == files_.end() ? std::nullopt : std::optional(file->second);
}

std::string ReturnDocuments::fileName(const Document& document) const {
  const std::optional<std::filesystem::path> path = filePath(document);
  return path ? path->filename().string() : std::string();
}

void ReturnDocuments::setHeaderValue(const Document& document, std::string_view key, std::string value) {
  if (Entry* entry = entryOf(document)) entry->header.insert_or_assign(std::string(key), std::move(value));
}

std::string ReturnDocuments::headerValue(const Document& document, std::string_view key) const {
  const Entry* entry = entryOf(document);
  if (entry == nullptr) return {};
  auto it = entry->header.find(key);
  return it == entry->header.end() ? std::string() : it->second;
}

void ReturnDocuments::setShownForms(const Document& document, std::vector<std::string> formIds) {
  if (Entry* entry = entryOf(document)) entry->shownForms = std::move(formIds);
}

void ReturnDocuments::setDirty(const Document& document, bool dirty) {
  if (Entry* entry = entryOf(document)) entry->dirty = dirty;
}

bool ReturnDocuments::isDocumentDirty(const Document& document) const {
  const Entry* entry = entryOf(document);
  return entry != nullptr && entry->dirty;
}

std::vector<StoredReturn> ReturnDocuments::captureGroup(std::size_t group) const {
  std::vector<StoredReturn> returns;
  for (const Entry& member : entries_) {
    if (member.group == group) {
      returns.push_back(
          captureReturn(*member.document, member.shownForms, {member.header.begin(), member.header.end()}));
    }
  }
  return returns;
}

void ReturnDocuments::writeCopy(std::string_view id, const std::filesystem::path& path) const {
  const Entry* entry = entryOf(id);
  if (entry == nullptr) return;
  durneth::FileStructure::save(path, formsVersion_, captureGroup(entry->group));
}

bool ReturnDocuments::saveAndRemove(std::string_view id, bool remove, bool save, bool saveAs,
                                    const ChooseSaveFile& chooseFile) {
  const Entry* entry = entryOf(id);
  if (entry == nullptr) return false;
  const std::size_t group = entry->group;
  if (save) {
    std::optional<std::filesystem::path> path = filePath(*entry->document);
    if (!path || saveAs) path = chooseFile ? chooseFile() : std::nullopt;
    if (!path) return false;
    durneth::FileStructure::save(*path, formsVersion_, captureGroup(group));
    files_[group] = *path;
    for (Entry& member : entries_) {
      if (member.group == group) member.dirty = false;
    }
  }
  if (remove) {
    std::erase_if(entries_, [&](const Entry& member) { return member.group == group; });
    files_.erase(group);
  }
  return true;
}

}  // namespace morvane
