// The backgrounds the library's pages are drawn over: the captions, line
// numbers and rules of the printed form that the pages' own elements leave
// out, found by the background file and page index a description names (and
// by the page's name where two pages lay their fields over one page image).
#pragma once

#include <string_view>

#include "morvane/document/page_background.h"

namespace sabrenix {

/// The background of page `index` of `file` for the page named `page`; null
/// when the library has none (the page then shows its elements alone).
const morvane::PageBackground* findPageBackground(std::string_view file, int index, std::string_view page);

}  // namespace sabrenix
