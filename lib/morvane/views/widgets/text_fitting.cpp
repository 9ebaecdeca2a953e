// Fitting texts into their frames: smaller sizes first, then lines.
#include "morvane/views/text_fitting.h"

#include <QFontMetricsF>

#include <cmath>
#include <limits>

namespace morvane::views {
namespace {

// Sizes are tried in steps of this share of the font's own size.
constexpr double kScaleStep = 0.025;
constexpr double kLastResortScale = 0.5;

// A little room for the rounding of advances on devices of other resolutions.
constexpr double kTolerance = 0.01;

QFont scaled(const QFont& font, double scale) {
  QFont result = font;
  result.setPointSizeF(font.pointSizeF() * scale);
  return result;
}

bool fitsOneLine(const QString& text, const QFont& font, const QSizeF& area, const QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  return metrics.horizontalAdvance(text) <= area.width() + kTolerance && metrics.height() <= area.height() + kTolerance;
}

bool fitsLines(const QString& text, const QFont& font, const QSizeF& area, const QPaintDevice* device) {
  const QFontMetricsF metrics(font, device);
  const QRectF bounds = metrics.boundingRect(QRectF(0, 0, area.width(), std::numeric_limits<double>::max() / 4),
                                             Qt::TextWordWrap, text);
  return bounds.width() <= area.width() + kTolerance && bounds.height() <= area.height() + kTolerance;
}

bool holdsTwoLines(const QFont& font, const QSizeF& area, const QPaintDevice* device) {
  return area.height() >= 2 * QFontMetricsF(font, device).height();
}

// The scales from `from` down to `to`, both included, in steps.
template <class Try>
bool tryScales(double from, double to, Try&& attempt) {
  const int steps = static_cast<int>(std::lround((from - to) / kScaleStep));
  for (int i = 0; i <= steps; ++i) {
    if (attempt(from - i * kScaleStep)) return true;
  }
  return false;
}

}  // namespace

FittedText fitText(const QString& text, const QFont& font, const QSizeF& area, const QPaintDevice* device) {
  FittedText result{font, false, true};
  if (text.isEmpty() || area.width() <= 0) return result;
  const bool severalLines = holdsTwoLines(font, area, device);
  auto oneLine = [&](double scale) {
    const QFont candidate = scaled(font, scale);
    if (!fitsOneLine(text, candidate, area, device)) return false;
    result = {candidate, false, true};
    return true;
  };
  auto lines = [&](double scale) {
    const QFont candidate = scaled(font, scale);
    if (!fitsLines(text, candidate, area, device)) return false;
    result = {candidate, true, true};
    return true;
  };
  if (severalLines) {
    if (tryScales(1.0, kSmallestTextScale, lines)) return result;
  } else {
    if (tryScales(1.0, kSmallestTextScale, oneLine)) return result;
    if (tryScales(1.0, kSmallestTextScale, lines)) return result;
  }
  const double belowFloor = kSmallestTextScale - kScaleStep;
  auto lastResort = [&](double scale) { return oneLine(scale) || lines(scale); };
  if (!tryScales(belowFloor, kLastResortScale, lastResort)) {
    result = {scaled(font, kLastResortScale), severalLines, true};
  }
  result.fits = false;
  return result;
}

}  // namespace morvane::views
