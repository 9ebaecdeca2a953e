// The shared page fonts: every text and field of every page is drawn in one
// of these 62 fonts; no page makes a font of its own.
#pragma once

namespace morvane {
struct Font;
}

namespace sabrenix {

/// The shared fonts, passed by page builders as an element's font. Each
/// operation makes its font on the first call and returns the same object
/// ever after; two operations never share an object, even with equal settings
/// (Font1 and Font11, Font3 and Font59). Not for use from several threads at
/// once before the first call.
struct TaxFontsT22025 {
  static const morvane::Font* Font1();
  static const morvane::Font* Font2();
  static const morvane::Font* Font3();
  static const morvane::Font* Font4();
  static const morvane::Font* Font5();
  static const morvane::Font* Font6();
  static const morvane::Font* Font7();
  static const morvane::Font* Font8();
  static const morvane::Font* Font9();
  static const morvane::Font* Font10();
  static const morvane::Font* Font11();
  static const morvane::Font* Font12();
  static const morvane::Font* Font13();
  static const morvane::Font* Font14();
  static const morvane::Font* Font15();
  static const morvane::Font* Font16();
  static const morvane::Font* Font17();
  static const morvane::Font* Font18();
  static const morvane::Font* Font19();
  static const morvane::Font* Font20();
  static const morvane::Font* Font21();
  static const morvane::Font* Font22();
  static const morvane::Font* Font23();
  static const morvane::Font* Font24();
  static const morvane::Font* Font25();
  static const morvane::Font* Font26();
  static const morvane::Font* Font27();
  static const morvane::Font* Font28();
  static const morvane::Font* Font29();
  static const morvane::Font* Font30();
  static const morvane::Font* Font31();
  static const morvane::Font* Font32();
  static const morvane::Font* Font33();
  static const morvane::Font* Font34();
  static const morvane::Font* Font35();
  static const morvane::Font* Font36();
  static const morvane::Font* Font37();
  static const morvane::Font* Font38();
  static const morvane::Font* Font39();
  static const morvane::Font* Font40();
  static const morvane::Font* Font41();
  static const morvane::Font* Font42();
  static const morvane::Font* Font43();
  static const morvane::Font* Font44();
  static const morvane::Font* Font45();
  static const morvane::Font* Font46();
  static const morvane::Font* Font47();
  static const morvane::Font* Font48();
  static const morvane::Font* Font49();
  static const morvane::Font* Font50();
  static const morvane::Font* Font51();
  static const morvane::Font* Font52();
  static const morvane::Font* Font53();
  static const morvane::Font* Font54();
  static const morvane::Font* Font55();
  static const morvane::Font* Font56();
  static const morvane::Font* Font57();
  static const morvane::Font* Font58();
  static const morvane::Font* Font59();
  static const morvane::Font* Font60();
  static const morvane::Font* Font61();
  static const morvane::Font* Font62();
};

}  // namespace sabrenix
