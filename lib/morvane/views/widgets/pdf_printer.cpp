// PDF output of page documents through Qt's PDF writer.
#include "morvane/views/pdf_printer.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace morvane::views {
namespace {

std::string sentence(PageLanguage language, std::string_view english, std::string_view french) {
  return std::string(language == PageLanguage::French ? french : english);
}

QPageLayout::Orientation orientationOf(const PageDocument& page) {
  return page.isLandscape() ? QPageLayout::Landscape : QPageLayout::Portrait;
}

}  // namespace

std::optional<std::string> printPages(const std::vector<PageDocument>& pages, QPagedPaintDevice& device,
                                      PageLanguage language) {
  if (pages.empty()) return sentence(language, "There is nothing to print.", "Il n'y a rien à imprimer.");
  device.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientationOf(pages.front()), QMarginsF()));
  QPainter painter;
  if (!painter.begin(&device)) {
    return sentence(language, "The pages could not be printed.", "Les pages n'ont pas pu être imprimées.");
  }
  // Pages are laid out in points; the device may have any resolution.
  const double scale = device.logicalDpiX() / 72.0;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) {
      device.setPageOrientation(orientationOf(pages[i]));
      device.newPage();
    }
    painter.save();
    painter.scale(scale, scale);
    pages[i].printView(painter);
    painter.restore();
  }
  painter.end();
  return std::nullopt;
}

std::optional<std::string> printToPdf(const std::vector<PageDocument>& pages, const QString& path,
                                      PageLanguage language) {
  if (pages.empty()) return sentence(language, "There is nothing to print.", "Il n'y a rien à imprimer.");
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return sentence(language, "The PDF file could not be created: ", "Le fichier PDF n'a pas pu être créé : ") +
           path.toStdString();
  }
  {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Morvane"));
    writer.setResolution(72);  // one device unit per point
    if (printPages(pages, writer, language)) {
      file.cancelWriting();
      return sentence(language, "The PDF file could not be written: ", "Le fichier PDF n'a pas pu être écrit : ") +
             path.toStdString();
    }
  }
  if (!file.commit()) {
    return sentence(language, "The PDF file could not be written: ", "Le fichier PDF n'a pas pu être écrit : ") +
           path.toStdString();
  }
  return std::nullopt;
}

}  // namespace morvane::views
