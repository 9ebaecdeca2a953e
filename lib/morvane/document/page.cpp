// Page: a page description and its elements, found by name.
#include "morvane/document/page.h"

namespace morvane {

Page::Page(PageDocumentArgs description) : description_(std::move(description)) {}

const Element& Page::add(ElementArgs args) {
  const int index = static_cast<int>(elements_.size());
  Element& element = elements_.emplace_back(std::move(args), index);
  if (element.kind() == ElementKind::DoNotPrintLine && element.hasScript()) {
    element.nameFromScript(id());
  }
  // The first element of a name wins: names are unique within a page.
  if (!element.name().empty()) byName_.emplace(element.name(), index);
  if (element.hasScript()) scripted_.push_back(index);
  return element;
}

const Element* Page::find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &elements_[it->second];
}

void Page::registerDiagnostics(DiagnosticList diagnostics) {
  diagnostics_ = std::move(diagnostics);
  hasDiagnostics_ = true;
}

const Element* Page::printFlag() const {
  if (!description_.PrintSelector) return nullptr;
  return find(*description_.PrintSelector);
}

}  // namespace morvane
