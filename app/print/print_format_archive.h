// The print formats archive "PrintFormatsT2.fmt": a versioned JSON document
// holding every format with its items, written whole or not at all.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "print/print_format.h"

namespace orvanta {

class PrintFormatArchive {
 public:
  static constexpr int kVersion = 1;

  /// The formats of the archive at `path`, in archive order, with the
  /// always-predefined names read as predefined and the copies rule
  /// applied. nullopt when the file is missing, unreadable, not JSON of
  /// this layout or of a newer version: a damaged archive is refused whole.
  static std::optional<std::vector<PrintFormat>> read(const QString& path);
  /// Writes the formats in the given order; the old file stays as it was
  /// unless the new one was written completely. Returns false on failure.
  static bool write(const QString& path, const std::vector<const PrintFormat*>& formats);
};

}  // namespace orvanta
