// The diagnostics pane: ordering, icons, texts and counts of a fixture list,
// rows kept across refreshes, jumps and their failures, and the pane of a
// real return following its recalculations.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "kelsira/kelsira.h"
#include "morvane/views/page_view.h"
#include "workspace/diagnostics_pane.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace_fixture.h"

namespace diagnostics_pane_tests {

using morvane::DiagnosticInfo;
using morvane::RaisedDiagnostic;
using morvane::TargetInfo;
using orvanta::DiagnosticRow;
using orvanta::DiagnosticsPane;
using orvanta::FocusRequest;

DiagnosticInfo info(std::string id, std::string severity, std::vector<TargetInfo> targets = {}) {
  DiagnosticInfo made;
  made.id = std::move(id);
  made.severity = std::move(severity);
  made.desc = "Text of " + made.id;
  made.targets = std::move(targets);
  return made;
}

TargetInfo target(std::string page, std::string element, std::optional<std::string> action = "Fix it") {
  return {.page = std::move(page), .element = std::move(element), .suggestedAction = std::move(action)};
}

/// A pane over a fixture list: pages "P1" and "P2" lie in the form "F";
/// the focus handler records the requests and fails for the element "Gone".
class PaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pane.setTaxDocument(&document, {.raised = [this] { return raised; },
                                    .formOfPage = [](const std::string& page) {
                                      return page == "P1" || page == "P2" ? QString("F") : QString();
                                    }});
    pane.setFocusHandler([this](const FocusRequest& request) {
      requests.push_back(request);
      return request.elementName != "Gone";
    });
  }
  void TearDown() override { kelsira::Kelsira::setLanguage("English"); }

  void list(std::initializer_list<std::pair<const DiagnosticInfo*, int>> entries) {
    raised.clear();
    for (const auto& [diagnostic, copy] : entries) raised.push_back({diagnostic, "P1", copy});
    pane.updateDiagsView();
  }
  QStringList shownIds() const {
    QStringList ids;
    for (const DiagnosticRow* row : pane.rows())
      ids << QString::fromStdString(row->data().id) + "/" + QString::number(row->data().copy);
    return ids;
  }

  morvane::Document document{"pane-test"};
  std::vector<RaisedDiagnostic> raised;
  std::vector<FocusRequest> requests;
  DiagnosticsPane pane;
};

TEST_F(PaneTest, RowsAreGroupedBySeverityWithTheirIconsTipsAndCounts) {
  const DiagnosticInfo info1 = info("I1", "Information"), error1 = info("E1", "Error"), caution = info("C1", "Caution"),
                       error2 = info("E2", "Error"), odd = info("X1", "Unknown");
  list({{&info1, 0}, {&error1, 0}, {&caution, 0}, {&error2, 0}, {&error1, 1}, {&odd, 0}});
  EXPECT_EQ(shownIds(), QStringList({"E1/0", "E2/0", "E1/1", "C1/0", "I1/0", "X1/0"}));

  const std::vector<DiagnosticRow*> rows = pane.rows();
  struct Expect {
    int row;
    QString tip;
    bool icon;
  };
  for (const Expect& expect : {Expect{0, "Error", true}, Expect{3, "Caution", true}, Expect{4, "Information", true},
                               Expect{5, "Unknown", false}}) {
    SCOPED_TRACE(expect.tip.toStdString());
    EXPECT_EQ(rows[expect.row]->toolTip(), expect.tip);
    const QLabel* icon = rows[expect.row]->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(!icon->pixmap().isNull(), expect.icon);
  }
  for (std::size_t index = 0; index < rows.size(); ++index) EXPECT_EQ(rows[index]->alternate(), index % 2 == 1);
  EXPECT_EQ(pane.count("Error"), 3);
  EXPECT_EQ(pane.countsLabel()->text(), "Errors: 3    Cautions: 1    Information: 1");
}

TEST_F(PaneTest, ListedRowsStayNewOnesJoinTheirGroupAndFixedOnesGo) {
  const DiagnosticInfo error1 = info("E1", "Error"), error2 = info("E2", "Error"), caution = info("C1", "Caution");
  list({{&error1, 0}, {&caution, 0}});
  DiagnosticRow* kept = pane.rows().front();
  list({{&error2, 0}, {&error1, 0}});
  EXPECT_EQ(shownIds(), QStringList({"E1/0", "E2/0"})) << "an existing row stays before a newer one";
  EXPECT_EQ(pane.rows().front(), kept);
  EXPECT_FALSE(pane.rows()[1]->alternate() == kept->alternate());
  list({});
  EXPECT_TRUE(pane.rows().empty());
  EXPECT_EQ(pane.countsLabel()->text(), "Errors: 0    Cautions: 0    Information: 0");
  EXPECT_FALSE(pane.showFirstErrorPage());
  EXPECT_TRUE(requests.empty());
}

TEST_F(PaneTest, CoincidingKeysShareTheFirstDiagnosticsRow) {
  const DiagnosticInfo a1 = info("A1", "Error"), a12 = info("A12", "Caution");
  list({{&a1, 23}, {&a12, 3}});
  ASSERT_EQ(shownIds(), QStringList({"A1/23"}));
}

TEST_F(PaneTest, TextsFollowTheLanguageWithTheEnglishFallback) {
  DiagnosticInfo both = info("B1", "Error", {target("P1", "F1", "Enter it")});
  both.fDesc = "Texte de B1";
  both.targets.front().frSuggestedAction = "Inscrivez-le";
  const DiagnosticInfo english = info("N1", "Error", {target("P1", "F1", "Only English")});
  list({{&both, 0}, {&english, 0}});
  kelsira::Kelsira::setLanguage("French");
  pane.languageChanged();
  const std::vector<DiagnosticRow*> rows = pane.rows();
  EXPECT_EQ(rows[0]->text(), "Texte de B1 [B1]");
  EXPECT_EQ(rows[0]->targetLines().front()->text(), "Inscrivez-le");
  EXPECT_EQ(rows[1]->text(), "Text of N1 [N1]");
  EXPECT_EQ(rows[1]->targetLines().front()->text(), "Only English");
  EXPECT_EQ(rows[0]->toolTip(), "Error");
  kelsira::Kelsira::setLanguage("English");
  pane.languageChanged();
  EXPECT_EQ(pane.rows()[0]->text(), "Text of B1 [B1]");
}

TEST_F(PaneTest, ATargetLineJumpsToItsFieldOnTheDiagnosticsCopy) {
  const DiagnosticInfo diagnostic =
      info("E1", "Error", {target("P1", "F1"), target("", "", "Call us"), target("P2", "F2", std::nullopt)});
  list({{&diagnostic, 0}, {&diagnostic, 1}});
  const DiagnosticRow* second = pane.rows()[1];
  ASSERT_EQ(second->targetLines().size(), 2u) << "a target without text has no line";
  EXPECT_FALSE(second->targetLines()[1]->isEnabled()) << "a target with no page only shows its action";
  EXPECT_EQ(second->targetLines()[1]->text(), "Call us");

  QTest::mouseClick(second->targetLines()[0], Qt::LeftButton);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].formName, "F");
  EXPECT_EQ(requests[0].pageName, "P1");
  EXPECT_EQ(requests[0].elementName, "F1");
  EXPECT_EQ(requests[0].instance, 1);
  EXPECT_TRUE(requests[0].addForm);
  EXPECT_TRUE(pane.statusLine()->text().isEmpty());
}

TEST_F(PaneTest, AMissingPageOrFieldFocusesNothingAndSaysSo) {
  const DiagnosticInfo diagnostic = info("E1", "Error", {target("NoSuchPage", "F1"), target("P2", "Gone")});
  list({{&diagnostic, 0}});
  const DiagnosticRow* row = pane.rows().front();
  EXPECT_FALSE(row->targetLines()[0]->canJump());
  QTest::mouseClick(row->targetLines()[0], Qt::LeftButton);
  EXPECT_TRUE(requests.empty()) << "no form holds the page";
  EXPECT_TRUE(pane.statusLine()->text().contains("NoSuchPage"));

  QTest::mouseClick(row->targetLines()[1], Qt::LeftButton);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_TRUE(pane.statusLine()->text().contains("Gone"));
  EXPECT_TRUE(pane.showFirstErrorPage()) << "the first reachable target answers, whatever its field";
}

TEST_F(PaneTest, ARowFixedByItsOwnJumpGoesSafely) {
  // Leaving the edited field recalculates: the row of the line being clicked
  // may go while its click is still being handled.
  const DiagnosticInfo diagnostic = info("E1", "Error", {target("P1", "F1")});
  list({{&diagnostic, 0}});
  pane.setFocusHandler([this](const FocusRequest&) {
    raised.clear();
    pane.updateDiagsView();
    return true;
  });
  QTest::mouseClick(pane.rows().front()->targetLines().front(), Qt::LeftButton);
  EXPECT_TRUE(pane.rows().empty());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(pane.statusLine()->text().isEmpty());
}

TEST_F(PaneTest, FirstErrorPageTriesErrorsBeforeCautions) {
  const DiagnosticInfo caution = info("C1", "Caution", {target("P1", "FC")});
  const DiagnosticInfo unreachable = info("E1", "Error", {target("Nowhere", "F")});
  const DiagnosticInfo error = info("E2", "Error", {target("P2", "FE")});
  list({{&caution, 0}, {&unreachable, 0}, {&error, 0}});
  ASSERT_TRUE(pane.showFirstErrorPage());
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].elementName, "FE");
}

}  // namespace diagnostics_pane_tests

namespace orvanta::testing {
namespace diagnostics_pane_workspace_tests {

const DiagnosticRow* rowOf(const DiagnosticsPane* pane, const std::string& id, int copy = 0) {
  for (const DiagnosticRow* row : pane->rows())
    if (row->data().id == id && row->data().copy == copy) return row;
  return nullptr;
}

std::string focusedElement(FormViewController* view, int copy, const QString& pageId) {
  if (view == nullptr || view->instanceView(copy) == nullptr) return "(no view)";
  const morvane::views::PageView* page = view->instanceView(copy)->pageViewFor(pageId);
  const morvane::Element* element = page ? page->focusedElement() : nullptr;
  return element ? element->name() : "(none)";
}

}  // namespace diagnostics_pane_workspace_tests

TEST_F(WorkspaceTest, AClickFocusesTheTargetFieldAndEnteringTheValueClearsTheEntry) {
  using namespace diagnostics_pane_workspace_tests;
  DiagnosticsPane* pane = workspace->diagsViewManager();
  morvane::Calculator& calculator = documents->calculatorFor(*document);
  // Tax withheld with no payments on which it was withheld.
  calculator.setValue("T2_8", "Line800", 0, morvane::Value(morvane::Decimal(100)));
  const DiagnosticRow* row = rowOf(pane, "Diags_5");
  ASSERT_NE(row, nullptr) << "the pane follows the recalculation";
  EXPECT_EQ(pane->rows().front()->data().severity, "Error");
  ASSERT_EQ(row->targetLines().size(), 1u);
  ASSERT_TRUE(row->targetLines().front()->canJump());

  QTest::mouseClick(row->targetLines().front(), Qt::LeftButton);
  const QString form = QString::fromStdString(document->findPage("T2_8")->form().id());
  EXPECT_EQ(workspace->currentForm(), form);
  EXPECT_EQ(focusedElement(workspace->formView(form), 0, "T2_8"), "Line801");
  EXPECT_TRUE(pane->statusLine()->text().isEmpty()) << pane->statusLine()->text().toStdString();

  calculator.setValue("T2_8", "Line801", 0, morvane::Value(morvane::Decimal(100)));
  EXPECT_EQ(rowOf(pane, "Diags_5"), nullptr) << "a fixed entry goes without reopening the return";
}

TEST_F(WorkspaceTest, ATargetOnTheIdentificationFormOnlySelectsItsTab) {
  using namespace diagnostics_pane_workspace_tests;
  DiagnosticsPane* pane = workspace->diagsViewManager();
  workspace->updateCurrentActiveForm();
  const DiagnosticRow* row = rowOf(pane, "IndustryCode");
  ASSERT_NE(row, nullptr) << "a new return names no business activity";
  ASSERT_FALSE(row->targetLines().empty());
  QTest::mouseClick(row->targetLines().front(), Qt::LeftButton);
  EXPECT_EQ(workspace->currentForm(), "ID");
}

}  // namespace orvanta::testing
