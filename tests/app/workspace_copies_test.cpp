// Copy tabs of a form view: adding and removing copies through the engine,
// relabelling, selection, and zoom of the page stacks.
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include "morvane/views/page_view.h"
#include "workspace/form_instance_view_controller.h"
#include "workspace/page_view_controller.h"
#include "workspace_fixture.h"

namespace orvanta::testing {
namespace {

// The notes form has several copies.
const QString kMultiCopyForm = "Notes";

class WorkspaceCopiesTest : public WorkspaceTest {
 protected:
  FormViewController& shownForm() {
    load({kMultiCopyForm.toStdString()});
    workspace->selectFormInTabs(kMultiCopyForm);
    FormViewController* view = workspace->formView(kMultiCopyForm);
    EXPECT_NE(view, nullptr);
    return *view;
  }
  std::string firstPageId() {
    for (const auto& page : document->findForm(kMultiCopyForm.toStdString())->pages()) {
      if (page->description() != nullptr) return page->id();
    }
    return {};
  }
};

TEST_F(WorkspaceCopiesTest, RemovingAMiddleCopyRelabelsTheLaterOnesAndSelectsTheNext) {
  FormViewController& view = shownForm();
  view.addInstance();
  view.addInstance();
  ASSERT_EQ(view.copyCount(), 3);
  const QString title = view.title();
  EXPECT_EQ(tabLabels(view.formTabView()), QStringList({title + " - 1", title + " - 2", title + " - 3"}));
  EXPECT_EQ(view.selectedCopy(), 2) << "a new copy is selected";

  // Mark the third copy so that its move to the second place shows.
  morvane::PageInstance* page = document->findPage(firstPageId());
  ASSERT_NE(page, nullptr);
  const morvane::Element* field = nullptr;
  for (const morvane::Element& element : page->description()->elements()) {
    if (page->cell(element.name(), 2) != nullptr && !element.name().empty()) {
      field = &element;
      break;
    }
  }
  ASSERT_NE(field, nullptr);
  page->cell(field->name(), 2)->value = morvane::Value("third");

  view.selectFormInstance(1, {});
  view.removeInstance();
  EXPECT_EQ(document->findForm(kMultiCopyForm.toStdString())->copyCount(), 2);
  EXPECT_EQ(tabLabels(view.formTabView()), QStringList({title + " - 1", title + " - 2"}));
  EXPECT_EQ(view.selectedCopy(), 1);
  EXPECT_EQ(page->cell(field->name(), 1)->value.asText(), "third");
  const morvane::views::PageView* shown = view.instanceView(1)->pageViews().front();
  EXPECT_EQ(shown->copy(), 1) << "the moved copy's pages show its new place";

  view.removeInstance();
  EXPECT_EQ(view.copyCount(), 1);
  EXPECT_EQ(view.selectedCopy(), 0) << "removing the last copy selects the one before";
  EXPECT_FALSE(view.buttonRemoveInstance()->isEnabled());
}

TEST_F(WorkspaceCopiesTest, TheOnlyCopyIsNotRemoved) {
  FormViewController& view = shownForm();
  view.removeInstance();
  EXPECT_EQ(view.copyCount(), 1);
  ASSERT_EQ(shownTexts().size(), 1);
  EXPECT_EQ(shownTexts().front(), "This copy is shared with another form and cannot be removed.");
}

TEST_F(WorkspaceCopiesTest, PageStacksFollowTheZoomFromTheNextChange) {
  FormViewController& view = shownForm();
  const morvane::views::PageView* page = view.instanceView(0)->pageViews().front();
  EXPECT_DOUBLE_EQ(page->scale(), 1.0);
  workspace->zoomFactorChanged(1.4f);
  EXPECT_NEAR(page->scale(), 1.4 + morvane::views::PageView::pageScaleFactor(), 1e-6);
  view.addInstance();
  EXPECT_DOUBLE_EQ(view.instanceView(1)->pageViews().front()->scale(), 1.0) << "a new page stack starts at 1.0";
}

TEST_F(WorkspaceTest, AFormOfOneCopyShowsNoCopyControls) {
  const QString formName = QString::fromStdString(document->findPage("ID")->form().id());
  workspace->selectFormInTabs(formName);
  const FormViewController* view = workspace->formView(formName);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->buttonAddInstance()->isHidden());
  EXPECT_TRUE(view->formTabView()->tabBar()->isHidden());
}

}  // namespace
}  // namespace orvanta::testing
