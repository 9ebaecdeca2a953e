// The footer stamp the pages of the return print: which forms version, build
// and federal approval they were produced under.
#pragma once

#include <string>

#include "morvane/script/context.h"

namespace sabrenix {

/// "Version: " version "-" build " " approval number, from the system values
/// "FormsVersion", "FormsBuild" and "FederalApprovalNo".
std::string versionStampWithBuild(morvane::ExecutionContext& ctx);

}  // namespace sabrenix
