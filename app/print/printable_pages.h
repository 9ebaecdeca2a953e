// The page documents a form prints, and the pages a print format selects
// from a return in print-sequence order.
#pragma once

#include <string>
#include <vector>

#include "morvane/views/page_document.h"
#include "print/print_format.h"
#include "print/tax_return_view_for_printing.h"

namespace morvane {
class Document;
class Form;
}  // namespace morvane

namespace orvanta {

/// One page document per printed sheet of the form, copy by copy; with
/// `printAlways` every page, otherwise the pages the print flags select.
std::vector<morvane::views::PageDocument> getPrintablePages(const morvane::Form& form, bool printAlways,
                                                            morvane::views::PageLanguage language);

/// The pages a format prints from the return: the forms of the print
/// sequence the format lists, in that order, skipping forms not loaded and
/// forms whose choice is "Never"; "Always" prints every page, any other
/// choice the selected ones; a form with copies n >= 2 prints n times in a
/// row. "QCRemittance" prints the loaded form "QCRemMac" (both must be loaded).
TaxReturnViewForPrinting pagesForFormat(const morvane::Document& document,
                                        const std::vector<std::string>& printSequence, const PrintFormat& format);

}  // namespace orvanta
