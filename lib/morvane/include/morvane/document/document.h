// A return document: its system values, the forms it holds with their copies,
// the pages of those forms and the values of their elements per copy.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/events.h"
#include "morvane/document/name_map.h"
#include "morvane/document/page.h"
#include "morvane/document/resolved_reads.h"
#include "morvane/values/value.h"

namespace morvane {

class Form;

/// The stored state of one element at one copy.
struct Cell {
  Value value;
  /// The user typed over a calculated value: recalculation leaves it alone.
  bool overridden = false;
};

/// A page of a form in the return: its description (none when no class of
/// the forms library builds it) and the values of its elements per copy.
class PageInstance {
 public:
  PageInstance(Form& form, std::string id, const Page* description);

  const std::string& id() const { return id_; }
  const Page* description() const { return description_; }
  Form& form() const { return *form_; }
  int copyCount() const;

  /// The element's cell at a copy; nullptr for an unknown element, a copy
  /// out of range, or a page without a description.
  Cell* cell(std::string_view element, int copy);
  const Cell* cell(std::string_view element, int copy) const;
  Cell* cell(int elementIndex, int copy);
  const Cell* cell(int elementIndex, int copy) const;

  /// Texts a script label's script supplied for its placeholders; empty when
  /// none (the label shows its texts unchanged).
  const std::vector<std::string>& labelArguments(int elementIndex, int copy) const;
  void setLabelArguments(int elementIndex, int copy, std::vector<std::string> arguments);

  /// The reads of the element's script, kept resolved between its runs
  /// (an element index of the page's description).
  ResolvedReads& resolvedReads(int elementIndex);

 private:
  friend class Form;
  void resizeCopies(int copies);

  Form* form_;
  std::string id_;
  const Page* description_;
  std::vector<std::vector<Cell>> copies_;  // [copy][element index]
  std::map<std::pair<int, int>, std::vector<std::string>> labelArguments_;
  std::vector<ResolvedReads> resolvedReads_;  // by element index, made on first use
};

/// A form of the return: its pages and its number of copies (every page of a
/// form has the same copies).
class Form {
 public:
  Form(std::string id, bool multipleCopies);
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  const std::string& id() const { return id_; }
  bool multipleCopies() const { return multipleCopies_; }
  int copyCount() const { return copyCount_; }
  /// Sets the number of copies (at least 1); removed copies lose their values.
  void setCopyCount(int copies);
  /// Removes one copy, shifting later copies down.
  void removeCopy(int copy);

  PageInstance& addPage(std::string pageId, const Page* description);
  const std::vector<std::unique_ptr<PageInstance>>& pages() const { return pages_; }

  /// The preparer added the form by hand: a calculation that stops asking
  /// for it leaves it in; only the preparer takes it out.
  bool addedByPreparer() const { return addedByPreparer_; }
  void setAddedByPreparer(bool added) { addedByPreparer_ = added; }
  /// Whether any copy of any page holds what the preparer keyed in: a value
  /// of an entry without a script, or a calculated value typed over.
  bool holdsEntries() const;

 private:
  std::string id_;
  bool multipleCopies_;
  int copyCount_ = 1;
  bool addedByPreparer_ = false;
  std::vector<std::unique_ptr<PageInstance>> pages_;
};

/// The identity of one element at one copy.
struct ElementRef {
  std::string pageId;
  std::string element;
  int copy = 0;
  friend bool operator==(const ElementRef&, const ElementRef&) = default;
};

class Document {
 public:
  explicit Document(std::string id = {});
  Document(const Document&) = delete;
  Document& operator=(const Document&) = delete;

  const std::string& id() const { return id_; }

  // --- System values (keys are case-sensitive; unset keys read blank).
  const Value& systemValue(std::string_view key) const;
  void setSystemValue(std::string_view key, Value value);
  const std::map<std::string, Value, std::less<>>& systemValues() const { return systemValues_; }

  // --- Page descriptions: made by the construction operations, owned here.
  Page& createPage(PageDocumentArgs description);
  /// The page most recently described in this document, or nullptr.
  Page* lastCreatedPage() const { return lastCreated_; }

  // --- Forms and their pages.
  /// Adds an empty form (its pages are added with Form::addPage and then
  /// indexed with indexPages). Adding a form already held returns it.
  Form& addForm(std::string_view formId, bool multipleCopies);
  /// Makes the pages of a form findable by page id.
  void indexPages(Form& form);
  /// Removes a form and its values; returns false when it was not held.
  bool removeForm(std::string_view formId);
  Form* findForm(std::string_view formId) const;
  /// The page of the return with that id, or nullptr.
  PageInstance* findPage(std::string_view pageId) const;
  /// Forms in the order they were added.
  const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }

  // --- Names resolved once.
  /// Where a page id and field name lead now (see FieldSlot); `readersForm`
  /// is the form of the script that reads (null for none). An empty field
  /// name resolves the page (or form) alone.
  FieldSlot resolve(std::string_view pageId, std::string_view field, const Form* readersForm) const;
  /// Changes whenever the set of pages the return holds changes (a form
  /// added or removed, a form's pages indexed): slots resolved before then
  /// are stale.
  std::uint64_t pagesGeneration() const { return pagesGeneration_; }

  // --- Values.
  /// Stores a value into an element at a copy, converted to what the element
  /// holds (a text into an amount field is kept as an amount carrying the
  /// text; a non-zero amount into a check box checks it). Returns whether
  /// the stored representation changed. Elements that hold no value ignore it.
  bool store(PageInstance& page, const Element& element, int copy, const Value& value);
  /// The same, for a caller that knows the element's index and what it holds.
  bool store(PageInstance& page, int elementIndex, ValueKind kind, int copy, const Value& value);

  /// Overridden cells, split by whether the element's override is legitimate.
  std::vector<ElementRef> overriddenElements(bool legitimate) const;

  // --- Events.
  void addObserver(EventObserver* observer);
  void removeObserver(EventObserver* observer);
  const std::vector<EventObserver*>& observers() const { return observers_; }

 private:
  std::string id_;
  std::map<std::string, Value, std::less<>> systemValues_;
  std::deque<std::unique_ptr<Page>> pages_;
  Page* lastCreated_ = nullptr;
  std::vector<std::unique_ptr<Form>> forms_;
  NameMap<PageInstance*> pageIndex_;
  std::uint64_t pagesGeneration_ = 0;
  std::vector<EventObserver*> observers_;
};

/// Converts a value to what an element of that kind holds.
Value convertForElement(ValueKind kind, const Value& value);

}  // namespace morvane
