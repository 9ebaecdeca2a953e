// The rule that decides whether a return file of another forms version is
// rolled forward into this build's forms while it is opened.
#pragma once

#include <string_view>

namespace orvanta {

/// True when a file written by `fileVersion` must be rolled forward to open
/// in a build of `appVersion`. Versions are split at "_", or at "." when
/// that gives fewer than two parts; the first part is the major, the second
/// (0 when either text has none) the minor. A part that is not a number,
/// or spells an infinity or NaN, counts as 0. Equal texts, a newer major,
/// majors that differ only after a point, and equal minors open as they are.
bool rollsForwardOnOpen(std::string_view fileVersion, std::string_view appVersion);

}  // namespace orvanta
