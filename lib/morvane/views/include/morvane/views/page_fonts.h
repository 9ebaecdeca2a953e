// The page fonts: the four families pages name, served by the installed
// Liberation fonts, and sized for pages drawn in page units.
#pragma once

#include <QFont>

class QPaintDevice;

namespace morvane {
struct Font;
}

namespace morvane::views {

/// Makes "Microsoft Sans Serif" and "Arial" resolve to Liberation Sans,
/// "Times New Roman" to Liberation Serif and "Courier New" to Liberation
/// Mono, process-wide. Calling it again changes nothing.
void installPageFonts();

/// The Qt font of a page font, sized so that text drawn in page units (96 to
/// the inch) on `device` measures the font's size in points whatever the
/// device's resolution. A null font gives "Microsoft Sans Serif" 8.25. The
/// first call installs the page fonts.
QFont pageFont(const Font* font, const QPaintDevice& device);

}  // namespace morvane::views
