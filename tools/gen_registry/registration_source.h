// Writes the C++ source of a generated registration table from the classes
// scanned in a set of headers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "class_scanner.h"

namespace gen_registry {

/// A header and the classes found in it.
struct ScannedHeader {
  std::string path;
  std::vector<ScannedClass> classes;
};

/// The text of a .cpp that includes the headers declaring classes and
/// defines `extern constexpr morvane::RegistrationTable <tableName>`: a page
/// class (one declaring its page builder, see pageBuilderOf) gives its
/// builder's row only, its scripts being bound by pointer when its page is
/// built; every other class gives one row per function. No classes give an
/// empty table. Throws for a table name that is not an identifier.
std::string tableSource(std::string_view tableName, const std::vector<ScannedHeader>& headers,
                        std::string_view classSuffix);

}  // namespace gen_registry
