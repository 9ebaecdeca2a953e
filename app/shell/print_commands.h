// The print commands of the main window: print the return, print the
// current form, and manage the print formats.
#pragma once

#include <QString>
#include <set>

#include "print/pdf_print_job.h"
#include "print/print_format_files.h"
#include "print/print_options.h"

class QWidget;

namespace morvane {
class ClassRegistry;
}

namespace orvanta {

class MainController;
class PrintDialogCtrl;

class PrintCommands {
 public:
  PrintCommands(MainController& controller, PrintOptions& options, PrintFormatFiles files, PdfOpener openPdf);

  /// Calculates and stores the current return, warns of overridden values,
  /// then shows the print dialog (returned for the caller to run). nullptr
  /// without a current return.
  PrintDialogCtrl* printTaxReturn(QWidget* parent);
  /// The current form's every page to one PDF file, opened when written;
  /// returns its path (nullopt without a current form or on failure).
  std::optional<QString> printCurrentForm();
  /// Opens the print format editor on the archive as last written.
  void managePrintFormats(QWidget* parent);

  /// The forms a print format can list: the ids of the package's print sequence.
  static std::set<QString> printableFormIds(const morvane::ClassRegistry& registry);

 private:
  MainController& controller_;
  PrintOptions& options_;
  PrintFormatFiles files_;
  PdfOpener openPdf_;
};

}  // namespace orvanta
