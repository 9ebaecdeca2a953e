// The footer stamp of the return's pages.
#include "frame/version_stamp.h"

namespace sabrenix {

std::string versionStampWithBuild(morvane::ExecutionContext& ctx) {
  const std::string version = ctx.GetSystemText("FormsVersion");
  const std::string build = ctx.GetSystemText("FormsBuild");
  const std::string approval = ctx.GetSystemText("FederalApprovalNo");
  const std::string versionAndBuild = ctx.Concatenate({"Version: ", version, "-", build});
  return ctx.Concatenate({versionAndBuild, " ", approval});
}

}  // namespace sabrenix
