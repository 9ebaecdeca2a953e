// The workspace's lower pane, where the return's diagnostics are listed; it
// asks its workspace to move the cursor to the field of a diagnostic.
#pragma once

#include <QWidget>

#include "workspace/focus_request.h"

namespace orvanta {

class DiagnosticsPane : public QWidget {
  Q_OBJECT

 public:
  explicit DiagnosticsPane(QWidget* parent = nullptr);
  /// Lists the return's diagnostics again (the return has none to list yet).
  void updateDiagsView();

 signals:
  void setFocusToElement(const orvanta::FocusRequest& request);
};

}  // namespace orvanta
