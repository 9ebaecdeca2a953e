// The lookup combo's controller: lays out the control once, follows the
// language preference with the view's frame only, and opens the pop-up.
#include "lookup_combo/tax_combo_view_controller.h"

#include <QLineEdit>
#include <QScreen>
#include <QToolButton>

#include "identification/data_entry_text_field.h"
#include "kelsira/kelsira.h"
#include "kelsira/preference_notifier.h"
#include "lookup_combo/combo_field.h"
#include "lookup_combo/combo_popup_placement.h"
#include "lookup_combo/tax_combo_view.h"
#include "lookup_combo/tax_combo_window.h"
#include "lookup_combo/tax_combo_window_controller.h"

namespace orvanta {

TaxComboViewController::TaxComboViewController(const QRect& englishRect, const QRect& frenchRect, const QFont& font,
                                               const QString& collectionName, QWidget* parent)
    : view_(new TaxComboView(parent)),
      collectionName_(collectionName),
      englishRect_(englishRect),
      frenchRect_(frenchRect) {
  view_->setTaxComboViewController(this);
  const QRect frame = kelsira::Kelsira::isEnglish() ? englishRect : frenchRect;
  view_->setGeometry(frame);

  const int buttonWidth = pulldownButtonWidth(frame.width());
  pulldownButton()->setGeometry(frame.width() - buttonWidth, 0, buttonWidth, frame.height());
  tfValue()->setGeometry(0, 0, frame.width() - buttonWidth, frame.height());
  tfValue()->setFont(font);
  showAsDataEntry(*tfValue());

  connect(pulldownButton(), &QToolButton::clicked, this, &TaxComboViewController::showDetails);
  connect(kelsira::Kelsira::notifier(), &kelsira::PreferenceNotifier::preferenceChanged, this,
          &TaxComboViewController::adjustProperties);
}

int TaxComboViewController::pulldownButtonWidth(int controlWidth) {
  constexpr int kNarrowControl = 42;
  constexpr int kButtonWidth = 14;
  return controlWidth < kNarrowControl ? controlWidth / 3 : kButtonWidth;
}

QLineEdit* TaxComboViewController::tfValue() const { return view_->valueField(); }
QToolButton* TaxComboViewController::pulldownButton() const { return view_->pulldownButton(); }

void TaxComboViewController::adjustFrame() {
  view_->setGeometry(kelsira::Kelsira::isEnglish() ? englishRect_ : frenchRect_);
}

// Only the view moves on a language change; the button and the text field
// keep the frames they were given when the control was made.
void TaxComboViewController::adjustProperties() { adjustFrame(); }

void TaxComboViewController::showDetails() {
  const ComboField* field = view_->elementDoc();
  const std::optional<QString> current = field ? field->currentComboValue() : std::nullopt;
  const int displayIndex = field ? field->displayIndex() : 0;

  TaxComboWindowController& popup = TaxComboWindowController::shared();
  popup.setTaxCombo(this);
  popup.loadData(collectionName_, current, displayIndex);

  TaxComboWindow* window = popup.window();
  const QPoint corner = view_->mapToGlobal(QPoint(view_->width(), view_->height()));
  const QScreen* screen = view_->screen();
  const int screenLeft = screen ? screen->geometry().left() : 0;
  window->move(ComboPopupPlacement::popupOrigin(corner, window->size(), screenLeft));
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace orvanta
