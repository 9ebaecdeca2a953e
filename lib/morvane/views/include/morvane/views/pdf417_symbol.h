// PDF417 bar-code symbols: a text encoded with zint and drawn as vector bars.
#pragma once

#include <QRectF>
#include <QSizeF>

#include <string>
#include <string_view>
#include <variant>
#include <vector>

class QPainter;

namespace morvane::views {

class Pdf417Symbol {
 public:
  /// Encodes the text's bytes; the error text zint gives when it cannot
  /// (an empty text, or more data than a symbol holds).
  static std::variant<Pdf417Symbol, std::string> encode(std::string_view text);

  /// Draws the symbol's bars stretched over `target`, in black.
  void paint(QPainter& painter, const QRectF& target) const;

  /// The symbol's size in its own units and its bars in those units.
  const QSizeF& size() const { return size_; }
  const std::vector<QRectF>& bars() const { return bars_; }

 private:
  QSizeF size_;
  std::vector<QRectF> bars_;
};

}  // namespace morvane::views
