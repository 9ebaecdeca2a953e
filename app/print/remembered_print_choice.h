// The print dialog's lines of formats and the choice of formats it
// remembers between prints.
#pragma once

#include <QString>
#include <vector>

#include "print/print_format.h"

namespace orvanta {

/// One line of the print dialog's format list.
struct PrintFormatInfo {
  QString formatName;
  bool printToPdfOpt = true;
  bool useIt = false;
};

struct RememberedPrintChoice {
  /// The remembered lines: entries split at "#", each "name.flag" split at
  /// its last "." (an entry without one is skipped), all marked.
  static std::vector<PrintFormatInfo> parse(const QString& text);
  /// "name.YES" for every marked line, joined by "#".
  static QString format(const std::vector<PrintFormatInfo>& lines);
  /// One line per format with its mark: as remembered when something is
  /// remembered, else only "Record Keeping" (corporation edition) or "CRA".
  static std::vector<PrintFormatInfo> initialLines(const std::vector<PrintFormat>& formats,
                                                   const std::vector<PrintFormatInfo>& remembered, bool isT2);
};

}  // namespace orvanta
