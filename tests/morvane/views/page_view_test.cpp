// The page view: keyboard entry stored through the calculator with its
// dependents repainted, refusals, keyboard order, read-only calculations,
// check boxes, radio buttons, combo boxes, jumps and the French layout.
#include "morvane/views/page_view.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "demo_classes.h"
#include "morvane/views/element_frame.h"
#include "qt_test_support.h"
#include "sample_pages.h"

namespace morvane::views::testing {
namespace {

// The centre of an element's frame in the view (at scale 1).
QPoint centreOf(const Element& element, PageLanguage language = PageLanguage::English) {
  const Frame f = *elementFrame(element, language);
  return QPoint(f.x + f.width / 2, f.y + f.height / 2);
}

QLineEdit* lineEditorOf(PageView& view) {
  for (QLineEdit* editor : view.findChildren<QLineEdit*>()) {
    if (editor->isVisible()) return editor;
  }
  return nullptr;
}

struct PageViewFixture : ::testing::Test {
  QApplication& app = application();  // before any widget
  SampleReturn r;
  PageView* view = nullptr;
  QWidget window;

  void SetUp() override {
    view = new PageView(r.calc, r.sample(), 0, &window);
    window.show();
    window.activateWindow();
    QApplication::processEvents();
  }
  std::string focusedName() const {
    const Element* element = view->focusedElement();
    return element ? element->name() : std::string();
  }
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { pressKey(window, key, modifiers); }
  void type(const QString& text) { typeText(window, text); }
};

TEST_F(PageViewFixture, KeyedAmountIsStoredAndItsDependentRepainted) {
  ASSERT_TRUE(view->focusElement("Income"));
  type("1250.5");
  key(Qt::Key_Tab);
  EXPECT_TRUE(r.cell("Sample", "Income").value.asDecimal() == *Decimal::parse("1250.50"));
  EXPECT_TRUE(r.cell("Sample", "Total").value.asDecimal() == *Decimal::parse("1250.50"));
  // The total is drawn on the view: "1,251" right-aligned in its frame.
  const QImage shown = view->grab().toImage();
  const Frame total = *elementFrame(r.element("Sample", "Total"), PageLanguage::English);
  EXPECT_TRUE(inkIn(shown, QRect(total.x, total.y, total.width, total.height)).has_value());
}

TEST_F(PageViewFixture, RefusedEntryKeepsTheStoredValueAndTheFocus) {
  r.calc.setValue("Sample", "Income", 0, Value(Decimal(100)));
  QString refusal;
  QObject::connect(view, &PageView::entryRefused, [&](const QString&, const QString& message) { refusal = message; });
  ASSERT_TRUE(view->focusElement("Income"));
  type("-5");
  key(Qt::Key_Tab);
  EXPECT_EQ(refusal, "A negative amount is not accepted here.");
  EXPECT_TRUE(r.cell("Sample", "Income").value.asDecimal() == Decimal(100));
  EXPECT_EQ(focusedName(), "Income");
  ASSERT_NE(lineEditorOf(*view), nullptr);
  EXPECT_EQ(lineEditorOf(*view)->text(), "100");
}

TEST_F(PageViewFixture, ClickingAwayFromARefusedEntryKeepsItsFocus) {
  ASSERT_TRUE(view->focusElement("Income"));
  type("abc");
  click(*view, centreOf(r.element("Sample", "IsSmall")));
  EXPECT_EQ(focusedName(), "Income");
  EXPECT_FALSE(r.cell("Sample", "IsSmall").value.asBool());
  EXPECT_TRUE(r.cell("Sample", "Income").value.isBlank());
}

TEST_F(PageViewFixture, EscapeAndUnchangedEntriesStoreNothing) {
  ASSERT_TRUE(view->focusElement("Rate"));  // a calculated value the user may override
  key(Qt::Key_Tab);                         // left unchanged: no override
  EXPECT_FALSE(r.cell("Sample", "Rate").overridden);
  ASSERT_TRUE(view->focusElement("Income"));
  type("77");
  key(Qt::Key_Escape);
  EXPECT_EQ(lineEditorOf(*view)->text(), "");
  key(Qt::Key_Return);
  EXPECT_TRUE(r.cell("Sample", "Income").value.isBlank());
}

TEST_F(PageViewFixture, PendingEntryIsStoredOnRequestAndWhenTheViewCloses) {
  ASSERT_TRUE(view->focusElement("Income"));
  type("40");
  EXPECT_TRUE(view->commitEntry());  // as before printing
  EXPECT_TRUE(r.cell("Sample", "Income").value.asDecimal() == Decimal(40));
  lineEditorOf(*view)->selectAll();
  type("55");
  delete view;
  view = nullptr;
  EXPECT_TRUE(r.cell("Sample", "Income").value.asDecimal() == Decimal(55));
  EXPECT_TRUE(r.cell("Sample", "Total").value.asDecimal() == Decimal(55));
}

TEST_F(PageViewFixture, TabFollowsTabIndexesAndWrapsAround) {
  // Tab indexes: Other 1, Income 2, IsSmall 3, ChoiceA 4, ChoiceB 5,
  // Province 6, Started 7, EnglishOnly 8.
  ASSERT_TRUE(view->focusElement("Other"));
  std::vector<std::string> visited;
  for (int i = 0; i < 8; ++i) {
    key(Qt::Key_Tab);
    visited.push_back(focusedName());
  }
  const std::vector<std::string> expected = {"Income", "IsSmall", "ChoiceA", "ChoiceB",
                                             "Province", "Started", "EnglishOnly", "Other"};
  EXPECT_EQ(visited, expected);
  key(Qt::Key_Backtab);
  EXPECT_EQ(focusedName(), "EnglishOnly");
}

TEST_F(PageViewFixture, CalculatedFieldsAreReadOnlyUnlessOverridesAreAllowed) {
  EXPECT_FALSE(view->focusElement("Total"));
  click(*view, centreOf(r.element("Sample", "Total")));
  EXPECT_NE(focusedName(), "Total");

  // "Rate" is calculated (10) but may be overridden; emptying it gives the
  // calculated value back.
  ASSERT_TRUE(view->focusElement("Rate"));
  type("12.5");
  key(Qt::Key_Return);
  EXPECT_TRUE(r.cell("Sample", "Rate").overridden);
  EXPECT_TRUE(r.cell("Sample", "Rate").value.asDecimal() == *Decimal::parse("12.5"));
  lineEditorOf(*view)->clear();
  key(Qt::Key_Return);
  EXPECT_FALSE(r.cell("Sample", "Rate").overridden);
  EXPECT_TRUE(r.cell("Sample", "Rate").value.asDecimal() == Decimal(10));
}

TEST_F(PageViewFixture, CheckBoxesToggleAndRadioButtonsExcludeEachOther) {
  click(*view, centreOf(r.element("Sample", "IsSmall")));
  EXPECT_TRUE(r.cell("Sample", "IsSmall").value.asBool());
  key(Qt::Key_Space);
  EXPECT_FALSE(r.cell("Sample", "IsSmall").value.asBool());

  click(*view, centreOf(r.element("Sample", "ChoiceA")));
  EXPECT_TRUE(r.cell("Sample", "ChoiceA").value.asBool());
  click(*view, centreOf(r.element("Sample", "ChoiceB")));
  EXPECT_TRUE(r.cell("Sample", "ChoiceB").value.asBool());
  EXPECT_FALSE(r.cell("Sample", "ChoiceA").value.asBool());
  key(Qt::Key_Space);  // a selected button stays selected
  EXPECT_TRUE(r.cell("Sample", "ChoiceB").value.asBool());
}

TEST_F(PageViewFixture, ComboBoxesOfferTheirDefinitionsItems) {
  auto comboOf = [&]() { return view->findChild<QComboBox*>(); };
  ASSERT_TRUE(view->focusElement("Province"));
  EXPECT_EQ(comboOf()->count(), 0);  // no item source: no items

  ProvinceItems provinces;
  view->setComboItemSource(&provinces);
  key(Qt::Key_Tab);
  ASSERT_TRUE(view->focusElement("Province"));
  ASSERT_EQ(comboOf()->count(), 2);
  EXPECT_EQ(comboOf()->itemText(1), "Quebec");  // the shown part is the text
  emit comboOf()->activated(1);
  EXPECT_EQ(r.cell("Sample", "Province").value.asText(), "QC");  // the stored part is the code
}

TEST_F(PageViewFixture, JumpGesturesAskForTheFirstTarget) {
  std::vector<std::pair<QString, QString>> jumps;
  QObject::connect(view, &PageView::jumpRequested,
                   [&](const QString& page, const QString& element) { jumps.emplace_back(page, element); });
  click(*view, centreOf(r.element("Sample", "Total")), true);
  ASSERT_EQ(jumps.size(), 1u);
  EXPECT_EQ(jumps.front(), std::make_pair(QString("Sample"), QString("Income")));
  ASSERT_TRUE(view->focusElement("Income"));  // no jump target: Ctrl+J asks nothing
  key(Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(jumps.size(), 1u);
  ASSERT_TRUE(view->focusElement("Other"));  // two targets: the first one
  key(Qt::Key_J, Qt::ControlModifier);
  ASSERT_EQ(jumps.size(), 2u);
  EXPECT_EQ(jumps.back(), std::make_pair(QString("Tall"), QString("Keep")));
}

TEST_F(PageViewFixture, FrenchReturnMovesEditorsAndSpeaksFrench) {
  ASSERT_TRUE(view->focusElement("Income"));
  type("12");
  r.doc.setSystemValue("Language", Value(Decimal(1)));
  view->updateView();
  EXPECT_EQ(view->language(), PageLanguage::French);
  // What was being keyed is stored, and the field keeps the focus.
  EXPECT_TRUE(r.cell("Sample", "Income").value.asDecimal() == Decimal(12));
  EXPECT_EQ(focusedName(), "Income");
  EXPECT_EQ(view->tooltip(), "Page exemple");
  EXPECT_FALSE(view->focusElement("EnglishOnly"));
  QString refusal;
  QObject::connect(view, &PageView::entryRefused, [&](const QString&, const QString& message) { refusal = message; });
  ASSERT_TRUE(view->focusElement("Started"));
  type("2025/02/30");
  key(Qt::Key_Return);
  EXPECT_EQ(refusal, "Entrez une date au format aaaa/mm/jj.");

  // Messages may speak another language than the page: the one asked for
  // when the message shows.
  PageLanguage messages = PageLanguage::English;
  view->setMessageLanguage([&messages] { return messages; });
  type("2025/02/30");
  key(Qt::Key_Return);
  EXPECT_EQ(refusal, "Enter a date as yyyy/mm/dd.");
  EXPECT_EQ(view->language(), PageLanguage::French) << "the page itself stays French";
}

TEST_F(PageViewFixture, ZoomScalesThePageAndItsEditor) {
  view->setScale(1.5);
  EXPECT_EQ(view->size(), QSize(1224, 1584));
  ASSERT_TRUE(view->focusElement("Income"));
  EXPECT_EQ(lineEditorOf(*view)->geometry(), QRect(450, 60, 150, 24));
}

TEST(PageViewDemo, KeyingLine100RecalculatesLine120) {
  application();
  ClassRegistry registry;
  registerDemoClasses(registry);
  Document document("demo");
  Calculator calculator(document, registry);
  calculator.loadForm("Demo");
  calculator.fullCalculation();
  QWidget window;
  PageView view(calculator, *document.findPage("Demo"), 0, &window);
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(view.focusElement("Line100"));
  typeText(window, "1,000");
  pressKey(window, Qt::Key_Tab);
  ASSERT_TRUE(view.focusedElement() != nullptr);
  EXPECT_EQ(view.focusedElement()->name(), "Line110");
  typeText(window, "250.50");
  pressKey(window, Qt::Key_Tab);
  EXPECT_EQ(document.findPage("Demo")->cell("Line120", 0)->value.asDecimal().toFixed(2), "1250.50");
  EXPECT_EQ(document.findPage("Demo")->cell("Line130", 0)->value.asDecimal().toFixed(2), "112.55");
}

}  // namespace

namespace page_view_lifetime_tests {

TEST(PageViewLifetime, ADetachedViewDropsItsEntryAndOutlivesItsReturn) {
  QApplication& app = application();
  (void)app;
  auto r = std::make_unique<SampleReturn>();
  QWidget window;
  auto* view = new PageView(r->calc, r->sample(), 0, &window);
  window.show();
  QApplication::processEvents();
  ASSERT_TRUE(view->focusElement("Income"));
  typeText(window, "75");

  view->detachFromReturn();
  EXPECT_TRUE(r->cell("Sample", "Income").value.asDecimal().isZero()) << "the page is going: nothing is stored";
  const std::vector<EventObserver*> observers = r->doc.observers();
  EXPECT_EQ(std::count(observers.begin(), observers.end(), view), 0);

  view->setParent(nullptr);
  r.reset();
  delete view;  // touches no calculator
}

}  // namespace page_view_lifetime_tests
}  // namespace morvane::views::testing
