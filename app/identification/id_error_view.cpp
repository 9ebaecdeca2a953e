// All markers draw one image, read from the application's resources the
// first time a marker paints.
#include "identification/id_error_view.h"

#include <QDebug>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace orvanta {
namespace {

const QImage& redArrow() {
  static const QImage image = [] {
    QImage loaded(":/identification/RedArrow16.png");
    if (loaded.isNull()) qWarning() << "The identification marker image RedArrow16.png is missing";
    return loaded;
  }();
  return image;
}

}  // namespace

IDErrorView::IDErrorView(QWidget* parent) : QWidget(parent) { setFixedSize(16, 16); }

void IDErrorView::paintEvent(QPaintEvent* event) {
  if (!event->rect().intersects(rect())) return;
  QPainter painter(this);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter.drawImage(rect(), redArrow());
}

}  // namespace orvanta
