// Texts whose UTF-8 bytes were once read as Windows-1252 and stored again as
// UTF-8 ("QuÃ©bec"): turned back into the text they were.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "morvane/io/combo_item.h"

namespace morvane {
namespace {

// Windows-1252 bytes 0x80..0x9F and the characters they read as; the five
// bytes the code page leaves undefined read as the control character of
// the same number.
constexpr char32_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte that reads as `c`, if any.
std::optional<unsigned char> windows1252Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
  for (int i = 0; i < 32; ++i) {
    if (kWindows1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
  }
  return std::nullopt;
}

// The code points of a UTF-8 text; nullopt when it is not valid UTF-8.
std::optional<std::vector<char32_t>> decodeUtf8(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      length = 1;
      c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      c = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) return std::nullopt;
    out.push_back(c);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

}  // namespace

std::string repairDoubleEncodedText(std::string_view text) {
  const std::optional<std::vector<char32_t>> characters = decodeUtf8(text);
  if (!characters) return std::string(text);
  std::string bytes;
  bool anyHigh = false;
  for (char32_t c : *characters) {
    const std::optional<unsigned char> byte = windows1252Byte(c);
    if (!byte) return std::string(text);
    anyHigh = anyHigh || *byte >= 0x80;
    bytes.push_back(static_cast<char>(*byte));
  }
  // The bytes must themselves be UTF-8, or the text was genuine Latin text.
  if (!anyHigh || !decodeUtf8(bytes)) return std::string(text);
  return bytes;
}

}  // namespace morvane
