// Scripts of the printed Schedule 4, page 6: the parts of the partnership
// account numbers, the print flag and the version stamp.
#include "federal/S4_6PT22025.h"

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// The account number of Sch4_6.LossPartner1, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc365_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner1");
  ctx.AssignStr("S4_6P", "sanCalc365", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_63, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc366_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_63");
  ctx.AssignStr("S4_6P", "sanCalc366", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner2, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc368_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner2");
  ctx.AssignStr("S4_6P", "sanCalc368", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_74, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc370_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_74");
  ctx.AssignStr("S4_6P", "sanCalc370", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner3, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc367_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner3");
  ctx.AssignStr("S4_6P", "sanCalc367", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_85, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc369_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_85");
  ctx.AssignStr("S4_6P", "sanCalc369", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner4, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc371_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner4");
  ctx.AssignStr("S4_6P", "sanCalc371", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_96, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc372_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_96");
  ctx.AssignStr("S4_6P", "sanCalc372", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner5, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc373_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner5");
  ctx.AssignStr("S4_6P", "sanCalc373", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_107, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc374_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_107");
  ctx.AssignStr("S4_6P", "sanCalc374", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner1, characters 1 to 9.
void S4_6PT22025::S4_6P_seeCalc991_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner1");
  ctx.AssignStr("S4_6P", "seeCalc991", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_63, characters 12 to 15.
void S4_6PT22025::S4_6P_seeCalc992_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_63");
  ctx.AssignStr("S4_6P", "seeCalc992", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner2, characters 1 to 9.
void S4_6PT22025::S4_6P_seeCalc994_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner2");
  ctx.AssignStr("S4_6P", "seeCalc994", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_74, characters 12 to 15.
void S4_6PT22025::S4_6P_seeCalc996_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_74");
  ctx.AssignStr("S4_6P", "seeCalc996", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner3, characters 1 to 9.
void S4_6PT22025::S4_6P_seeCalc993_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner3");
  ctx.AssignStr("S4_6P", "seeCalc993", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_85, characters 12 to 15.
void S4_6PT22025::S4_6P_seeCalc995_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_85");
  ctx.AssignStr("S4_6P", "seeCalc995", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner4, characters 1 to 9.
void S4_6PT22025::S4_6P_seeCalc997_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner4");
  ctx.AssignStr("S4_6P", "seeCalc997", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_96, characters 12 to 15.
void S4_6PT22025::S4_6P_seeCalc998_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_96");
  ctx.AssignStr("S4_6P", "seeCalc998", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_6.LossPartner5, characters 1 to 9.
void S4_6PT22025::S4_6P_seeCalc999_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "LossPartner5");
  ctx.AssignStr("S4_6P", "seeCalc999", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_6.S4_4_107, characters 12 to 15.
void S4_6PT22025::S4_6P_seeCalc1000_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_6", "S4_4_107");
  ctx.AssignStr("S4_6P", "seeCalc1000", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_7.S4_4_119, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc434_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_119");
  ctx.AssignStr("S4_6P", "sanCalc434", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_7.S4_4_119, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc405_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_119");
  ctx.AssignStr("S4_6P", "sanCalc405", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_7.S4_4_128, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc432_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_128");
  ctx.AssignStr("S4_6P", "sanCalc432", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_7.S4_4_128, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc415_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_128");
  ctx.AssignStr("S4_6P", "sanCalc415", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_7.S4_4_137, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc431_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_137");
  ctx.AssignStr("S4_6P", "sanCalc431", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_7.S4_4_137, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc433_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_137");
  ctx.AssignStr("S4_6P", "sanCalc433", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_7.S4_4_146, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc420_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_146");
  ctx.AssignStr("S4_6P", "sanCalc420", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_7.S4_4_146, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc430_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_146");
  ctx.AssignStr("S4_6P", "sanCalc430", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The account number of Sch4_7.S4_4_155, characters 1 to 9.
void S4_6PT22025::S4_6P_sanCalc410_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_155");
  ctx.AssignStr("S4_6P", "sanCalc410", ctx.CurrentMultiple(), ctx.MidString(account, 1, 9));
}

// The account number of Sch4_7.S4_4_155, characters 12 to 15.
void S4_6PT22025::S4_6P_sanCalc425_Script(ExecutionContext& ctx) {
  const std::string account = ctx.GetValueStr("Sch4_7", "S4_4_155");
  ctx.AssignStr("S4_6P", "sanCalc425", ctx.CurrentMultiple(), ctx.MidString(account, 12, 4));
}

// The page prints when page 1 of the set prints.
void S4_6PT22025::S4_6P_S4_6Print_Script(ExecutionContext& ctx) {
  const Decimal pageOne = ctx.GetValue("S4_1P", "S4_1Print");
  ctx.AssignBool("S4_6P", "S4_6Print", ctx.CurrentMultiple(), ctx.gt(pageOne, 0.0));
}

// "Version: " forms version, a blank and the federal approval number.
void S4_6PT22025::S4_6P_sanCalc451_Script(ExecutionContext& ctx) {
  const std::string version = ctx.Concatenate({"Version: ", ctx.GetSystemText("FormsVersion")});
  ctx.AssignStr("S4_6P", "sanCalc451", ctx.CurrentMultiple(), ctx.Concatenate({version, " ", ctx.GetSystemText("FederalApprovalNo")}));
}

}  // namespace sabrenix
