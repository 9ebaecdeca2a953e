// The agreement dialog's labels come from page "ID" of the string tables,
// except the two fixed English agreement texts.
#include "authorization/email_auth_dialog_t2.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "authorization/online_mail_terms.h"
#include "common/tax_localization.h"

namespace orvanta {
namespace {
QString idText(const char* id) { return TaxLocalization::textForId(id, "ID"); }
}  // namespace

EmailAuthDialogT2::EmailAuthDialogT2(QWidget* parent) : QDialog(parent), agreementBox_(new QCheckBox(this)) {
  setWindowTitle(emailLabel());
  setModal(true);
  auto* notice = new QLabel(emailGoGreenLabel(), this);
  notice->setWordWrap(true);
  auto* heading = new QLabel(termsAndConditionsLabel(), this);
  auto* terms = new QTextBrowser(this);
  terms->setPlainText(emailRegLabel());
  agreementBox_->setText(iAgreeLabel());

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* accept = buttons->addButton(acceptLabel(), QDialogButtonBox::AcceptRole);
  QPushButton* cancel = buttons->addButton(cancelLabel(), QDialogButtonBox::RejectRole);
  connect(accept, &QPushButton::clicked, this, &EmailAuthDialogT2::acceptedOperation);
  connect(cancel, &QPushButton::clicked, this, &EmailAuthDialogT2::cancelOperation);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(notice);
  layout->addWidget(heading);
  layout->addWidget(terms);
  layout->addWidget(agreementBox_);
  layout->addWidget(buttons);
  resize(520, 420);
}

bool EmailAuthDialogT2::bIAgree() const { return agreementBox_->isChecked(); }

QString EmailAuthDialogT2::emailGoGreenLabel() { return OnlineMailTerms::goGreenNotice(); }
QString EmailAuthDialogT2::emailRegLabel() { return OnlineMailTerms::termsOfUse(); }
QString EmailAuthDialogT2::acceptLabel() { return idText("acceptLabel"); }
QString EmailAuthDialogT2::cancelLabel() { return idText("cancelLabel"); }
QString EmailAuthDialogT2::iAgreeLabel() { return idText("iAgreeLabel"); }
QString EmailAuthDialogT2::termsAndConditionsLabel() { return idText("termsAndConditionsLabel"); }
QString EmailAuthDialogT2::emailLabel() { return idText("emailLabel"); }

void EmailAuthDialogT2::acceptedOperation() { done(QDialog::Accepted); }

void EmailAuthDialogT2::cancelOperation() {
  agreementBox_->setChecked(false);
  done(QDialog::Rejected);
}

// Escape and closing the window count as cancel.
void EmailAuthDialogT2::reject() { cancelOperation(); }

}  // namespace orvanta
