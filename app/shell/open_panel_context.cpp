// The open panel's file filter.
#include "shell/open_panel_context.h"

#include <QFileInfo>

namespace orvanta {

bool isEnabledInOpenPanel(OpenPanelContext context, const QString& fileName, bool isFolder,
                          const QStringList& extensions, const QStringList& previousYearExtensions) {
  if (isFolder) return true;
  const QString extension = QFileInfo(fileName).suffix();
  switch (context) {
    case OpenPanelContext::ReturnFile:
      return extensions.contains(extension);
    case OpenPanelContext::LastYearReturnFile:
      return previousYearExtensions.contains(extension);
    case OpenPanelContext::GIFIFile: {
      const QString upper = extension.toUpper();
      return upper == "GFI" || upper == "GIFI" || upper == "CSV";
    }
  }
  return false;
}

namespace {

QString patterns(const QStringList& extensions) {
  QStringList globs;
  for (const QString& extension : extensions) globs << "*." + extension;
  return globs.join(' ');
}

}  // namespace

QStringList openPanelNameFilters(OpenPanelContext context, const QStringList& extensions,
                                 const QStringList& previousYearExtensions) {
  switch (context) {
    case OpenPanelContext::ReturnFile:
      return {QString("Orvanta T2 returns (%1)").arg(patterns(extensions))};
    case OpenPanelContext::LastYearReturnFile:
      return {QString("Orvanta T2 returns of last year (%1)").arg(patterns(previousYearExtensions))};
    case OpenPanelContext::GIFIFile:
      // Type lists may tell letter cases apart; the filter above does not.
      return {QString("GIFI files (%1)").arg(patterns({"gfi", "GFI", "gifi", "GIFI", "csv", "CSV"}))};
  }
  return {};
}

}  // namespace orvanta
