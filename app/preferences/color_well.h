// A colour swatch button: shows a colour and lets the user pick another.
#pragma once

#include <QColor>
#include <QToolButton>

namespace orvanta {

class ColorWell : public QToolButton {
  Q_OBJECT

 public:
  explicit ColorWell(QWidget* parent = nullptr);

  QColor color() const { return color_; }
  void setColor(const QColor& color);

 private:
  void chooseColor();

  QColor color_;
};

}  // namespace orvanta
