// Combo rows read for what they mean, whatever departures from the plain
// quoted form they were stored with.
#include <algorithm>
#include <optional>

#include "morvane/io/combo_item.h"
#include "morvane/values/decimal.h"

namespace morvane {
namespace {

std::string_view trimmedBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// A value separator: quote, blanks, comma, blanks, quote. Returns its length
// at `at`, or 0 when none starts there.
std::size_t separatorAt(std::string_view row, std::size_t at) {
  if (row[at] != '"') return 0;
  std::size_t i = at + 1;
  while (i < row.size() && row[i] == ' ') ++i;
  if (i == row.size() || row[i] != ',') return 0;
  ++i;
  while (i < row.size() && row[i] == ' ') ++i;
  if (i == row.size() || row[i] != '"') return 0;
  return i - at + 1;
}

// Removes the run of quotes at one end of a value; when the value keeps an
// odd number of quotes inside, one quote of a doubled run closes that
// quotation and stays.
std::string stripQuotes(std::string_view value, bool leading, bool trailing) {
  std::size_t begin = 0;
  std::size_t end = value.size();
  std::size_t leadingRun = 0;
  std::size_t trailingRun = 0;
  if (leading) {
    while (begin < end && value[begin] == '"') ++begin;
    leadingRun = begin;
  }
  if (trailing) {
    while (end > begin && value[end - 1] == '"') --end;
    trailingRun = value.size() - end;
  }
  const auto inner = std::count(value.begin() + begin, value.begin() + end, '"');
  if (inner % 2 == 1) {
    if (trailingRun >= 2) {
      ++end;
    } else if (leadingRun >= 2) {
      --begin;
    }
  }
  return std::string(value.substr(begin, end - begin));
}

// The number a one-value row starts with: digits followed by a blank or the end.
std::string leadingNumber(std::string_view value) {
  std::size_t digits = 0;
  while (digits < value.size() && value[digits] >= '0' && value[digits] <= '9') ++digits;
  if (digits == 0 || (digits < value.size() && value[digits] != ' ')) return {};
  return std::string(value.substr(0, digits));
}

// Numbers first, in numeric order, then texts in byte order.
bool columnBefore(const std::string& a, const std::string& b) {
  const std::optional<Decimal> x = Decimal::parse(a);
  const std::optional<Decimal> y = Decimal::parse(b);
  if (x.has_value() != y.has_value()) return x.has_value();
  if (x && *x != *y) return *x < *y;
  return a < b;
}

}  // namespace

std::vector<std::string> comboRowValues(std::string_view row) {
  row = trimmedBlanks(row);
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t i = 0; i < row.size(); ++i) {
    if (const std::size_t length = separatorAt(row, i)) {
      parts.push_back(row.substr(start, i - start));
      start = i + length;
      i = start - 1;
    }
  }
  parts.push_back(row.substr(start));

  std::vector<std::string> values;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    values.push_back(repairDoubleEncodedText(stripQuotes(parts[i], i == 0, i + 1 == parts.size())));
  }
  return values;
}

ComboItem comboItemFromRow(std::string_view row) {
  ComboItem item;
  item.values = comboRowValues(row);
  const std::vector<std::string>& values = item.values;
  item.text = values.back();
  if (values.size() == 1) {
    item.code = leadingNumber(values.front());
    return item;
  }
  item.code = values.front();
  if (values.size() >= 3) item.abbreviation = values[1];
  return item;
}

std::string ComboItem::complexValue() const {
  std::string joined;
  for (const std::string& value : values) {
    if (!joined.empty()) joined += ' ';
    joined += value;
  }
  return joined;
}

const std::string& ComboItem::column(std::size_t index) const {
  static const std::string kNone;
  return index < values.size() ? values[index] : kNone;
}

bool ComboItem::compare1(const ComboItem& a, const ComboItem& b) { return columnBefore(a.col1(), b.col1()); }
bool ComboItem::compare2(const ComboItem& a, const ComboItem& b) { return columnBefore(a.col2(), b.col2()); }
bool ComboItem::compare3(const ComboItem& a, const ComboItem& b) { return columnBefore(a.col3(), b.col3()); }

}  // namespace morvane
