// A page of the forms library built the way the engine builds it: by the
// builder the registry finds for the page's name.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/registry/registry.h"
#include "sabrenix.h"

namespace sabrenix::testing {

struct BuiltPage {
  morvane::ClassRegistry registry;
  morvane::Document doc;
  /// nullptr when the registry has no builder for the name.
  const morvane::Page* page = nullptr;

  explicit BuiltPage(std::string_view pageId) {
    registerSabrenixClasses(registry);
    const morvane::PageBuilderFn builder = registry.pageBuilder(pageId);
    if (builder != nullptr) page = builder(doc);
  }
  /// How many elements of that kind the page has.
  int count(morvane::ElementKind kind) const {
    int n = 0;
    for (const morvane::Element& element : page->elements()) n += element.kind() == kind ? 1 : 0;
    return n;
  }
  /// The named elements, in drawing order.
  std::vector<const morvane::Element*> named() const {
    std::vector<const morvane::Element*> elements;
    for (const morvane::Element& element : page->elements()) {
      if (!element.name().empty()) elements.push_back(&element);
    }
    return elements;
  }
};

/// A test of one built page; it fails at once when the page cannot be built.
class BuiltPageTest : public ::testing::Test, protected BuiltPage {
 protected:
  explicit BuiltPageTest(std::string_view pageId) : BuiltPage(pageId) {}
  void SetUp() override { ASSERT_NE(page, nullptr); }
};

}  // namespace sabrenix::testing
