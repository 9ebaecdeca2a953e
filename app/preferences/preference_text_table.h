// The labels of the preferences window by property: the text id each one
// looks up, or the fixed text it shows.
#pragma once

#include <span>

namespace orvanta {

struct PreferenceTextRow {
  const char* property;
  const char* idOrText;
  bool fixed;  // idOrText is the text itself, not an id
};

/// Every text property of the window, in the order the window declares them.
std::span<const PreferenceTextRow> preferenceTextRows();

}  // namespace orvanta
