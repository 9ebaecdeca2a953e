// The page builder of the forms library: the engine's terse builder with the
// library's usual fonts, formatters and colours.
#pragma once

#include <string_view>
#include <utility>

#include "morvane/script/page_builder.h"

namespace sabrenix {

using morvane::builder::At;
using morvane::builder::Size;
using morvane::builder::withDotLeader;

/// What an element of the library's pages gets where its page names none:
/// Font3 for texts, CurrencyFormatter1 keyed in and CurrencyFormatter2
/// calculated, NumericFormatter2 for hidden values, DefaultFormatter1 for
/// flags, script labels and choices, and the framed box's Font4 caption in
/// Color1 on Color2 over a transparent Color3 body.
const morvane::builder::PageStyle& taxPageStyle();

/// Describes one page of the library: `PageBuilder g(doc, {.Name = "T2_4", ...})`.
class PageBuilder : public morvane::builder::PageBuilder {
 public:
  /// A description naming a background file gets the library's background
  /// of that page, where it has one.
  PageBuilder(morvane::Document& doc, morvane::PageDocumentArgs description);
};

/// The inverted box beside an amount that shows its line number, in Font2,
/// reading the same in both languages.
void lineNumberBox(PageBuilder& g, At at, std::string_view number, Size size = {28, 16});

}  // namespace sabrenix
