// Hands the engine's form changes of one return (a form or a copy removed)
// to a workspace.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "morvane/document/events.h"

namespace orvanta {

class FormChangeObserver : public morvane::EventObserver {
 public:
  using Handler = std::function<void(const std::string& formName, int instance, morvane::FormChange change)>;
  explicit FormChangeObserver(Handler handler) : handler_(std::move(handler)) {}

  void formChanged(morvane::Document&, std::string_view formId, int instance, morvane::FormChange change) override {
    handler_(std::string(formId), instance, change);
  }

 private:
  Handler handler_;
};

}  // namespace orvanta
