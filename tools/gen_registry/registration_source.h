// Writes the C++ source of a registration function from scanned classes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "class_scanner.h"

namespace gen_registry {

/// The text of a .cpp that includes `headers` and defines
/// `void <functionName>(morvane::ClassRegistry& registry)` adding every
/// class with every function under its selector. No classes give a function
/// with an empty body.
std::string registrationSource(std::string_view functionName, const std::vector<std::string>& headers,
                               const std::vector<ScannedClass>& classes);

}  // namespace gen_registry
