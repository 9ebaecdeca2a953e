// The list of recently opened return files, newest first, kept in the
// user's settings and shown in the "Open Recent" menu.
#pragma once

#include <QStringList>

namespace orvanta {

class RecentFiles {
 public:
  static QStringList list();
  /// Puts the file first; the list keeps at most ten files.
  static void add(const QString& path);
  static void clear();
};

}  // namespace orvanta
