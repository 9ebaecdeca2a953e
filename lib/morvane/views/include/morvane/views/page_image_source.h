// Where pages find the images their image elements name.
#pragma once

#include <QImage>

#include <string>

namespace morvane::views {

class PageImageSource {
 public:
  virtual ~PageImageSource() = default;
  /// The image of that resource name ("canada_flag"); a null image when
  /// there is none (the element then draws nothing).
  virtual QImage image(const std::string& name) const = 0;
};

}  // namespace morvane::views
