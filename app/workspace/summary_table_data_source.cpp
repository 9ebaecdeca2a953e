// Texts of the summary table, read from the return's amounts at each ask.
#include "workspace/summary_table_data_source.h"

#include <QDebug>
#include <QLocale>
#include <string>

#include "common/tax_localization.h"
#include "kelsira/kelsira.h"
#include "morvane/document/document.h"

namespace orvanta {
namespace {

bool isPositive(const morvane::Decimal& value) { return !value.isZero() && !value.isNegative(); }

QString text(const char* id) { return TaxLocalization::textForId(id, "ID"); }

bool hasGst(const SummaryAmounts& amounts) {
  return isPositive(amounts.quaterlyGst) || isPositive(amounts.qQuaterlyGst);
}

bool hasChildBenefit(const SummaryAmounts& amounts) {
  return isPositive(amounts.monthlyChildTax) || isPositive(amounts.qMonthlyChildTax);
}

QString positiveAmount(const morvane::Decimal& value) {
  return isPositive(value) ? SummaryTableDataSource::amountText(value) : QString("");
}

}  // namespace

SummaryTableDataSource::SummaryTableDataSource(AmountsReader readAmounts, QObject* parent)
    : QAbstractTableModel(parent), readAmounts_(std::move(readAmounts)) {}

SummaryTableDataSource::~SummaryTableDataSource() {
  if (document_ != nullptr) document_->removeObserver(this);
}

void SummaryTableDataSource::setTaxDocument(morvane::Document* document) {
  beginResetModel();
  if (document_ != document) {
    if (document_ != nullptr) document_->removeObserver(this);
    if (document != nullptr) document->addObserver(this);
  }
  document_ = document;
  endResetModel();
}

QString SummaryTableDataSource::amountText(const morvane::Decimal& amount) {
  const QLocale locale = kelsira::Kelsira::isEnglish() ? QLocale(QLocale::English, QLocale::Canada)
                                                       : QLocale(QLocale::French, QLocale::Canada);
  QString fixed = QString::fromStdString(amount.rounded(2).toFixed(2));
  const bool negative = fixed.startsWith('-');
  if (negative) fixed.remove(0, 1);
  const QString whole = fixed.section('.', 0, 0);
  const QString cents = fixed.section('.', 1, 1);
  bool fits = false;
  const qlonglong wholeNumber = whole.toLongLong(&fits);
  const QString grouped = fits ? locale.toString(wholeNumber) : whole;
  return (negative ? "-" : "") + grouped + locale.decimalPoint() + cents;
}

int SummaryTableDataSource::numberOfRows() const {
  if (document_ == nullptr) return 0;
  int rows = 4;
  try {
    const SummaryAmounts amounts = readAmounts_(*document_);
    if (hasGst(amounts)) ++rows;
    if (hasChildBenefit(amounts)) ++rows;
  } catch (const std::exception& error) {
    qWarning() << "The summary amounts could not be read:" << error.what();
  }
  return rows;
}

QString SummaryTableDataSource::balanceLabel(const SummaryAmounts& amounts) const {
  const QString federal = isPositive(amounts.balanceDue) ? text("summaryTableBalance") : text("summaryTableRefund");
  if (std::string(amounts.provinceCode) != "13") return federal;
  const QString quebec = isPositive(amounts.qBalance) ? text("summaryTableBalance") : text("summaryTableRefund");
  return TaxLocalization::substitute("%@/%@", {federal, quebec});
}

QString SummaryTableDataSource::gstCell(const SummaryAmounts& amounts, int columnIdentifier) const {
  if (columnIdentifier == kLabelColumn) return text("summaryTableQuaterlyGst");
  if (columnIdentifier == kFederalColumn) return positiveAmount(amounts.quaterlyGst);
  return positiveAmount(amounts.qQuaterlyGst);
}

QString SummaryTableDataSource::childBenefitCell(const SummaryAmounts& amounts, int columnIdentifier) const {
  if (columnIdentifier == kLabelColumn) return hasChildBenefit(amounts) ? text("summaryTableCCTB") : QString("");
  if (columnIdentifier == kFederalColumn) return positiveAmount(amounts.monthlyChildTax);
  return positiveAmount(amounts.qMonthlyChildTax);
}

QString SummaryTableDataSource::cellText(int row, int columnIdentifier) const {
  if (document_ == nullptr) return QString();
  if (row < 0 || row > 5 || columnIdentifier < kLabelColumn || columnIdentifier > kQuebecColumn) return QString("");
  const SummaryAmounts amounts = readAmounts_(*document_);
  const bool quebec = std::string(amounts.provinceCode) == "13";
  if (columnIdentifier == kQuebecColumn && !quebec) return QString("");
  const bool federal = columnIdentifier == kFederalColumn;
  switch (row) {
    case 0:
      if (columnIdentifier == kLabelColumn) return QString("");
      return federal ? text("summaryTableColumnFederal") : text("summaryTableColumnQuebec");
    case 1:
      if (columnIdentifier == kLabelColumn) return text("summaryTableTotalIncome");
      return amountText(federal ? amounts.totalIncomeCur : amounts.qTotalIncome);
    case 2:
      if (columnIdentifier == kLabelColumn) return text("summaryTableTaxableIncome");
      return amountText(federal ? amounts.taxableIncome : amounts.qTaxableIncome);
    case 3:
      if (columnIdentifier == kLabelColumn) return balanceLabel(amounts);
      if (federal) return amountText(isPositive(amounts.balanceDue) ? amounts.balanceDue : amounts.refund);
      return amountText(isPositive(amounts.qBalance) ? amounts.qBalance : amounts.qRefund);
    case 4:
      return hasGst(amounts) ? gstCell(amounts, columnIdentifier) : childBenefitCell(amounts, columnIdentifier);
    default:
      return childBenefitCell(amounts, columnIdentifier);
  }
}

int SummaryTableDataSource::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : numberOfRows();
}

int SummaryTableDataSource::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : kQuebecColumn;
}

QVariant SummaryTableDataSource::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::TextAlignmentRole && index.column() > 0) return int(Qt::AlignRight | Qt::AlignVCenter);
  if (role != Qt::DisplayRole) return {};
  try {
    return cellText(index.row(), index.column() + 1);
  } catch (const std::exception& error) {
    qWarning() << "A summary amount could not be read:" << error.what();
    return {};
  }
}

void SummaryTableDataSource::updateYourSelf(morvane::Document* document, const QString&, const QString&) {
  if (document == nullptr || document != document_) return;
  reload();
}

void SummaryTableDataSource::documentUpdated(morvane::Document& document) {
  if (&document == document_) reload();
}

void SummaryTableDataSource::reload() {
  beginResetModel();
  endResetModel();
}

}  // namespace orvanta
