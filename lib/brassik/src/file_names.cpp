// Safe file-name components and joins that never leave their folder.
#include "brassik/file_names.h"

#include <QDir>

namespace brassik {
namespace {
constexpr int kMaxComponentLength = 120;

bool isAllowed(QChar c) {
  return c.isLetterOrNumber() || c == ' ' || c == '-' || c == '_' || c == '.';
}
}  // namespace

QString FileNames::safeFileComponent(const QString& text) {
  QString safe;
  safe.reserve(text.size());
  for (QChar c : text) safe.append(isAllowed(c) ? c : QChar('_'));
  while (safe.startsWith('.')) safe.remove(0, 1);
  safe = safe.left(kMaxComponentLength).trimmed();
  return safe.isEmpty() ? QString("_") : safe;
}

std::optional<QString> FileNames::joinInside(const QString& folder, const QString& name) {
  const QString base = QDir::cleanPath(QDir(folder).absolutePath());
  const QString joined = QDir::cleanPath(base + "/" + safeFileComponent(name));
  if (!joined.startsWith(base + "/")) return std::nullopt;
  return joined;
}

}  // namespace brassik
