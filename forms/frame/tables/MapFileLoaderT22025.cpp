// The resource look-up of the marker class MapFileLoaderT22025.
#include "frame/tables/MapFileLoaderT22025.h"

#include "frame/tables/library_resources.h"

namespace sabrenix {

std::optional<std::filesystem::path> MapFileLoaderT22025::pathForResource(std::string_view name,
                                                                          std::string_view type) {
  return libraryResourcePath(name, type);
}

}  // namespace sabrenix
