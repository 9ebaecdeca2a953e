// Printing a return once per marked print format, each format to its own
// PDF file named from the return's name, year end and the format.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "print/pdf_print_job.h"
#include "print/print_format.h"
#include "print/print_options.h"
#include "print/remembered_print_choice.h"

namespace morvane {
class Document;
}

namespace orvanta {

class ReturnPrinting {
 public:
  ReturnPrinting(const morvane::Document& document, std::vector<std::string> printSequence,
                 PrintOptions& options, PdfOpener openPdf);

  /// Remembers the marked lines, then prints every marked line whose format
  /// is among `formats`, in list order. A failed format is shown and ends
  /// the print; a job cancelled in the print panel does not. Returns the PDF
  /// files written.
  QStringList printReturns(const std::vector<PrintFormatInfo>& lines, const std::vector<PrintFormat>& formats);
  /// YES when the name holds "mrq" or "MRQ" (case-sensitive tests).
  static bool isMRQPrinting(const QString& formatName);

 private:
  PrintJobResult printFormat(const PrintFormat& format);

  const morvane::Document& document_;
  std::vector<std::string> printSequence_;
  PrintOptions& options_;
  PdfOpener openPdf_;
};

}  // namespace orvanta
