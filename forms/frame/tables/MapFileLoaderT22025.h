// Marker class of the forms library through which the application finds the
// library's resources (the notice-of-assessment transform, fragments, style
// sheets and images).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace sabrenix {

/// Holds nothing; found by name ("MapFileLoader" + "T22025") for its resources.
struct MapFileLoaderT22025 {
  /// The library's resource file of that name and type ("t2-transform",
  /// "xsl"); nullopt for an unsafe or unknown name (see libraryResourcePath).
  static std::optional<std::filesystem::path> pathForResource(std::string_view name, std::string_view type);
};

}  // namespace sabrenix
