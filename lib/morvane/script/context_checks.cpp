// Execution context: number checks (social insurance and business numbers,
// Canadian postal codes), jurisdiction codes, rate-table look-ups and bar-code segments.
#include "morvane/script/context.h"
#include "whole_number.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>

namespace morvane {
namespace {

constexpr std::size_t kSinDigits = 9;

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The check-digit test of nine digits (the Luhn rule): every second digit is
// doubled, its digits added, and the total must be a multiple of 10.
bool hasValidCheckDigit(std::string_view nineDigits) {
  int total = 0;
  for (std::size_t i = 0; i < kSinDigits; ++i) {
    int digit = nineDigits[i] - '0';
    if (i % 2 == 1) digit = digit * 2 > 9 ? digit * 2 - 9 : digit * 2;
    total += digit;
  }
  return total % 10 == 0;
}

// A business number's nine-digit root opens the text; what follows it ("RC0001")
// is the caller's to test.
bool hasValidNumberRoot(std::string_view text) {
  if (text.size() < kSinDigits) return false;
  const std::string_view root = text.substr(0, kSinDigits);
  return std::all_of(root.begin(), root.end(), isAsciiDigit) && hasValidCheckDigit(root);
}

std::string withoutBlanks(std::string_view text) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return c != ' '; });
  return kept;
}

// The letters Canada Post uses in postal codes (never D, F, I, O, Q or U), and
// those it may put first (neither W nor Z).
bool isPostalLetter(char c) {
  return isAsciiUpper(c) && std::string_view("DFIOQU").find(c) == std::string_view::npos;
}
bool isFirstPostalLetter(char c) { return isPostalLetter(c) && c != 'W' && c != 'Z'; }

// A name compared loosely: ASCII letters in lower case, French accented
// letters without their accents, hyphens and runs of blanks as one blank,
// the typographic apostrophe as "'", no blanks at either end.
std::string looseName(std::string_view text) {
  std::string out;
  const auto addBlank = [&out] {
    if (!out.empty() && out.back() != ' ') out += ' ';
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == ' ' || c == '-' || c == '\t') {
      addBlank();
    } else if (c == 0xC3 && i + 1 < text.size() && isContinuationByte(text[i + 1])) {  // U+00C0..U+00FF
      constexpr std::string_view kBaseLetters =
          "aaaaaaaceeeeiiiidnooooo ouuuuyts"   // À..ß
          "aaaaaaaceeeeiiiidnooooo ouuuuyty";  // à..ÿ
      out += kBaseLetters[static_cast<unsigned char>(text[++i]) - 0x80];
    } else if (c == 0xE2 && text.substr(i, 3) == "\xE2\x80\x99") {  // ’
      out += '\'';
      i += 2;
    } else {
      out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

struct JurisdictionName {
  std::string_view name;  // as looseName writes it
  int code;
};

// Jurisdiction codes by name: English and French names (with the spellings the
// province lists carry) and the two-letter abbreviations.
// clang-format off
constexpr JurisdictionName kJurisdictions[] = {
  { "newfoundland and labrador",  1 }, { "terre neuve et labrador",   1 }, { "nl", 1 },
  { "nova scotia",                2 }, { "nouvelle ecosse",           2 }, { "ns", 2 },
  { "new brunswick",              3 }, { "nouveau brunswick",         3 }, { "nb", 3 },
  { "prince edward island",       4 }, { "ile du prince edouard",     4 },
  { "ile de prince edouard",      4 },                                     { "pe", 4 },
  { "ontario",                    5 },                                     { "on", 5 },
  { "manitoba",                   6 },                                     { "mb", 6 },
  { "saskatchewan",               7 },                                     { "sk", 7 },
  { "alberta",                    8 },                                     { "ab", 8 },
  { "british columbia",           9 }, { "colombie britannique",      9 },
  { "columbie britannique",       9 },                                     { "bc", 9 },
  { "yukon",                     10 },                                     { "yt", 10 },
  { "northwest territories",     11 }, { "territoires du nord ouest", 11 },
  { "territoires nord ouest",    11 },                                     { "nt", 11 },
  { "multiple jurisdiction",     12 }, { "multiple jurisdictions",    12 }, { "mj", 12 },
  { "quebec",                    13 },                                     { "qc", 13 },
  { "non resident",              15 }, { "resident a l'etranger",     15 }, { "nr", 15 },
  { "nunavut",                   19 },                                     { "nu", 19 },
};
// clang-format on


}  // namespace

// --- M. Validations

// A social insurance number: exactly nine digits with a valid check digit.
bool ExecutionContext::ValidateSIN(sv text) { return text.size() == kSinDigits && hasValidNumberRoot(text); }

// Kind 1: the nine-digit root of a business number as entered. Kinds 2 and 3:
// the same on the text without its blanks. No other kind is known, so no text
// passes it.
bool ExecutionContext::ValidateSIN(sv text, i32 kind) {
  switch (kind) {
    case 1: return hasValidNumberRoot(text);
    case 2:
    case 3: return hasValidNumberRoot(withoutBlanks(text));
    default: return false;
  }
}

// "ANA NAN" in capitals, the blank optional: letter, digit, letter, digit,
// letter, digit, with the letters Canada Post uses.
bool ExecutionContext::PostalCode(sv text) {
  std::string code(text);
  if (code.size() == 7 && code[3] == ' ') code.erase(3, 1);
  if (code.size() != 6) return false;
  return isFirstPostalLetter(code[0]) && isAsciiDigit(code[1]) && isPostalLetter(code[2]) &&
         isAsciiDigit(code[3]) && isPostalLetter(code[4]) && isAsciiDigit(code[5]);
}

// 0 for a text that names no jurisdiction.
Decimal ExecutionContext::ProvinceNo(sv provinceName) {
  const std::string name = looseName(provinceName);
  for (const JurisdictionName& jurisdiction : kJurisdictions) {
    if (jurisdiction.name == name) return Decimal(jurisdiction.code);
  }
  return Decimal::zero();
}

// --- M. Package data and e-file

// Without package data every look-up misses, which gives 0.
Decimal ExecutionContext::LookUp(const Decimal& key, double tableId) {
  if (services_.packageData == nullptr) return Decimal::zero();
  return services_.packageData->lookUp(key, tableId);  // a table id that is not whole names no table
}

// Without bar-code data there is no segment text.
ExecutionContext::str ExecutionContext::EFile(const Decimal& segment, double kind) {
  if (services_.barcode == nullptr) return {};
  return services_.barcode->segment(wholeInt32(segment), wholeInt32(kind));
}

}  // namespace morvane
