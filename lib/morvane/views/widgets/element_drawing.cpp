// Drawing of single elements in page units.
#include "element_drawing.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "morvane/document/element_args.h"
#include "morvane/views/text_fitting.h"

namespace morvane::views {
namespace {

Qt::Alignment horizontal(int hAlign) {
  switch (hAlign) {
    case 2:
      return Qt::AlignHCenter;
    case 3:
      return Qt::AlignRight;
    default:
      return Qt::AlignLeft;
  }
}

Qt::Alignment vertical(int vAlign) {
  switch (vAlign) {
    case 1:
      return Qt::AlignTop;
    case 3:
      return Qt::AlignBottom;
    default:
      return Qt::AlignVCenter;
  }
}

constexpr double kCaptionInset = 4.0;

QColor colourOf(const Colour* colour, const QColor& fallback) {
  if (colour == nullptr) return fallback;
  return QColor(colour->red, colour->green, colour->blue, colour->alpha);
}

QPen thinPen(double width = 1.0) {
  QPen pen(Qt::black, width);
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

// The largest square of the frame, centred, a unit inside its edges.
QRectF centredSquare(const QRectF& frame) {
  const double side = std::max(0.0, std::min(frame.width(), frame.height()) - 2.0);
  return QRectF(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
}

}  // namespace

void drawPlacedText(QPainter& painter, const QRectF& frame, const QString& text, const QFont& font,
                    const TextPlacement& placement, const QColor& colour) {
  if (text.isEmpty()) return;
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  QRectF area = frame.adjusted(placement.inset, 0, -placement.inset, 0);
  int flags = static_cast<int>(horizontal(placement.hAlign) | vertical(placement.vAlign));
  if (area.width() <= 0) {
    area.setWidth(0);
    flags = static_cast<int>((flags & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft) | Qt::TextDontClip;
  } else if (placement.wrap) {
    flags |= Qt::TextWordWrap;
  }
  painter.drawText(area, flags, text);
  painter.restore();
}

void drawBoxedText(QPainter& painter, const QRectF& frame, const QString& text, const QFont& font, int boxes,
                   int vAlign) {
  if (text.isEmpty() || boxes <= 0) return;
  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const double boxWidth = frame.width() / boxes;
  const int flags = static_cast<int>(Qt::AlignHCenter | vertical(vAlign)) | Qt::TextDontClip;
  for (int i = 0; i < text.size(); ++i) {
    const QRectF box(frame.left() + i * boxWidth, frame.top(), boxWidth, frame.height());
    painter.drawText(box, flags, QString(text.at(i)));
  }
  painter.restore();
}

void drawCheckBox(QPainter& painter, const QRectF& frame, bool checked) {
  const QRectF square = centredSquare(frame);
  painter.save();
  painter.setPen(thinPen());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(square);
  if (checked) {
    const QRectF mark = square.adjusted(square.width() * 0.2, square.height() * 0.2, -square.width() * 0.2,
                                        -square.height() * 0.2);
    painter.setPen(thinPen(std::max(1.0, square.width() / 8)));
    painter.drawLine(mark.topLeft(), mark.bottomRight());
    painter.drawLine(mark.topRight(), mark.bottomLeft());
  }
  painter.restore();
}

void drawRadioButton(QPainter& painter, const QRectF& frame, bool selected) {
  const QRectF circle = centredSquare(frame);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(thinPen());
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(circle);
  if (selected) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(circle.center(), circle.width() / 4, circle.height() / 4);
  }
  painter.restore();
}

FittedText fitCaption(const QString& caption, const QFont& captionFont, const QRectF& band, const QPaintDevice* device) {
  return fitText(caption, captionFont, QSizeF(band.width() - 2 * kCaptionInset, band.height()), device);
}

QRectF captionBand(const QRectF& frame, const QFont& captionFont, const QPaintDevice* device) {
  constexpr double kRoom = 4.0;
  const double height = std::min(frame.height(), QFontMetricsF(captionFont, device).height() + kRoom);
  return QRectF(frame.left(), frame.top(), frame.width(), height);
}

void drawFramedBox(QPainter& painter, const QRectF& frame, const RectangleArgs& box, const QString& caption,
                   const QFont& captionFont) {
  painter.save();
  QPainterPath outline;
  if (box.arcRadius > 0) {
    outline.addRoundedRect(frame, box.arcRadius, box.arcRadius);
  } else {
    outline.addRect(frame);
  }
  painter.fillPath(outline, colourOf(box.bodyFillColor, Qt::transparent));
  if (!caption.isEmpty()) {
    const QRectF band = captionBand(frame, captionFont, painter.device());
    QPainterPath bandPath;
    bandPath.addRect(band);
    painter.fillPath(bandPath.intersected(outline), colourOf(box.captionFillColor, QColor(215, 228, 242)));
    painter.setPen(thinPen(std::max(1, box.lineWidth)));
    painter.drawLine(band.bottomLeft(), band.bottomRight());
    const FittedText fitted = fitCaption(caption, captionFont, band, painter.device());
    drawPlacedText(painter, band, caption, fitted.font, {.hAlign = 1, .vAlign = 2, .inset = kCaptionInset},
                   colourOf(box.captionTextColor, QColor(0, 0, 128)));
  }
  painter.setPen(thinPen(std::max(1, box.lineWidth)));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(outline);
  painter.restore();
}

void drawCrossedFrame(QPainter& painter, const QRectF& frame) {
  painter.save();
  painter.setPen(thinPen());
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame);
  painter.drawLine(frame.topLeft(), frame.bottomRight());
  painter.drawLine(frame.topRight(), frame.bottomLeft());
  painter.restore();
}

}  // namespace morvane::views
