// Checks that every page test makes of a built page.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "morvane/document/page.h"
#include "morvane/registry/registry.h"
#include "morvane/script/declared_copy.h"

namespace morvane::testing {

/// Every scripted element of `page` is bound under "<page>_<element>_Script:"
/// with its function (a declared copy is bound to the one copy script); no
/// selector is bound twice; the page's class answers its builder by page id.
/// Returns the number of scripted elements.
inline std::size_t expectScriptsFoundBySelector(const ClassRegistry& registry, const Page& page) {
  EXPECT_NE(registry.pageBuilder(page.id()), nullptr);
  std::set<std::string> bound;
  for (int index : page.scriptedElements()) {
    const Element& element = page.elements()[static_cast<std::size_t>(index)];
    const std::string& selector = element.script().name;
    SCOPED_TRACE(selector);
    EXPECT_EQ(selector, page.id() + "_" + element.name() + "_Script:");
    EXPECT_NE(element.script().fn, nullptr);
    // A declared copy runs the one copy script; every other element its own.
    EXPECT_EQ(element.script().fn == &copyDeclaredSource, !element.copySource().empty());
    EXPECT_TRUE(bound.insert(selector).second) << "bound twice";
  }
  return page.scriptedElements().size();
}

}  // namespace morvane::testing
