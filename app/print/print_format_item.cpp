// Print format items, with the copy-count rule applied wherever one is made.
#include "print/print_format_item.h"

#include <limits>

#include "print/print_choice.h"

namespace orvanta {

int leadingInteger(const std::optional<QString>& text) {
  if (!text) return 0;
  const QString trimmed = text->trimmed();
  qsizetype at = 0;
  bool negative = false;
  if (at < trimmed.size() && (trimmed[at] == '-' || trimmed[at] == '+')) negative = trimmed[at++] == '-';
  long long value = 0;
  for (; at < trimmed.size() && trimmed[at].isDigit(); ++at) {
    value = value * 10 + trimmed[at].digitValue();
    if (value > std::numeric_limits<int>::max()) return negative ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
  }
  return static_cast<int>(negative ? -value : value);
}

PrintFormatItem::PrintFormatItem(QString formName, std::optional<QString> province, QString printChoice,
                                 std::optional<QString> copies)
    : formName_(std::move(formName)),
      province_(std::move(province)),
      printChoice_(std::move(printChoice)),
      copies_(leadingInteger(copies) <= 0 ? std::optional<QString>("1") : std::move(copies)) {}

PrintFormatItem PrintFormatItem::addedFor(const QString& formName) {
  PrintFormatItem item;
  item.formName_ = formName;
  item.printChoice_ = kPrintIfSelected;
  return item;
}

}  // namespace orvanta
