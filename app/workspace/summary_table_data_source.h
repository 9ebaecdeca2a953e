// The summary table of a return: total income, taxable income, balance or
// refund, and when present the GST credit and the child benefit, with a
// federal column and, for Quebec, a Quebec column.
#pragma once

#include <QAbstractTableModel>
#include <functional>

#include "common/update_event_observer.h"
#include "morvane/document/events.h"
#include "workspace/summary_amounts.h"

namespace orvanta {

/// Follows every recalculation of its return (the engine's document events)
/// as well as the application's update events.
class SummaryTableDataSource : public QAbstractTableModel,
                               public UpdateEventObserver,
                               private morvane::EventObserver {
  Q_OBJECT

 public:
  using AmountsReader = std::function<SummaryAmounts(const morvane::Document&)>;

  /// Column identifiers: labels, federal amounts, Quebec amounts.
  static constexpr int kLabelColumn = 1;
  static constexpr int kFederalColumn = 2;
  static constexpr int kQuebecColumn = 3;

  /// `readAmounts` gives a return's amounts; by default those of a
  /// corporation return.
  explicit SummaryTableDataSource(AmountsReader readAmounts = &SummaryAmounts::ofCorporationReturn,
                                  QObject* parent = nullptr);
  ~SummaryTableDataSource() override;
  SummaryTableDataSource(const SummaryTableDataSource&) = delete;
  SummaryTableDataSource& operator=(const SummaryTableDataSource&) = delete;

  void setTaxDocument(morvane::Document* document);
  morvane::Document* taxDocument() const { return document_; }

  /// Rows: 0 without a return; else 4, one more with a GST credit and one
  /// more with a child benefit.
  int numberOfRows() const;
  /// The text of a row and column identifier; null without a return, empty
  /// for a row above 5 or another column.
  QString cellText(int row, int columnIdentifier) const;
  /// An amount rounded to two decimals with the language's grouping.
  static QString amountText(const morvane::Decimal& amount);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;

  /// Reloads for an update event of its own return; others are ignored.
  void updateYourSelf(morvane::Document* document, const QString& pageName, const QString& elementName) override;

 private:
  /// A recalculation of the return changed some of its values.
  void documentUpdated(morvane::Document& document) override;
  void reload();

  QString balanceLabel(const SummaryAmounts& amounts) const;
  QString gstCell(const SummaryAmounts& amounts, int columnIdentifier) const;
  QString childBenefitCell(const SummaryAmounts& amounts, int columnIdentifier) const;

  AmountsReader readAmounts_;
  morvane::Document* document_ = nullptr;
};

}  // namespace orvanta
