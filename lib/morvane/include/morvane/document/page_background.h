// What a page is drawn over: the captions, line numbers and rules that the
// printed form carries and the page's own elements leave out.
#pragma once

#include <string>
#include <vector>

#include "morvane/document/style.h"

namespace morvane {

/// Which layouts a text or rule of the background is drawn in: the French
/// layout of a page may place its rows and columns elsewhere, or stack two
/// columns that the English layout keeps apart.
enum class BackgroundLayouts { Both, EnglishOnly, FrenchOnly };

/// A text of the background, in page units. French position and size fall
/// back to the English ones when left at -1; a missing French text shows the
/// English one.
struct BackgroundText {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 16;
  std::string text;
  std::string frText;
  const Font* font = nullptr;
  int hAlign = 1;  // 1 left, 2 centre, 3 right
  int vAlign = 2;  // 1 top, 2 middle, 3 bottom
  int frX = -1;
  int frY = -1;
  int frWidth = -1;
  int frHeight = -1;
  BackgroundLayouts layouts = BackgroundLayouts::Both;
};

/// A straight rule of the background.
struct BackgroundRule {
  int x1 = 0;
  int y1 = 0;
  int x2 = 0;
  int y2 = 0;
  BackgroundLayouts layouts = BackgroundLayouts::Both;
};

struct PageBackground {
  std::vector<BackgroundText> texts;
  std::vector<BackgroundRule> rules;
};

}  // namespace morvane
