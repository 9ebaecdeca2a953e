// Drawing of single elements in page units: aligned and boxed texts, check
// boxes, radio buttons and framed boxes.
#pragma once

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include "morvane/views/text_fitting.h"

class QPainter;
class QPaintDevice;

namespace morvane {
struct RectangleArgs;
}

namespace morvane::views {

/// How a text sits in its frame: HAlign 1 left, 2 centre, 3 right; VAlign 1
/// top, 2 middle, 3 bottom; `wrap` breaks lines at the frame's width;
/// `inset` keeps the text that far from the left and right edges.
struct TextPlacement {
  int hAlign = 1;
  int vAlign = 2;
  bool wrap = false;
  double inset = 0.0;
};

/// Draws the text in the frame; a frame without width draws from its left
/// edge without wrapping.
void drawPlacedText(QPainter& painter, const QRectF& frame, const QString& text, const QFont& font,
                    const TextPlacement& placement, const QColor& colour = Qt::black);

/// Draws each character centred in its own box, the frame split into
/// `boxes` boxes of equal width; characters beyond the last box go on in
/// boxes of the same width.
void drawBoxedText(QPainter& painter, const QRectF& frame, const QString& text, const QFont& font, int boxes,
                   int vAlign);

/// A check box: a square in the middle of the frame, crossed when checked.
void drawCheckBox(QPainter& painter, const QRectF& frame, bool checked);

/// A radio button: a circle in the middle of the frame, with a dot when
/// selected.
void drawRadioButton(QPainter& painter, const QRectF& frame, bool selected);

/// The caption band across the top of a framed box: the caption font's
/// height and a little room, no deeper than the box.
QRectF captionBand(const QRectF& frame, const QFont& captionFont, const QPaintDevice* device);

/// How a caption is fitted to its band, inside the band's insets.
FittedText fitCaption(const QString& caption, const QFont& captionFont, const QRectF& band, const QPaintDevice* device);

/// A framed box: its body fill, its frame and, when the caption is not
/// empty, a caption band across its top.
void drawFramedBox(QPainter& painter, const QRectF& frame, const RectangleArgs& box, const QString& caption,
                   const QFont& captionFont);

/// A frame crossed from corner to corner: where something could not be drawn.
void drawCrossedFrame(QPainter& painter, const QRectF& frame);

}  // namespace morvane::views
