// The forms-version rule of opening a file.
#include "documents/forms_version_rule.h"

#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace orvanta {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::vector<std::string_view> versionParts(std::string_view version) {
  std::vector<std::string_view> parts = split(version, '_');
  if (parts.size() < 2) parts = split(version, '.');
  return parts;
}

/// The part as a number: surrounding blanks and a leading "+" allowed, 0
/// when it is not a number as a whole or spells an infinity or NaN.
double number(std::string_view part) {
  const std::size_t first = part.find_first_not_of(" \t");
  if (first == std::string_view::npos) return 0;
  part = part.substr(first, part.find_last_not_of(" \t") - first + 1);
  if (part.starts_with('+')) part.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  return error == std::errc() && end == part.data() + part.size() && std::isfinite(value) ? value : 0;
}

}  // namespace

bool rollsForwardOnOpen(std::string_view fileVersion, std::string_view appVersion) {
  if (fileVersion == appVersion) return false;
  const std::vector<std::string_view> fileParts = versionParts(fileVersion);
  const std::vector<std::string_view> appParts = versionParts(appVersion);
  const double fileMajor = number(fileParts.front());
  const double appMajor = number(appParts.front());
  const bool bothHaveMinor = fileParts.size() > 1 && appParts.size() > 1;
  const double fileMinor = bothHaveMinor ? number(fileParts[1]) : 0;
  const double appMinor = bothHaveMinor ? number(appParts[1]) : 0;
  if (fileMajor > appMajor) return false;
  // Compared without a cast to an integer: a file may carry any number.
  const bool sameWholeMajor = std::trunc(fileMajor) == std::trunc(appMajor);
  if (fileMajor != appMajor && sameWholeMajor) return false;
  if (appMinor == fileMinor) return false;
  return true;
}

}  // namespace orvanta
