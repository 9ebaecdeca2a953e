// Builders of the texts and rules that recur on a printed form's background:
// the form's title, a part's heading, a line's caption with its number beside
// the box, column headings, French placements and rules.
#pragma once

#include "morvane/document/page_background.h"

namespace sabrenix::backgrounds {

/// Where a text stands in the English layout and, when it moves, in the French
/// one (-1 keeps the English coordinate).
struct TextSpot {
  int x = 0;
  int y = 0;
  int width = 0;
  int frX = -1;
  int frY = -1;
  int frWidth = -1;
};

/// The form's title, centred across a page `pageWidth` wide.
morvane::BackgroundText formTitle(int y, int pageWidth, const char* text, const char* frText);

/// A part's or a section's heading, bold, on one line.
morvane::BackgroundText partTitle(TextSpot spot, const char* text, const char* frText);

/// A line's caption, `lines` lines of the caption font deep, set so that its
/// last line stands level with the box whose top is `spot.y`.
morvane::BackgroundText caption(TextSpot spot, const char* text, const char* frText, int lines = 1);

/// A line number (or amount letter) set flush right against the left edge of
/// the box at (boxX, y), and at (frBoxX, frY) in the French layout.
morvane::BackgroundText lineNumber(int boxX, int y, const char* number, int frBoxX = -1, int frY = -1);

/// A small centred heading over a table's column, from `top`, `height` deep.
morvane::BackgroundText columnHeading(TextSpot spot, int height, const char* text, const char* frText);

/// The same text placed elsewhere on the French layout (-1 keeps the English
/// width or height).
morvane::BackgroundText inFrench(morvane::BackgroundText text, int frX, int frY, int frWidth = -1, int frHeight = -1);

/// A text the French layout has no room for: its fields there stand on others.
morvane::BackgroundText englishOnly(morvane::BackgroundText text);

/// A horizontal rule from x1 to x2 at y.
morvane::BackgroundRule across(int x1, int x2, int y,
                               morvane::BackgroundLayouts layouts = morvane::BackgroundLayouts::Both);

/// A vertical rule at x from y1 to y2.
morvane::BackgroundRule down(int x, int y1, int y2,
                             morvane::BackgroundLayouts layouts = morvane::BackgroundLayouts::Both);

}  // namespace sabrenix::backgrounds
