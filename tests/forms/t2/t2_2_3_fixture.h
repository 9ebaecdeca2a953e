// A small return for the tests of T2 pages 2 and 3: the forms library's
// classes, plus test-only stand-ins of the pages these pages read (the
// identification form, T2 page 1 and the schedules), each a page of entered
// fields holding only what T2 pages 2 and 3 read.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sabrenix.h"
#include "test_return.h"

namespace sabrenix::t2_23_testing {

using morvane::Decimal;
using morvane::Document;
using morvane::Page;
using morvane::Value;

/// A stand-in page: its id, its amount and flag fields, its text fields.
struct StandInPage {
  const char* id;
  std::array<const char*, 16> amounts;  // nullptr after the last
  std::array<const char*, 3> texts;
};

// Stand-ins override the classes of pages being built elsewhere (ID, T2_1),
// so that a test sets exactly the values these pages read.
// clang-format off
inline constexpr StandInPage kStandIns[] = {
  // --- Read by T2 page 2.
  { "T2_1",     { "PrintT200" }, {} },
  { "T2_4",     { "CCPCAllYear" }, {} },
  { "S9",       { "IncludeT2S9" }, {} },
  { "S23",      { "S23Report" }, {} },
  { "S49",      { "IncludeT2S49" }, {} },
  { "S19",      { "IncludeT2S19" }, {} },
  { "S11",      { "IncludeT2S11" }, {} },
  { "S44",      { "IncludeT2S44" }, {} },
  { "S14",      { "IncludeT2S14" }, {} },
  { "S15",      { "IncludeT2S15" }, {} },
  { "S25",      { "IncludeT2S25" }, {} },
  { "S29",      { "IncludeT2S29" }, {} },
  { "T106",     { "seeCalc340" }, {} },
  { "S50",      { "IncludeT2S50" }, {} },
  { "S88",      { "Print88" }, {} },
  { "S1",       { "IncludeT2S1", "NetIncome" }, {} },
  { "S2",       { "IncludeT2S2", "Charities" }, {} },
  { "S2_S",     { "CYCharities" }, {} },
  { "S3A",      { "IncludeT2S3", "S3Line1C" }, {} },
  { "S3B",      { "IncludeT2S3B" }, {} },
  { "S4",       { "IncludeT2S4" }, {} },
  { "S5",       { "IncludeT2S5" }, {} },
  { "S6",       { "IncludeT2S6" }, {} },
  { "S7",       { "IncludeT2S7" }, {} },
  { "S8",       { "IncludeT2S8" }, {} },
  { "S12",      { "IncludeT2S12" }, {} },
  { "S13",      { "IncludeT2S13" }, {} },
  { "S16",      { "IncludeT2S16" }, {} },
  { "S16_2",    { "Patronage" }, {} },
  { "S18",      { "IncludeT2S18", "S18Line190" }, {} },
  { "S20",      { "IncludeT2S20" }, {} },
  { "S21",      { "IncludeT2S21" }, {} },
  { "S27",      { "MPPDEligible", "IncludeT2S27" }, {} },
  { "S31_6",    { "IncludeT2S31" }, {} },
  { "T661_4",   { "IncludeT2S32" }, {} },
  { "SCH33_2",  { "S33Line690", "S33Line790" }, {} },
  { "AssociateWorkchart", { "Associate_CumCapital" }, {} },
  { "S58_1",    { "S58_1_Print" }, {} },
  { "S381",     { "S381Page" }, {} },
  // --- Read by T2 page 3.
  { "S2_3",     { "S2Cultural", "S2Ecological" }, {} },
  { "T2_8",     { "Line724" }, {} },
  { "SCH4_2",   { "S4Line130" }, {} },
  { "SCH4_3",   { "S4Line225", "S4Line330" }, {} },
  { "S4_4",     { "S4Line430" }, {} },
  { "Sch4_7",   { "S4LPLosses", "S4Line730" }, {} },
  { "S21_3",    { "Addition1105" }, {} },
  { "AT1_2",    { "Line60A", "Line61A" }, {} },
  { "AT112_2",  { "AT112_2_1", "AT12Line056", "AT112_2_5", "AT112_2_8", "AT112_2_10", "AT112_2_27", "AT112_2_30" }, {} },
  { "T1135",    { "T1135_100KCheck", "T1135_250KCheck" }, {} },
  { "S61",      { "IncludeS61" }, {} },
  { "S62",      { "IncludeS62" }, {} },
  { "S55",      { "IncludeS55" }, {} },
  { "T2002",    { "CCPCElection", "CCPCRevocation" }, {} },
  { "S53",      { "IncludeS53" }, {} },
  { "S54",      { "IncludeS54" }, {} },
  { "S63_4",    { "IncludeT2S63" }, {} },
  { "S65_1",    { "IncludeT2S65" }, {} },
  { "S56_1",    { "S56_G" }, {} },
  { "S130_1",   { "IncludeT2S130" }, {} },
  { "S7_2",     { "S7Line350" }, {} },
  { "S7_4",     { "S7Line520" }, {} },
  { "ID",       { "Line270Yes", "Line270No", "Inactive", "T2_3_29", "Line291", "T2_3_42", "Line292", "T2_3_44",
                  "T2_3_45", "T2_3_46", "T2_3_49", "T2_3_50", "PPercent1", "PPercent2", "PPercent3", "Line294" },
                { "Product1", "Product2", "Product3" } },
};
// clang-format on

template <std::size_t I>
Page* buildStandIn(Document& doc) {
  const StandInPage& standIn = kStandIns[I];
  Page* page = morvane::GenHelper::initPageDocument(doc, {.Name = standIn.id});
  for (const char* field : standIn.amounts) {
    if (field != nullptr) morvane::testing::field(page, doc, field);
  }
  for (const char* field : standIn.texts) {
    if (field != nullptr) morvane::testing::field(page, doc, field, nullptr, morvane::testing::textFormat());
  }
  return page;
}

/// The library's classes with the stand-ins registered over them; no form
/// loaded. T2 pages 2 and 3 are pages of the return form "T2_1".
struct T2PagesReturn : morvane::testing::TestReturn {
  T2PagesReturn() {
    registerSabrenixClasses(registry);
    registerStandIns(std::make_index_sequence<std::size(kStandIns)>());
  }

  /// Loads the return form with T2 page 1 (a stand-in) and the pages named.
  void loadT2Pages(std::vector<std::string> pages) {
    pages.insert(pages.begin(), "T2_1");
    calc.loadForm("T2_1", std::move(pages));
    key("T2_1", "PrintT200", "1");
  }

  /// Loads stand-ins, each as a form of its own.
  void loadStandIns(std::initializer_list<const char*> ids) {
    for (const char* id : ids) calc.loadForm(id, {std::string(id)});
  }

  /// Takes a stand-in's keyed value back (blank reads as NO and 0): a value
  /// keyed on a form is the preparer's and keeps the form in the return, so
  /// a test that wants a page function to take the form out clears it.
  void unkey(std::string_view pageId, std::string_view field) { calc.setValue(pageId, field, 0, Value()); }

  /// Keys a flag of "1", takes it back for "0".
  void keyFlag(std::string_view pageId, std::string_view field, std::string_view flag) {
    if (flag == "0") {
      unkey(pageId, field);
    } else {
      calc.setValue(pageId, field, 0, Value(*morvane::Decimal::parse(flag)));
    }
  }

  /// Makes stand-ins forms of the catalogue, so that a page function can add them.
  void catalogue(std::initializer_list<const char*> ids) {
    for (const char* id : ids) package.addForm(id, {std::string(id)});
  }

  void keyText(std::string_view pageId, std::string_view field, std::string text) {
    calc.setValue(pageId, field, 0, Value(std::move(text)));
  }

  bool flag(std::string_view pageId, std::string_view element) const {
    const morvane::PageInstance* page = doc.findPage(pageId);
    const morvane::Cell* cell = page ? page->cell(element, 0) : nullptr;
    return cell != nullptr && cell->value.asBool();
  }
  bool holds(std::string_view formId) const { return doc.findForm(formId) != nullptr; }

 private:
  template <std::size_t... I>
  void registerStandIns(std::index_sequence<I...>) {
    (page(kStandIns[I].id, &buildStandIn<I>), ...);
  }
};

inline Decimal dec(const char* text) { return *Decimal::parse(text); }

/// A value keyed into a page: a stand-in's source, or an entry of a T2 page.
struct Entry {
  const char* page;
  const char* field;
  const char* amount;
};

}  // namespace sabrenix::t2_23_testing
