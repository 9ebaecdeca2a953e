// Runs the shell's tests on Qt's offscreen platform, with the user's settings
// and documents in a temporary home and secrets in memory, so that no real
// setting or secret is touched.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "kelsira/preference_options.h"
#include "memory_secret_store.h"
#include "morvane/registry/service_container.h"
#include "sabrenix.h"

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("HOME", home.path().toUtf8());
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
  qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kelsira::PreferenceOptions::setSecretStore(std::make_shared<orvanta::testing::MemorySecretStore>());
  registerSabrenixClasses(morvane::ServiceContainer::container().registry());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
