// A diagnostics pane row: icon, text and target lines, in the interface language.
#include "workspace/diagnostic_row.h"

#include <QApplication>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "kelsira/kelsira.h"

namespace orvanta {
namespace {

QString pick(const std::optional<std::string>& english, const std::optional<std::string>& french) {
  if (!kelsira::Kelsira::isEnglish() && french) return QString::fromStdString(*french);
  return english ? QString::fromStdString(*english) : QString();
}

QIcon severityIcon(int rank) {
  QStyle* style = QApplication::style();
  switch (rank) {
    case 0:
      return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case 1:
      return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case 2:
      return style->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
      return {};
  }
}

}  // namespace

QString diagnosticRowKey(const std::string& id, int copy) { return QString::fromStdString(id) + QString::number(copy); }

QString suggestedActionText(const morvane::TargetInfo& target) {
  return pick(target.suggestedAction, target.frSuggestedAction);
}

DiagnosticTargetLine::DiagnosticTargetLine(morvane::TargetInfo target, bool canJump, QWidget* parent)
    : QLabel(parent), target_(std::move(target)), canJump_(canJump) {
  setObjectName("DiagnosticTargetLine");
  setWordWrap(true);
  setTextFormat(Qt::PlainText);
  setMinimumHeight(26);
  // A target naming a page stays clickable even when no form holds the page,
  // so that the pane can say why nothing is focused.
  setEnabled(!target_.page.empty());
  setCursor(canJump_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
  setStyleSheet(restingStyle());
  languageChanged();
}

void DiagnosticTargetLine::languageChanged() { setText(suggestedActionText(target_)); }

QString DiagnosticTargetLine::restingStyle() const {
  return canJump_ ? "padding: 2px 4px; color: black;" : "padding: 2px 4px; color: gray;";
}

void DiagnosticTargetLine::mousePressEvent(QMouseEvent* event) {
  // A press only jumps: no selection or editing starts.
  if (isEnabled() && event->button() == Qt::LeftButton) emit clicked();
  event->accept();
}

void DiagnosticTargetLine::enterEvent(QEnterEvent* event) {
  if (canJump_) setStyleSheet("padding: 2px 4px; color: blue;");
  QLabel::enterEvent(event);
}

void DiagnosticTargetLine::leaveEvent(QEvent* event) {
  setStyleSheet(restingStyle());
  QLabel::leaveEvent(event);
}

DiagnosticRow::DiagnosticRow(DiagnosticRowData data, const std::function<QString(const std::string&)>& formOfPage,
                             QWidget* parent)
    : QWidget(parent), data_(std::move(data)), icon_(new QLabel), label_(new QLabel) {
  setObjectName("DiagnosticRow");
  setToolTip(QString::fromStdString(data_.severity));
  const QIcon icon = severityIcon(severityRank());
  if (!icon.isNull()) icon_->setPixmap(icon.pixmap(16, 16));
  icon_->setFixedSize(18, 18);
  label_->setWordWrap(true);
  label_->setTextFormat(Qt::PlainText);
  label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  setLabelText();

  auto* head = new QHBoxLayout;
  head->addWidget(icon_, 0, Qt::AlignTop);
  head->addWidget(label_, 1);
  auto* targets = new QVBoxLayout;
  targets->setContentsMargins(24, 0, 0, 0);
  targets->setSpacing(0);
  for (const morvane::TargetInfo& target : data_.targets) {
    if (suggestedActionText(target).isEmpty()) continue;
    // A target with no page only tells what to do.
    const bool canJump = !target.page.empty() && !formOfPage(target.page).isEmpty();
    auto* line = new DiagnosticTargetLine(target, canJump);
    connect(line, &DiagnosticTargetLine::clicked, this, [this, line] { emit jumpRequested(line->target(), data_.copy); });
    lines_.push_back(line);
    targets->addWidget(line);
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(2);
  layout->addLayout(head);
  layout->addLayout(targets);
}

int DiagnosticRow::severityRank() const {
  if (data_.severity == "Error") return 0;
  if (data_.severity == "Caution") return 1;
  if (data_.severity == "Information") return 2;
  return 3;
}

void DiagnosticRow::setAlternate(bool alternate) {
  if (alternate_ == alternate) return;
  alternate_ = alternate;
  update();
}

void DiagnosticRow::languageChanged() {
  setLabelText();
  for (DiagnosticTargetLine* line : lines_) line->languageChanged();
}

void DiagnosticRow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), alternate_ ? QColor::fromRgbF(0.96f, 0.97f, 1.0f) : QColor(Qt::white));
}

void DiagnosticRow::setLabelText() {
  label_->setText(QString("%1 [%2]").arg(pick(data_.desc, data_.fDesc), QString::fromStdString(data_.id)));
}

}  // namespace orvanta
