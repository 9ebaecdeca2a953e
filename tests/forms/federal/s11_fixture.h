// A small return for Schedule 11: the transactions schedule with as many
// copies as a case needs and a keyed-in stand-in of the T2 print flag.
#pragma once

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s11_fixture {

using StandInPage = morvane::testing::StandInPage<1>;

inline constexpr StandInPage kStandIns[] = {{"T2_1", {"PrintT2"}}};

/// Schedule 11 over `copies` copies; the T2 return is printed.
struct TransactionsReturn : sabrenix::testing::KeyedReturn {
  explicit TransactionsReturn(int copies = 1) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S11", {"S11"}, true);
    calc.loadForm("T2_1", {"T2_1"});
    calc.setValue("T2_1", "PrintT2", 0, morvane::Value(*morvane::Decimal::parse("1")));
    calc.loadForm("S11", {"S11"}, true);
    if (copies > 1) calc.setCopyCount("S11", copies);
  }

  void tickAt(const char* field, int copy) { calc.setValue("S11", field, copy, morvane::Value(true)); }
  bool flag(const char* field, int copy = 0) const { return amount("S11", field, copy) == morvane::Decimal(1); }
};

}  // namespace s11_fixture
