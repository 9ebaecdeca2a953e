// A small return for Schedule 13: the reserves schedule over the Schedule 1
// return (whose lines 125 and 413 take its other reserves), with a keyed-in
// stand-in of the T2 print flag and the Alberta reserves form in the catalogue.
#pragma once

#include <string>

#include "s1_fixture.h"

namespace s13_fixture {

/// Schedule 1's return with Schedule 13 and the Alberta reserves form.
struct ReservesReturn : s1_fixture::Schedule1Return {
  ReservesReturn() {
    package.addForm("AT170", {"AT170"});
    calc.loadForm("S13");
  }

  bool flag(const char* field) const { return amount("S13", field) == morvane::Decimal(1); }
};

}  // namespace s13_fixture
