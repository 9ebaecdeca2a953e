// Indexing the scanned sources: page classes, builders, elements, the scripts
// bound to elements and the helper calls through which scripts read.
#include "library_index.h"

#include <algorithm>
#include <limits>

namespace gen_dependents {
namespace {

constexpr std::string_view kScriptEnding = "_Script";
constexpr std::string_view kBuilderEnding = "_Func";

}  // namespace

LibraryIndex::LibraryIndex(const std::vector<SourceFile>& sources, std::string suffix)
    : sources_(sources), suffix_(std::move(suffix)) {
  scans_.reserve(sources.size());
  for (const SourceFile& source : sources) scans_.push_back(scanSource(source.text));
  for (std::size_t file = 0; file < scans_.size(); ++file) {
    for (const ScannedFunction& function : scans_[file].functions) {
      functions_.push_back({&function, file});
      functionsByName_.emplace(function.name, LocatedFunction{&function, file});
    }
  }
  indexPages();
  indexScripts();
}

std::string LibraryIndex::pageOfClass(const std::string& className) const {
  if (className.size() <= suffix_.size() || !className.ends_with(suffix_)) return {};
  return className.substr(0, className.size() - suffix_.size());
}

void LibraryIndex::indexPages() {
  for (const LocatedFunction& located : functions_) {
    const std::string page = pageOfClass(located.function->className);
    if (!page.empty() && located.function->name == page + std::string(kBuilderEnding)) builtPages_.insert(page);
  }
  for (std::size_t file = 0; file < scans_.size(); ++file) {
    for (const ScannedElement& element : scans_[file].elements) {
      const std::string page = pageOfClass(element.className);
      if (!isBuilt(page)) continue;
      elements_.push_back({&element, page, &sources_[file].path});
      if (element.name.empty()) continue;
      const std::size_t next = elementOrder_.size();
      elementOrder_.emplace(ElementRef{page, element.name}, next);
    }
  }
}

void LibraryIndex::indexScripts() {
  std::multimap<std::string, ElementRef> bindings;
  for (const LocatedElement& located : elements_) {
    if (located.element->name.empty()) continue;
    for (const std::string& script : located.element->scripts) {
      bindings.emplace(script, ElementRef{located.page, located.element->name});
    }
  }
  for (const LocatedFunction& located : functions_) {
    const ScannedFunction& function = *located.function;
    const std::string page = pageOfClass(function.className);
    if (!isBuilt(page) || !function.name.ends_with(kScriptEnding)) continue;
    BoundScript script{located, {}};
    const auto [first, last] = bindings.equal_range(function.name);
    for (auto it = first; it != last; ++it) {
      if (std::find(script.elements.begin(), script.elements.end(), it->second) == script.elements.end()) {
        script.elements.push_back(it->second);
      }
    }
    const std::string prefix = page + "_";
    if (script.elements.empty() && function.name.starts_with(prefix) &&
        function.name.size() > prefix.size() + kScriptEnding.size()) {
      script.elements.push_back(
          {page, function.name.substr(prefix.size(), function.name.size() - prefix.size() - kScriptEnding.size())});
    }
    if (!script.elements.empty()) scripts_.push_back(std::move(script));
  }
}

std::size_t LibraryIndex::elementOrder(const std::string& page, const std::string& element) const {
  const auto it = elementOrder_.find(ElementRef{page, element});
  return it == elementOrder_.end() ? std::numeric_limits<std::size_t>::max() : it->second;
}

std::vector<LocatedRead> LibraryIndex::readsOf(const LocatedFunction& start) const {
  std::vector<LocatedRead> reads;
  std::set<const ScannedFunction*> visited{start.function};
  std::vector<LocatedFunction> pending{start};
  while (!pending.empty()) {
    const LocatedFunction current = pending.back();
    pending.pop_back();
    for (const ScannedRead& read : current.function->reads) reads.push_back({&read, &sources_[current.file].path});
    for (const std::string& callee : current.function->callees) {
      const auto [first, last] = functionsByName_.equal_range(callee);
      bool sameFile = false;
      for (auto it = first; it != last; ++it) sameFile = sameFile || it->second.file == current.file;
      for (auto it = first; it != last; ++it) {
        if (sameFile && it->second.file != current.file) continue;
        if (visited.insert(it->second.function).second) pending.push_back(it->second);
      }
    }
  }
  return reads;
}

}  // namespace gen_dependents
