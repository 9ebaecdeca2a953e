// One print job: a view's pages written to a PDF file in the PDF folder and
// handed to the PDF viewer, or, through the print panel when the preferences
// ask for it, sent wherever the user chooses.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "morvane/views/page_language.h"
#include "print/tax_return_view_for_printing.h"

class QPrinter;

namespace orvanta {

/// Shows a written PDF file to the user.
using PdfOpener = std::function<void(const QString& path)>;
/// Shows the print panel for a printer set up to write the job's PDF file;
/// false when the user cancels.
using PrintPanel = std::function<bool(QPrinter& printer)>;

/// What became of a print job.
struct PrintJobResult {
  /// The PDF file written; none when the job went to a printer, was
  /// cancelled in the print panel, or failed.
  std::optional<QString> pdfPath;
  /// The job failed (and the user was told why).
  bool failed = false;
};

struct PdfPrintJob {
  /// Writes the pages to `name`.pdf inside `folder` (made when missing; the
  /// name sanitised) and opens the file. With `showPrintPanel`, the print
  /// panel comes first, set up for that file: the user may send the pages to
  /// a printer or another file instead, or cancel (nothing is printed, and
  /// that is not a failure). A failure is shown and leaves any earlier file
  /// untouched.
  static PrintJobResult run(const TaxReturnViewForPrinting& view, const QString& folder, const QString& name,
                            morvane::views::PageLanguage language, const PdfOpener& openPdf,
                            bool showPrintPanel = false);
  /// Opens the file in the desktop's PDF viewer; when none opens it, tells
  /// the user where the file is.
  static void openInViewer(const QString& path);
  /// The same with `viewer` (false when it could not show the file).
  static void openWith(const QString& path, const std::function<bool(const QString&)>& viewer);
  /// The print panel jobs show; none puts back the desktop's print dialog.
  static void setPrintPanel(PrintPanel panel);
};

}  // namespace orvanta
