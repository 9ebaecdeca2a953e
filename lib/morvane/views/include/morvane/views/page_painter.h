// The one painter of built pages: every element kind drawn onto any QPainter
// in page units, so the screen and the PDF share the same drawing.
#pragma once

#include <QColor>
#include <QRectF>

#include <optional>
#include <string>
#include <vector>

#include "morvane/views/element_frame.h"
#include "morvane/views/page_language.h"
#include "morvane/views/text_fitting.h"

class QPainter;
class QPaintDevice;

namespace morvane {
class Element;
class PageInstance;
struct BackgroundText;
}  // namespace morvane

namespace morvane::views {

class ComboItemSource;
class PageImageSource;
class PrintLayout;

struct PaintOptions {
  PageLanguage language = PageLanguage::English;
  /// Printing leaves out what only the screen shows: the shading of entry
  /// fields, the focus mark and the combo boxes' arrows.
  bool printing = false;
  /// Closes up the dropped bands (printing); null draws the page as built.
  const PrintLayout* layout = nullptr;
  /// An element drawn by an editor over the page: left out.
  int hiddenElement = -1;
  /// The element with the keyboard focus, marked on screen.
  int focusedElement = -1;
  /// The shading of elements the user may change, on screen.
  QColor entryShade = QColor(255, 250, 205);
  /// Items of combo boxes (their shown texts); null shows stored values.
  const ComboItemSource* combos = nullptr;
  /// Images of image elements; null draws no images.
  const PageImageSource* images = nullptr;
};

class PagePainter {
 public:
  /// A painter of `page` at `copy`. The page must outlive the painter.
  PagePainter(const PageInstance& page, int copy, PaintOptions options);

  /// Draws the elements in drawing order onto `painter`, whose coordinates
  /// must be page units (96 to the inch, y downward; with a layout, those of
  /// the closed-up page). Only elements meeting `area` are drawn; an empty
  /// area draws them all. A page without a description draws nothing.
  void paint(QPainter& painter, const QRectF& area = QRectF()) const;

  /// Where the element is drawn (closed up when there is a layout); nullopt
  /// for an element that is not drawn.
  std::optional<QRectF> drawnFrame(const Element& element) const;

  /// The text a field, script label, label or combo box shows at this copy
  /// in this language; "" for other kinds.
  std::string shownText(const Element& element) const;

  /// How a label or script label's shown text is fitted to where it is
  /// drawn on `device`; nullopt for other kinds and for elements not drawn.
  std::optional<FittedText> fittedLabel(const Element& element, const QPaintDevice& device) const;
  /// Where a framed box's caption band is drawn on `device`; nullopt for
  /// other kinds, boxes without a caption in this language and boxes not
  /// drawn.
  std::optional<QRectF> captionBand(const Element& element, const QPaintDevice& device) const;
  /// How a framed box's caption is fitted to its band on `device`; nullopt
  /// where `captionBand` gives none.
  std::optional<FittedText> fittedCaption(const Element& element, const QPaintDevice& device) const;

  /// A text of the page's background as drawn: where, what and how fitted.
  struct DrawnBackgroundText {
    QRectF frame;
    QString text;
    FittedText fitted;
    int hAlign = 1;
    int vAlign = 2;
  };
  /// The background texts drawn on `device`, in the page's order; those in
  /// dropped bands and those without a text in either language are left out.
  std::vector<DrawnBackgroundText> backgroundTexts(const QPaintDevice& device) const;

 private:
  void paintBackground(QPainter& painter, const QRectF& area) const;
  std::optional<QRectF> backgroundFrame(const BackgroundText& text) const;
  void paintElement(QPainter& painter, const Element& element, const QRectF& frame) const;
  void paintField(QPainter& painter, const Element& element, const QRectF& frame) const;
  void paintLine(QPainter& painter, const Element& element) const;
  bool isShaded(const Element& element) const;

  const PageInstance& page_;
  int copy_;
  PaintOptions options_;
};

}  // namespace morvane::views
