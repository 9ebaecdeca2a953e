#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include "morvane/document/document.h"
#include "morvane/registry/registry.h"
#include "morvane/views/page_painter.h"
#include "sabrenix.h"
TEST(ZzRender, S21Pages) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1; static char name[] = "x"; static char* argv[] = {name, nullptr};
  static QGuiApplication* app = QCoreApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
  (void)app;
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  for (const char* id : {"S21_3", "FTC_NB", "S21"}) {
    for (auto lang : {morvane::views::PageLanguage::English, morvane::views::PageLanguage::French}) {
      morvane::Document doc;
      const morvane::Page* page = registry.pageBuilder(id)(doc);
      morvane::Form form(id, false);
      const morvane::PageInstance& instance = form.addPage(id, page);
      const morvane::views::PagePainter painter(instance, 0, {.language = lang, .printing = true});
      QImage image(page->description().Width, page->description().Height, QImage::Format_ARGB32);
      image.fill(Qt::white);
      image.setDotsPerMeterX(3780); image.setDotsPerMeterY(3780);
      QPainter p(&image);
      painter.paint(p);
      p.end();
      image.save(QString("/tmp/s21gen/%1_%2.png").arg(id).arg(lang == morvane::views::PageLanguage::French ? "fr" : "en"));
    }
  }
}
