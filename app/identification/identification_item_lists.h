// The item lists of the identification tab's choices (provinces, provinces
// and states, countries, type of corporation), read once from the engine's
// combo manager in the interface language of the moment.
#pragma once

#include <QString>
#include <vector>

#include "morvane/io/combo_item.h"

namespace morvane {
class ComboManager;
}

namespace orvanta {

class IdentificationItemLists {
 public:
  /// Lists of the combo manager that the engine's registry provides.
  IdentificationItemLists();
  explicit IdentificationItemLists(const morvane::ComboManager& manager);

  using Items = std::vector<morvane::ComboItem>;
  /// Column of an item: 1, 2 or 3.
  enum class Column { col1, col2, col3 };

  const Items& provinceItems() const { return provinceItems_; }
  const Items& provinceAndStatesItems() const { return provinceAndStatesItems_; }
  const Items& countryItems() const { return countryItems_; }
  const Items& countryItemsT1135() const { return countryItemsT1135_; }
  const Items& companyTypeItems() const { return companyTypeItems_; }

  /// The first item whose column holds the text; nullptr when none does.
  static const morvane::ComboItem* itemFrom(const Items& items, Column column, const QString& value);

 private:
  Items provinceItems_;
  Items provinceAndStatesItems_;
  Items countryItems_;
  Items countryItemsT1135_;
  Items companyTypeItems_;
};

}  // namespace orvanta
