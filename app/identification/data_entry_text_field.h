// Text fields the user types into are shaded with the data-entry colour of
// the preferences, with black text, like the entry cells of the pages.
#pragma once

class QLineEdit;

namespace orvanta {

/// Gives the field the data-entry shade of the preferences as they are now.
void showAsDataEntry(QLineEdit& field);

}  // namespace orvanta
