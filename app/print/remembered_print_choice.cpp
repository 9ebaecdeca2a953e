// Reading and writing the remembered choice of print formats.
#include "print/remembered_print_choice.h"

#include <QStringList>

namespace orvanta {

std::vector<PrintFormatInfo> RememberedPrintChoice::parse(const QString& text) {
  std::vector<PrintFormatInfo> lines;
  if (text.isEmpty()) return lines;
  for (const QString& entry : text.split('#')) {
    // The flag follows the last ".": format names may hold periods themselves.
    const qsizetype dot = entry.lastIndexOf('.');
    if (dot < 0) continue;
    lines.push_back({entry.left(dot), entry.mid(dot + 1) == "YES", true});
  }
  return lines;
}

QString RememberedPrintChoice::format(const std::vector<PrintFormatInfo>& lines) {
  QStringList entries;
  for (const PrintFormatInfo& line : lines) {
    if (line.useIt) entries << line.formatName + ".YES";
  }
  return entries.join('#');
}

std::vector<PrintFormatInfo> RememberedPrintChoice::initialLines(const std::vector<PrintFormat>& formats,
                                                                 const std::vector<PrintFormatInfo>& remembered,
                                                                 bool isT2) {
  const QString preset = isT2 ? "Record Keeping" : "CRA";
  std::vector<PrintFormatInfo> lines;
  for (const PrintFormat& format : formats) {
    bool marked = false;
    if (remembered.empty()) {
      marked = format.formatName() == preset;
    } else {
      for (const PrintFormatInfo& entry : remembered) {
        if (entry.formatName == format.formatName()) marked = entry.printToPdfOpt;
      }
    }
    lines.push_back({format.formatName(), true, marked});
  }
  return lines;
}

}  // namespace orvanta
