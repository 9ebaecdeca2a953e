// The process-wide service registry of the application.
#include "common/shell_services.h"

namespace orvanta {

ShellServices& ShellServices::container() {
  static ShellServices instance;
  return instance;
}

void ShellServices::addService(const QString& name, MainUI* service) { services_[name] = service; }

MainUI* ShellServices::service(const QString& name) const {
  const auto found = services_.find(name);
  return found == services_.end() ? nullptr : found->second;
}

}  // namespace orvanta
