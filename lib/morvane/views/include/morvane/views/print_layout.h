// The printed layout of one page at one copy: its bands between do-not-print
// lines, which of them print, and where everything lands once the dropped
// bands are closed up.
#pragma once

#include <optional>
#include <vector>

#include "morvane/views/page_language.h"

namespace morvane {
class PageInstance;
}

namespace morvane::views {

/// The stretch of a page from one do-not-print line down to the next.
struct Band {
  int top = 0;
  int bottom = 0;
  bool printed = true;
  friend bool operator==(const Band&, const Band&) = default;
};

/// A vertical span of the closed-up page.
struct PrintedSpan {
  int top = 0;
  int bottom = 0;
  friend bool operator==(const PrintedSpan&, const PrintedSpan&) = default;
};

/// Bands run from each do-not-print line to the next one by y, whatever the
/// order the lines were made in; after the last line, a band runs to the
/// page's end only when that line has a script (a last line without one just
/// closes the band above it). A band prints when its opening line's script
/// stored YES or a non-zero value; it is dropped when the script stored NO or
/// nothing, and a band between two lines whose opening line has no script
/// never prints. Dropped bands are closed up: what lies below moves up by
/// their height.
class PrintLayout {
 public:
  /// The layout of a page at a copy; a page without a description has no
  /// bands and prints as drawn.
  PrintLayout(const PageInstance& page, int copy, PageLanguage language);
  /// A layout from bands already worked out (sorted by top).
  explicit PrintLayout(std::vector<Band> bands);

  const std::vector<Band>& bands() const { return bands_; }
  /// Total height of the dropped bands.
  int droppedHeight() const;

  /// Where a point at page y lands on the closed-up page; nullopt when it
  /// lies in a dropped band.
  std::optional<int> printedY(int y) const;
  /// The closed-up span of [top, bottom]: nullopt when it lies wholly in
  /// dropped bands; a span that crosses a dropped band shrinks by its height.
  std::optional<PrintedSpan> printedSpan(int top, int bottom) const;

 private:
  /// Height of the dropped bands lying wholly above y, and whether y itself
  /// lies in a dropped band.
  int droppedAbove(int y) const;
  const Band* droppedBandAt(int y) const;

  std::vector<Band> bands_;
};

}  // namespace morvane::views
