// Printing page documents into a PDF file.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "morvane/views/page_document.h"

namespace morvane::views {

/// Writes one Letter page per page document, in order, into the PDF file at
/// `path` (text stays vector text). The file is replaced only once the PDF
/// is complete. Returns nullopt on success, otherwise the sentence that says
/// what went wrong (in the given language): no pages, or a file that could
/// not be written; a failed print leaves any earlier file untouched.
std::optional<std::string> printToPdf(const std::vector<PageDocument>& pages, const QString& path,
                                      PageLanguage language);

}  // namespace morvane::views
