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

}  // namespace orvanta
