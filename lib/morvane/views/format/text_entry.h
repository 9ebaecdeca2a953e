// Entry of texts: free text of limited length, names, alphanumeric texts,
// e-mail and web addresses.
#pragma once

#include <string_view>

#include "morvane/views/field_format.h"

namespace morvane::views {

/// Characters (Unicode code points) of a UTF-8 text.
int characterCount(std::string_view text);

/// Any text of at most `maxCharacters` characters (0: no limit), kept as keyed.
EntryResult readFreeText(std::string_view keyed, int maxCharacters);
/// Letters, spaces, apostrophes, hyphens and periods. Letters beyond ASCII
/// (accented letters) count as letters.
EntryResult readName(std::string_view keyed);
/// Letters, digits, spaces and . , ' - & / ( ) #.
EntryResult readAlphaNumeric(std::string_view keyed);
/// One "@" between a non-empty local part and a domain of dot-separated
/// labels; no spaces.
EntryResult readEmailAddress(std::string_view keyed);
/// A host with at least one dot, optionally after "http://" or "https://" and
/// followed by a path; no other scheme, no spaces.
EntryResult readWebAddress(std::string_view keyed);

}  // namespace morvane::views
