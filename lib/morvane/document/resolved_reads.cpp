// Reads of a script resolved once and found again by name on later runs.
#include "morvane/document/resolved_reads.h"

#include "morvane/document/document.h"

namespace morvane {

const Element* FieldSlot::elementDescription() const {
  if (page == nullptr || element < 0 || page->description() == nullptr) return nullptr;
  return &page->description()->elements()[static_cast<std::size_t>(element)];
}

void ResolvedReads::holdTo(const Document& document) {
  if (document_ == &document && generation_ == document.pagesGeneration()) return;
  clear();
  document_ = &document;
  generation_ = document.pagesGeneration();
}

void ResolvedReads::clear() {
  size_ = 0;
  more_.clear();
  names_.clear();
}

void ResolvedReads::append(Entry entry) {
  if (size_ < kInlineEntries) {
    inline_[size_] = entry;
  } else {
    more_.push_back(entry);
  }
  ++size_;
}

namespace {

// Names are compared in full, character by character: they are short, and
// a call of the library's comparison costs more than the comparison.
inline bool sameChars(const char* kept, std::string_view asked) {
  for (std::size_t i = 0; i < asked.size(); ++i) {
    if (kept[i] != asked[i]) return false;
  }
  return true;
}

// A script whose reads change from run to run keeps adding names; past this
// size its kept reads start afresh.
constexpr std::size_t kMaxKeptNames = 64 * 1024;

}  // namespace

bool ResolvedReads::matches(const Entry& entry, std::string_view page, std::string_view field) const {
  return entry.pageSize == page.size() && entry.fieldSize == field.size() &&
         sameChars(names_.data() + entry.pageAt, page) && sameChars(names_.data() + entry.fieldAt, field);
}

FieldSlot ResolvedReads::slot(Document& document, std::size_t position, std::string_view page,
                                     std::string_view field, const Form* readersForm) {
  if (position < size_) {
    Entry& kept = entry(position);
    if (matches(kept, page, field)) return kept.slot;
    if (names_.size() + page.size() + field.size() > kMaxKeptNames) {
      // Start afresh; this run's earlier reads are resolved again when asked.
      clear();
    } else {
      kept = resolve(document, page, field, readersForm);
      return kept.slot;
    }
  }
  // A run that reads past what earlier runs read: later positions are new
  // reads. A run that started afresh midway keeps nothing more until the next.
  if (position > size_) return document.resolve(page, field, readersForm);
  const Entry added = resolve(document, page, field, readersForm);
  append(added);
  return added.slot;
}

ResolvedReads::Entry ResolvedReads::resolve(Document& document, std::string_view page, std::string_view field,
                                            const Form* readersForm) {
  Entry entry;
  entry.slot = document.resolve(page, field, readersForm);
  entry.pageAt = static_cast<std::uint32_t>(names_.size());
  entry.pageSize = static_cast<std::uint32_t>(page.size());
  names_.append(page);
  entry.fieldAt = static_cast<std::uint32_t>(names_.size());
  entry.fieldSize = static_cast<std::uint32_t>(field.size());
  names_.append(field);
  return entry;
}

}  // namespace morvane
