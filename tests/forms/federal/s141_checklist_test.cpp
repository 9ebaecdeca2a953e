// Schedule 141 worked by hand: the No boxes that tick themselves, the line
// codes the e-file reports and the print flags of both pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s141_checklist_tests {

using morvane::Decimal;
using StandInPage = morvane::testing::StandInPage<1>;

inline constexpr StandInPage kStandIns[] = {{"ID", {"WebonlyNill"}}};

struct ChecklistReturn : sabrenix::testing::KeyedReturn {
  ChecklistReturn() {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S141", {"S141", "S141_2"});
    calc.loadForm("ID", {"ID"});
    calc.loadForm("S141", {"S141", "S141_2"});
  }
  void tickAll(const std::vector<const char*>& boxes) {
    for (const char* box : boxes) calc.setValue("S141", box, 0, morvane::Value(true));
  }
  bool flag(const char* field) const { return amount("S141", field) == Decimal(1); }
};

// The ticked Yes and option boxes, and the codes of lines 111, 095, 097, 099,
// 101, 104 and 108 that follow.
struct CodeCase {
  const char* what;
  std::vector<const char*> ticked;
  std::vector<int> codes;
};

TEST(Schedule141Codes, LineCodesFollowTheAnswersAndWhetherALineApplies) {
  // clang-format off
  const std::vector<CodeCase> cases = {
    {"nothing ticked",                          {},                                          {2, 0, 0, 0, 2, 0, 2}},
    {"person identified",                       {"S141_111Yes"},                             {1, 2, 2, 0, 2, 0, 2}},
    {"with a designation",                      {"S141_111Yes", "S141_4"},                   {1, 1, 2, 0, 2, 0, 2}},
    {"designation and audit: no reservation",   {"S141_111Yes", "S141_4", "S141_300"},       {1, 1, 2, 2, 2, 0, 2}},
    {"designation and audit: a reservation",    {"S141_111Yes", "S141_4", "S141_300", "S141_14"}, {1, 1, 2, 1, 2, 0, 2}},
    {"connected, no designation: 099 is out",   {"S141_111Yes", "S141_7", "S141_301", "S141_14"}, {1, 2, 1, 0, 2, 0, 2}},
    {"not connected, review engagement",        {"S141_301"},                                {2, 0, 0, 2, 2, 0, 2}},
    {"notes prepared, no events",               {"S141_20"},                                 {2, 0, 0, 0, 1, 2, 2}},
    {"notes with subsequent events, joint ventures", {"S141_20", "S141_26", "S141_34"},      {2, 0, 0, 0, 1, 1, 1}},
  };
  // clang-format on
  const char* lines[] = {"S141Line111", "S241Line0095", "S241Line0097", "S241Line0099", "S241Line0101", "S241Line0104", "S241Line0108"};
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    ChecklistReturn r;
    r.tickAll(c.ticked);
    r.calculate();
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.amount("S141", lines[i]), Decimal(c.codes[i])) << lines[i];
  }
}

TEST(Schedule141Codes, NoBoxesTickThemselvesWhileTheirLineApplies) {
  ChecklistReturn fresh;
  fresh.calculate();
  for (const char* ticked : {"S141_111No", "S141_5", "S141_8", "S141_21", "S141_35"}) EXPECT_TRUE(fresh.flag(ticked)) << ticked;
  for (const char* clear : {"S141_15", "S141_27", "S141_29", "S141_31", "S141_33", "Cond_95Or97"}) EXPECT_FALSE(fresh.flag(clear)) << clear;
  EXPECT_EQ(fresh.amount("S141", "S141Line200"), Decimal(2)) << "page 2 ticks its own No box of line 200";
  for (const char* ticked : {"S141200N", "S141250N", "S141255N", "S141260N", "S141265N"}) {
    EXPECT_EQ(fresh.amount("S141_2", ticked), Decimal(1)) << ticked;
  }
  EXPECT_EQ(fresh.amount("S141", "S241Line0105"), Decimal(0));
  EXPECT_EQ(fresh.amount("S141", "S141_1"), Decimal(1));
  EXPECT_EQ(fresh.text("S141", "S141_2"), "141*55*1");

  ChecklistReturn notes;
  notes.tickAll({"S141_111Yes", "S141_20", "S141_28", "S141_300"});
  notes.calculate();
  EXPECT_FALSE(notes.flag("S141_111No"));
  EXPECT_TRUE(notes.flag("Cond_95Or97"));
  EXPECT_TRUE(notes.flag("S141_15"));
  EXPECT_FALSE(notes.flag("S141_21"));
  EXPECT_TRUE(notes.flag("S141_27"));
  EXPECT_FALSE(notes.flag("S141_29"));
  EXPECT_EQ(notes.amount("S141", "S241Line0105"), Decimal(1));
  EXPECT_EQ(notes.amount("S141", "S241Line0106"), Decimal(2));
  EXPECT_EQ(notes.amount("S141", "S241Line0107"), Decimal(2));

  ChecklistReturn impaired;
  impaired.calc.setValue("S141_2", "S141200Y", 0, morvane::Value(true));
  impaired.calc.setValue("S141_2", "S141255Y", 0, morvane::Value(true));
  impaired.calculate();
  EXPECT_EQ(impaired.amount("S141_2", "S141200N"), Decimal(0));
  EXPECT_EQ(impaired.amount("S141", "S141Line200"), Decimal(1));
  EXPECT_EQ(impaired.amount("S141_2", "S141255N"), Decimal(0));
  EXPECT_EQ(impaired.amount("S141_2", "S141250N"), Decimal(1));
}

TEST(Schedule141Print, PrintsButForAWebReturnWithoutAProfile) {
  ChecklistReturn desk;
  desk.calculate();
  EXPECT_EQ(desk.amount("S141", "S141Print"), Decimal(1));
  EXPECT_EQ(desk.amount("S141_2", "Print_S141_2"), Decimal(1));
  EXPECT_EQ(desk.text("S141_2", "seeCalc61"), desk.text("S141", "S141_38"));

  ChecklistReturn web;
  web.calc.setValue("ID", "WebonlyNill", 0, morvane::Value(true));
  web.calculate();
  EXPECT_EQ(web.amount("S141", "S141Print"), Decimal(0));
  EXPECT_EQ(web.amount("S141_2", "Print_S141_2"), Decimal(0)) << "the second page prints with the first";
}

TEST(Schedule141Heading, NameIsCutAndTheBusinessNumberJoined) {
  ChecklistReturn r;
  r.doc.setSystemValue("CompanyName", morvane::Value(std::string(75, 'x')));
  r.calculate();
  EXPECT_EQ(r.text("S141", "seeCalc156"), std::string(70, 'x'));
}

}  // namespace s141_checklist_tests
