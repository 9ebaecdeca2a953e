// Fitting a text into its frame: the pages' fonts are metric substitutes of
// the fonts the layouts were measured with, so a text may need a little less
// room than it gets or a little more.
#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

class QPaintDevice;

namespace morvane::views {

/// The smallest share of its own size a text is reduced to before it counts
/// as not fitting its frame.
inline constexpr double kSmallestTextScale = 0.8;

/// How a text is drawn so that it stays inside its frame.
struct FittedText {
  QFont font;            // the font at the size chosen
  bool wrapped = false;  // broken into lines at the frame's width
  /// False when the text fits only below kSmallestTextScale of its size, or
  /// not at all (it is then drawn at the smallest size tried).
  bool fits = true;
};

/// Fits `text` into a frame of `area` (page units, measured on `device`):
/// - a frame that holds two lines of the font breaks the text into lines at
///   the frame's width, at the font's size when the lines fit its height,
///   otherwise at the largest smaller size down to the floor that fits;
/// - a frame of one line keeps the text on one line at the font's size when
///   it fits, otherwise at the largest smaller size down to the floor that
///   fits; failing that, it breaks the text into lines at the largest size
///   down to the floor whose lines fit the frame.
/// Past the floor the size goes on down to half the font's size and the
/// result does not count as fitting. A text fits a line when its advance is
/// no wider than the frame and the font's height no taller. An empty text
/// fits as it stands; a frame without width keeps the font as it is.
FittedText fitText(const QString& text, const QFont& font, const QSizeF& area, const QPaintDevice* device);

}  // namespace morvane::views
