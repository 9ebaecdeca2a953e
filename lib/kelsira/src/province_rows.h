// The jurisdictions the options store knows: code, abbreviation, English
// (neutral) name, French name and another French spelling the lists use.
#pragma once

#include <span>

namespace kelsira {

struct ProvinceRow {
  int code;
  const char* abbreviation;
  const char* english;
  const char* french;
  const char* frenchVariant;  // "" when the lists have one French spelling
};

std::span<const ProvinceRow> provinceRows();

}  // namespace kelsira
