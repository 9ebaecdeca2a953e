// The file panels of the application: choosing a file to open and a file to
// save into. The application shows Qt file dialogs; tests answer instead.
#pragma once

#include <QString>
#include <optional>

#include "shell/open_panel_context.h"

namespace orvanta {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  /// The chosen file; nullopt when the user cancels.
  virtual std::optional<QString> chooseFileToOpen(const OpenPanelRequest& request) = 0;
  /// Where to save a return; nullopt when the user cancels.
  virtual std::optional<QString> chooseFileToSave(const QString& suggestedPath) = 0;
};

}  // namespace orvanta
