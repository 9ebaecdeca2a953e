// Printing page documents into a PDF file or onto any paged device (a printer).
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "morvane/views/page_document.h"

class QPagedPaintDevice;

namespace morvane::views {

/// Prints one Letter page per page document, in order, onto `device` (whose
/// painting must not have begun). Returns nullopt on success, otherwise the
/// sentence that says what went wrong: no pages, or a device that would not
/// take the painting.
std::optional<std::string> printPages(const std::vector<PageDocument>& pages, QPagedPaintDevice& device,
                                      PageLanguage language);

/// Writes one Letter page per page document, in order, into the PDF file at
/// `path` (text stays vector text). The file is replaced only once the PDF
/// is complete. Returns nullopt on success, otherwise the sentence that says
/// what went wrong (in the given language): no pages, or a file that could
/// not be written; a failed print leaves any earlier file untouched.
std::optional<std::string> printToPdf(const std::vector<PageDocument>& pages, const QString& path,
                                      PageLanguage language);

}  // namespace morvane::views
