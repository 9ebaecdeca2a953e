// Writes the C++ source of the field-dependents tables: one table operation
// per page and the function that registers them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dependents_model.h"

namespace gen_dependents {

/// The text of a .cpp defining the class ReferenceDataT22025 with one
/// operation "<page>_References" per table, each building its table from
/// literal dependents lists, and `void <functionName>(morvane::ClassRegistry&)`
/// adding every operation to the registry's class "ReferenceDataT22025".
std::string tablesSource(std::string_view functionName, const std::vector<DependentsTableText>& tables);

/// A dependents list as its literal texts: a page id, its fields, "" before
/// the next page id.
std::vector<std::string> listTexts(const DependentsRow& row);

}  // namespace gen_dependents
