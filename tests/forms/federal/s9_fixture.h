// A small return for Schedule 9: a keyed-in stand-in of the associated-
// corporations workchart (one copy per corporation, copy 0 the filer) and of
// the T2 print flag, with Schedule 9 over as many copies as it asks for.
#pragma once

#include <string>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s9_fixture {

using morvane::Decimal;
using morvane::Value;
using StandInPage = morvane::testing::StandInPage<10>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "AssociateWorkchart",
    { "ValidClaimS9", "AssociateName_175", "RelNRCtry", "Associate_FedBN", "Relationship_Codes",
      "ComShareNo", "ComSharePercent", "PrefShareNo", "PrefSharePercent", "CapStock" } },
  { "T2_1", { "PrintT2" } },
};
// clang-format on

/// One related corporation as its workchart copy describes it; amounts as text.
struct Corporation {
  std::string name;
  std::string businessNumber;
  std::string code;
  const char* commonShares = "0";
  const char* commonPercent = "0";
  const char* preferredShares = "0";
  const char* preferredPercent = "0";
  const char* bookValue = "0";
  std::string country = "0";
};

/// Workchart copies 1 to n describe the corporations, all listed on Schedule 9.
struct RelatedReturn : sabrenix::testing::KeyedReturn {
  explicit RelatedReturn(const std::vector<Corporation>& corporations) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S9", {"S9"}, true);
    doc.setSystemValue("BN", Value(*Decimal::parse("123456782")));
    calc.loadForm("T2_1", {"T2_1"});
    calc.setValue("T2_1", "PrintT2", 0, Value(*Decimal::parse("1")));
    calc.loadForm("AssociateWorkchart", {"AssociateWorkchart"}, true);
    calc.setCopyCount("AssociateWorkchart", static_cast<int>(corporations.size()) + 1);
    std::string listed;
    for (std::size_t i = 0; i < corporations.size(); ++i) {
      const int copy = static_cast<int>(i) + 1;
      keyCopy(copy, corporations[i]);
      listed += std::string(3 - std::to_string(copy).size(), '0') + std::to_string(copy);
    }
    const int last = static_cast<int>(corporations.size());
    calc.setValue("AssociateWorkchart", "ValidClaimS9", last, Value(listed));
    calc.loadForm("S9", {"S9"}, true);
    calc.fullCalculation();
    calc.executePageFunctions();
    calc.fullCalculation();
  }

  void keyCopy(int copy, const Corporation& c) {
    const auto text = [&](const char* field, const std::string& value) {
      calc.setValue("AssociateWorkchart", field, copy, Value(value));
    };
    const auto amount = [&](const char* field, const char* value) {
      calc.setValue("AssociateWorkchart", field, copy, Value(*Decimal::parse(value)));
    };
    text("AssociateName_175", c.name);
    text("Associate_FedBN", c.businessNumber);
    text("Relationship_Codes", c.code);
    text("RelNRCtry", c.country);
    amount("ComShareNo", c.commonShares);
    amount("ComSharePercent", c.commonPercent);
    amount("PrefShareNo", c.preferredShares);
    amount("PrefSharePercent", c.preferredPercent);
    amount("CapStock", c.bookValue);
  }

  int copies() const {
    const morvane::PageInstance* page = doc.findPage("S9");
    return page == nullptr ? 0 : page->copyCount();
  }
  bool flag(const char* field, int copy) const { return amount("S9", field, copy) == Decimal(1); }
};

}  // namespace s9_fixture
