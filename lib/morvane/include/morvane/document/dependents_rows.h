// Field-dependents tables written as constant rows of text, the form the
// generated tables take, and the function that turns them into tables.
#pragma once

#include <span>
#include <string_view>

#include "morvane/document/tables.h"

namespace morvane {

/// One row of a dependents table: a source field and its dependents as one
/// text, a page id followed by its fields, "; " before the next page:
/// `{"Line100", "T2_1 Line200 Line300; ID Line950"}`. Plain C strings: a
/// table of thousands of rows then costs the compiler no constant evaluation
/// of their lengths.
struct DependentsRowText {
  const char* sourceField;
  const char* dependents;
};

/// The dependents of one row's text, groups in the text's order. Names are
/// separated by spaces; a text with no page, or a page with no field, is a
/// fault of the generator and fails an assertion.
DependentsList readDependentsText(std::string_view text);

/// The table of a page from its rows, in row order (the first row's key is
/// the designated source field); a later row of the same key replaces the
/// earlier one.
DependentsTable dependentsTableOf(std::span<const DependentsRowText> rows);

}  // namespace morvane
