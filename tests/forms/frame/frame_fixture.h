// A small return for the frame's tests: the forms library's classes, plus
// stand-ins of the source pages that the shared pages read (built later by
// other parts of the library), each a page of entered fields.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "sabrenix.h"
#include "test_return.h"

namespace sabrenix::testing {

using morvane::Decimal;
using morvane::Document;
using morvane::Page;
using morvane::Value;

/// A stand-in page: its id and the fields it holds, all keyed in.
struct SourcePage {
  const char* id;
  std::array<const char*, 4> fields;  // nullptr after the last
};

// clang-format off
inline constexpr SourcePage kSourcePages[] = {
  { "S1",     { "GrossRevenue", "NetEarnings", "S1Line112" } },
  { "T2_1",   { "mandatoryCIF" } },
  { "T2_3",   { "TaxableIncome" } },
  { "T2_4",   { "Line400", "Line430" } },
  { "T2_5",   { "GTRCLineL", "GTRLineV" } },
  { "T2_7",   { "Line550", "Pt1TaxPayable" } },
  { "T2_8",   { "Line710", "Line760", "Line780", "Line784" } },
  { "S3B",    { "S3Line460" } },
  { "S3_2",   { "PtIVTax" } },
  { "S21",    { "FFNBITC", "FFBITC" } },
  { "S31_14", { "S31LineB6" } },
  { "G1599",  { "G1599_1000", "G1599_1001", "G1599_1002", "G1599_1003" } },
};
// clang-format on

template <std::size_t I>
Page* buildSourcePage(Document& doc) {
  const SourcePage& source = kSourcePages[I];
  Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = source.id});
  for (const char* field : source.fields) {
    if (field != nullptr) morvane::testing::field(page, doc, field);
  }
  return page;
}

/// The library's classes and the stand-in pages, registered; no form loaded.
struct FrameReturn : morvane::testing::TestReturn {
  FrameReturn() {
    registerSabrenixClasses(registry);
    registerSources(std::make_index_sequence<std::size(kSourcePages)>());
  }

  /// Loads a stand-in page as a form of its own.
  void loadSource(std::string_view pageId) { calc.loadForm(pageId, {std::string(pageId)}); }

  /// Keys an amount into a field.
  void key(std::string_view pageId, std::string_view field, const char* amount, int copy = 0) {
    calc.setValue(pageId, field, copy, Value(*Decimal::parse(amount)));
  }

  /// The texts a script label's script supplied for its placeholders.
  std::vector<std::string> labelArguments(std::string_view pageId, std::string_view label, int copy = 0) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Element* element = page && page->description() ? page->description()->find(label) : nullptr;
    if (element == nullptr) return {};
    return page->labelArguments(element->index(), copy);
  }

  /// Whether a copy of a page prints: its print flag read as a boolean; a
  /// page without one prints with its form.
  bool prints(std::string_view pageId, int copy = 0) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Element* flag = page && page->description() ? page->description()->printFlag() : nullptr;
    if (flag == nullptr) return page != nullptr;
    const morvane::Cell* cell = page->cell(flag->index(), copy);
    return cell != nullptr && cell->value.asBool();
  }

 private:
  template <std::size_t... I>
  void registerSources(std::index_sequence<I...>) {
    (page(kSourcePages[I].id, &buildSourcePage<I>), ...);
  }
};

}  // namespace sabrenix::testing
