// The form groups of the tax year, as the forms library files them: forms
// that leave a return together.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {
class ClassRegistry;
}

namespace orvanta {

class FormGroups {
 public:
  /// The other member forms of the group of `formId`, in the group's order;
  /// empty for a form of no group, or when the registry holds no groups
  /// class (which is logged).
  static std::vector<std::string> otherGroupMembers(const morvane::ClassRegistry& registry, std::string_view formId);
};

}  // namespace orvanta
