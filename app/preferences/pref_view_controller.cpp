// Texts are looked up afresh on every read, so the window follows the
// interface language.
#include "preferences/pref_view_controller.h"

#include <QtDebug>

#include "common/tax_localization.h"
#include "kelsira/preference_options.h"
#include "preferences/folder_chooser.h"
#include "preferences/preference_text_table.h"
#include "preferences/preferences_controller.h"

namespace orvanta {

PrefViewController::PrefViewController(MainUI* mainUI, std::unique_ptr<FolderChooser> folderChooser, QObject* parent)
    : QObject(parent), mainUI_(mainUI), folderChooser_(std::move(folderChooser)) {}

PrefViewController::~PrefViewController() { delete window_.data(); }

void PrefViewController::showPrefPanel() {
  kelsira::PreferenceOptions::initialize();
  if (!window_) {
    window_ = new PreferencesController(*this);
    window_->setAttribute(Qt::WA_DeleteOnClose);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

QString PrefViewController::text(const QString& property) const {
  for (const PreferenceTextRow& row : preferenceTextRows()) {
    if (property != QLatin1String(row.property)) continue;
    if (row.fixed) return QString::fromLatin1(row.idOrText);
    return TaxLocalization::textForId(QString::fromLatin1(row.idOrText), "PreferencesController");
  }
  qWarning("%s", qPrintable(property));
  return {};
}

}  // namespace orvanta
