// The CIF mapping tables as literal rows: one row per group or element of a
// form group, in declaration order, and the declaration that turns them into
// the mapping description's groups, elements and property dictionaries.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "zorlith/mapping_description.h"

namespace sabrenix::efile {

enum class CifKind : std::uint8_t { Group, Element };
inline constexpr CifKind G = CifKind::Group;
inline constexpr CifKind E = CifKind::Element;

/// One node. `depth` is 1 for the form group, and each child one deeper
/// than its group. An element's `line` is its LineNumber ("-" for one whose
/// line a LineNumberScript gives), `type` and `length` its LineType and
/// Length ("-" when it declares none). `flags`, blank-separated:
///   elements: form (FormSegment), user (UserSegment), seq (Sequenced),
///     neg (AllowNegatives), mand / notmand (MandatoryItem True / False),
///     pre (PreScript), lns (LineNumberScript), dts (DateScript and
///     TimeScript), typedef=X, literal=X (LiteralValue), noproc (no
///     ProcessScript);
///   groups: row (GroupType LoopTableRow), pre, post (PostScript), seq,
///     jurisdiction=X; a group without flags declares no properties.
struct CifNode {
  std::uint8_t depth;
  CifKind kind;
  std::string_view name;
  std::string_view line;
  std::string_view type;
  std::string_view length;
  std::string_view flags;
};

struct CifFormGroup {
  std::string_view name;
  std::span<const CifNode> (*nodes)();
};

/// The form groups the description declares, in declaration order.
std::span<const CifFormGroup> cifFormGroups();

/// Declares one form group's rows on the root: groups by addGroup, elements
/// by addElement, scripts named "CIF_" + path + "_" + kind + ":".
void declareFormGroup(zorlith::MappingGroup& root, std::span<const CifNode> nodes);

std::span<const CifNode> cifTreeBCD();
std::span<const CifNode> cifTreeT2_1();
std::span<const CifNode> cifTreeS1();
std::span<const CifNode> cifTreeS2();
std::span<const CifNode> cifTreeS3();
std::span<const CifNode> cifTreeS4();
std::span<const CifNode> cifTreeS5();
std::span<const CifNode> cifTreeS6();
std::span<const CifNode> cifTreeS7();
std::span<const CifNode> cifTreeS8();
std::span<const CifNode> cifTreeS8Sup();
std::span<const CifNode> cifTreeS9();
std::span<const CifNode> cifTreeS10();
std::span<const CifNode> cifTreeS11();
std::span<const CifNode> cifTreeS12();
std::span<const CifNode> cifTreeS101S();
std::span<const CifNode> cifTreeG100();
std::span<const CifNode> cifTreeG125();
std::span<const CifNode> cifTreeG140();
std::span<const CifNode> cifTreeS141();

}  // namespace sabrenix::efile
