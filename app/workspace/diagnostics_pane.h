// The workspace's lower pane: the return's active diagnostics, most severe
// first, with their counts; a target line asks the owner to focus its field.
#pragma once

#include <QLabel>
#include <QScrollArea>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "morvane/document/events.h"
#include "morvane/recalc/diagnostics.h"
#include "workspace/diagnostic_row.h"
#include "workspace/focus_request.h"

class QVBoxLayout;

namespace orvanta {

/// Where the pane reads a return's diagnostics.
struct DiagnosticsSource {
  /// The raised diagnostics, in the engine's order.
  std::function<std::vector<morvane::RaisedDiagnostic>()> raised;
  /// The form that holds a page; "" when no form of the jurisdiction does.
  std::function<QString(const std::string& pageId)> formOfPage;
};

class DiagnosticsPane : public QWidget {
  Q_OBJECT

 public:
  explicit DiagnosticsPane(QWidget* parent = nullptr);
  ~DiagnosticsPane() override;

  /// Follows the return's recalculations; nullptr detaches the pane (its
  /// rows stay until a return is set again).
  void setTaxDocument(morvane::Document* document, DiagnosticsSource source);
  /// Who moves the focus: answers whether the field (or the page, for a
  /// target naming no field) could be shown.
  void setFocusHandler(std::function<bool(const FocusRequest&)> handler) { focusHandler_ = std::move(handler); }

  /// Brings the rows in line with the return's current diagnostics: listed
  /// rows stay as they are, rows no longer listed go, new ones join the end of
  /// their severity group.
  void updateDiagsView();
  /// Refreshes, then jumps to the first target whose page lies in a known
  /// form, errors first. False when there is none.
  bool showFirstErrorPage();
  void languageChanged();

  /// The rows in display order.
  std::vector<DiagnosticRow*> rows() const;
  /// How many rows have that severity.
  int count(const std::string& severity) const;
  QLabel* countsLabel() const { return counts_; }
  /// What the last jump could not do ("" after one that worked).
  QLabel* statusLine() const { return status_; }

 signals:
  void setFocusToElement(const orvanta::FocusRequest& request);

 private:
  class RecalculationObserver;

  bool jump(const morvane::TargetInfo& target, int copy);
  void relayout();
  void updateCounts();

  morvane::Document* document_ = nullptr;
  DiagnosticsSource source_;
  std::function<bool(const FocusRequest&)> focusHandler_;
  std::unique_ptr<RecalculationObserver> observer_;
  /// Rows in creation order; shown grouped by severity.
  std::vector<DiagnosticRow*> rows_;
  QLabel* counts_;
  QLabel* status_;
  QScrollArea* scroll_;
  QWidget* list_;
  QVBoxLayout* listLayout_;
};

}  // namespace orvanta
