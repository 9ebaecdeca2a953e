// One row of the diagnostics pane: the severity icon, the diagnostic's text
// with its id in brackets, and a line per jump target with its suggested action.
#pragma once

#include <QLabel>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "morvane/document/tables.h"

namespace orvanta {

/// What a row keeps of the engine's diagnostic: the row outlives no list, but
/// a copy spares it from holding on to the engine's objects.
struct DiagnosticRowData {
  std::string id;
  std::string severity;
  std::optional<std::string> desc;
  std::optional<std::string> fDesc;
  std::vector<morvane::TargetInfo> targets;
  int copy = 0;
};

/// The row key of a diagnostic: its id immediately followed by its copy.
QString diagnosticRowKey(const std::string& id, int copy);

/// One target line: the suggested action as link-like wrapped text; it can
/// move the focus when its page lies in a known form, and is inert without a
/// page.
class DiagnosticTargetLine : public QLabel {
  Q_OBJECT

 public:
  DiagnosticTargetLine(morvane::TargetInfo target, bool canJump, QWidget* parent = nullptr);
  const morvane::TargetInfo& target() const { return target_; }
  bool canJump() const { return canJump_; }
  void languageChanged();

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  QString restingStyle() const;

  morvane::TargetInfo target_;
  bool canJump_;
};

class DiagnosticRow : public QWidget {
  Q_OBJECT

 public:
  /// `formOfPage` answers the form holding a page ("" when none does).
  DiagnosticRow(DiagnosticRowData data, const std::function<QString(const std::string&)>& formOfPage,
                QWidget* parent = nullptr);

  const DiagnosticRowData& data() const { return data_; }
  /// 0 for an error, 1 for a caution, 2 for information, 3 for another severity.
  int severityRank() const;
  QString text() const { return label_->text(); }
  const std::vector<DiagnosticTargetLine*>& targetLines() const { return lines_; }
  void setAlternate(bool alternate);
  bool alternate() const { return alternate_; }
  void languageChanged();

 signals:
  void jumpRequested(const morvane::TargetInfo& target, int copy);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void setLabelText();

  DiagnosticRowData data_;
  QLabel* icon_;
  QLabel* label_;
  std::vector<DiagnosticTargetLine*> lines_;
  bool alternate_ = false;
};

/// The suggested action of a target in the interface language ("" for none).
QString suggestedActionText(const morvane::TargetInfo& target);

}  // namespace orvanta
