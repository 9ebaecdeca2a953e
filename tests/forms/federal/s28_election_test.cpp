// Schedule 28 worked by hand: the rows numbered across copies, what each
// row's name and business number make of its box, flags and filing texts,
// the checks over the copy and the third corporation's own texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s28_election_tests {

using morvane::Decimal;
using morvane::Value;
using StandInPage = morvane::testing::StandInPage<2>;

// clang-format off
constexpr StandInPage kStandIns[] = {
  { "T2_1", { "PrintT2", "RCTSub" } },
};
// clang-format on

// A return holding Schedule 28 in `copies` copies, for Filer Ltd, 123456782.
struct ElectionReturn : sabrenix::testing::KeyedReturn {
  explicit ElectionReturn(int copies = 1) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    calc.loadForm("T2_1", {"T2_1"});
    doc.setSystemValue("BN", Value(std::string("123456782")));
    doc.setSystemValue("CompanyName", Value(std::string("Filer Ltd")));
    doc.setSystemValue("FYEnd", Value(*Decimal::parse("2025.365")));
    calc.setValue("T2_1", "PrintT2", 0, Value(*Decimal::parse("1")));
    calc.setValue("T2_1", "RCTSub", 0, Value(std::string("RC0001")));
    calc.loadForm("S28", {"S28"}, true);
    calc.setCopyCount("S28", copies);
  }
  void enter(const char* field, const std::string& text, int copy = 0) { calc.setValue("S28", field, copy, Value(text)); }
  Decimal value(const char* field, int copy = 0) const { return amount("S28", field, copy); }
};

Decimal n(const char* text) { return *Decimal::parse(text); }

// Nothing entered: rows numbered, nothing flagged, nothing printed.
TEST(Schedule28, EmptyCopiesNumberTheirRowsOnAndFlagNothing) {
  ElectionReturn r(2);
  r.calculate();
  EXPECT_EQ(r.value("S28_15"), n("1"));
  EXPECT_EQ(r.value("S28_195"), n("19"));
  EXPECT_EQ(r.value("nT2S28Entries"), n("20"));
  EXPECT_EQ(r.value("S28_15", 1), n("21"));
  EXPECT_EQ(r.value("nT2S28Entries", 1), n("40"));
  EXPECT_EQ(r.value("S28Page", 1), n("2"));
  EXPECT_EQ(r.value("S28_1", 0), n("1"));
  EXPECT_EQ(r.value("S28_1", 1), n("0"));
  EXPECT_EQ(r.value("S28_ValidBN"), n("0"));
  EXPECT_EQ(r.value("S28_217"), n("0"));
  EXPECT_EQ(r.value("S28_14"), n("0"));
  EXPECT_EQ(r.text("S28", "S28_22"), "");
  EXPECT_EQ(r.value("S28_5"), n("1")) << "line 020 answers No until Yes is picked";
}

// One row at a time: its box, error flag, filing number and the copy's check.
TEST(Schedule28, EachRowsEntriesMakeItsBoxFlagsAndFilingNumber) {
  struct Case {
    const char* name;
    const char* number;
    const char* box;
    const char* error;
    const char* filingNumber;
    const char* invalidNumber;
  };
  const std::vector<Case> cases = {
      {"Alpha Inc", "222222226RC0001", "0", "0", "222222226RC0001", "0"},
      {"Alpha Inc", "NR", "1", "0", "NR", "0"},
      {"Alpha Inc", "nr", "0", "0", "nr", "1"},
      {"Alpha Inc", "N R", "1", "0", "NR", "1"},
      {"Alpha Inc", "", "0", "1", "", "0"},
      {"Alpha Inc", "222222226", "0", "0", "222222226", "1"},
      {"Alpha Inc", "222222226RT0001", "0", "0", "222222226RT0001", "1"},
      {"", "222222226RC0001", "0", "0", "", "0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " / " + c.number);
    ElectionReturn r;
    r.enter("S28Line1003", c.name);
    r.enter("S28Line2003", c.number);
    r.calculate();
    EXPECT_EQ(r.value("S28NR3"), n(c.box));
    EXPECT_EQ(r.value("S28_39"), n(c.error));
    EXPECT_EQ(r.text("S28", "S28_42"), c.filingNumber);
    EXPECT_EQ(r.value("S28_ValidBN"), n(c.invalidNumber));
    EXPECT_EQ(r.value("S28_34"), n("1")) << "the row is in use";
  }
}

// A number without a name is filed in the filing text alone; a row giving
// the filer's own number counts on this copy and every later one.
TEST(Schedule28, FilingTextsAndTheFilersOwnNumber) {
  ElectionReturn r(2);
  r.enter("S28Line1001", "");
  r.enter("S28Line2001", "222222226 RC0001");
  r.enter("S28Line1002", "Self Ltd");
  r.enter("S28Line2002", "123456782RC0002");
  r.calculate();
  EXPECT_EQ(r.text("S28", "S28_20"), "*FI*222222226RC0001");
  EXPECT_EQ(r.value("S28_23"), n("0"));
  EXPECT_EQ(r.value("S28_33"), n("1"));
  EXPECT_EQ(r.value("S28Error", 0), n("1"));
  EXPECT_EQ(r.value("S28Error", 1), n("1"));
  EXPECT_EQ(r.value("S28_217", 0), n("1"));
  EXPECT_EQ(r.value("S28_217", 1), n("0")) << "a copy without a name does not print";
  EXPECT_EQ(r.text("S28", "S28_8"), "Filer Ltd*FI*123456782");
  EXPECT_EQ(r.text("S28", "S28_11"), "123456782RC0001");
}

// Names beyond 60 characters continue in the hidden field; beyond 120 a "*"
// separates the third piece, cut at 175.
TEST(Schedule28, LongNamesContinue) {
  const std::string sixty(60, 'a');
  const std::string second(60, 'b');
  const std::string third(60, 'c');
  ElectionReturn r;
  r.enter("S28Line1001", sixty + "bbbbb");
  r.enter("S28Line1002", sixty + second + third);
  r.enter("S28Line1003", sixty);
  r.calculate();
  EXPECT_EQ(r.text("S28", "S28_21"), "bbbbb");
  EXPECT_EQ(r.text("S28", "S28_31"), second + "*" + std::string(55, 'c'));
  EXPECT_EQ(r.text("S28", "S28_41"), "");
  EXPECT_EQ(r.text("S28", "S28_20"), sixty);
}

}  // namespace s28_election_tests
