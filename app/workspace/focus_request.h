// A request to put the cursor in a field: what the diagnostics pane asks of
// its workspace when the user picks a diagnostic.
#pragma once

#include <QString>

namespace orvanta {

struct FocusRequest {
  QString formName;
  QString pageName;
  QString elementName;
  /// Load the form first when the return does not hold it.
  bool addForm = false;
  /// The copy of the form.
  int instance = 0;
};

}  // namespace orvanta
