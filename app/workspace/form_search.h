// How a form catalogue entry answers the form list's search text: by its id,
// its titles and its key words, case-free.
#pragma once

#include <QString>
#include <string>

#include "morvane/document/tables.h"

namespace orvanta {

/// Better matches compare greater; None hides the entry.
enum class FormSearchMatch { None = 0, Anywhere = 1, AtStart = 2, IdAtStart = 3, SameId = 4 };

/// The id equal to `text` first, then an id starting with it, then a title
/// (English or French) or key word starting with it, then any of them holding
/// it anywhere. An entry of another province than `province` never matches.
FormSearchMatch matchFormSearch(const morvane::FormCatalogueEntry& entry, const QString& text,
                                const std::string& province);

}  // namespace orvanta
