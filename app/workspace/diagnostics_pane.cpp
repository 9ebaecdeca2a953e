// The diagnostics pane: rows kept by key across refreshes, grouped by
// severity, refreshed after every recalculation of its return.
#include "workspace/diagnostics_pane.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "common/tax_localization.h"
#include "morvane/document/document.h"

namespace orvanta {
namespace {

QString text(const char* id) { return TaxLocalization::textForId(id, "DiagnosticsPane"); }

}  // namespace

/// Refreshes the pane once a recalculation has evaluated the diagnostics.
class DiagnosticsPane::RecalculationObserver : public morvane::EventObserver {
 public:
  explicit RecalculationObserver(DiagnosticsPane& pane) : pane_(pane) {}
  void documentUpdated(morvane::Document&) override { pane_.updateDiagsView(); }

 private:
  DiagnosticsPane& pane_;
};

DiagnosticsPane::DiagnosticsPane(QWidget* parent)
    : QWidget(parent),
      observer_(std::make_unique<RecalculationObserver>(*this)),
      counts_(new QLabel),
      status_(new QLabel),
      scroll_(new QScrollArea),
      list_(new QWidget),
      listLayout_(new QVBoxLayout(list_)) {
  setObjectName("DiagnosticsPane");
  counts_->setObjectName("DiagnosticsCounts");
  status_->setObjectName("DiagnosticsStatus");
  status_->setWordWrap(true);
  listLayout_->setContentsMargins(0, 0, 0, 0);
  listLayout_->setSpacing(0);
  listLayout_->addStretch(1);
  list_->setAutoFillBackground(true);
  scroll_->setWidget(list_);
  scroll_->setWidgetResizable(true);
  scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setMinimumHeight(120);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(counts_);
  layout->addWidget(scroll_, 1);
  layout->addWidget(status_);
  updateCounts();
}

DiagnosticsPane::~DiagnosticsPane() {
  if (document_ != nullptr) document_->removeObserver(observer_.get());
}

void DiagnosticsPane::setTaxDocument(morvane::Document* document, DiagnosticsSource source) {
  if (document_ != document) {
    if (document_ != nullptr) document_->removeObserver(observer_.get());
    if (document != nullptr) document->addObserver(observer_.get());
  }
  document_ = document;
  source_ = std::move(source);
}

void DiagnosticsPane::updateDiagsView() {
  if (document_ == nullptr || !source_.raised) return;
  const std::vector<morvane::RaisedDiagnostic> raised = source_.raised();
  // The first diagnostic of the list to give a key has its row.
  std::map<QString, const morvane::RaisedDiagnostic*> listed;
  std::vector<QString> order;
  for (const morvane::RaisedDiagnostic& diagnostic : raised) {
    if (diagnostic.info == nullptr) continue;
    const QString key = diagnosticRowKey(diagnostic.info->id, diagnostic.copy);
    if (listed.emplace(key, &diagnostic).second) order.push_back(key);
  }
  std::vector<DiagnosticRow*> kept;
  for (DiagnosticRow* row : rows_) {
    const QString key = diagnosticRowKey(row->data().id, row->data().copy);
    if (listed.erase(key) > 0) {
      kept.push_back(row);
    } else {
      // A click on one of its lines may still be running: the row goes later.
      listLayout_->removeWidget(row);
      row->hide();
      row->deleteLater();
    }
  }
  rows_ = std::move(kept);
  const std::function<QString(const std::string&)> formOfPage =
      source_.formOfPage ? source_.formOfPage : [](const std::string&) { return QString(); };
  for (const QString& key : order) {
    const auto found = listed.find(key);
    if (found == listed.end()) continue;
    const morvane::DiagnosticInfo& info = *found->second->info;
    DiagnosticRowData data{info.id, info.severity, info.desc, info.fDesc, info.targets, found->second->copy};
    auto* row = new DiagnosticRow(std::move(data), formOfPage);
    connect(row, &DiagnosticRow::jumpRequested, this,
            [this](const morvane::TargetInfo& target, int copy) { jump(target, copy); });
    rows_.push_back(row);
  }
  relayout();
  updateCounts();
}

std::vector<DiagnosticRow*> DiagnosticsPane::rows() const {
  std::vector<DiagnosticRow*> shown = rows_;
  std::stable_sort(shown.begin(), shown.end(),
                   [](const DiagnosticRow* a, const DiagnosticRow* b) { return a->severityRank() < b->severityRank(); });
  return shown;
}

int DiagnosticsPane::count(const std::string& severity) const {
  return static_cast<int>(std::count_if(rows_.begin(), rows_.end(),
                                        [&](const DiagnosticRow* row) { return row->data().severity == severity; }));
}

bool DiagnosticsPane::showFirstErrorPage() {
  updateDiagsView();
  for (DiagnosticRow* row : rows()) {
    for (DiagnosticTargetLine* line : row->targetLines()) {
      // A target whose page lies in a known form answers, whatever its field.
      if (line->canJump()) {
        jump(line->target(), row->data().copy);
        return true;
      }
    }
  }
  return false;
}

void DiagnosticsPane::languageChanged() {
  for (DiagnosticRow* row : rows_) row->languageChanged();
  updateCounts();
}

bool DiagnosticsPane::jump(const morvane::TargetInfo& target, int copy) {
  const QString page = QString::fromStdString(target.page);
  const QString element = QString::fromStdString(target.element);
  const QString formName = source_.formOfPage && !target.page.empty() ? source_.formOfPage(target.page) : QString();
  if (formName.isEmpty()) {
    status_->setText(TaxLocalization::substitute(text("statusNoPage"), {page}));
    return false;
  }
  const FocusRequest request{.formName = formName, .pageName = page, .elementName = element, .addForm = true,
                             .instance = copy};
  emit setFocusToElement(request);
  const bool shown = !focusHandler_ || focusHandler_(request);
  status_->setText(shown ? QString() : TaxLocalization::substitute(text("statusNoField"), {element, page}));
  return shown;
}

void DiagnosticsPane::relayout() {
  const std::vector<DiagnosticRow*> shown = rows();
  bool alternate = false;
  for (std::size_t index = 0; index < shown.size(); ++index) {
    DiagnosticRow* row = shown[index];
    listLayout_->removeWidget(row);
    listLayout_->insertWidget(static_cast<int>(index), row);
    row->setAlternate(alternate);
    row->show();
    alternate = !alternate;
  }
  scroll_->verticalScrollBar()->setValue(0);
}

void DiagnosticsPane::updateCounts() {
  counts_->setText(TaxLocalization::substitute(text("counts"), {QString::number(count("Error")),
                                                                 QString::number(count("Caution")),
                                                                 QString::number(count("Information"))}));
}

}  // namespace orvanta
