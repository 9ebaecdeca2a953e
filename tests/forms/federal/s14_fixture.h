// A small return for Schedule 14: the payments schedule over as many copies
// as a case needs, with a keyed-in stand-in of the T2 print flag.
#pragma once

#include <string>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s14_fixture {

using StandInPage = morvane::testing::StandInPage<1>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "T2_1",  { "PrintT2" } },
};
// clang-format on

/// Schedule 14 over `copies` copies; the T2 return is printed.
struct PaymentsReturn : sabrenix::testing::KeyedReturn {
  explicit PaymentsReturn(int copies = 1) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S14", {"S14"}, true);
    calc.loadForm("T2_1", {"T2_1"});
    calc.setValue("T2_1", "PrintT2", 0, morvane::Value(*morvane::Decimal::parse("1")));
    calc.loadForm("S14", {"S14"}, true);
    if (copies > 1) calc.setCopyCount("S14", copies);
  }

  void keyText(const char* field, const std::string& text, int copy = 0) {
    calc.setValue("S14", field, copy, morvane::Value(text));
  }
  bool flag(const char* field, int copy = 0) const { return amount("S14", field, copy) == morvane::Decimal(1); }
};

}  // namespace s14_fixture
