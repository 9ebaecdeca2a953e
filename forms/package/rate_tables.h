// The rate tables of the package data, asked by table id and key.
#pragma once

#include "morvane/values/decimal.h"

namespace forms::package {

/// The rate or amount that table `tableId` (4, 5, 6, 8, 11, 12 or 13) gives
/// for `key`. Any other table id, a fraction such as 4.5 included, a
/// negative key, or a key past a table's last step gives 0. A blank key
/// counts as 0.
morvane::Decimal lookUpRate(const morvane::Decimal& key, double tableId);

}  // namespace forms::package
