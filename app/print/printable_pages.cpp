// Selecting the pages of a return that a print format prints.
#include "print/printable_pages.h"

#include "lookup_combo/combo_manager_item_source.h"
#include "morvane/document/document.h"
#include "morvane/views/printable_sheets.h"
#include "print/print_choice.h"

namespace orvanta {

std::vector<morvane::views::PageDocument> getPrintablePages(const morvane::Form& form, bool printAlways,
                                                            morvane::views::PageLanguage language) {
  std::vector<morvane::views::PageDocument> pages;
  for (const morvane::views::PrintableSheet& sheet : morvane::views::printableSheets(form, language, printAlways)) {
    pages.emplace_back(sheet, language, &ComboManagerItemSource::shared());
  }
  return pages;
}

TaxReturnViewForPrinting pagesForFormat(const morvane::Document& document,
                                        const std::vector<std::string>& printSequence, const PrintFormat& format) {
  const morvane::views::PageLanguage language = morvane::views::pageLanguageOf(document);
  const std::map<QString, PrintChoiceInf> options = format.printableFormsWithPrintOption();
  TaxReturnViewForPrinting view;
  for (const std::string& id : printSequence) {
    const auto option = options.find(QString::fromStdString(id));
    if (option == options.end() || option->second.printChoice == kPrintNever) continue;
    if (document.findForm(id) == nullptr) continue;
    // The Quebec remittance prints from the form that holds it on this platform.
    const morvane::Form* form = id == "QCRemittance" ? document.findForm("QCRemMac") : document.findForm(id);
    if (form == nullptr) continue;
    const auto pages = getPrintablePages(*form, option->second.printChoice == kPrintAlways, language);
    const int copies = std::max(1, option->second.noOfCopies);
    for (int copy = 0; copy < copies; ++copy) view.addPageDocsToPrint(pages);
  }
  return view;
}

}  // namespace orvanta
