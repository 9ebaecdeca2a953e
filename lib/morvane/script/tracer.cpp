// Tracer: which scripts ran, in order.
#include "morvane/script/services.h"

#include <algorithm>

namespace morvane {

void Tracer::record(std::string_view pageId, std::string_view element, int copy) {
  runs_.push_back({std::string(pageId), std::string(element), copy});
}

void Tracer::recordRead(std::string_view readerPage, std::string_view readerElement, std::string_view page,
                        std::string_view field) {
  reads_.push_back({std::string(readerPage), std::string(readerElement), std::string(page), std::string(field)});
}

int Tracer::count(std::string_view pageId, std::string_view element) const {
  return static_cast<int>(std::count_if(runs_.begin(), runs_.end(), [&](const ElementRef& run) {
    return run.pageId == pageId && run.element == element;
  }));
}

}  // namespace morvane
