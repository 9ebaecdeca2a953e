// The shared colours of framed boxes: caption text, caption band and body.
#pragma once

namespace morvane {
struct Colour;
}

namespace sabrenix {

/// The four shared colours, passed by page builders to framed boxes. Each
/// operation makes its colour on the first call and returns the same object
/// ever after.
struct TaxColorsT22025 {
  /// Navy (0, 0, 128), opaque: the caption text of every framed box.
  static const morvane::Colour* Color1();
  /// Pale blue (215, 228, 242), opaque: the caption band of every framed box.
  static const morvane::Colour* Color2();
  /// White with alpha 0, fully transparent: a body that shows the page behind it.
  static const morvane::Colour* Color3();
  /// The standard mid grey (128, 128, 128), opaque: the body of a shaded box.
  static const morvane::Colour* Color4();
};

}  // namespace sabrenix
