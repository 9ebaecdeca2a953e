// A small return for the foreign tax credits: the Schedule 21 worksheet, the
// non-business and business workcharts over as many country copies as a case
// needs, Schedule 21 and its provincial page, and T2 page 7, with keyed-in stand-ins of what
// they read.
#pragma once

#include <string>

#include "../t2/keyed_return.h"
#include "sabrenix.h"
#include "stand_in_pages.h"

namespace s21_fixture {

using StandInPage = morvane::testing::StandInPage<5>;

// clang-format off
inline constexpr StandInPage kStandIns[] = {
  { "T2_1",        { "PrintT2" } },
  { "T2_3",        { "Line300", "Line320", "Line332", "Line350", "TaxableIncome" } },
  { "T3Summary_1", { "T3Sum_B25", "T3Sum_B34", "T3Sum_B24", "T3Sum_B33" } },
  { "T5Summary_1", { "T5Sum_B15", "T5Sum_B16" } },
  { "S5",          { "CdnTaxableIncome", "ONTaxableIncome", "AlbTaxableIncome", "BCTaxableIncome" } },
  { "S500",        { "ONBasicRate" } },
};
// clang-format on

/// The foreign tax credit pages over `countries` non-business and
/// `businessCountries` business country copies and `scheduleCopies` copies of
/// Schedule 21, for the tax year 2025; the T2 return is printed. T2 page 7 is
/// the real page: a case keys over its amounts.
struct ForeignCreditReturn : sabrenix::testing::KeyedReturn {
  explicit ForeignCreditReturn(int countries = 1, int scheduleCopies = 1, int businessCountries = 1) {
    registerSabrenixClasses(registry);
    morvane::testing::registerStandIns<kStandIns>(*this);
    package.addForm("S21", {"S21", "S21_2"}, true);
    package.addForm("FTC_NB", {"FTC_NB"}, true);
    package.addForm("FTC_Bus", {"FTC_Bus"}, true);
    package.addForm("S21_4", {"S21_4_1"}, true);
    doc.setSystemValue("FiscalYear", morvane::Value(morvane::Decimal(2025)));
    package.setPageNumber(63, "S21");
    package.setPageNumber(65, "S21_3");
    for (const char* page : {"T2_1", "T2_3", "T3Summary_1", "T5Summary_1", "S500", "T2_7", "S21_3"}) calc.loadForm(page, {page});
    calc.setValue("T2_1", "PrintT2", 0, morvane::Value(*morvane::Decimal::parse("1")));
    calc.setValue("S500", "ONBasicRate", 0, morvane::Value(*morvane::Decimal::parse("11.5")));
    calc.loadForm("FTC_NB", {"FTC_NB"}, true);
    if (countries > 1) calc.setCopyCount("FTC_NB", countries);
    calc.loadForm("S21_4", {"S21_4_1"}, true);
    if (countries > 1) calc.setCopyCount("S21_4", countries);
    calc.loadForm("FTC_Bus", {"FTC_Bus"}, true);
    if (businessCountries > 1) calc.setCopyCount("FTC_Bus", businessCountries);
    calc.loadForm("S21", {"S21", "S21_2"}, true);
    if (scheduleCopies > 1) calc.setCopyCount("S21", scheduleCopies);
  }

  /// Adjusted net income and the Part I tax otherwise payable for the
  /// non-business credit (line 610) and the federal room on T2 page 7.
  void limits(const char* netIncome, const char* baseTax, const char* abatement, const char* room) {
    key("T2_3", "Line300", netIncome);
    key("T2_7", "Line550", baseTax);
    key("T2_7", "Line608", abatement);
    key("T2_7", "NBFTCRoom", room);
  }

  /// One country copy: its country, the income and the tax entered.
  void country(int copy, const std::string& code, const char* income, const char* tax) {
    calc.setValue("FTC_NB", "NBFTCCode", copy, morvane::Value(code));
    key("FTC_NB", "NBFTIncome", income, copy);
    key("FTC_NB", "NBFTaxPaid", tax, copy);
  }

  /// One business country copy: its code, the income and the tax entered.
  void businessCountry(int copy, const std::string& code, const char* income, const char* tax) {
    calc.setValue("FTC_Bus", "BFTCCode", copy, morvane::Value(code));
    key("FTC_Bus", "BFTCIncome", income, copy);
    key("FTC_Bus", "BFTaxPaid", tax, copy);
  }

  bool flag(const char* page, const char* field, int copy = 0) const { return amount(page, field, copy) == morvane::Decimal(1); }
};

}  // namespace s21_fixture
