// The page view: the controls the user interface places over combo boxes.
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

#include "morvane/document/document.h"
#include "morvane/views/element_editing.h"
#include "morvane/views/page_fonts.h"
#include "morvane/views/page_view.h"

namespace morvane::views {

void PageView::setComboControlFactory(const ComboControlFactory* factory) {
  comboControls_ = factory;
  rebuildComboControls();
}

QWidget* PageView::comboControl(std::string_view elementName) const {
  const Page* page = description();
  const Element* element = page ? page->find(elementName) : nullptr;
  return element ? comboControlAt(element->index()) : nullptr;
}

QWidget* PageView::comboControlAt(int index) const {
  for (const auto& [element, control] : controls_) {
    if (element == index) return control.data();
  }
  return nullptr;
}

int PageView::elementOfControl(const QObject* object) const {
  for (const auto& [element, control] : controls_) {
    if (control && (control == object || control->isAncestorOf(qobject_cast<const QWidget*>(object)))) {
      return element;
    }
  }
  return -1;
}

// Controls are made for the frames at the current scale, so a new scale or
// layout makes them again.
void PageView::rebuildComboControls() {
  for (auto& [element, control] : controls_) delete control.data();
  controls_.clear();
  const Page* page = description();
  if (comboControls_ == nullptr || page == nullptr) return;
  for (const Element& element : page->elements()) {
    if (element.kind() != ElementKind::Combobox || !isEditable(element, language_)) continue;
    const auto& combo = *element.argsAs<ComboboxArgs>();
    QFont font = pageFont(combo.TaxFont, *this);
    font.setPointSizeF(font.pointSizeF() * scale_);
    const ComboControlRequest request{.calculator = calculator_,
                                      .page = page_,
                                      .element = element,
                                      .copy = copy_,
                                      .englishRect = scaledFrame(element, PageLanguage::English, scale_).value_or(QRect()),
                                      .frenchRect = scaledFrame(element, PageLanguage::French, scale_).value_or(QRect()),
                                      .font = font};
    QWidget* control = comboControls_->makeComboControl(request, this);
    if (control == nullptr) continue;
    control->installEventFilter(this);
    for (QWidget* child : control->findChildren<QWidget*>()) child->installEventFilter(this);
    if (auto* viewElement = dynamic_cast<ViewElement*>(control)) viewElement->updateView();
    control->show();
    controls_.emplace_back(element.index(), control);
  }
}

// A click into a control moves the view's focus there, so that Tab goes on
// from that box.
void PageView::controlFocused(int index) {
  if (index == focused_ || switchingFocus_) return;
  commitEditor();
  switchingFocus_ = true;
  lineEditor_->hide();
  comboEditor_->hide();
  if (const Element* old = elementAt(focused_)) refreshElement(*old);
  focused_ = index;
  switchingFocus_ = false;
}

}  // namespace morvane::views
