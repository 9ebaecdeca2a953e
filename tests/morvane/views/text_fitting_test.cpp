// Fitting texts to frames: smaller sizes down to the floor, then lines, and
// a text that cannot fit told as such.
#include "morvane/views/text_fitting.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>

#include "morvane/document/style.h"
#include "morvane/views/page_fonts.h"
#include "qt_test_support.h"

namespace morvane::views::testing {
namespace text_fitting_tests {

TEST(TextFitting, ShrinksThenWrapsAndTellsWhatCannotFit) {
  application();
  QImage device(8, 8, QImage::Format_RGB32);  // 96 dots to the inch: page units
  device.setDotsPerMeterX(3780);
  device.setDotsPerMeterY(3780);
  const Font body{"Arial", 10.0f};
  const QFont font = pageFont(&body, device);
  const QString text = "Refundable dividend tax on hand at the end of the year";
  const QFontMetricsF metrics(font, &device);
  const double advance = metrics.horizontalAdvance(text);
  const double line = metrics.height();

  struct Case {
    const char* name;
    QSizeF area;
    bool fits;
    bool wrapped;
    double largestScale;  // of the font's size
    double smallestScale;
  };
  // clang-format off
  const Case cases[] = {
    {"room to spare: as it stands",                  {advance + 10, line + 2},       true,  false, 1.0,  1.0},
    {"a tenth too narrow: a smaller size, one line", {advance * 0.9, line + 2},      true,  false, 0.9,  kSmallestTextScale},
    {"a frame of two lines: lines at full size",     {advance * 0.6, line * 2.5},    true,  true,  1.0,  1.0},
    {"one line not enough, two at a smaller size",   {advance * 0.6, line * 1.9},    true,  true,  0.95, kSmallestTextScale},
    {"a third of the width on one line: no fit",     {advance * 0.3, line},          false, false, kSmallestTextScale, 0.5},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FittedText fitted = fitText(text, font, c.area, &device);
    EXPECT_EQ(fitted.fits, c.fits);
    EXPECT_EQ(fitted.wrapped, c.wrapped);
    const double scale = fitted.font.pointSizeF() / font.pointSizeF();
    EXPECT_LE(scale, c.largestScale + 1e-9);
    EXPECT_GE(scale, c.smallestScale - 1e-9);
    if (!c.fits) continue;
    // What fits is drawn inside the frame.
    const QRectF drawn = QFontMetricsF(fitted.font, &device)
                             .boundingRect(QRectF(QPointF(0, 0), c.area), fitted.wrapped ? Qt::TextWordWrap : 0, text);
    EXPECT_LE(drawn.width(), c.area.width() + 0.01);
    EXPECT_LE(drawn.height(), c.area.height() + 0.01);
  }

  const FittedText empty = fitText(QString(), font, {1, 1}, &device);
  EXPECT_TRUE(empty.fits);
  EXPECT_EQ(empty.font.pointSizeF(), font.pointSizeF()) << "an empty text keeps its font";
}

}  // namespace text_fitting_tests
}  // namespace morvane::views::testing
