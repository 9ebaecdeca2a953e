// One printed sheet of a page, drawing itself for printing.
#pragma once

#include <QSizeF>

#include "morvane/views/page_language.h"
#include "morvane/views/printable_sheets.h"

class QPainter;

namespace morvane::views {

class ComboItemSource;
class PageImageSource;

/// A page document: one sheet of a printable page (see printableSheets). A
/// page wider than it is high prints on a landscape Letter sheet, any other
/// on a portrait one. The page is drawn at 72 points to 96 page units, and
/// scaled down when its width or its depth would not fit the sheet.
class PageDocument {
 public:
  /// The sheet's page must outlive the document; the sources may be null.
  PageDocument(PrintableSheet sheet, PageLanguage language, const ComboItemSource* combos = nullptr,
               const PageImageSource* images = nullptr);

  /// The printed height of the sheet's stretch of page, in points.
  int printableDepth() const;
  bool isLandscape() const;
  /// The Letter sheet in points: 612 x 792, or 792 x 612 in landscape.
  QSizeF sheetSize() const;

  /// Draws the sheet onto a painter whose coordinates are points with the
  /// sheet's top-left corner at the origin; nothing outside the sheet's
  /// stretch of page is drawn.
  void printView(QPainter& painter) const;

 private:
  PrintableSheet sheet_;
  PageLanguage language_;
  const ComboItemSource* combos_;
  const PageImageSource* images_;
};

}  // namespace morvane::views
