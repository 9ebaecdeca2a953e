// The page view: construction, geometry, painting and repaints of changes.
#include "morvane/views/page_view.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

#include "morvane/document/document.h"
#include "morvane/recalc/calculator.h"
#include "morvane/views/element_editing.h"
#include "morvane/views/element_frame.h"
#include "morvane/views/field_format.h"
#include "morvane/views/page_painter.h"

namespace morvane::views {

PageView::PageView(Calculator& calculator, PageInstance& page, int copy, QWidget* parent)
    : QWidget(parent),
      calculator_(calculator),
      page_(page),
      copy_(copy),
      language_(pageLanguageOf(calculator.document())),
      lineEditor_(new QLineEdit(this)),
      comboEditor_(new QComboBox(this)) {
  // Clicks give the focus through mousePressEvent, after the open entry is
  // stored or refused; a refusal then keeps the focus where it was.
  setFocusPolicy(Qt::TabFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  lineEditor_->setFrame(false);
  lineEditor_->hide();
  lineEditor_->installEventFilter(this);
  comboEditor_->hide();
  comboEditor_->installEventFilter(this);
  connect(lineEditor_, &QLineEdit::returnPressed, this, [this] { commitEditor(); });
  connect(comboEditor_, &QComboBox::activated, this, [this](int row) { chooseComboItem(row); });
  setScale(1.0);
  calculator_.document().addObserver(this);
}

PageView::~PageView() {
  if (!detached_) {
    // What was keyed and is accepted is kept; a refusal can no longer be
    // told, and the stored value stays, as for any refusal.
    if (const Element* element = elementAt(focused_); element != nullptr && lineEditor_->isVisible() &&
                                                       lineEditor_->isModified()) {
      const EntryResult entry = FieldFormat::forElement(*element).parse(lineEditor_->text().toStdString());
      if (entry.isAccepted()) calculator_.setValue(page_.id(), element->name(), copy_, entry.value());
    }
    calculator_.document().removeObserver(this);
  }
  for (auto& [element, control] : controls_) delete control.data();
  lineEditor_->removeEventFilter(this);
  comboEditor_->removeEventFilter(this);
  lineEditor_->disconnect(this);
  comboEditor_->disconnect(this);
}

void PageView::detachFromReturn() {
  if (detached_) return;
  detached_ = true;
  lineEditor_->hide();
  comboEditor_->hide();
  calculator_.document().removeObserver(this);
}

const Page* PageView::description() const { return page_.description(); }

const Element* PageView::elementAt(int index) const {
  const Page* page = description();
  if (page == nullptr || index < 0 || index >= static_cast<int>(page->elements().size())) return nullptr;
  return &page->elements()[static_cast<std::size_t>(index)];
}

void PageView::setScale(double factor) {
  if (!(factor > 0)) return;
  scale_ = factor;
  const Page* page = description();
  const int width = page ? page->description().Width : 0;
  const int height = page ? page->description().Height : 0;
  setFixedSize(static_cast<int>(std::ceil(width * scale_)), static_cast<int>(std::ceil(height * scale_)));
  placeEditors();
  if (!controls_.empty()) rebuildComboControls();
  update();
}

QSize PageView::sizeHint() const { return size(); }

void PageView::setComboItemSource(const ComboItemSource* source) {
  combos_ = source;
  update();
}

void PageView::setImageSource(const PageImageSource* source) {
  images_ = source;
  update();
}

void PageView::setMessageLanguage(std::function<PageLanguage()> language) { messageLanguage_ = std::move(language); }

void PageView::updateView() {
  const PageLanguage language = pageLanguageOf(calculator_.document());
  if (language != language_) {
    commitEditor();
    switchingFocus_ = true;
    closeEditors();
    language_ = language;
    const Element* focused = elementAt(focused_);
    if (focused == nullptr || !isEditable(*focused, language_)) {
      focused_ = -1;
    } else {
      openEditor(*focused);
    }
    switchingFocus_ = false;
    rebuildComboControls();
  }
  update();
}

QString PageView::tooltip() const {
  const Page* page = description();
  if (page == nullptr) return {};
  // A view not shown since the return's language changed still knows it.
  const PageLanguage language = detached_ ? language_ : pageLanguageOf(calculator_.document());
  const OptText& tip = language == PageLanguage::French ? page->description().FTooltip : page->description().Tooltip;
  return tip ? QString::fromStdString(*tip) : QString();
}

std::optional<QRect> PageView::widgetRect(const Element& element) const {
  return scaledFrame(element, language_, scale_);
}

std::optional<QRect> PageView::scaledFrame(const Element& element, PageLanguage language, double scale) {
  const std::optional<Frame> frame = elementFrame(element, language);
  if (!frame) return std::nullopt;
  const QRectF scaled(frame->x * scale, frame->y * scale, frame->width * scale, frame->height * scale);
  return scaled.toAlignedRect();
}

int PageView::editableElementAt(const QPoint& point) const {
  const Page* page = description();
  if (page == nullptr) return -1;
  for (auto it = page->elements().rbegin(); it != page->elements().rend(); ++it) {
    if (!isEditable(*it, language_)) continue;
    const std::optional<QRect> rect = widgetRect(*it);
    if (rect && rect->contains(point)) return it->index();
  }
  return -1;
}

int PageView::jumpingElementAt(const QPoint& point) const {
  const Page* page = description();
  if (page == nullptr) return -1;
  for (auto it = page->elements().rbegin(); it != page->elements().rend(); ++it) {
    if (jumpTargetsOf(*it).empty()) continue;
    const std::optional<QRect> rect = widgetRect(*it);
    if (rect && rect->contains(point)) return it->index();
  }
  return -1;
}

void PageView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::white);
  painter.scale(scale_, scale_);
  const bool editorShown = lineEditor_->isVisible() || comboEditor_->isVisible();
  const PaintOptions options{.language = language_,
                             .hiddenElement = editorShown ? focused_ : -1,
                             .focusedElement = hasFocus() ? focused_ : -1,
                             .combos = combos_,
                             .images = images_};
  const QRectF exposed = event->rect();
  const QRectF area(exposed.x() / scale_, exposed.y() / scale_, exposed.width() / scale_, exposed.height() / scale_);
  PagePainter(page_, copy_, options).paint(painter, area);
}

void PageView::refreshElement(const Element& element) {
  if (const std::optional<QRect> rect = widgetRect(element)) update(rect->adjusted(-3, -3, 3, 3));
  if (auto* control = dynamic_cast<ViewElement*>(comboControlAt(element.index()))) control->updateView();
  if (element.index() != focused_ || !lineEditor_->isVisible() || lineEditor_->isModified()) return;
  const Cell* cell = page_.cell(element.index(), copy_);
  const QString text = QString::fromStdString(FieldFormat::forElement(element).editText(cell ? cell->value : Value()));
  if (text == lineEditor_->text()) return;
  lineEditor_->setText(text);
  lineEditor_->selectAll();
}

void PageView::repaintChanged(const std::vector<ElementRef>& changed) {
  const Page* page = description();
  if (page == nullptr) return;
  for (const ElementRef& ref : changed) {
    if (ref.pageId != page_.id() || ref.copy != copy_) continue;
    if (const Element* element = page->find(ref.element)) refreshElement(*element);
  }
}

void PageView::elementUpdated(Document& document, const ElementRef& ref) {
  if (&document != &calculator_.document()) return;
  repaintChanged({ref});
}

}  // namespace morvane::views
