// The pages of one print job, in print order: one Letter sheet per page
// document, each drawing itself.
#pragma once

#include <vector>

#include "morvane/views/page_document.h"

namespace orvanta {

class TaxReturnViewForPrinting {
 public:
  /// Appends the pages after those already held, in their order.
  void addPageDocsToPrint(const std::vector<morvane::views::PageDocument>& pages);
  /// The sum of the pages' printed depths, in points; 0 without pages.
  double height() const;
  int totalPages() const { return static_cast<int>(pages_.size()); }
  const std::vector<morvane::views::PageDocument>& pages() const { return pages_; }

 private:
  std::vector<morvane::views::PageDocument> pages_;
};

}  // namespace orvanta
