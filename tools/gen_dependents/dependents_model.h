// The rule of contents of the field-dependents tables, applied to the scanned
// sources and the hand-kept entries: which elements depend on which field.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kept_entries.h"
#include "problem.h"

namespace gen_dependents {

/// A page id and the dependent elements of that page, in the table's order.
using DependentsGroup = NamedGroup;

struct DependentsRow {
  std::string key;
  std::vector<DependentsGroup> groups;
  friend bool operator==(const DependentsRow&, const DependentsRow&) = default;
};

/// The table of one page; its first row's key is the designated source field
/// when that field has dependents.
struct DependentsTableText {
  std::string page;
  std::vector<DependentsRow> rows;
};

struct GeneratorInputs {
  std::vector<SourceFile> sources;  // the library's C++ sources and headers
  std::vector<SourceFile> kept;     // the hand-kept entry files
  std::optional<SourceFile> pageNumbers;  // the page-number table's source
};

/// The class whose functions "<id>_Script" are the diagnostics' conditions,
/// and the page id that stands for them in the diagnostics tables.
inline constexpr std::string_view kDiagnosticsClass = "TaxDiagnosticsT22025";

struct GeneratorResult {
  /// One table per page that has a builder and a source field with a
  /// dependent, by page id.
  std::vector<DependentsTableText> tables;
  /// The same for the diagnostics' conditions: for each source field, the
  /// ids of the conditions that read it, under the page id kDiagnosticsClass.
  std::vector<DependentsTableText> diagnosticTables;
  /// What keeps the tables from being complete, by file and line; a build
  /// must not go on with any.
  std::vector<Problem> problems;
};

/// A dependent stands in the row of a source field K of page P when its
/// element's script reads K (by any value read, by copy, by page number or as
/// the sum over copies), calls K as a page function, reads a GIFI schedule
/// list with an item on K, is a page function whose text arguments name K at
/// some literal call, jumps to K, or tests or switches on P by its id or page
/// number while K is P's designated source field; and when a hand-kept entry
/// says so. No row names its own key on its own page or a page twice.
/// A diagnostic's condition reads as a script does, and stands in the rows
/// of the separate diagnostics tables.
GeneratorResult generateTables(const GeneratorInputs& inputs);

}  // namespace gen_dependents
