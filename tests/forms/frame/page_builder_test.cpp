// The forms library's page style: what each element kind of its pages gets
// where the page names no font, formatter or colour.
#include <gtest/gtest.h>

#include "frame/page_builder.h"
#include "frame/styles/TaxColorsT22025.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"

namespace sabrenix {
namespace {

TEST(TaxPageStyle, EachKindGetsTheLibrarysUsualFontFormatAndColour) {
  const morvane::builder::PageStyle& style = taxPageStyle();
  EXPECT_EQ(style.text, TaxFontsT22025::Font3());
  EXPECT_EQ(style.keyedAmount, TaxFormatsT22025::CurrencyFormatter1());
  EXPECT_EQ(style.calculatedAmount, TaxFormatsT22025::CurrencyFormatter2());
  EXPECT_EQ(style.number, TaxFormatsT22025::NumericFormatter2());
  EXPECT_EQ(style.scriptLabel, TaxFormatsT22025::DefaultFormatter1());
  EXPECT_EQ(style.flag, TaxFormatsT22025::DefaultFormatter1());
  EXPECT_EQ(style.plain, TaxFormatsT22025::DefaultFormatter1());
  EXPECT_EQ(style.caption, TaxFontsT22025::Font4());
  EXPECT_EQ(style.captionText, TaxColorsT22025::Color1());
  EXPECT_EQ(style.captionFill, TaxColorsT22025::Color2());
  EXPECT_EQ(style.boxBody, TaxColorsT22025::Color3());
}

TEST(TaxPageStyle, TheLibrarysBuilderUsesIt) {
  morvane::Document doc;
  PageBuilder g(doc, {.Name = "Fx"});
  g.field({.name = "Keyed"});
  const auto* field = g.page()->find("Keyed")->argsAs<morvane::UserEntryFieldArgs>();
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->TaxFormat, TaxFormatsT22025::CurrencyFormatter1());
  EXPECT_EQ(field->TaxFont, TaxFontsT22025::Font3());
}

}  // namespace
}  // namespace sabrenix
