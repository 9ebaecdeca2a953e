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
/// and its page's class answers that very script for that selector (a
/// declared copy is bound to the copy script); no selector is bound twice. Returns the number of scripted elements.
inline std::size_t expectScriptsFoundBySelector(const ClassRegistry& registry, const Page& page) {
  const std::string className = page.id() + "T22025";
  std::set<std::string> bound;
  for (int index : page.scriptedElements()) {
    const Element& element = page.elements()[static_cast<std::size_t>(index)];
    const std::string& selector = element.script().name;
    SCOPED_TRACE(selector);
    EXPECT_EQ(selector, page.id() + "_" + element.name() + "_Script:");
    EXPECT_NE(element.script().fn, nullptr);
    // A declared copy runs the one copy script, which no page class registers.
    const ScriptFn expected =
        element.copySource().empty() ? registry.script(className, selector) : &copyDeclaredSource;
    EXPECT_EQ(element.script().fn, expected);
    EXPECT_TRUE(bound.insert(selector).second) << "bound twice";
  }
  return page.scriptedElements().size();
}

}  // namespace morvane::testing
