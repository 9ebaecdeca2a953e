// The lookup combo: its layout, the pop-up's ordering, search and current
// row, and storing the chosen item into the field.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>
#include <memory>

#include "kelsira/kelsira.h"
#include "lookup_combo/combo_field.h"
#include "lookup_combo/combo_item_tree_model.h"
#include "lookup_combo/combo_popup_placement.h"
#include "lookup_combo/tax_combo_view.h"
#include "lookup_combo/tax_combo_view_controller.h"
#include "lookup_combo/tax_combo_window.h"
#include "lookup_combo/tax_combo_window_controller.h"
#include "morvane/io/combo_item.h"

namespace {

using morvane::ComboItem;
using orvanta::TaxComboViewController;
using orvanta::TaxComboWindowController;

ComboItem item(std::vector<std::string> values, std::vector<ComboItem> children = {}) {
  ComboItem made;
  made.values = values;
  made.code = values.front();
  made.text = values.back();
  made.childeren = std::move(children);
  made.group = !made.childeren.empty();
  return made;
}

// A combo field that keeps the chosen item's code and shows its text.
class FakeField : public orvanta::ComboField {
 public:
  std::optional<QString> currentComboValue() const override { return current; }
  int displayIndex() const override { return 1; }
  std::optional<QString> displayString() const override { return current; }
  void setMultiLevelValue(const ComboItem& chosen) override {
    storedCode = QString::fromStdString(chosen.code);
    current = QString::fromStdString(chosen.text);
  }
  morvane::Document* taxDocument() const override { return nullptr; }
  QString updatePageName() const override { return "T2_1"; }
  QString updateElementName() const override { return "Line040"; }
  int instance() const override { return 0; }
  int kerning() const override { return 0; }

  std::optional<QString> current;
  QString storedCode;
};

std::vector<QString> shownCol2(const TaxComboWindowController& popup) {
  std::vector<QString> shown;
  for (const ComboItem& entry : popup.dataSource()) shown.push_back(QString::fromStdString(entry.col2()));
  return shown;
}

class LookupComboTest : public ::testing::Test {
 protected:
  void SetUp() override { kelsira::Kelsira::setLanguage("English"); }
  void TearDown() override { kelsira::Kelsira::setLanguage("English"); }

  std::unique_ptr<QWidget> page = std::make_unique<QWidget>();
  std::vector<ComboItem> items = {
      item({"3", "Public", "Listed shares"}),
      item({"1", "Canadian Private", "Controlled in Canada"}),
      item({"0", "Select", ""}),
      item({"2", "Other Private", "Private company"}),
      item({"9", "Groups", "Grouped"}, {item({"91", "Alpha", ""}), item({"92", "Beta Capital", ""})}),
  };
  std::vector<ComboItem> frenchItems = {item({"1", "Privée", ""}), item({"0", "Sans objet", ""})};
};

TEST_F(LookupComboTest, ButtonTakesAThirdOfNarrowControlsAndFourteenOtherwise) {
  struct Case {
    int width;
    int button;
  };
  for (const Case c : {Case{30, 10}, Case{41, 13}, Case{42, 14}, Case{200, 14}}) {
    SCOPED_TRACE(c.width);
    auto* control = new TaxComboViewController(QRect(5, 5, c.width, 16), QRect(5, 5, c.width, 16), QFont(),
                                               "Company_Type", page.get());
    EXPECT_EQ(control->pulldownButton()->geometry(), QRect(c.width - c.button, 0, c.button, 16));
    EXPECT_EQ(control->tfValue()->geometry(), QRect(0, 0, c.width - c.button, 16));
  }
}

TEST_F(LookupComboTest, LanguageChangeMovesOnlyTheView) {
  auto* control = new TaxComboViewController(QRect(10, 20, 100, 16), QRect(300, 40, 60, 18), QFont(),
                                             "Company_Type", page.get());
  const QRect buttonFrame = control->pulldownButton()->geometry();
  kelsira::Kelsira::setLanguage("French");
  EXPECT_EQ(control->taxComboView()->geometry(), QRect(300, 40, 60, 18));
  EXPECT_EQ(control->pulldownButton()->geometry(), buttonFrame);
}

TEST_F(LookupComboTest, NoChoiceItemIsListedFirstInEitherLanguage) {
  auto* control = new TaxComboViewController(QRect(0, 0, 100, 16), QRect(0, 0, 100, 16), QFont(), "Types",
                                             page.get());
  TaxComboWindowController popup([this](const QString&) {
    return kelsira::Kelsira::isEnglish() ? items : frenchItems;
  });
  popup.setTaxCombo(control);
  popup.loadData("Types", std::nullopt, 1);
  EXPECT_EQ(shownCol2(popup),
            (std::vector<QString>{"Select", "Canadian Private", "Groups", "Other Private", "Public"}));

  kelsira::Kelsira::setLanguage("French");
  popup.loadData("Types", std::nullopt, 1);
  EXPECT_EQ(shownCol2(popup).front(), "Sans objet");
}

TEST_F(LookupComboTest, SearchKeepsItemsMatchingEveryWordAfterTheFirstItem) {
  auto* control = new TaxComboViewController(QRect(0, 0, 100, 16), QRect(0, 0, 100, 16), QFont(), "Types",
                                             page.get());
  TaxComboWindowController popup([this](const QString&) { return items; });
  popup.setTaxCombo(control);
  popup.loadData("Types", std::nullopt, 1);

  struct Case {
    const char* name;
    const char* search;
    std::vector<QString> shown;
  };
  const Case cases[] = {
      {"two words, any case and order", "CANADA private",
       {"Select", "Canadian Private"}},
      {"one word in several items", "private", {"Select", "Canadian Private", "Other Private"}},
      {"a word no item has", "zebra", {"Select"}},
      {"a word only a second child has", "capital", {"Select", "Groups"}},
      {"blanks only show everything", "   ",
       {"Select", "Canadian Private", "Groups", "Other Private", "Public"}},
      {"empty shows everything", "", {"Select", "Canadian Private", "Groups", "Other Private", "Public"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    popup.searchField()->setText(c.search);
    EXPECT_EQ(shownCol2(popup), c.shown);
  }
  // A shown group keeps all its entries.
  popup.searchField()->setText("capital");
  EXPECT_EQ(popup.model()->rowCount(popup.model()->index(1, 0)), 2);
}

TEST_F(LookupComboTest, CurrentValueSelectsItsRowOrTheFirst) {
  auto* control = new TaxComboViewController(QRect(0, 0, 100, 16), QRect(0, 0, 100, 16), QFont(), "Types",
                                             page.get());
  TaxComboWindowController popup([this](const QString&) { return items; });
  popup.setTaxCombo(control);
  popup.loadData("Types", QString("Private company"), 1);
  EXPECT_EQ(popup.outlineView()->currentIndex().row(), 3);
  popup.loadData("Types", QString("No such text"), 1);
  EXPECT_EQ(popup.outlineView()->currentIndex().row(), 0);
}

TEST_F(LookupComboTest, ChoosingALeafStoresItsCodeShowsItsTextAndHides) {
  FakeField field;
  auto* control = new TaxComboViewController(QRect(0, 0, 100, 16), QRect(0, 0, 100, 16), QFont(), "Types",
                                             page.get());
  control->taxComboView()->setElementDoc(&field);
  TaxComboWindowController popup([this](const QString&) { return items; });
  popup.setTaxCombo(control);
  popup.loadData("Types", field.currentComboValue(), 1);
  popup.window()->show();

  // A group only opens; nothing is stored.
  const QModelIndex group = popup.model()->index(2, 0);
  popup.itemClicked(group);
  EXPECT_TRUE(popup.outlineView()->isExpanded(group));
  EXPECT_TRUE(field.storedCode.isEmpty());

  popup.itemClicked(popup.model()->index(1, 0));
  EXPECT_EQ(field.storedCode, "1");
  EXPECT_EQ(control->tfValue()->text(), "Controlled in Canada");
  EXPECT_FALSE(popup.window()->isVisible());
}

TEST_F(LookupComboTest, OpensWithTheItemsOfTheEngineCombo) {
  auto* control = new TaxComboViewController(QRect(0, 0, 100, 16), QRect(0, 0, 100, 16), QFont(), "Company_Type",
                                             page.get());
  page->show();
  control->showDetails();
  TaxComboWindowController& popup = TaxComboWindowController::shared();
  EXPECT_EQ(popup.taxCombo(), control);
  EXPECT_EQ(popup.dataSourceMaster().size(), 6u);
  EXPECT_TRUE(popup.window()->isVisible());
  popup.window()->hide();
}

TEST(LookupComboPrinting, KernedTextGetsOneBoxPerCharacter) {
  const std::vector<QRectF> boxes =
      orvanta::TaxComboView::characterBoxes(3, QRectF(100, 50, 60, 14.5), 3, QPointF(110.4, 70.6));
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0], QRectF(110, 70, 20, 14));
  EXPECT_EQ(boxes[1], QRectF(130, 70, 20, 14));
  EXPECT_EQ(boxes[2], QRectF(150, 70, 20, 14));
  // Characters past the last box still get boxes of their own.
  EXPECT_EQ(orvanta::TaxComboView::characterBoxes(4, QRectF(0, 0, 60, 14), 3, QPointF()).size(), 4u);
  EXPECT_TRUE(orvanta::TaxComboView::characterBoxes(3, QRectF(0, 0, 60, 14), 0, QPointF()).empty());
}

TEST(LookupComboPlacement, PopupHangsBelowTheControlInsideTheScreen) {
  using orvanta::ComboPopupPlacement;
  EXPECT_EQ(ComboPopupPlacement::popupOrigin(QPoint(500, 300), QSize(360, 260), 0), QPoint(140, 300));
  EXPECT_EQ(ComboPopupPlacement::popupOrigin(QPoint(200, 300), QSize(360, 260), 0), QPoint(0, 300));
}

}  // namespace
