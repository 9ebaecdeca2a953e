// Which elements of a page the user may change, the keyboard order among
// them, and where a jump from an element leads.
#pragma once

#include <string>
#include <vector>

#include "morvane/views/page_language.h"

namespace morvane {
class Element;
class Page;
}  // namespace morvane

namespace morvane::views {

/// True when the user may change the element's value: a visible field, check
/// box or radio button that is keyed in (data entry) or whose calculated
/// value may be overridden (a legitimate override), and a combo box without a
/// script. An immutable element, an element of any other kind, and a field
/// absent from the layout (English-only on a French page) are never editable.
bool isEditable(const Element& element, PageLanguage language);

/// True when Tab stops at the element: an editable element that is a tab
/// stop (combo boxes: every editable one).
bool isTabStop(const Element& element, PageLanguage language);

/// Indexes of the page's tab stops in keyboard order: by tab index, then in
/// drawing order.
std::vector<int> tabOrder(const Page& page, PageLanguage language);

/// One place a jump leads to: a page and a field ("" for the page alone).
struct JumpTarget {
  std::string pageId;
  std::string element;
  friend bool operator==(const JumpTarget&, const JumpTarget&) = default;
};

/// The element's jump targets, read from "Page.Field" texts separated by
/// commas ("ID.Line950", "G8299_1.A,G8299_1.B"), spaces ignored; empty
/// entries are skipped. None when the element has no jump.
std::vector<JumpTarget> jumpTargetsOf(const Element& element);

}  // namespace morvane::views
