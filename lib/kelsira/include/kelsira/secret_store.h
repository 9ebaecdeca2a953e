// Secrets (passwords, keys) are kept apart from the settings file, in a store
// that may or may not offer protected storage on this desktop.
#pragma once

#include <QString>
#include <optional>

namespace kelsira {

/// What a secret store answered.
struct SecretResult {
  /// Whether protected storage took the request; false when none could be
  /// used (no service, access refused, any other failure).
  bool available = false;
  /// What a read found; none when no secret is stored under the name.
  std::optional<QString> secret;
  /// Why storage was unavailable, fit for a log: it never holds the secret.
  QString error;

  static SecretResult done(std::optional<QString> found = std::nullopt) { return {true, std::move(found), {}}; }
  static SecretResult unavailable(QString why) { return {false, std::nullopt, std::move(why)}; }
};

/// Named secrets in protected storage. Every operation finishes before it
/// returns.
class SecretStore {
 public:
  virtual ~SecretStore() = default;
  virtual SecretResult read(const QString& name) = 0;
  virtual SecretResult write(const QString& name, const QString& secret) = 0;
  /// Removing a name that holds no secret succeeds.
  virtual SecretResult remove(const QString& name) = 0;
};

}  // namespace kelsira
