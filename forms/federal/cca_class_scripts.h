// Helpers the CCA workchart's scripts share: the class of the copy in hand,
// the vehicle cost limits, the limited-cost rule and the proration of the
// maximum CCA to the tax year.
#pragma once

#include <initializer_list>

#include "morvane/script/context.h"

namespace sabrenix::cca {

/// The class number of the copy in hand, the class combo's code as a number
/// (10.1 and 10 stay apart); 0 when no class is chosen.
morvane::Decimal classNumber(morvane::ExecutionContext& ctx);

/// The copy's class is one of `classes` (compared by equality).
bool isClassAmong(morvane::ExecutionContext& ctx, std::initializer_list<double> classes);

/// The cost that enters the class from `base`: for a class 10.1 or class 54
/// vehicle the cost is capped at the class limit, the taxes follow the
/// capped share, and the rebate comes off; any other class takes `base`.
morvane::Decimal limitedCost(morvane::ExecutionContext& ctx, const morvane::Decimal& base);

/// The share of a year the tax year covers, as the maximum CCA prorates it:
/// the year's days (at most 365) over 365 for any twelve-month year.
morvane::Decimal prorated(morvane::ExecutionContext& ctx, const morvane::Decimal& amount);

/// The system value "Province" is Alberta (8) or several jurisdictions (12):
/// the Alberta column then starts from the federal entries.
bool isAlbertaReturn(morvane::ExecutionContext& ctx);

/// The first-year factor of the UCC adjustment for accelerated investment
/// incentive property and classes 54 to 56, by class and date of addition;
/// `otherClassesAlwaysHalf` keeps 0.5 for the ordinary classes on every date
/// (the Alberta column).
morvane::Decimal acceleratedFactor(morvane::ExecutionContext& ctx, bool otherClassesAlwaysHalf);

}  // namespace sabrenix::cca
