// Scripts of Schedule 89, page 5: complete rows of Parts 4 and 5, each
// Part's summary and the page's print flag.
#include <string>

#include "federal/S89_3T22025.h"
#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

namespace {

constexpr const char* kPage = "S89_3";

// A row is complete with every text keyed and a date.
bool isComplete(ExecutionContext& ctx, std::initializer_list<std::string> texts, const Decimal& date) {
  bool complete = ctx.gt(date, 0.0);
  for (const std::string& text : texts) complete = complete && !ctx.IfBlank(text);
  return complete;
}

bool anyOf(std::initializer_list<bool> flags) {
  for (const bool flag : flags) {
    if (flag) return true;
  }
  return false;
}

}  // namespace

void S89_3T22025::S89_3_S89Part4Row1_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_1"), ctx.GetValueStr("S89_3", "S89Part4_310a_1"), ctx.GetValueStr("S89_3", "S89Part4_310b_1")},
      ctx.GetValue("S89_3", "S89Part4_320_1"));
  ctx.AssignBool(kPage, "S89Part4Row1", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row2_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_2"), ctx.GetValueStr("S89_3", "S89Part4_310a_2"), ctx.GetValueStr("S89_3", "S89Part4_310b_2")},
      ctx.GetValue("S89_3", "S89Part4_320_2"));
  ctx.AssignBool(kPage, "S89Part4Row2", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row3_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_3"), ctx.GetValueStr("S89_3", "S89Part4_310a_3"), ctx.GetValueStr("S89_3", "S89Part4_310b_3")},
      ctx.GetValue("S89_3", "S89Part4_320_3"));
  ctx.AssignBool(kPage, "S89Part4Row3", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row4_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_4"), ctx.GetValueStr("S89_3", "S89Part4_310a_4"), ctx.GetValueStr("S89_3", "S89Part4_310b_4")},
      ctx.GetValue("S89_3", "S89Part4_320_4"));
  ctx.AssignBool(kPage, "S89Part4Row4", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row5_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_5"), ctx.GetValueStr("S89_3", "S89Part4_310a_5"), ctx.GetValueStr("S89_3", "S89Part4_310b_5")},
      ctx.GetValue("S89_3", "S89Part4_320_5"));
  ctx.AssignBool(kPage, "S89Part4Row5", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row6_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_6"), ctx.GetValueStr("S89_3", "S89Part4_310a_6"), ctx.GetValueStr("S89_3", "S89Part4_310b_6")},
      ctx.GetValue("S89_3", "S89Part4_320_6"));
  ctx.AssignBool(kPage, "S89Part4Row6", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row7_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_7"), ctx.GetValueStr("S89_3", "S89Part4_310a_7"), ctx.GetValueStr("S89_3", "S89Part4_310b_7")},
      ctx.GetValue("S89_3", "S89Part4_320_7"));
  ctx.AssignBool(kPage, "S89Part4Row7", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row8_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_8"), ctx.GetValueStr("S89_3", "S89Part4_310a_8"), ctx.GetValueStr("S89_3", "S89Part4_310b_8")},
      ctx.GetValue("S89_3", "S89Part4_320_8"));
  ctx.AssignBool(kPage, "S89Part4Row8", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row9_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_9"), ctx.GetValueStr("S89_3", "S89Part4_310a_9"), ctx.GetValueStr("S89_3", "S89Part4_310b_9")},
      ctx.GetValue("S89_3", "S89Part4_320_9"));
  ctx.AssignBool(kPage, "S89Part4Row9", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row10_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_10"), ctx.GetValueStr("S89_3", "S89Part4_310a_10"), ctx.GetValueStr("S89_3", "S89Part4_310b_10")},
      ctx.GetValue("S89_3", "S89Part4_320_10"));
  ctx.AssignBool(kPage, "S89Part4Row10", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row11_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_11"), ctx.GetValueStr("S89_3", "S89Part4_310a_11"), ctx.GetValueStr("S89_3", "S89Part4_310b_11")},
      ctx.GetValue("S89_3", "S89Part4_320_11"));
  ctx.AssignBool(kPage, "S89Part4Row11", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row12_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_12"), ctx.GetValueStr("S89_3", "S89Part4_310a_12"), ctx.GetValueStr("S89_3", "S89Part4_310b_12")},
      ctx.GetValue("S89_3", "S89Part4_320_12"));
  ctx.AssignBool(kPage, "S89Part4Row12", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row13_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_13"), ctx.GetValueStr("S89_3", "S89Part4_310a_13"), ctx.GetValueStr("S89_3", "S89Part4_310b_13")},
      ctx.GetValue("S89_3", "S89Part4_320_13"));
  ctx.AssignBool(kPage, "S89Part4Row13", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row14_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_14"), ctx.GetValueStr("S89_3", "S89Part4_310a_14"), ctx.GetValueStr("S89_3", "S89Part4_310b_14")},
      ctx.GetValue("S89_3", "S89Part4_320_14"));
  ctx.AssignBool(kPage, "S89Part4Row14", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part4Row15_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(
      ctx, {ctx.GetValueStr("S89_3", "S89Part4_300_15"), ctx.GetValueStr("S89_3", "S89Part4_310a_15"), ctx.GetValueStr("S89_3", "S89Part4_310b_15")},
      ctx.GetValue("S89_3", "S89Part4_320_15"));
  ctx.AssignBool(kPage, "S89Part4Row15", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part5Row1_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, {ctx.GetValueStr("S89_3", "S89Part5_330_1"), ctx.GetValueStr("S89_3", "S89Part5_335_1")},
                                   ctx.GetValue("S89_3", "S89Part5_340_1"));
  ctx.AssignBool(kPage, "S89Part5Row1", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part5Row2_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, {ctx.GetValueStr("S89_3", "S89Part5_330_2"), ctx.GetValueStr("S89_3", "S89Part5_335_2")},
                                   ctx.GetValue("S89_3", "S89Part5_340_2"));
  ctx.AssignBool(kPage, "S89Part5Row2", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part5Row3_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, {ctx.GetValueStr("S89_3", "S89Part5_330_3"), ctx.GetValueStr("S89_3", "S89Part5_335_3")},
                                   ctx.GetValue("S89_3", "S89Part5_340_3"));
  ctx.AssignBool(kPage, "S89Part5Row3", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part5Row4_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, {ctx.GetValueStr("S89_3", "S89Part5_330_4"), ctx.GetValueStr("S89_3", "S89Part5_335_4")},
                                   ctx.GetValue("S89_3", "S89Part5_340_4"));
  ctx.AssignBool(kPage, "S89Part5Row4", ctx.CurrentMultiple(), complete);
}

void S89_3T22025::S89_3_S89Part5Row5_Script(ExecutionContext& ctx) {
  const bool complete = isComplete(ctx, {ctx.GetValueStr("S89_3", "S89Part5_330_5"), ctx.GetValueStr("S89_3", "S89Part5_335_5")},
                                   ctx.GetValue("S89_3", "S89Part5_340_5"));
  ctx.AssignBool(kPage, "S89Part5Row5", ctx.CurrentMultiple(), complete);
}

// Part 4 reports when a row is complete.
void S89_3T22025::S89_3_S89ReportPart4_Script(ExecutionContext& ctx) {
  ctx.AssignBool(
      kPage, "S89ReportPart4", ctx.CurrentMultiple(),
      anyOf({ctx.GetValueBool("S89_3", "S89Part4Row1"), ctx.GetValueBool("S89_3", "S89Part4Row2"), ctx.GetValueBool("S89_3", "S89Part4Row3"),
             ctx.GetValueBool("S89_3", "S89Part4Row4"), ctx.GetValueBool("S89_3", "S89Part4Row5"), ctx.GetValueBool("S89_3", "S89Part4Row6"),
             ctx.GetValueBool("S89_3", "S89Part4Row7"), ctx.GetValueBool("S89_3", "S89Part4Row8"), ctx.GetValueBool("S89_3", "S89Part4Row9"),
             ctx.GetValueBool("S89_3", "S89Part4Row10"), ctx.GetValueBool("S89_3", "S89Part4Row11"), ctx.GetValueBool("S89_3", "S89Part4Row12"),
             ctx.GetValueBool("S89_3", "S89Part4Row13"), ctx.GetValueBool("S89_3", "S89Part4Row14"), ctx.GetValueBool("S89_3", "S89Part4Row15")}));
}

void S89_3T22025::S89_3_S89ReportPart5_Script(ExecutionContext& ctx) {
  ctx.AssignBool(
      kPage, "S89ReportPart5", ctx.CurrentMultiple(),
      anyOf({ctx.GetValueBool("S89_3", "S89Part5Row1"), ctx.GetValueBool("S89_3", "S89Part5Row2"), ctx.GetValueBool("S89_3", "S89Part5Row3"),
             ctx.GetValueBool("S89_3", "S89Part5Row4"), ctx.GetValueBool("S89_3", "S89Part5Row5")}));
}

// The page prints with the schedule, or when the account has a balance.
void S89_3T22025::S89_3_Print89_3_Script(ExecutionContext& ctx) {
  const bool schedule = ctx.GetValueBool("S89_1", "Print89");
  const bool balance = ctx.notEquals(ctx.GetValue("S89_4", "S89Pg3Line430"), 0.0);
  ctx.AssignBool(kPage, "Print89_3", ctx.CurrentMultiple(), schedule || balance);
}

void S89_3T22025::S89_3_seeCalc564_Script(ExecutionContext& ctx) {
  ctx.AssignStr(kPage, "seeCalc564", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
