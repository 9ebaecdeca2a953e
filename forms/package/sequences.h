// The display sequence (tab order) and print sequence of the forms.
#pragma once

#include <span>
#include <string_view>

namespace forms::package {

/// The 11 form ids whose tabs come first, in tab order.
std::span<const std::string_view> displaySequence();
/// The 251 ids in the order a whole return prints. A few are page ids of a
/// form, or name nothing of the library; readers pass over what they cannot
/// find.
std::span<const std::string_view> printSequence();

}  // namespace forms::package
