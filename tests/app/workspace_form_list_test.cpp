// The workspace's form list: status marks, add and remove states, and the
// removal of a form with the other forms of its group.
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>

#include "workspace/form_list_model.h"
#include "workspace/form_list_pane.h"
#include "workspace/form_search.h"
#include "workspace/workspace_icons.h"
#include "workspace_fixture.h"

namespace orvanta::testing {
namespace {

// Schedule 8 and its workchart form a group that leaves a return together.
const std::vector<std::string> kGroup = {"S8", "S8Workchart"};

class WorkspaceFormListTest : public WorkspaceTest {
 protected:
  /// Selects the form's row; false when the list does not show it.
  bool selectRow(const std::string& formName) {
    for (int row = 0; row < workspace->formListModel()->rowCount(); ++row) {
      if (workspace->formListModel()->entryAt(row)->name != formName) continue;
      QTableView* table = workspace->formListPane()->formManagerView();
      table->selectionModel()->select(table->model()->index(row, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      return true;
    }
    return false;
  }
  QVariant statusMark(const std::string& formName) {
    for (int row = 0; row < workspace->formListModel()->rowCount(); ++row) {
      if (workspace->formListModel()->entryAt(row)->name == formName) {
        return workspace->formListModel()->index(row, FormListModel::kStatus).data(Qt::DecorationRole);
      }
    }
    return {};
  }
};

TEST_F(WorkspaceFormListTest, StatusMarksAndStatesFollowTheReturn) {
  const std::string required = documents->requiredFormIds(*document).front();
  ASSERT_TRUE(selectRow(required));
  EXPECT_FALSE(workspace->canAddSelectedForm());
  EXPECT_FALSE(workspace->canRemoveSelectedForm()) << "a required form stays";
  EXPECT_EQ(statusMark(required).value<QIcon>().cacheKey(), WorkspaceIcons::goodMan().cacheKey());

  ASSERT_TRUE(selectRow("S8"));
  EXPECT_TRUE(workspace->canAddSelectedForm());
  EXPECT_FALSE(workspace->canRemoveSelectedForm());
  EXPECT_FALSE(statusMark("S8").isValid()) << "a form not in the return has no mark";

  workspace->addSelectedForm();
  EXPECT_NE(document->findForm("S8"), nullptr);
  EXPECT_EQ(workspace->currentForm(), "S8") << "an added form's tab is shown";
  EXPECT_FALSE(workspace->canAddSelectedForm());
  EXPECT_TRUE(workspace->canRemoveSelectedForm());
  EXPECT_EQ(statusMark("S8").value<QIcon>().cacheKey(), WorkspaceIcons::good().cacheKey());
}

// A form added from the list is calculated at once and stays, even where no
// calculation asks for it (the shares worksheet: no slip reports a sale).
TEST_F(WorkspaceFormListTest, AnAddedFormIsCalculatedAndStays) {
  ASSERT_TRUE(selectRow("S6W1"));
  workspace->addSelectedForm();
  morvane::Form* form = document->findForm("S6W1");
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->addedByPreparer());
  const morvane::PageInstance* page = document->findPage("S6W1");
  const morvane::Element* yearEnd = page->description()->find("S6W1_255");
  ASSERT_NE(yearEnd, nullptr);
  EXPECT_FALSE(page->labelArguments(yearEnd->index(), 0).empty()) << "the heading waits for an entry";
  documents->forceExecution(*document);
  documents->executePageFunctions(*document);
  EXPECT_NE(document->findForm("S6W1"), nullptr);
}

TEST_F(WorkspaceFormListTest, RemovingAFormOfAGroupRemovesTheWholeGroupAndItsTabs) {
  load(kGroup);
  for (const std::string& formName : kGroup) workspace->addForm(QString::fromStdString(formName));
  ASSERT_TRUE(selectRow("S8"));
  workspace->removeSelectedForm();
  for (const std::string& formName : kGroup) {
    EXPECT_EQ(document->findForm(formName), nullptr) << formName;
    EXPECT_FALSE(workspace->isFormVisibleInTabs(QString::fromStdString(formName))) << formName;
  }
  EXPECT_TRUE(messages->shown.empty()) << "the form list removes without asking";
  EXPECT_TRUE(documents->collection().isDocumentDirty(*document));
}

TEST_F(WorkspaceFormListTest, TheRemoveCommandAsksBeforeRemovingAGroup) {
  load(kGroup);
  messages->answers = {1};  // Cancel
  EXPECT_FALSE(workspace->removeFormWithGroup("S8", true));
  EXPECT_NE(document->findForm("S8Workchart"), nullptr) << "Cancel removes nothing";
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_TRUE(messages->shown.front().text.startsWith(
      "If you remove this forms, the following forms will be removed along with this form\n"));
  EXPECT_TRUE(messages->shown.front().text.contains("S8 Workchart")) << messages->shown.front().text.toStdString();

  messages->answers = {0};  // OK
  EXPECT_TRUE(workspace->removeFormWithGroup("S8", true));
  EXPECT_EQ(document->findForm("S8"), nullptr);
  EXPECT_EQ(document->findForm("S8Workchart"), nullptr);
}

TEST_F(WorkspaceFormListTest, SearchShowsMatchesAndClearingShowsEveryForm) {
  const int all = workspace->formListModel()->rowCount();
  workspace->formListPane()->searchField()->setText("cca");
  const int matches = workspace->formListModel()->rowCount();
  EXPECT_GT(matches, 0);
  EXPECT_LT(matches, all);
  for (int row = 0; row < matches; ++row) {
    EXPECT_NE(matchFormSearch(*workspace->formListModel()->entryAt(row), "cca", "Ontario"), FormSearchMatch::None);
  }
  workspace->formListPane()->searchField()->clear();
  EXPECT_EQ(workspace->formListModel()->rowCount(), all);
}

TEST_F(WorkspaceFormListTest, SearchFindsIdsAndTitlesFromTheirStartFirst) {
  struct Case {
    const char* text;
    const char* found;  // a form the search must show
    bool first;         // and show first
  };
  const Case cases[] = {
      {"T2", "T2_1", false},   // an id starting with the text, before titles that do
      {"t2", "T2_1", false},   // case-free
      {"S1", "S1", true},      // the same id before S10, S11...
      {"s1", "S1", true},      //
      {"S8", "S8", true},      //
      {"income tax", "T2_1", false},  // inside a title ("T2 Income tax return")
  };
  for (const Case& test : cases) {
    workspace->formListPane()->searchField()->setText(test.text);
    const FormListModel& model = *workspace->formListModel();
    QStringList shown;
    FormSearchMatch previous = FormSearchMatch::SameId;
    for (int row = 0; row < model.rowCount(); ++row) {
      shown << QString::fromStdString(model.entryAt(row)->name);
      const FormSearchMatch match = matchFormSearch(*model.entryAt(row), test.text, "Ontario");
      EXPECT_LE(match, previous) << test.text << ": better matches come first";
      previous = match;
    }
    EXPECT_TRUE(shown.contains(test.found)) << test.text << " shows " << shown.join(' ').toStdString();
    if (test.first) {
      EXPECT_EQ(shown.value(0), test.found) << test.text;
    }
  }
}

TEST(FormSearch, OtherProvincesFormsNeverMatch) {
  morvane::FormCatalogueEntry alberta;
  alberta.name = "AT1_1";
  alberta.title = "Alberta 1";
  alberta.federal = false;
  alberta.province = "Alberta";
  EXPECT_EQ(matchFormSearch(alberta, "AT1", "Alberta"), FormSearchMatch::IdAtStart);
  EXPECT_EQ(matchFormSearch(alberta, "alberta", "Alberta"), FormSearchMatch::AtStart);
  EXPECT_EQ(matchFormSearch(alberta, "berta", "Alberta"), FormSearchMatch::Anywhere);
  EXPECT_EQ(matchFormSearch(alberta, "AT1", "Ontario"), FormSearchMatch::None);
  EXPECT_EQ(matchFormSearch(alberta, "quebec", "Alberta"), FormSearchMatch::None);
}

TEST_F(WorkspaceFormListTest, AnExclusiveFormLeavesOnlyItsOwnReturnsList) {
  const int all = workspace->formListModel()->rowCount();
  morvane::Document other("another");
  workspace->handleExclusive(&other, "S8");
  EXPECT_EQ(workspace->formListModel()->rowCount(), all);
  workspace->handleExclusive(document, "S8");
  EXPECT_EQ(workspace->formListModel()->rowCount(), all - 1);
  EXPECT_FALSE(selectRow("S8"));
}

}  // namespace
}  // namespace orvanta::testing
