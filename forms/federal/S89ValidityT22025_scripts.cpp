// Scripts of Schedule 89's filing status: the three conditions on page 1's
// answers and the status they give.
#include "federal/S89ValidityT22025.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::ExecutionContext;

// A balance verification request without its balance date.
void S89ValidityT22025::S89Validity_S89Field003Empty_Script(ExecutionContext& ctx) {
  const bool verification = ctx.GetValueBool("S89a_1", "S89_004Yes");
  const bool noDate = verification && ctx.equals(ctx.GetValue("S89a_1", "S89_003"), 0.0);
  ctx.AssignBool("S89Validity", "S89Field003Empty", ctx.CurrentMultiple(), noDate);
}

// "Is this a balance verification request?" unanswered.
void S89ValidityT22025::S89Validity_S89Field004Empty_Script(ExecutionContext& ctx) {
  const bool answered = ctx.GetValueBool("S89a_1", "S89_004Yes") || ctx.GetValueBool("S89a_1", "S89_004No");
  ctx.AssignBool("S89Validity", "S89Field004Empty", ctx.CurrentMultiple(), !answered);
}

// The subsection 89(1) question unanswered on a verification request.
void S89ValidityT22025::S89Validity_S89Field005Empty_Script(ExecutionContext& ctx) {
  const bool verification = ctx.GetValueBool("S89a_1", "S89_004Yes");
  const bool answered = ctx.GetValueBool("S89a_1", "S89_005Yes") || ctx.GetValueBool("S89a_1", "S89_005No");
  ctx.AssignBool("S89Validity", "S89Field005Empty", ctx.CurrentMultiple(), verification && !answered);
}

void S89ValidityT22025::S89Validity_S89FileInvalid_Script(ExecutionContext& ctx) {
  const bool invalid = ctx.GetValueBool("S89Validity", "S89Field003Empty") || ctx.GetValueBool("S89Validity", "S89Field004Empty") ||
                       ctx.GetValueBool("S89Validity", "S89Field005Empty");
  ctx.AssignBool("S89Validity", "S89FileInvalid", ctx.CurrentMultiple(), invalid);
}

void S89ValidityT22025::S89Validity_S89FileValid_Script(ExecutionContext& ctx) {
  ctx.AssignBool("S89Validity", "S89FileValid", ctx.CurrentMultiple(), !ctx.GetValueBool("S89Validity", "S89FileInvalid"));
}

}  // namespace sabrenix
