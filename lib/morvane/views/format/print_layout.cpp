// Bands of a printed page and the closing up of dropped ones.
#include "morvane/views/print_layout.h"

#include <algorithm>

#include "morvane/document/document.h"
#include "morvane/views/element_frame.h"

namespace morvane::views {
namespace {

struct BandLine {
  int y = 0;
  bool scripted = false;
  bool printsBelow = false;
};

}  // namespace

PrintLayout::PrintLayout(const PageInstance& page, int copy, PageLanguage language) {
  const Page* description = page.description();
  if (description == nullptr) return;
  std::vector<BandLine> lines;
  for (const Element& element : description->elements()) {
    const std::optional<int> y = bandLineY(element, language);
    if (!y) continue;
    const Cell* cell = page.cell(element.index(), copy);
    const bool printsBelow = element.hasScript() && cell != nullptr && cell->value.asBool();
    lines.push_back({*y, element.hasScript(), printsBelow});
  }
  std::stable_sort(lines.begin(), lines.end(), [](const BandLine& a, const BandLine& b) { return a.y < b.y; });
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    bands_.push_back({lines[i].y, lines[i + 1].y, lines[i].printsBelow});
  }
  // A last line with a script decides the rest of the page; one without a
  // script only closes the band above it.
  const int pageEnd = description->description().Height;
  if (!lines.empty() && lines.back().scripted && lines.back().y < pageEnd) {
    bands_.push_back({lines.back().y, pageEnd, lines.back().printsBelow});
  }
}

PrintLayout::PrintLayout(std::vector<Band> bands) : bands_(std::move(bands)) {}

int PrintLayout::droppedHeight() const {
  int height = 0;
  for (const Band& band : bands_) {
    if (!band.printed) height += band.bottom - band.top;
  }
  return height;
}

int PrintLayout::droppedAbove(int y) const {
  int height = 0;
  for (const Band& band : bands_) {
    if (!band.printed && band.bottom <= y) height += band.bottom - band.top;
  }
  return height;
}

const Band* PrintLayout::droppedBandAt(int y) const {
  for (const Band& band : bands_) {
    if (!band.printed && y >= band.top && y < band.bottom) return &band;
  }
  return nullptr;
}

std::optional<int> PrintLayout::printedY(int y) const {
  if (droppedBandAt(y) != nullptr) return std::nullopt;
  return y - droppedAbove(y);
}

std::optional<PrintedSpan> PrintLayout::printedSpan(int top, int bottom) const {
  if (bottom < top) std::swap(top, bottom);
  // A point in a dropped band moves to where the band closed up.
  auto closedUp = [this](int y) {
    const Band* band = droppedBandAt(y);
    return band ? band->top - droppedAbove(band->top) : y - droppedAbove(y);
  };
  const int printedTop = closedUp(top);
  const int printedBottom = closedUp(bottom);
  // Nothing of a span that starts in a dropped band and closes up to nothing
  // is left to print.
  if (droppedBandAt(top) != nullptr && printedTop == printedBottom) return std::nullopt;
  return PrintedSpan{printedTop, printedBottom};
}

}  // namespace morvane::views
