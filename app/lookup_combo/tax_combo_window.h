// The lookup combo's borderless pop-up window: a search field above the
// item tree. Escape or Tab hides it, as does a click outside it.
#pragma once

#include <QWidget>

class QLineEdit;
class QTreeView;

namespace orvanta {

class TaxComboWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TaxComboWindow(QWidget* parent = nullptr);

  QLineEdit* searchField() const { return searchField_; }
  QTreeView* outlineView() const { return outlineView_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* searchField_;
  QTreeView* outlineView_;
};

}  // namespace orvanta
