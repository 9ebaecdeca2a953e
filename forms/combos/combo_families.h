// The families of combo lists, one function per family, each defined in the
// file that holds that family's tables.
#pragma once

#include <span>

#include "combos/combo_list.h"

namespace sabrenix::combos {

/// Refund, payment, consent, billing, transfer-pricing and association lists.
std::span<const ComboList> returnFilingLists();
/// Choice lists of the federal and Ontario schedules.
std::span<const ComboList> scheduleChoiceLists();
/// Capital cost allowance classes and the credit property and region lists.
std::span<const ComboList> classLists();
/// GIFI balance sheet item lists.
std::span<const ComboList> gifiBalanceSheetLists();
/// GIFI income statement item lists.
std::span<const ComboList> gifiIncomeStatementLists();
/// Countries, provinces and states, jurisdictions and currencies.
std::span<const ComboList> placeAndCurrencyLists();
/// Industry codes, fields of science, research institutes and trades.
std::span<const ComboList> industryLists();

}  // namespace sabrenix::combos
