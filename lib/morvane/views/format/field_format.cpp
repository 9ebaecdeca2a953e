// Display and entry rules of fields, by formatter kind.
#include "morvane/views/field_format.h"

#include <algorithm>

#include "code_entry.h"
#include "date_entry.h"
#include "keyed_number.h"
#include "morvane/document/element.h"
#include "morvane/views/number_pattern.h"
#include "text_entry.h"

namespace morvane::views {
namespace {

const Formatter kDefaultFormatter{};

// A count of "&" (or of "9") in a format string.
int runLength(std::string_view format, char mark) {
  return static_cast<int>(std::count(format.begin(), format.end(), mark));
}

// True for a value that reads as the number zero (a text "0" too).
bool readsAsZero(const Value& value) {
  if (value.isBlank()) return false;
  if (value.holdsDecimal()) return !value.asDecimal().isBlank() && value.asDecimal().isZero();
  if (value.holdsText()) {
    const std::optional<Decimal> number = Decimal::parse(value.asText());
    return number && number->isZero();
  }
  return false;
}

std::optional<Decimal> boundOf(const std::optional<std::string>& bound) {
  if (!bound || *bound == "0") return std::nullopt;
  return Decimal::parse(*bound);
}

// The plain text of a number without trailing zeros of its fraction.
std::string plainNumber(const Decimal& value) {
  std::string text = value.toString();
  if (text.find('.') == std::string::npos) return text;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

bool isAmountKind(FormatterKind kind) {
  return kind == FormatterKind::Currency || kind == FormatterKind::Numeric || kind == FormatterKind::Percent ||
         kind == FormatterKind::PercentWithoutSign;
}

// Amounts, numbers and percentages: read, checked against the formatter's
// sign, length and bounds, and rounded to the decimals the value keeps.
EntryResult readAmount(const Formatter& f, std::string_view keyed) {
  const bool percent = f.kind == FormatterKind::Percent || f.kind == FormatterKind::PercentWithoutSign;
  const std::optional<KeyedNumber> number = readKeyedNumber(keyed, percent);
  if (!number) return EntryResult::refuse({RefusalReason::NotANumber, {}});
  if (f.kind == FormatterKind::Currency && f.MaxChars > 0 && number->characters > f.MaxChars) {
    return EntryResult::refuse({RefusalReason::TooManyCharacters, std::to_string(f.MaxChars)});
  }
  Decimal value = number->value.rounded(f.NDecimals);
  if (value.isNegative() && !f.AllowNegative && !f.AllowNegativeOnly) {
    return EntryResult::refuse({RefusalReason::NegativeNotAllowed, {}});
  }
  if (f.AllowNegativeOnly && !value.isNegative() && !value.isZero()) {
    return EntryResult::refuse({RefusalReason::MustBeNegative, {}});
  }
  // A run of 9s bounds the size of the number, whatever its sign.
  if (const std::optional<Decimal> upper = boundOf(f.UpperBound); upper && value.abs() > *upper) {
    return EntryResult::refuse({RefusalReason::AboveMaximum, *f.UpperBound});
  }
  if (const std::optional<Decimal> lower = f.LowerBound ? Decimal::parse(*f.LowerBound) : std::nullopt;
      lower && value < *lower) {
    return EntryResult::refuse({RefusalReason::BelowMinimum, *f.LowerBound});
  }
  if (f.kind == FormatterKind::Percent) value = value / Decimal(100);
  return EntryResult::accept(Value(value));
}

std::string showAmount(const Formatter& f, const Value& value) {
  const Decimal number = value.asDecimal();
  if (number.isBlank()) return {};
  const NumberPattern pattern(f.StringForDisplay);
  if (f.kind == FormatterKind::Percent) return pattern.format(number * Decimal(100)) + "%";
  return pattern.format(number);
}

}  // namespace

FieldFormat::FieldFormat(const Formatter* formatter, FieldRules rules)
    : formatter_(formatter ? *formatter : kDefaultFormatter), rules_(std::move(rules)) {}

FieldFormat FieldFormat::forElement(const Element& element) {
  const Formatter* formatter = element.formatter();
  FieldRules rules;
  if (const auto* field = element.argsAs<UserEntryFieldArgs>()) {
    rules.zeroSuppress = field->ZSuppress;
    rules.minDate = field->MinDate;
    rules.maxDate = field->MaxDate;
  } else {
    rules.zeroSuppress = formatter != nullptr && formatter->ZSuppress;
  }
  return FieldFormat(formatter, std::move(rules));
}

std::string FieldFormat::displayText(const Value& value) const {
  if (value.isBlank()) return {};
  if (rules_.zeroSuppress && readsAsZero(value)) return {};
  const Formatter& f = formatter_;
  const std::string text = value.asText();
  // What a number or date kind cannot show: a zero (no date) shows blank,
  // anything else as its plain text.
  auto orPlain = [&](std::string shown) { return !shown.empty() ? shown : readsAsZero(value) ? std::string() : text; };
  switch (f.kind) {
    case FormatterKind::Currency:
    case FormatterKind::Numeric:
    case FormatterKind::Percent:
    case FormatterKind::PercentWithoutSign:
      return orPlain(showAmount(f, value));
    case FormatterKind::Date:
      return orPlain(showDate(value, f.Separator));
    case FormatterKind::DateYear:
      return orPlain(showYear(value));
    case FormatterKind::DateYearMonth:
      return orPlain(showYearMonth(value, f.Separator));
    case FormatterKind::DateTime:
      return showDateTime(value);
    case FormatterKind::Telephone:
      return showTelephone(text, f.Separator);
    case FormatterKind::IntTelephone:
      return showInternationalTelephone(text, f.Separator);
    case FormatterKind::CanadianPostalCode:
      return showPostalCode(text, f.Separator);
    case FormatterKind::Default:
    case FormatterKind::Text:
    case FormatterKind::NumericText:
    case FormatterKind::SIN:
    case FormatterKind::FederalBusinessNumber:
    case FormatterKind::AlbertaBusinessNumber:
    case FormatterKind::Name:
    case FormatterKind::AlphaNumeric:
    case FormatterKind::Email:
    case FormatterKind::CharityNumber:
    case FormatterKind::URL:
      return text;
  }
  return text;
}

std::string FieldFormat::editText(const Value& value) const {
  if (!isAmountKind(formatter_.kind)) return displayText(value);
  const Decimal number = value.asDecimal();
  if (number.isBlank()) return value.asText();
  if (formatter_.kind == FormatterKind::Percent) return plainNumber(number * Decimal(100));
  return plainNumber(number);
}

EntryResult FieldFormat::parse(std::string_view keyed) const {
  const Formatter& f = formatter_;
  const std::string_view trimmed = trimSpaces(keyed);
  if (trimmed.empty()) return EntryResult::accept(Value());
  switch (f.kind) {
    case FormatterKind::Default:
      return EntryResult::accept(Value(std::string(keyed)));
    case FormatterKind::Text:
      return readFreeText(keyed, f.FormatString ? runLength(*f.FormatString, '&') : 0);
    case FormatterKind::NumericText:
      return readDigitCode(trimmed, runLength(f.NumericFormatString, '9'));
    case FormatterKind::Currency:
    case FormatterKind::Numeric:
    case FormatterKind::Percent:
    case FormatterKind::PercentWithoutSign:
      return readAmount(f, trimmed);
    case FormatterKind::Date:
      return readDate(trimmed, rules_);
    case FormatterKind::DateYear:
      return readYear(trimmed);
    case FormatterKind::DateYearMonth:
      return readYearMonth(trimmed);
    case FormatterKind::DateTime:
      return readDateTime(trimmed, rules_);
    case FormatterKind::Telephone:
      return readTelephone(trimmed);
    case FormatterKind::IntTelephone:
      return readInternationalTelephone(trimmed);
    case FormatterKind::SIN:
      return readSocialInsuranceNumber(trimmed);
    case FormatterKind::FederalBusinessNumber:
      return readBusinessNumber(trimmed);
    case FormatterKind::AlbertaBusinessNumber:
      return readAlbertaAccountNumber(trimmed);
    case FormatterKind::Name:
      return readName(trimmed);
    case FormatterKind::AlphaNumeric:
      return readAlphaNumeric(trimmed);
    case FormatterKind::Email:
      return readEmailAddress(trimmed);
    case FormatterKind::CharityNumber:
      return readCharityNumber(trimmed);
    case FormatterKind::CanadianPostalCode:
      return readPostalCode(trimmed);
    case FormatterKind::URL:
      return readWebAddress(trimmed);
  }
  return EntryResult::accept(Value(std::string(keyed)));
}

int FieldFormat::maxLength() const {
  if (formatter_.kind == FormatterKind::Text && formatter_.FormatString) {
    return runLength(*formatter_.FormatString, '&');
  }
  return 0;
}

}  // namespace morvane::views
