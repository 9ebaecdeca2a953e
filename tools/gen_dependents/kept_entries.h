// The hand-kept entries of the dependents tables: what a scan of the scripts
// cannot see, each entry with the reason it is kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "problem.h"

// The kinds of entry:
//
//   row    PAGE KEY: PAGE FIELD ...; ...     dependents added to a row (no script
//                                           stands behind them)
//   reader PAGE ELEMENT: PAGE FIELD ...; ... what an element reads or jumps to by
//                                           names built at run time
//   list   NAME: PAGE ELEMENT ...; ...       the items of a GIFI schedule list
//
// Every entry ends with "because" and its reason. An entry may go on over
// indented lines; '#' starts a comment line.

namespace gen_dependents {

/// A page id and names of that page.
struct NamedGroup {
  std::string page;
  std::vector<std::string> names;
  friend bool operator==(const NamedGroup&, const NamedGroup&) = default;
};

struct KeptEntry {
  enum class Kind { Row, Reader, List };
  Kind kind = Kind::Row;
  /// row: page and key; reader: page and element; list: the name.
  std::vector<std::string> head;
  std::vector<NamedGroup> groups;
  std::string reason;
  std::string file;
  int line = 0;
};

/// The entries of one hand-kept file; each malformed entry adds a problem
/// and is left out.
std::vector<KeptEntry> parseKeptEntries(const SourceFile& file, std::vector<Problem>& problems);

/// Letters, digits and underscores only: the form of every page id and name.
bool isPlainName(std::string_view text);

}  // namespace gen_dependents
