// The 13 form groups of the tax year, filed for the engine's groups service.
#include "frame/tables/GroupsT22025.h"

#include <array>
#include <string_view>
#include <vector>

#include "morvane/script/genhelper.h"

namespace sabrenix {
namespace {

constexpr std::size_t kMostMembers = 8;

struct GroupRow {
  std::string_view id;
  std::array<std::string_view, kMostMembers> members;  // in order; "" after the last
};

// Members are form ids of the catalogue, not page ids ("S89a" and "S89" are
// forms whose pages carry other ids). "S552", "S552_2", "AT176" and "AT176_2"
// are in no catalogue of the year: their groups act only if such a form is
// in a return.
// clang-format off
constexpr GroupRow kGroups[] = {
  { "G1",  { "S552",  "S552_2" } },
  { "G2",  { "S7",    "S7_2",        "S7_3",        "S7_4" } },
  { "G4",  { "T661",  "T661_2",      "T661_4",      "T661_429WS",  "T661_513WS" } },
  { "G5",  { "S21",   "S21_3" } },
  { "G6",  { "S8",    "S8Workchart" } },
  { "G7",  { "S23",   "AssociateWorkchart" } },
  { "G8",  { "S566",  "S566_4",      "S566_5",      "S566_6" } },
  { "G9",  { "S568",  "S568_2" } },
  { "G10", { "AT2",   "AT2_2" } },
  { "G11", { "AT176", "AT176_2" } },
  { "G12", { "S381",  "S381_2" } },
  { "G13", { "T1135", "T1135_Part1", "T1135_Part2", "T1135_Part3", "T1135_Part4", "T1135_Part5", "T1135_Part6", "T1135_Part7" } },
  { "G14", { "S89a",  "S89",         "S89_2" } },
};
// clang-format on

}  // namespace

void GroupsT22025::loadGroups(FormGroupsById& groups, GroupIdByForm& groupOfForm) {
  for (const GroupRow& row : kGroups) {
    std::vector<std::string> members;
    for (std::string_view form : row.members) {
      if (form.empty()) break;
      groupOfForm[std::string(form)] = std::string(row.id);
      members.emplace_back(form);
    }
    groups[std::string(row.id)] = morvane::GenHelper::initGroup(row.id, "", std::move(members));
  }
}

}  // namespace sabrenix
