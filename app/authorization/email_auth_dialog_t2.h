// The online-mail agreement dialog: the agency's terms, an agreement box,
// and the accept and cancel buttons.
#pragma once

#include <QDialog>

class QCheckBox;

namespace orvanta {

class EmailAuthDialogT2 : public QDialog {
  Q_OBJECT

 public:
  explicit EmailAuthDialogT2(QWidget* parent = nullptr);

  /// Whether the agreement box is ticked; starts unticked.
  bool bIAgree() const;
  QCheckBox* agreementBox() const { return agreementBox_; }

  static QString emailGoGreenLabel();
  static QString emailRegLabel();
  static QString acceptLabel();
  static QString cancelLabel();
  static QString iAgreeLabel();
  static QString termsAndConditionsLabel();
  static QString emailLabel();
  static bool isT2() { return true; }

  /// Ends the dialog as it stands.
  void acceptedOperation();
  /// Unticks the agreement and ends the dialog.
  void cancelOperation();

 protected:
  void reject() override;

 private:
  QCheckBox* agreementBox_;
};

}  // namespace orvanta
