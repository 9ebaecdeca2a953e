// Page ids and field names resolved to where they lead in a return, and the
// reads of one element's script kept resolved from one run to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvane {

class Document;
class Element;
class Form;
class PageInstance;

/// Where a page id and a field name lead in a return.
struct FieldSlot {
  /// The page of that id; null when the return holds none.
  PageInstance* page = nullptr;
  /// The element's index on the page; -1 when the page describes no element
  /// of that name (or the page is missing or has no description).
  int element = -1;
  /// The page's form; without a page, the form of that id (null when none).
  Form* form = nullptr;
  /// The page belongs to the form of the script that reads it: a plain read
  /// answers at the script's own copy rather than at the form's last copy.
  bool readersForm = false;

  /// The element the slot names, or nullptr.
  const Element* elementDescription() const;
};

/// The reads one element's script makes, in the order it makes them, each
/// resolved to its slot the first time and found again by comparing names
/// (no hashing) on every later run. A run that reads something else at a
/// position resolves it afresh and keeps the new answer. Everything is
/// dropped when the return's pages change (a form added or removed, pages
/// indexed), so a name resolved as missing becomes a real read once its page
/// arrives.
class ResolvedReads {
 public:
  /// Forgets every slot resolved in another document or before its pages
  /// last changed. Called as a script starts.
  void holdTo(const Document& document);
  /// The slot of the read at `position` of the running script.
  FieldSlot slot(Document& document, std::size_t position, std::string_view page, std::string_view field,
                 const Form* readersForm);
  /// How many reads are kept.
  std::size_t size() const { return size_; }

 private:
  struct Entry {
    FieldSlot slot;
    // The names as asked, kept in `names_` beside the entries, so that
    // finding an entry again reads none of the return's own memory.
    std::uint32_t pageAt = 0;
    std::uint32_t fieldAt = 0;
    std::uint32_t pageSize = 0;
    std::uint32_t fieldSize = 0;
  };
  // Most scripts read a field or two: their first reads are kept in the
  // object itself, which a calculation reaches page by page in order.
  static constexpr std::size_t kInlineEntries = 2;
  Entry& entry(std::size_t position) {
    return position < kInlineEntries ? inline_[position] : more_[position - kInlineEntries];
  }
  void append(Entry entry);
  void clear();
  bool matches(const Entry& entry, std::string_view page, std::string_view field) const;
  Entry resolve(Document& document, std::string_view page, std::string_view field, const Form* readersForm);

  std::size_t size_ = 0;
  Entry inline_[kInlineEntries];
  std::vector<Entry> more_;
  std::string names_;
  const Document* document_ = nullptr;
  std::uint64_t generation_ = 0;
};

}  // namespace morvane
