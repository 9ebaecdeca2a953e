// The small images of the workspace: form list status marks and the icons of
// form, copy and page tabs, drawn once per process.
#pragma once

#include <QIcon>

namespace orvanta {

class WorkspaceIcons {
 public:
  /// The form is in the return ("Good").
  static const QIcon& good();
  /// The form is required ("GoodMan").
  static const QIcon& goodMan();
  static const QIcon& form();
  /// A form with an illegitimately overridden field.
  static const QIcon& overriddenForm();
  static const QIcon& instance();
  static const QIcon& page();
};

}  // namespace orvanta
