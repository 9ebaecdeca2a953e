// The text a script label shows: its English or French text with the
// placeholders its script filled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "morvane/views/page_language.h"

namespace morvane::views {

/// Replaces {n} by argument n and {n:C0} by argument n as a whole-dollar
/// amount ("$1,235" in English, "1 235 $" in French, halves rounded away from
/// zero; an argument that is no number is shown as it is, a blank one as "").
/// With no arguments (a label whose script has not run, or that has none) the
/// text is returned unchanged. A placeholder naming a missing argument, or of
/// any other form ({YAR}, {0:N2}), stays as literal text.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& arguments,
                             PageLanguage language);

/// An amount in whole dollars as {n:C0} shows it.
std::string wholeDollars(std::string_view amount, PageLanguage language);

}  // namespace morvane::views
