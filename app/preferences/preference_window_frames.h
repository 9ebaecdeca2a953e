// The preferences window's size: one height per panel, always 849 points
// wide, the top edge kept where it is.
#pragma once

#include <QRect>
#include <QString>

namespace orvanta {

struct PreferenceWindowFrames {
  static constexpr int kWidth = 849;
  static constexpr int kFirstHeight = 770;
  /// The height for a panel identifier ("1" to "7"); 0 for any other.
  static int heightForPanel(const QString& identifier);
  /// The window's frame after choosing that panel.
  static QRect frameForPanel(const QRect& current, const QString& identifier);
};

}  // namespace orvanta
