// Focus requests: the engine's jump and the diagnostics pane's request open
// the form's tab, its copy and page, and put the cursor in the field.
#include "morvane/views/page_view.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace_fixture.h"

namespace orvanta::testing {
namespace {

std::string focusedName(FormViewController* view, int copy, const QString& pageId) {
  if (view == nullptr || view->instanceView(copy) == nullptr) return "(no view)";
  const morvane::views::PageView* page = view->instanceView(copy)->pageViewFor(pageId);
  const morvane::Element* element = page ? page->focusedElement() : nullptr;
  return element ? element->name() : "(none)";
}

TEST_F(WorkspaceTest, AJumpToAFieldOfAFormNotShownOpensItsTabAndFocusesTheField) {
  const QString idForm = QString::fromStdString(document->findPage("ID")->form().id());
  ASSERT_FALSE(workspace->isFormVisibleInTabs(idForm));
  workspace->setFocusToForm(idForm, "ID", "PreparerName");
  EXPECT_EQ(workspace->currentForm(), idForm);
  EXPECT_EQ(focusedName(workspace->formView(idForm), 0, "ID"), "PreparerName");
}

TEST_F(WorkspaceTest, APageViewsJumpReachesAFieldOfAnotherForm) {
  load({"Notes"});
  workspace->selectFormInTabs("Notes");
  morvane::views::PageView* notes = workspace->formView("Notes")->instanceView(0)->pageViews().front();
  emit notes->jumpRequested("ID", "PreparerName");
  const QString idForm = QString::fromStdString(document->findPage("ID")->form().id());
  EXPECT_EQ(workspace->currentForm(), idForm);
  EXPECT_EQ(focusedName(workspace->formView(idForm), 0, "ID"), "PreparerName");
}

TEST_F(WorkspaceTest, ADiagnosticsRequestLoadsAMissingFormAndSelectsTheCopy) {
  ASSERT_EQ(document->findForm("Notes"), nullptr);
  const std::string notesPage = "Notes";
  workspace->setFocusToElement({.formName = "Notes", .pageName = QString::fromStdString(notesPage),
                                .elementName = "", .addForm = true, .instance = 0});
  ASSERT_NE(document->findForm("Notes"), nullptr) << "the form is loaded first";
  EXPECT_EQ(workspace->currentForm(), "Notes");

  workspace->setFocusToElement({.formName = "NotInTheReturn", .addForm = false});
  EXPECT_EQ(workspace->currentForm(), "Notes") << "a form not loaded cannot be selected";
}

}  // namespace
}  // namespace orvanta::testing
