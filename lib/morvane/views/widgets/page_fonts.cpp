// Page fonts and their substitution by the Liberation families.
#include "morvane/views/page_fonts.h"

#include <QPaintDevice>
#include <QStringList>

#include "morvane/document/style.h"

namespace morvane::views {
namespace {

constexpr double kUnitsPerInch = 96.0;

struct Substitution {
  const char* family;
  const char* installed;
};

// clang-format off
constexpr Substitution kSubstitutions[] = {
  {"Microsoft Sans Serif", "Liberation Sans"},
  {"Arial",                "Liberation Sans"},
  {"Times New Roman",      "Liberation Serif"},
  {"Courier New",          "Liberation Mono"},
};
// clang-format on

const Font kDefaultFont{"Microsoft Sans Serif", 8.25f};

}  // namespace

void installPageFonts() {
  for (const Substitution& row : kSubstitutions) {
    const QString family = QString::fromLatin1(row.family);
    const QString installed = QString::fromLatin1(row.installed);
    if (!QFont::substitutes(family).contains(installed)) QFont::insertSubstitution(family, installed);
  }
}

QFont pageFont(const Font* font, const QPaintDevice& device) {
  // The substitution must be in place before Qt first resolves a page family.
  static const bool substituted = (installPageFonts(), true);
  (void)substituted;
  const Font& f = font ? *font : kDefaultFont;
  QFont qfont(QString::fromStdString(f.family));
  // A point is 96/72 page units; the device turns points into its own pixels
  // at its resolution, which the painter's scale to page units then undoes.
  const int dpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : static_cast<int>(kUnitsPerInch);
  qfont.setPointSizeF(static_cast<double>(f.size) * kUnitsPerInch / dpi);
  qfont.setBold(f.bold);
  qfont.setItalic(f.italic);
  qfont.setUnderline(f.underline);
  qfont.setHintingPreference(QFont::PreferNoHinting);
  return qfont;
}

}  // namespace morvane::views
