// One lookup combo: a combo field of a page whose items come from a named
// combo definition; its button opens the searchable pop-up of those items.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QString>

class QLineEdit;
class QToolButton;
class QWidget;

namespace orvanta {

class TaxComboView;

class TaxComboViewController : public QObject {
  Q_OBJECT

 public:
  /// Makes the control and its view (a child of `parent`); the view owns the
  /// controller. The view takes the English or the French frame by the
  /// interface language, and follows later language changes.
  TaxComboViewController(const QRect& englishRect, const QRect& frenchRect, const QFont& font,
                         const QString& collectionName, QWidget* parent = nullptr);

  /// The button is a third of a narrow control (under 42 points), else 14.
  static int pulldownButtonWidth(int controlWidth);

  TaxComboView* taxComboView() const { return view_; }
  QLineEdit* tfValue() const;
  QToolButton* pulldownButton() const;
  QString collectionName() const { return collectionName_; }
  QRect englishRect() const { return englishRect_; }
  QRect frenchRect() const { return frenchRect_; }

  /// Puts the view at the frame of the interface language.
  void adjustFrame();
  /// Opens the pop-up with the combo's items beside the control.
  void showDetails();

 private:
  void adjustProperties();

  TaxComboView* view_;
  QString collectionName_;
  QRect englishRect_;
  QRect frenchRect_;
};

}  // namespace orvanta
