// The application's update events: any change of a return that every view
// of it must show (a new name, a recalculation, a removed form).
#pragma once

#include <QString>
#include <vector>

namespace morvane {
class Document;
}

namespace orvanta {

class UpdateEventObserver;

class EventManager {
 public:
  static void addUpdateEventObserver(UpdateEventObserver* observer);
  static void removeUpdateEventObserver(UpdateEventObserver* observer);
  /// Tells every observer; an observer removed while the event is being
  /// delivered is not called afterwards.
  static void raiseUpdateEvent(morvane::Document* document, const QString& pageName = {},
                               const QString& elementName = {}, int instance = 0);
};

}  // namespace orvanta
