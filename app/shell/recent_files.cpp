// Recent files in QSettings under "recentFiles".
#include "shell/recent_files.h"

#include <QSettings>

namespace orvanta {
namespace {
constexpr qsizetype kMaxRecentFiles = 10;
}  // namespace

QStringList RecentFiles::list() {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  return store.value("recentFiles").toStringList();
}

void RecentFiles::add(const QString& path) {
  QStringList files = list();
  files.removeAll(path);
  files.prepend(path);
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  store.setValue("recentFiles", files.mid(0, kMaxRecentFiles));
}

void RecentFiles::clear() {
  QSettings store(QSettings::IniFormat, QSettings::UserScope, "Orvanta", "OrvantaT22025");
  store.remove("recentFiles");
}

}  // namespace orvanta
