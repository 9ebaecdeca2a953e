// The two texts every combo list turns into: the one-line definition text
// that the engine reads, and the lookup rows (code, text) that the row rule
// takes from a flat definition.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "combos/combo_list.h"

namespace sabrenix::combos {

/// One row of the lookup table: the code and the text of an item.
struct LookupRow {
  std::string code;
  std::string text;
  bool operator==(const LookupRow&) const = default;
};

/// The content of a row as its definition stores it, with "&" as the
/// character (the definition text writes it as "&amp;").
std::string rowContent(const ComboRow& row, RowStyle style);

/// The definition text of `name`: one line, blank layout, "&" as "&amp;".
/// A definition without rows is the empty element
/// `<Object type="..." name="..." />`.
std::string definitionText(std::string_view name, const ComboDefinition& definition);

/// The lookup row that the row rule takes from a row's content: drop the
/// first and the last character, split at `", "`; two pieces give (code,
/// text), three give (second or, when it is empty, first, third). No row for
/// any other number of pieces, nor when the code or the text is empty before
/// quotes turn into blanks and blanks are trimmed from both ends.
std::optional<LookupRow> lookupRowOf(std::string_view content);

/// The lookup rows of a definition, in stored order; empty for a nested one.
std::vector<LookupRow> lookupRowsOf(const ComboDefinition& definition);

}  // namespace sabrenix::combos
