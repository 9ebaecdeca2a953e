// The usual fonts, formatters and colours of the library's pages.
#include "frame/page_builder.h"

#include "frame/page_backgrounds.h"

#include "frame/styles/TaxColorsT22025.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {

const morvane::builder::PageStyle& taxPageStyle() {
  static const morvane::builder::PageStyle style{
      .text = TaxFontsT22025::Font3(),
      .keyedAmount = TaxFormatsT22025::CurrencyFormatter1(),
      .calculatedAmount = TaxFormatsT22025::CurrencyFormatter2(),
      .number = TaxFormatsT22025::NumericFormatter2(),
      .scriptLabel = TaxFormatsT22025::DefaultFormatter1(),
      .flag = TaxFormatsT22025::DefaultFormatter1(),
      .plain = TaxFormatsT22025::DefaultFormatter1(),
      .caption = TaxFontsT22025::Font4(),
      .captionText = TaxColorsT22025::Color1(),
      .captionFill = TaxColorsT22025::Color2(),
      .boxBody = TaxColorsT22025::Color3(),
  };
  return style;
}

PageBuilder::PageBuilder(morvane::Document& doc, morvane::PageDocumentArgs description)
    : morvane::builder::PageBuilder(doc, taxPageStyle(), std::move(description)) {
  const morvane::PageDocumentArgs& drawn = page()->description();
  if (drawn.PdfFile) page()->setBackground(findPageBackground(*drawn.PdfFile, drawn.PdfIndex, drawn.Name));
}

void lineNumberBox(PageBuilder& g, At at, std::string_view number, Size size) {
  g.label({.at = at, .size = size, .font = TaxFontsT22025::Font2(), .inverted = true, .text = number, .frText = number,
           .hAlign = 2});
}

}  // namespace sabrenix
