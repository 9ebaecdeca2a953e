// The page view: keyboard focus, editors, stored values and jumps.
#include "morvane/views/page_view.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

#include "morvane/document/document.h"
#include "morvane/recalc/calculator.h"
#include "morvane/views/element_editing.h"
#include "morvane/views/field_format.h"
#include "morvane/views/page_fonts.h"
#include "morvane/views/page_painter.h"

namespace morvane::views {
namespace {

Qt::Alignment editorAlignment(int hAlign) {
  const Qt::Alignment horizontal = hAlign == 3 ? Qt::AlignRight : hAlign == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

const Font* fontOf(const Element& element) {
  if (const auto* field = element.argsAs<UserEntryFieldArgs>()) return field->TaxFont;
  if (const auto* combo = element.argsAs<ComboboxArgs>()) return combo->TaxFont;
  return nullptr;
}

bool isTextField(const Element& element) { return element.kind() == ElementKind::UserEntryField; }

}  // namespace

const Element* PageView::focusedElement() const { return elementAt(focused_); }

bool PageView::commitEntry() { return commitEditor(); }

bool PageView::focusElement(std::string_view name) {
  const Page* page = description();
  const Element* element = page ? page->find(name) : nullptr;
  if (element == nullptr || !isEditable(*element, language_)) return false;
  if (!moveFocusTo(element->index())) return false;
  if (QWidget* control = comboControlAt(element->index())) {
    control->setFocus(Qt::OtherFocusReason);
  } else if (lineEditor_->isVisible()) {
    lineEditor_->setFocus(Qt::OtherFocusReason);
  } else if (comboEditor_->isVisible()) {
    comboEditor_->setFocus(Qt::OtherFocusReason);
  } else {
    setFocus(Qt::OtherFocusReason);
  }
  return true;
}

bool PageView::moveFocusTo(int index) {
  if (index == focused_) return true;
  if (!commitEditor()) return false;
  switchingFocus_ = true;
  closeEditors();
  if (const Element* old = elementAt(focused_)) refreshElement(*old);
  focused_ = index;
  if (const Element* element = elementAt(focused_)) {
    openEditor(*element);
    refreshElement(*element);
  }
  switchingFocus_ = false;
  return true;
}

bool PageView::moveInTabOrder(bool forward) {
  const Page* page = description();
  if (page == nullptr) return false;
  const std::vector<int> order = tabOrder(*page, language_);
  if (order.empty()) return false;
  const auto at = std::find(order.begin(), order.end(), focused_);
  std::ptrdiff_t position = at - order.begin();
  const auto count = static_cast<std::ptrdiff_t>(order.size());
  if (at == order.end()) {
    position = forward ? 0 : count - 1;
  } else {
    position = (position + (forward ? 1 : count - 1)) % count;
  }
  moveFocusTo(order[static_cast<std::size_t>(position)]);
  return true;
}

bool PageView::focusNextPrevChild(bool next) {
  if (switchingFocus_) return true;  // the view is placing the focus itself
  if (moveInTabOrder(next)) return true;
  return QWidget::focusNextPrevChild(next);
}

void PageView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (focused_ < 0 && (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
    moveInTabOrder(event->reason() == Qt::TabFocusReason);
  }
  update();
}

void PageView::openEditor(const Element& element) {
  if (QWidget* control = comboControlAt(element.index())) {
    control->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (element.kind() == ElementKind::Combobox) {
    openComboEditor(element);
    return;
  }
  if (!isTextField(element)) {
    setFocus(Qt::OtherFocusReason);
    return;
  }
  const FieldFormat format = FieldFormat::forElement(element);
  const Cell* cell = page_.cell(element.index(), copy_);
  lineEditor_->setMaxLength(format.maxLength() > 0 ? format.maxLength() : 32767);
  lineEditor_->setText(QString::fromStdString(format.editText(cell ? cell->value : Value())));
  lineEditor_->setModified(false);
  lineEditor_->setAlignment(editorAlignment(element.argsAs<UserEntryFieldArgs>()->HAlign));
  placeEditors();
  lineEditor_->show();
  lineEditor_->setFocus(Qt::OtherFocusReason);
  lineEditor_->selectAll();
}

void PageView::openComboEditor(const Element& element) {
  const auto& combo = *element.argsAs<ComboboxArgs>();
  comboItems_ = combos_ ? combos_->items(combo.CollectionName, language_) : std::vector<ComboItem>();
  const Cell* cell = page_.cell(element.index(), copy_);
  const std::string stored = cell ? cell->value.asText() : std::string();
  comboEditor_->blockSignals(true);
  comboEditor_->clear();
  int current = -1;
  for (std::size_t row = 0; row < comboItems_.size(); ++row) {
    comboEditor_->addItem(QString::fromStdString(comboItems_[row].part(combo.DisplayIndex)));
    if (!stored.empty() && comboItems_[row].part(combo.ValueIndex) == stored) current = static_cast<int>(row);
  }
  comboEditor_->setCurrentIndex(current);
  comboEditor_->blockSignals(false);
  placeEditors();
  comboEditor_->show();
  comboEditor_->setFocus(Qt::OtherFocusReason);
}

void PageView::closeEditors() {
  // The view takes the focus first: hiding a focused editor would otherwise
  // pass the focus on to the next tab stop.
  const bool controlFocused = elementOfControl(QApplication::focusWidget()) >= 0;
  if (lineEditor_->hasFocus() || comboEditor_->hasFocus() || controlFocused) setFocus(Qt::OtherFocusReason);
  lineEditor_->hide();
  comboEditor_->hide();
}

void PageView::placeEditors() {
  const Element* element = elementAt(focused_);
  if (element == nullptr) return;
  const std::optional<QRect> rect = widgetRect(*element);
  if (!rect) return;
  QFont font = pageFont(fontOf(*element), *this);
  font.setPointSizeF(font.pointSizeF() * scale_);
  QWidget* editor = element->kind() == ElementKind::Combobox ? static_cast<QWidget*>(comboEditor_)
                                                             : static_cast<QWidget*>(lineEditor_);
  editor->setFont(font);
  editor->setGeometry(*rect);
  QPalette palette = editor->palette();
  palette.setColor(QPalette::Base, PaintOptions().entryShade);
  editor->setPalette(palette);
}

bool PageView::commitEditor() {
  const Element* element = elementAt(focused_);
  if (element == nullptr || !lineEditor_->isVisible() || !isTextField(*element)) return true;
  // Passing through a field without typing stores nothing (no override).
  if (!lineEditor_->isModified()) return true;
  const FieldFormat format = FieldFormat::forElement(*element);
  const EntryResult entry = format.parse(lineEditor_->text().toStdString());
  if (!entry.isAccepted()) {
    revertEditor();
    showRefusal(*element, entry.refusal());
    return false;
  }
  storeValue(*element, entry.value());
  const Cell* cell = page_.cell(element->index(), copy_);
  lineEditor_->setText(QString::fromStdString(format.editText(cell ? cell->value : Value())));
  lineEditor_->setModified(false);
  return true;
}

void PageView::revertEditor() {
  const Element* element = elementAt(focused_);
  if (element == nullptr || !lineEditor_->isVisible()) return;
  const Cell* cell = page_.cell(element->index(), copy_);
  lineEditor_->setText(
      QString::fromStdString(FieldFormat::forElement(*element).editText(cell ? cell->value : Value())));
  lineEditor_->setModified(false);
  lineEditor_->selectAll();
}

void PageView::chooseComboItem(int row) {
  const Element* element = elementAt(focused_);
  if (element == nullptr || row < 0 || row >= static_cast<int>(comboItems_.size())) return;
  const auto& combo = *element->argsAs<ComboboxArgs>();
  storeValue(*element, Value(comboItems_[static_cast<std::size_t>(row)].part(combo.ValueIndex)));
}

void PageView::storeValue(const Element& element, const Value& value) {
  const Cell* cell = page_.cell(element.index(), copy_);
  if (cell == nullptr) return;
  RecalcResult result;
  if (value.isBlank() && cell->overridden && element.hasScript()) {
    result = calculator_.clearOverride(page_.id(), element.name(), copy_);
  } else if (convertForElement(element.valueKind(), value).sameAs(cell->value)) {
    return;
  } else {
    result = calculator_.setValue(page_.id(), element.name(), copy_, value);
  }
  refreshElement(element);
  repaintChanged(result.changed);
}

void PageView::toggle(const Element& element) {
  const Cell* cell = page_.cell(element.index(), copy_);
  if (cell == nullptr) return;
  if (element.kind() == ElementKind::CheckBox) storeValue(element, Value(!cell->value.asBool()));
  if (element.kind() == ElementKind::RadioButton) storeValue(element, Value(true));
}

void PageView::requestJump(const Element& element) {
  const std::vector<JumpTarget> targets = jumpTargetsOf(element);
  if (targets.empty()) return;
  emit jumpRequested(QString::fromStdString(targets.front().pageId), QString::fromStdString(targets.front().element));
}

void PageView::showRefusal(const Element& element, const EntryRefusal& refusal) {
  const PageLanguage language = messageLanguage_ ? messageLanguage_() : language_;
  const QString message = QString::fromStdString(refusalMessage(refusal, language));
  if (const std::optional<QRect> rect = widgetRect(element)) {
    QToolTip::showText(mapToGlobal(rect->bottomLeft()), message, this, *rect, 5000);
  }
  emit entryRefused(QString::fromStdString(element.name()), message);
}

void PageView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  const int hit = editableElementAt(event->position().toPoint());
  if (hit < 0) {
    commitEditor();
    return;
  }
  const bool wasFocused = hit == focused_;
  if (!moveFocusTo(hit)) return;
  if (!wasFocused && !lineEditor_->isVisible() && !comboEditor_->isVisible()) setFocus(Qt::MouseFocusReason);
  if (const Element* element = elementAt(hit)) toggle(*element);
}

void PageView::mouseDoubleClickEvent(QMouseEvent* event) {
  const int hit = jumpingElementAt(event->position().toPoint());
  if (const Element* element = elementAt(hit)) {
    requestJump(*element);
    return;
  }
  QWidget::mouseDoubleClickEvent(event);
}

void PageView::keyPressEvent(QKeyEvent* event) {
  const Element* element = focusedElement();
  if (event->key() == Qt::Key_J && event->modifiers().testFlag(Qt::ControlModifier) && element != nullptr) {
    requestJump(*element);
    return;
  }
  if (event->key() == Qt::Key_Escape && lineEditor_->isVisible()) {
    revertEditor();
    return;
  }
  if (event->key() == Qt::Key_Space && element != nullptr) {
    toggle(*element);
    return;
  }
  QWidget::keyPressEvent(event);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && watched != lineEditor_ && watched != comboEditor_) {
    if (const int index = elementOfControl(watched); index >= 0) controlFocused(index);
  }
  if (watched == lineEditor_ && event->type() == QEvent::FocusOut && !switchingFocus_) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && lineEditor_->isVisible()) {
      commitEditor();
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace morvane::views
