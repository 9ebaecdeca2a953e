// Choosing a folder for a preference: the application asks with a folder
// dialog; tests answer instead.
#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace orvanta {

class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  /// The chosen folder; nullopt when the user cancels.
  virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& startFolder) = 0;
};

}  // namespace orvanta
