// The process-wide service container: class registry, interface language and
// the bracket in which one page is built outside a return's tabs.
#include "morvane/registry/service_container.h"

#include "morvane/document/document.h"

namespace morvane {

ServiceContainer& ServiceContainer::container() {
  static ServiceContainer instance;
  return instance;
}

std::string ServiceContainer::formatClassNameForYear(std::string_view baseName) {
  std::string className(baseName);
  className += kClassSuffix;
  return className;
}

void ServiceContainer::startPageLoading(std::string_view pageId, int instance, Document& document) {
  // A new start replaces a bracket left open: only the latest page is wanted.
  loadingDocument_ = &document;
  pageBeforeLoading_ = document.lastCreatedPage();
  loadingPageId_ = std::string(pageId);
  loadingInstance_ = instance;
}

Page* ServiceContainer::loadedPage() const {
  if (loadingDocument_ == nullptr) return nullptr;
  Page* latest = loadingDocument_->lastCreatedPage();
  return latest == pageBeforeLoading_ ? nullptr : latest;
}

void ServiceContainer::endPageLoading() {
  loadingDocument_ = nullptr;
  pageBeforeLoading_ = nullptr;
  loadingPageId_.clear();
  loadingInstance_ = 0;
}

}  // namespace morvane
