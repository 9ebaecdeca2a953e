// The headline amounts of a return that its summary table shows.
#pragma once

#include "morvane/values/decimal.h"

namespace morvane {
class Document;
}

namespace orvanta {

/// Federal amounts and their Quebec twins (the q ones).
struct SummaryAmounts {
  morvane::Decimal totalIncomeCur, qTotalIncome;
  morvane::Decimal taxableIncome, qTaxableIncome;
  morvane::Decimal balanceDue, refund, qBalance, qRefund;
  morvane::Decimal quaterlyGst, qQuaterlyGst;
  morvane::Decimal monthlyChildTax, qMonthlyChildTax;
  /// The jurisdiction code: "13" for Quebec.
  const char* provinceCode = "";

  /// The amounts of a corporation return, read from the T2 pages that
  /// compute them; a page the return does not hold reads 0. A corporation
  /// has no GST credit or child benefit, and this edition no Quebec return.
  static SummaryAmounts ofCorporationReturn(const morvane::Document& document);
};

}  // namespace orvanta
