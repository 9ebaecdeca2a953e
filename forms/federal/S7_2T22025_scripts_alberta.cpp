// Scripts of Schedule 7, page 2: the Alberta business limits of each row,
// dated limits of 400,000 to 460,000 dollars prorated by the days of the
// fiscal period that fall in each limit's dates.
#include "federal/S7_2T22025.h"
#include "federal/S7_2T22025_scripts_shared.h"
#include "frame/bound_element_scripts.h"
#include "morvane/script/context.h"

namespace sabrenix {

using morvane::Decimal;
using morvane::ExecutionContext;
using bound_element::assignAmount;
using s7_2_rows::proratedShare;

// --- Alberta, row 1.

// Alberta limit of 400,000 dollars over 1 April 2003 to 31 March 2007: row 1 prorates it by all the fiscal
// period's days and takes the exchange rate.
void S7_2T22025::S7_2_S7_2_100_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.multiply(400000.0, ctx.GetValue("ID", "ValidExchangeRate"));  // Alberta limit, 1 April 2003 to 31 March 2007
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_9"), ctx.GetValue("S7_2", "S7_2_10"), limit, ctx.GetValue("S7_2", "S7_2_40")));
}

// The same at 430,000 dollars (1 April 2007 to 31 March 2008).
void S7_2T22025::S7_2_S7_2_102_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.multiply(430000.0, ctx.GetValue("ID", "ValidExchangeRate"));  // Alberta limit, 1 April 2007 to 31 March 2008
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_9"), ctx.GetValue("S7_2", "S7_2_10"), limit, ctx.GetValue("S7_2", "S7_2_40")));
}

// The same at 460,000 dollars (1 April 2008 to 31 March 2009).
void S7_2T22025::S7_2_S7_2_104_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.multiply(460000.0, ctx.GetValue("ID", "ValidExchangeRate"));  // Alberta limit, 1 April 2008 to 31 March 2009
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_9"), ctx.GetValue("S7_2", "S7_2_10"), limit, ctx.GetValue("S7_2", "S7_2_40")));
}

// Row 1's Alberta limit.
void S7_2T22025::S7_2_S7_2_105_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S7_2", {ctx.GetValue("S7_2", "S7_2_100"), ctx.GetValue("S7_2", "S7_2_102"), ctx.GetValue("S7_2", "S7_2_104")}));
}

// The lesser of line 320 and the Alberta limit, not below 0.
void S7_2T22025::S7_2_S7_2_107_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_39"), ctx.GetValue("S7_2", "S7_2_105")})}));
}

// --- Alberta, row 2.

// Days of the row's fiscal period within 1 April 2003 to 31 March 2007.
void S7_2T22025::S7_2_S7_2_108_Script(ExecutionContext& ctx) {
  // The window runs from 2003.091 to 2007.090 (1 April 2003 to 31 March 2007).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_46"), ctx.DaysinPeriod(2003.091, ctx.GetValue("S7_2", "PFYEnd2")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart2"), 2007.090)}));
}

// The Alberta limit of 400,000 dollars over those days, without the exchange rate.
void S7_2T22025::S7_2_S7_2_109_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(400000.0);  // Alberta limit, 1 April 2003 to 31 March 2007
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_15"), ctx.GetValue("S7_2", "S7_2_16"), limit, ctx.GetValue("S7_2", "S7_2_108")));
}

// Days of the row's fiscal period within 1 April 2007 to 31 March 2008.
void S7_2T22025::S7_2_S7_2_110_Script(ExecutionContext& ctx) {
  // The window runs from 2007.091 to 2008.091 (1 April 2007 to 31 March 2008).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_46"), ctx.DaysinPeriod(2007.091, ctx.GetValue("S7_2", "PFYEnd2")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart2"), 2008.091)}));
}

// The Alberta limit of 430,000 dollars over those days, without the exchange rate.
void S7_2T22025::S7_2_S7_2_111_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(430000.0);  // Alberta limit, 1 April 2007 to 31 March 2008
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_15"), ctx.GetValue("S7_2", "S7_2_16"), limit, ctx.GetValue("S7_2", "S7_2_110")));
}

// Days of the row's fiscal period within 1 April 2008 to 31 March 2009.
void S7_2T22025::S7_2_S7_2_112_Script(ExecutionContext& ctx) {
  // The window runs from 2008.092 to 2009.090 (1 April 2008 to 31 March 2009).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_46"), ctx.DaysinPeriod(2008.092, ctx.GetValue("S7_2", "PFYEnd2")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart2"), 2009.090)}));
}

// The Alberta limit of 460,000 dollars over those days, without the exchange rate.
void S7_2T22025::S7_2_S7_2_113_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(460000.0);  // Alberta limit, 1 April 2008 to 31 March 2009
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_15"), ctx.GetValue("S7_2", "S7_2_16"), limit, ctx.GetValue("S7_2", "S7_2_112")));
}

// The row's Alberta limit.
void S7_2T22025::S7_2_S7_2_114_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S7_2", {ctx.GetValue("S7_2", "S7_2_109"), ctx.GetValue("S7_2", "S7_2_111"), ctx.GetValue("S7_2", "S7_2_113")}));
}

// The lesser of line 320 and the Alberta limit, not below 0.
void S7_2T22025::S7_2_S7_2_116_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_45"), ctx.GetValue("S7_2", "S7_2_114")})}));
}

// --- Alberta, row 3.

void S7_2T22025::S7_2_S7_2_117_Script(ExecutionContext& ctx) {
  // The window runs from 2003.091 to 2007.090 (1 April 2003 to 31 March 2007).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_52"), ctx.DaysinPeriod(2003.091, ctx.GetValue("S7_2", "PFYEnd3")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart3"), 2007.090)}));
}

void S7_2T22025::S7_2_S7_2_118_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(400000.0);  // Alberta limit, 1 April 2003 to 31 March 2007
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_21"), ctx.GetValue("S7_2", "S7_2_22"), limit, ctx.GetValue("S7_2", "S7_2_117")));
}

void S7_2T22025::S7_2_S7_2_119_Script(ExecutionContext& ctx) {
  // The window runs from 2007.091 to 2008.091 (1 April 2007 to 31 March 2008).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_52"), ctx.DaysinPeriod(2007.091, ctx.GetValue("S7_2", "PFYEnd3")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart3"), 2008.091)}));
}

void S7_2T22025::S7_2_S7_2_120_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(430000.0);  // Alberta limit, 1 April 2007 to 31 March 2008
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_21"), ctx.GetValue("S7_2", "S7_2_22"), limit, ctx.GetValue("S7_2", "S7_2_119")));
}

void S7_2T22025::S7_2_S7_2_121_Script(ExecutionContext& ctx) {
  // The window runs from 2008.092 to 2009.090 (1 April 2008 to 31 March 2009).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_52"), ctx.DaysinPeriod(2008.092, ctx.GetValue("S7_2", "PFYEnd3")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart3"), 2009.090)}));
}

void S7_2T22025::S7_2_S7_2_122_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(460000.0);  // Alberta limit, 1 April 2008 to 31 March 2009
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_21"), ctx.GetValue("S7_2", "S7_2_22"), limit, ctx.GetValue("S7_2", "S7_2_121")));
}

void S7_2T22025::S7_2_S7_2_123_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S7_2", {ctx.GetValue("S7_2", "S7_2_118"), ctx.GetValue("S7_2", "S7_2_120"), ctx.GetValue("S7_2", "S7_2_122")}));
}

void S7_2T22025::S7_2_S7_2_125_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_51"), ctx.GetValue("S7_2", "S7_2_123")})}));
}

// --- Alberta, row 4.

void S7_2T22025::S7_2_S7_2_126_Script(ExecutionContext& ctx) {
  // The window runs from 2003.091 to 2007.090 (1 April 2003 to 31 March 2007).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_58"), ctx.DaysinPeriod(2003.091, ctx.GetValue("S7_2", "PFYEnd4")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart4"), 2007.090)}));
}

void S7_2T22025::S7_2_S7_2_127_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(400000.0);  // Alberta limit, 1 April 2003 to 31 March 2007
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_27"), ctx.GetValue("S7_2", "S7_2_28"), limit, ctx.GetValue("S7_2", "S7_2_126")));
}

void S7_2T22025::S7_2_S7_2_128_Script(ExecutionContext& ctx) {
  // The window runs from 2007.091 to 2008.091 (1 April 2007 to 31 March 2008).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_58"), ctx.DaysinPeriod(2007.091, ctx.GetValue("S7_2", "PFYEnd4")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart4"), 2008.091)}));
}

void S7_2T22025::S7_2_S7_2_129_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(430000.0);  // Alberta limit, 1 April 2007 to 31 March 2008
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_27"), ctx.GetValue("S7_2", "S7_2_28"), limit, ctx.GetValue("S7_2", "S7_2_128")));
}

void S7_2T22025::S7_2_S7_2_130_Script(ExecutionContext& ctx) {
  // The window runs from 2008.092 to 2009.090 (1 April 2008 to 31 March 2009).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_58"), ctx.DaysinPeriod(2008.092, ctx.GetValue("S7_2", "PFYEnd4")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart4"), 2009.090)}));
}

void S7_2T22025::S7_2_S7_2_131_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(460000.0);  // Alberta limit, 1 April 2008 to 31 March 2009
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_27"), ctx.GetValue("S7_2", "S7_2_28"), limit, ctx.GetValue("S7_2", "S7_2_130")));
}

void S7_2T22025::S7_2_S7_2_132_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S7_2", {ctx.GetValue("S7_2", "S7_2_127"), ctx.GetValue("S7_2", "S7_2_129"), ctx.GetValue("S7_2", "S7_2_131")}));
}

void S7_2T22025::S7_2_S7_2_134_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_57"), ctx.GetValue("S7_2", "S7_2_132")})}));
}

// --- Alberta, row 5.

void S7_2T22025::S7_2_S7_2_135_Script(ExecutionContext& ctx) {
  // The window runs from 2003.091 to 2007.090 (1 April 2003 to 31 March 2007).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_64"), ctx.DaysinPeriod(2003.091, ctx.GetValue("S7_2", "PFYEnd5")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart5"), 2007.090)}));
}

void S7_2T22025::S7_2_S7_2_136_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(400000.0);  // Alberta limit, 1 April 2003 to 31 March 2007
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_33"), ctx.GetValue("S7_2", "S7_2_34"), limit, ctx.GetValue("S7_2", "S7_2_135")));
}

void S7_2T22025::S7_2_S7_2_137_Script(ExecutionContext& ctx) {
  // The window runs from 2007.091 to 2008.091 (1 April 2007 to 31 March 2008).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_64"), ctx.DaysinPeriod(2007.091, ctx.GetValue("S7_2", "PFYEnd5")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart5"), 2008.091)}));
}

void S7_2T22025::S7_2_S7_2_138_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(430000.0);  // Alberta limit, 1 April 2007 to 31 March 2008
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_33"), ctx.GetValue("S7_2", "S7_2_34"), limit, ctx.GetValue("S7_2", "S7_2_137")));
}

void S7_2T22025::S7_2_S7_2_139_Script(ExecutionContext& ctx) {
  // The window runs from 2008.092 to 2009.090 (1 April 2008 to 31 March 2009).
  assignAmount(ctx, ctx.Minimum({ctx.GetValue("S7_2", "S7_2_64"), ctx.DaysinPeriod(2008.092, ctx.GetValue("S7_2", "PFYEnd5")), ctx.DaysinPeriod(ctx.GetValue("S7_2", "PFYStart5"), 2009.090)}));
}

void S7_2T22025::S7_2_S7_2_140_Script(ExecutionContext& ctx) {
  const Decimal limit = ctx.ToDecimal(460000.0);  // Alberta limit, 1 April 2008 to 31 March 2009
  assignAmount(ctx, proratedShare(ctx, ctx.GetValue("S7_2", "S7_2_33"), ctx.GetValue("S7_2", "S7_2_34"), limit, ctx.GetValue("S7_2", "S7_2_139")));
}

void S7_2T22025::S7_2_S7_2_141_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Sum("S7_2", {ctx.GetValue("S7_2", "S7_2_136"), ctx.GetValue("S7_2", "S7_2_138"), ctx.GetValue("S7_2", "S7_2_140")}));
}

void S7_2T22025::S7_2_S7_2_143_Script(ExecutionContext& ctx) {
  assignAmount(ctx, ctx.Maximum(0.0, {ctx.Minimum({ctx.GetValue("S7_2", "S7_2_63"), ctx.GetValue("S7_2", "S7_2_141")})}));
}

}  // namespace sabrenix
