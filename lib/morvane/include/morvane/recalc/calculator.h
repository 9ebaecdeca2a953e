// Calculation of a return: loading forms through their page classes, the full
// calculation, and the recalculation of a changed field's dependents through
// the pages' field-dependents tables.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/document/tables.h"
#include "morvane/recalc/diagnostics.h"
#include "morvane/registry/registry.h"
#include "morvane/script/services.h"
#include "morvane/values/value.h"

namespace morvane {

/// A page's field-dependents table operation: class "ReferenceDataT22025",
/// selector page id + "_References".
using DependentsTableFn = DependentsTable (*)();
/// The same operation for a table that one function makes for many pages
/// from the page id it is asked for (registered under each page's selector).
using PageDependentsTableFn = DependentsTable (*)(std::string_view pageId);
inline constexpr std::string_view kDependentsClass = "ReferenceDataT22025";

/// Elements whose values kept changing around a cycle of dependents; the
/// chain names them "Page.Element" in dependency order.
struct CycleReport {
  std::vector<std::string> chain;
};

struct RecalcResult {
  /// Elements whose stored value changed, each once, in the order they changed.
  std::vector<ElementRef> changed;
  std::vector<CycleReport> cycles;
};

class Calculator {
 public:
  /// `registry` finds page classes and dependents tables; `packageData` (may
  /// be null) answers catalogue, page-number and rate-table questions.
  Calculator(Document& document, const ClassRegistry& registry,
             const PackageData* packageData = nullptr);
  ~Calculator();
  Calculator(const Calculator&) = delete;
  Calculator& operator=(const Calculator&) = delete;

  Document& document() { return document_; }
  ReturnServices& services() { return services_; }
  /// Records every script run while set (null to stop).
  void setTracer(Tracer* tracer) { services_.tracer = tracer; }
  /// Whether scripts keep their reads resolved between runs (the default)
  /// or look every page and field up by name each time; the results are
  /// the same either way.
  void setResolvesReads(bool resolves) { resolvesReads_ = resolves; }

  /// Adds a form to the return, building each page through its page class
  /// (a page without a class is held without elements; reads of it give
  /// 0, "" or NO). With no page list, the package data's catalogue entry
  /// gives the pages; a form it does not know has the one page `formId`.
  /// Adding a form already held returns it unchanged.
  Form& loadForm(std::string_view formId, std::vector<std::string> pageIds = {},
                 bool multipleCopies = false);
  /// Removes a form and recalculates what read it; false when not held.
  bool removeForm(std::string_view formId);
  /// Sets a form's number of copies and recalculates.
  RecalcResult setCopyCount(std::string_view formId, int copies);

  /// Runs every script of the return, every copy, in dependency order.
  RecalcResult fullCalculation();
  /// Runs the registered page functions of every page of the return.
  RecalcResult executePageFunctions();
  /// A value keyed in by the user. On a calculated element it becomes an
  /// override that recalculation keeps. Unknown page, element or copy:
  /// nothing happens and the result is empty.
  RecalcResult setValue(std::string_view pageId, std::string_view element, int copy, Value value);
  /// Drops an override and recalculates the element and its dependents.
  RecalcResult clearOverride(std::string_view pageId, std::string_view element, int copy);
  /// Recalculates the dependents of fields that changed outside a script.
  RecalcResult recalculateFrom(const std::vector<ElementRef>& changedSources);

  /// The return's diagnostics, evaluated again at the end of every
  /// recalculation (all of them after a full calculation).
  DiagnosticsEvaluator& diagnostics() { return *diagnostics_; }
  const DiagnosticsEvaluator& diagnostics() const { return *diagnostics_; }

  /// The dependents table of a page (cached); nullptr when it has none.
  const DependentsTable* dependentsTable(std::string_view pageId);

 private:
  /// An element of a page of the return, all its copies together: the unit
  /// that dependents tables name and recalculation runs.
  struct Node {
    PageInstance* page = nullptr;
    int element = 0;
    friend bool operator==(const Node&, const Node&) = default;
  };
  /// What running a node needs of its element, kept beside the node so that
  /// a calculation reads no element description.
  struct NodeFacts {
    const Element* element = nullptr;
    ScriptFn script = nullptr;
    ValueKind kind = ValueKind::None;
    bool sumsReferences = false;  // a referenced-sum field
  };
  /// A field named by page id and name, whether or not an element bears it.
  struct Source {
    std::string pageId;
    std::string field;
  };
  class Pass;
  struct PassGraph;

  /// Numbers every element of every described page of the return (its node
  /// id) when the return's pages changed since they were last numbered;
  /// dependents resolved before then are dropped.
  void numberNodes();
  /// The id of a node of the numbered return.
  int idOf(const Node& node);
  /// Dependents of a source field that the return holds, as node ids,
  /// resolved once and kept until the return's pages change.
  const std::vector<int>& dependentsOf(std::string_view pageId, std::string_view field);
  const std::vector<int>& dependentsOf(int node);
  /// Every row key of a page's table (what a page's arrival or departure changes).
  std::vector<Source> tableSources(std::string_view pageId);
  std::vector<Node> scriptedNodes(const Form& form) const;
  /// One recalculation: runs `toRun` and the dependents of `changed` sources,
  /// then applies the page inclusions scripts asked for and goes again.
  /// `stored` are elements already changed by the caller: they lead the
  /// result and are published with the rest.
  /// `everything` starts the first round with every script of the return
  /// but the page functions (a full calculation).
  RecalcResult recalculate(std::vector<Source> changed, std::vector<Node> toRun,
                           std::vector<ElementRef> stored = {}, bool everything = false);
  /// Applies queued inclusion requests; returns the sources and nodes they touch.
  bool applyInclusions(std::vector<Source>& changed, std::vector<Node>& toRun);
  void publish(const RecalcResult& result);
  void notifyCopiesRemoved(const Form& form, int keptCopies);

  Document& document_;
  const ClassRegistry& registry_;
  ReturnServices services_;
  bool resolvesReads_ = true;
  std::unique_ptr<DiagnosticsEvaluator> diagnostics_;
  std::map<std::string, std::unique_ptr<DependentsTable>, std::less<>> tables_;

  // The numbered return: valid while the document's pages generation is
  // `numberedGeneration_`.
  std::uint64_t numberedGeneration_ = 0;
  bool numbered_ = false;
  std::vector<Node> nodes_;                                   // by id
  std::vector<NodeFacts> nodeFacts_;                          // by id
  std::unordered_map<const PageInstance*, int> firstNodeOf_;  // id of element 0 of each page
  std::vector<const std::vector<int>*> nodeDependents_;       // by id, null until known
  std::unique_ptr<PassGraph> fullGraph_;  // of the full calculation, for one numbering
  std::uint64_t fullGraphGeneration_ = 0;
  std::unordered_map<std::string, std::vector<int>> dependents_;  // by "page\x1Ffield"
  // Scratch of a pass: the pass-local index of a node id, valid where its
  // stamp is the pass's number.
  std::vector<int> passIndex_;
  std::vector<std::uint32_t> passStamp_;
  std::uint32_t passNumber_ = 0;
};

}  // namespace morvane
