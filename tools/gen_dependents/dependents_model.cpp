// Applying the rule of contents: reads, calls, list reads, page tests and
// jumps become dependents; hand-kept entries add the rest; rows are ordered.
#include "dependents_model.h"

#include <algorithm>
#include <map>
#include <set>

#include "library_index.h"
#include "name_checks.h"
#include "table_order.h"
#include "morvane/registry/registry.h"

namespace gen_dependents {
namespace {

struct Location {
  std::string file;
  int line = 0;
};

/// A read whose names depend on the page function's text arguments.
struct PatternRead {
  NameSpelling page;
  NameSpelling field;
  Location where;
};

/// A call of a page function, with what it passes.
struct CallSite {
  const ScannedRead* read = nullptr;
  Location where;
};

/// A name the generator could not see, and the element it is for.
struct Unseen {
  ElementRef reader;
  Location where;
  std::string what;
};

class RowCollector {
 public:
  /// Adds a dependent to the row of `key` on `page`; a row never names its
  /// own key and names each element once.
  void add(const std::string& page, const std::string& key, const ElementRef& dependent) {
    const ElementRef source{page, key};
    if (dependent == source) return;
    if (seen_[source].insert(dependent).second) rows_[source].push_back(dependent);
  }
  const FoundRows& rows() const { return rows_; }

 private:
  FoundRows rows_;
  std::map<ElementRef, std::set<ElementRef>> seen_;
};

class Generator {
 public:
  explicit Generator(const GeneratorInputs& inputs)
      : inputs_(inputs), index_(inputs.sources, std::string(morvane::kClassSuffix)) {}

  GeneratorResult run() {
    problems_ = index_.problems();
    for (std::vector<Problem> found : {undeclaredReads(index_), foreignAssignments(index_)}) {
      problems_.insert(problems_.end(), found.begin(), found.end());
    }
    readKeptEntries();
    readPageNumbers();
    for (const BoundScript& script : index_.scripts()) {
      const std::vector<LocatedRead> reads = index_.readsOf(script.definition);
      for (const ElementRef& element : script.elements) {
        for (const LocatedRead& read : reads) applyRead(element, read);
      }
    }
    for (const LocatedElement& element : index_.elements()) applyJump(element);
    collectConditionReads();
    collectCallSites();
    resolvePatternReads();
    applyKeptEntries();
    reportUnseen();
    return {orderTables(rows_.rows(), index_), orderTables(conditionRows_.rows(), index_), sortedProblems()};
  }

 private:
  void problem(const Location& where, std::string message) {
    problems_.push_back({where.file, where.line, std::move(message)});
  }

  // --- Hand-kept entries and the page-number table.

  void readKeptEntries() {
    for (const SourceFile& file : inputs_.kept) {
      for (KeptEntry& entry : parseKeptEntries(file, problems_)) {
        const Location where{entry.file, entry.line};
        const std::string& name = entry.head.front();
        checkKeptNames(entry, where);
        switch (entry.kind) {
          case KeptEntry::Kind::List:
            if (!lists_.emplace(name, entry.groups).second) problem(where, "the list " + name + " is given twice");
            break;
          case KeptEntry::Kind::Reader:
            readers_[ElementRef{name, entry.head[1]}].push_back(entry);
            break;
          case KeptEntry::Kind::Row:
            keptRows_.push_back(entry);
            break;
        }
      }
    }
  }

  // The elements a kept entry reads or makes dependents name elements of
  // built pages as a script's would. A row's key is left alone: the
  // reference tables key some rows on names no element bears.
  void checkKeptNames(const KeptEntry& entry, const Location& where) {
    if (entry.kind == KeptEntry::Kind::Reader) checkDeclared(entry.head[0], entry.head[1], where);
    for (const NamedGroup& group : entry.groups) {
      for (const std::string& name : group.names) checkDeclared(group.page, name, where);
    }
  }

  void checkDeclared(const std::string& page, const std::string& field, const Location& where,
                     const std::string& how = "") {
    if (const std::optional<std::string> fault = undeclaredName(index_, page, field)) {
      problem(where, page + "." + field + " is named" + how + ", but " + *fault);
    }
  }

  void readPageNumbers() {
    if (!inputs_.pageNumbers) return;
    for (const PageNumberRow& row : scanPageNumbers(inputs_.pageNumbers->text)) {
      if (isPlainName(row.pageId)) pageNumbers_[row.number] = row.pageId;
    }
  }

  // --- The reads of scripts.

  void applyRead(const ElementRef& reader, const LocatedRead& located) {
    const ScannedRead& read = *located.read;
    const Location where{*located.file, read.line};
    switch (read.kind) {
      case ReadKind::Field:
      case ReadKind::PageFunction:
        applyNamedRead(reader, read, where);
        break;
      case ReadKind::ScheduleList:
        applyListRead(reader, read, where);
        break;
      case ReadKind::PagePresence:
        if (!read.page.isLiteral()) {
          unseen_.push_back({reader, where, read.operation + " of a page named at run time"});
          break;
        }
        for (const std::string& page : read.page.literals()) applyPresence(reader, page, where);
        break;
      case ReadKind::PageNumber:
        applyNumberedInclusion(reader, read, where);
        break;
    }
  }

  void applyNamedRead(const ElementRef& reader, const ScannedRead& read, const Location& where) {
    if (!read.page.known || !read.field.known) {
      unseen_.push_back({reader, where, read.operation + " of a page or field named at run time"});
      return;
    }
    for (const NameSpelling& page : read.page.choices) {
      for (const NameSpelling& field : read.field.choices) {
        if (isLiteral(page) && isLiteral(field)) {
          addNamed(textOf(page), textOf(field), reader, where);
        } else {
          patternReads_[reader].push_back({page, field, where});
        }
      }
    }
  }

  void applyListRead(const ElementRef& reader, const ScannedRead& read, const Location& where) {
    if (!read.page.isLiteral()) {
      unseen_.push_back({reader, where, read.operation + " of a list named at run time"});
      return;
    }
    for (const std::string& name : read.page.literals()) {
      const auto list = lists_.find(name);
      if (list == lists_.end()) {
        problem(where, "the GIFI schedule list \"" + name + "\" has no items: give them in a `list` entry");
        continue;
      }
      for (const NamedGroup& group : list->second) {
        for (const std::string& element : group.names) into_->add(group.page, element, reader);
      }
    }
  }

  void applyNumberedInclusion(const ElementRef& reader, const ScannedRead& read, const Location& where) {
    if (read.pageNumbers.empty()) {
      unseen_.push_back({reader, where, read.operation + " of a page number or name not written as a literal"});
      return;
    }
    for (int number : read.pageNumbers) {
      const auto page = pageNumbers_.find(number);
      if (page == pageNumbers_.end()) {
        problem(where, "page number " + std::to_string(number) + " names no page of the page-number table");
        continue;
      }
      applyPresence(reader, page->second, where);
    }
  }

  // A test or switch of a page stands under the page's designated source
  // field. A page without a builder has no table to stand in.
  void applyPresence(const ElementRef& reader, const std::string& page, const Location& where) {
    if (!isPlainName(page)) {
      problem(where, "\"" + page + "\" is not a page id");
      return;
    }
    if (!index_.isBuilt(page)) return;
    const std::string designated = index_.designatedField(page);
    if (designated.empty()) {
      problem(where, "page " + page + " is tested or switched on here but has no designated source field: declare `" +
                         std::string(kDesignatedSourceMember) + "` in its page class, beside its builder");
      return;
    }
    into_->add(page, designated, reader);
  }

  void applyJump(const LocatedElement& located) {
    const ScannedElement& element = located.element;
    if (!element.hasJump) return;
    const ElementRef reader{located.page, element.name};
    const Location where{*located.file, element.jumpLine};
    if (element.name.empty()) {
      problem(where, "a jump target of an element whose name is not written as a literal: write the element's "
                     "name and its jump target as literals");
      return;
    }
    if (!element.jump.isLiteral()) {
      unseen_.push_back({reader, where, "a jump target not written as a literal"});
      return;
    }
    for (const std::string& text : element.jump.literals()) {
      for (const auto& [page, field] : jumpTargets(text, where)) {
        checkDeclared(page, field, where, " as a jump target");
        addNamed(page, field, reader, where);
      }
    }
  }

  // "P.K" or several joined by commas; a target naming only a page gives nothing.
  std::vector<std::pair<std::string, std::string>> jumpTargets(const std::string& text, const Location& where) {
    std::vector<std::pair<std::string, std::string>> targets;
    std::size_t start = 0;
    while (start <= text.size()) {
      std::size_t comma = text.find(',', start);
      if (comma == std::string::npos) comma = text.size();
      std::string target = text.substr(start, comma - start);
      target.erase(0, target.find_first_not_of(' '));
      target.erase(target.find_last_not_of(' ') + 1);
      const std::size_t dot = target.find('.');
      if (dot != std::string::npos) {
        targets.emplace_back(target.substr(0, dot), target.substr(dot + 1));
      } else if (!isPlainName(target)) {
        problem(where, "the jump target \"" + text + "\" is not \"Page.Field\" targets joined by commas");
      }
      start = comma + 1;
    }
    return targets;
  }

  void addNamed(const std::string& page, const std::string& field, const ElementRef& reader, const Location& where) {
    if (page.empty() || field.empty()) return;
    if (!isPlainName(page) || !isPlainName(field)) {
      problem(where, "\"" + page + "\" and \"" + field + "\" are not a page id and a field name");
      return;
    }
    into_->add(page, field, reader);
  }

  // --- The conditions of diagnostics: scripts bound to no element, which
  // stand in rows of their own tables.

  void collectConditionReads() {
    static constexpr std::string_view kEnding = "_Script";
    into_ = &conditionRows_;
    for (const LocatedFunction& located : index_.functions()) {
      const ScannedFunction& function = *located.function;
      if (function.className != kDiagnosticsClass || !function.name.ends_with(kEnding) ||
          function.name.size() == kEnding.size()) {
        continue;
      }
      const ElementRef condition{std::string(kDiagnosticsClass),
                                 function.name.substr(0, function.name.size() - kEnding.size())};
      for (const LocatedRead& read : index_.readsOf(located)) applyRead(condition, read);
    }
    into_ = &rows_;
  }

  // --- Page functions whose text arguments name what they read.

  void collectCallSites() {
    for (const LocatedFunction& located : index_.functions()) {
      for (const ScannedRead& read : located.function->reads) {
        if (read.kind != ReadKind::PageFunction || !read.page.isLiteral() || !read.field.isLiteral()) continue;
        for (const std::string& page : read.page.literals()) {
          for (const std::string& function : read.field.literals()) {
            callSites_[ElementRef{page, function}].push_back({&read, {index_.path(located.file), read.line}});
          }
        }
      }
    }
  }

  void resolvePatternReads() {
    for (const auto& [function, patterns] : patternReads_) {
      const auto calls = callSites_.find(function);
      if (calls == callSites_.end()) continue;
      for (const CallSite& call : calls->second) {
        for (const PatternRead& pattern : patterns) {
          const std::optional<std::vector<std::string>> pages = fill(pattern.page, *call.read);
          const std::optional<std::vector<std::string>> fields = fill(pattern.field, *call.read);
          if (!pages || !fields) {
            unseen_.push_back({function, call.where,
                               "a call of " + function.page + "." + function.element +
                                   " passing a text it reads by that is not a literal"});
            continue;
          }
          for (const std::string& page : *pages) {
            for (const std::string& field : *fields) {
              checkDeclared(page, field, call.where,
                            " by a text this call passes to " + function.page + "." + function.element);
              addNamed(page, field, function, pattern.where);
            }
          }
        }
      }
    }
  }

  // The names a spelling gives with the texts a call passes; an argument the
  // call does not pass is the empty text, as at run time.
  static std::optional<std::vector<std::string>> fill(const NameSpelling& spelling, const ScannedRead& call) {
    std::vector<std::string> names{""};
    for (const NamePart& part : spelling) {
      std::vector<std::string> pieces;
      if (part.argument < 0) {
        pieces.push_back(part.text);
      } else if (static_cast<std::size_t>(part.argument) >= call.arguments.size()) {
        pieces.emplace_back();
      } else {
        const Spelling& passed = call.arguments[static_cast<std::size_t>(part.argument)];
        if (!passed.isLiteral()) return std::nullopt;
        pieces = passed.literals();
      }
      std::vector<std::string> next;
      for (const std::string& head : names) {
        for (const std::string& piece : pieces) next.push_back(head + piece);
      }
      names = std::move(next);
    }
    return names;
  }

  static bool isLiteral(const NameSpelling& spelling) {
    return std::all_of(spelling.begin(), spelling.end(), [](const NamePart& part) { return part.argument < 0; });
  }
  static std::string textOf(const NameSpelling& spelling) {
    std::string text;
    for (const NamePart& part : spelling) text += part.text;
    return text;
  }

  // --- What the hand-kept entries add, and what stays unseen.

  void applyKeptEntries() {
    for (const KeptEntry& entry : keptRows_) {
      const ElementRef key{entry.head[0], entry.head[1]};
      for (const NamedGroup& group : entry.groups) {
        for (const std::string& field : group.names) rows_.add(key.page, key.element, {group.page, field});
      }
    }
    for (const auto& [reader, entries] : readers_) {
      if (!index_.isBuilt(reader.page)) continue;
      for (const KeptEntry& entry : entries) {
        for (const NamedGroup& group : entry.groups) {
          for (const std::string& field : group.names) rows_.add(group.page, field, reader);
        }
      }
    }
  }

  void reportUnseen() {
    for (const Unseen& unseen : unseen_) {
      if (readers_.contains(unseen.reader)) continue;
      problem(unseen.where, unseen.what + " (for " + unseen.reader.page + "." + unseen.reader.element +
                                "): write the names as literals at the call, or list what the element reads in "
                                "a `reader` entry of the hand-kept dependents");
    }
  }

  std::vector<Problem> sortedProblems() {
    std::sort(problems_.begin(), problems_.end(), [](const Problem& a, const Problem& b) {
      return std::tie(a.file, a.line, a.message) < std::tie(b.file, b.line, b.message);
    });
    problems_.erase(std::unique(problems_.begin(), problems_.end()), problems_.end());
    return problems_;
  }

  const GeneratorInputs& inputs_;
  LibraryIndex index_;
  RowCollector rows_;
  RowCollector conditionRows_;
  RowCollector* into_ = &rows_;  // where the reads being applied stand
  std::vector<Problem> problems_;
  std::map<std::string, std::vector<NamedGroup>> lists_;
  std::map<ElementRef, std::vector<KeptEntry>> readers_;
  std::vector<KeptEntry> keptRows_;
  std::map<int, std::string> pageNumbers_;
  std::map<ElementRef, std::vector<PatternRead>> patternReads_;
  std::map<ElementRef, std::vector<CallSite>> callSites_;
  std::vector<Unseen> unseen_;
};

}  // namespace

GeneratorResult generateTables(const GeneratorInputs& inputs) { return Generator(inputs).run(); }

}  // namespace gen_dependents
