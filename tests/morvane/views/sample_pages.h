// Pages of the page view tests: "Sample", with every element kind, and
// "Tall", a split page two sheets long with a band that may drop.
#pragma once

#include <string_view>

#include "test_return.h"
#include "morvane/views/combo_item_source.h"
#include "morvane/views/page_image_source.h"

namespace morvane::views::testing {

/// A return holding the forms "Sample" and "Tall" (one page each), fully
/// calculated.
struct SampleReturn : morvane::testing::TestReturn {
  SampleReturn();
  PageInstance& sample() const { return *doc.findPage("Sample"); }
  PageInstance& tall() const { return *doc.findPage("Tall"); }
  const Element& element(std::string_view pageId, std::string_view name) const {
    return *doc.findPage(pageId)->description()->find(name);
  }
  const Cell& cell(std::string_view pageId, std::string_view name, int copy = 0) const {
    return *doc.findPage(pageId)->cell(name, copy);
  }
};

/// Two provinces, code and text.
class ProvinceItems : public ComboItemSource {
 public:
  std::vector<ComboItem> items(std::string_view collectionName, PageLanguage language) const override;
};

/// A red square for "logo"; nothing for any other name.
class RedLogo : public PageImageSource {
 public:
  QImage image(const std::string& name) const override;
};

}  // namespace morvane::views::testing
