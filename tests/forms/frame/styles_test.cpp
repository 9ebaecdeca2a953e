// The shared fonts, colours and formatters: found by name, made once, and
// holding the values page builders rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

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

// The formatter kinds and how many formatters of each the library holds.
struct KindCount {
  const char* kind;
  int count;
};
// clang-format off
const KindCount kFormatterKinds[] = {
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

class SharedStyles : public ::testing::Test {
 protected:
  void SetUp() override { registerSabrenixClasses(registry); }

  template <class Fn>
  Fn operation(std::string_view className, const std::string& selector) const {
    const morvane::ClassEntry* entry = registry.find(className);
    return entry ? entry->operation<Fn>(selector) : nullptr;
  }

  // Every formatter of every kind, found by name.
  std::vector<const Formatter*> allFormatters() const {
    std::vector<const Formatter*> formatters;
    for (const KindCount& kind : kFormatterKinds) {
      for (int n = 1; n <= kind.count; ++n) {
        const FormatterFn formatter = operation<FormatterFn>("TaxFormatsT22025", kind.kind + std::to_string(n));
        if (formatter != nullptr) formatters.push_back(formatter());
      }
    }
    return formatters;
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

TEST_F(SharedStyles, FontsUseFourFamiliesAndFewStyles) {
  const std::set<std::string> families = {"Microsoft Sans Serif", "Arial", "Times New Roman", "Courier New"};
  std::set<int> italic;
  std::set<int> underlined;
  for (int n = 1; n <= 62; ++n) {
    SCOPED_TRACE(n);
    const Font* font = operation<FontFn>("TaxFontsT22025", "Font" + std::to_string(n))();
    EXPECT_TRUE(families.contains(font->family)) << font->family;
    EXPECT_GE(font->size, 6.5f);
    EXPECT_LE(font->size, 45.0f);
    if (font->italic) italic.insert(n);
    if (font->underline) underlined.insert(n);
  }
  EXPECT_EQ(italic, (std::set<int>{10, 14, 16, 19}));
  EXPECT_EQ(underlined, std::set<int>{9});
}

TEST_F(SharedStyles, FourColoursAreMadeOnceAndOnlyTheBodyColourIsTransparent) {
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    const ColourFn colour = operation<ColourFn>("TaxColorsT22025", "Color" + std::to_string(n));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour(), colour());
    EXPECT_EQ(colour()->alpha, n == 3 ? 0 : 255);
  }
  EXPECT_EQ(operation<ColourFn>("TaxColorsT22025", "Color5"), nullptr);
  // Caption text is navy; the grey of the BCR boxes is the platform's
  // standard grey, half-way between black and white.
  const Colour* caption = TaxColorsT22025::Color1();
  EXPECT_EQ(std::tuple(caption->red, caption->green, caption->blue), std::tuple(0, 0, 128));
  const Colour* grey = TaxColorsT22025::Color4();
  EXPECT_EQ(std::tuple(grey->red, grey->green, grey->blue), std::tuple(128, 128, 128));
}

TEST_F(SharedStyles, EveryFormatterIsFoundByNameWithTheKindItsNameSays) {
  std::set<const Formatter*> formatters;
  for (const KindCount& kind : kFormatterKinds) {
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

bool isRunOf(const std::string& text, char c, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most && text.find_first_not_of(c) == std::string::npos;
}

// A display pattern: a positive part, then a negative part that is the same
// pattern in parentheses or after a minus sign.
bool isDisplayPattern(const std::string& pattern) {
  const std::size_t split = pattern.find(';');
  if (split == std::string::npos) return false;
  const std::string positive = pattern.substr(0, split);
  const std::string negative = pattern.substr(split + 1);
  return !positive.empty() && positive.find_first_not_of("#0,.") == std::string::npos &&
         (negative == "(" + positive + ")" || negative == "-" + positive);
}

// What holds for all 141 formatters, whatever their kind.
TEST_F(SharedStyles, EveryFormatterKeepsItsValuesWithinTheirRanges) {
  const std::set<std::string> separators = {"", "/", "-"};
  std::map<int, int> unusualDecimals;
  int formatters = 0;
  for (const Formatter* formatter : allFormatters()) {
    SCOPED_TRACE(std::string(morvane::formatterKindName(formatter->kind)) + " " + formatter->StringForDisplay);
    ++formatters;
    EXPECT_GE(formatter->HAlign, 1);
    EXPECT_LE(formatter->HAlign, 3);
    EXPECT_TRUE(separators.contains(formatter->Separator)) << formatter->Separator;
    EXPECT_FALSE(formatter->AllowNegativeOnly);
    EXPECT_EQ(formatter->LowerBound, std::nullopt);
    const FormatterKind kind = formatter->kind;
    if (kind == FormatterKind::Text && formatter->FormatString) {
      EXPECT_TRUE(isRunOf(*formatter->FormatString, '&', 1, 256)) << *formatter->FormatString;
    }
    if (kind == FormatterKind::NumericText) {
      EXPECT_TRUE(isRunOf(formatter->NumericFormatString, '9', 2, 12)) << formatter->NumericFormatString;
    }
    if (kind == FormatterKind::Currency) {
      EXPECT_EQ(formatter->MaxChars, 12);
    }
    if (kind == FormatterKind::Currency || kind == FormatterKind::Numeric) {
      ASSERT_TRUE(formatter->UpperBound.has_value());
      EXPECT_TRUE(*formatter->UpperBound == "0" || isRunOf(*formatter->UpperBound, '9', 2, 12))
          << *formatter->UpperBound;
    }
    if (kind == FormatterKind::Currency || kind == FormatterKind::Numeric || kind == FormatterKind::Percent ||
        kind == FormatterKind::PercentWithoutSign) {
      EXPECT_TRUE(isDisplayPattern(formatter->StringForDisplay)) << formatter->StringForDisplay;
      EXPECT_GE(formatter->NDecimals, 0);
      if (formatter->NDecimals > 7) ++unusualDecimals[formatter->NDecimals];
    }
  }
  EXPECT_EQ(formatters, 141);
  EXPECT_EQ(unusualDecimals, (std::map<int, int>{{13, 3}, {25, 1}}));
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
