// The filer's password in the secret store. When the store has no protected
// storage, the password is held in memory for the session: losing it at exit
// is better than leaving it readable on disk.
#include <QDebug>

#include "kelsira/keychain_secret_store.h"
#include "kelsira/preference_options.h"

namespace kelsira {
namespace {

const QString kPasswordName = "preparerPassword";

struct PasswordKeeping {
  std::shared_ptr<SecretStore> store;
  // Set only while the store could not take the password.
  std::optional<QString> sessionOnly;
};

std::shared_ptr<SecretStore> desktopStore() { return std::make_shared<KeychainSecretStore>("OrvantaT22025"); }

PasswordKeeping& keeping() {
  static PasswordKeeping shared{desktopStore(), std::nullopt};
  return shared;
}

}  // namespace

QString PreferenceOptions::preparerPassword() {
  PasswordKeeping& state = keeping();
  if (state.sessionOnly) return *state.sessionOnly;
  const SecretResult result = state.store->read(kPasswordName);
  if (!result.available) {
    qWarning() << "The filer's password could not be read from protected storage:" << result.error;
    return {};
  }
  return result.secret.value_or(QString());
}

void PreferenceOptions::setPreparerPassword(const QString& password) {
  PasswordKeeping& state = keeping();
  const SecretResult result =
      password.isEmpty() ? state.store->remove(kPasswordName) : state.store->write(kPasswordName, password);
  if (result.available) {
    state.sessionOnly.reset();
    return;
  }
  qWarning() << "No protected storage took the filer's password; it is kept in memory for this session:"
             << result.error;
  state.sessionOnly = password;
}

bool PreferenceOptions::isPreparerPasswordProtected() { return !keeping().sessionOnly.has_value(); }

void PreferenceOptions::setSecretStore(std::shared_ptr<SecretStore> store) {
  keeping() = PasswordKeeping{store ? std::move(store) : desktopStore(), std::nullopt};
}

}  // namespace kelsira
