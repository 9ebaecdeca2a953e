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
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), orientationOf(pages.front()), QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer)) {
      file.cancelWriting();
      return sentence(language, "The PDF file could not be written: ", "Le fichier PDF n'a pas pu être écrit : ") +
             path.toStdString();
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
      if (i > 0) {
        writer.setPageOrientation(orientationOf(pages[i]));
        writer.newPage();
      }
      pages[i].printView(painter);
    }
    painter.end();
  }
  if (!file.commit()) {
    return sentence(language, "The PDF file could not be written: ", "Le fichier PDF n'a pas pu être écrit : ") +
           path.toStdString();
  }
  return std::nullopt;
}

}  // namespace morvane::views
