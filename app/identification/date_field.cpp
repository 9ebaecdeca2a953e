// The line edit's own placeholder also shows while the field has the focus;
// this field draws its own instead, after the normal painting.
#include "identification/date_field.h"

#include <QPainter>

namespace orvanta {

DateField::DateField(const QString& placeholder, QWidget* parent) : QLineEdit(parent), placeholderString_(placeholder) {}

void DateField::setPlaceholderString(const QString& placeholder) {
  placeholderString_ = placeholder;
  update();
}

bool DateField::showsPlaceholder() const { return !placeholderString_.isEmpty() && text().isEmpty() && !hasFocus(); }

void DateField::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!showsPlaceholder()) return;
  QPainter painter(this);
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::PlaceholderText));
  const QRect area = rect().adjusted(4, 4, -4, 0);
  painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, placeholderString_);
}

}  // namespace orvanta
