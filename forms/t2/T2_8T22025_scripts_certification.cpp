// Field scripts of the certification box of T2 page 8, copies of the
// identification form's answers, and the page's print flag and footer.
#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"
#include "t2/T2_8T22025.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using std::string;

// --- Authorized signing officer: answered on the identification form.

// Line 950: last name.
void T2_8T22025::T2_8_sanCalc66_Script(ExecutionContext& ctx) {
  const string lastName = ctx.GetValueStr("ID", "Line950");
  ctx.AssignStr("T2_8", "sanCalc66", ctx.CurrentMultiple(), lastName);
}

// Line 951: first name.
void T2_8T22025::T2_8_sanCalc67_Script(ExecutionContext& ctx) {
  const string firstName = ctx.GetValueStr("ID", "Line951");
  ctx.AssignStr("T2_8", "sanCalc67", ctx.CurrentMultiple(), firstName);
}

// Line 954: position, office or rank.
void T2_8T22025::T2_8_sanCalc68_Script(ExecutionContext& ctx) {
  const string position = ctx.GetValueStr("ID", "Line954");
  ctx.AssignStr("T2_8", "sanCalc68", ctx.CurrentMultiple(), position);
}

// Line 955: date of signing, kept as a date value.
void T2_8T22025::T2_8_sanCalc107_Script(ExecutionContext& ctx) {
  const Decimal signingDate = ctx.GetValue("ID", "Line955");
  ctx.Assign("T2_8", "sanCalc107", ctx.CurrentMultiple(), signingDate);
}

// Line 956: the signing officer's telephone number.
void T2_8T22025::T2_8_sanCalc70_Script(ExecutionContext& ctx) {
  const string telephone = ctx.GetValueStr("ID", "Line956");
  ctx.AssignStr("T2_8", "sanCalc70", ctx.CurrentMultiple(), telephone);
}

// --- Contact person.

// Line 957 "1 Yes": the contact person is the signing officer.
void T2_8T22025::T2_8_sanCheck8_Script(ExecutionContext& ctx) {
  const bool sameAsOfficer = ctx.GetValueBool("ID", "Line957");
  ctx.AssignBool("T2_8", "sanCheck8", ctx.CurrentMultiple(), sameAsOfficer);
}

// Line 957 "2 No".
void T2_8T22025::T2_8_sanCheck9_Script(ExecutionContext& ctx) {
  const bool otherPerson = ctx.GetValueBool("ID", "T2_8_48");
  ctx.AssignBool("T2_8", "sanCheck9", ctx.CurrentMultiple(), otherPerson);
}

// Line 958: name of the other authorized person.
void T2_8T22025::T2_8_sanCalc71_Script(ExecutionContext& ctx) {
  const string otherName = ctx.GetValueStr("ID", "Line958");
  ctx.AssignStr("T2_8", "sanCalc71", ctx.CurrentMultiple(), otherName);
}

// Line 959: the other authorized person's telephone number.
void T2_8T22025::T2_8_sanCalc69_Script(ExecutionContext& ctx) {
  const string telephone = ctx.GetValueStr("ID", "Line959");
  ctx.AssignStr("T2_8", "sanCalc69", ctx.CurrentMultiple(), telephone);
}

// --- Language of correspondence, line 990.

// "1 English".
void T2_8T22025::T2_8_Line990_Script(ExecutionContext& ctx) {
  const bool english = ctx.GetValueBool("ID", "seeRadio1");
  ctx.AssignBool("T2_8", "Line990", ctx.CurrentMultiple(), english);
}

// "2 French"; other forms read it to learn whether French was chosen.
void T2_8T22025::T2_8_Tongue_Script(ExecutionContext& ctx) {
  const bool french = ctx.GetValueBool("ID", "seeRadio2");
  ctx.AssignBool("T2_8", "Tongue", ctx.CurrentMultiple(), french);
}

// --- Print flag and footer.

// The page prints with T2 page 1, which always prints.
void T2_8T22025::T2_8_T2_8_53_Script(ExecutionContext& ctx) {
  const Decimal printT2Pages = ctx.GetValue("T2_1", "PrintT200");
  ctx.Assign("T2_8", "T2_8_53", ctx.CurrentMultiple(), printT2Pages);
}

// Footer: "Version: " version "-" build, a blank, the approval number.
void T2_8T22025::T2_8_T2_8_54_Script(ExecutionContext& ctx) {
  ctx.AssignStr("T2_8", "T2_8_54", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

}  // namespace sabrenix
