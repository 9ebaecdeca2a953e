// The first valid copy of the income statement, for the pages that put the
// return's slip and donation amounts on one operation only.
#include "gifi/first_valid_statement_scripts.h"

namespace sabrenix::gifi {

// Both tests are made on every run: the copy must be valid, and its entry must
// open the list of valid copies that the income statement keeps.
bool isFirstValidStatement(morvane::ExecutionContext& ctx) {
  const int copy = ctx.CurrentMultiple();
  const bool valid = ctx.ValidateG125(copy);
  const int position = ctx.IndexFromInstanceString(ctx.GetValueStr("G125", "G125ValidInstStr"), copy);
  return valid && position == 0;
}

}  // namespace sabrenix::gifi
