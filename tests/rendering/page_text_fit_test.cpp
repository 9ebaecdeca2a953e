// Every page the forms library builds, drawn in English and in French: no
// label's text may need more room than its frame gives, even at the smallest
// size the painter reduces a text to, no label may run into the caption band
// of a framed box, and every caption must fit its band. A page drawn over a
// background: its texts fit too, and none lies under a field or a label.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>

#include <sstream>
#include <string>
#include <vector>

#include "morvane/document/document.h"
#include "morvane/registry/registry.h"
#include "morvane/document/style.h"
#include "morvane/views/page_fonts.h"
#include "morvane/views/page_painter.h"
#include "sabrenix.h"

namespace page_text_fit_tests {
namespace {

using morvane::views::PageLanguage;

QGuiApplication& application() {
  static QGuiApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "page_text_fit_tests";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);  // lives as long as the process
  }();
  return *app;
}

// A device of page units: 96 to the inch, as the screen at zoom 1.
QImage pageUnitDevice() {
  QImage image(8, 8, QImage::Format_ARGB32);
  constexpr int kDotsPerMetre = 3780;  // 96 dots to the inch
  image.setDotsPerMeterX(kDotsPerMetre);
  image.setDotsPerMeterY(kDotsPerMetre);
  return image;
}

const char* nameOf(PageLanguage language) { return language == PageLanguage::French ? "French" : "English"; }

std::string describe(const std::string& pageId, PageLanguage language, const morvane::Element& element,
                     const QRectF& frame, const std::string& text) {
  std::ostringstream line;
  line << pageId << " (" << nameOf(language) << ") label #" << element.index() << " " << element.name() << " at ("
       << frame.x() << ", " << frame.y() << ") " << frame.width() << " x " << frame.height() << ": \"" << text
       << "\"";
  return line.str();
}

// Overlaps of less than this much are the shared edges of neighbours.
constexpr double kEdge = 0.5;

bool runsInto(const QRectF& frame, const QRectF& band) {
  const QRectF common = frame.intersected(band);
  return common.width() > kEdge && common.height() > kEdge;
}

bool isShownOver(const morvane::Element& element) {
  switch (element.kind()) {
    case morvane::ElementKind::UserEntryField:
    case morvane::ElementKind::Combobox:
    case morvane::ElementKind::CheckBox:
    case morvane::ElementKind::RadioButton:
    case morvane::ElementKind::Label:
    case morvane::ElementKind::ScriptLabel:
      return true;
    default:
      return false;
  }
}

// A background text that does not fit, or that lies under something the page
// shows, would be hidden or read as the wrong line's caption.
std::vector<std::string> backgroundFaults(const std::string& pageId, const morvane::Page& page,
                                          const morvane::views::PagePainter& painter, PageLanguage language,
                                          const QImage& device) {
  std::vector<std::string> found;
  for (const auto& text : painter.backgroundTexts(device)) {
    std::ostringstream where;
    where << pageId << " (" << nameOf(language) << ") background text at (" << text.frame.x() << ", "
          << text.frame.y() << ") " << text.frame.width() << " x " << text.frame.height() << ": \""
          << text.text.toStdString() << "\"";
    if (!text.fitted.fits) found.push_back(where.str() + " does not fit");
    for (const morvane::Element& element : page.elements()) {
      const bool blankLabel = element.kind() == morvane::ElementKind::Label && painter.shownText(element).empty();
      if (!isShownOver(element) || blankLabel) continue;
      const auto frame = painter.drawnFrame(element);
      if (frame && runsInto(text.frame, *frame)) found.push_back(where.str() + " lies under " + element.name());
    }
  }
  return found;
}

// The faults of one built page in one language, one line each.
std::vector<std::string> labelFaults(const std::string& pageId, const morvane::Page& page, PageLanguage language,
                                     const QImage& device) {
  morvane::Form form(pageId, false);
  const morvane::PageInstance& instance = form.addPage(pageId, &page);
  const morvane::views::PagePainter painter(instance, 0, {.language = language, .printing = true});
  std::vector<QRectF> bands;
  std::vector<std::string> found;
  for (const morvane::Element& element : page.elements()) {
    const auto band = painter.captionBand(element, device);
    if (!band) continue;
    bands.push_back(*band);
    if (!painter.fittedCaption(element, device)->fits) {
      std::ostringstream line;
      line << pageId << " (" << nameOf(language) << ") caption of box #" << element.index() << " does not fit";
      found.push_back(line.str());
    }
  }
  for (const morvane::Element& element : page.elements()) {
    if (element.kind() != morvane::ElementKind::Label) continue;
    const auto fitted = painter.fittedLabel(element, device);
    if (!fitted) continue;
    const QRectF frame = *painter.drawnFrame(element);
    const std::string text = painter.shownText(element);
    if (!fitted->fits) found.push_back(describe(pageId, language, element, frame, text) + " does not fit");
    if (text.empty()) continue;
    for (const QRectF& band : bands) {
      if (runsInto(frame, band)) found.push_back(describe(pageId, language, element, frame, text) + " meets a caption");
    }
  }
  for (std::string& line : backgroundFaults(pageId, page, painter, language, device)) found.push_back(std::move(line));
  return found;
}

TEST(PageTextFit, EveryLabelAndCaptionOfEveryPageFitsInBothLanguages) {
  application();
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  const std::vector<std::string> pageIds = registry.pageIds();
  ASSERT_FALSE(pageIds.empty());
  const QImage device = pageUnitDevice();
  // What is measured must be what pages are drawn with.
  const morvane::Font arial{"Arial", 9.0f};
  ASSERT_EQ(QFontInfo(morvane::views::pageFont(&arial, device)).family(), "Liberation Sans")
      << "the page fonts (fonts-liberation2) are not installed";
  std::vector<std::string> faults;
  for (const std::string& pageId : pageIds) {
    morvane::Document doc;
    const morvane::Page* page = registry.pageBuilder(pageId)(doc);
    if (page == nullptr) {
      ADD_FAILURE() << pageId << ": its builder made no page";
      continue;
    }
    for (const PageLanguage language : {PageLanguage::English, PageLanguage::French}) {
      for (std::string& line : labelFaults(pageId, *page, language, device)) faults.push_back(std::move(line));
    }
  }
  std::ostringstream report;
  for (const std::string& line : faults) report << "\n  " << line;
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit where they are drawn:" << report.str();
}

// The GIFI balance sheet stores no French text for its line descriptions: a
// French page shows them in English rather than blank.
TEST(PageTextFit, ALabelWithoutFrenchTextShowsItsEnglishTextOnAFrenchPage) {
  application();
  morvane::ClassRegistry registry;
  registerSabrenixClasses(registry);
  morvane::Document doc;
  const morvane::Page* page = registry.pageBuilder("G100")(doc);
  ASSERT_NE(page, nullptr);
  morvane::Form form("G100", false);
  const morvane::PageInstance& instance = form.addPage("G100", page);
  const morvane::views::PagePainter french(instance, 0, {.language = PageLanguage::French, .printing = true});
  int untranslated = 0;
  for (const morvane::Element& element : page->elements()) {
    if (element.kind() != morvane::ElementKind::Label) continue;
    const auto& label = *element.argsAs<morvane::LabelArgs>();
    if (!label.FrText.empty() || label.Text.empty()) continue;
    ++untranslated;
    EXPECT_EQ(french.shownText(element), label.Text) << element.name();
  }
  EXPECT_GT(untranslated, 0) << "the page no longer has a label without French text";
}

}  // namespace
}  // namespace page_text_fit_tests
