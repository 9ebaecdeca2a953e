// The summary table: rows, balance or refund labels, the Quebec column, and
// the page viewer that shows one page outside the tabs.
#include <QSignalSpy>
#include <cmath>

#include "common/event_manager.h"
#include "morvane/views/page_view.h"

#include "workspace/page_viewer_window_controller.h"
#include "workspace/summary_table_data_source.h"
#include "workspace_fixture.h"


namespace orvanta::testing {
namespace {

using morvane::Decimal;
constexpr int kLabel = SummaryTableDataSource::kLabelColumn;
constexpr int kFederal = SummaryTableDataSource::kFederalColumn;
constexpr int kQuebec = SummaryTableDataSource::kQuebecColumn;

SummaryAmounts amounts(const char* balance, const char* refund) {
  SummaryAmounts result;
  result.totalIncomeCur = Decimal::fromText("1234567.891");
  result.taxableIncome = Decimal::fromText("1000");
  result.balanceDue = Decimal::fromText(balance);
  result.refund = Decimal::fromText(refund);
  return result;
}

TEST(SummaryTable, RowsAndTextsFollowTheAmounts) {
  struct Case {
    const char* name;
    SummaryAmounts amounts;
    int rows;
    QStringList labels;  // column 1 of rows 3 and up
    QString federalRow3;
  };
  SummaryAmounts childOnly = amounts("10", "0");
  childOnly.monthlyChildTax = Decimal(50);
  SummaryAmounts both = childOnly;
  both.quaterlyGst = Decimal(25);
  SummaryAmounts quebec = amounts("10", "0");
  quebec.provinceCode = "13";
  quebec.qRefund = Decimal(7);
  const Case cases[] = {
      {"balance owing", amounts("812.5", "0"), 4, {"Balance owing"}, "812.50"},
      {"a balance of 0 shows the refund", amounts("0", "300"), 4, {"Refund"}, "300.00"},
      {"child benefit only", childOnly, 5, {"Balance owing", "Monthly child benefit"}, "10.00"},
      {"GST credit before child benefit", both, 6,
       {"Balance owing", "Quarterly GST/HST credit", "Monthly child benefit"}, "10.00"},
      {"Quebec joins both labels", quebec, 4, {"Balance owing/Refund"}, "10.00"},
  };
  morvane::Document document("summary");
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    SummaryTableDataSource table([&row](const morvane::Document&) { return row.amounts; });
    EXPECT_EQ(table.numberOfRows(), 0) << "no return, no rows";
    EXPECT_TRUE(table.cellText(1, kLabel).isNull());
    table.setTaxDocument(&document);
    EXPECT_EQ(table.rowCount(), row.rows);
    for (int index = 0; index < row.labels.size(); ++index) EXPECT_EQ(table.cellText(3 + index, kLabel), row.labels[index]);
    EXPECT_EQ(table.cellText(3, kFederal), row.federalRow3);
    EXPECT_EQ(table.cellText(1, kFederal), "1,234,567.89");
    EXPECT_EQ(table.cellText(6, kFederal), "") << "no row above 5";
  }
}

TEST(SummaryTable, OnlyAQuebecReturnFillsTheQuebecColumn) {
  morvane::Document document("summary");
  SummaryAmounts quebec = amounts("10", "0");
  quebec.provinceCode = "13";
  quebec.qTotalIncome = Decimal(5);
  SummaryTableDataSource table([&quebec](const morvane::Document&) { return quebec; });
  table.setTaxDocument(&document);
  EXPECT_EQ(table.cellText(0, kQuebec), "Quebec");
  EXPECT_EQ(table.cellText(1, kQuebec), "5.00");
  quebec.provinceCode = "";
  EXPECT_EQ(table.cellText(0, kQuebec), "") << "the header too";
  EXPECT_EQ(table.cellText(1, kQuebec), "");
  EXPECT_EQ(table.cellText(0, kFederal), "Federal");
}

TEST(SummaryTable, AnUpdateOfAnotherReturnLeavesTheTableAlone) {
  morvane::Document mine("mine");
  morvane::Document other("other");
  SummaryTableDataSource table([](const morvane::Document&) { return amounts("1", "0"); });
  table.setTaxDocument(&mine);
  QSignalSpy resets(&table, &QAbstractItemModel::modelReset);
  table.updateYourSelf(&other, {}, {});
  EXPECT_EQ(resets.count(), 0);
  table.updateYourSelf(&mine, {}, {});
  EXPECT_EQ(resets.count(), 1);
}

TEST_F(WorkspaceTest, TheWorkspacesSummaryShowsTheReturnsRefundOrBalance) {
  SummaryTableDataSource* table = workspace->summaryDataSource();
  ASSERT_EQ(table->taxDocument(), document);
  morvane::PageInstance* page = document->findPage("T2_8");
  ASSERT_NE(page, nullptr);
  page->cell("T2Balance", 0)->value = morvane::Value(Decimal(0));
  page->cell("T2Refund", 0)->value = morvane::Value(Decimal::fromText("120.5"));
  EXPECT_EQ(table->cellText(3, kLabel), "Refund");
  EXPECT_EQ(table->cellText(3, kFederal), "120.50");
  page->cell("T2Balance", 0)->value = morvane::Value(Decimal(40));
  EXPECT_EQ(table->cellText(3, kLabel), "Balance owing");
  EXPECT_EQ(table->cellText(3, kFederal), "40.00");
}

TEST_F(WorkspaceTest, TheSummaryFollowsAnEntryWithoutAnyOtherEvent) {
  SummaryTableDataSource* table = workspace->summaryDataSource();
  ASSERT_EQ(table->taxDocument(), document);
  QSignalSpy resets(table, &QAbstractItemModel::modelReset);
  // An entry recalculates its dependents; nothing raises an application event.
  documents->calculatorFor(*document).setValue("T2_3", "Line300", 0, morvane::Value(Decimal(125000)));
  EXPECT_GE(resets.count(), 1);
  EXPECT_EQ(table->cellText(1, kFederal), "125,000.00");
  EXPECT_EQ(table->cellText(2, kFederal), "125,000.00") << "taxable income follows net income";

  // A closed return's summary no longer listens to it.
  table->setTaxDocument(nullptr);
  resets.clear();
  documents->calculatorFor(*document).setValue("T2_3", "Line300", 0, morvane::Value(Decimal(5)));
  EXPECT_EQ(resets.count(), 0);
  table->setTaxDocument(document);
}

TEST_F(WorkspaceTest, ThePageViewerShowsOnePageScaledAndAllowsOkWithoutErrors) {
  PageViewerWindowController viewer(*documents, *document, "ID", 0, 1.2);
  ASSERT_NE(viewer.pageView(), nullptr);
  const auto& description = document->findPage("ID")->description()->description();
  EXPECT_EQ(viewer.pageView()->width(), static_cast<int>(std::ceil(description.Width * 1.2)));
  EXPECT_FALSE(viewer.allowOk());
  int errors = 1;
  viewer.setErrorCounter([&errors](morvane::Document&) { return errors; });
  EventManager::raiseUpdateEvent(document);
  EXPECT_FALSE(viewer.allowOk());
  errors = 0;
  EventManager::raiseUpdateEvent(document);
  EXPECT_TRUE(viewer.allowOk());
  viewer.removeEventManagerObserver();

  PageViewerWindowController empty(*documents, *document, "NoSuchPage", 0, 1.0);
  EXPECT_EQ(empty.pageView(), nullptr) << "an unknown page leaves the window empty";
}

}  // namespace
}  // namespace orvanta::testing
