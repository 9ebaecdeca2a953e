// Writes the C++ sources of the field-dependents tables: constant rows per
// page, grouped into a fixed number of files, and the index that registers
// them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dependents_model.h"
#include "generated_files.h"

namespace gen_dependents {

/// The class and operation names the tables are registered under.
struct TableNaming {
  std::string className = "ReferenceDataT22025";
  std::string suffix = "_References";  // after the page id
};
/// The diagnostics tables: for each source field, the conditions that read it.
inline const TableNaming kDiagnosticsNaming{"DiagnosticReferenceDataT22025", "_DiagnosticReferences"};

/// The files of the tables: "<functionName>_shard<i>.cpp" for every i below
/// `shardCount`, each defining the class ReferenceDataT22025 with one
/// operation "<page>_References" per table of its pages (a constant row
/// table read by `morvane::dependentsTableOf`) and the registration table
/// `<functionName>_shard<i>` of those operations; then "<functionName>.cpp",
/// defining `void <functionName>(morvane::ClassRegistry&)` that adds every
/// shard's table. `naming` gives other class and operation names. Throws for a page id that is not an identifier, for a name
/// a row text cannot hold (see dependentsText) or for no shard at all.
std::vector<generators::GeneratedFile> tablesSources(std::string_view functionName,
                                                     const std::vector<DependentsTableText>& tables,
                                                     std::size_t shardCount, const TableNaming& naming = {});

/// The shard of a page's table: a hash of its id alone, so that a page keeps
/// its file when other pages come and go.
std::size_t shardOf(std::string_view page, std::size_t shardCount);

/// A dependents list as one row text: a page id followed by its fields,
/// separated by spaces, "; " before the next page id
/// ("Diags Diags_8 SCCPCNotCdn; ID T2Line290No"). Throws for an empty name
/// or one holding a space, ";", a quote or a backslash.
std::string dependentsText(const DependentsRow& row);

/// A dependents list as its literal texts: a page id, its fields, "" before
/// the next page id.
std::vector<std::string> listTexts(const DependentsRow& row);

}  // namespace gen_dependents
