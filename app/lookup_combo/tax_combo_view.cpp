// The lookup combo's view: showing, storing and printing the field's value.
#include "lookup_combo/tax_combo_view.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QtDebug>

#include "common/event_manager.h"
#include "lookup_combo/combo_field.h"
#include "lookup_combo/tax_combo_view_controller.h"
#include "lookup_combo/tax_page_printing_proxy.h"
#include "morvane/io/combo_item.h"

namespace orvanta {

TaxComboView::TaxComboView(QWidget* parent)
    : QWidget(parent), valueField_(new QLineEdit(this)), pulldownButton_(new QToolButton(this)) {
  valueField_->setReadOnly(true);
  valueField_->setFrame(false);
  pulldownButton_->setArrowType(Qt::DownArrow);
  pulldownButton_->setAutoRaise(true);
  pulldownButton_->setFocusPolicy(Qt::NoFocus);
  setFocusProxy(valueField_);
}

void TaxComboView::setElementDoc(ComboField* field) {
  elementDoc_ = field;
  if (ownedField_.get() != field) ownedField_.reset();
  if (field == nullptr && controller_) delete controller_.data();
}

void TaxComboView::adoptElementDoc(std::unique_ptr<ComboField> field) {
  setElementDoc(field.get());
  ownedField_ = std::move(field);
}

void TaxComboView::setTaxComboViewController(TaxComboViewController* controller) {
  controller_ = controller;
  if (controller) controller->setParent(this);
}

void TaxComboView::updateView() {
  if (elementDoc_ == nullptr) return;
  if (const std::optional<QString> text = elementDoc_->displayString()) valueField_->setText(*text);
}

void TaxComboView::setTaxValue(const morvane::ComboItem& item) {
  if (elementDoc_ == nullptr) {
    qWarning("A lookup combo without a field was given a value; nothing was stored.");
    return;
  }
  elementDoc_->setMultiLevelValue(item);
  updateView();
  EventManager::raiseUpdateEvent(elementDoc_->taxDocument(), elementDoc_->updatePageName(),
                                 elementDoc_->updateElementName(), elementDoc_->instance());
}

void TaxComboView::printMe(TaxPagePrintingProxy& proxy, QPainter& painter) const {
  if (elementDoc_ == nullptr) return;
  const QString text = elementDoc_->displayString().value_or(QString());
  if (text.isEmpty()) return;
  const QFont font = valueField_->font();
  const qreal textHeight = QFontMetricsF(font).height();
  const QRectF frame = geometry();
  QPointF location(frame.x(), frame.y() + (frame.height() - textHeight) * 0.5);
  if (!proxy.getPrintableLocation(location)) return;

  painter.save();
  painter.setFont(font);
  painter.setPen(Qt::black);
  const int kerning = elementDoc_->kerning();
  if (kerning <= 0) {
    painter.drawText(QRectF(location, frame.size()), Qt::AlignLeft | Qt::AlignTop, text);
  } else {
    const std::vector<QRectF> boxes = characterBoxes(static_cast<int>(text.size()), frame, kerning, location);
    for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
      painter.drawText(boxes[i], Qt::AlignHCenter | Qt::AlignTop, QString(text[i]));
  }
  painter.restore();
}

std::vector<QRectF> TaxComboView::characterBoxes(int count, const QRectF& frame, int kerning, const QPointF& origin) {
  std::vector<QRectF> boxes;
  if (kerning <= 0) return boxes;
  const qreal boxWidth = frame.width() / kerning;
  for (int i = 0; i < count; ++i) {
    boxes.emplace_back(static_cast<int>(i * boxWidth + origin.x()), static_cast<int>(origin.y()), boxWidth,
                       static_cast<int>(frame.height()));
  }
  return boxes;
}

}  // namespace orvanta
