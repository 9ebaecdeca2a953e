// The 141 shared field formatters, each made once on its first use through
// the constructor of its kind, from the values of its row in format_rows.h.
#include "frame/styles/TaxFormatsT22025.h"

#include <cassert>
#include <iterator>
#include <optional>
#include <string>

#include "format_rows.h"
#include "morvane/document/style.h"
#include "morvane/script/genhelper.h"

namespace sabrenix {

using morvane::Formatter;
using morvane::GenHelper;
using namespace formats;

namespace {

// Row `number` of a kind's table, counted from 1 as the formatters are.
template <class Row, std::size_t N>
const Row& row(const Row (&rows)[N], int number) {
  assert(number >= 1 && static_cast<std::size_t>(number) <= N && "no such shared formatter");
  return rows[number - 1];
}

// --- Kinds that differ in alignment (and separator) only.
Formatter defaultFormatter(int n) {
  return GenHelper::initDefaultFormatterFormatter("DefaultFormatter", row(kDefaultRows, n).hAlign);
}
Formatter dateYear(int n) {
  return GenHelper::initDateYearFormatterFormatter("DateYearFormatter", row(kDateYearRows, n).hAlign);
}
Formatter federalBusinessNumber(int n) {
  return GenHelper::initFederalBusinessNumberFormatterFormatter("FederalBusinessNumberFormatter",
                                                                row(kFederalBusinessNumberRows, n).hAlign);
}
Formatter albertaBusinessNumber(int n) {
  return GenHelper::initAlbertaBusinessNumberFormatterFormatter("AlbertaBusinessNumberFormatter",
                                                                row(kAlbertaBusinessNumberRows, n).hAlign);
}
Formatter name(int n) {
  return GenHelper::initNameFormatterFormatter("NameFormatter", row(kNameRows, n).hAlign);
}
Formatter alphaNumeric(int n) {
  return GenHelper::initAlphaNumericFormatterFormatter("AlphaNumericFormatter", row(kAlphaNumericRows, n).hAlign);
}
Formatter email(int n) {
  return GenHelper::initEmailFormatterFormatter("EmailFormatter", row(kEmailRows, n).hAlign);
}
Formatter sin(int n) {
  return GenHelper::initSINFormatterFormatter("SINFormatter", row(kSINRows, n).hAlign);
}
Formatter charityNumber(int n) {
  return GenHelper::initCharityNumberFormatterFormatter("CharityNumberFormatter", row(kCharityNumberRows, n).hAlign);
}
Formatter dateTime(int n) {
  return GenHelper::initDateTimeFormatterFormatter("DateTimeFormatter", row(kDateTimeRows, n).hAlign);
}
Formatter url(int n) {
  return GenHelper::initURLFormatterFormatter("URLFormatter", row(kURLRows, n).hAlign);
}

Formatter telephone(int n) {
  const AlignSeparatorRow& r = row(kTelephoneRows, n);
  return GenHelper::initTelephoneFormatterFormatter("TelephoneFormatter", r.hAlign, r.separator);
}
Formatter date(int n) {
  const AlignSeparatorRow& r = row(kDateRows, n);
  return GenHelper::initDateFormatterFormatter("DateFormatter", r.hAlign, r.separator);
}
Formatter canadianPostalCode(int n) {
  const AlignSeparatorRow& r = row(kCanadianPostalCodeRows, n);
  return GenHelper::initCanadianPostalCodeFormatterFormatter("CanadianPostalCodeFormatter", r.hAlign, r.separator);
}
Formatter intTelephone(int n) {
  const AlignSeparatorRow& r = row(kIntTelephoneRows, n);
  return GenHelper::initIntTelephoneFormatterFormatter("IntTelephoneFormatter", r.hAlign, r.separator);
}
Formatter dateYearMonth(int n) {
  const AlignSeparatorRow& r = row(kDateYearMonthRows, n);
  return GenHelper::initDateYearMonthFormatterFormatter("DateYearMonthFormatter", r.hAlign, r.separator);
}

// --- Kinds with values of their own.

// A format string of n "&" accepts at most n characters; none accepts any length.
Formatter text(int n) {
  const TextRow& r = row(kTextRows, n);
  std::optional<std::string> formatString;
  if (r.maxChars > 0) formatString = std::string(static_cast<std::size_t>(r.maxChars), '&');
  return GenHelper::initTextFormatterFormatter("TextFormatter", formatString, r.hAlign);
}

// A code of n digits is written as n "9".
Formatter numericText(int n) {
  const NumericTextRow& r = row(kNumericTextRows, n);
  return GenHelper::initNumericTextFormatterFormatter("NumericTextFormatter",
                                                      std::string(static_cast<std::size_t>(r.digits), '9'), r.hAlign);
}

Formatter percent(int n) {
  const PercentRow& r = row(kPercentRows, n);
  return GenHelper::initPercentFormatterFormatter("PercentFormatter", r.nDecimals, r.display, r.hAlign);
}

Formatter percentWithoutSign(int n) {
  const PercentRow& r = row(kPercentWithoutSignRows, n);
  return GenHelper::initPercentWithoutSignFormatterFormatter("PercentWithoutSignFormatter", r.nDecimals, r.display,
                                                             r.hAlign);
}

Formatter numeric(int n) {
  const NumericRow& r = row(kNumericRows, n);
  return GenHelper::initNumericFormatterFormatter("NumericFormatter", r.allowNegative, false, r.nDecimals, r.display,
                                                  std::nullopt, r.upperBound, r.hAlign);
}

constexpr int kCurrencyMaxChars = 12;

Formatter currency(int n) {
  const CurrencyRow& r = row(kCurrencyRows, n);
  return GenHelper::initCurrencyFormatterFormatter("CurrencyFormatter", r.allowNegative, false, r.dataEntry, r.nDecimals,
                                                   r.display, std::nullopt, r.upperBound, r.hAlign, r.separator,
                                                   kCurrencyMaxChars, r.zeroSuppress);
}

}  // namespace

const Formatter* TaxFormatsT22025::DefaultFormatter1() { static const Formatter f = defaultFormatter(1); return &f; }
const Formatter* TaxFormatsT22025::DefaultFormatter2() { static const Formatter f = defaultFormatter(2); return &f; }
const Formatter* TaxFormatsT22025::DefaultFormatter3() { static const Formatter f = defaultFormatter(3); return &f; }

const Formatter* TaxFormatsT22025::DateYearFormatter1() { static const Formatter f = dateYear(1); return &f; }
const Formatter* TaxFormatsT22025::DateYearFormatter2() { static const Formatter f = dateYear(2); return &f; }

const Formatter* TaxFormatsT22025::TelephoneFormatter1() { static const Formatter f = telephone(1); return &f; }
const Formatter* TaxFormatsT22025::TelephoneFormatter2() { static const Formatter f = telephone(2); return &f; }

const Formatter* TaxFormatsT22025::DateFormatter1() { static const Formatter f = date(1); return &f; }
const Formatter* TaxFormatsT22025::DateFormatter2() { static const Formatter f = date(2); return &f; }
const Formatter* TaxFormatsT22025::DateFormatter3() { static const Formatter f = date(3); return &f; }
const Formatter* TaxFormatsT22025::DateFormatter4() { static const Formatter f = date(4); return &f; }
const Formatter* TaxFormatsT22025::DateFormatter5() { static const Formatter f = date(5); return &f; }
const Formatter* TaxFormatsT22025::DateFormatter6() { static const Formatter f = date(6); return &f; }
const Formatter* TaxFormatsT22025::DateFormatter7() { static const Formatter f = date(7); return &f; }

const Formatter* TaxFormatsT22025::FederalBusinessNumberFormatter1() { static const Formatter f = federalBusinessNumber(1); return &f; }
const Formatter* TaxFormatsT22025::FederalBusinessNumberFormatter2() { static const Formatter f = federalBusinessNumber(2); return &f; }

const Formatter* TaxFormatsT22025::AlbertaBusinessNumberFormatter1() { static const Formatter f = albertaBusinessNumber(1); return &f; }
const Formatter* TaxFormatsT22025::AlbertaBusinessNumberFormatter2() { static const Formatter f = albertaBusinessNumber(2); return &f; }

const Formatter* TaxFormatsT22025::NameFormatter1() { static const Formatter f = name(1); return &f; }
const Formatter* TaxFormatsT22025::NameFormatter2() { static const Formatter f = name(2); return &f; }

const Formatter* TaxFormatsT22025::AlphaNumericFormatter1() { static const Formatter f = alphaNumeric(1); return &f; }

const Formatter* TaxFormatsT22025::EmailFormatter1() { static const Formatter f = email(1); return &f; }

const Formatter* TaxFormatsT22025::SINFormatter1() { static const Formatter f = sin(1); return &f; }
const Formatter* TaxFormatsT22025::SINFormatter2() { static const Formatter f = sin(2); return &f; }
const Formatter* TaxFormatsT22025::SINFormatter3() { static const Formatter f = sin(3); return &f; }

const Formatter* TaxFormatsT22025::CharityNumberFormatter1() { static const Formatter f = charityNumber(1); return &f; }

const Formatter* TaxFormatsT22025::CanadianPostalCodeFormatter1() { static const Formatter f = canadianPostalCode(1); return &f; }
const Formatter* TaxFormatsT22025::CanadianPostalCodeFormatter2() { static const Formatter f = canadianPostalCode(2); return &f; }

const Formatter* TaxFormatsT22025::DateTimeFormatter1() { static const Formatter f = dateTime(1); return &f; }

const Formatter* TaxFormatsT22025::IntTelephoneFormatter1() { static const Formatter f = intTelephone(1); return &f; }
const Formatter* TaxFormatsT22025::IntTelephoneFormatter2() { static const Formatter f = intTelephone(2); return &f; }

const Formatter* TaxFormatsT22025::DateYearMonthFormatter1() { static const Formatter f = dateYearMonth(1); return &f; }

const Formatter* TaxFormatsT22025::URLFormatter1() { static const Formatter f = url(1); return &f; }

const Formatter* TaxFormatsT22025::TextFormatter1() { static const Formatter f = text(1); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter2() { static const Formatter f = text(2); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter3() { static const Formatter f = text(3); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter4() { static const Formatter f = text(4); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter5() { static const Formatter f = text(5); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter6() { static const Formatter f = text(6); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter7() { static const Formatter f = text(7); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter8() { static const Formatter f = text(8); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter9() { static const Formatter f = text(9); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter10() { static const Formatter f = text(10); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter11() { static const Formatter f = text(11); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter12() { static const Formatter f = text(12); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter13() { static const Formatter f = text(13); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter14() { static const Formatter f = text(14); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter15() { static const Formatter f = text(15); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter16() { static const Formatter f = text(16); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter17() { static const Formatter f = text(17); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter18() { static const Formatter f = text(18); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter19() { static const Formatter f = text(19); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter20() { static const Formatter f = text(20); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter21() { static const Formatter f = text(21); return &f; }
const Formatter* TaxFormatsT22025::TextFormatter22() { static const Formatter f = text(22); return &f; }

const Formatter* TaxFormatsT22025::NumericTextFormatter1() { static const Formatter f = numericText(1); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter2() { static const Formatter f = numericText(2); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter3() { static const Formatter f = numericText(3); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter4() { static const Formatter f = numericText(4); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter5() { static const Formatter f = numericText(5); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter6() { static const Formatter f = numericText(6); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter7() { static const Formatter f = numericText(7); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter8() { static const Formatter f = numericText(8); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter9() { static const Formatter f = numericText(9); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter10() { static const Formatter f = numericText(10); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter11() { static const Formatter f = numericText(11); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter12() { static const Formatter f = numericText(12); return &f; }
const Formatter* TaxFormatsT22025::NumericTextFormatter13() { static const Formatter f = numericText(13); return &f; }

const Formatter* TaxFormatsT22025::PercentFormatter1() { static const Formatter f = percent(1); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter2() { static const Formatter f = percent(2); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter3() { static const Formatter f = percent(3); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter4() { static const Formatter f = percent(4); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter5() { static const Formatter f = percent(5); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter6() { static const Formatter f = percent(6); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter7() { static const Formatter f = percent(7); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter8() { static const Formatter f = percent(8); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter9() { static const Formatter f = percent(9); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter10() { static const Formatter f = percent(10); return &f; }
const Formatter* TaxFormatsT22025::PercentFormatter11() { static const Formatter f = percent(11); return &f; }

const Formatter* TaxFormatsT22025::PercentWithoutSignFormatter1() { static const Formatter f = percentWithoutSign(1); return &f; }
const Formatter* TaxFormatsT22025::PercentWithoutSignFormatter2() { static const Formatter f = percentWithoutSign(2); return &f; }
const Formatter* TaxFormatsT22025::PercentWithoutSignFormatter3() { static const Formatter f = percentWithoutSign(3); return &f; }
const Formatter* TaxFormatsT22025::PercentWithoutSignFormatter4() { static const Formatter f = percentWithoutSign(4); return &f; }
const Formatter* TaxFormatsT22025::PercentWithoutSignFormatter5() { static const Formatter f = percentWithoutSign(5); return &f; }

const Formatter* TaxFormatsT22025::NumericFormatter1() { static const Formatter f = numeric(1); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter2() { static const Formatter f = numeric(2); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter3() { static const Formatter f = numeric(3); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter4() { static const Formatter f = numeric(4); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter5() { static const Formatter f = numeric(5); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter6() { static const Formatter f = numeric(6); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter7() { static const Formatter f = numeric(7); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter8() { static const Formatter f = numeric(8); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter9() { static const Formatter f = numeric(9); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter10() { static const Formatter f = numeric(10); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter11() { static const Formatter f = numeric(11); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter12() { static const Formatter f = numeric(12); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter13() { static const Formatter f = numeric(13); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter14() { static const Formatter f = numeric(14); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter15() { static const Formatter f = numeric(15); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter16() { static const Formatter f = numeric(16); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter17() { static const Formatter f = numeric(17); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter18() { static const Formatter f = numeric(18); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter19() { static const Formatter f = numeric(19); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter20() { static const Formatter f = numeric(20); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter21() { static const Formatter f = numeric(21); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter22() { static const Formatter f = numeric(22); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter23() { static const Formatter f = numeric(23); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter24() { static const Formatter f = numeric(24); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter25() { static const Formatter f = numeric(25); return &f; }
const Formatter* TaxFormatsT22025::NumericFormatter26() { static const Formatter f = numeric(26); return &f; }

const Formatter* TaxFormatsT22025::CurrencyFormatter1() { static const Formatter f = currency(1); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter2() { static const Formatter f = currency(2); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter3() { static const Formatter f = currency(3); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter4() { static const Formatter f = currency(4); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter5() { static const Formatter f = currency(5); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter6() { static const Formatter f = currency(6); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter7() { static const Formatter f = currency(7); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter8() { static const Formatter f = currency(8); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter9() { static const Formatter f = currency(9); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter10() { static const Formatter f = currency(10); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter11() { static const Formatter f = currency(11); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter12() { static const Formatter f = currency(12); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter13() { static const Formatter f = currency(13); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter14() { static const Formatter f = currency(14); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter15() { static const Formatter f = currency(15); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter16() { static const Formatter f = currency(16); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter17() { static const Formatter f = currency(17); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter18() { static const Formatter f = currency(18); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter19() { static const Formatter f = currency(19); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter20() { static const Formatter f = currency(20); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter21() { static const Formatter f = currency(21); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter22() { static const Formatter f = currency(22); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter23() { static const Formatter f = currency(23); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter24() { static const Formatter f = currency(24); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter25() { static const Formatter f = currency(25); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter26() { static const Formatter f = currency(26); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter27() { static const Formatter f = currency(27); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter28() { static const Formatter f = currency(28); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter29() { static const Formatter f = currency(29); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter30() { static const Formatter f = currency(30); return &f; }
const Formatter* TaxFormatsT22025::CurrencyFormatter31() { static const Formatter f = currency(31); return &f; }

}  // namespace sabrenix
