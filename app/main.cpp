// OrvantaT22025: starts the application, shows its main window and opens the
// return files named on the command line.
#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "documents/tax_documents.h"
#include "kelsira/kelsira.h"
#include "morvane/registry/service_container.h"
#include "sabrenix.h"
#include "shell/file_chooser.h"
#include "shell/main_controller.h"
#include "shell/main_window.h"

namespace {

bool hasDisplay() {
  return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
         !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// A fatal message from Qt before any window exists means that no display
// could be reached: say so plainly and leave.
void leaveWithoutDisplay(QtMsgType type, const QMessageLogContext&, const QString& message) {
  std::fprintf(stderr, "%s\n", qPrintable(message));
  if (type != QtFatalMsg) return;
  std::fprintf(stderr, "OrvantaT22025: no display is available.\n");
  std::fflush(stderr);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
  if (!hasDisplay()) {
    std::fprintf(stderr, "OrvantaT22025: no display is available (neither DISPLAY nor WAYLAND_DISPLAY is set).\n");
    return EXIT_FAILURE;
  }
  const QtMessageHandler previous = qInstallMessageHandler(&leaveWithoutDisplay);
  QApplication app(argc, argv);
  qInstallMessageHandler(previous);
  QApplication::setApplicationName("OrvantaT22025");
  QApplication::setOrganizationName("Orvanta");
  QApplication::setApplicationVersion(ORVANTA_VERSION);

  morvane::ClassRegistry& registry = morvane::ServiceContainer::container().registry();
  registerSabrenixClasses(registry);
  orvanta::TaxDocuments documents(registry, kelsira::Kelsira::formsVersion().toStdString());
  orvanta::MainWindow window(documents);
  window.show();

  // A file named on the command line is what the desktop asks us to open.
  const QStringList files = QApplication::arguments().mid(1);
  // Copies that a crash left behind are offered first.
  QTimer::singleShot(0, &window, [&window, files] {
    window.controller().offerRecoveredReturns();
    for (const QString& file : files) window.controller().openFile(file, false);
  });
  return app.exec();
}
