// Display and entry of numbers and codes.
#include "code_entry.h"

#include <cctype>

namespace morvane::views {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool allDigits(std::string_view text) {
  for (const char c : text) {
    if (!isDigit(c)) return false;
  }
  return !text.empty();
}

// The keyed text without the characters in `dropped`, upper-cased.
std::string without(std::string_view keyed, std::string_view dropped) {
  std::string out;
  for (const char c : keyed) {
    if (dropped.find(c) != std::string_view::npos) continue;
    out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return out;
}

EntryResult refuse(RefusalReason reason) { return EntryResult::refuse({reason, {}}); }

// "6135551234" in three groups joined as the separator says.
std::string tenDigitGroups(std::string_view digits, std::string_view separator, std::string_view openArea,
                           std::string_view closeArea) {
  const std::string area(digits.substr(0, 3));
  const std::string exchange(digits.substr(3, 3));
  const std::string line(digits.substr(6));
  if (!separator.empty()) return area + std::string(separator) + exchange + std::string(separator) + line;
  return std::string(openArea) + area + std::string(closeArea) + exchange + "-" + line;
}

// Letters a Canadian postal code never uses.
bool isPostalLetter(char c, bool first) {
  if (!isAsciiLetter(c)) return false;
  const std::string_view never = first ? "DFIOQUWZ" : "DFIOQU";
  return never.find(c) == std::string_view::npos;
}

}  // namespace

EntryResult readDigitCode(std::string_view keyed, int digits) {
  const std::string code = without(keyed, " ");
  if (!allDigits(code) || static_cast<int>(code.size()) != digits) {
    return EntryResult::refuse({RefusalReason::WrongDigitCount, std::to_string(digits)});
  }
  return EntryResult::accept(Value(code));
}

EntryResult readTelephone(std::string_view keyed) {
  std::string digits = without(keyed, " ()-./+");
  if (digits.size() == 11 && digits.front() == '1') digits.erase(0, 1);
  if (digits.size() != 10 || !allDigits(digits)) return refuse(RefusalReason::NotATelephoneNumber);
  return EntryResult::accept(Value(digits));
}

std::string showTelephone(std::string_view stored, std::string_view separator) {
  if (stored.size() != 10 || !allDigits(stored)) return std::string(stored);
  return tenDigitGroups(stored, separator, "(", ") ");
}

EntryResult readInternationalTelephone(std::string_view keyed) {
  const std::string number = without(keyed, " ()-.");
  const bool plus = !number.empty() && number.front() == '+';
  const std::string_view digits = std::string_view(number).substr(plus ? 1 : 0);
  if (!allDigits(digits) || digits.size() < 7 || digits.size() > 15) {
    return refuse(RefusalReason::NotAnInternationalTelephoneNumber);
  }
  return EntryResult::accept(Value(number));
}

std::string showInternationalTelephone(std::string_view stored, std::string_view separator) {
  if (stored.size() != 10 || !allDigits(stored)) return std::string(stored);
  return tenDigitGroups(stored, separator, "(", ")");
}

EntryResult readSocialInsuranceNumber(std::string_view keyed) {
  const std::string digits = without(keyed, " -");
  if (digits.size() != 9 || !allDigits(digits)) return refuse(RefusalReason::NotASocialInsuranceNumber);
  return EntryResult::accept(Value(digits));
}

EntryResult readBusinessNumber(std::string_view keyed) {
  const std::string number = without(keyed, " -");
  const std::string_view text = number;
  const bool nineDigits = text.size() == 9 && allDigits(text);
  const bool full = text.size() == 15 && allDigits(text.substr(0, 9)) && isAsciiLetter(text[9]) &&
                    isAsciiLetter(text[10]) && allDigits(text.substr(11));
  if (!nineDigits && !full) return refuse(RefusalReason::NotABusinessNumber);
  // Nine zeros have the shape of a number but name no business.
  if (text.substr(0, 9) == "000000000") return refuse(RefusalReason::NotABusinessNumber);
  return EntryResult::accept(Value(number));
}

EntryResult readAlbertaAccountNumber(std::string_view keyed) {
  const std::string digits = without(keyed, " -");
  if ((digits.size() != 9 && digits.size() != 10) || !allDigits(digits)) {
    return refuse(RefusalReason::NotAnAlbertaAccountNumber);
  }
  return EntryResult::accept(Value(digits));
}

EntryResult readCharityNumber(std::string_view keyed) {
  const std::string number = without(keyed, " -");
  const std::string_view text = number;
  if (text.size() != 15 || !allDigits(text.substr(0, 9)) || text.substr(9, 2) != "RR" ||
      !allDigits(text.substr(11))) {
    return refuse(RefusalReason::NotACharityNumber);
  }
  return EntryResult::accept(Value(number));
}

EntryResult readPostalCode(std::string_view keyed) {
  const std::string code = without(keyed, " -");
  const bool fits = code.size() == 6 && isPostalLetter(code[0], true) && isDigit(code[1]) &&
                    isPostalLetter(code[2], false) && isDigit(code[3]) && isPostalLetter(code[4], false) &&
                    isDigit(code[5]);
  if (!fits) return refuse(RefusalReason::NotAPostalCode);
  return EntryResult::accept(Value(code));
}

std::string showPostalCode(std::string_view stored, std::string_view separator) {
  const bool canadian = stored.size() == 6 && isAsciiLetter(stored[0]) && isDigit(stored[1]) &&
                        isAsciiLetter(stored[2]) && isDigit(stored[3]) && isAsciiLetter(stored[4]) &&
                        isDigit(stored[5]);
  if (!canadian) return std::string(stored);
  return std::string(stored.substr(0, 3)) + std::string(separator.empty() ? " " : separator) +
         std::string(stored.substr(3));
}

}  // namespace morvane::views
