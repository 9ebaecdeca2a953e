// A secret store in memory for the tests: no test reads or changes the
// secrets of the desktop it runs on.
#pragma once

#include <map>

#include "kelsira/secret_store.h"

namespace orvanta::testing {

/// Secrets in a map; `available` false makes it answer as a desktop without
/// protected storage.
class MemorySecretStore : public kelsira::SecretStore {
 public:
  kelsira::SecretResult read(const QString& name) override {
    if (!available) return kelsira::SecretResult::unavailable("no Secret Service");
    const auto found = secrets.find(name);
    return kelsira::SecretResult::done(found == secrets.end() ? std::nullopt : std::optional(found->second));
  }
  kelsira::SecretResult write(const QString& name, const QString& secret) override {
    if (!available) return kelsira::SecretResult::unavailable("no Secret Service");
    secrets[name] = secret;
    return kelsira::SecretResult::done();
  }
  kelsira::SecretResult remove(const QString& name) override {
    if (!available) return kelsira::SecretResult::unavailable("no Secret Service");
    secrets.erase(name);
    return kelsira::SecretResult::done();
  }

  bool available = true;
  std::map<QString, QString> secrets;
};

}  // namespace orvanta::testing
