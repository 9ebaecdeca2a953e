// The shared fonts, colours and formatters: found by name, made once, and
// holding the values page builders rely on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "frame/styles/TaxColorsT22025.h"
#include "frame/styles/TaxFontsT22025.h"
#include "frame/styles/TaxFormatsT22025.h"
#include "morvane/document/style.h"
#include "sabrenix.h"

namespace sabrenix {
namespace {

using morvane::Colour;
using morvane::Font;
using morvane::Formatter;
using morvane::FormatterKind;
using FontFn = const Font* (*)();
using ColourFn = const Colour* (*)();
using FormatterFn = const Formatter* (*)();

class SharedStyles : public ::testing::Test {
 protected:
  void SetUp() override { registerSabrenixClasses(registry); }

  template <class Fn>
  Fn operation(std::string_view className, const std::string& selector) const {
    const morvane::ClassEntry* entry = registry.find(className);
    return entry ? entry->operation<Fn>(selector) : nullptr;
  }

  morvane::ClassRegistry registry;
};

TEST_F(SharedStyles, EachFontIsFoundByNameAndMadeOnceAsItsOwnObject) {
  std::set<const Font*> fonts;
  for (int n = 1; n <= 62; ++n) {
    SCOPED_TRACE(n);
    const FontFn font = operation<FontFn>("TaxFontsT22025", "Font" + std::to_string(n));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font(), font());
    fonts.insert(font());
  }
  EXPECT_EQ(fonts.size(), 62u);
  EXPECT_EQ(operation<FontFn>("TaxFontsT22025", "Font63"), nullptr);
}

TEST_F(SharedStyles, FontsCarryTheirFamilySizeAndStyle) {
  struct Row {
    const char* name;
    const Font* font;
    const char* family;
    float size;
    bool bold, underline, italic;
  };
  // clang-format off
  const Row rows[] = {
    { "Font1, fields",          TaxFontsT22025::Font1(),  "Microsoft Sans Serif", 8.25f, false, false, false },
    { "Font4, captions",        TaxFontsT22025::Font4(),  "Arial",                9.75f, true,  false, false },
    { "Font9, only underlined", TaxFontsT22025::Font9(),  "Microsoft Sans Serif", 9.0f,  false, true,  false },
    { "Font10, italic",         TaxFontsT22025::Font10(), "Microsoft Sans Serif", 9.0f,  false, false, true  },
    { "Font17, 7.9 as a float", TaxFontsT22025::Font17(), "Microsoft Sans Serif", 7.9f,  false, false, false },
    { "Font19, bold italic",    TaxFontsT22025::Font19(), "Arial",                8.0f,  true,  false, true  },
    { "Font22, Courier",        TaxFontsT22025::Font22(), "Courier New",          12.0f, false, false, false },
    { "Font45, Times",          TaxFontsT22025::Font45(), "Times New Roman",      24.0f, true,  false, false },
    { "Font47, 7.55 as a float",TaxFontsT22025::Font47(), "Microsoft Sans Serif", 7.55f, false, false, false },
    { "Font62, last",           TaxFontsT22025::Font62(), "Arial",                10.75f,true,  false, false },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.font->family, row.family);
    EXPECT_EQ(row.font->size, row.size);
    EXPECT_EQ(row.font->bold, row.bold);
    EXPECT_EQ(row.font->underline, row.underline);
    EXPECT_EQ(row.font->italic, row.italic);
  }
}

TEST_F(SharedStyles, FontsWithEqualSettingsStayDistinct) {
  for (auto [a, b] : {std::pair{TaxFontsT22025::Font1(), TaxFontsT22025::Font11()},
                      std::pair{TaxFontsT22025::Font3(), TaxFontsT22025::Font59()}}) {
    EXPECT_NE(a, b);
    EXPECT_EQ(a->family, b->family);
    EXPECT_EQ(a->size, b->size);
    EXPECT_EQ(a->bold, b->bold);
  }
}

TEST_F(SharedStyles, ColoursAreMadeOnceWithTheirComponents) {
  struct Row {
    const char* name;
    int red, green, blue, alpha;
  };
  // clang-format off
  const Row rows[] = {
    { "Color1", 0,   0,   128, 255 },
    { "Color2", 215, 228, 242, 255 },
    { "Color3", 255, 255, 255, 0   },  // transparent body
    { "Color4", 128, 128, 128, 255 },  // standard grey
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ColourFn colour = operation<ColourFn>("TaxColorsT22025", row.name);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour(), colour());
    EXPECT_EQ(colour()->red, row.red);
    EXPECT_EQ(colour()->green, row.green);
    EXPECT_EQ(colour()->blue, row.blue);
    EXPECT_EQ(colour()->alpha, row.alpha);
  }
}

TEST_F(SharedStyles, EveryFormatterIsFoundByNameWithTheKindItsNameSays) {
  struct KindCount {
    const char* kind;
    int count;
  };
  // clang-format off
  const KindCount kinds[] = {
    { "DefaultFormatter", 3 },            { "TextFormatter", 22 },               { "NumericTextFormatter", 13 },
    { "CurrencyFormatter", 31 },          { "NumericFormatter", 26 },            { "PercentFormatter", 11 },
    { "PercentWithoutSignFormatter", 5 }, { "DateFormatter", 7 },                { "DateYearFormatter", 2 },
    { "DateYearMonthFormatter", 1 },      { "DateTimeFormatter", 1 },            { "TelephoneFormatter", 2 },
    { "IntTelephoneFormatter", 2 },       { "SINFormatter", 3 },                 { "FederalBusinessNumberFormatter", 2 },
    { "AlbertaBusinessNumberFormatter", 2 }, { "NameFormatter", 2 },             { "AlphaNumericFormatter", 1 },
    { "EmailFormatter", 1 },              { "CharityNumberFormatter", 1 },       { "CanadianPostalCodeFormatter", 2 },
    { "URLFormatter", 1 },
  };
  // clang-format on
  std::set<const Formatter*> formatters;
  for (const KindCount& kind : kinds) {
    for (int n = 1; n <= kind.count; ++n) {
      const std::string name = kind.kind + std::to_string(n);
      SCOPED_TRACE(name);
      const FormatterFn formatter = operation<FormatterFn>("TaxFormatsT22025", name);
      ASSERT_NE(formatter, nullptr);
      EXPECT_EQ(formatter(), formatter());
      EXPECT_STREQ(morvane::formatterKindName(formatter()->kind), kind.kind);
      formatters.insert(formatter());
    }
    EXPECT_EQ(operation<FormatterFn>("TaxFormatsT22025", kind.kind + std::to_string(kind.count + 1)), nullptr);
  }
  EXPECT_EQ(formatters.size(), 141u);
}

TEST_F(SharedStyles, TextFormattersLimitTheLengthTheirFormatStringGives) {
  EXPECT_EQ(TaxFormatsT22025::TextFormatter4()->FormatString, std::nullopt);  // any length
  for (const Formatter* formatter : {TaxFormatsT22025::TextFormatter1(), TaxFormatsT22025::TextFormatter2(),
                                     TaxFormatsT22025::TextFormatter5()}) {
    EXPECT_EQ(formatter->FormatString, std::string(256, '&'));
  }
  EXPECT_EQ(TaxFormatsT22025::TextFormatter12()->FormatString, "&");
  EXPECT_EQ(TaxFormatsT22025::NumericTextFormatter11()->NumericFormatString, "999999999999");
  EXPECT_EQ(TaxFormatsT22025::NumericTextFormatter13()->NumericFormatString, "99");
}

TEST_F(SharedStyles, AmountFormattersKeepTheirValues) {
  const Formatter* entered = TaxFormatsT22025::CurrencyFormatter1();
  EXPECT_FALSE(entered->AllowNegative);
  EXPECT_FALSE(entered->AllowNegativeOnly);
  EXPECT_TRUE(entered->DataEntry);
  EXPECT_EQ(entered->NDecimals, 2);
  EXPECT_EQ(entered->StringForDisplay, "#,##0;(#,##0)");
  EXPECT_EQ(entered->LowerBound, std::nullopt);
  EXPECT_EQ(entered->UpperBound, "0");
  EXPECT_EQ(entered->HAlign, 3);
  EXPECT_EQ(entered->MaxChars, 12);
  EXPECT_TRUE(entered->ZSuppress);

  const Formatter* capped = TaxFormatsT22025::CurrencyFormatter15();
  EXPECT_EQ(capped->StringForDisplay, "###0;(###0)");
  EXPECT_EQ(capped->UpperBound, "99999999");
  EXPECT_EQ(TaxFormatsT22025::NumericFormatter10()->NDecimals, 25);
  EXPECT_EQ(TaxFormatsT22025::NumericFormatter23()->StringForDisplay, "###0;-###0");
  EXPECT_TRUE(TaxFormatsT22025::NumericFormatter5()->AllowNegative);
}

TEST_F(SharedStyles, OnlyCurrencyFormatter27ShowsAMinusSignAndASeparator) {
  for (int n = 1; n <= 31; ++n) {
    SCOPED_TRACE(n);
    const Formatter* formatter = operation<FormatterFn>("TaxFormatsT22025", "CurrencyFormatter" + std::to_string(n))();
    const bool isMinusSign = formatter->StringForDisplay.find(";-") != std::string::npos;
    EXPECT_EQ(isMinusSign, n == 27);
    EXPECT_EQ(formatter->Separator, n == 27 ? "/" : "");
  }
}

TEST_F(SharedStyles, FormattersWithNearlyEqualValuesStayDistinct) {
  const Formatter* left = TaxFormatsT22025::NumericFormatter25();
  const Formatter* right = TaxFormatsT22025::NumericFormatter26();
  EXPECT_NE(left, right);
  EXPECT_EQ(left->StringForDisplay, right->StringForDisplay);
  EXPECT_EQ(left->UpperBound, right->UpperBound);
  EXPECT_EQ(left->HAlign, 2);
  EXPECT_EQ(right->HAlign, 3);

  const Formatter* percent = TaxFormatsT22025::PercentFormatter4();
  const Formatter* withoutSign = TaxFormatsT22025::PercentWithoutSignFormatter2();
  EXPECT_EQ(percent->kind, FormatterKind::Percent);
  EXPECT_EQ(withoutSign->kind, FormatterKind::PercentWithoutSign);
  EXPECT_EQ(percent->NDecimals, withoutSign->NDecimals);
  EXPECT_EQ(percent->StringForDisplay, withoutSign->StringForDisplay);
  EXPECT_EQ(percent->HAlign, withoutSign->HAlign);
}

TEST_F(SharedStyles, SeparatorKindsTakeTheirSeparator) {
  struct Row {
    const char* name;
    const Formatter* formatter;
    int hAlign;
    const char* separator;
  };
  // clang-format off
  const Row rows[] = {
    { "DateFormatter1",               TaxFormatsT22025::DateFormatter1(),               1, ""  },
    { "DateFormatter3",               TaxFormatsT22025::DateFormatter3(),               2, "-" },
    { "DateFormatter6",               TaxFormatsT22025::DateFormatter6(),               2, "/" },
    { "DateFormatter7",               TaxFormatsT22025::DateFormatter7(),               3, ""  },
    { "IntTelephoneFormatter1",       TaxFormatsT22025::IntTelephoneFormatter1(),       2, ""  },
    { "CanadianPostalCodeFormatter2", TaxFormatsT22025::CanadianPostalCodeFormatter2(), 2, ""  },
    { "SINFormatter1",                TaxFormatsT22025::SINFormatter1(),                2, ""  },
  };
  // clang-format on
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.formatter->HAlign, row.hAlign);
    EXPECT_EQ(row.formatter->Separator, row.separator);
  }
}

}  // namespace
}  // namespace sabrenix
