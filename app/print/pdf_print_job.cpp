// Writing print jobs to PDF files; a refused name or a failed write is shown.
#include "pdf_print_job.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "morvane/views/pdf_printer.h"
#include "print_file_names.h"
#include "tax_localization.h"
#include "tax_message_box.h"

namespace orvanta {

std::optional<QString> PdfPrintJob::run(const TaxReturnViewForPrinting& view, const QString& folder,
                                        const QString& name, morvane::views::PageLanguage language,
                                        const PdfOpener& openPdf) {
  const std::optional<QString> path = PrintFileNames::pdfPathInside(folder, name);
  if (!path) {
    TaxMessageBox::showError(TaxLocalization::textForId("msgPdfNameRefused", "PrintFormats"));
    return std::nullopt;
  }
  if (!QDir().mkpath(folder)) {
    TaxMessageBox::showError(TaxLocalization::textForId("msgPdfFolderMissing", "PrintFormats"));
    return std::nullopt;
  }
  if (const std::optional<std::string> failure = morvane::views::printToPdf(view.pages(), *path, language)) {
    TaxMessageBox::showError(QString::fromStdString(*failure));
    return std::nullopt;
  }
  if (openPdf) openPdf(*path);
  return path;
}

void PdfPrintJob::openInViewer(const QString& path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

}  // namespace orvanta
