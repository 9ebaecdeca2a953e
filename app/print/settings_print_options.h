// The print settings kept with the user's other options.
#pragma once

#include "print/print_options.h"

namespace orvanta {

class SettingsPrintOptions : public PrintOptions {
 public:
  QString printFormatsSelected() const override;
  void setPrintFormatsSelected(const QString& text) override;
  void setStartPrinting(bool printing) override;
  void setIsMRQPrinting(bool quebec) override;
  QString pdfFileFolder() const override;
  bool showPrintDia() const override;
};

}  // namespace orvanta
