// Scripts of the notes page "Notes": the page number of each copy, the version
// stamp and the print flag.
#include "frame/pages/NotesT22025.h"

#include <string>

#include "frame/version_stamp.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;

// Page number: one more than the copy before (the first copy is page 1).
void NotesT22025::Notes_NotesPage_Script(ExecutionContext& ctx) {
  const Decimal previousPage = ctx.GetPrevious("Notes", "NotesPage");
  ctx.Assign("Notes", "NotesPage", ctx.CurrentMultiple(), ctx.add(previousPage, 1.0));
}

// Version stamp: "Version: <forms version>-<build> <federal approval number>".
void NotesT22025::Notes_Notes_204_Script(ExecutionContext& ctx) {
  ctx.AssignStr("Notes", "Notes_204", ctx.CurrentMultiple(), versionStampWithBuild(ctx));
}

// A copy prints when its notes text is not empty; blanks alone count as text.
void NotesT22025::Notes_Notes_PrintSelector_Script(ExecutionContext& ctx) {
  const std::string notes = ctx.GetValueStr("Notes", "gifiNotes");
  ctx.AssignBool("Notes", "Notes_PrintSelector", ctx.CurrentMultiple(), ctx.Length(notes) > 0);
}

}  // namespace sabrenix
