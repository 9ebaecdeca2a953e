// The copy view: one copy of a form, with one tab per page of the form; the
// page tab bar is hidden for a form of one page.
#pragma once

#include <QWidget>
#include <vector>

class QTabWidget;

namespace morvane {
class Calculator;
class Form;
}  // namespace morvane
namespace morvane::views {
class PageView;
}

namespace orvanta {

class PageViewController;
class ZoomNotifier;

class FormInstanceViewController : public QWidget {
  Q_OBJECT

 public:
  explicit FormInstanceViewController(QWidget* parent = nullptr);
  ~FormInstanceViewController() override;

  /// Builds a page view of copy `copy` for every described page of the form,
  /// inside the loading bracket, one page tab each.
  void loadPages(morvane::Calculator& calculator, morvane::Form& form, int copy, ZoomNotifier* zoom);
  /// Adds one page in a page stack of its own, labelled with its position.
  void addPage(morvane::views::PageView* page, ZoomNotifier* zoom);
  /// Hides the page tab bar (a form of one page).
  void setOnePageView();
  bool isOnePageView() const;
  /// Selects the first page tab showing that page id; nothing for a one-page
  /// form or an unknown id.
  void selectPage(const QString& pageId);
  void updateView();
  /// Deletes the page views now (before the pages they show go away).
  void removePages();
  /// Drops every page tab: the page views stop following the return at once
  /// and are deleted once control is back in the event loop, for a copy the
  /// engine changed while it is still telling its observers.
  void releasePagesLater();
  /// Stores what is being keyed in any page; false when a page refused it.
  bool commitEntries();
  /// Relabels every page tab with its position.
  void relabelPages();

  std::vector<morvane::views::PageView*> pageViews() const;
  PageViewController* pageStack(int index) const;
  /// The page view of that page id; nullptr when this copy has none.
  morvane::views::PageView* pageViewFor(const QString& pageId) const;
  QTabWidget* formInstanceTabView() const { return pageTabs_; }

 signals:
  /// A page of this copy asked to jump to an element of a page.
  void jumpRequested(const QString& pageId, const QString& elementName);

 private:
  QTabWidget* pageTabs_;
  morvane::Calculator* calculator_ = nullptr;
};

}  // namespace orvanta
