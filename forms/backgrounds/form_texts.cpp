// Builders of the recurring texts of a printed form's background.
#include "backgrounds/form_texts.h"

#include "frame/styles/TaxFontsT22025.h"

namespace sabrenix::backgrounds {
namespace {

using Fonts = TaxFontsT22025;

constexpr int kLineDepth = 12;      // one line of the caption font
constexpr int kNumberWidth = 30;    // room for "1A" or "905" beside a box
constexpr int kNumberGap = 3;       // between a number and its box

}  // namespace

morvane::BackgroundText formTitle(int y, int pageWidth, const char* text, const char* frText) {
  return {.x = 40, .y = y, .width = pageWidth - 80, .height = 22, .text = text, .frText = frText, .font = Fonts::Font5(),
          .hAlign = 2};
}

morvane::BackgroundText partTitle(TextSpot spot, const char* text, const char* frText) {
  return {.x = spot.x, .y = spot.y, .width = spot.width, .height = 16, .text = text, .frText = frText,
          .font = Fonts::Font2(), .hAlign = 1, .frX = spot.frX, .frY = spot.frY, .frWidth = spot.frWidth};
}

morvane::BackgroundText caption(TextSpot spot, const char* text, const char* frText, int lines) {
  const int extra = (lines - 1) * kLineDepth;
  return {.x = spot.x, .y = spot.y - extra, .width = spot.width, .height = 16 + extra, .text = text, .frText = frText,
          .font = Fonts::Font7(), .hAlign = 1, .vAlign = lines > 1 ? 3 : 2, .frX = spot.frX,
          .frY = spot.frY < 0 ? -1 : spot.frY - extra, .frWidth = spot.frWidth};
}

morvane::BackgroundText lineNumber(int boxX, int y, const char* number, int frBoxX, int frY) {
  return {.x = boxX - kNumberGap - kNumberWidth, .y = y, .width = kNumberWidth, .height = 16, .text = number,
          .frText = number, .font = Fonts::Font43(), .hAlign = 3,
          .frX = frBoxX < 0 ? -1 : frBoxX - kNumberGap - kNumberWidth, .frY = frY};
}

morvane::BackgroundText columnHeading(TextSpot spot, int height, const char* text, const char* frText) {
  return {.x = spot.x, .y = spot.y, .width = spot.width, .height = height, .text = text, .frText = frText,
          .font = Fonts::Font53(), .hAlign = 2, .vAlign = 3, .frX = spot.frX, .frY = spot.frY, .frWidth = spot.frWidth};
}

morvane::BackgroundText inFrench(morvane::BackgroundText text, int frX, int frY, int frWidth, int frHeight) {
  text.frX = frX;
  text.frY = frY;
  text.frWidth = frWidth;
  text.frHeight = frHeight;
  return text;
}

morvane::BackgroundText englishOnly(morvane::BackgroundText text) {
  text.layouts = morvane::BackgroundLayouts::EnglishOnly;
  return text;
}

morvane::BackgroundRule across(int x1, int x2, int y, morvane::BackgroundLayouts layouts) {
  return {.x1 = x1, .y1 = y, .x2 = x2, .y2 = y, .layouts = layouts};
}

morvane::BackgroundRule down(int x, int y1, int y2, morvane::BackgroundLayouts layouts) {
  return {.x1 = x, .y1 = y1, .x2 = x, .y2 = y2, .layouts = layouts};
}

}  // namespace sabrenix::backgrounds
