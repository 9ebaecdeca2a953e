// Panel heights by identifier; the window grows or shrinks downwards.
#include "preferences/preference_window_frames.h"

namespace orvanta {

int PreferenceWindowFrames::heightForPanel(const QString& identifier) {
  // clang-format off
  static const struct { const char* identifier; int height; } kHeights[] = {
    {"1", 770}, {"2", 800}, {"3", 367}, {"4", 510}, {"5", 451}, {"6", 943}, {"7", 320},
  };
  // clang-format on
  for (const auto& row : kHeights)
    if (identifier == QLatin1String(row.identifier)) return row.height;
  return 0;
}

QRect PreferenceWindowFrames::frameForPanel(const QRect& current, const QString& identifier) {
  return {current.left(), current.top(), kWidth, heightForPanel(identifier)};
}

}  // namespace orvanta
