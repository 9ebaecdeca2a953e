// Where the forms library's resource files lie: images, style sheets,
// transforms and HTML fragments, found by name and type.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace sabrenix {

/// The path of the resource file `name`.`type` ("t2-transform", "xsl") in the
/// library's resource folder; an empty type names the file `name` alone.
/// nullopt when no such file exists, and for a name or type that could leave
/// the folder (empty name, a path separator, "..", a NUL character).
std::optional<std::filesystem::path> libraryResourcePath(std::string_view name, std::string_view type);

/// The library's resource folder: the SABRENIX_RESOURCE_DIR the build names,
/// or else the resources folder of the library's source tree.
std::filesystem::path libraryResourceFolder();

}  // namespace sabrenix
