// What a load from a return file or a roll-forward could not place: each
// skipped entry with the reason, so that the caller can show or log it.
#pragma once

#include <string>
#include <vector>

namespace morvane {

struct LoadIssue {
  enum class Kind {
    FormUnknown,          // a stored form the catalogue does not know
    PageUnknown,          // a stored page the form no longer has
    PageNotBuilt,         // a page no class of the forms library builds
    ElementUnknown,       // an element the page does not declare
    ElementHoldsNoValue,  // an element that holds no value (a label, a line ...)
    CopyOutOfRange,       // a copy the form does not have
    TargetMalformed,      // a roll-forward target that is not "Page.Element"
    TargetPageAbsent,     // a roll-forward target on a page the return does not hold
    NoSource,             // a roll-forward target without an entry in the map
    SourcePageAbsent,     // a prior-year page the prior-year return does not hold
    ScriptMissing,        // a roll-forward script the loader class does not offer
    NoMap,                // no roll-forward map: the loader class is not registered
  };
  Kind kind;
  std::string page;
  std::string element;  // "" when the issue concerns a whole page or form
  int copy = -1;        // -1 when the issue concerns every copy
  friend bool operator==(const LoadIssue&, const LoadIssue&) = default;
};

/// Skipped entries in the order they were met.
struct LoadReport {
  std::vector<LoadIssue> skipped;
  void add(LoadIssue::Kind kind, std::string page, std::string element = {}, int copy = -1) {
    skipped.push_back({kind, std::move(page), std::move(element), copy});
  }
  bool empty() const { return skipped.empty(); }
};

}  // namespace morvane
