// The order of the generated tables: rows by the kept order, then by the
// page builder's; groups by page id, fields by their page builder's order.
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
/// Per page, each kept source field's place in the page's kept order.
using KeptOrders = std::map<std::string, std::map<std::string, std::size_t>>;

/// One table per built page with a row: rows in the kept order, then in the
/// order the page's builder describes the fields, then by name; groups by
/// page id, fields in their builder's order (fields no builder describes
/// keep the order they were found in).
std::vector<DependentsTableText> orderTables(const FoundRows& rows, const KeptOrders& orders,
                                             const LibraryIndex& index);

}  // namespace gen_dependents
