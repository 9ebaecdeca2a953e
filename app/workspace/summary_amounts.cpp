// Where a corporation return keeps its headline amounts.
#include "workspace/summary_amounts.h"

#include <string_view>

#include "kelsira/option_keys.h"
#include "morvane/document/document.h"

namespace orvanta {
namespace {

morvane::Decimal amount(const morvane::Document& document, std::string_view pageId, std::string_view field) {
  const morvane::PageInstance* page = document.findPage(pageId);
  const morvane::Cell* cell = page ? page->cell(field, 0) : nullptr;
  return cell ? cell->value.asDecimal() : morvane::Decimal::zero();
}

}  // namespace

SummaryAmounts SummaryAmounts::ofCorporationReturn(const morvane::Document& document) {
  SummaryAmounts amounts;
  amounts.totalIncomeCur = amount(document, "T2_3", "Line300");      // net income (T2 line 300)
  amounts.taxableIncome = amount(document, "T2_3", "TaxableIncome");  // taxable income (T2 line 360)
  amounts.balanceDue = amount(document, "T2_8", "T2Balance");         // balance owing
  amounts.refund = amount(document, "T2_8", "T2Refund");              // refund
  amounts.provinceCode = document.systemValue(kelsira::keys::ProvinceText).asText() == "Quebec" ? "13" : "";
  return amounts;
}

}  // namespace orvanta
