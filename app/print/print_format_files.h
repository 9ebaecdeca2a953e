// Where the print formats archive lives: the user's copy in the application
// data folder, and the default copy among the application's resources.
#pragma once

#include <QString>

namespace orvanta {

struct PrintFormatFiles {
  /// The user's archive; once it exists it replaces the default copy.
  QString userArchive;
  /// The read-only default archive.
  QString defaultArchive;

  /// "PrintFormatsT2.fmt" in the application data folder, and the resource.
  static PrintFormatFiles standard();
};

}  // namespace orvanta
