// Printable pages of a form and the sheets they print on.
#include "morvane/views/printable_sheets.h"

#include <algorithm>

#include "morvane/document/document.h"
#include "morvane/views/print_layout.h"

namespace morvane::views {

bool isPrintSelected(const PageInstance& page, int copy) {
  const Page* description = page.description();
  const Element* flag = description ? description->printFlag() : nullptr;
  if (flag == nullptr) return true;
  const Cell* cell = page.cell(flag->index(), copy);
  return cell != nullptr && cell->value.asBool();
}

std::vector<PrintableSheet> sheetsOf(const PageInstance& page, int copy, PageLanguage language) {
  const Page* description = page.description();
  if (description == nullptr) return {};
  const PageDocumentArgs& args = description->description();
  // A depth beyond the page's height (a page that always fits one sheet)
  // prints the page at its own size, not shrunk to fit a longer sheet.
  const int depth = args.PrnDepth > 0 && (args.PrnDepth < args.Height || args.Height <= 0) ? args.PrnDepth : args.Height;
  if (depth <= 0) return {};
  if (!args.SplitPage) return {{&page, copy, 0, depth}};
  const int closedHeight = args.Height - PrintLayout(page, copy, language).droppedHeight();
  const int sheets = std::max(1, (closedHeight + depth - 1) / depth);
  std::vector<PrintableSheet> out;
  for (int i = 0; i < sheets; ++i) out.push_back({&page, copy, i * depth, depth});
  return out;
}

std::vector<PrintableSheet> printableSheets(const Form& form, PageLanguage language, bool printAlways) {
  std::vector<PrintableSheet> out;
  for (int copy = 0; copy < form.copyCount(); ++copy) {
    for (const auto& page : form.pages()) {
      if (!printAlways && !isPrintSelected(*page, copy)) continue;
      for (const PrintableSheet& sheet : sheetsOf(*page, copy, language)) out.push_back(sheet);
    }
  }
  return out;
}

}  // namespace morvane::views
