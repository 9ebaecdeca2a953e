// System values are stored as texts; the update event lets every view of
// the return show the change.
#include "authorization/document_system_values.h"

#include "common/event_manager.h"
#include "morvane/document/document.h"

namespace orvanta {

QString DocumentSystemValues::systemText(const QString& key) const {
  return QString::fromStdString(document_.systemValue(key.toStdString()).asText());
}

void DocumentSystemValues::setSystemValueAndRaise(const QString& key, const QString& value) {
  document_.setSystemValue(key.toStdString(), morvane::Value(value.toStdString()));
  EventManager::raiseUpdateEvent(&document_);
}

}  // namespace orvanta
