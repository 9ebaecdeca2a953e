// Where an element sits on its page in the English or the French layout, in
// page units (96 to the inch, from the top-left corner, y downward).
#pragma once

#include <optional>

#include "morvane/views/page_language.h"

namespace morvane {
class Element;
}

namespace morvane::views {

/// A rectangle in page units; positions may be negative or off the page.
struct Frame {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  int bottom() const { return y + height; }
  friend bool operator==(const Frame&, const Frame&) = default;
};

/// A line's two end points in page units.
struct Segment {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

/// The frame an element is drawn in: the French position and size on a French
/// page, the English ones otherwise. Images keep one position for both. A line
/// gives the box its end points span. Hidden fields, page functions and
/// do-not-print lines are never drawn: nullopt. A field marked for English
/// returns only is absent from the French layout: nullopt.
std::optional<Frame> elementFrame(const Element& element, PageLanguage language);

/// A line's end points in that layout; nullopt for any other element.
std::optional<Segment> lineSegment(const Element& element, PageLanguage language);

/// The y of a do-not-print line in that layout; nullopt for any other element.
std::optional<int> bandLineY(const Element& element, PageLanguage language);

}  // namespace morvane::views
