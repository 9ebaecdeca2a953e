// The print road of a return: remembered choice, one PDF per format, and the
// Quebec switch set only while a Quebec format prints.
#include "print/return_printing.h"

#include "kelsira/option_keys.h"
#include "morvane/document/document.h"
#include "print/message_language.h"
#include "print/print_file_names.h"
#include "print/printable_pages.h"

namespace orvanta {
namespace {
const PrintFormat* findFormat(const std::vector<PrintFormat>& formats, const QString& name) {
  for (const PrintFormat& format : formats) {
    if (format.formatName() == name) return &format;
  }
  return nullptr;
}
}  // namespace

ReturnPrinting::ReturnPrinting(const morvane::Document& document, std::vector<std::string> printSequence,
                               PrintOptions& options, PdfOpener openPdf)
    : document_(document), printSequence_(std::move(printSequence)), options_(options), openPdf_(std::move(openPdf)) {}

bool ReturnPrinting::isMRQPrinting(const QString& formatName) {
  return formatName.contains("mrq") || formatName.contains("MRQ");
}

QStringList ReturnPrinting::printReturns(const std::vector<PrintFormatInfo>& lines,
                                         const std::vector<PrintFormat>& formats) {
  options_.setPrintFormatsSelected(RememberedPrintChoice::format(lines));
  QStringList written;
  for (const PrintFormatInfo& line : lines) {
    const PrintFormat* format = line.useIt ? findFormat(formats, line.formatName) : nullptr;
    if (format == nullptr) continue;
    options_.setStartPrinting(true);
    options_.setIsMRQPrinting(isMRQPrinting(format->formatName()));
    const PrintJobResult job = printFormat(*format);
    if (job.failed) break;
    if (job.pdfPath) written << *job.pdfPath;
  }
  options_.setIsMRQPrinting(false);
  return written;
}

PrintJobResult ReturnPrinting::printFormat(const PrintFormat& format) {
  const TaxReturnViewForPrinting view = pagesForFormat(document_, printSequence_, format);
  const QString lastName = QString::fromStdString(document_.systemValue(kelsira::keys::T2CompanyName).asText());
  const QString fyEnd = QString::fromStdString(document_.systemValue("FYEnd").asText());
  const QString name = PrintFileNames::returnPdfName(lastName, fyEnd, format.formatName());
  return PdfPrintJob::run(view, options_.pdfFileFolder(), name, printMessageLanguage(), openPdf_,
                          options_.showPrintDia());
}

}  // namespace orvanta
