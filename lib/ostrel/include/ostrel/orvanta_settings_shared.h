// Release settings shared by the windows that describe the build: whether it
// is a certification-test build and the date it was released.
#pragma once

#include <optional>
#include <string>

namespace ostrel {

struct OrvantaSettingsShared {
  static bool isCERT();
  /// The release date as "yyyy-MM-dd"; nullopt when the build has none.
  static std::optional<std::string> softwareReleaseDate();
};

}  // namespace ostrel
