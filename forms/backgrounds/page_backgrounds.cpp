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
  { "T2S8.pdf", 2, &backgrounds::schedule8Page2 },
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
