// Provinces and countries are shown by name in order; provinces and states
// keep their code order so that "none" (code 0) comes first; types of
// corporation keep the order of their definition.
#include "identification/identification_item_lists.h"

#include <QDebug>
#include <algorithm>

#include "morvane/io/combo_manager.h"
#include "morvane/registry/service_container.h"

namespace orvanta {
namespace {

using Items = IdentificationItemLists::Items;

Items itemsOf(const morvane::ComboManager& manager, std::string_view comboName) {
  Items items = morvane::ComboManager::dsFromXml(manager.comboXml(comboName));
  if (items.empty()) qWarning() << "The identification tab found no items for the list" << comboName.data();
  return items;
}

Items sorted(Items items, bool (*lessThan)(const morvane::ComboItem&, const morvane::ComboItem&)) {
  std::stable_sort(items.begin(), items.end(), lessThan);
  return items;
}

}  // namespace

IdentificationItemLists::IdentificationItemLists()
    : IdentificationItemLists(morvane::ComboManager::fromRegistry(morvane::ServiceContainer::container().registry())) {}

IdentificationItemLists::IdentificationItemLists(const morvane::ComboManager& manager)
    : provinceItems_(sorted(itemsOf(manager, "Provinces"), &morvane::ComboItem::compare3)),
      provinceAndStatesItems_(sorted(itemsOf(manager, "ProvincesAndStates"), &morvane::ComboItem::compare1)),
      countryItems_(sorted(itemsOf(manager, "Countries"), &morvane::ComboItem::compare3)),
      countryItemsT1135_(sorted(itemsOf(manager, "Countries_T1135"), &morvane::ComboItem::compare3)),
      companyTypeItems_(itemsOf(manager, "Company_Type")) {}

const morvane::ComboItem* IdentificationItemLists::itemFrom(const Items& items, Column column, const QString& value) {
  const std::string wanted = value.toStdString();
  for (const morvane::ComboItem& item : items) {
    const std::string& held = column == Column::col1 ? item.col1() : column == Column::col2 ? item.col2() : item.col3();
    if (held == wanted) return &item;
  }
  return nullptr;
}

}  // namespace orvanta
