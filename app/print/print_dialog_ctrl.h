// The print dialog of a return: the formats of the archive with a mark for
// each one to print, the return being printed, and the print button.
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "print/pdf_print_job.h"
#include "print/print_format.h"
#include "print/print_format_files.h"
#include "print/print_options.h"
#include "print/remembered_print_choice.h"

class QListWidget;

namespace morvane {
class Document;
}

namespace orvanta {

class PrintDialogCtrl : public QDialog {
  Q_OBJECT

 public:
  /// Reads the archive's formats and marks them as last remembered.
  PrintDialogCtrl(const morvane::Document& docToPrint, std::vector<std::string> printSequence,
                  PrintOptions& options, const PrintFormatFiles& files, PdfOpener openPdf, QWidget* parent = nullptr);

  /// Adds the return's line (display id and full name) to the return list.
  void addReturnInfo(const QString& displayId, const QString& fullName);
  const std::vector<PrintFormatInfo>& printFormatInfoArr() const { return printFormatInfoArr_; }
  void setUseIt(const QString& formatName, bool use);
  /// The print button: prints every marked format, then closes the dialog.
  QStringList printReturns();

 private:
  void fillFormatList();

  const morvane::Document& docToPrint_;
  std::vector<std::string> printSequence_;
  PrintOptions& options_;
  PdfOpener openPdf_;
  std::vector<PrintFormat> printFormats_;
  std::vector<PrintFormatInfo> printFormatInfoArr_;
  QListWidget* tableReturns_;
  QListWidget* tablePrintFormats_;
};

}  // namespace orvanta
