// Building and sanitising the PDF file names of printed returns and forms.
#include "print/print_file_names.h"

#include "brassik/file_names.h"

namespace orvanta {
namespace {
// Leaves room for ".pdf" within the longest safe name component.
constexpr int kMaxStemLength = 116;
}  // namespace

QString PrintFileNames::returnPdfName(const QString& lastName, const QString& fyEndText, const QString& formatName) {
  const QString name = lastName.size() >= 51 ? lastName.left(49) : lastName;
  return QString("%1_%2_%3").arg(name, fyEndText.left(4), formatName);
}

QString PrintFileNames::currentFormPdfName(const QString& lastName, const QString& displayId,
                                           const QString& formName) {
  return QString("%1%2_%3").arg(lastName, displayId, formName);
}

std::optional<QString> PrintFileNames::pdfPathInside(const QString& folder, const QString& name) {
  QString withoutSlashes = name;
  withoutSlashes.remove('/');
  const QString stem = brassik::FileNames::safeFileComponent(withoutSlashes).left(kMaxStemLength);
  return brassik::FileNames::joinInside(folder, stem + ".pdf");
}

}  // namespace orvanta
