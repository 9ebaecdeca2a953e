// Collecting page documents for one print job.
#include "print/tax_return_view_for_printing.h"

namespace orvanta {

void TaxReturnViewForPrinting::addPageDocsToPrint(const std::vector<morvane::views::PageDocument>& pages) {
  pages_.insert(pages_.end(), pages.begin(), pages.end());
}

double TaxReturnViewForPrinting::height() const {
  double total = 0;
  for (const morvane::views::PageDocument& page : pages_) total += page.printableDepth();
  return total;
}

}  // namespace orvanta
