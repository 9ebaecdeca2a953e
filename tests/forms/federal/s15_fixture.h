// A small return for Schedule 15: the deferred income plans schedule over as
// many copies as a case needs, with keyed-in stand-ins of the GIFI
// contributions line and the T2 print flag.
#pragma once

#include <string>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s15_fixture {

using StandInPage = morvane::testing::StandInPage<1>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "G9367", { "G9367_8623" } },
  { "T2_1",  { "PrintT2" } },
};
// clang-format on

/// Schedule 15 over `copies` copies; the T2 return is printed.
struct PlansReturn : sabrenix::testing::KeyedReturn {
  explicit PlansReturn(int copies = 1) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S15", {"S15"}, true);
    calc.loadForm("G9367", {"G9367"});
    calc.loadForm("T2_1", {"T2_1"});
    calc.setValue("T2_1", "PrintT2", 0, morvane::Value(*morvane::Decimal::parse("1")));
    calc.loadForm("S15", {"S15"}, true);
    if (copies > 1) calc.setCopyCount("S15", copies);
  }

  void keyText(const char* field, const std::string& text, int copy = 0) {
    calc.setValue("S15", field, copy, morvane::Value(text));
  }
  bool flag(const char* field, int copy = 0) const { return amount("S15", field, copy) == morvane::Decimal(1); }
};

}  // namespace s15_fixture
