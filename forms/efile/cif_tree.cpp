// Declaring the CIF tables on a mapping description: the form groups in
// order, each node's property dictionary built from its row.
#include "efile/cif_tree.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace sabrenix::efile {
namespace {

// clang-format off
constexpr CifFormGroup kFormGroups[] = {
  {"BCD", &cifTreeBCD},
  {"T2_1", &cifTreeT2_1},
  {"S1", &cifTreeS1},
  {"S2", &cifTreeS2},
  {"S3", &cifTreeS3},
  {"S4", &cifTreeS4},
  {"S5", &cifTreeS5},
  {"S6", &cifTreeS6},
  {"S7", &cifTreeS7},
  {"S8", &cifTreeS8},
  {"S8Sup", &cifTreeS8Sup},
  {"S9", &cifTreeS9},
  {"S10", &cifTreeS10},
  {"S11", &cifTreeS11},
  {"S12", &cifTreeS12},
  {"S101S", &cifTreeS101S},
  {"G100", &cifTreeG100},
  {"G125", &cifTreeG125},
  {"G140", &cifTreeG140},
  {"S141", &cifTreeS141},
};
// clang-format on

constexpr std::size_t kMaxDepth = 8;

// Calls `each` with every blank-separated flag of the row.
template <class Fn>
void forEachFlag(std::string_view flags, Fn each) {
  while (!flags.empty()) {
    const std::size_t end = flags.find(' ');
    each(flags.substr(0, end));
    if (end == std::string_view::npos) break;
    flags.remove_prefix(end + 1);
  }
}

std::string valueOf(std::string_view flag) { return std::string(flag.substr(flag.find('=') + 1)); }

std::optional<zorlith::Properties> groupProperties(const CifNode& node, const std::string& selectorBase) {
  if (node.flags.empty()) return std::nullopt;
  zorlith::Properties properties;
  forEachFlag(node.flags, [&](std::string_view flag) {
    if (flag == "row") properties["GroupType"] = "LoopTableRow";
    if (flag == "pre") properties["PreScript"] = selectorBase + "PreScript:";
    if (flag == "post") properties["PostScript"] = selectorBase + "PostScript:";
    if (flag == "seq") properties["Sequenced"] = "True";
    if (flag.starts_with("jurisdiction=")) properties["Jurisdiction"] = valueOf(flag);
  });
  return properties;
}

zorlith::Properties elementProperties(const CifNode& node, const std::string& selectorBase) {
  zorlith::Properties properties;
  bool script = true;
  bool dated = false;
  std::string segment = "FieldSegment";
  forEachFlag(node.flags, [&](std::string_view flag) {
    if (flag == "form") segment = "FormSegment";
    if (flag == "user") segment = "UserSegment";
    if (flag == "seq") properties["Sequenced"] = "True";
    if (flag == "neg") properties["AllowNegatives"] = "True";
    if (flag == "mand") properties["MandatoryItem"] = "True";
    if (flag == "notmand") properties["MandatoryItem"] = "False";
    if (flag == "pre") properties["PreScript"] = selectorBase + "PreScript:";
    if (flag == "lns") properties["LineNumberScript"] = selectorBase + "LineNumberScript:";
    if (flag == "noproc") script = false;
    if (flag == "dts") {
      dated = true;
      properties["DateScript"] = selectorBase + "DateScript:";
      properties["TimeScript"] = selectorBase + "TimeScript:";
    }
    if (flag.starts_with("typedef=")) properties["TypeDef"] = valueOf(flag);
    if (flag.starts_with("literal=")) properties["LiteralValue"] = valueOf(flag);
  });
  if (script) properties["ProcessScript"] = selectorBase + "ProcessScript:";
  if (node.line != "-") properties["LineNumber"] = std::string(node.line);
  if (node.type != "-") properties["LineType"] = std::string(node.type);
  if (node.length != "-") properties["Length"] = std::string(node.length);
  // A date-time element declares no segment, type or length.
  if (!dated) properties["SegmentType"] = segment;
  return properties;
}

}  // namespace

std::span<const CifFormGroup> cifFormGroups() { return kFormGroups; }

void declareFormGroup(zorlith::MappingGroup& root, std::span<const CifNode> nodes) {
  std::array<zorlith::MappingGroup*, kMaxDepth + 1> groups{};
  std::array<std::string_view, kMaxDepth + 1> path{};
  groups[0] = &root;
  for (const CifNode& node : nodes) {
    path[node.depth] = node.name;
    std::string base = "CIF";
    for (std::size_t level = 1; level <= node.depth; ++level) {
      base += '_';
      base += path[level];
    }
    base += '_';
    zorlith::MappingGroup& parent = *groups[node.depth - 1];
    if (node.kind == CifKind::Group) {
      groups[node.depth] = &parent.addGroup(node.name, groupProperties(node, base));
    } else {
      parent.addElement(node.name, elementProperties(node, base));
    }
  }
}

}  // namespace sabrenix::efile
