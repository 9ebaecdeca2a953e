// The swatch is painted as the button's icon; a click opens the colour dialog.
#include "preferences/color_well.h"

#include <QColorDialog>
#include <QPixmap>

namespace orvanta {

ColorWell::ColorWell(QWidget* parent) : QToolButton(parent) {
  setIconSize(QSize(40, 16));
  connect(this, &QToolButton::clicked, this, &ColorWell::chooseColor);
}

void ColorWell::setColor(const QColor& color) {
  color_ = color;
  QPixmap swatch(iconSize());
  swatch.fill(color);
  setIcon(QIcon(swatch));
}

void ColorWell::chooseColor() {
  const QColor chosen = QColorDialog::getColor(color_, this, QString(), QColorDialog::ShowAlphaChannel);
  if (chosen.isValid()) setColor(chosen);
}

}  // namespace orvanta
