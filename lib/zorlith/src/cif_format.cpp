// Writing script results on CIF lines by declared type and length.
#include "zorlith/cif_format.h"

#include <cstdio>

#include "morvane/values/date.h"

namespace zorlith {
namespace {

using morvane::Decimal;
using morvane::Value;

// Widest record of a GIFI notes line.
constexpr std::size_t kDefaultNotesWidth = 78;

FormattedValue ok(std::string text) { return {{std::move(text)}, {}}; }
FormattedValue fail(std::string problem) { return {{}, std::move(problem)}; }

// A record holds one line of text: line breaks and tabs become blanks.
std::string oneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
  }
  return out;
}

std::string digitsOf(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c >= '0' && c <= '9') out += c;
  }
  return out;
}

int wholeDigits(const std::string& plain) {
  int count = 0;
  for (char c : plain) {
    if (c == '.') break;
    if (c >= '0' && c <= '9') ++count;
  }
  return count;
}

// Drops trailing zeros of the decimals, and the point when none remain.
std::string trimmed(std::string plain) {
  if (plain.find('.') == std::string::npos) return plain;
  while (plain.back() == '0') plain.pop_back();
  if (plain.back() == '.') plain.pop_back();
  return plain == "-0" ? "0" : plain;
}

std::string checkedAmount(const Decimal& amount, const LineFormat& format, int decimals, std::string& problem) {
  const Decimal value = amount.isBlank() ? Decimal::zero() : amount;
  if (value.isNegative() && !value.rounded(decimals).isZero() && !format.allowNegatives) {
    problem = "negative amount " + value.toString() + " on a line that takes none";
    return {};
  }
  std::string text = value.rounded(decimals).toString();
  if (value.rounded(decimals).isZero()) text = decimals == 0 ? "0" : value.abs().rounded(decimals).toString();
  if (wholeDigits(text) > kMaxAmountDigits) {
    problem =
        "amount " + value.toString() + " is too large (more than " + std::to_string(kMaxAmountDigits) + " digits)";
    return {};
  }
  return text;
}

FormattedValue amountLine(const Value& value, const LineFormat& format, int decimals, bool trim) {
  if (value.holdsBool()) return ok(value.asBool() ? "1" : "0");
  if (const std::string* text = value.heldText()) return ok(oneLine(*text));  // the script's own text
  std::string problem;
  std::string text = checkedAmount(value.asDecimal(), format, decimals, problem);
  if (!problem.empty()) return fail(problem);
  return ok(trim ? trimmed(text) : text);
}

FormattedValue checkedText(std::string text, const LineFormat& format) {
  if (format.length > 0 && characterCount(text) > static_cast<std::size_t>(format.length)) {
    return fail("text \"" + text + "\" is longer than " + std::to_string(format.length) + " characters");
  }
  return ok(std::move(text));
}

FormattedValue percentLine(const Value& value, const LineFormat& format) {
  if (const std::string* text = value.heldText()) return checkedText(oneLine(*text), format);
  const Decimal amount = value.asDecimal().isBlank() ? Decimal::zero() : value.asDecimal();
  if (amount.isNegative() && !format.allowNegatives) {
    return fail("negative percentage " + amount.toString() + " on a line that takes none");
  }
  // Up to five decimals, fewer when the declared width asks for it.
  for (int places = 5; places >= 0; --places) {
    std::string text = trimmed(amount.rounded(places).toString());
    if (format.length == 0 || characterCount(text) <= static_cast<std::size_t>(format.length)) return ok(text);
  }
  return fail("percentage " + amount.toString() + " is wider than " + std::to_string(format.length) + " characters");
}

FormattedValue dateText(const morvane::dates::CivilDate& date) {
  if (date.year < kFirstYear || date.year > kLastYear) {
    return fail("date in " + std::to_string(date.year) + " is out of range (" + std::to_string(kFirstYear) + " to " +
                std::to_string(kLastYear) + ")");
  }
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
  return ok(text);
}

FormattedValue dateLine(const Value& value) {
  if (const std::string* text = value.heldText()) {
    if (text->find_first_not_of(' ') == std::string::npos) return ok("");
    const auto date = morvane::dates::parseCivil(*text);
    if (!date) return fail("\"" + *text + "\" is not a date");
    return dateText(*date);
  }
  const Decimal amount = value.asDecimal();
  if (amount.isZero()) return ok("");
  const auto date = morvane::dates::toCivil(amount);
  if (!date) return fail(amount.toString() + " is not a date");
  return dateText(*date);
}

// GIFI notes: each line of the text, cut into texts of the declared width.
FormattedValue notesLines(const Value& value, const LineFormat& format) {
  const std::size_t width = format.length > 0 ? static_cast<std::size_t>(format.length) : kDefaultNotesWidth;
  const std::string text = value.asText();
  FormattedValue out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = oneLine(line);
    // Cut at character boundaries: a UTF-8 continuation byte never starts a record.
    while (characterCount(line) > width) {
      std::size_t cut = 0;
      for (std::size_t chars = 0; chars < width; ++chars) {
        ++cut;
        while (cut < line.size() && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) ++cut;
      }
      out.texts.push_back(line.substr(0, cut));
      line.erase(0, cut);
    }
    if (!line.empty()) out.texts.push_back(line);
    start = end + 1;
  }
  return out;
}

}  // namespace

std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

FormattedValue formatValue(const Value& value, const LineFormat& format) {
  const std::string_view type = format.lineType;
  if (type == "Integral") return amountLine(value, format, 0, false);
  if (type == "WithCents") return amountLine(value, format, 2, false);
  if (type == "DoubleNumeric") return amountLine(value, format, 5, true);
  if (type == "CIFPercent" || type == "Percent") return percentLine(value, format);
  if (type == "Date") return dateLine(value);
  if (type == "YesButton") return ok(value.asBool() ? "1" : "2");
  if (type == "GIFINotes") return notesLines(value, format);
  // Text lines, and any type this writer does not know, carry the text.
  return checkedText(oneLine(value.asText()), format);
}

FormattedValue formatDateTime(const Value& date, std::string_view time) {
  FormattedValue day = dateLine(date);
  if (!day.problem.empty()) return day;
  std::string text = day.texts.front().empty() ? "0" : day.texts.front();
  const std::string clock = digitsOf(time);
  if (!clock.empty()) text += " " + clock;
  return ok(text);
}

}  // namespace zorlith
