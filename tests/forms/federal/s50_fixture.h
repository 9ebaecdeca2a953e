// A small return for Schedule 50: the shareholder schedule with as many
// copies as a case needs, keyed by row.
#pragma once

#include <string>

#include "../t2/keyed_return.h"
#include "sabrenix.h"

namespace s50_fixture {

/// What one shareholder row is keyed with; empty texts and "0" stay unkeyed.
struct Shareholder {
  const char* name = "";
  const char* businessNumber = "";
  bool sinBox = false;
  const char* sin = "";
  const char* trustNumber = "";
  const char* common = "0";
  const char* preferred = "0";
};

/// Schedule 50 over `copies` copies.
struct ShareholdersReturn : sabrenix::testing::KeyedReturn {
  explicit ShareholdersReturn(int copies = 1) {
    registerSabrenixClasses(registry);
    package.addForm("S50", {"S50"}, true);
    calc.loadForm("S50", {"S50"}, true);
    if (copies > 1) calc.setCopyCount("S50", copies);
  }

  void keyText(const std::string& field, const char* value, int copy) {
    if (*value != '\0') calc.setValue("S50", field, copy, morvane::Value(std::string(value)));
  }

  /// Keys shareholder `row` (1 to 10) of `copy`.
  void keyRow(int row, const Shareholder& s, int copy = 0) {
    const std::string n = std::to_string(row);
    keyText("S50Shareholder" + n, s.name, copy);
    keyText("S50BN" + n, s.businessNumber, copy);
    keyText("S50SIN" + n, s.sin, copy);
    keyText("S50TN" + n, s.trustNumber, copy);
    if (s.sinBox) calc.setValue("S50", "S50_" + std::to_string(8 + 21 * (row - 1)), copy, morvane::Value(true));
    key("S50", "S50Common" + n, s.common, copy);
    key("S50", "S50Preferred" + n, s.preferred, copy);
  }

  bool flag(const std::string& field, int copy = 0) const { return amount("S50", field, copy) == morvane::Decimal(1); }
};

}  // namespace s50_fixture
