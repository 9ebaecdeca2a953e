// Printing a small return to PDF under print formats: the pages each format
// selects, their copies, the file names, the remembered choice and the print
// panel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "documents/tax_documents.h"
#include "kelsira/option_keys.h"
#include "morvane/registry/service_container.h"
#include "print/print_choice.h"
#include "print/pdf_print_job.h"
#include "print/print_file_names.h"
#include "print/printable_pages.h"
#include "print/return_printing.h"
#include "shell_fixture.h"

namespace orvanta::testing {
namespace {

class MemoryPrintOptions : public PrintOptions {
 public:
  explicit MemoryPrintOptions(QString folder) : folder_(std::move(folder)) {}
  QString printFormatsSelected() const override { return selected; }
  void setPrintFormatsSelected(const QString& text) override { selected = text; }
  void setStartPrinting(bool printing) override { startPrinting = printing; }
  void setIsMRQPrinting(bool quebec) override { quebecSwitches << quebec; }
  QString pdfFileFolder() const override { return folder_; }
  bool showPrintDia() const override { return printPanel; }

  QString selected;
  bool printPanel = false;
  bool startPrinting = false;
  QList<bool> quebecSwitches;

 private:
  QString folder_;
};

// Page objects of the PDF ("/Type /Page", not the "/Pages" tree).
int pdfPageCount(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return -1;
  int count = 0;
  auto matches = QRegularExpression("/Type\\s*/Page[^s]").globalMatch(file.readAll());
  for (; matches.hasNext(); matches.next()) ++count;
  return count;
}

PrintFormat formatOf(const QString& name, std::vector<PrintFormatItem> items) {
  return PrintFormat(name, false, std::move(items));
}

PrintFormatItem line(const QString& form, const QString& choice, const QString& copies = "1") {
  return PrintFormatItem(form, std::nullopt, choice, copies);
}

class ReturnPrintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TaxMessageBox::setPresenter(std::make_unique<ScriptedPresenter>(messages));
    document.setSystemValue(kelsira::keys::ProvinceText, morvane::Value("Ontario"));
    document.setSystemValue(kelsira::keys::T2CompanyName, morvane::Value("Maple/Leaf Ltd"));
    document.setSystemValue("FYEnd", morvane::Value("2025.365"));
    documents.loadForms(document, {"T2_1", "DoNotSubmit"});
    documents.forceExecution(document);
  }
  void TearDown() override {
    documents.discard(document);
    TaxMessageBox::setPresenter(nullptr);
  }

  std::vector<std::string> printSequence() { return documents.packageData(document).printSequence(); }

  QTemporaryDir folder;
  std::shared_ptr<MessageLog> messages = std::make_shared<MessageLog>();
  TaxDocuments documents{morvane::ServiceContainer::container().registry(),
                         kelsira::Kelsira::formsVersion().toStdString()};
  morvane::Document document{"print-test"};
  MemoryPrintOptions options{folder.filePath("PDF")};
  QStringList opened;
};

// The return holds the jacket T2_1 (nine pages) and DoNotSubmit (one page).
constexpr int kJacketPages = 9;
constexpr int kBannerPages = 1;

TEST_F(ReturnPrintingTest, EachMarkedFormatMakesOnePdfWithThePagesAndCopiesItSelects) {
  const std::vector<PrintFormat> formats = {
      // The jacket twice in a row, the banner once; a form not loaded prints nothing.
      formatOf("CRA", {line("T2_1", kPrintAlways, "2"), line("DoNotSubmit", kPrintIfSelected), line("S3", kPrintAlways)}),
      // The jacket never; the banner three times.
      formatOf("Client Copy", {line("T2_1", kPrintNever, "5"), line("DoNotSubmit", kPrintAlways, "3")}),
      formatOf("Record Keeping", {line("T2_1", kPrintAlways)}),
  };
  const std::vector<PrintFormatInfo> lines = {
      {"CRA", true, true}, {"Record Keeping", true, false}, {"Gone", true, true}, {"Client Copy", true, true}};
  ReturnPrinting printing(document, printSequence(), options, [this](const QString& path) { opened << path; });

  const QStringList written = printing.printReturns(lines, formats);

  const QString pdf = folder.filePath("PDF") + "/";
  ASSERT_EQ(written, QStringList({pdf + "MapleLeaf Ltd_2025_CRA.pdf", pdf + "MapleLeaf Ltd_2025_Client Copy.pdf"}));
  EXPECT_EQ(opened, written);
  EXPECT_EQ(pdfPageCount(written[0]), 2 * kJacketPages + kBannerPages);
  EXPECT_EQ(pdfPageCount(written[1]), 3 * kBannerPages);
  EXPECT_EQ(options.selected, "CRA.YES#Gone.YES#Client Copy.YES");
  EXPECT_TRUE(options.startPrinting);
  EXPECT_TRUE(messages->shown.empty());
}

TEST_F(ReturnPrintingTest, PrintedFilesAreReadableByTheirOwnerOnly) {
  const std::vector<PrintFormat> formats = {formatOf("CRA", {line("T2_1", kPrintAlways)})};
  const QString path = folder.filePath("PDF") + "/MapleLeaf Ltd_2025_CRA.pdf";
  // A file printed earlier with a wider mode is replaced by an owner-only one.
  ASSERT_TRUE(QDir().mkpath(folder.filePath("PDF")));
  QFile earlier(path);
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.close();
  QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
  const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;

  for (int time = 0; time < 2; ++time) {
    ReturnPrinting printing(document, printSequence(), options, [](const QString&) {});
    ASSERT_EQ(printing.printReturns({{"CRA", true, true}}, formats), QStringList{path});
    EXPECT_EQ(QFile::permissions(path), ownerOnly) << "print " << time;
    QFile::remove(path);  // the second print makes a new file
  }
}

TEST_F(ReturnPrintingTest, WithoutAPdfViewerTheUserIsToldWhereTheFileIs) {
  PdfPrintJob::openWith("/tmp/pdf/Return.pdf", [](const QString&) { return true; });
  EXPECT_TRUE(messages->shown.empty());
  PdfPrintJob::openWith("/tmp/pdf/Return.pdf", [](const QString&) { return false; });
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_TRUE(messages->shown[0].text.endsWith("/tmp/pdf/Return.pdf")) << messages->shown[0].text.toStdString();
  EXPECT_TRUE(messages->shown[0].text.startsWith("No PDF viewer")) << messages->shown[0].text.toStdString();
}

TEST_F(ReturnPrintingTest, OnlyFormsOfThePrintSequencePrintInItsOrder) {
  const PrintFormat both = formatOf("Both", {line("T2_1", kPrintAlways), line("DoNotSubmit", kPrintAlways, "2")});
  struct Case {
    const char* name;
    std::vector<std::string> sequence;
    int pages;
  };
  const Case cases[] = {
      {"both in the sequence", {"DoNotSubmit", "T2_1"}, 2 * kBannerPages + kJacketPages},
      {"the jacket left out of the sequence", {"DoNotSubmit", "S1"}, 2 * kBannerPages},
      {"an empty sequence", {}, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const TaxReturnViewForPrinting view = pagesForFormat(document, each.sequence, both);
    EXPECT_EQ(view.totalPages(), each.pages);
  }
}

TEST_F(ReturnPrintingTest, TheQuebecSwitchIsOnOnlyWhileAQuebecFormatPrints) {
  const std::vector<PrintFormat> formats = {formatOf("MRQ Submission", {line("T2_1", kPrintAlways)}),
                                            formatOf("CRA", {line("T2_1", kPrintAlways)})};
  ReturnPrinting printing(document, printSequence(), options, {});
  printing.printReturns({{"MRQ Submission", true, true}, {"CRA", true, true}}, formats);
  EXPECT_EQ(options.quebecSwitches, QList<bool>({true, false, false}));
  EXPECT_FALSE(ReturnPrinting::isMRQPrinting("Mrq copy"));
  EXPECT_TRUE(ReturnPrinting::isMRQPrinting("my mrq copy"));
}

TEST_F(ReturnPrintingTest, AFormatThatSelectsNoPageIsReportedAndEndsThePrint) {
  const std::vector<PrintFormat> formats = {formatOf("Empty", {line("T2_1", kPrintNever)}),
                                            formatOf("CRA", {line("T2_1", kPrintAlways)})};
  ReturnPrinting printing(document, printSequence(), options, {});
  EXPECT_TRUE(printing.printReturns({{"Empty", true, true}, {"CRA", true, true}}, formats).isEmpty());
  EXPECT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(options.quebecSwitches.back(), false);
}

// With the print panel switched on, the panel comes first, set up for the
// job's PDF file: cancelling prints nothing and goes on with the next format;
// another file chosen there is written instead.
TEST_F(ReturnPrintingTest, ThePrintPanelComesFirstWhenThePreferencesAskForIt) {
  options.printPanel = true;
  QStringList offered;
  int answer = 0;
  PdfPrintJob::setPrintPanel([&](QPrinter& printer) {
    offered << printer.outputFileName();
    if (answer++ == 0) return false;  // the first job is cancelled
    printer.setOutputFileName(folder.filePath("elsewhere.pdf"));
    return true;
  });
  const std::vector<PrintFormat> formats = {formatOf("CRA", {line("T2_1", kPrintAlways)}),
                                            formatOf("Client Copy", {line("DoNotSubmit", kPrintAlways)})};
  ReturnPrinting printing(document, printSequence(), options, [this](const QString& path) { opened << path; });
  const QStringList written = printing.printReturns({{"CRA", true, true}, {"Client Copy", true, true}}, formats);
  PdfPrintJob::setPrintPanel(nullptr);

  const QString pdf = folder.filePath("PDF") + "/";
  EXPECT_EQ(offered, QStringList({pdf + "MapleLeaf Ltd_2025_CRA.pdf", pdf + "MapleLeaf Ltd_2025_Client Copy.pdf"}));
  ASSERT_EQ(written, QStringList({folder.filePath("elsewhere.pdf")}));
  EXPECT_EQ(pdfPageCount(written[0]), kBannerPages);
  EXPECT_FALSE(QFile::exists(pdf + "MapleLeaf Ltd_2025_CRA.pdf"));
  EXPECT_TRUE(messages->shown.empty());
}

TEST(PrintFileNamesTest, NamesFromReturnDataStaySafeAndInsideThePdfFolder) {
  struct Case {
    const char* name;
    QString built;
    QString expectedFile;
  };
  const QString sixty(60, 'a');
  const QString fifty(50, 'b');
  const Case cases[] = {
      {"slashes vanish", PrintFileNames::returnPdfName("A/B/C", "2025.365", "CRA"), "ABC_2025_CRA.pdf"},
      {"60 characters cut to 49", PrintFileNames::returnPdfName(sixty, "2025.365", "CRA"),
       QString(49, 'a') + "_2025_CRA.pdf"},
      {"50 characters stay whole", PrintFileNames::returnPdfName(fifty, "2025.365", "CRA"), fifty + "_2025_CRA.pdf"},
      {"climbing out is flattened", PrintFileNames::returnPdfName("../../etc/passwd", "2025", "x"),
       "etcpasswd_2025_x.pdf"},
      {"leading dots dropped", "..hidden", "hidden.pdf"},
      {"other characters replaced", PrintFileNames::currentFormPdfName("Smith*?", "123", "S1"), "Smith__123_S1.pdf"},
      {"nothing left", "", "_.pdf"},
      {"very long names keep .pdf", QString(300, 'z'), QString(116, 'z') + ".pdf"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const std::optional<QString> path = PrintFileNames::pdfPathInside("/tmp/pdf", each.built);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, "/tmp/pdf/" + each.expectedFile);
  }
}

TEST(RememberedPrintChoiceTest, TheChoiceIsReadBackAsMarkedLines) {
  const std::vector<PrintFormat> formats = {PrintFormat("CRA", false), PrintFormat("Record Keeping", false),
                                            PrintFormat("Non Resi. Print Submission", false)};
  struct Case {
    const char* name;
    QString remembered;
    std::vector<bool> marks;
  };
  const Case cases[] = {
      {"nothing remembered marks Record Keeping", "", {false, true, false}},
      {"remembered entries", "CRA.YES#Client Copy.YES", {true, false, false}},
      {"a name with periods is restored", "Non Resi. Print Submission.YES", {false, false, true}},
      {"an entry without a flag is skipped", "CRA#Record Keeping.YES", {false, true, false}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    const auto lines =
        RememberedPrintChoice::initialLines(formats, RememberedPrintChoice::parse(each.remembered), true);
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].useIt, each.marks[i]) << i;
  }
  EXPECT_EQ(RememberedPrintChoice::format(RememberedPrintChoice::initialLines(formats, {}, false)), "CRA.YES");
}

}  // namespace
}  // namespace orvanta::testing
