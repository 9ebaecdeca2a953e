// The page stack: one page in a scroll view, drawn at the workspace's zoom
// factor plus the page views' own scale factor.
#pragma once

#include <QPointer>
#include <QWidget>

class QScrollArea;

namespace morvane::views {
class PageView;
}

namespace orvanta {

class ZoomNotifier;

class PageViewController : public QWidget {
  Q_OBJECT

 public:
  explicit PageViewController(QWidget* parent = nullptr);
  ~PageViewController() override;

  /// Shows `page` (taking it as the scroll view's child) at zoom 1.0; from
  /// the next change of `zoom` (may be null) on it follows the zoom factor.
  void addPage(QWidget* page, ZoomNotifier* zoom);
  /// The zoom factor plus the page views' scale factor; a page that is not
  /// a page view is not scaled, so the factor is returned unchanged.
  double scale(double zoomFactor) const;
  void zoomChanged(float zoomFactor);
  void updateView();
  /// Takes the page out and deletes it; the stack is then empty.
  void removePage();
  /// Takes the page out without deleting it (the caller owns it then); it
  /// no longer follows the zoom. nullptr when the stack is empty.
  QWidget* takePage();

  QWidget* page() const { return page_; }
  /// The page as a page view; nullptr when it is some other view.
  morvane::views::PageView* pageView() const;
  QScrollArea* scrollView() const { return scrollView_; }

 private:
  QScrollArea* scrollView_;
  QPointer<QWidget> page_;
  QMetaObject::Connection zoomConnection_;
};

}  // namespace orvanta
