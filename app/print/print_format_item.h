// One form's line in a print format: the form id, its jurisdiction (for the
// editor's image), its print choice and its number of copies as text.
#pragma once

#include <QString>
#include <optional>

namespace orvanta {

class PrintFormatItem {
 public:
  /// A missing copy count, or one whose whole value is 0 or less, becomes "1".
  PrintFormatItem(QString formName, std::optional<QString> province, QString printChoice,
                  std::optional<QString> copies);
  /// An item added for a printable form a format did not list: "IfSelected",
  /// with neither jurisdiction nor copy count (printing counts it as one copy).
  static PrintFormatItem addedFor(const QString& formName);

  const QString& formName() const { return formName_; }
  const std::optional<QString>& province() const { return province_; }
  const QString& printChoice() const { return printChoice_; }
  void setPrintChoice(const QString& choice) { printChoice_ = choice; }
  const std::optional<QString>& copies() const { return copies_; }
  void setCopies(const QString& copies) { copies_ = copies; }

  /// Plain code-point order of the form ids ("S10" before "S2").
  bool operator<(const PrintFormatItem& other) const { return formName_ < other.formName_; }

 private:
  PrintFormatItem() = default;

  QString formName_;
  std::optional<QString> province_;
  QString printChoice_;
  std::optional<QString> copies_;
};

/// The whole value of a copies text: its leading decimal digits (after an
/// optional sign); 0 for a missing text or one that starts with no digit.
int leadingInteger(const std::optional<QString>& text);

}  // namespace orvanta
