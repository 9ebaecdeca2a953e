// What an open panel chooses, and which files it lets the user pick.
#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

enum class OpenPanelContext { ReturnFile = 0, LastYearReturnFile = 1, GIFIFile = 2 };

struct OpenPanelRequest {
  OpenPanelContext context = OpenPanelContext::ReturnFile;
  QString title;
  QString prompt;
  QString startFolder;
};

/// Folders are always enabled. A file is enabled by its extension: this
/// year's return extensions, last year's, or "GFI", "GIFI", "CSV" in any case
/// for a GIFI file.
bool isEnabledInOpenPanel(OpenPanelContext context, const QString& fileName, bool isFolder,
                          const QStringList& extensions, const QStringList& previousYearExtensions);

/// The file types the panel's type list offers, the files it opens first
/// ("Orvanta T2 returns (*.t225)"), then every file the filter above allows.
QStringList openPanelNameFilters(OpenPanelContext context, const QStringList& extensions,
                                 const QStringList& previousYearExtensions);

}  // namespace orvanta
