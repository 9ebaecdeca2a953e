// Checks that catch misspelt names in scripts: reads of fields a built page
// does not describe, and writes of another element than the script's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "library_index.h"
#include "problem.h"

namespace gen_dependents {

/// Why reading `field` of `page` reads nothing: the page is built and its
/// builder describes no element of that name. nullopt when the name is
/// described, or the page is not built (its fields read empty until it is).
std::optional<std::string> undeclaredName(const LibraryIndex& index, const std::string& page, const std::string& field);

/// Every value read and page-function call with literal names, in every
/// function of the library, that names an element a built page lacks.
std::vector<Problem> undeclaredReads(const LibraryIndex& index);

/// Every write with literal names in a script of a built page that names
/// another element than those the script is bound to.
std::vector<Problem> foreignAssignments(const LibraryIndex& index);

}  // namespace gen_dependents
