// Builders of the texts that recur on a printed form's background: the form's
// title, a part's heading, and a line's caption with its number beside the box.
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

}  // namespace sabrenix::backgrounds
