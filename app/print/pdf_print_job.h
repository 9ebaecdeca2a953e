// One print job: a view's pages written to a PDF file in the PDF folder and
// handed to the PDF viewer.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "morvane/views/page_language.h"
#include "tax_return_view_for_printing.h"

namespace orvanta {

/// Shows a written PDF file to the user.
using PdfOpener = std::function<void(const QString& path)>;

struct PdfPrintJob {
  /// Writes the pages to `name`.pdf inside `folder` (made when missing; the
  /// name sanitised) and opens the file. Returns the file's path; on failure
  /// shows why and returns nullopt, leaving any earlier file untouched.
  static std::optional<QString> run(const TaxReturnViewForPrinting& view, const QString& folder,
                                    const QString& name, morvane::views::PageLanguage language,
                                    const PdfOpener& openPdf);
  /// Opens the file in the desktop's PDF viewer.
  static void openInViewer(const QString& path);
};

}  // namespace orvanta
