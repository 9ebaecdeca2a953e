// Editing rules of elements: editability, keyboard order and jump targets.
#include "morvane/views/element_editing.h"

#include <algorithm>
#include <type_traits>

#include "keyed_number.h"
#include "morvane/document/page.h"
#include "morvane/views/element_frame.h"

namespace morvane::views {
namespace {

int tabIndexOf(const Element& element) {
  return std::visit(
      [](const auto& a) -> int {
        if constexpr (requires { a.TabIndex; }) return a.TabIndex;
        else return 0;
      },
      element.args());
}

}  // namespace

bool isEditable(const Element& element, PageLanguage language) {
  if (!elementFrame(element, language)) return false;
  return std::visit(
      [&](const auto& a) -> bool {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, UserEntryFieldArgs> || std::is_same_v<A, CheckBoxArgs> ||
                      std::is_same_v<A, RadioButtonArgs>) {
          return !a.IMMUTABLE && (a.DataEntry || a.Legtimate);
        } else if constexpr (std::is_same_v<A, ComboboxArgs>) {
          return !element.hasScript();
        } else {
          return false;
        }
      },
      element.args());
}

bool isTabStop(const Element& element, PageLanguage language) {
  if (!isEditable(element, language)) return false;
  return std::visit(
      [](const auto& a) -> bool {
        if constexpr (requires { a.TabStop; }) return a.TabStop;
        else return true;  // combo boxes
      },
      element.args());
}

std::vector<int> tabOrder(const Page& page, PageLanguage language) {
  std::vector<int> order;
  for (const Element& element : page.elements()) {
    if (isTabStop(element, language)) order.push_back(element.index());
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return tabIndexOf(page.elements()[static_cast<std::size_t>(a)]) <
           tabIndexOf(page.elements()[static_cast<std::size_t>(b)]);
  });
  return order;
}

std::vector<JumpTarget> jumpTargetsOf(const Element& element) {
  std::vector<JumpTarget> targets;
  std::string_view rest = element.jumpTargets();
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    const std::string_view entry = trimSpaces(rest.substr(0, comma));
    rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    if (entry.empty()) continue;
    const std::size_t dot = entry.find('.');
    if (dot == std::string_view::npos) {
      targets.push_back({std::string(entry), {}});
    } else {
      targets.push_back({std::string(trimSpaces(entry.substr(0, dot))), std::string(trimSpaces(entry.substr(dot + 1)))});
    }
  }
  return targets;
}

}  // namespace morvane::views
