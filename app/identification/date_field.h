// The fiscal period's date field: its placeholder (the date hint) shows in grey
// only while the field is empty and does not have the keyboard focus.
#pragma once

#include <QLineEdit>

namespace orvanta {

class DateField : public QLineEdit {
  Q_OBJECT

 public:
  explicit DateField(const QString& placeholder, QWidget* parent = nullptr);
  const QString& placeholderString() const { return placeholderString_; }
  /// Changes the placeholder (the interface language changed).
  void setPlaceholderString(const QString& placeholder);
  bool showsPlaceholder() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString placeholderString_;
};

}  // namespace orvanta
