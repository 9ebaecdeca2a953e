// The page painter: every element kind drawn where the page puts it, values
// and filled labels drawn as text, the French layout on French returns, and
// dropped bands closed up on printed sheets.
#include "morvane/views/page_painter.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QPainter>

#include "morvane/document/document.h"
#include "morvane/script/genhelper.h"
#include "morvane/views/element_frame.h"
#include "morvane/views/page_document.h"
#include "morvane/views/page_fonts.h"
#include "qt_test_support.h"
#include "sample_pages.h"

namespace morvane::views::testing {
namespace {

QImage render(const PageInstance& page, PaintOptions options) {
  application();
  QImage image(816, 1056, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  PagePainter(page, 0, options).paint(painter);
  return image;
}

QRect frameOf(const SampleReturn& r, std::string_view name, PageLanguage language = PageLanguage::English) {
  const Frame f = *elementFrame(r.element("Sample", name), language);
  return QRect(f.x, f.y, f.width, f.height);
}

// Width in pixels of a text in the sample page's body font on an image.
double advanceOf(const QString& text, const QImage& image) {
  const Font body{"Microsoft Sans Serif", 8.25f};
  return QFontMetricsF(pageFont(&body, image), const_cast<QImage*>(&image)).horizontalAdvance(text);
}

struct SampleFixture : ::testing::Test {
  SampleReturn r;
  ProvinceItems provinces;
  RedLogo logo;
  void SetUp() override {
    r.calc.setValue("Sample", "Income", 0, Value(*Decimal::parse("1250.5")));
    r.calc.setValue("Sample", "IsSmall", 0, Value(true));
    r.calc.setValue("Sample", "ChoiceB", 0, Value(true));
    r.calc.setValue("Sample", "Province", 0, Value("QC"));
    r.calc.setValue("Sample", "Symbol", 0, Value("T2 RETURN 2025 BN 123456789RC0001"));
    r.calc.setValue("Sample", "EnglishOnly", 0, Value("Only in English"));
  }
  PaintOptions screen(PageLanguage language = PageLanguage::English) const {
    return {.language = language, .combos = &provinces, .images = &logo};
  }
};

TEST_F(SampleFixture, EveryElementKindIsDrawnInItsFrame) {
  const QImage image = render(r.sample(), screen());

  struct Row {
    const char* name;
    QRect area;
    bool inked;
  };
  // clang-format off
  const Row rows[] = {
    {"label text",                 frameOf(r, "Sample_1"),  true},
    {"entry field value",          frameOf(r, "Income"),    true},
    {"calculated field value",     frameOf(r, "Total"),     true},
    {"blank field stays empty",    frameOf(r, "Other").adjusted(2, 2, -2, -2), false},
    {"script label",               frameOf(r, "Summary"),   true},
    {"check box",                  frameOf(r, "IsSmall"),   true},
    {"radio button",               frameOf(r, "ChoiceA"),   true},
    {"combo box shown text",       frameOf(r, "Province"),  true},
    {"line",                       QRect(40, 239, 720, 3),  true},
    {"bar-code symbol",            frameOf(r, "Symbol"),    true},
    {"band content shows on screen", frameOf(r, "Sample_4"), true},
    {"hidden field never drawn",   QRect(600, 280, 30, 16), false},
    {"English-only field drawn in English", frameOf(r, "EnglishOnly"), true},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(inkIn(image, row.area).has_value(), row.inked);
  }
  // Colours: the caption band, the filled box, the inverted label, the image.
  EXPECT_GT(pixelsOf(image, QRect(200, 22, 300, 10), qRgb(215, 228, 242)), 1000);
  EXPECT_EQ(pixelsOf(image, QRect(40, 250, 100, 10), qRgb(0, 0, 0)), 1000);
  EXPECT_GT(pixelsOf(image, frameOf(r, "Sample_2"), qRgb(0, 0, 0)), 24 * 16 / 2);
  EXPECT_EQ(pixelsOf(image, QRect(600, 40, 32, 32), qRgb(255, 0, 0)), 32 * 32);
}

TEST_F(SampleFixture, ValuesAndFilledPlaceholdersAreDrawnAsText) {
  const QImage image = render(r.sample(), screen());
  struct Row {
    const char* name;
    std::string_view element;
    QString text;      // worked by hand from the stored value
    bool rightAligned;
  };
  // clang-format off
  const Row rows[] = {
    {"amount rounded to dollars", "Total",    "1,251",         true},
    {"whole-dollar placeholder",  "Summary",  "Total: $1,251", false},
    {"combo shows the item text", "Province", "Quebec",        false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QRect frame = frameOf(r, row.element);
    // The combo box's arrow at its right end is left out.
    const std::optional<QRect> ink = inkIn(image, frame.adjusted(1, 1, row.rightAligned ? -1 : -12, -1));
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->width(), advanceOf(row.text, image), 3.0);
    if (row.rightAligned) {
      EXPECT_NEAR(ink->right(), frame.right() - 2, 2);
    } else {
      EXPECT_LE(ink->left(), frame.left() + 4);
    }
  }
}

TEST_F(SampleFixture, AnAmountTooWideForItsBoxIsMadeSmallerNotCut) {
  // Two amounts that differ only in their first digit, both too wide for the
  // box at its font: the first digit must show.
  const QRect frame = frameOf(r, "Total");
  auto drawn = [&](const char* amount) {
    r.calc.setValue("Sample", "Income", 0, Value(*Decimal::parse(amount)));
    return render(r.sample(), screen()).copy(frame);
  };
  const QImage ones = drawn("123456789012345");
  const std::string shown = PagePainter(r.sample(), 0, screen()).shownText(r.element("Sample", "Total"));
  ASSERT_GT(advanceOf(QString::fromStdString(shown), ones), frame.width() - 4) << "the case needs a value too wide";
  const QImage nines = drawn("923456789012345");
  EXPECT_NE(ones, nines) << "the first digit is drawn";
  const std::optional<QRect> ink = inkIn(ones, ones.rect().adjusted(1, 1, -1, -1));
  ASSERT_TRUE(ink.has_value());
  EXPECT_GE(ink->left(), 2) << "inside the box";
  EXPECT_NEAR(ink->right(), frame.width() - 3, 2);
}

TEST_F(SampleFixture, CharacterBoxesHoldOneCharacterEach) {
  r.calc.setValue("Sample", "Started", 0, Value(*Decimal::parse("2025.031")));  // shows 20250131
  const QImage image = render(r.sample(), screen());
  const QRect frame = frameOf(r, "Started");
  const int boxWidth = frame.width() / 8;
  for (int box = 0; box < 8; ++box) {
    SCOPED_TRACE(box);
    const std::optional<QRect> ink = inkIn(image, QRect(frame.left() + box * boxWidth, frame.top(), boxWidth, frame.height()));
    ASSERT_TRUE(ink.has_value());
    EXPECT_NEAR(ink->center().x(), frame.left() + box * boxWidth + boxWidth / 2.0, 2.5);
  }
}

TEST_F(SampleFixture, FrenchReturnsUseTheFrenchLayoutAndTexts) {
  r.doc.setSystemValue("Language", Value(Decimal(1)));
  const QImage image = render(r.sample(), screen(pageLanguageOf(r.doc)));
  // The label moved from x 40 to x 60 and reads its French text.
  EXPECT_FALSE(inkIn(image, QRect(40, 40, 19, 16)).has_value());
  const std::optional<QRect> label = inkIn(image, QRect(60, 40, 200, 16));
  ASSERT_TRUE(label.has_value());
  EXPECT_NEAR(label->width(), advanceOf("Revenu d'entreprise", image), 3.0);
  // Whole dollars in French: "Total : 1 251 $".
  const std::optional<QRect> summary = inkIn(image, frameOf(r, "Summary"));
  ASSERT_TRUE(summary.has_value());
  EXPECT_NEAR(summary->width(), advanceOf(QString::fromUtf8("Total : 1\u00a0251\u00a0$"), image), 3.0);
  // A field for English returns only is not drawn.
  EXPECT_FALSE(inkIn(image, frameOf(r, "EnglishOnly")).has_value());
}

TEST_F(SampleFixture, ScreenShadesWhatTheUserMayChangeAndPrintingDoesNot) {
  const QRgb shade = PaintOptions().entryShade.rgb();
  const QImage screenImage = render(r.sample(), screen());
  EXPECT_GT(pixelsOf(screenImage, frameOf(r, "Other"), shade), 1000);
  EXPECT_EQ(pixelsOf(screenImage, frameOf(r, "Total"), shade), 0);
  PaintOptions print = screen();
  print.printing = true;
  EXPECT_EQ(pixelsOf(render(r.sample(), print), frameOf(r, "Other"), shade), 0);
}

// Renders a printed sheet at one pixel per point.
QImage renderSheet(const PageDocument& sheet) {
  application();
  QImage image(612, 792, QImage::Format_RGB32);
  image.setDotsPerMeterX(2835);  // 72 to the inch: one pixel per point
  image.setDotsPerMeterY(2835);
  image.fill(Qt::white);
  QPainter painter(&image);
  sheet.printView(painter);
  return image;
}

TEST_F(SampleFixture, PrintedSheetClosesUpADroppedBand) {
  // The band from y 560 to 660 holds "Small business part"; the footer sits
  // at y 1000. Points are three quarters of page units.
  struct Row {
    const char* name;
    bool isSmall;
    int footerTop;  // in points
    bool bandPrinted;
  };
  const Row rows[] = {{"band printed", true, 750, true}, {"band dropped, footer up 100", false, 675, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.calc.setValue("Sample", "IsSmall", 0, Value(row.isSmall));
    const QImage sheet = renderSheet(PageDocument({&r.sample(), 0, 0, 1056}, PageLanguage::English));
    const std::optional<QRect> footer = inkIn(sheet, QRect(30, 600, 200, 192));
    ASSERT_TRUE(footer.has_value());
    EXPECT_NEAR(footer->top(), row.footerTop + 2, 3);
    EXPECT_EQ(inkIn(sheet, QRect(30, 450, 200, 12)).has_value(), row.bandPrinted);
    // Entry fields are never shaded on paper.
    EXPECT_EQ(pixelsOf(sheet, QRect(225, 48, 75, 12), PaintOptions().entryShade.rgb()), 0);
  }
}

// The printed form's own texts and rules, which the page's elements leave out,
// are drawn under them in the page's language.
TEST(PageBackgroundPainting, TextsAndRulesAreDrawnInThePagesLanguage) {
  Document doc;
  Page* page = GenHelper::initPageDocument(doc, {.Name = "Drawn", .PdfFile = "Form.pdf", .PdfIndex = 1});
  static const PageBackground background{
      .texts = {{.x = 40, .y = 100, .width = 300, .text = "Opening balance", .frText = "Solde d'ouverture", .frX = 400},
                {.x = 40, .y = 300, .width = 300, .text = "Line 100"},
                {.x = 40, .y = 600, .width = 300, .text = "Column 12", .layouts = BackgroundLayouts::EnglishOnly}},
      .rules = {{40, 130, 500, 130}, {40, 500, 500, 500, BackgroundLayouts::FrenchOnly}}};
  page->setBackground(&background);
  Form form("Drawn", false);
  const PageInstance& instance = form.addPage("Drawn", page);

  struct Row {
    const char* name;
    PageLanguage language;
    QRect area;
    bool inked;
  };
  // clang-format off
  const Row rows[] = {
    {"English text at its place",          PageLanguage::English, QRect(40, 100, 300, 16),  true},
    {"nothing at the French place",        PageLanguage::English, QRect(400, 100, 300, 16), false},
    {"French text at the French place",    PageLanguage::French,  QRect(400, 100, 300, 16), true},
    {"nothing at the English place",       PageLanguage::French,  QRect(40, 100, 300, 16),  false},
    {"no French text: the English shows",  PageLanguage::French,  QRect(40, 300, 300, 16),  true},
    {"rule",                               PageLanguage::English, QRect(40, 129, 460, 3),   true},
    {"French rule left out in English",    PageLanguage::English, QRect(40, 499, 460, 3),   false},
    {"French rule in French",              PageLanguage::French,  QRect(40, 499, 460, 3),   true},
    {"English-only text in English",       PageLanguage::English, QRect(40, 600, 300, 16),  true},
    {"English-only text left out in French", PageLanguage::French, QRect(40, 600, 300, 16), false},
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const QImage image = render(instance, {.language = row.language, .printing = true});
    EXPECT_EQ(inkIn(image, row.area).has_value(), row.inked);
  }
  const QImage device = render(instance, {});
  const auto french = PagePainter(instance, 0, {.language = PageLanguage::French}).backgroundTexts(device);
  ASSERT_EQ(french.size(), 2u);
  EXPECT_EQ(french[0].text, QString("Solde d'ouverture"));
  EXPECT_EQ(french[1].text, QString("Line 100"));
}

}  // namespace
}  // namespace morvane::views::testing
