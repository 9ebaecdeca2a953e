// The engine's process-wide service container: the class registry, the
// interface language, and the bracket in which a page is loaded for a view.
#pragma once

#include <string>
#include <string_view>

#include "morvane/registry/registry.h"

namespace morvane {

class Document;
class Page;

class ServiceContainer {
 public:
  /// The one container of the process.
  static ServiceContainer& container();

  /// A base name turned into the class name of this tax year: the name
  /// followed by "T22025" ("MapFileLoader" -> "MapFileLoaderT22025").
  static std::string formatClassNameForYear(std::string_view baseName);

  ClassRegistry& registry() { return registry_; }

  /// The interface language: "English" selects English, anything else French.
  const std::string& language() const { return language_; }
  void setLanguage(std::string language) { language_ = std::move(language); }

  /// Loading of one page outside a return's tabs: started with the page,
  /// copy and document, the page built since then is the loaded page.
  void startPageLoading(std::string_view pageId, int instance, Document& document);
  Page* loadedPage() const;
  void endPageLoading();
  bool isLoadingPage() const { return loadingDocument_ != nullptr; }

 private:
  ServiceContainer() = default;
  ClassRegistry registry_;
  std::string language_ = "English";
  Document* loadingDocument_ = nullptr;
  Page* pageBeforeLoading_ = nullptr;
  std::string loadingPageId_;
  int loadingInstance_ = 0;
};

}  // namespace morvane
