// PDF417 symbols through zint's vector output.
#include "morvane/views/pdf417_symbol.h"

#include <QPainter>
#include <zint.h>

#include <memory>

namespace morvane::views {
namespace {

struct SymbolDeleter {
  void operator()(zint_symbol* symbol) const { ZBarcode_Delete(symbol); }
};

}  // namespace

std::variant<Pdf417Symbol, std::string> Pdf417Symbol::encode(std::string_view text) {
  if (text.empty()) return std::string("no data to encode");
  std::unique_ptr<zint_symbol, SymbolDeleter> symbol(ZBarcode_Create());
  if (!symbol) return std::string("the bar-code library could not make a symbol");
  symbol->symbology = BARCODE_PDF417;
  symbol->input_mode = DATA_MODE;
  const int status = ZBarcode_Encode(symbol.get(), reinterpret_cast<const unsigned char*>(text.data()),
                                     static_cast<int>(text.size()));
  if (status >= ZINT_ERROR) return std::string(symbol->errtxt);
  if (ZBarcode_Buffer_Vector(symbol.get(), 0) >= ZINT_ERROR || symbol->vector == nullptr) {
    return std::string(symbol->errtxt);
  }
  Pdf417Symbol result;
  result.size_ = QSizeF(symbol->vector->width, symbol->vector->height);
  for (const zint_vector_rect* rect = symbol->vector->rectangles; rect != nullptr; rect = rect->next) {
    result.bars_.emplace_back(rect->x, rect->y, rect->width, rect->height);
  }
  return result;
}

void Pdf417Symbol::paint(QPainter& painter, const QRectF& target) const {
  if (size_.isEmpty()) return;
  painter.save();
  painter.translate(target.topLeft());
  painter.scale(target.width() / size_.width(), target.height() / size_.height());
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (const QRectF& bar : bars_) painter.drawRect(bar);
  painter.restore();
}

}  // namespace morvane::views
