// The print dialog: a checkable list of formats, remembered between prints.
#include "print/print_dialog_ctrl.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/tax_localization.h"
#include "ostrel/tx_settings.h"
#include "print/formatter_collection.h"
#include "print/return_printing.h"

namespace orvanta {
namespace {
QString text(const QString& id) { return TaxLocalization::textForId(id, "PrintFormats"); }
}  // namespace

PrintDialogCtrl::PrintDialogCtrl(const morvane::Document& docToPrint, std::vector<std::string> printSequence,
                                 PrintOptions& options, const PrintFormatFiles& files, PdfOpener openPdf,
                                 QWidget* parent)
    : QDialog(parent),
      docToPrint_(docToPrint),
      printSequence_(std::move(printSequence)),
      options_(options),
      openPdf_(std::move(openPdf)),
      printFormats_(FormatterCollection::formatCollection(files)),
      printFormatInfoArr_(RememberedPrintChoice::initialLines(
          printFormats_, RememberedPrintChoice::parse(options.printFormatsSelected()), ostrel::TXSettings::isT2())),
      tableReturns_(new QListWidget),
      tablePrintFormats_(new QListWidget) {
  setWindowTitle(text("titlePrintDialog"));
  auto* buttons = new QDialogButtonBox;
  QPushButton* print = buttons->addButton(text("titlePrint"), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(text("titleCancel"), QDialogButtonBox::RejectRole);
  print->setDefault(true);
  connect(print, &QPushButton::clicked, this, &PrintDialogCtrl::printReturns);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(text("titleReturnsColumn")));
  layout->addWidget(tableReturns_);
  layout->addWidget(new QLabel(text("titlePrintFormatsColumn")));
  layout->addWidget(tablePrintFormats_);
  layout->addWidget(buttons);
  fillFormatList();
  connect(tablePrintFormats_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    printFormatInfoArr_[tablePrintFormats_->row(item)].useIt = item->checkState() == Qt::Checked;
  });
}

void PrintDialogCtrl::fillFormatList() {
  for (const PrintFormatInfo& line : printFormatInfoArr_) {
    auto* item = new QListWidgetItem(line.formatName, tablePrintFormats_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(line.useIt ? Qt::Checked : Qt::Unchecked);
  }
}

void PrintDialogCtrl::addReturnInfo(const QString& displayId, const QString& fullName) {
  auto* item = new QListWidgetItem(QString("%1  %2").arg(displayId, fullName), tableReturns_);
  item->setFlags(Qt::ItemIsEnabled);
}

void PrintDialogCtrl::setUseIt(const QString& formatName, bool use) {
  for (int row = 0; row < tablePrintFormats_->count(); ++row) {
    if (printFormatInfoArr_[row].formatName == formatName) {
      tablePrintFormats_->item(row)->setCheckState(use ? Qt::Checked : Qt::Unchecked);
    }
  }
}

QStringList PrintDialogCtrl::printReturns() {
  ReturnPrinting printing(docToPrint_, printSequence_, options_, openPdf_);
  const QStringList written = printing.printReturns(printFormatInfoArr_, printFormats_);
  accept();
  return written;
}

}  // namespace orvanta
