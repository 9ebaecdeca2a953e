// Builds the GIFI schedule lists from their rows: expands each list's codes
// and names the workchart field of each code.
#include "frame/tables/ScheduleDataLoaderT22025.h"

#include <cassert>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "frame/tables/gifi_schedule_rows.h"
#include "morvane/script/genhelper.h"

namespace sabrenix {
namespace {

// Totals whose fields are named otherwise than by the page and the code.
struct TotalField {
  int code;
  const char* element;
};
// clang-format off
constexpr TotalField kTotalFields[] = {
  { 8090, "G8299_8090total"  },
  { 8091, "G8299_8091total"  },
  { 8094, "G8299_8094total"  },
  { 8096, "G8299_8096total"  },
  { 8211, "G8299_8211total"  },
  { 8237, "G8299_8237total"  },
  { 8242, "G8299_8242_Total" },
  { 8522, "G9367_8522total"  },
  { 9571, "G9571Total"       },
};
// clang-format on

// Pages whose fields put a "G" before the code (G3139_G2600).
constexpr std::string_view kPagesWithLetteredFields[] = {"G3139", "G3450", "G3620", "G3849",
                                                          "G9898", "G9898_1", "G9998"};

// The page id without a trailing "_1" or "_2" (G1599_1 -> G1599).
std::string_view basePageId(std::string_view page) {
  if (page.ends_with("_1") || page.ends_with("_2")) page.remove_suffix(2);
  return page;
}

std::string fieldOf(std::string_view page, int code) {
  for (const TotalField& total : kTotalFields) {
    if (total.code == code) return total.element;
  }
  bool lettered = false;
  for (std::string_view listed : kPagesWithLetteredFields) lettered = lettered || listed == page;
  return std::string(basePageId(page)) + (lettered ? "_G" : "_") + std::to_string(code);
}

int number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  assert(error == std::errc() && end == text.data() + text.size() && "a GIFI code is a number");
  return value;
}

// "1300-1303, 1360" and "1620-1632 step 2" into their codes, in order.
std::vector<int> expandCodes(std::string_view codes) {
  constexpr std::string_view kStep2 = " step 2";
  std::vector<int> out;
  while (!codes.empty()) {
    const std::size_t comma = codes.find(", ");
    std::string_view part = codes.substr(0, comma);
    codes = comma == std::string_view::npos ? std::string_view() : codes.substr(comma + 2);
    int step = 1;
    if (part.ends_with(kStep2)) {
      part.remove_suffix(kStep2.size());
      step = 2;
    }
    const std::size_t dash = part.find('-');
    const int first = number(part.substr(0, dash));
    const int last = dash == std::string_view::npos ? first : number(part.substr(dash + 1));
    for (int code = first; code <= last; code += step) out.push_back(code);
  }
  return out;
}

}  // namespace

morvane::ScheduleLists ScheduleDataLoaderT22025::loadScheduleData() {
  morvane::ScheduleLists lists;
  for (const ScheduleListRow& row : scheduleListRows()) {
    std::vector<morvane::ScheduleItem> items;
    for (int code : expandCodes(row.codes)) {
      const std::string codeText = std::to_string(code);
      items.push_back(morvane::GenHelper::initScheduleData(std::to_string(items.size()), row.page,
                                                           fieldOf(row.page, code), codeText, codeText, "False",
                                                           "EngDescription", "FrDescription", "False", std::nullopt));
    }
    assert(static_cast<int>(items.size()) == row.items && "a list's codes spell its number of items");
    lists[row.key] = std::move(items);
  }
  return lists;
}

}  // namespace sabrenix
