// Which pages of a form print, and the sheets each of them prints on.
#pragma once

#include <vector>

#include "morvane/views/page_language.h"

namespace morvane {
class Form;
class PageInstance;
}  // namespace morvane

namespace morvane::views {

/// One printed sheet: a page at a copy, and the stretch of the page (its
/// dropped bands closed up) that the sheet shows.
struct PrintableSheet {
  const PageInstance* page = nullptr;
  int copy = 0;
  int top = 0;    // page units of the closed-up page
  int depth = 0;  // page units
};

/// True when the page prints at that copy: its print flag reads YES (a
/// number flag: non-zero). A page with no print selector, or one naming no
/// element of the page, always prints.
bool isPrintSelected(const PageInstance& page, int copy);

/// The sheets of a page at a copy. A page prints its printed depth (its
/// height when the depth is not positive or deeper than the page) from the top of its closed-up
/// layout on one sheet; a split page goes on over as many sheets of that
/// depth as its closed-up height needs. A page without a description prints
/// nothing.
std::vector<PrintableSheet> sheetsOf(const PageInstance& page, int copy, PageLanguage language);

/// The sheets of a form, copy by copy and within a copy page by page. With
/// `printAlways` every page prints; otherwise only the pages whose print
/// flag selects them.
std::vector<PrintableSheet> printableSheets(const Form& form, PageLanguage language, bool printAlways);

}  // namespace morvane::views
