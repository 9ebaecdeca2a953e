// Formatter kinds: their names as page builders pass them, and what a field
// of each kind holds.
#include "morvane/document/style.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace morvane {
namespace {

enum class Holds { Nothing, Amount, Text };

struct KindRow {
  FormatterKind kind;
  const char* name;
  Holds holds;
};

// The one list of formatter kinds, in the order of FormatterKind. Date kinds
// hold amounts because a date value is a decimal.
// clang-format off
constexpr KindRow kKinds[] = {
  {FormatterKind::Default,               "DefaultFormatter",               Holds::Nothing},
  {FormatterKind::Text,                  "TextFormatter",                  Holds::Text},
  {FormatterKind::NumericText,           "NumericTextFormatter",           Holds::Text},
  {FormatterKind::Currency,              "CurrencyFormatter",              Holds::Amount},
  {FormatterKind::Numeric,               "NumericFormatter",               Holds::Amount},
  {FormatterKind::Percent,               "PercentFormatter",               Holds::Amount},
  {FormatterKind::PercentWithoutSign,    "PercentWithoutSignFormatter",    Holds::Amount},
  {FormatterKind::Date,                  "DateFormatter",                  Holds::Amount},
  {FormatterKind::DateYear,              "DateYearFormatter",              Holds::Amount},
  {FormatterKind::DateYearMonth,         "DateYearMonthFormatter",         Holds::Amount},
  {FormatterKind::DateTime,              "DateTimeFormatter",              Holds::Amount},
  {FormatterKind::Telephone,             "TelephoneFormatter",             Holds::Text},
  {FormatterKind::IntTelephone,          "IntTelephoneFormatter",          Holds::Text},
  {FormatterKind::SIN,                   "SINFormatter",                   Holds::Text},
  {FormatterKind::FederalBusinessNumber, "FederalBusinessNumberFormatter", Holds::Text},
  {FormatterKind::AlbertaBusinessNumber, "AlbertaBusinessNumberFormatter", Holds::Text},
  {FormatterKind::Name,                  "NameFormatter",                  Holds::Text},
  {FormatterKind::AlphaNumeric,          "AlphaNumericFormatter",          Holds::Text},
  {FormatterKind::Email,                 "EmailFormatter",                 Holds::Text},
  {FormatterKind::CharityNumber,         "CharityNumberFormatter",         Holds::Text},
  {FormatterKind::CanadianPostalCode,    "CanadianPostalCodeFormatter",    Holds::Text},
  {FormatterKind::URL,                   "URLFormatter",                   Holds::Text},
};
// clang-format on

constexpr bool rowsFollowEnumOrder() {
  for (std::size_t i = 0; i < std::size(kKinds); ++i) {
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  }
  return true;
}
static_assert(rowsFollowEnumOrder(), "formatter kind rows must follow the order of FormatterKind");
static_assert(static_cast<std::size_t>(FormatterKind::URL) + 1 == std::size(kKinds),
              "every formatter kind needs a row");

const KindRow& rowOf(FormatterKind kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

std::optional<FormatterKind> formatterKindFromName(std::string_view kindName) {
  for (const KindRow& row : kKinds) {
    if (kindName == row.name) return row.kind;
  }
  return std::nullopt;
}

const char* formatterKindName(FormatterKind kind) { return rowOf(kind).name; }

bool holdsAmount(FormatterKind kind) { return rowOf(kind).holds == Holds::Amount; }

bool holdsText(FormatterKind kind) { return rowOf(kind).holds == Holds::Text; }

}  // namespace morvane
