// Tests of the context's text operations, placeholder patterns, script-label
// arguments and instance strings.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "morvane/script/context.h"

namespace morvane {
namespace {

Decimal D(std::string_view text) { return Decimal::parse(text).value(); }

// An amount read from a text field: the number with the text as typed.
const Decimal kBusinessNumber = Decimal::fromText("012345678");

class TextTest : public ::testing::Test {
 protected:
  ExecutionContext contextAtCopy(int copy) {
    ScriptBinding binding;
    binding.copy = copy;
    return ExecutionContext(services, binding);
  }

  Document doc;
  ReturnServices services{.document = &doc};
  ExecutionContext ctx{services, ScriptBinding{}};
};

struct TextCase {
  const char* name;
  std::function<std::string(ExecutionContext&)> compute;
  const char* expected;
};

void expectTexts(ExecutionContext& ctx, const std::vector<TextCase>& cases) {
  for (const TextCase& row : cases) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.compute(ctx), row.expected);
  }
}

TEST_F(TextTest, CuttingCountsCharactersNotBytes) {
  expectTexts(ctx, {
      {"first characters", [](auto& c) { return c.LeftString("Corporation", 4); }, "Corp"},
      {"shorter text whole", [](auto& c) { return c.LeftString("abc", 10); }, "abc"},
      {"no characters", [](auto& c) { return c.LeftString("abc", 0); }, ""},
      {"negative count", [](auto& c) { return c.LeftString("abc", -2); }, ""},
      {"count taken whole", [](auto& c) { return c.LeftString("abc", 2.9); }, "ab"},
      {"accented characters", [](auto& c) { return c.LeftString("Québec", 3); }, "Qué"},
      {"program account letters", [](auto& c) { return c.MidString("123456782RC0001", 10, 2); }, "RC"},
      {"start 0 reads from the first character with the length kept",
       [](auto& c) { return c.MidString("0312", 0, 2); }, "03"},
      {"start below 0", [](auto& c) { return c.MidString("abc", -5, 1); }, "a"},
      {"past the end", [](auto& c) { return c.MidString("abc", 4, 2); }, ""},
      {"only characters that exist", [](auto& c) { return c.MidString("abc", 2, 5); }, "bc"},
      {"zero length", [](auto& c) { return c.MidString("abc", 2, 0); }, ""},
      {"accented middle", [](auto& c) { return c.MidString("Montréal", 5, 3); }, "réa"},
      {"start as an amount", [](auto& c) { return c.MidString("abcdef", D("3"), 2); }, "cd"},
      {"length as an amount", [](auto& c) { return c.MidString("6135550123", 4, D("3")); }, "555"},
  });

  struct LengthCase {
    const char* name;
    std::string_view text;
    std::int32_t expected;
  };
  const LengthCase lengths[] = {
      {"empty", "", 0},
      {"plain", "abc", 3},
      {"two-byte characters", "Québec", 6},
      {"œ", "Œuvre", 5},
      {"three-byte character", "l\xE2\x80\x99\xC3\xA9t\xC3\xA9", 5},  // l’été
      {"malformed bytes count one each", "\xFF\xFE", 2},
  };
  for (const LengthCase& row : lengths) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.Length(row.text), row.expected);
  }
}

TEST_F(TextTest, StrippingDigitsPaddingAndCase) {
  expectTexts(ctx, {
      {"blanks of a business number", [](auto& c) { return c.StripChar(" ", "123 456 782"); }, "123456782"},
      {"every occurrence", [](auto& c) { return c.StripChar("-", "a-b-"); }, "ab"},
      {"no character strips nothing", [](auto& c) { return c.StripChar("", "abc"); }, "abc"},
      {"accented character", [](auto& c) { return c.StripChar("é", "été"); }, "t"},
      {"digits of a postal code", [](auto& c) { return c.Numeric("K1A 0B1"); }, "101"},
      {"digits of a telephone number", [](auto& c) { return c.Numeric("(613) 555-0123"); }, "6135550123"},
      {"digits of a date value", [](auto& c) { return c.Numeric(D("2025.010")); }, "2025010"},
      {"digits of a negative amount", [](auto& c) { return c.Numeric(D("-12.5")); }, "125"},
      {"digits of blank", [](auto& c) { return c.Numeric(Decimal()); }, ""},
      {"digits of the text an amount carries", [](auto& c) { return c.Numeric(kBusinessNumber); }, "012345678"},
      {"zeros to the width", [](auto& c) { return c.PadRight("12345", 10, 48); }, "1234500000"},
      {"already that long", [](auto& c) { return c.PadRight("1234567890123", 10, 48); }, "1234567890123"},
      {"blanks", [](auto& c) { return c.PadRight("", 3, 32); }, "   "},
      {"width in characters", [](auto& c) { return c.PadRight("é", 3, 0xE9); }, "ééé"},
      {"no such character", [](auto& c) { return c.PadRight("ab", 5, -1); }, "ab"},
      {"ascii", [](auto& c) { return c.UpperCase("na"); }, "NA"},
      {"digits and blanks kept", [](auto& c) { return c.UpperCase("123 abc"); }, "123 ABC"},
      {"French letters", [](auto& c) { return c.UpperCase("québec à l'île"); }, "QUÉBEC À L'ÎLE"},
      {"œ and ÿ", [](auto& c) { return c.UpperCase("œuvre ÿ"); }, "ŒUVRE Ÿ"},
  });
}

TEST_F(TextTest, JoiningAndTesting) {
  expectTexts(ctx, {
      {"joined as they are", [](auto& c) { return c.Concatenate({"BN", " ", "RC"}); }, "BN RC"},
      {"nothing to join", [](auto& c) { return c.Concatenate({}); }, ""},
      {"amount as a plain number", [](auto& c) { return c.Concatenate(D("123456782"), {"RC", "0001"}); },
       "123456782RC0001"},
      {"amount keeps the text it carries", [](auto& c) { return c.Concatenate(kBusinessNumber, {"RC"}); },
       "012345678RC"},
      {"blank amount adds nothing", [](auto& c) { return c.Concatenate(Decimal(), {"x"}); }, "x"},
  });

  struct FlagCase {
    const char* name;
    std::function<bool(ExecutionContext&)> test;
    bool expected;
  };
  const FlagCase flags[] = {
      {"contained", [](auto& c) { return c.IsSubString("123456782RC0001", "RC"); }, true},
      {"contained in a joined list", [](auto& c) { return c.IsSubString(",111,222", "11"); }, true},
      {"an empty sought text is never found", [](auto& c) { return c.IsSubString("123", ""); }, false},
      {"nothing in empty", [](auto& c) { return c.IsSubString("", "a"); }, false},
      {"longer than the searched", [](auto& c) { return c.IsSubString("abc", "abcd"); }, false},
      {"empty text is blank", [](auto& c) { return c.IfBlank(""); }, true},
      {"a text of blanks is not blank", [](auto& c) { return c.IfBlank(" "); }, false},
      {"blank amount", [](auto& c) { return c.IfBlank(Decimal()); }, true},
      {"zero is not blank", [](auto& c) { return c.IfBlank(D("0")); }, false},
      {"blank rate from empty text", [](auto& c) { return c.IfBlank(c.ToDecimalStr("")); }, true},
  };
  for (const FlagCase& row : flags) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.test(ctx), row.expected);
  }
}

TEST_F(TextTest, PatternsAndDates) {
  expectTexts(ctx, {
      {"web address", [](auto& c) { return c.FormatText("http://{0}", {"example.ca"}); }, "http://example.ca"},
      {"leading zero", [](auto& c) { return c.FormatText("0{0}", {D("3")}); }, "03"},
      {"zero is written 0", [](auto& c) { return c.FormatText("0{0}", {D("0")}); }, "00"},
      {"two values", [](auto& c) { return c.FormatText("{0} {1}", {"a", "b"}); }, "a b"},
      {"placeholders in any order", [](auto& c) { return c.FormatText("{1}{0}", {"a", "b"}); }, "ba"},
      {"a placeholder used twice", [](auto& c) { return c.FormatText("{0}{0}", {"ab"}); }, "abab"},
      {"YES", [](auto& c) { return c.FormatText("{0}", {true}); }, "1"},
      {"NO", [](auto& c) { return c.FormatText("{0}", {false}); }, "0"},
      {"blank amount", [](auto& c) { return c.FormatText("[{0}]", {Decimal()}); }, "[]"},
      {"amount keeps its scale", [](auto& c) { return c.FormatText("{0}", {D("45.50")}); }, "45.50"},
      {"text an amount carries", [](auto& c) { return c.FormatText("{0}", {kBusinessNumber}); }, "012345678"},
      {"placeholder without a value stays", [](auto& c) { return c.FormatText("{0}-{2}", {"a"}); }, "a-{2}"},
      {"braces that are no placeholder stay",
       [](auto& c) { return c.FormatText("{x} {} {0:C0} {", {"a"}); }, "{x} {} {0:C0} {"},
      {"last day of a year", [](auto& c) { return c.FormatDate(D("2025.365"), "yyyy/MM/dd"); }, "2025/12/31"},
      {"leap day", [](auto& c) { return c.FormatDate(D("2024.060"), "yyyyMMdd"); }, "20240229"},
      {"blank date", [](auto& c) { return c.FormatDate(Decimal(), "yyyy"); }, ""},
      {"zero date", [](auto& c) { return c.FormatDate(D("0"), "yyyy-MM-dd"); }, ""},
  });
}

TEST_F(TextTest, LabelArgumentsKeepTheLastCall) {
  EXPECT_FALSE(ctx.hasLabelArguments());

  ctx.FormatLabel({"first", "second"});
  EXPECT_TRUE(ctx.hasLabelArguments());
  EXPECT_EQ(ctx.labelArguments(), (std::vector<std::string>{"first", "second"}));

  ctx.FormatLabel(D("1234.56"), {"2025/06/30", true});
  EXPECT_EQ(ctx.labelArguments(), (std::vector<std::string>{"1234.56", "2025/06/30", "1"}));

  // The plain number, not the text the amount was read from.
  ctx.FormatLabel(Decimal::fromText("$1,234"), {});
  EXPECT_EQ(ctx.labelArguments(), (std::vector<std::string>{"1234"}));

  ctx.FormatLabel(Decimal(), {"x"});
  EXPECT_EQ(ctx.labelArguments(), (std::vector<std::string>{"", "x"}));
  EXPECT_FALSE(ctx.hasResult()) << "a label is filled, nothing is assigned";
}

TEST_F(TextTest, InstanceStringListsQualifyingCopiesInOrder) {
  // A form of six copies on which copies 0, 2 and 5 qualify, built copy by
  // copy as its scripts build it.
  const bool qualifies[] = {true, false, true, false, false, true};
  std::string list;
  for (int copy = 0; copy < 6; ++copy) {
    ExecutionContext copyContext = contextAtCopy(copy);
    if (qualifies[copy]) list = copyContext.InstanceString(list);
  }
  EXPECT_EQ(list, "000002005");
  EXPECT_EQ(ctx.Length(list) / 3, 3);

  struct FromCase {
    const char* name;
    std::string_view list;
    const char* position;
    double expectedCopy;
  };
  const FromCase positions[] = {
      {"first entry", "000002005", "1", 0},
      {"second entry", "000002005", "2", 2},
      {"last entry", "000002005", "3", 5},
      {"past the end", "000002005", "4", -1},
      {"position 0", "000002005", "0", -1},
      {"negative position", "000002005", "-1", -1},
      {"position taken whole", "000002005", "2.9", 2},
      {"empty list", "", "1", -1},
      {"three-digit copy", "123", "1", 123},
      {"an entry that is not digits", "00a", "1", -1},
      {"a partial entry is no entry", "0070", "2", -1},
  };
  for (const FromCase& row : positions) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.InstanceFromString(row.list, D(row.position)), row.expectedCopy);
  }

  struct IndexCase {
    const char* name;
    std::string_view list;
    std::int32_t copy;
    std::int32_t expectedIndex;
  };
  const IndexCase indexes[] = {
      {"first", "000002005", 0, 0},
      {"last", "000002005", 5, 2},
      {"absent", "000002005", 1, -1},
      {"only whole entries match", "0070", 70, -1},
      {"copy beyond three digits", "000002005", 1000, -1},
      {"negative copy", "000002005", -1, -1},
  };
  for (const IndexCase& row : indexes) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(ctx.IndexFromInstanceString(row.list, row.copy), row.expectedIndex);
  }
}

TEST_F(TextTest, InstanceStringEntryIsTheCopyInThreeDigits) {
  EXPECT_EQ(contextAtCopy(0).InstanceString(""), "000");
  EXPECT_EQ(contextAtCopy(7).InstanceString("000"), "000007");
  EXPECT_EQ(contextAtCopy(999).InstanceString(""), "999");
  EXPECT_EQ(contextAtCopy(1000).InstanceString("001"), "001") << "no three-digit entry exists for it";
}

}  // namespace
}  // namespace morvane
