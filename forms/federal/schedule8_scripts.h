// Helpers the pages of Schedule 8 share: the number of copies the schedule
// needs, and the class row an element of a row family serves.
#pragma once

#include "morvane/script/context.h"

namespace sabrenix::schedule8 {

/// The copy count that both setters of Schedule 8's count pass: enough
/// eight-row copies for the classes (the class 14.1 rows first, then the
/// valid workchart copies) and for the immediate expensing allocation list
/// (the corporation, its associated corporations and its EPOPs). Both give
/// the same count, so neither undoes the other whatever order they run in.
morvane::Decimal copiesNeeded(morvane::ExecutionContext& ctx);

/// The number of class 14.1 rows that open the first copy: one per pool in use.
morvane::Decimal transitionalRows(morvane::ExecutionContext& ctx);

/// The row (1 to 8) of the element the script runs for: the last digit of
/// its name, or for the numbered fields "S8_n" of a row family whose row 1
/// is "S8_first" and whose numbers step by 18, (n - first) / 18 + 1.
int rowOfElement(morvane::ExecutionContext& ctx, int firstNumber);

/// The row position of row `row` on the copy in hand: 8 x copy + row.
morvane::Decimal rowPosition(morvane::ExecutionContext& ctx, int row);

/// The claim position of the class that row `row` of the copy in hand shows.
morvane::Decimal claimAt(morvane::ExecutionContext& ctx, int row);

}  // namespace sabrenix::schedule8
