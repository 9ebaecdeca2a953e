// A small return around T2 page 8: the library's classes, test-only stand-ins
// of the pages and schedules it reads, and helpers to key values and read results.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "sabrenix.h"
#include "stand_in_pages.h"
#include "test_return.h"

namespace sabrenix::t2_8_testing {

using morvane::Decimal;
using morvane::Document;
using morvane::Page;
using morvane::Value;

using StandInPage = morvane::testing::StandInPage<16>;

// clang-format off
// Stand-ins replace, for these tests only, pages written elsewhere or not
// yet built (the identification form and T2 page 1 among them): every field
// is keyed in, so each test sets exactly what the page reads.
inline constexpr StandInPage kStandIns[] = {
  { "ID",     { "Line950", "Line951", "Line954", "Line955", "Line956", "Line957", "T2_8_48", "Line958",
                "Line959", "seeRadio1", "seeRadio2", "CCPC", "Canadian" } },
  { "T2_1",   { "PrintT200" } },
  { "T2_4",   { "Line410" } },
  { "T2_6_2", { "RDTOHLineJJ" } },
  { "T2_7",   { "Pt1TaxPayable" } },
  { "T7B",    { "Installments" } },
  { "S3_2",   { "PtIVTax", "S3ColumnI", "S3ColumnK" } },
  { "S5",     { "S5Line255", "S5Line004" } },
  { "S18",    { "S18Line190" } },
  { "S18_4",  { "S18Line290" } },
  { "S20_2",  { "S20Line126" } },
  { "S31_4",  { "ITCLineE" } },
  { "S31_6",  { "ITCRefund" } },
  { "S55",    { "S55Line190", "S55Line290" } },
  { "S56_1",  { "S56_G" } },
  { "S58_2",  { "S58_2_LineC" } },
  { "S63_8",  { "S63Line495" } },
  { "S65_3",  { "S65Part4LineG" } },
  { "S78_5",  { "S78_LineJ" } },
};
// clang-format on

/// The library's classes and the stand-ins; T2 page 8 loaded, nothing else.
/// A test loads the stand-ins it needs; a page not loaded reads 0, "" or NO.
struct T2Page8Return : morvane::testing::TestReturn {
  T2Page8Return() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    calc.loadForm("T2_8");
  }

  /// Adds a stand-in page to the return as a form of its own.
  void load(std::string_view pageId) { calc.loadForm(pageId, {std::string(pageId)}); }

  void keyAmount(std::string_view pageId, std::string_view field, const char* amount) {
    calc.setValue(pageId, field, 0, Value(*Decimal::parse(amount)));
  }
  void keyText(std::string_view pageId, std::string_view field, const char* text) {
    calc.setValue(pageId, field, 0, Value(text));
  }
  void keyFlag(std::string_view pageId, std::string_view field, bool flag) {
    calc.setValue(pageId, field, 0, Value(flag));
  }
  void system(std::string_view key, const char* text) { doc.setSystemValue(key, Value(text)); }
  void systemAmount(std::string_view key, const char* amount) {
    doc.setSystemValue(key, Value(*Decimal::parse(amount)));
  }

  void calculate() { calc.fullCalculation(); }

  /// Checks a T2 page 8 amount against the figure written as text.
  void expectAmount(std::string_view field, const char* expected) const {
    const Decimal actual = amount("T2_8", field);
    EXPECT_TRUE(actual == *Decimal::parse(expected)) << field << " holds " << actual.toString() << ", not " << expected;
  }
  std::string shown(std::string_view field) const { return text("T2_8", field); }
  bool flag(std::string_view field) const {
    const morvane::PageInstance* page = doc.findPage("T2_8");
    const morvane::Cell* cell = page ? page->cell(field, 0) : nullptr;
    return cell != nullptr && cell->value.asBool();
  }

};

}  // namespace sabrenix::t2_8_testing
