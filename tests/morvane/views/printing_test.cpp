// Printing: bands between do-not-print lines, the closing up of dropped
// bands, which pages and sheets print, and the PDF written from them.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "morvane/views/page_document.h"
#include "morvane/views/pdf_printer.h"
#include "morvane/views/print_layout.h"
#include "morvane/views/printable_sheets.h"
#include "qt_test_support.h"
#include "sample_pages.h"

namespace morvane::views::testing {
namespace {

using morvane::testing::TestReturn;

// Do-not-print lines made out of order by y, with and without scripts.
Page* bandsPage(Document& doc) {
  Page* p = GenHelper::initPageDocument(doc, {.Name = "Bands"});
  auto line = [&](int y, std::string name) {
    ScriptFn fn = name.empty() ? nullptr : +[](ExecutionContext&) {};
    GenHelper::initDoNotPrintLine(p, doc, {.Y = y, .fY = y + 5, .Script = {name, fn}});
  };
  line(300, "Bands_seeFlexDoNotPrintLine3_Script:");  // stores YES below
  line(100, "Bands_seeFlexDoNotPrintLine1_Script:");  // stores NO below
  line(200, "");                                        // no script
  line(400, "Bands_seeFlexDoNotPrintLine4_Script:");  // stores nothing
  line(500, "");                                        // the last line opens no band
  return p;
}

TEST(PrintLayout, BandsRunByYAndPrintOnlyWhenTheirScriptSaysYes) {
  TestReturn r;
  r.page("Bands", &bandsPage);
  r.calc.loadForm("Bands", {"Bands"});
  PageInstance& page = *r.doc.findPage("Bands");
  page.cell("seeFlexDoNotPrintLine3", 0)->value = Value(true);
  page.cell("seeFlexDoNotPrintLine1", 0)->value = Value(false);

  const std::vector<Band> expected = {
      {100, 200, false},  // script stored NO
      {200, 300, false},  // no script: never printed
      {300, 400, true},   // script stored YES
      {400, 500, false},  // script stored nothing
  };
  EXPECT_EQ(PrintLayout(page, 0, PageLanguage::English).bands(), expected);
  // The French layout takes the French y of each line.
  EXPECT_EQ(PrintLayout(page, 0, PageLanguage::French).bands().front(), (Band{105, 205, false}));
}

// One line with a script near the foot of a 1056-high page.
Page* lastBandPage(Document& doc) {
  Page* p = GenHelper::initPageDocument(doc, {.Name = "LastBand"});
  GenHelper::initDoNotPrintLine(p, doc, {.Y = 900, .fY = 900,
                                         .Script = {"LastBand_seeFlexDoNotPrintLine9_Script:", +[](ExecutionContext&) {}}});
  return p;
}

TEST(PrintLayout, LastLineWithAScriptDecidesTheRestOfThePage) {
  TestReturn r;
  r.page("LastBand", &lastBandPage);
  r.calc.loadForm("LastBand", {"LastBand"});
  PageInstance& page = *r.doc.findPage("LastBand");
  for (const bool prints : {true, false}) {
    SCOPED_TRACE(prints ? "script stored YES" : "script stored NO");
    page.cell("seeFlexDoNotPrintLine9", 0)->value = Value(prints);
    EXPECT_EQ(PrintLayout(page, 0, PageLanguage::English).bands(), (std::vector<Band>{{900, 1056, prints}}));
  }
}

TEST(PrintLayout, DroppedBandsCloseUp) {
  const PrintLayout layout({{100, 200, false}, {200, 300, true}, {300, 350, false}, {350, 400, true}});
  EXPECT_EQ(layout.droppedHeight(), 150);
  struct PointRow {
    const char* name;
    int y;
    std::optional<int> printed;
  };
  const PointRow points[] = {
      {"above every band", 50, 50},     {"top of a dropped band", 100, std::nullopt},
      {"inside a dropped band", 150, std::nullopt}, {"top of a printed band", 200, 100},
      {"below two dropped bands", 380, 230},        {"below everything", 900, 750},
  };
  for (const PointRow& row : points) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(layout.printedY(row.y), row.printed);
  }
  struct SpanRow {
    const char* name;
    int top, bottom;
    std::optional<PrintedSpan> printed;
  };
  const SpanRow spans[] = {
      {"wholly in a dropped band", 120, 180, std::nullopt},
      {"a box over exactly the band", 100, 200, std::nullopt},
      {"crossing a dropped band shrinks", 50, 250, PrintedSpan{50, 150}},
      {"starting in a dropped band", 150, 250, PrintedSpan{100, 150}},
      {"below the bands moves up", 500, 520, PrintedSpan{350, 370}},
  };
  for (const SpanRow& row : spans) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(layout.printedSpan(row.top, row.bottom), row.printed);
  }
}

TEST(PrintableSheets, PrintFlagsChooseThePagesUnlessPrintingAlways) {
  application();
  SampleReturn r;
  const Form& sample = *r.doc.findForm("Sample");
  // The print flag is YES when the total is not zero; the total is blank.
  EXPECT_TRUE(printableSheets(sample, PageLanguage::English, false).empty());
  EXPECT_EQ(printableSheets(sample, PageLanguage::English, true).size(), 1u);
  r.calc.setValue("Sample", "Income", 0, Value(Decimal(10)));
  EXPECT_EQ(printableSheets(sample, PageLanguage::English, false).size(), 1u);
}

TEST(PrintableSheets, SplitPageSpreadsOverSheetsOfItsDepth) {
  SampleReturn r;
  const Form& tall = *r.doc.findForm("Tall");  // 2112 high, 1056 deep, a band 100 to 1300
  struct Row {
    const char* name;
    bool keep;
    std::vector<int> tops;
  };
  const Row rows[] = {{"band kept: two sheets", true, {0, 1056}}, {"band dropped: one sheet", false, {0}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    r.calc.setValue("Tall", "Keep", 0, Value(row.keep));
    std::vector<int> tops;
    for (const PrintableSheet& sheet : printableSheets(tall, PageLanguage::English, false)) {
      EXPECT_EQ(sheet.depth, 1056);
      tops.push_back(sheet.top);
    }
    EXPECT_EQ(tops, row.tops);
  }
}

TEST(PrintableSheets, APageShallowerThanItsPrintedDepthPrintsAtItsOwnHeight) {
  struct Case {
    const char* name;
    bool split;
    int prnDepth;
    std::vector<int> depths;
  };
  // clang-format off
  const Case cases[] = {
    {"split, depth far beyond the page",  true,  5000, {1054}},
    {"whole, depth far beyond the page",  false, 5000, {1054}},
    {"split, depth within the page",      true,  600,  {600, 600}},
    {"no depth: the page's height",       false, 0,    {1054}},
  };
  // clang-format on
  // The builder is a plain function: the case's description reaches it here.
  static PageDocumentArgs args;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestReturn r;
    args = {.SplitPage = c.split, .Height = 1054, .PrnDepth = c.prnDepth, .Name = "Deep"};
    r.page("Deep", +[](Document& doc) { return GenHelper::initPageDocument(doc, args); });
    r.calc.loadForm("Deep", {"Deep"});
    std::vector<int> depths;
    for (const PrintableSheet& sheet : sheetsOf(*r.doc.findPage("Deep"), 0, PageLanguage::English)) {
      depths.push_back(sheet.depth);
    }
    EXPECT_EQ(depths, c.depths);
  }
}

// Pages of a PDF file, counted by their page objects.
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  const QByteArray bytes = file.readAll();
  int count = 0;
  for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1)) {
    if (bytes.mid(at + 11, 1) != "s") ++count;
  }
  return count;
}

std::vector<PageDocument> documentsOf(const Form& form) {
  std::vector<PageDocument> pages;
  for (const PrintableSheet& sheet : printableSheets(form, PageLanguage::English, true)) {
    pages.emplace_back(sheet, PageLanguage::English);
  }
  return pages;
}

TEST(PdfPrinter, DroppedBandMakesTheTallPageOneSheetShorter) {
  application();
  SampleReturn r;
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const Form& tall = *r.doc.findForm("Tall");
  for (const bool keep : {true, false}) {
    SCOPED_TRACE(keep ? "band kept" : "band dropped");
    r.calc.setValue("Tall", "Keep", 0, Value(keep));
    const QString path = folder.filePath(keep ? "kept.pdf" : "dropped.pdf");
    EXPECT_EQ(printToPdf(documentsOf(tall), path, PageLanguage::English), std::nullopt);
    EXPECT_EQ(pdfPageCount(path), keep ? 2 : 1);
  }
}

TEST(PdfPrinter, PrintsLetterSheetsWithTheirDepth) {
  SampleReturn r;
  const std::vector<PageDocument> pages = documentsOf(*r.doc.findForm("Sample"));
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages.front().printableDepth(), 792);  // 1056 units at 72 points to 96 units
  EXPECT_EQ(pages.front().sheetSize(), QSizeF(612, 792));
}

TEST(PdfPrinter, FailuresAreToldAndLeaveNoFile) {
  application();
  SampleReturn r;
  QTemporaryDir folder;
  const QString missingFolder = folder.filePath("missing/out.pdf");
  EXPECT_EQ(printToPdf({}, folder.filePath("none.pdf"), PageLanguage::English), "There is nothing to print.");
  EXPECT_FALSE(QFile::exists(folder.filePath("none.pdf")));
  const std::optional<std::string> error =
      printToPdf(documentsOf(*r.doc.findForm("Sample")), missingFolder, PageLanguage::French);
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(error->rfind("Le fichier PDF n'a pas pu être créé", 0), 0u) << *error;
}

}  // namespace
}  // namespace morvane::views::testing
