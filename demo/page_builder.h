// A terse page builder for the demonstration pages: one call per element,
// each kind's usual values filled in, forwarding to GenHelper.
#pragma once

#include <optional>
#include <string_view>

#include "morvane/document/document.h"
#include "morvane/document/element_args.h"

namespace demo {

/// A position in page units from the top-left corner.
struct At {
  int x = 0;
  int y = 0;
};

/// A visible field: keyed in when it has no script, calculated when it has
/// one. Without a format, an amount format of that sort.
struct Field {
  std::string_view name;
  At at;
  std::optional<At> frAt;  // French position, only when it differs
  int width = 100;
  morvane::ScriptFn script = nullptr;
  int tabIndex = 0;
  const morvane::Formatter* format = nullptr;
};

/// A hidden calculated field (a number unless a format says otherwise).
struct HiddenField {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  const morvane::Formatter* format = nullptr;
};

/// A page function other scripts call by page and name.
struct PageFunction {
  std::string_view name;
  At at;
  morvane::ScriptFn script = nullptr;
  bool registered = true;  // also runs in the page-function pass
};

/// A fixed text in both languages.
struct Label {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  int width = 360;
  std::optional<int> frWidth;
  std::string_view text;
  std::string_view frText;
};

/// A text whose placeholders ({0}, {1}) its script fills.
struct ScriptLabel {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  int width = 360;
  std::optional<int> frWidth;
  std::string_view text;
  std::string_view frText;
  morvane::ScriptFn script = nullptr;
};

/// A check box: keyed in when it has no script.
struct CheckBox {
  std::string_view name;
  At at;
  std::optional<At> frAt;
  morvane::ScriptFn script = nullptr;
  int tabIndex = 0;
};

/// A do-not-print line: the band below it prints only when its script
/// assigns YES. `name` is the one its script's selector carries.
struct Band {
  std::string_view name;
  int y = 0;
  std::optional<int> frY;
  morvane::ScriptFn script = nullptr;
};

/// Describes one page. Script selectors are named by the page and element
/// ("Demo_Line120_Script:"), so a page reads with its element names only.
class PageBuilder {
 public:
  PageBuilder(morvane::Document& doc, morvane::PageDocumentArgs description);

  morvane::Page* page() const { return page_; }

  void field(const Field& item);
  void hidden(const HiddenField& item);
  void function(const PageFunction& item);
  void label(const Label& item);
  void scriptLabel(const ScriptLabel& item);
  void check(const CheckBox& item);
  void band(const Band& item);

 private:
  /// The selector of an element's script; null when there is no script.
  morvane::Selector selector(std::string_view element, morvane::ScriptFn script) const;

  morvane::Document& doc_;
  morvane::Page* page_;
};

}  // namespace demo
