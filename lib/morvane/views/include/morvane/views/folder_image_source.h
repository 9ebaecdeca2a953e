// Page images read from a resource folder as PNG files.
#pragma once

#include <QString>

#include "morvane/views/page_image_source.h"

namespace morvane::views {

/// Images read from a folder as "<name>.png". Names holding a path separator
/// or ".." are refused (a null image), so a page cannot reach outside the
/// folder.
class FolderImageSource : public PageImageSource {
 public:
  explicit FolderImageSource(QString folder) : folder_(std::move(folder)) {}
  QImage image(const std::string& name) const override;

 private:
  QString folder_;
};

}  // namespace morvane::views
