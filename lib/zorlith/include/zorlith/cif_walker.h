// The walk of a CIF mapping description: decides which groups and elements
// of the return are written, runs their scripts through the engine at the
// current multiple, and collects the records with the problems met.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "morvane/registry/registry.h"
#include "morvane/script/services.h"
#include "zorlith/mapping_description.h"

namespace zorlith {

/// One line of the filing text.
struct CifRecord {
  std::string form;   // CIF form number of the last form segment written
  std::string line;   // declared LineNumber, or what its LineNumberScript gave
  int sequence = 0;   // 1, 2, ... for numbered lines; 0 for a plain line
  std::string value;  // formatted by the line's type and length
  friend bool operator==(const CifRecord&, const CifRecord&) = default;
};

/// A value that cannot be written, named by form, line and node path.
struct CifProblem {
  std::string form;
  std::string line;
  std::string node;  // path of the element, names joined by "_"
  std::string reason;
};

struct CifWalk {
  std::vector<CifRecord> records;
  std::vector<CifProblem> problems;
  /// Selectors the description names that the mapping class does not have:
  /// their nodes are left out (the forms they file are not built yet).
  std::vector<std::string> unresolvedScripts;
};

/// Most copies a repeated group is written for; a PostScript still true
/// beyond it is reported.
inline constexpr int kMaxCopies = 10000;

/// Walks `root` in declaration order. Scripts are the class's operations
/// named by the description's properties (prefix "CIF").
CifWalk walkCif(const MappingGroup& root, const morvane::ClassEntry& mappingClass, morvane::ReturnServices& services);

}  // namespace zorlith
