// Printed sheets of pages.
#include "morvane/views/page_document.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "morvane/document/document.h"
#include "morvane/views/page_painter.h"
#include "morvane/views/print_layout.h"

namespace morvane::views {
namespace {

constexpr double kPointsPerUnit = 72.0 / 96.0;
constexpr double kLetterShortSide = 612.0;
constexpr double kLetterLongSide = 792.0;

int pageWidthOf(const PrintableSheet& sheet) {
  const Page* description = sheet.page ? sheet.page->description() : nullptr;
  return description ? description->description().Width : 0;
}

int pageHeightOf(const PrintableSheet& sheet) {
  const Page* description = sheet.page ? sheet.page->description() : nullptr;
  return description ? description->description().Height : 0;
}

}  // namespace

PageDocument::PageDocument(PrintableSheet sheet, PageLanguage language, const ComboItemSource* combos,
                           const PageImageSource* images)
    : sheet_(sheet), language_(language), combos_(combos), images_(images) {}

int PageDocument::printableDepth() const { return static_cast<int>(std::lround(sheet_.depth * kPointsPerUnit)); }

bool PageDocument::isLandscape() const { return pageWidthOf(sheet_) > pageHeightOf(sheet_); }

QSizeF PageDocument::sheetSize() const {
  return isLandscape() ? QSizeF(kLetterLongSide, kLetterShortSide) : QSizeF(kLetterShortSide, kLetterLongSide);
}

void PageDocument::printView(QPainter& painter) const {
  const int width = pageWidthOf(sheet_);
  if (sheet_.page == nullptr || width <= 0 || sheet_.depth <= 0) return;
  const QSizeF sheet = sheetSize();
  const double scale = std::min({kPointsPerUnit, sheet.width() / width, sheet.height() / sheet_.depth});
  const PrintLayout layout(*sheet_.page, sheet_.copy, language_);
  PaintOptions options{.language = language_, .printing = true, .layout = &layout, .combos = combos_,
                       .images = images_};
  painter.save();
  painter.setClipRect(QRectF(0, 0, width * scale, sheet_.depth * scale), Qt::IntersectClip);
  painter.scale(scale, scale);
  painter.translate(0, -sheet_.top);
  PagePainter(*sheet_.page, sheet_.copy, options).paint(painter, QRectF(0, sheet_.top, width, sheet_.depth));
  painter.restore();
}

}  // namespace morvane::views
