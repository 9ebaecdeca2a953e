// The corporation's e-mail address and its authorization for the agency's
// online mail, kept as the return's system values "CorpEmail",
// "IsEmailAuthorized" and "AuthorizedEmailId".
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace orvanta {

class SystemValueStore;

class OnlineMailAuthorization : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool isEmailAuthorized READ isEmailAuthorized WRITE setIsEmailAuthorized NOTIFY isEmailAuthorizedChanged)

 public:
  /// Runs the agreement dialog modally and answers whether the user agreed.
  using AgreementDialog = std::function<bool()>;

  /// The authorization of the return behind `values` (which must outlive
  /// this object), as the return stores it. Without a dialog, the
  /// application's agreement dialog is shown.
  explicit OnlineMailAuthorization(SystemValueStore& values, AgreementDialog dialog = {});

  /// The address the return holds ("CorpEmail").
  QString email() const;
  /// A new address: kept trimmed, checked and stored; clearing it turns the
  /// authorization off. The same text again changes nothing.
  void setEmail(const std::optional<QString>& text);
  /// The address check: an empty address passes.
  void validateEMail();
  bool emailIsValid() const { return emailIsValid_; }
  /// An address is stored and passes the check.
  bool isEmailEntered() const;

  bool isEmailAuthorized() const { return isEmailAuthorized_; }
  /// Stores the flag and the authorized address (empty when off or none).
  void setIsEmailAuthorized(bool authorized);
  /// After the user ticked the authorization: the agreement dialog decides
  /// whether it stays on. Un-ticking needs no agreement.
  void emailAuthorization();

 signals:
  void isEmailAuthorizedChanged();

 private:
  SystemValueStore& values_;
  AgreementDialog dialog_;
  std::optional<QString> keptEmail_;
  bool isEmailAuthorized_ = false;
  bool emailIsValid_ = true;
};

}  // namespace orvanta
