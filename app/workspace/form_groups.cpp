// Reads the form groups through the groups class of the forms library,
// found by name in the class registry.
#include "workspace/form_groups.h"

#include <QDebug>
#include <map>

#include "morvane/document/tables.h"
#include "morvane/registry/registry.h"
#include "morvane/registry/service_container.h"

namespace orvanta {
namespace {

// The operation "loadGroups::" of the groups class: group id -> group, and
// form id -> its group's id.
using FormGroupsById = std::map<std::string, morvane::FormGroup, std::less<>>;
using GroupIdByForm = std::map<std::string, std::string, std::less<>>;
using LoadGroupsFn = void (*)(FormGroupsById&, GroupIdByForm&);

}  // namespace

std::vector<std::string> FormGroups::otherGroupMembers(const morvane::ClassRegistry& registry,
                                                       std::string_view formId) {
  const morvane::ClassEntry* groupsClass = registry.find(morvane::ServiceContainer::formatClassNameForYear("Groups"));
  const LoadGroupsFn loadGroups = groupsClass ? groupsClass->operation<LoadGroupsFn>("loadGroups::") : nullptr;
  if (loadGroups == nullptr) {
    qWarning() << "The forms library offers no form groups: a form is removed alone.";
    return {};
  }
  FormGroupsById groups;
  GroupIdByForm groupOfForm;
  loadGroups(groups, groupOfForm);
  const auto group = groupOfForm.find(formId);
  if (group == groupOfForm.end()) return {};
  std::vector<std::string> others;
  for (const std::string& member : groups[group->second].memberForms) {
    if (member != formId) others.push_back(member);
  }
  return others;
}

}  // namespace orvanta
