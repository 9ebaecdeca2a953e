// The system values that never travel in a return file.
#include <algorithm>
#include <string_view>

#include "morvane/io/return_file.h"

namespace morvane {
namespace {

// Secrets live in the desktop's secret store and are copied into a return
// only for the one operation that sends them; the filing flags are raised and
// cleared around one filing. None of them belongs in a file.
constexpr std::string_view kTransientKeys[] = {
    "PreparerPassword", "TransmitterPassword", "WACNumber", "WebAccessCode", "NAC",
    "T2CIF",            "AT1_NETFILE",         "ERC59Context",
};

}  // namespace

bool isTransientSystemValue(std::string_view key) {
  return std::find(std::begin(kTransientKeys), std::end(kTransientKeys), key) != std::end(kTransientKeys);
}

}  // namespace morvane
