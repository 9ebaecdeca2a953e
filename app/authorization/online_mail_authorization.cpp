// The authorized address always follows "CorpEmail" while the authorization
// is on, and is emptied whenever it is off or there is no address.
#include "authorization/online_mail_authorization.h"

#include "authorization/email_auth_dialog_t2.h"
#include "authorization/system_value_store.h"
#include "brassik/email_validation.h"
#include "kelsira/identification_keys.h"
#include "kelsira/option_keys.h"

namespace orvanta {
namespace {

QString key(std::string_view constant) { return QString::fromLatin1(constant.data(), qsizetype(constant.size())); }

bool runAgreementDialog() {
  EmailAuthDialogT2 dialog;
  dialog.exec();
  return dialog.bIAgree();
}

}  // namespace

OnlineMailAuthorization::OnlineMailAuthorization(SystemValueStore& values, AgreementDialog dialog)
    : values_(values),
      dialog_(dialog ? std::move(dialog) : AgreementDialog(&runAgreementDialog)),
      isEmailAuthorized_(values.systemText(key(kelsira::keys::IsEmailAuthorized)) == "1") {}

QString OnlineMailAuthorization::email() const { return values_.systemText(key(kelsira::keys::T2IDCorpEmail)); }

void OnlineMailAuthorization::setEmail(const std::optional<QString>& text) {
  if (!text && !keptEmail_) return;
  // An address of blanks only is no address: it turns the authorization off
  // like an empty one, so no authorization is left without an address.
  const QString trimmed = text ? text->trimmed() : QString();
  if (trimmed.isEmpty()) setIsEmailAuthorized(false);
  if (text && keptEmail_ && *text == *keptEmail_) return;

  keptEmail_ = trimmed;
  validateEMail();
  values_.setSystemValueAndRaise(key(kelsira::keys::T2IDCorpEmail), trimmed);
  const bool keepsAuthorization = isEmailAuthorized_ && !trimmed.isEmpty();
  values_.setSystemValueAndRaise(key(kelsira::keys::AuthorizedEmailId), keepsAuthorization ? trimmed : QString());
  emit isEmailAuthorizedChanged();
}

void OnlineMailAuthorization::validateEMail() {
  const QString address = keptEmail_.value_or(QString());
  emailIsValid_ = address.isEmpty() || brassik::EmailValidation::validateEmail(address);
}

bool OnlineMailAuthorization::isEmailEntered() const { return !email().isEmpty() && emailIsValid_; }

void OnlineMailAuthorization::setIsEmailAuthorized(bool authorized) {
  if (authorized == isEmailAuthorized_) return;
  isEmailAuthorized_ = authorized;
  values_.setSystemValueAndRaise(key(kelsira::keys::IsEmailAuthorized), authorized ? "1" : "0");
  const QString address = email();
  values_.setSystemValueAndRaise(key(kelsira::keys::AuthorizedEmailId),
                                 authorized && !address.isEmpty() ? address : QString());
}

void OnlineMailAuthorization::emailAuthorization() {
  if (!isEmailAuthorized_) return;
  setIsEmailAuthorized(dialog_());
  emit isEmailAuthorizedChanged();
}

}  // namespace orvanta
