// Draws the workspace's icons: a check mark for the form list's status
// column, and small sheets for form, copy and page tabs.
#include "workspace/workspace_icons.h"

#include <QPainter>
#include <QPixmap>

namespace orvanta {
namespace {

constexpr int kSide = 16;

QIcon checkMark(const QColor& colour) {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4)}));
  return QIcon(pixmap);
}

QIcon sheet(const QColor& fill, int layers) {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QColor(80, 80, 80));
  for (int layer = layers - 1; layer >= 0; --layer) {
    painter.setBrush(layer == 0 ? fill : QColor(235, 235, 235));
    painter.drawRect(2 + 2 * layer, 1 + 2 * layer, 10, 12);
  }
  return QIcon(pixmap);
}

}  // namespace

const QIcon& WorkspaceIcons::good() {
  static const QIcon icon = checkMark(QColor(40, 150, 60));
  return icon;
}

const QIcon& WorkspaceIcons::goodMan() {
  static const QIcon icon = checkMark(QColor(30, 80, 200));
  return icon;
}

const QIcon& WorkspaceIcons::form() {
  static const QIcon icon = sheet(Qt::white, 2);
  return icon;
}

const QIcon& WorkspaceIcons::overriddenForm() {
  static const QIcon icon = sheet(QColor(250, 200, 90), 2);
  return icon;
}

const QIcon& WorkspaceIcons::instance() {
  static const QIcon icon = sheet(QColor(220, 235, 250), 1);
  return icon;
}

const QIcon& WorkspaceIcons::page() {
  static const QIcon icon = sheet(Qt::white, 1);
  return icon;
}

}  // namespace orvanta
