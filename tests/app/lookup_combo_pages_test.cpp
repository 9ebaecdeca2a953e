// Lookup combos on a return's pages: every combo box the user may change gets
// one, it shows and stores through the engine, and combo texts come from the
// forms library's definitions.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "lookup_combo/combo_manager_item_source.h"
#include "lookup_combo/engine_combo_field.h"
#include "lookup_combo/tax_combo_view.h"
#include "morvane/io/combo_item.h"
#include "morvane/views/page_view.h"
#include "workspace/page_viewer_window_controller.h"
#include "workspace_fixture.h"

namespace orvanta::testing {
namespace {

using morvane::views::PageLanguage;

morvane::ComboItem currencyItem(std::string code, std::string text) {
  morvane::ComboItem item;
  item.values = {code, text};
  item.code = std::move(code);
  item.text = std::move(text);
  return item;
}

TEST_F(WorkspaceTest, ComboBoxesOfReturnPagesAreLookupCombos) {
  PageViewerWindowController viewer(*documents, *document, "ID", 0, 1.0);
  ASSERT_NE(viewer.pageView(), nullptr);
  // The functional currency stores and shows the currency code.
  auto* currency = qobject_cast<TaxComboView*>(viewer.pageView()->comboControl("L079"));
  ASSERT_NE(currency, nullptr);
  ASSERT_NE(currency->elementDoc(), nullptr);
  EXPECT_EQ(currency->taxComboViewController()->collectionName(), "FunctionalCurrency");

  currency->setTaxValue(currencyItem("USD", "US Dollar"));
  EXPECT_EQ(document->findPage("ID")->cell("L079", 0)->value.asText(), "USD");
  EXPECT_EQ(currency->valueField()->text(), "USD");
  EXPECT_EQ(currency->elementDoc()->currentComboValue(), QString("US Dollar"));

  // A value stored elsewhere is shown; a cleared one shows empty.
  documents->calculatorFor(*document).setValue("ID", "L079", 0, morvane::Value(std::string("EUR")));
  EXPECT_EQ(currency->valueField()->text(), "EUR");
  documents->calculatorFor(*document).setValue("ID", "L079", 0, morvane::Value());
  EXPECT_EQ(currency->valueField()->text(), "");
  EXPECT_EQ(currency->elementDoc()->currentComboValue(), std::nullopt);
}

TEST_F(WorkspaceTest, ComboFieldsStoringTextsShowTheirText) {
  morvane::PageInstance& page = *document->findPage("ID");
  const morvane::Element& mailCountry = *page.description()->find("MailCountry");
  EngineComboField field(documents->calculatorFor(*document), page, mailCountry, 0, ComboManagerItemSource::shared());
  EXPECT_EQ(field.displayIndex(), 1);
  field.setMultiLevelValue(currencyItem("CAN", "Canada"));
  EXPECT_EQ(page.cell("MailCountry", 0)->value.asText(), "Canada");
  EXPECT_EQ(field.displayString(), QString("Canada"));
  EXPECT_EQ(field.updatePageName(), "ID");
  EXPECT_EQ(field.updateElementName(), "MailCountry");
}

TEST(ComboManagerItemSource, ItemsAreTheDefinitionsRowsInEitherLanguage) {
  const auto& source = ComboManagerItemSource::shared();
  const auto english = source.items("FunctionalCurrency", PageLanguage::English);
  ASSERT_EQ(english.size(), 6u);
  EXPECT_EQ(english[1].code, "USD");
  EXPECT_EQ(english[1].text, "US Dollar");
  const auto french = source.items("FunctionalCurrency", PageLanguage::French);
  ASSERT_EQ(french.size(), 6u);
  EXPECT_EQ(french[2].code, "GBP");
  EXPECT_TRUE(source.items("NoSuchCombo", PageLanguage::English).empty());
}

}  // namespace
}  // namespace orvanta::testing
