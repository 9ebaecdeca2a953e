// Support of the page view tests: the offscreen application, keys and
// clicks sent to widgets, and ink found in rendered images.
#pragma once

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>

namespace morvane::views::testing {

/// The application of the test process, made on first use on the offscreen
/// platform (tests never need a display).
inline QApplication& application() {
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "morvane_views_tests";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);  // lives as long as the process
  }();
  return *app;
}

/// Sends a key press and release to the widget that has the focus in
/// `window` (or to `window` itself).
inline void pressKey(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {}) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
  QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
  QApplication::sendEvent(target, &release);
  QApplication::processEvents();
}

/// Types the characters of `text` one key at a time.
inline void typeText(QWidget& window, const QString& text) {
  for (const QChar c : text) pressKey(window, 0, Qt::NoModifier, QString(c));
}

/// Clicks (or double-clicks) the widget at a point of its own.
inline void click(QWidget& widget, const QPoint& at, bool twice = false) {
  const QPointF local(at);
  const QPointF global(widget.mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&widget, &release);
  if (twice) {
    QMouseEvent again(QEvent::MouseButtonDblClick, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &again);
    QApplication::sendEvent(&widget, &release);
  }
  QApplication::processEvents();
}

/// True for a pixel dark enough to be ink: text, lines and marks, not the
/// light shading of entry fields or caption bands.
inline bool isInk(QRgb pixel) { return qGray(pixel) < 200; }

/// The bounding box of the ink in `area`; nullopt when the area has none.
inline std::optional<QRect> inkIn(const QImage& image, const QRect& area) {
  const QRect clipped = area.intersected(image.rect());
  int left = clipped.right() + 1, right = clipped.left() - 1, top = clipped.bottom() + 1, bottom = clipped.top() - 1;
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      if (!isInk(image.pixel(x, y))) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < left) return std::nullopt;
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

/// Counts the pixels of one colour in `area`.
inline int pixelsOf(const QImage& image, const QRect& area, QRgb colour) {
  int count = 0;
  const QRect clipped = area.intersected(image.rect());
  for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
    for (int x = clipped.left(); x <= clipped.right(); ++x) {
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
    }
  }
  return count;
}

}  // namespace morvane::views::testing
