// Where the returns being opened come from: a return file read as it is, or
// the roll-forward manager mapping an earlier file into this year's forms.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "morvane/io/load_report.h"
#include "morvane/recalc/calculator.h"
#include "morvane/values/value.h"

namespace morvane {

/// The returns of a file, one after the other. The opening of a file asks,
/// for each return, its system values and forms, loads the forms, and lets
/// the source fill each loaded form.
class ReturnSource {
 public:
  virtual ~ReturnSource() = default;
  /// Moves to the next return (the first one on the first call); false when
  /// no return is left.
  virtual bool startNextReturn() = 0;
  /// The current return's system values, to copy into the new document;
  /// empty before the first startNextReturn.
  virtual std::map<std::string, Value, std::less<>> environmentValues() const = 0;
  /// The current return's forms: all stored ones, or with `shownOnly` those
  /// that get a tab.
  virtual std::vector<std::string> formNames(bool shownOnly) const = 0;
  /// Fills a form the new document holds (its pages built) with what this
  /// source has for it; a form it has nothing for is left as it is. What
  /// cannot be placed is noted in `report`.
  virtual void loadForm(Calculator& calculator, Form& form, LoadReport& report) = 0;
};

}  // namespace morvane
