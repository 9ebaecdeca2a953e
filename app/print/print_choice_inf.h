// A form's print choice and number of copies as printing reads them.
#pragma once

#include <QString>

namespace orvanta {

struct PrintChoiceInf {
  QString printChoice;
  /// The whole value of the copies text; 0 when it is missing or no number.
  int noOfCopies = 0;
};

}  // namespace orvanta
