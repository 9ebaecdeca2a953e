// The CIF mapping description as the mapping class declares it: form groups
// in order, their sizes and form numbers, the naming rule of every script,
// and which named scripts exist now and which are still to come.
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "sabrenix.h"
#include "zorlith/t2_cif_data.h"

namespace cif_tree_tests {

using zorlith::MappingElement;
using zorlith::MappingGroup;

constexpr const char* kScriptKeys[] = {"ProcessScript",    "PreScript",  "PostScript",
                                       "LineNumberScript", "DateScript", "TimeScript"};

struct Tally {
  int groups = 0;
  int elements = 0;
  int groupPreScripts = 0;
  int postScripts = 0;
  int rows = 0;
  int processScripts = 0;
  int elementPreScripts = 0;
  std::vector<std::string> formLines;
};

// Visits every node below `group` with its path.
struct Visitor {
  std::function<void(const MappingGroup&, const std::string&)> onGroup;
  std::function<void(const MappingElement&, const std::string&)> onElement;
  void visit(const MappingGroup& group, const std::string& path) const {
    onGroup(group, path);
    for (const MappingGroup::Child& child : group.children()) {
      if (const auto* inner = std::get_if<std::unique_ptr<MappingGroup>>(&child)) {
        visit(**inner, path + "_" + (*inner)->name());
      } else {
        const auto& element = std::get<MappingElement>(child);
        onElement(element, path + "_" + element.name);
      }
    }
  }
};

Tally tally(const MappingGroup& formGroup) {
  Tally t;
  Visitor{[&](const MappingGroup& g, const std::string&) {
            ++t.groups;
            t.groupPreScripts += g.has("PreScript");
            t.postScripts += g.has("PostScript");
            t.rows += g.property("GroupType") == "LoopTableRow";
          },
          [&](const MappingElement& e, const std::string&) {
            ++t.elements;
            t.processScripts += e.has("ProcessScript");
            t.elementPreScripts += e.has("PreScript");
            if (e.property("SegmentType") == "FormSegment") t.formLines.emplace_back(e.property("LineNumber"));
          }}
      .visit(formGroup, formGroup.name());
  --t.groups;  // the form group itself
  return t;
}

struct Description {
  morvane::ClassRegistry registry;
  std::unique_ptr<MappingGroup> root;
  Description() {
    registerSabrenixClasses(registry);
    root = zorlith::loadDescription(registry, zorlith::kT2CifClass);
  }
  std::vector<const MappingGroup*> formGroups() const {
    std::vector<const MappingGroup*> out;
    for (const auto& child : root->children()) out.push_back(std::get<std::unique_ptr<MappingGroup>>(child).get());
    return out;
  }
};

TEST(CifTree, FormGroupsInOrderWithTheirSizesAndFormNumbers) {
  struct Row {
    const char* name;
    int elements;
    int groups;
    std::vector<std::string> formLines;
    const char* jurisdiction;
  };
  // clang-format off
  const std::vector<Row> expected = {
    {"BCD", 66, 1, {"200"}, "Federal"},   {"T2_1", 180, 15, {}, "Federal"},   {"S1", 155, 19, {"001"}, "Federal"},
    {"S2", 41, 3, {"002"}, "Federal"},    {"S3", 210, 25, {"003"}, "Federal"}, {"S4", 161, 22, {"004"}, "Federal"},
    {"S5", 201, 7, {"005"}, ""},          {"S6", 343, 56, {"006"}, "Federal"}, {"S7", 185, 25, {"007"}, "Federal"},
    {"S8", 205, 19, {"008"}, "Federal"},  {"S8Sup", 60, 15, {}, "Federal"},   {"S9", 182, 17, {"009"}, "Federal"},
    {"S10", 37, 1, {"010"}, "Federal"},   {"S11", 156, 24, {"011"}, "Federal"}, {"S12", 313, 31, {"012"}, "Federal"},
    {"S101S", 73, 1, {"101"}, "Federal"}, {"G100", 338, 15, {"100"}, "Federal"}, {"G125", 388, 8, {"125"}, "Federal"},
    {"G140", 10, 1, {"140"}, "Federal"},  {"S141", 39, 1, {"141"}, "Federal"},
  };
  // clang-format on
  const Description d;
  ASSERT_NE(d.root, nullptr);
  const auto groups = d.formGroups();
  ASSERT_EQ(groups.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(groups[i]->name(), expected[i].name);
    const Tally t = tally(*groups[i]);
    EXPECT_EQ(t.elements, expected[i].elements);
    EXPECT_EQ(t.groups, expected[i].groups);
    EXPECT_EQ(t.formLines, expected[i].formLines);
    EXPECT_EQ(groups[i]->property("Jurisdiction"), expected[i].jurisdiction);
  }
}

// The return header, the jacket and schedules 1 to 12 as their scripts count them.
TEST(CifTree, HeaderJacketAndSchedulesOneToTwelveTotals) {
  const Description d;
  Tally total;
  for (const MappingGroup* group : d.formGroups()) {
    if (group->name() == "S101S") break;
    const Tally t = tally(*group);
    total.groups += t.groups + 1;
    total.elements += t.elements;
    total.groupPreScripts += t.groupPreScripts;
    total.postScripts += t.postScripts;
    total.rows += t.rows;
    total.processScripts += t.processScripts;
    total.elementPreScripts += t.elementPreScripts;
  }
  EXPECT_EQ(total.groups, 295);
  EXPECT_EQ(total.elements, 2495);
  EXPECT_EQ(total.groupPreScripts, 162);
  EXPECT_EQ(total.postScripts, 15);
  EXPECT_EQ(total.rows, 206);
  EXPECT_EQ(total.processScripts, 2488);
  EXPECT_EQ(total.elementPreScripts, 6);
}

// Paths are unique and every script property is "CIF_" + path + "_" + key + ":".
TEST(CifTree, ScriptsAreNamedByPath) {
  const Description d;
  std::set<std::string> paths;
  auto check = [&](const auto& node, const std::string& path) {
    EXPECT_TRUE(paths.insert(path).second) << "repeated path " << path;
    for (const char* key : kScriptKeys) {
      if (node.has(key)) {
        EXPECT_EQ(node.property(key), "CIF_" + path + "_" + key + ":");
      }
    }
  };
  for (const MappingGroup* group : d.formGroups()) {
    Visitor{[&](const MappingGroup& g, const std::string& p) { check(g, p); },
            [&](const MappingElement& e, const std::string& p) { check(e, p); }}
        .visit(*group, group->name());
  }
}

// The form groups whose scripts are built, with their number of scripts.
const std::map<std::string, int, std::less<>> kBuiltFormGroups = {
    {"BCD", 73},
    {"T2_1", 180},
    {"S1", 173},
    {"S2", 42},
    {"S3", 232},
    {"S4", 180},
    {"S5", 201},
    {"S6", 354},
    {"S7", 208},
    {"S8", 225},
    {"S8Sup", 77},
    {"S9", 199},
    {"S10", 39},
    {"S11", 180},
    {"S12", 314},
    {"S101S", 74},
    {"G100", 346},
    {"G125", 391},
    {"G140", 11},
    {"S141", 40},
};

// Every named script of the built form groups exists; the others belong to
// schedules whose scripts come later and are reported as pending.
TEST(CifTree, NamedScriptsResolveOrArePending) {
  const Description d;
  const morvane::ClassEntry* mapping = d.registry.find(zorlith::kT2CifClass);
  ASSERT_NE(mapping, nullptr);
  std::map<std::string, int> pendingByFormGroup;
  int resolved = 0;
  for (const MappingGroup* group : d.formGroups()) {
    const bool built = kBuiltFormGroups.contains(group->name());
    auto check = [&](const auto& node, const std::string& path) {
      for (const char* key : kScriptKeys) {
        if (!node.has(key)) continue;
        if (mapping->script(node.property(key)) != nullptr) {
          ++resolved;
        } else {
          EXPECT_FALSE(built) << "missing " << node.property(key) << " at " << path;
          ++pendingByFormGroup[group->name()];
        }
      }
    };
    Visitor{[&](const MappingGroup& g, const std::string& p) { check(g, p); },
            [&](const MappingElement& e, const std::string& p) { check(e, p); }}
        .visit(*group, group->name());
  }
  int expected = 0;
  for (const auto& [formGroup, scripts] : kBuiltFormGroups) expected += scripts;
  EXPECT_EQ(resolved, expected);
  // Every script of the class is named by the description, and nothing else is on it.
  EXPECT_EQ(mapping->size(), static_cast<std::size_t>(resolved) + 1);
  for (const auto& [formGroup, count] : pendingByFormGroup) {
    std::cout << "pending: " << formGroup << " " << count << " scripts\n";
  }
}

TEST(CifTree, PropertiesOfParticularNodes) {
  const Description d;
  std::map<std::string, const MappingElement*> elements;
  std::map<std::string, const MappingGroup*> groups;
  for (const MappingGroup* group : d.formGroups()) {
    Visitor{[&](const MappingGroup& g, const std::string& p) { groups[p] = &g; },
            [&](const MappingElement& e, const std::string& p) { elements[p] = &e; }}
        .visit(*group, group->name());
  }
  // A date-time element: date and time scripts, no type, length, segment or value script.
  const zorlith::Properties fyStart = {{"DateScript", "CIF_BCD_BCD_BCD_33_DateScript:"},
                                       {"TimeScript", "CIF_BCD_BCD_BCD_33_TimeScript:"},
                                       {"TypeDef", "FYStart"},
                                       {"LineNumber", "060"}};
  EXPECT_EQ(elements.at("BCD_BCD_BCD_33")->properties, fyStart);
  const zorlith::Properties literal = {{"LineNumber", "STC*55*1"},
                                       {"LineType", "Integral"},
                                       {"Length", "0"},
                                       {"SegmentType", "FieldSegment"},
                                       {"LiteralValue", "1"}};
  EXPECT_EQ(elements.at("T2_1_T2_8_T2_8_1")->properties, literal);
  const MappingElement& line300 = *elements.at("T2_1_T2_3_T2_3_54");
  EXPECT_EQ(line300.property("AllowNegatives"), "True");
  EXPECT_EQ(line300.property("MandatoryItem"), "True");
  EXPECT_EQ(elements.at("T2_1_T2_4_T2SPINKM_T2SPINKM1_T2Line495rep_1")->property("Sequenced"), "True");
  // Plain groups declare no properties; only the first business-limit row has a condition.
  EXPECT_FALSE(groups.at("T2_1_T2_2")->hasProperties());
  EXPECT_EQ(groups.at("T2_1_T2_4_T2SPINKM_T2SPINKM1")->property("GroupType"), "LoopTableRow");
  EXPECT_TRUE(groups.at("T2_1_T2_4_T2SPINKM_T2SPINKM1")->has("PreScript"));
  EXPECT_FALSE(groups.at("T2_1_T2_4_T2SPINKM_T2SPINKM2")->has("PreScript"));
  EXPECT_EQ(groups.at("S3_S3A_DRTY_DRTY5")->property("Sequenced"), "True");
  // A GIFI notes line.
  EXPECT_EQ(elements.at("T2_1_Amend_L996")->property("LineType"), "GIFINotes");
  EXPECT_EQ(elements.at("T2_1_Amend_L996")->property("Length"), "78");
}

}  // namespace cif_tree_tests
