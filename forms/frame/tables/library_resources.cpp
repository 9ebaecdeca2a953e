// Look-up of the forms library's resource files by name and type.
#include "frame/tables/library_resources.h"

#include <system_error>

namespace sabrenix {
namespace {

// A name or type is a plain file name part: nothing that reaches another folder.
bool isPlainNamePart(std::string_view part) {
  return part.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         part.find("..") == std::string_view::npos;
}

}  // namespace

std::filesystem::path libraryResourceFolder() {
#ifdef SABRENIX_RESOURCE_DIR
  return std::filesystem::path(SABRENIX_RESOURCE_DIR);
#else
  // This file lies in frame/tables of the library's sources, beside resources.
  return (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "resources").lexically_normal();
#endif
}

std::optional<std::filesystem::path> libraryResourcePath(std::string_view name, std::string_view type) {
  if (name.empty() || !isPlainNamePart(name) || !isPlainNamePart(type)) return std::nullopt;
  std::string fileName(name);
  if (!type.empty()) fileName += "." + std::string(type);
  std::filesystem::path path = libraryResourceFolder() / fileName;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  return path;
}

}  // namespace sabrenix
