// The standard places of the print formats archive.
#include "print/print_format_files.h"

#include <QStandardPaths>

namespace orvanta {

PrintFormatFiles PrintFormatFiles::standard() {
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  return {folder + "/PrintFormatsT2.fmt", ":/print/PrintFormatsT2.fmt"};
}

}  // namespace orvanta
