// What Schedule 28 makes of a row's name and business number.
#include "federal/schedule28_row_scripts.h"

namespace sabrenix::schedule28 {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

std::string withoutBlanks(ExecutionContext& ctx, const std::string& text) { return ctx.StripChar(" ", text); }

}  // namespace

Decimal unregisteredBox(ExecutionContext& ctx, const std::string& number) {
  return ctx.ToDecimalBool(withoutBlanks(ctx, number) == "NR");
}

bool isRowInUse(ExecutionContext& ctx, const std::string& name, const std::string& number) {
  return !ctx.IfBlank(ctx.Concatenate({name, number}));
}

bool isIncompleteRow(ExecutionContext& ctx, bool named, const std::string& number, bool unregistered,
                     const std::string& filingNumber) {
  const bool numberMissing = named && ctx.IfBlank(number) && !unregistered;
  const bool nameMissing = !named && ctx.Length(filingNumber) == 15;  // a complete business number
  return numberMissing || nameMissing;
}

std::string filingText(ExecutionContext& ctx, const std::string& name, const std::string& number) {
  const std::string start = ctx.LeftString(name, 60);
  if (ctx.IfBlank(number)) return start;
  return ctx.Concatenate({start, "*FI*", withoutBlanks(ctx, number)});
}

std::string nameContinuation(ExecutionContext& ctx, const std::string& name) {
  if (ctx.Length(name) <= 60) return {};
  const std::string marker = ctx.Length(name) > 120 ? "*" : "";
  return ctx.Concatenate({ctx.MidString(name, 61, 60), marker, ctx.MidString(name, 121, 55)});
}

std::string filingNumber(ExecutionContext& ctx, const std::string& name, bool unregistered, const std::string& number) {
  if (ctx.Length(name) == 0) return {};
  if (unregistered && ctx.IfBlank(number)) return "NR";
  return withoutBlanks(ctx, number);
}

bool isOwnNumber(ExecutionContext& ctx, const std::string& number) {
  if (ctx.IfBlank(number)) return false;
  return ctx.LeftString(withoutBlanks(ctx, number), 9) == withoutBlanks(ctx, ctx.GetSystemText("BN"));
}

}  // namespace sabrenix::schedule28
