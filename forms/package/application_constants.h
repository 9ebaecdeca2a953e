// The application constants a return carries: system values with their
// types and default texts, and the constants that a script computes.
#pragma once

#include "morvane/script/package_loader.h"

namespace forms::package {

/// The number of application constants declared.
inline constexpr int kConstantCount = 175;

/// Sets every application constant in `constants` under its name, replacing
/// an entry of that name. A script constant is bound by its selector text
/// only ("ScrConstGSTProvinces:"); the engine finds the script by that text.
void addApplicationConstants(morvane::ConstantCollection& constants);

}  // namespace forms::package
