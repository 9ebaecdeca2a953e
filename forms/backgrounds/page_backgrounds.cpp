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
  // Only for the page of this name; empty for any page over this image. Two
  // pages laying their fields differently over one image need two backgrounds.
  std::string_view page = {};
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
  { "T2S5E.pdf", 1, &backgrounds::schedule5Page1 },
  { "T2S7E.pdf", 1, &backgrounds::schedule7Page1 },
  { "T2S7E.pdf", 2, &backgrounds::schedule7Page2 },
  { "T2S7E.pdf", 3, &backgrounds::schedule7Page3ForeignIncome, "S7_1b" },
  { "T2S7E.pdf", 3, &backgrounds::schedule7Page3Partnerships, "S7_2" },
  { "T2S7E.pdf", 4, &backgrounds::schedule7Page4 },
  { "T2S7E.pdf", 5, &backgrounds::schedule7Page5 },
  { "T2S7E.pdf", 6, &backgrounds::schedule7Page6 },
  { "T2S7E.pdf", 7, &backgrounds::schedule7Page7 },
  { "T2S8.pdf", 1, &backgrounds::schedule8Page1 },
  { "T2S8.pdf", 2, &backgrounds::schedule8Page2 },
  { "T2S8.pdf", 3, &backgrounds::schedule8Page3 },
  { "T2S8.pdf", 4, &backgrounds::schedule8Page4 },
  { "T2S8.pdf", 5, &backgrounds::schedule8Page5 },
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

const morvane::PageBackground* findPageBackground(std::string_view file, int index, std::string_view page) {
  for (const BackgroundPage& entry : kBackgroundPages) {
    const bool forThisPage = entry.page.empty() || entry.page == page;
    if (entry.file == file && entry.index == index && forThisPage) return &entry.background();
  }
  return nullptr;
}

}  // namespace sabrenix
