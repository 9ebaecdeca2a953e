// Tables of literal rows and the structs they hold, as a builder's loop over
// them writes its elements: `for (const Row& row : kRows) g.field({.name = row.name})`.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "script_scan.h"
#include "token_range.h"

namespace gen_dependents {

/// At the "{" opening a struct's body: its data members in declaration
/// order (static members, types and functions left out).
std::vector<std::string> structMembers(const TokenView& view, std::size_t open);

/// A row table read at its type name: `[constexpr] Row kRows[] = {{...}, ...};`.
struct ReadTable {
  RowTable table;
  std::size_t end = 0;  // the index past its closing brace
};
/// The row table starting at `at`, when one does; a table whose values are
/// not braced rows is no row table.
std::optional<ReadTable> readRowTable(const TokenView& view, std::size_t at);

/// The value a row gives a member of its struct (by position in `members`,
/// or by designator); nullopt when the row does not give it.
std::optional<RowItem> rowValue(const TableRow& row, const std::vector<std::string>& members,
                                const std::string& member);

}  // namespace gen_dependents
