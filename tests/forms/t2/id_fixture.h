// A return holding the identification form, with stand-ins of the schedules
// and slip summaries its flags and page functions read, and the forms those
// page functions may add.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "morvane/script/context.h"
#include "sabrenix.h"
#include "test_return.h"

namespace sabrenix::testing {

using morvane::Decimal;
using morvane::Value;

/// A stand-in page: its id and the fields it holds, all keyed in.
struct IdSourcePage {
  const char* id;
  std::array<const char*, 7> fields;  // nullptr after the last
};

// clang-format off
inline constexpr IdSourcePage kIdSourcePages[] = {
  { "G8299",          { "G125_Investment", "G8299_8140", "G8299_8141", "G8299_8095", "G8299_8096", "G8299_8096_A",
                        "G8299_8097" } },
  { "G8299_1",        { "G8299_Realizedgain" } },
  { "G125",           { "ValidG125Seq" } },
  { "G140",           { "G140_G9970" } },
  { "G9367",          { "G9367_8522total" } },
  { "S2",             { "S2Line210" } },
  { "S7",             { "S7Line032" } },
  { "S3B",            { "S3Line510" } },
  { "T3Summary_1",    { "T3Sum_B49", "T3Sum_B23", "T3Sum_B24", "T3Sum_B25", "T3Sum_B33", "T3Sum_B34" } },
  { "T5Summary_1",    { "T5Sum_B10", "T5Sum_B15", "T5Sum_B16" } },
  { "T5008Summary_1", { "T5008_8211" } },
};
// The forms the page functions add, by form id.
inline constexpr const char* kScheduleForms[] = {"S3A", "S6W1", "S89", "FTC_NB", "FTC_Bus", "NonConnectedDividends",
                                                 "S6"};
// clang-format on

template <std::size_t I>
morvane::Page* buildIdSourcePage(morvane::Document& doc) {
  const IdSourcePage& source = kIdSourcePages[I];
  morvane::Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = source.id});
  for (const char* field : source.fields) {
    if (field == nullptr) continue;
    const bool isText = std::string_view(field) == "ValidG125Seq";
    morvane::testing::field(page, doc, field, nullptr,
                            isText ? morvane::testing::textFormat() : morvane::testing::amountFormat());
  }
  return page;
}

/// The library's classes and the stand-ins, registered; the identification
/// form loaded but not yet calculated.
struct IdReturn : morvane::testing::TestReturn {
  IdReturn() {
    registerSabrenixClasses(registry);
    registerSources(std::make_index_sequence<std::size(kIdSourcePages)>());
    for (const char* form : kScheduleForms) package.addForm(form, {form});
    calc.loadForm("ID", {"ID"});
  }

  /// Loads a stand-in page as a form of its own, with that many copies.
  void loadSource(std::string_view pageId, int copies = 1) {
    calc.loadForm(pageId, {std::string(pageId)}, copies > 1);
    if (copies > 1) calc.setCopyCount(pageId, copies);
  }

  /// A system value given as decimal text ("2025.001"), or a text one.
  void systemAmount(std::string_view key, const char* amount) {
    doc.setSystemValue(key, Value(*Decimal::parse(amount)));
  }
  void systemText(std::string_view key, std::string_view text) { doc.setSystemValue(key, Value(text)); }

  /// What the user keys in on a page.
  void keyAmount(std::string_view pageId, std::string_view field, const char* amount, int copy = 0) {
    calc.setValue(pageId, field, copy, Value(*Decimal::parse(amount)));
  }
  void keyText(std::string_view pageId, std::string_view field, std::string_view text) {
    calc.setValue(pageId, field, 0, Value(text));
  }
  void keyFlag(std::string_view field, bool on) { calc.setValue("ID", field, 0, Value(on)); }

  /// An element of the identification form read as a flag, amount or text.
  bool flag(std::string_view field) const {
    const morvane::PageInstance* page = doc.findPage("ID");
    const morvane::Cell* cell = page ? page->cell(field, 0) : nullptr;
    return cell != nullptr && cell->value.asBool();
  }
  Decimal idAmount(std::string_view field) const { return amount("ID", field); }
  std::string idText(std::string_view field) const { return text("ID", field); }

  /// Calls a page function of the identification form as another page does.
  Decimal callFunction(std::string_view function, std::string_view argument) {
    morvane::ExecutionContext ctx(calc.services(), {});
    return ctx.GetFunctionValueDouble("ID", function, {argument});
  }

  const morvane::Page& idPage() const { return *doc.findPage("ID")->description(); }

 private:
  template <std::size_t... I>
  void registerSources(std::index_sequence<I...>) {
    (TestReturn::page(kIdSourcePages[I].id, &buildIdSourcePage<I>), ...);
  }
};

inline Decimal dec(const char* text) { return *Decimal::parse(text); }

}  // namespace sabrenix::testing
