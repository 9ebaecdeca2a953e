// The settings printing reads and writes: the remembered choice of formats,
// the printing and Quebec switches, the PDF folder and the print panel switch.
#pragma once

#include <QString>

namespace orvanta {

class PrintOptions {
 public:
  virtual ~PrintOptions() = default;
  /// Marked formats as "name.YES" entries joined by "#"; "" when none.
  virtual QString printFormatsSelected() const = 0;
  virtual void setPrintFormatsSelected(const QString& text) = 0;
  virtual void setStartPrinting(bool printing) = 0;
  virtual void setIsMRQPrinting(bool quebec) = 0;
  /// The folder PDF files go to; no trailing separator.
  virtual QString pdfFileFolder() const = 0;
  /// Whether printing shows the print panel first.
  virtual bool showPrintDia() const = 0;
};

}  // namespace orvanta
