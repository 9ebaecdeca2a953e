// What the GIFI page tests ask of an element: its field description, and
// whether it holds text (a name or description) rather than an amount.
#pragma once

#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/page.h"

namespace sabrenix::gifi_elements {

inline const morvane::UserEntryFieldArgs& fieldArgs(const morvane::Element& element) {
  return *element.argsAs<morvane::UserEntryFieldArgs>();
}

inline bool isTextField(const morvane::Element& element) {
  const morvane::Formatter* format = element.formatter();
  return format == TaxFormatsT22025::TextFormatter1() || format == TaxFormatsT22025::TextFormatter2();
}

}  // namespace sabrenix::gifi_elements
