// A modal window that shows one page of a return outside the workspace's
// tabs, with OK allowed only while the return has no error diagnostics.
#pragma once

#include <QDialog>
#include <functional>

#include "common/update_event_observer.h"

class QPushButton;
class QScrollArea;

namespace morvane::views {
class PageView;
}

namespace orvanta {

class TaxDocuments;

class PageViewerWindowController : public QDialog, public UpdateEventObserver {
  Q_OBJECT

 public:
  /// Counts a return's error diagnostics.
  using ErrorCounter = std::function<int(morvane::Document&)>;

  /// Shows copy `instance` of page `pageName` of the return at `zoomFactor`,
  /// and follows the return's update events until removeEventManagerObserver.
  /// A page the return does not hold leaves the window empty.
  PageViewerWindowController(TaxDocuments& documents, morvane::Document& document, const QString& pageName,
                             int instance, double zoomFactor, QWidget* parent = nullptr);
  ~PageViewerWindowController() override;

  /// Where OK's state comes from: on each update event the return is fully
  /// recalculated and OK is allowed when the count is 0. Without a counter
  /// the state set by setAllowOk stays.
  void setErrorCounter(ErrorCounter counter) { countErrors_ = std::move(counter); }
  bool allowOk() const { return allowOk_; }
  void setAllowOk(bool allow);
  /// True after OK; false after Cancel or closing.
  bool value() const { return value_; }
  morvane::views::PageView* pageView() const { return page_; }
  void removeEventManagerObserver();

  void updateYourSelf(morvane::Document* document, const QString& pageName, const QString& elementName) override;

 private:
  TaxDocuments& documents_;
  ErrorCounter countErrors_;
  QScrollArea* scrollView_;
  QPushButton* okButton_;
  morvane::views::PageView* page_ = nullptr;
  bool allowOk_ = false;
  bool value_ = false;
  bool observing_ = true;
};

}  // namespace orvanta
