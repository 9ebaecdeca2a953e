// Update events of a return document and their observers.
#pragma once

#include <string_view>

namespace morvane {

class Document;
struct ElementRef;

/// What happened to a form: the numbers the observers rely on.
enum class FormChange {
  FormRemoved = 0,
  InstanceRemoved = 2,
};

class EventObserver {
 public:
  virtual ~EventObserver() = default;
  virtual void documentUpdated(Document&) {}
  virtual void pageUpdated(Document&, std::string_view /*pageId*/, int /*copy*/) {}
  virtual void elementUpdated(Document&, const ElementRef&) {}
  virtual void formChanged(Document&, std::string_view /*formId*/, int /*instance*/, FormChange) {}
};

}  // namespace morvane
