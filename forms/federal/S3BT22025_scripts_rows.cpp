// Scripts of the payee rows of Schedule 3, page 3: row numbers carried from
// copy to copy, and the checks of each row's business number, year-end and
// completeness; the two page functions those checks call.
#include <string>

#include "federal/S3BT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

// An acceptable business number: blank, "NR", or fifteen characters with
// "RC" at 10-11 whose root passes the check-digit test.
bool isAcceptableBusinessNumber(ExecutionContext& ctx, const std::string& number) {
  if (ctx.IfBlank(number) || number == "NR") return true;
  return ctx.MidString(number, 10, 2) == "RC" && ctx.ValidateSIN(number, 1) && ctx.Length(number) == 15 &&
         number != "000000000RC0001";
}

// A keyed number whose root fails the check-digit test.
bool isFailingBusinessNumber(ExecutionContext& ctx, const std::string& number) {
  return !ctx.IfBlank(number) && !ctx.ValidateSIN(number, 1);
}

// Dividends paid to a payee whose name, number or year-end is missing.
bool isIncomplete(ExecutionContext& ctx, const Decimal& paid, const std::string& name, const std::string& number, const Decimal& yearEnd) {
  return ctx.ToBool(paid) && (ctx.IfBlank(name) || ctx.IfBlank(number) || ctx.equals(yearEnd, 0.0));
}

// A complete row (name, acceptable number, year-end) or one with none of
// them is valid; anything between is not.
bool isValidRow(ExecutionContext& ctx, const std::string& name, const std::string& number, bool acceptable, const Decimal& yearEnd) {
  const bool named = !ctx.IfBlank(name);
  const bool numbered = !ctx.IfBlank(number) && acceptable;
  const bool dated = ctx.gt(yearEnd, 0.0);
  return (named && numbered && dated) || (!named && !numbered && !dated);
}

}  // namespace

// --- Page functions.

void S3BT22025::S3B_ValidBNFuncS3B_Script(ExecutionContext& ctx) {
  const bool acceptable = isAcceptableBusinessNumber(ctx, ctx.ArgumentStr(0));
  ctx.Assign("S3B", "ValidBNFuncS3B", ctx.CurrentMultiple(), ctx.ToDecimalBool(acceptable));
}

// A recipient's year-end before this year starts or more than 378 days after it ends.
void S3BT22025::S3B_Func_Validyearend2_Script(ExecutionContext& ctx) {
  const Decimal yearEnd = ctx.Argument(0);
  bool outOfRange = false;
  if (ctx.gt(yearEnd, 0.0)) {
    outOfRange = ctx.gt(ctx.DaysinPeriod(ctx.GetSystemValue("FYEnd"), yearEnd), 378.0) || ctx.lt(yearEnd, ctx.GetSystemValue("FYStart"));
  }
  ctx.AssignBool("S3B", "Func_Validyearend2", ctx.CurrentMultiple(), outOfRange);
}

// --- Row numbers, 9c + k, carried from the previous copy's last row.
void S3BT22025::S3B_S3B_30_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_30", ctx.CurrentMultiple(), ctx.add(ctx.GetPrevious("S3B", "S3B_102"), 1.0)); }
void S3BT22025::S3B_S3B_39_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_39", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_30"), 1.0)); }
void S3BT22025::S3B_S3B_48_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_48", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_39"), 1.0)); }
void S3BT22025::S3B_S3B_57_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_57", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_48"), 1.0)); }
void S3BT22025::S3B_S3B_66_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_66", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_57"), 1.0)); }
void S3BT22025::S3B_S3B_75_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_75", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_66"), 1.0)); }
void S3BT22025::S3B_S3B_84_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_84", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_75"), 1.0)); }
void S3BT22025::S3B_S3B_93_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_93", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_84"), 1.0)); }
void S3BT22025::S3B_S3B_102_Script(ExecutionContext& ctx) { ctx.Assign("S3B", "S3B_102", ctx.CurrentMultiple(), ctx.add(ctx.GetValue("S3B", "S3B_93"), 1.0)); }

// --- Row validity: complete, or empty.
void S3BT22025::S3B_payee1_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee1");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN1");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN1")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_34");
  ctx.AssignBool("S3B", "payee1_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee2_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee2");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN2");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN2")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_43");
  ctx.AssignBool("S3B", "payee2_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee3_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee3");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN3");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN3")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_52");
  ctx.AssignBool("S3B", "payee3_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee4_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee4");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN4");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN4")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_61");
  ctx.AssignBool("S3B", "payee4_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee5_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee5");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN5");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN5")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_70");
  ctx.AssignBool("S3B", "payee5_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee6_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee6");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN6");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN6")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_79");
  ctx.AssignBool("S3B", "payee6_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee7_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee7");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN7");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN7")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_88");
  ctx.AssignBool("S3B", "payee7_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee8_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee8");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN8");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN8")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_97");
  ctx.AssignBool("S3B", "payee8_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}
void S3BT22025::S3B_payee9_Valid_Script(ExecutionContext& ctx) {
  const std::string name = ctx.GetValueStr("S3B", "Payee9");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN9");
  const bool acceptable = ctx.equals(ctx.GetFunctionValueDouble("S3B", "ValidBNFuncS3B", {ctx.GetValueStr("S3B", "PayeeBN9")}), 1.0);
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_106");
  ctx.AssignBool("S3B", "payee9_Valid", ctx.CurrentMultiple(), isValidRow(ctx, name, number, acceptable, yearEnd));
}

// --- Business-number check: a keyed number failing the check-digit test.
void S3BT22025::S3B_Invalid_BN1_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN1", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN1")));
}
void S3BT22025::S3B_Invalid_BN2_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN2", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN2")));
}
void S3BT22025::S3B_Invalid_BN3_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN3", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN3")));
}
void S3BT22025::S3B_Invalid_BN4_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN4", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN4")));
}
void S3BT22025::S3B_Invalid_BN5_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN5", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN5")));
}
void S3BT22025::S3B_Invalid_BN6_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN6", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN6")));
}
void S3BT22025::S3B_Invalid_BN7_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN7", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN7")));
}
void S3BT22025::S3B_Invalid_BN8_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN8", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN8")));
}
void S3BT22025::S3B_Invalid_BN9_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S3B", "Invalid_BN9", ctx.CurrentMultiple(), isFailingBusinessNumber(ctx, ctx.GetValueStr("S3B", "PayeeBN9")));
}

// --- Year-end check.
void S3BT22025::S3B_S3BYendError1_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_34")});
  ctx.AssignBool("S3B", "S3BYendError1", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError2_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_43")});
  ctx.AssignBool("S3B", "S3BYendError2", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError3_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_52")});
  ctx.AssignBool("S3B", "S3BYendError3", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError4_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_61")});
  ctx.AssignBool("S3B", "S3BYendError4", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError5_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_70")});
  ctx.AssignBool("S3B", "S3BYendError5", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError6_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_79")});
  ctx.AssignBool("S3B", "S3BYendError6", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError7_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_88")});
  ctx.AssignBool("S3B", "S3BYendError7", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError8_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_97")});
  ctx.AssignBool("S3B", "S3BYendError8", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}
void S3BT22025::S3B_S3BYendError9_Script(ExecutionContext& ctx) {
  const Decimal outOfRange = ctx.GetFunctionValueDouble("S3B", "Func_Validyearend2", {ctx.GetValue("S3B", "S3B_106")});
  ctx.AssignBool("S3B", "S3BYendError9", ctx.CurrentMultiple(), ctx.equals(outOfRange, 1.0));
}

// --- Incomplete information: dividends paid without name, number or year-end.
void S3BT22025::S3B_S3B_145_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_35");
  const std::string name = ctx.GetValueStr("S3B", "Payee1");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN1");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_34");
  ctx.AssignBool("S3B", "S3B_145", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_146_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_44");
  const std::string name = ctx.GetValueStr("S3B", "Payee2");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN2");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_43");
  ctx.AssignBool("S3B", "S3B_146", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_147_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_53");
  const std::string name = ctx.GetValueStr("S3B", "Payee3");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN3");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_52");
  ctx.AssignBool("S3B", "S3B_147", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_148_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_62");
  const std::string name = ctx.GetValueStr("S3B", "Payee4");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN4");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_61");
  ctx.AssignBool("S3B", "S3B_148", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_149_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_71");
  const std::string name = ctx.GetValueStr("S3B", "Payee5");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN5");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_70");
  ctx.AssignBool("S3B", "S3B_149", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_150_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_80");
  const std::string name = ctx.GetValueStr("S3B", "Payee6");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN6");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_79");
  ctx.AssignBool("S3B", "S3B_150", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_151_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_89");
  const std::string name = ctx.GetValueStr("S3B", "Payee7");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN7");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_88");
  ctx.AssignBool("S3B", "S3B_151", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_152_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_98");
  const std::string name = ctx.GetValueStr("S3B", "Payee8");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN8");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_97");
  ctx.AssignBool("S3B", "S3B_152", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}
void S3BT22025::S3B_S3B_153_Script(ExecutionContext& ctx) {
  const Decimal paid = ctx.GetValue("S3B", "S3B_107");
  const std::string name = ctx.GetValueStr("S3B", "Payee9");
  const std::string number = ctx.GetValueStr("S3B", "PayeeBN9");
  const Decimal yearEnd = ctx.GetValue("S3B", "S3B_106");
  ctx.AssignBool("S3B", "S3B_153", ctx.CurrentMultiple(), isIncomplete(ctx, paid, name, number, yearEnd));
}

// --- The row-validity flag the other way round, as 1 or 0.
void S3BT22025::S3B_AllPayee_Valid1_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee1_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid1", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid2_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee2_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid2", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid3_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee3_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid3", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid4_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee4_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid4", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid5_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee5_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid5", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid6_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee6_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid6", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid7_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee7_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid7", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid8_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee8_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid8", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}
void S3BT22025::S3B_AllPayee_Valid9_Script(ExecutionContext& ctx) {
  const bool valid = ctx.equals(ctx.GetValue("S3B", "payee9_Valid"), 1.0);
  ctx.Assign("S3B", "AllPayee_Valid9", ctx.CurrentMultiple(), ctx.ToDecimal(valid ? 0 : 1));
}

}  // namespace sabrenix
