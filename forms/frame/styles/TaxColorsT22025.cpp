// The four shared colours of framed boxes, each made once on its first use.
#include "frame/styles/TaxColorsT22025.h"

#include "morvane/document/style.h"

namespace sabrenix {

using morvane::Colour;

const Colour* TaxColorsT22025::Color1() {
  static const Colour colour{.red = 0, .green = 0, .blue = 128, .alpha = 255};
  return &colour;
}

const Colour* TaxColorsT22025::Color2() {
  static const Colour colour{.red = 215, .green = 228, .blue = 242, .alpha = 255};
  return &colour;
}

const Colour* TaxColorsT22025::Color3() {
  static const Colour colour{.red = 255, .green = 255, .blue = 255, .alpha = 0};
  return &colour;
}

// The platform's standard grey is half-way between black and white.
const Colour* TaxColorsT22025::Color4() {
  static const Colour colour{.red = 128, .green = 128, .blue = 128, .alpha = 255};
  return &colour;
}

}  // namespace sabrenix
