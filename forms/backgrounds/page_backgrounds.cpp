// Which background serves which page of which background file.
#include "frame/page_backgrounds.h"

#include <string_view>

#include "backgrounds/backgrounds.h"

namespace sabrenix {
namespace {

struct BackgroundPage {
  std::string_view file;
  int index;
  const morvane::PageBackground& (*background)();
};

// clang-format off
constexpr BackgroundPage kBackgroundPages[] = {
  { "S4.pdf", 1, &backgrounds::schedule4PrintPage1 },
  { "S4.pdf", 2, &backgrounds::schedule4PrintPage2 },
  { "S4.pdf", 3, &backgrounds::schedule4PrintPage3 },
  { "S4.pdf", 4, &backgrounds::schedule4PrintPage4 },
  { "S4.pdf", 5, &backgrounds::schedule4PrintPage5 },
  { "S4.pdf", 6, &backgrounds::schedule4PrintPage6 },
  { "S4.pdf", 7, &backgrounds::schedule4PrintPage7 },
  { "T2S8.pdf", 2, &backgrounds::schedule8Page2 },
  { "T2S12E.pdf", 1, &backgrounds::schedule12Page1 },
  { "T2S12E.pdf", 2, &backgrounds::schedule12Page2 },
  { "T2S12E.pdf", 3, &backgrounds::schedule12Page3 },
  { "T2S12E.pdf", 4, &backgrounds::schedule12Page4 },
  { "T2S12E.pdf", 5, &backgrounds::schedule12Page5 },
  { "T2S12E.pdf", 6, &backgrounds::schedule12Page6 },
  { "T2S12E.pdf", 7, &backgrounds::schedule12Page7 },
  { "T2S12E.pdf", 8, &backgrounds::schedule12Page8 },
  { "T2S12E.pdf", 9, &backgrounds::schedule12Page9 },
};
// clang-format on

}  // namespace

const morvane::PageBackground* findPageBackground(std::string_view file, int index) {
  for (const BackgroundPage& page : kBackgroundPages) {
    if (page.file == file && page.index == index) return &page.background();
  }
  return nullptr;
}

}  // namespace sabrenix
