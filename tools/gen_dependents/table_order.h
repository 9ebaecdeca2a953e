// The order of the generated tables: the designated source field's row
// first, then the page builder's order; groups by page id, fields by their
// page builder's order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "dependents_model.h"
#include "library_index.h"

namespace gen_dependents {

/// The dependents found for each source field (page and key), in the order
/// they were found.
using FoundRows = std::map<ElementRef, std::vector<ElementRef>>;
/// One table per built page with a row: the row of the page's designated
/// source field first (the engine reads only that row's place), then the
/// rows in the order the page's builder describes the fields, then by name;
/// groups by page id, fields in their builder's order (fields no builder
/// describes keep the order they were found in).
std::vector<DependentsTableText> orderTables(const FoundRows& rows, const LibraryIndex& index);

}  // namespace gen_dependents
