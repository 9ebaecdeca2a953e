// Release settings taken from the build's configuration.
#include "ostrel/orvanta_settings_shared.h"

#include "ostrel/tx_settings.h"

namespace ostrel {

bool OrvantaSettingsShared::isCERT() { return TXSettings::isCERT(); }

std::optional<std::string> OrvantaSettingsShared::softwareReleaseDate() {
  const std::string date = ORVANTA_RELEASE_DATE;
  if (date.empty()) return std::nullopt;
  return date;
}

}  // namespace ostrel
