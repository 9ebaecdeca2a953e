// The 62 shared page fonts: each made once, on its first use, and the same
// object ever after.
#include "frame/styles/TaxFontsT22025.h"

#include <cassert>
#include <iterator>

#include "morvane/script/genhelper.h"

namespace sabrenix {

using morvane::Font;
using morvane::GenHelper;

namespace {

constexpr const char* kSansSerif = "Microsoft Sans Serif";
constexpr const char* kArial = "Arial";
constexpr const char* kTimes = "Times New Roman";
constexpr const char* kCourier = "Courier New";

struct FontRow {
  const char* family;
  float size;  // points
  bool bold;
  bool underline;
  bool italic;
};

// Row n - 1 is the font of Font<n>. Sizes such as 7.9 are the nearest
// single-precision values.
// clang-format off
constexpr FontRow kFonts[] = {
  // family      size    bold   underline italic
  { kSansSerif, 8.25f,  false, false,    false },  // Font1
  { kArial,     9.0f,   true,  false,    false },  // Font2
  { kSansSerif, 9.0f,   false, false,    false },  // Font3
  { kArial,     9.75f,  true,  false,    false },  // Font4
  { kArial,     11.75f, true,  false,    false },  // Font5
  { kArial,     10.0f,  true,  false,    false },  // Font6
  { kSansSerif, 8.0f,   false, false,    false },  // Font7
  { kSansSerif, 9.75f,  false, false,    false },  // Font8
  { kSansSerif, 9.0f,   false, true,     false },  // Font9
  { kSansSerif, 9.0f,   false, false,    true  },  // Font10
  { kSansSerif, 8.25f,  false, false,    false },  // Font11
  { kSansSerif, 7.5f,   false, false,    false },  // Font12
  { kArial,     9.0f,   false, false,    false },  // Font13
  { kSansSerif, 9.75f,  false, false,    true  },  // Font14
  { kArial,     11.0f,  true,  false,    false },  // Font15
  { kSansSerif, 8.0f,   false, false,    true  },  // Font16
  { kSansSerif, 7.9f,   false, false,    false },  // Font17
  { kArial,     8.0f,   true,  false,    false },  // Font18
  { kArial,     8.0f,   true,  false,    true  },  // Font19
  { kSansSerif, 7.0f,   false, false,    false },  // Font20
  { kArial,     7.0f,   true,  false,    false },  // Font21
  { kCourier,   12.0f,  false, false,    false },  // Font22
  { kCourier,   16.0f,  false, false,    false },  // Font23
  { kSansSerif, 18.0f,  false, false,    false },  // Font24
  { kTimes,     14.0f,  true,  false,    false },  // Font25
  { kTimes,     12.0f,  true,  false,    false },  // Font26
  { kTimes,     12.0f,  false, false,    false },  // Font27
  { kTimes,     9.0f,   false, false,    false },  // Font28
  { kTimes,     10.0f,  false, false,    false },  // Font29
  { kArial,     14.0f,  true,  false,    false },  // Font30
  { kArial,     15.0f,  true,  false,    false },  // Font31
  { kArial,     20.0f,  true,  false,    false },  // Font32
  { kSansSerif, 10.0f,  false, false,    false },  // Font33
  { kSansSerif, 11.0f,  false, false,    false },  // Font34
  { kSansSerif, 9.5f,   false, false,    false },  // Font35
  { kSansSerif, 8.5f,   false, false,    false },  // Font36
  { kSansSerif, 11.75f, false, false,    false },  // Font37
  { kCourier,   10.0f,  false, false,    false },  // Font38
  { kSansSerif, 9.25f,  false, false,    false },  // Font39
  { kArial,     8.5f,   true,  false,    false },  // Font40
  { kSansSerif, 8.75f,  false, false,    false },  // Font41
  { kSansSerif, 30.0f,  false, false,    false },  // Font42
  { kArial,     7.5f,   true,  false,    false },  // Font43
  { kSansSerif, 7.8f,   false, false,    false },  // Font44
  { kTimes,     24.0f,  true,  false,    false },  // Font45
  { kArial,     12.0f,  true,  false,    false },  // Font46
  { kSansSerif, 7.55f,  false, false,    false },  // Font47
  { kArial,     8.5f,   false, false,    false },  // Font48
  { kSansSerif, 45.0f,  false, false,    false },  // Font49
  { kSansSerif, 8.4f,   false, false,    false },  // Font50
  { kSansSerif, 8.8f,   false, false,    false },  // Font51
  { kArial,     8.25f,  true,  false,    false },  // Font52
  { kSansSerif, 6.5f,   false, false,    false },  // Font53
  { kArial,     6.5f,   true,  false,    false },  // Font54
  { kArial,     6.5f,   false, false,    false },  // Font55
  { kArial,     8.0f,   false, false,    false },  // Font56
  { kArial,     8.75f,  true,  false,    false },  // Font57
  { kArial,     7.8f,   false, false,    false },  // Font58
  { kSansSerif, 9.0f,   false, false,    false },  // Font59
  { kSansSerif, 9.0f,   true,  false,    false },  // Font60
  { kArial,     13.0f,  true,  false,    false },  // Font61
  { kArial,     10.75f, true,  false,    false },  // Font62
};
// clang-format on
static_assert(std::size(kFonts) == 62);

// The italic fonts go through the italic constructor, all others through the
// constructor without it.
Font makeFont(int number) {
  assert(number >= 1 && number <= static_cast<int>(std::size(kFonts)) && "no such shared font");
  const FontRow& row = kFonts[number - 1];
  if (row.italic) return GenHelper::initFont(row.family, row.size, row.bold, row.underline, true);
  return GenHelper::initFont(row.family, row.size, row.bold, row.underline);
}

}  // namespace

const Font* TaxFontsT22025::Font1() { static const Font font = makeFont(1); return &font; }
const Font* TaxFontsT22025::Font2() { static const Font font = makeFont(2); return &font; }
const Font* TaxFontsT22025::Font3() { static const Font font = makeFont(3); return &font; }
const Font* TaxFontsT22025::Font4() { static const Font font = makeFont(4); return &font; }
const Font* TaxFontsT22025::Font5() { static const Font font = makeFont(5); return &font; }
const Font* TaxFontsT22025::Font6() { static const Font font = makeFont(6); return &font; }
const Font* TaxFontsT22025::Font7() { static const Font font = makeFont(7); return &font; }
const Font* TaxFontsT22025::Font8() { static const Font font = makeFont(8); return &font; }
const Font* TaxFontsT22025::Font9() { static const Font font = makeFont(9); return &font; }
const Font* TaxFontsT22025::Font10() { static const Font font = makeFont(10); return &font; }
const Font* TaxFontsT22025::Font11() { static const Font font = makeFont(11); return &font; }
const Font* TaxFontsT22025::Font12() { static const Font font = makeFont(12); return &font; }
const Font* TaxFontsT22025::Font13() { static const Font font = makeFont(13); return &font; }
const Font* TaxFontsT22025::Font14() { static const Font font = makeFont(14); return &font; }
const Font* TaxFontsT22025::Font15() { static const Font font = makeFont(15); return &font; }
const Font* TaxFontsT22025::Font16() { static const Font font = makeFont(16); return &font; }
const Font* TaxFontsT22025::Font17() { static const Font font = makeFont(17); return &font; }
const Font* TaxFontsT22025::Font18() { static const Font font = makeFont(18); return &font; }
const Font* TaxFontsT22025::Font19() { static const Font font = makeFont(19); return &font; }
const Font* TaxFontsT22025::Font20() { static const Font font = makeFont(20); return &font; }
const Font* TaxFontsT22025::Font21() { static const Font font = makeFont(21); return &font; }
const Font* TaxFontsT22025::Font22() { static const Font font = makeFont(22); return &font; }
const Font* TaxFontsT22025::Font23() { static const Font font = makeFont(23); return &font; }
const Font* TaxFontsT22025::Font24() { static const Font font = makeFont(24); return &font; }
const Font* TaxFontsT22025::Font25() { static const Font font = makeFont(25); return &font; }
const Font* TaxFontsT22025::Font26() { static const Font font = makeFont(26); return &font; }
const Font* TaxFontsT22025::Font27() { static const Font font = makeFont(27); return &font; }
const Font* TaxFontsT22025::Font28() { static const Font font = makeFont(28); return &font; }
const Font* TaxFontsT22025::Font29() { static const Font font = makeFont(29); return &font; }
const Font* TaxFontsT22025::Font30() { static const Font font = makeFont(30); return &font; }
const Font* TaxFontsT22025::Font31() { static const Font font = makeFont(31); return &font; }
const Font* TaxFontsT22025::Font32() { static const Font font = makeFont(32); return &font; }
const Font* TaxFontsT22025::Font33() { static const Font font = makeFont(33); return &font; }
const Font* TaxFontsT22025::Font34() { static const Font font = makeFont(34); return &font; }
const Font* TaxFontsT22025::Font35() { static const Font font = makeFont(35); return &font; }
const Font* TaxFontsT22025::Font36() { static const Font font = makeFont(36); return &font; }
const Font* TaxFontsT22025::Font37() { static const Font font = makeFont(37); return &font; }
const Font* TaxFontsT22025::Font38() { static const Font font = makeFont(38); return &font; }
const Font* TaxFontsT22025::Font39() { static const Font font = makeFont(39); return &font; }
const Font* TaxFontsT22025::Font40() { static const Font font = makeFont(40); return &font; }
const Font* TaxFontsT22025::Font41() { static const Font font = makeFont(41); return &font; }
const Font* TaxFontsT22025::Font42() { static const Font font = makeFont(42); return &font; }
const Font* TaxFontsT22025::Font43() { static const Font font = makeFont(43); return &font; }
const Font* TaxFontsT22025::Font44() { static const Font font = makeFont(44); return &font; }
const Font* TaxFontsT22025::Font45() { static const Font font = makeFont(45); return &font; }
const Font* TaxFontsT22025::Font46() { static const Font font = makeFont(46); return &font; }
const Font* TaxFontsT22025::Font47() { static const Font font = makeFont(47); return &font; }
const Font* TaxFontsT22025::Font48() { static const Font font = makeFont(48); return &font; }
const Font* TaxFontsT22025::Font49() { static const Font font = makeFont(49); return &font; }
const Font* TaxFontsT22025::Font50() { static const Font font = makeFont(50); return &font; }
const Font* TaxFontsT22025::Font51() { static const Font font = makeFont(51); return &font; }
const Font* TaxFontsT22025::Font52() { static const Font font = makeFont(52); return &font; }
const Font* TaxFontsT22025::Font53() { static const Font font = makeFont(53); return &font; }
const Font* TaxFontsT22025::Font54() { static const Font font = makeFont(54); return &font; }
const Font* TaxFontsT22025::Font55() { static const Font font = makeFont(55); return &font; }
const Font* TaxFontsT22025::Font56() { static const Font font = makeFont(56); return &font; }
const Font* TaxFontsT22025::Font57() { static const Font font = makeFont(57); return &font; }
const Font* TaxFontsT22025::Font58() { static const Font font = makeFont(58); return &font; }
const Font* TaxFontsT22025::Font59() { static const Font font = makeFont(59); return &font; }
const Font* TaxFontsT22025::Font60() { static const Font font = makeFont(60); return &font; }
const Font* TaxFontsT22025::Font61() { static const Font font = makeFont(61); return &font; }
const Font* TaxFontsT22025::Font62() { static const Font font = makeFont(62); return &font; }

}  // namespace sabrenix
