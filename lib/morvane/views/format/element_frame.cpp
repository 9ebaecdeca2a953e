// Element frames in the English and the French layout.
#include "morvane/views/element_frame.h"

#include <algorithm>
#include <type_traits>

#include "morvane/document/element.h"

namespace morvane::views {
namespace {

bool isFrench(PageLanguage language) { return language == PageLanguage::French; }

// Kinds with an English and a French position and size.
template <class A>
Frame bothLayouts(const A& a, PageLanguage language) {
  if (isFrench(language)) return {a.frX, a.frY, a.FrWidth, a.FrHeight};
  return {a.X, a.Y, a.Width, a.Height};
}

// Kinds with one size and an English and a French position.
template <class A>
Frame movedInFrench(const A& a, PageLanguage language) {
  if (isFrench(language)) return {a.frX, a.frY, a.Width, a.Height};
  return {a.X, a.Y, a.Width, a.Height};
}

Frame boxFrame(int x, int y, int w, int h, int fx, int fy, int fw, int fh, PageLanguage language) {
  return isFrench(language) ? Frame{fx, fy, fw, fh} : Frame{x, y, w, h};
}

Frame spanOf(const Segment& s) {
  const int left = std::min(s.x1, s.x2);
  const int top = std::min(s.y1, s.y2);
  return {left, top, std::max(s.x1, s.x2) - left, std::max(s.y1, s.y2) - top};
}

}  // namespace

std::optional<Frame> elementFrame(const Element& element, PageLanguage language) {
  return std::visit(
      [&](const auto& a) -> std::optional<Frame> {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, UserEntryFieldArgs>) {
          if (isFrench(language) && a.Language == "English") return std::nullopt;
          return bothLayouts(a, language);
        } else if constexpr (std::is_same_v<A, LabelArgs> || std::is_same_v<A, ScriptLabelArgs> ||
                             std::is_same_v<A, ComboboxArgs>) {
          return bothLayouts(a, language);
        } else if constexpr (std::is_same_v<A, CheckBoxArgs>) {
          if (isFrench(language) && a.Language == "English") return std::nullopt;
          return movedInFrench(a, language);
        } else if constexpr (std::is_same_v<A, RadioButtonArgs> || std::is_same_v<A, Pdf417Args>) {
          return movedInFrench(a, language);
        } else if constexpr (std::is_same_v<A, LineArgs>) {
          return spanOf(*lineSegment(element, language));
        } else if constexpr (std::is_same_v<A, RectangleArgs> || std::is_same_v<A, FilledRectangleArgs>) {
          return boxFrame(a.X, a.Y, a.W, a.H, a.fX, a.fY, a.fW, a.fH, language);
        } else if constexpr (std::is_same_v<A, ImageArgs>) {
          return Frame{a.X, a.Y, a.Width, a.Height};
        } else {
          return std::nullopt;  // hidden fields, page functions, do-not-print lines
        }
      },
      element.args());
}

std::optional<Segment> lineSegment(const Element& element, PageLanguage language) {
  const auto* line = element.argsAs<LineArgs>();
  if (line == nullptr) return std::nullopt;
  if (isFrench(language)) return Segment{line->fX, line->fY, line->fX1, line->fY1};
  return Segment{line->X, line->Y, line->X1, line->Y1};
}

std::optional<int> bandLineY(const Element& element, PageLanguage language) {
  const auto* line = element.argsAs<DoNotPrintLineArgs>();
  if (line == nullptr) return std::nullopt;
  return isFrench(language) ? line->fY : line->Y;
}

}  // namespace morvane::views
