// Form tabs of the return workspace: display order, selection, and the
// loading bracket.
#include <QTabWidget>

#include "kelsira/option_keys.h"
#include "morvane/views/page_view.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace_fixture.h"

namespace orvanta::testing {
namespace {

TEST_F(WorkspaceTest, FormsAddedInAnyOrderEndInDisplayOrderAfterTheIdentificationTab) {
  const std::vector<std::string>& sequence = documents->packageData(*document).displaySequence();
  std::vector<std::string> held;
  for (const std::string& formId : sequence) {
    if (document->findForm(formId) != nullptr && held.size() < 4) held.push_back(formId);
  }
  ASSERT_GE(held.size(), 3u);
  documents->calculatorFor(*document).loadForm("NotInSequence");
  workspace->addForm("NotInSequence");
  for (auto formId = held.rbegin(); formId != held.rend(); ++formId) workspace->addForm(QString::fromStdString(*formId));
  workspace->addForm(QString::fromStdString(held.front()));  // a second add changes nothing

  std::vector<std::string> expected = held;
  expected.push_back("NotInSequence");
  EXPECT_EQ(workspace->tabbedForms(), expected);
  EXPECT_EQ(workspace->formsTabView()->tabText(0), "ID");
  EXPECT_EQ(workspace->formsTabView()->currentIndex(), 0) << "adding a tab does not select it";
}

TEST_F(WorkspaceTest, SelectingALoadedFormAddsItsTabOnceAndSelectsIt) {
  const QString formName = QString::fromStdString(document->findPage("ID")->form().id());
  workspace->selectFormInTabs(formName);
  EXPECT_EQ(workspace->currentForm(), formName);
  workspace->selectFormInTabs(formName);
  EXPECT_EQ(workspace->tabbedForms().size(), 1u);
  EXPECT_EQ(document->systemValue("LastSelectedForm").asText(), formName.toStdString());

  workspace->selectFormInTabs("NoSuchForm");
  EXPECT_EQ(workspace->currentForm(), formName) << "a form the return does not hold cannot be selected";
}

TEST_F(WorkspaceTest, TheLoadingBracketSkipsRefreshesAndFocusRequests) {
  const QString formName = QString::fromStdString(document->findPage("ID")->form().id());
  {
    LoadingBracket bracket;
    workspace->selectFormInTabs(formName);
    workspace->setFocusToForm(formName, "ID", "PreparerName");
  }
  EXPECT_EQ(workspace->currentForm(), formName) << "the tab itself is selected";
  EXPECT_TRUE(document->systemValue("LastSelectedForm").asText().empty()) << "the active form is not refreshed";
  const morvane::views::PageView* page = workspace->formView(formName)->instanceView(0)->pageViewFor("ID");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->focusedElement(), nullptr) << "no focus move while loading";
}

TEST_F(WorkspaceTest, AJurisdictionChangeDropsFormsWithOtherPagesAndLoadsTheRequiredOnes) {
  const std::string idForm = document->findPage("ID")->form().id();
  documents->calculatorFor(*document).removeForm(idForm);
  documents->calculatorFor(*document).loadForm(idForm, {"ID", "NotAnIdPage"});
  ASSERT_EQ(document->findForm(idForm)->pages().size(), 2u);
  workspace->addForm(QString::fromStdString(idForm));
  document->setSystemValue(kelsira::keys::ProvinceText, morvane::Value("Alberta"));
  workspace->loadReturn(document, "Alberta");

  ASSERT_NE(document->findForm(idForm), nullptr) << "a required form comes back";
  EXPECT_EQ(document->findForm(idForm)->pages().size(), 1u) << "the form with a foreign page was reloaded";
  EXPECT_TRUE(workspace->tabbedForms().empty()) << "no tab until a form is selected";
  for (const std::string& formId : documents->requiredFormIds(*document)) {
    EXPECT_NE(document->findForm(formId), nullptr) << formId;
  }
}

}  // namespace
}  // namespace orvanta::testing
