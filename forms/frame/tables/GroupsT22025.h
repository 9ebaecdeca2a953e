// The form groups: forms of the catalogue that belong together (a schedule and
// its continuation pages or workchart) and leave a return together.
#pragma once

#include <map>
#include <string>

#include "morvane/document/tables.h"

namespace sabrenix {

/// Group id -> group.
using FormGroupsById = std::map<std::string, morvane::FormGroup, std::less<>>;
/// Form id -> the id of its group.
using GroupIdByForm = std::map<std::string, std::string, std::less<>>;

struct GroupsT22025 {
  /// Files the library's 13 groups ("G1" to "G14"; there is no "G3"): each
  /// group under its id in `groups`, each member form under its group's id in
  /// `groupOfForm`, replacing what those keys held; other keys stay.
  static void loadGroups(FormGroupsById& groups, GroupIdByForm& groupOfForm);
};

}  // namespace sabrenix
