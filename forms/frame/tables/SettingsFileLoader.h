// Marker class kept for the settings file loader's name. It holds nothing and
// nothing refers to it; its name carries no tax-year suffix, so it is not
// among the classes registered by name.
#pragma once

namespace sabrenix {

struct SettingsFileLoader {};

}  // namespace sabrenix
