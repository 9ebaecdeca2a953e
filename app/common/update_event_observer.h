// What observers of a return's update events implement: a refresh for a
// document, with the page and element that changed (empty: refresh all).
#pragma once

#include <QString>

namespace morvane {
class Document;
}

namespace orvanta {

class UpdateEventObserver {
 public:
  virtual ~UpdateEventObserver() = default;
  virtual void updateYourSelf(morvane::Document* document, const QString& pageName, const QString& elementName) = 0;
};

}  // namespace orvanta
