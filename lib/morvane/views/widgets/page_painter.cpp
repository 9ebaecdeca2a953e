// The painter of built pages.
#include "morvane/views/page_painter.h"

#include <QPainter>

#include "element_drawing.h"
#include "morvane/document/document.h"
#include "morvane/views/combo_item_source.h"
#include "morvane/views/element_editing.h"
#include "morvane/views/field_format.h"
#include "morvane/views/label_text.h"
#include "morvane/views/page_fonts.h"
#include "morvane/views/page_image_source.h"
#include "morvane/views/pdf417_symbol.h"
#include "morvane/views/print_layout.h"
#include "morvane/views/text_fitting.h"

namespace morvane::views {
namespace {

constexpr double kFieldInset = 2.0;

QString qt(const std::string& text) { return QString::fromStdString(text); }

QRectF insetFrame(const QRectF& frame) { return frame.adjusted(kFieldInset, 0, -kFieldInset, 0); }

bool isFrench(PageLanguage language) { return language == PageLanguage::French; }

QFont underlined(QFont font, bool underline) {
  if (underline) font.setUnderline(true);
  return font;
}

template <class LabelKind>
FittedText fitLabel(const LabelKind& label, const QRectF& frame, const QString& text, const QPaintDevice& device) {
  return fitText(text, underlined(pageFont(label.TaxFont, device), label.UnderLine), frame.size(), &device);
}

// A label or a script label: its text fitted to its frame, inverted when asked.
template <class LabelKind>
void paintLabelText(QPainter& painter, const LabelKind& label, const QRectF& frame, const QString& text) {
  const FittedText fitted = fitLabel(label, frame, text, *painter.device());
  const TextPlacement placement{label.HAlign, label.VAlign, fitted.wrapped, 0.0};
  if (!label.Inverted) {
    drawPlacedText(painter, frame, text, fitted.font, placement);
    return;
  }
  painter.fillRect(frame, Qt::black);
  drawPlacedText(painter, frame, text, fitted.font, placement, Qt::white);
}

// A rule moved onto the closed-up page; nullopt when it lies wholly in dropped
// bands. Without a layout it stays where it is drawn.
std::optional<Segment> printedSegment(Segment segment, const PrintLayout* layout) {
  if (layout == nullptr) return segment;
  const bool downward = segment.y1 <= segment.y2;
  const std::optional<PrintedSpan> span =
      layout->printedSpan(std::min(segment.y1, segment.y2), std::max(segment.y1, segment.y2));
  if (!span) return std::nullopt;
  segment.y1 = downward ? span->top : span->bottom;
  segment.y2 = downward ? span->bottom : span->top;
  return segment;
}

void drawRule(QPainter& painter, const Segment& segment) {
  painter.save();
  QPen pen(Qt::black, 1.0);
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(QPointF(segment.x1, segment.y1), QPointF(segment.x2, segment.y2));
  painter.restore();
}

void markFocus(QPainter& painter, const QRectF& frame) {
  painter.save();
  QPen pen(QColor(0, 90, 200), 1.0, Qt::DotLine);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(frame.adjusted(-1, -1, 1, 1));
  painter.restore();
}

void drawComboArrow(QPainter& painter, const QRectF& frame) {
  const double size = std::min(6.0, frame.height() / 2);
  const QPointF tip(frame.right() - size, frame.center().y() + size / 4);
  const QPointF points[] = {{tip.x() - size / 2, tip.y() - size / 2}, {tip.x() + size / 2, tip.y() - size / 2}, tip};
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::darkGray);
  painter.drawPolygon(points, 3);
  painter.restore();
}

}  // namespace

PagePainter::PagePainter(const PageInstance& page, int copy, PaintOptions options)
    : page_(page), copy_(copy), options_(options) {}

void PagePainter::paint(QPainter& painter, const QRectF& area) const {
  const Page* description = page_.description();
  if (description == nullptr) return;
  paintBackground(painter, area);
  for (const Element& element : description->elements()) {
    if (element.index() == options_.hiddenElement) continue;
    const std::optional<QRectF> frame = drawnFrame(element);
    if (!frame) continue;
    if (!area.isEmpty() && !frame->adjusted(-2, -2, 2, 2).intersects(area)) continue;
    if (element.kind() == ElementKind::Line) {
      paintLine(painter, element);
    } else {
      paintElement(painter, element, *frame);
    }
  }
}

std::optional<QRectF> PagePainter::backgroundFrame(const BackgroundText& text) const {
  const bool french = isFrench(options_.language);
  const auto pick = [french](int english, int frenchValue) { return french && frenchValue >= 0 ? frenchValue : english; };
  QRectF rect(pick(text.x, text.frX), pick(text.y, text.frY), pick(text.width, text.frWidth),
              pick(text.height, text.frHeight));
  if (options_.layout == nullptr) return rect;
  const std::optional<int> top = options_.layout->printedY(static_cast<int>(rect.top()));
  if (!top) return std::nullopt;
  rect.moveTop(*top);
  return rect;
}

std::vector<PagePainter::DrawnBackgroundText> PagePainter::backgroundTexts(const QPaintDevice& device) const {
  std::vector<DrawnBackgroundText> drawn;
  const Page* description = page_.description();
  const PageBackground* background = description ? description->background() : nullptr;
  if (background == nullptr) return drawn;
  const bool french = isFrench(options_.language);
  const BackgroundLayouts other = french ? BackgroundLayouts::EnglishOnly : BackgroundLayouts::FrenchOnly;
  for (const BackgroundText& text : background->texts) {
    if (text.layouts == other) continue;
    const std::optional<QRectF> frame = backgroundFrame(text);
    const QString shown = qt(french && !text.frText.empty() ? text.frText : text.text);
    if (!frame || shown.isEmpty()) continue;
    drawn.push_back({*frame, shown, fitText(shown, pageFont(text.font, device), frame->size(), &device), text.hAlign,
                     text.vAlign});
  }
  return drawn;
}

void PagePainter::paintBackground(QPainter& painter, const QRectF& area) const {
  const PageBackground* background = page_.description()->background();
  if (background == nullptr) return;
  const BackgroundLayouts other =
      isFrench(options_.language) ? BackgroundLayouts::EnglishOnly : BackgroundLayouts::FrenchOnly;
  for (const BackgroundRule& rule : background->rules) {
    if (rule.layouts == other) continue;
    if (const auto segment = printedSegment({rule.x1, rule.y1, rule.x2, rule.y2}, options_.layout)) {
      drawRule(painter, *segment);
    }
  }
  for (const DrawnBackgroundText& text : backgroundTexts(*painter.device())) {
    if (!area.isEmpty() && !text.frame.intersects(area)) continue;
    drawPlacedText(painter, text.frame, text.text, text.fitted.font,
                   TextPlacement{text.hAlign, text.vAlign, text.fitted.wrapped, 0.0});
  }
}

std::optional<QRectF> PagePainter::drawnFrame(const Element& element) const {
  const std::optional<Frame> frame = elementFrame(element, options_.language);
  if (!frame) return std::nullopt;
  QRectF rect(frame->x, frame->y, frame->width, frame->height);
  if (options_.layout == nullptr) return rect;
  const ElementKind kind = element.kind();
  if (kind == ElementKind::Line || kind == ElementKind::FramedBox || kind == ElementKind::FilledBox) {
    const std::optional<PrintedSpan> span = options_.layout->printedSpan(frame->y, frame->bottom());
    if (!span) return std::nullopt;
    rect.setTop(span->top);
    rect.setBottom(span->bottom);
    return rect;
  }
  const std::optional<int> top = options_.layout->printedY(frame->y);
  if (!top) return std::nullopt;
  rect.moveTop(*top);
  return rect;
}

namespace {

// A label without a French text shows its English one on a French page: a
// blank line description tells the preparer nothing.
const std::string& textInLanguage(const std::string& english, const std::string& french, bool inFrench) {
  return inFrench && !french.empty() ? french : english;
}

}  // namespace

std::string PagePainter::shownText(const Element& element) const {
  const Cell* cell = page_.cell(element.index(), copy_);
  const Value stored = cell ? cell->value : Value();
  const bool french = isFrench(options_.language);
  switch (element.kind()) {
    case ElementKind::UserEntryField:
    case ElementKind::HiddenField:
      return FieldFormat::forElement(element).displayText(stored);
    case ElementKind::Label: {
      const auto& label = *element.argsAs<LabelArgs>();
      return textInLanguage(label.Text, label.FrText, french);
    }
    case ElementKind::ScriptLabel: {
      const auto& label = *element.argsAs<ScriptLabelArgs>();
      return fillPlaceholders(textInLanguage(label.Text, label.FrText, french),
                              page_.labelArguments(element.index(), copy_), options_.language);
    }
    case ElementKind::Combobox: {
      const auto& combo = *element.argsAs<ComboboxArgs>();
      const std::vector<ComboItem> items =
          options_.combos ? options_.combos->items(combo.CollectionName, options_.language) : std::vector<ComboItem>();
      return comboDisplayText(combo.ValueIndex, combo.DisplayIndex, stored.asText(), items);
    }
    case ElementKind::PageFunction:
    case ElementKind::CheckBox:
    case ElementKind::RadioButton:
    case ElementKind::Line:
    case ElementKind::FramedBox:
    case ElementKind::FilledBox:
    case ElementKind::Image:
    case ElementKind::Pdf417:
    case ElementKind::DoNotPrintLine:
      return {};
  }
  return {};
}

std::optional<FittedText> PagePainter::fittedLabel(const Element& element, const QPaintDevice& device) const {
  const std::optional<QRectF> frame = drawnFrame(element);
  if (!frame) return std::nullopt;
  const QString text = qt(shownText(element));
  switch (element.kind()) {
    case ElementKind::Label:
      return fitLabel(*element.argsAs<LabelArgs>(), *frame, text, device);
    case ElementKind::ScriptLabel:
      return fitLabel(*element.argsAs<ScriptLabelArgs>(), *frame, text, device);
    case ElementKind::UserEntryField:
    case ElementKind::HiddenField:
    case ElementKind::Combobox:
    case ElementKind::PageFunction:
    case ElementKind::CheckBox:
    case ElementKind::RadioButton:
    case ElementKind::Line:
    case ElementKind::FramedBox:
    case ElementKind::FilledBox:
    case ElementKind::Image:
    case ElementKind::Pdf417:
    case ElementKind::DoNotPrintLine:
      return std::nullopt;
  }
  return std::nullopt;
}

std::optional<FittedText> PagePainter::fittedCaption(const Element& element, const QPaintDevice& device) const {
  const std::optional<QRectF> band = captionBand(element, device);
  if (!band) return std::nullopt;
  const auto& box = *element.argsAs<RectangleArgs>();
  const std::string& caption = isFrench(options_.language) ? box.fCaption : box.eCaption;
  return fitCaption(qt(caption), pageFont(box.CaptionFont, device), *band, &device);
}

std::optional<QRectF> PagePainter::captionBand(const Element& element, const QPaintDevice& device) const {
  if (element.kind() != ElementKind::FramedBox) return std::nullopt;
  const auto& box = *element.argsAs<RectangleArgs>();
  const std::string& caption = isFrench(options_.language) ? box.fCaption : box.eCaption;
  const std::optional<QRectF> frame = drawnFrame(element);
  if (caption.empty() || !frame) return std::nullopt;
  return views::captionBand(*frame, pageFont(box.CaptionFont, device), &device);
}

bool PagePainter::isShaded(const Element& element) const {
  return !options_.printing && isEditable(element, options_.language);
}

void PagePainter::paintElement(QPainter& painter, const Element& element, const QRectF& frame) const {
  const Cell* cell = page_.cell(element.index(), copy_);
  const bool flag = cell != nullptr && cell->value.asBool();
  if (isShaded(element) && element.kind() != ElementKind::CheckBox && element.kind() != ElementKind::RadioButton) {
    painter.fillRect(frame, options_.entryShade);
  }
  switch (element.kind()) {
    case ElementKind::UserEntryField:
      paintField(painter, element, frame);
      break;
    case ElementKind::Label:
      paintLabelText(painter, *element.argsAs<LabelArgs>(), frame, qt(shownText(element)));
      break;
    case ElementKind::ScriptLabel:
      paintLabelText(painter, *element.argsAs<ScriptLabelArgs>(), frame, qt(shownText(element)));
      break;
    case ElementKind::CheckBox:
      drawCheckBox(painter, frame, flag);
      break;
    case ElementKind::RadioButton:
      drawRadioButton(painter, frame, flag);
      break;
    case ElementKind::Combobox: {
      const auto& combo = *element.argsAs<ComboboxArgs>();
      const QFont font = pageFont(combo.TaxFont, *painter.device());
      const QString text = qt(shownText(element));
      if (combo.Kerning > 0) {
        drawBoxedText(painter, frame, text, font, combo.Kerning, 2);
      } else {
        const FittedText fitted = fitText(text, font, insetFrame(frame).size(), painter.device());
        drawPlacedText(painter, frame, text, fitted.font,
                       {.hAlign = 1, .vAlign = 2, .wrap = fitted.wrapped, .inset = kFieldInset});
      }
      if (isShaded(element)) drawComboArrow(painter, frame);
      break;
    }
    case ElementKind::FramedBox: {
      const auto& box = *element.argsAs<RectangleArgs>();
      const std::string& caption = isFrench(options_.language) ? box.fCaption : box.eCaption;
      drawFramedBox(painter, frame, box, qt(caption), pageFont(box.CaptionFont, *painter.device()));
      break;
    }
    case ElementKind::FilledBox:
      painter.fillRect(frame, Qt::black);
      break;
    case ElementKind::Image: {
      const QImage image = options_.images ? options_.images->image(element.argsAs<ImageArgs>()->Image) : QImage();
      if (!image.isNull()) painter.drawImage(frame, image);
      break;
    }
    case ElementKind::Pdf417: {
      const std::string data = cell ? cell->value.asText() : std::string();
      if (data.empty()) break;
      const auto symbol = Pdf417Symbol::encode(data);
      if (const auto* encoded = std::get_if<Pdf417Symbol>(&symbol)) {
        encoded->paint(painter, frame);
      } else {
        drawCrossedFrame(painter, frame);
      }
      break;
    }
    case ElementKind::HiddenField:
    case ElementKind::PageFunction:
    case ElementKind::Line:
    case ElementKind::DoNotPrintLine:
      break;
  }
  if (!options_.printing && element.index() == options_.focusedElement) markFocus(painter, frame);
}

void PagePainter::paintField(QPainter& painter, const Element& element, const QRectF& frame) const {
  const auto& field = *element.argsAs<UserEntryFieldArgs>();
  const QFont font = pageFont(field.TaxFont, *painter.device());
  const QString text = qt(shownText(element));
  if (field.Kerning > 0) {
    drawBoxedText(painter, frame, text, font, field.Kerning, field.VAlign);
    return;
  }
  // A value too long for its box is made smaller rather than cut; the clip
  // only guards the neighbours from what cannot fit at all.
  const FittedText fitted = fitText(text, font, insetFrame(frame).size(), painter.device());
  painter.save();
  painter.setClipRect(frame, Qt::IntersectClip);
  drawPlacedText(painter, frame, text, fitted.font,
                 {field.HAlign, field.VAlign, field.MultiLine || fitted.wrapped, kFieldInset});
  painter.restore();
}

void PagePainter::paintLine(QPainter& painter, const Element& element) const {
  const std::optional<Segment> segment = lineSegment(element, options_.language);
  if (!segment) return;
  if (const auto printed = printedSegment(*segment, options_.layout)) drawRule(painter, *printed);
}

}  // namespace morvane::views
