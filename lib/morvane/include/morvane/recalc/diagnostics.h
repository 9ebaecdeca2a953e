// The review checks of a return: each diagnostic a page registers, evaluated
// per copy of that page by running its condition script, again only where a
// field the condition reads changed, and counted by severity for a filing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/document/resolved_reads.h"
#include "morvane/document/tables.h"
#include "morvane/registry/registry.h"
#include "morvane/script/services.h"

namespace morvane {

/// The tables of the conditions' reads: class "DiagnosticReferenceDataT22025",
/// selector page id + "_DiagnosticReferences"; a row's dependents are the ids
/// of the conditions that read the field, under the page id
/// kDiagnosticConditionsPage.
inline constexpr std::string_view kDiagnosticDependentsClass = "DiagnosticReferenceDataT22025";
inline constexpr std::string_view kDiagnosticDependentsSuffix = "_DiagnosticReferences";
inline constexpr std::string_view kDiagnosticConditionsPage = "TaxDiagnosticsT22025";

/// The filings a return may be refused for; each counts the diagnostics of
/// the categories that belong to it.
enum class FilingKind {
  FederalT2,       // the T2 Internet filing: "General", "FederalOnlyT2" and the empty category
  AlbertaT2,       // the Alberta AT1 filing: "General", "AlbertaOnlyT2" and the empty category
  T1135,           // "T1135"
  UnderusedHousing,  // "UHTOnly"
  BusinessConsent,   // "RC59Only"
  T2054,           // "T2054Only"
  Schedule89,      // "S89Only"
  EFileOnline,     // "EOL" and "EOL_and_MRQ"
  Any,             // every category (what the diagnostics pane lists)
};

/// Whether a diagnostic of `category` counts for a filing of `kind`.
bool countsForFiling(std::string_view category, FilingKind kind);

/// A diagnostic raised for one copy of the page that registers it.
struct RaisedDiagnostic {
  const DiagnosticInfo* info = nullptr;
  std::string pageId;
  int copy = 0;
};

/// What the preparer reads of a diagnostic in one language.
struct DiagnosticTexts {
  std::string title;
  std::string text;
  std::string action;  // the first target's suggested action
  /// Where the first target jumps: an empty page means no jump (the action
  /// alone is shown), an empty element a jump to the page alone.
  std::string jumpPage;
  std::string jumpElement;
};

/// The texts of a diagnostic: in French, each French text the description
/// holds, and the English one where it holds none; a missing title shows
/// the text.
DiagnosticTexts diagnosticTexts(const DiagnosticInfo& info, bool french);

class DiagnosticsEvaluator {
 public:
  DiagnosticsEvaluator(ReturnServices& services, const ClassRegistry& registry);
  ~DiagnosticsEvaluator();
  DiagnosticsEvaluator(const DiagnosticsEvaluator&) = delete;
  DiagnosticsEvaluator& operator=(const DiagnosticsEvaluator&) = delete;

  /// Runs the condition of every diagnostic of every page of the return, at
  /// every copy of its page.
  void evaluateAll();
  /// After a recalculation: runs again the conditions that read a field of
  /// `changed` (through the diagnostics tables), at every copy of their page,
  /// and every condition of a page whose copies or whose return's pages
  /// changed since the last evaluation. System values name no row: after
  /// setting one outside a full calculation, evaluate all.
  void update(const std::vector<ElementRef>& changed);

  /// The raised diagnostics: pages in the return's order, each page's list
  /// in its order, copies in order.
  std::vector<RaisedDiagnostic> raised() const;
  /// Whether the diagnostic of that id is raised at that copy of its page.
  bool isRaised(std::string_view id, int copy = 0) const;
  /// How many raised diagnostics (each copy counting once) have the severity
  /// (compared without regard to case) and count for the filing.
  int count(std::string_view severity, FilingKind kind) const;
  /// How many conditions have run since the evaluator was made.
  std::uint64_t conditionRuns() const { return runs_; }

 private:
  struct Entry;

  /// Finds the registered lists of the return's pages again when its pages
  /// changed; true when it did.
  bool refreshEntries();
  void evaluate(Entry& entry);
  const DependentsTable* table(std::string_view pageId);

  ReturnServices& services_;
  const ClassRegistry& registry_;
  std::vector<std::unique_ptr<Entry>> entries_;  // the return's order
  std::unordered_map<std::string, std::vector<Entry*>> byId_;
  std::map<std::string, std::unique_ptr<DependentsTable>, std::less<>> tables_;
  std::uint64_t generation_ = 0;
  bool known_ = false;
  std::uint64_t runs_ = 0;
};

}  // namespace morvane
