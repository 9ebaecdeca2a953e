// Writing print jobs to PDF files or to a printer; a refused name or a failed
// write is shown.
#include "print/pdf_print_job.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QUrl>

#include "common/tax_localization.h"
#include "common/tax_message_box.h"
#include "morvane/views/pdf_printer.h"
#include "print/print_file_names.h"

namespace orvanta {
namespace {

bool showDesktopPrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, QApplication::activeWindow());
  return dialog.exec() == QDialog::Accepted;
}

PrintPanel& printPanel() {
  static PrintPanel panel = showDesktopPrintDialog;
  return panel;
}

PrintJobResult failure(const QString& message) {
  TaxMessageBox::showError(message);
  return {.pdfPath = std::nullopt, .failed = true};
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

/// A printed return holds the taxpayer's data: its file is readable by its
/// owner only, like the return files. A new file is made owner-only before
/// it is written (the writer keeps the mode of the file it replaces).
PrintJobResult writePdf(const TaxReturnViewForPrinting& view, const QString& path,
                        morvane::views::PageLanguage language, const PdfOpener& openPdf) {
  QFile placeholder(path);
  const bool made = placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly, kOwnerOnly);
  placeholder.close();
  if (const std::optional<std::string> failed = morvane::views::printToPdf(view.pages(), path, language)) {
    if (made) QFile::remove(path);
    return failure(QString::fromStdString(*failed));
  }
  QFile::setPermissions(path, kOwnerOnly);
  if (openPdf) openPdf(path);
  return {.pdfPath = path};
}

}  // namespace

PrintJobResult PdfPrintJob::run(const TaxReturnViewForPrinting& view, const QString& folder, const QString& name,
                                morvane::views::PageLanguage language, const PdfOpener& openPdf,
                                bool showPrintPanel) {
  const std::optional<QString> path = PrintFileNames::pdfPathInside(folder, name);
  if (!path) return failure(TaxLocalization::textForId("msgPdfNameRefused", "PrintFormats"));
  if (!QDir().mkpath(folder)) return failure(TaxLocalization::textForId("msgPdfFolderMissing", "PrintFormats"));
  if (!showPrintPanel) return writePdf(view, *path, language, openPdf);

  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*path);
  if (!printPanel()(printer)) return {};
  // A file chosen in the panel is written like any PDF of the program:
  // complete or not at all.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    return writePdf(view, printer.outputFileName(), language, openPdf);
  }
  if (const std::optional<std::string> failed = morvane::views::printPages(view.pages(), printer, language)) {
    return failure(QString::fromStdString(*failed));
  }
  return {};
}

void PdfPrintJob::openInViewer(const QString& path) {
  openWith(path, [](const QString& file) { return QDesktopServices::openUrl(QUrl::fromLocalFile(file)); });
}

void PdfPrintJob::openWith(const QString& path, const std::function<bool(const QString&)>& viewer) {
  if (viewer(path)) return;
  TaxMessageBox::showMessage(TaxLocalization::substitute(TaxMessageBox::textForMessageID("PdfNotOpened"), {path}));
}

void PdfPrintJob::setPrintPanel(PrintPanel panel) {
  printPanel() = panel ? std::move(panel) : PrintPanel(showDesktopPrintDialog);
}

}  // namespace orvanta
