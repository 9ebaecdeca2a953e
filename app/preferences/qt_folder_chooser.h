// The folder dialog of the preferences window: folders only, new folders
// allowed, with the prompt "Choose Directory".
#pragma once

#include "preferences/folder_chooser.h"

namespace orvanta {

class QtFolderChooser : public FolderChooser {
 public:
  std::optional<QString> chooseFolder(QWidget* parent, const QString& startFolder) override;
};

}  // namespace orvanta
