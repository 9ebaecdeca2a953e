// Test-only stand-ins of pages: pages of keyed-in fields registered over a
// page class, so that a test sets exactly the values the tested pages read.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <utility>

#include "test_return.h"

namespace morvane::testing {

/// A stand-in page: its id and its fields (nullptr after the last).
template <std::size_t N>
struct StandInPage {
  const char* id;
  std::array<const char*, N> fields;
};

/// Builds stand-in `I` of `Table`. No formatter: each field keeps what is
/// keyed in (text, flag or amount).
template <const auto& Table, std::size_t I>
Page* buildStandIn(Document& doc) {
  const auto& standIn = Table[I];
  Page* page = GenHelper::initPageDocument(doc, {.Name = standIn.id});
  for (const char* name : standIn.fields) {
    if (name != nullptr) field(page, doc, name, nullptr, nullptr);
  }
  return page;
}

/// Registers every stand-in of `Table` in the return's registry, over any
/// class of the same page registered before.
template <const auto& Table>
void registerStandIns(TestReturn& r) {
  [&r]<std::size_t... I>(std::index_sequence<I...>) {
    (r.page(Table[I].id, &buildStandIn<Table, I>), ...);
  }(std::make_index_sequence<std::size(Table)>());
}

}  // namespace morvane::testing
