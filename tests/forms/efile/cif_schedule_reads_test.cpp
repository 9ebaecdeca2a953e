// Every script of the schedule and GIFI form groups, run on a return that
// holds those forms: each field it reads is an element of its page, so a
// misspelt name cannot file 0 or a blank text unnoticed.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "cif_schedule_fixture.h"
#include "morvane/script/context.h"

namespace cif_schedule_reads_tests {

using sabrenix::cif_testing::CifReturn;
using zorlith::MappingElement;
using zorlith::MappingGroup;

constexpr const char* kScriptKeys[] = {"ProcessScript", "PreScript", "PostScript", "LineNumberScript"};

// Runs every script named below `group` with `run`.
void forEachScript(const MappingGroup& group, const std::function<void(std::string_view)>& run) {
  for (const char* key : kScriptKeys) {
    if (group.has(key)) run(group.property(key));
  }
  for (const MappingGroup::Child& child : group.children()) {
    if (const auto* inner = std::get_if<std::unique_ptr<MappingGroup>>(&child)) {
      forEachScript(**inner, run);
    } else {
      const auto& element = std::get<MappingElement>(child);
      for (const char* key : kScriptKeys) {
        if (element.has(key)) run(element.property(key));
      }
    }
  }
}

TEST(CifScheduleReads, EveryScriptReadsFieldsItsPageDescribes) {
  CifReturn r;
  sabrenix::cif_schedule_testing::loadSchedules(r);
  const std::set<std::string> formGroups = {"S7",    "S8",   "S8Sup", "S9",   "S10", "S11",
                                              "S12",   "G100", "G125",  "G140", "S101S", "S141"};
  const std::unique_ptr<MappingGroup> root = zorlith::loadDescription(r.registry, zorlith::kT2CifClass);
  const morvane::ClassEntry* mapping = r.registry.find(zorlith::kT2CifClass);
  ASSERT_NE(mapping, nullptr);
  morvane::Tracer tracer(true);
  r.calc->services().tracer = &tracer;
  int ran = 0;
  for (const auto& child : root->children()) {
    const MappingGroup& formGroup = *std::get<std::unique_ptr<MappingGroup>>(child);
    if (!formGroups.contains(formGroup.name())) continue;
    forEachScript(formGroup, [&](std::string_view selector) {
      const morvane::ScriptFn fn = mapping->script(selector);
      ASSERT_NE(fn, nullptr) << selector;
      morvane::runScript(r.calc->services(), {.copy = 0}, fn);
      ++ran;
    });
  }
  r.calc->services().tracer = nullptr;
  EXPECT_GT(ran, 0);
  for (const morvane::TracedRead& read : tracer.reads()) {
    if (r.registry.pageBuilder(read.page) == nullptr) continue;  // a page not built reads blank by design
    const morvane::PageInstance* page = r.doc.findPage(read.page);
    ASSERT_NE(page, nullptr) << read.page;
    EXPECT_NE(page->description()->find(read.field), nullptr) << read.page << "." << read.field;
  }
}

}  // namespace cif_schedule_reads_tests
