// The forms-version rule of opening a file.
#include "forms_version_rule.h"

#include <QStringList>

namespace orvanta {
namespace {

QStringList versionParts(const QString& version) {
  QStringList parts = version.split('_');
  if (parts.size() < 2) parts = version.split('.');
  return parts;
}

}  // namespace

bool rollsForwardOnOpen(const QString& fileVersion, const QString& appVersion) {
  if (fileVersion == appVersion) return false;
  const QStringList fileParts = versionParts(fileVersion);
  const QStringList appParts = versionParts(appVersion);
  const double fileMajor = fileParts.front().toDouble();
  const double appMajor = appParts.front().toDouble();
  const bool bothHaveMinor = fileParts.size() > 1 && appParts.size() > 1;
  const double fileMinor = bothHaveMinor ? fileParts[1].toDouble() : 0;
  const double appMinor = bothHaveMinor ? appParts[1].toDouble() : 0;
  if (fileMajor > appMajor) return false;
  const bool sameWholeMajor = static_cast<long long>(fileMajor) == static_cast<long long>(appMajor);
  if (fileMajor != appMajor && sameWholeMajor) return false;
  if (appMinor == fileMinor) return false;
  return true;
}

}  // namespace orvanta
