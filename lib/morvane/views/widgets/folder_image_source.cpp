// Page images read from a resource folder.
#include "morvane/views/folder_image_source.h"

#include <QDir>

namespace morvane::views {

QImage FolderImageSource::image(const std::string& name) const {
  const QString file = QString::fromStdString(name);
  if (file.isEmpty() || file.contains('/') || file.contains('\\') || file.contains("..")) return {};
  return QImage(QDir(folder_).filePath(file + ".png"));
}

}  // namespace morvane::views
