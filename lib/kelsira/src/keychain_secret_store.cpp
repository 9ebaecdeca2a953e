// Keychain jobs answer asynchronously; each operation here waits for its job
// in a local event loop so that callers get the answer as a plain value.
#include "kelsira/keychain_secret_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <qt6keychain/keychain.h>

namespace kelsira {
namespace {

// Starts the job and waits until it has finished. The job belongs to the
// caller (no auto-deletion), so its answer can be read afterwards.
bool runToEnd(QKeychain::Job& job, QString& why) {
  // Jobs report through the application's event loop: without an
  // application object, or away from its thread, no answer would come back.
  const QCoreApplication* application = QCoreApplication::instance();
  if (!application || application->thread() != QThread::currentThread()) {
    why = "no application event loop on this thread";
    return false;
  }
  job.setAutoDelete(false);
  // Never the library's plain-text fallback: a secret without protected
  // storage stays in memory with the caller.
  job.setInsecureFallback(false);
  bool finished = false;
  QEventLoop loop;
  QObject::connect(&job, &QKeychain::Job::finished, &loop, [&finished, &loop] {
    finished = true;
    loop.quit();
  });
  job.start();
  // The job may finish inside start(); a quit before exec() would be lost.
  if (!finished) loop.exec(QEventLoop::ExcludeUserInputEvents);
  return true;
}

SecretResult failure(const QKeychain::Job& job) {
  const QString why = job.errorString();
  return SecretResult::unavailable(why.isEmpty() ? QString("keychain error %1").arg(job.error()) : why);
}

}  // namespace

SecretResult KeychainSecretStore::read(const QString& name) {
  QKeychain::ReadPasswordJob job(service_);
  job.setKey(name);
  QString why;
  if (!runToEnd(job, why)) return SecretResult::unavailable(why);
  if (job.error() == QKeychain::NoError) return SecretResult::done(job.textData());
  if (job.error() == QKeychain::EntryNotFound) return SecretResult::done();
  return failure(job);
}

SecretResult KeychainSecretStore::write(const QString& name, const QString& secret) {
  QKeychain::WritePasswordJob job(service_);
  job.setKey(name);
  job.setTextData(secret);
  QString why;
  if (!runToEnd(job, why)) return SecretResult::unavailable(why);
  if (job.error() == QKeychain::NoError) return SecretResult::done();
  return failure(job);
}

SecretResult KeychainSecretStore::remove(const QString& name) {
  QKeychain::DeletePasswordJob job(service_);
  job.setKey(name);
  QString why;
  if (!runToEnd(job, why)) return SecretResult::unavailable(why);
  if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound) return SecretResult::done();
  return failure(job);
}

}  // namespace kelsira
