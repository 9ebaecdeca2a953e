// File names built from return data: reduced to a safe name component, and
// joined to a folder only when the result stays inside it.
#pragma once

#include <QString>
#include <optional>

namespace brassik {

struct FileNames {
  /// Letters, digits, space, '-', '_' and '.' are kept, every other character
  /// becomes '_', leading dots are dropped and the result is at most 120
  /// characters; "_" when nothing is left.
  static QString safeFileComponent(const QString& text);
  /// `folder`/`name` with `name` made safe; nullopt when the result would
  /// lie outside `folder`.
  static std::optional<QString> joinInside(const QString& folder, const QString& name);
};

}  // namespace brassik
