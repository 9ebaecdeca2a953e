// A page description: what a page builder made through the construction
// operations (the page record and its elements in drawing order).
#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "morvane/document/element.h"
#include "morvane/document/name_map.h"
#include "morvane/document/page_background.h"
#include "morvane/document/element_args.h"
#include "morvane/document/tables.h"

namespace morvane {

class Page {
 public:
  explicit Page(PageDocumentArgs description);
  Page(const Page&) = delete;
  Page& operator=(const Page&) = delete;

  const PageDocumentArgs& description() const { return description_; }
  /// The page id (the name passed in the description).
  const std::string& id() const { return description_.Name; }

  /// Adds an element; its index is its position in drawing order.
  const Element& add(ElementArgs args);
  /// Elements in drawing order; references stay valid as elements are added.
  const std::deque<Element>& elements() const { return elements_; }
  /// The named element, or nullptr. Unnamed kinds are not found; a
  /// do-not-print line is found by the name taken from its selector.
  const Element* find(std::string_view name) const;

  /// Elements with a script, in drawing order.
  const std::vector<int>& scriptedElements() const { return scripted_; }

  void registerDiagnostics(DiagnosticList diagnostics);
  bool hasDiagnostics() const { return hasDiagnostics_; }
  const DiagnosticList& diagnostics() const { return diagnostics_; }

  /// The element named by the print selector, or nullptr (no selector, or a
  /// selector naming no element: such a page prints whenever its form does).
  const Element* printFlag() const;

  /// What the page is drawn over when its description names a background
  /// file; null draws the elements alone. The background outlives the page.
  void setBackground(const PageBackground* background) { background_ = background; }
  const PageBackground* background() const { return background_; }

 private:
  PageDocumentArgs description_;
  std::deque<Element> elements_;
  NameMap<int> byName_;
  std::vector<int> scripted_;
  DiagnosticList diagnostics_;
  bool hasDiagnostics_ = false;
  const PageBackground* background_ = nullptr;
};

}  // namespace morvane
