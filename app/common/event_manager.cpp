// Update-event observers kept in a list that tolerates removal during delivery.
#include "common/event_manager.h"

#include <algorithm>

#include "common/update_event_observer.h"

namespace orvanta {
namespace {
std::vector<UpdateEventObserver*>& observers() {
  static std::vector<UpdateEventObserver*> list;
  return list;
}
}  // namespace

void EventManager::addUpdateEventObserver(UpdateEventObserver* observer) {
  if (std::find(observers().begin(), observers().end(), observer) == observers().end()) observers().push_back(observer);
}

void EventManager::removeUpdateEventObserver(UpdateEventObserver* observer) { std::erase(observers(), observer); }

void EventManager::raiseUpdateEvent(morvane::Document* document, const QString& pageName, const QString& elementName,
                                    int /*instance*/) {
  const std::vector<UpdateEventObserver*> snapshot = observers();
  for (UpdateEventObserver* observer : snapshot) {
    const bool stillObserving = std::find(observers().begin(), observers().end(), observer) != observers().end();
    if (stillObserving) observer->updateYourSelf(document, pageName, elementName);
  }
}

}  // namespace orvanta
