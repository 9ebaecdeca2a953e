// The page view with a combo control factory: a control over each combo box
// the user may change, placed at the box's frames, focused in tab order, told
// of value changes and made again for a new scale.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "morvane/views/element_editing.h"
#include "morvane/views/page_view.h"
#include "qt_test_support.h"
#include "sample_pages.h"

namespace morvane::views::testing {
namespace {

class CountingControl : public QLineEdit, public ViewElement {
 public:
  using QLineEdit::QLineEdit;
  void updateView() override { ++updates; }
  int updates = 0;
};

class RecordingFactory : public ComboControlFactory {
 public:
  QWidget* makeComboControl(const ComboControlRequest& request, QWidget* parent) const override {
    requests.push_back({request.element.name(), request.englishRect, request.frenchRect, request.copy});
    auto* control = new CountingControl(parent);
    control->setGeometry(request.englishRect);
    return control;
  }
  struct Made {
    std::string element;
    QRect english;
    QRect french;
    int copy;
  };
  mutable std::vector<Made> requests;
};

struct PageViewControlsFixture : ::testing::Test {
  QApplication& app = application();
  SampleReturn r;
  RecordingFactory factory;
  PageView* view = nullptr;
  QWidget window;

  void SetUp() override {
    view = new PageView(r.calc, r.sample(), 0, &window);
    view->setComboControlFactory(&factory);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }
  // Counted by their type: a control is a line edit, as the view's own editor is.
  int countingControls() const {
    int count = 0;
    for (QLineEdit* edit : view->findChildren<QLineEdit*>()) count += dynamic_cast<CountingControl*>(edit) ? 1 : 0;
    return count;
  }
  CountingControl* control() const { return static_cast<CountingControl*>(view->comboControl("Province")); }
};

TEST_F(PageViewControlsFixture, EachEditableComboBoxGetsAControlAtItsFrames) {
  ASSERT_EQ(factory.requests.size(), 1u);  // the sample page has one combo box
  EXPECT_EQ(factory.requests[0].element, "Province");
  EXPECT_EQ(factory.requests[0].english, QRect(300, 212, 120, 16));
  EXPECT_EQ(factory.requests[0].french, QRect(300, 212, 120, 16));
  ASSERT_NE(control(), nullptr);
  EXPECT_EQ(control()->parentWidget(), view);
  EXPECT_TRUE(control()->isVisible());
  EXPECT_EQ(view->comboControl("Income"), nullptr);

  view->setScale(1.5);  // made again for the new frames
  ASSERT_EQ(factory.requests.size(), 2u);
  EXPECT_EQ(factory.requests[1].english, QRect(450, 318, 180, 24));
  EXPECT_EQ(countingControls(), 1);
}

TEST_F(PageViewControlsFixture, ControlsTakeTheFocusInsteadOfTheViewsEditor) {
  ASSERT_TRUE(view->focusElement("Province"));
  EXPECT_TRUE(control()->hasFocus());
  EXPECT_FALSE(view->findChild<QComboBox*>()->isVisible());

  // Tab goes on from the control to the next box in tab order.
  const std::vector<int> order = tabOrder(*r.sample().description(), PageLanguage::English);
  const auto at = std::find(order.begin(), order.end(), r.element("Sample", "Province").index());
  ASSERT_NE(at, order.end());
  const int next = at + 1 == order.end() ? order.front() : *(at + 1);
  pressKey(window, Qt::Key_Tab);
  ASSERT_NE(view->focusedElement(), nullptr);
  EXPECT_EQ(view->focusedElement()->index(), next);
  EXPECT_FALSE(control()->hasFocus());

  // The focus given to the control by a click makes its box the view's
  // focused element.
  control()->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(view->focusedElement()->name(), "Province");
}

TEST_F(PageViewControlsFixture, ControlsAreToldWhenTheirFieldChanges) {
  const int before = control()->updates;
  r.calc.setValue("Sample", "Income", 0, Value(Decimal(5)));  // not the box
  EXPECT_EQ(control()->updates, before);
  r.calc.setValue("Sample", "Province", 0, Value(std::string("QC")));
  EXPECT_GT(control()->updates, before);
}

TEST_F(PageViewControlsFixture, NoFactoryMeansNoControls) {
  view->setComboControlFactory(nullptr);
  EXPECT_EQ(view->comboControl("Province"), nullptr);
  EXPECT_EQ(countingControls(), 0);
  ASSERT_TRUE(view->focusElement("Province"));
  EXPECT_TRUE(view->findChild<QComboBox*>()->isVisible());
}

}  // namespace
}  // namespace morvane::views::testing
