// Scripts of the check boxes of T2 page 1: each box copies its own answer of
// the identification form, so the form alone decides which box of a pair is ticked.
#include "morvane/script/context.h"
#include "t2/T2_1T22025.h"

namespace sabrenix {

using morvane::ExecutionContext;

// Line 010, "1 Yes": Has this address changed since the last time the CRA was notified? (head office)
void T2_1T22025::T2_1_sanCheck6_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "AddressChanged");
  ctx.AssignBool("T2_1", "sanCheck6", ctx.CurrentMultiple(), answer);
}

// Line 010, "2 No": Has this address changed since the last time the CRA was notified? (head office)
void T2_1T22025::T2_1_sanCheck7_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_9");
  ctx.AssignBool("T2_1", "sanCheck7", ctx.CurrentMultiple(), answer);
}

// Line 020, "1 Yes": Has the mailing address changed since the last time the CRA was notified?
void T2_1T22025::T2_1_sanRadio30_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line020");
  ctx.AssignBool("T2_1", "sanRadio30", ctx.CurrentMultiple(), answer);
}

// Line 020, "2 No": Has the mailing address changed since the last time the CRA was notified?
void T2_1T22025::T2_1_sanRadio29_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_21");
  ctx.AssignBool("T2_1", "sanRadio29", ctx.CurrentMultiple(), answer);
}

// Line 030, "1 Yes": Has the location of books and records changed since the last time the CRA was notified?
void T2_1T22025::T2_1_sanRadio32_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line030");
  ctx.AssignBool("T2_1", "sanRadio32", ctx.CurrentMultiple(), answer);
}

// Line 030, "2 No": Has the location of books and records changed since the last time the CRA was notified?
void T2_1T22025::T2_1_sanRadio31_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_39");
  ctx.AssignBool("T2_1", "sanRadio31", ctx.CurrentMultiple(), answer);
}

// Line 063, "1 Yes": Has there been an acquisition of control resulting in the application of subsection 249(4)?
void T2_1T22025::T2_1_sanRadio2_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "ControlChanged");
  ctx.AssignBool("T2_1", "sanRadio2", ctx.CurrentMultiple(), answer);
}

// Line 063, "2 No": Has there been an acquisition of control resulting in the application of subsection 249(4)?
void T2_1T22025::T2_1_sanRadio1_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_11");
  ctx.AssignBool("T2_1", "sanRadio1", ctx.CurrentMultiple(), answer);
}

// Line 066, "1 Yes": Is the date on line 061 a deemed tax year-end according to subsection 249(3.1)?
void T2_1T22025::T2_1_sanRadio6_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line066");
  ctx.AssignBool("T2_1", "sanRadio6", ctx.CurrentMultiple(), answer);
}

// Line 066, "2 No": Is the date on line 061 a deemed tax year-end according to subsection 249(3.1)?
void T2_1T22025::T2_1_sanRadio5_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_17");
  ctx.AssignBool("T2_1", "sanRadio5", ctx.CurrentMultiple(), answer);
}

// Line 067, "1 Yes": Is the corporation a professional corporation that is a member of a partnership?
void T2_1T22025::T2_1_sanRadio8_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line067");
  ctx.AssignBool("T2_1", "sanRadio8", ctx.CurrentMultiple(), answer);
}

// Line 067, "2 No": Is the corporation a professional corporation that is a member of a partnership?
void T2_1T22025::T2_1_sanRadio7_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_19");
  ctx.AssignBool("T2_1", "sanRadio7", ctx.CurrentMultiple(), answer);
}

// Line 070, "1 Yes": Is this the first year of filing after incorporation?
void T2_1T22025::T2_1_sanRadio10_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line070");
  ctx.AssignBool("T2_1", "sanRadio10", ctx.CurrentMultiple(), answer);
}

// Line 070, "2 No": Is this the first year of filing after incorporation?
void T2_1T22025::T2_1_sanRadio9_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_23");
  ctx.AssignBool("T2_1", "sanRadio9", ctx.CurrentMultiple(), answer);
}

// Line 071, "1 Yes": Is this the first year of filing after amalgamation?
void T2_1T22025::T2_1_sanRadio12_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line071");
  ctx.AssignBool("T2_1", "sanRadio12", ctx.CurrentMultiple(), answer);
}

// Line 071, "2 No": Is this the first year of filing after amalgamation?
void T2_1T22025::T2_1_sanRadio11_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_26");
  ctx.AssignBool("T2_1", "sanRadio11", ctx.CurrentMultiple(), answer);
}

// Line 072, "1 Yes": Has there been a wind-up of a subsidiary under section 88 during the current tax year?
void T2_1T22025::T2_1_sanRadio15_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line072");
  ctx.AssignBool("T2_1", "sanRadio15", ctx.CurrentMultiple(), answer);
}

// Line 072, "2 No": Has there been a wind-up of a subsidiary under section 88 during the current tax year?
void T2_1T22025::T2_1_sanRadio16_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_33");
  ctx.AssignBool("T2_1", "sanRadio16", ctx.CurrentMultiple(), answer);
}

// Line 076, "1 Yes": Is this the final tax year prior to amalgamation?
void T2_1T22025::T2_1_sanRadio13_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "FinalYear");
  ctx.AssignBool("T2_1", "sanRadio13", ctx.CurrentMultiple(), answer);
}

// Line 076, "2 No": Is this the final tax year prior to amalgamation?
void T2_1T22025::T2_1_sanRadio14_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_37");
  ctx.AssignBool("T2_1", "sanRadio14", ctx.CurrentMultiple(), answer);
}

// Line 078, "1 Yes": Is this the final return up to dissolution?
void T2_1T22025::T2_1_sanRadio18_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "FinalReturn");
  ctx.AssignBool("T2_1", "sanRadio18", ctx.CurrentMultiple(), answer);
}

// Line 078, "2 No": Is this the final return up to dissolution?
void T2_1T22025::T2_1_sanRadio17_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_41");
  ctx.AssignBool("T2_1", "sanRadio17", ctx.CurrentMultiple(), answer);
}

// Line 080, "1 Yes": Is the corporation a resident of Canada?
void T2_1T22025::T2_1_sanRadio20_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Canadian");
  ctx.AssignBool("T2_1", "sanRadio20", ctx.CurrentMultiple(), answer);
}

// Line 080, "2 No": Is the corporation a resident of Canada?
void T2_1T22025::T2_1_sanRadio19_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Nonresident");
  ctx.AssignBool("T2_1", "sanRadio19", ctx.CurrentMultiple(), answer);
}

// Line 082, "1 Yes": Is the non-resident corporation claiming an exemption under an income tax treaty?
void T2_1T22025::T2_1_sanRadio22_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Line82");
  ctx.AssignBool("T2_1", "sanRadio22", ctx.CurrentMultiple(), answer);
}

// Line 082, "2 No": Is the non-resident corporation claiming an exemption under an income tax treaty?
void T2_1T22025::T2_1_sanRadio21_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_55");
  ctx.AssignBool("T2_1", "sanRadio21", ctx.CurrentMultiple(), answer);
}

// --- Line 040, type of corporation at the end of the tax year.

// Line 040, box 1, Canadian-controlled private corporation.
void T2_1T22025::T2_1_sanRadio33_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "CCPC");
  ctx.AssignBool("T2_1", "sanRadio33", ctx.CurrentMultiple(), answer);
}

// Line 040, box 2, other private corporation.
void T2_1T22025::T2_1_sanRadio34_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_56");
  ctx.AssignBool("T2_1", "sanRadio34", ctx.CurrentMultiple(), answer);
}

// Line 040, box 3, public corporation.
void T2_1T22025::T2_1_sanRadio35_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_58");
  ctx.AssignBool("T2_1", "sanRadio35", ctx.CurrentMultiple(), answer);
}

// Line 040, box 4, corporation controlled by a public corporation.
void T2_1T22025::T2_1_sanRadio36_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_53");
  ctx.AssignBool("T2_1", "sanRadio36", ctx.CurrentMultiple(), answer);
}

// Line 040, box 5, other.
void T2_1T22025::T2_1_sanRadio37_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "T2_1_57");
  ctx.AssignBool("T2_1", "sanRadio37", ctx.CurrentMultiple(), answer);
}

// --- Line 085, exemption from tax under section 149.

// Line 085, box 1, exempt under 149(1)(e) or (l).
void T2_1T22025::T2_1_sanRadio23_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Exempt1491e");
  ctx.AssignBool("T2_1", "sanRadio23", ctx.CurrentMultiple(), answer);
}

// Line 085, box 2, exempt under 149(1)(j).
void T2_1T22025::T2_1_sanRadio24_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Exempt1491j");
  ctx.AssignBool("T2_1", "sanRadio24", ctx.CurrentMultiple(), answer);
}

// Line 085, box 4, exempt under other paragraphs of section 149.
void T2_1T22025::T2_1_sanRadio26_Script(ExecutionContext& ctx) {
  const bool answer = ctx.GetValueBool("ID", "Exempt149Other");
  ctx.AssignBool("T2_1", "sanRadio26", ctx.CurrentMultiple(), answer);
}

}  // namespace sabrenix
