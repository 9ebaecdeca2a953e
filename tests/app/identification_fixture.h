// A new return's identification tab, with helpers that type into its fields
// and read the system values the forms read.
#pragma once

#include <QLineEdit>

#include "identification/identification_item_lists.h"
#include "identification/t2_id_controller.h"
#include "workspace_fixture.h"

namespace orvanta::testing {

class IdentificationTest : public WorkspaceTest {
 protected:
  void SetUp() override {
    WorkspaceTest::SetUp();
    tab = workspace->identificationTab();
    id = tab->controller();
  }

 public:  // the helpers are used by tables of cases, outside the test body
  /// Types a text into the named field and leaves it.
  void type(const char* field, const QString& text) {
    auto* edit = tab->findChild<QLineEdit*>(field);
    ASSERT_NE(edit, nullptr) << field;
    edit->setText(text);
    edit->setModified(true);  // as typing does
    emit edit->editingFinished();
  }
  QString value(const char* key) const { return QString::fromStdString(document->systemValue(key).asText()); }
  QString errors() const { return value("T2IDErrors"); }

  const morvane::ComboItem* item(const IdentificationItemLists::Items& items, const QString& text) const {
    auto* found = IdentificationItemLists::itemFrom(items, IdentificationItemLists::Column::col3, text);
    if (found == nullptr) found = IdentificationItemLists::itemFrom(items, IdentificationItemLists::Column::col2, text);
    EXPECT_NE(found, nullptr) << text.toStdString();
    return found;
  }
  void chooseJurisdiction(const QString& name) { id->setProvinceOfRetSelectedItem(item(id->lists().provinceItems(), name)); }

  /// Everything a return needs to be filed, in Ontario, for calendar 2025.
  void fillComplete() {
    type("corpName", "Maple Leaf Holdings Ltd.");
    type("addressLine1", "100 Queen Street");
    type("city", "Ottawa");
    id->setProvinceSelectedItem(item(id->lists().provinceAndStatesItems(), "Ontario"));
    chooseJurisdiction("Ontario");
    type("postalCode", "K1A 0B1");
    id->setCorpTypeRetSelectedItem(item(id->lists().companyTypeItems(), "Canadian Private"));
    type("federalBusNoMain", "123456782");
    type("federalBusNoRC", "0001");
    type("fromFiscal", "20250101");
    type("fromTo", "20251231");
  }

  IdentificationTab* tab = nullptr;
  T2IDController* id = nullptr;
};

}  // namespace orvanta::testing
