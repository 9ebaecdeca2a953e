// The page number table: the numbers by which field scripts name a page
// when they add a form to a return, take it out or set its copies.
#pragma once

#include <string_view>

namespace forms::package {

/// The highest page number of the table; every number from 1 up to it has
/// an entry.
inline constexpr int kLastPageNumber = 599;

/// The page id of a page number, or "PAGE_NONE" for a number of no page
/// (and for a number outside 1 to kLastPageNumber).
std::string_view pageIdOfNumber(int number);

}  // namespace forms::package
