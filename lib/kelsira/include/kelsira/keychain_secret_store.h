// The desktop's protected storage (the Secret Service, or the platform's
// keychain) as a secret store.
#pragma once

#include "kelsira/secret_store.h"

namespace kelsira {

/// Each secret is an entry of `service` named after it. Needs the
/// application object's event loop: without one, storage is unavailable.
class KeychainSecretStore : public SecretStore {
 public:
  explicit KeychainSecretStore(QString service) : service_(std::move(service)) {}

  SecretResult read(const QString& name) override;
  SecretResult write(const QString& name, const QString& secret) override;
  SecretResult remove(const QString& name) override;

 private:
  QString service_;
};

}  // namespace kelsira
