// Field formats: what each formatter kind stores for a keyed text, what it
// refuses, and what it then shows.
#include "morvane/views/field_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "morvane/script/genhelper.h"

namespace morvane::views {
namespace {

using G = GenHelper;

// The shared formatters the rows use, made through their constructors with
// the values of the forms library's table.
const Formatter kCurrency1 = G::initCurrencyFormatterFormatter("CurrencyFormatter", false, false, true, 2,
                                                                "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true);
const Formatter kCurrency9 = G::initCurrencyFormatterFormatter("CurrencyFormatter", true, false, true, 0,
                                                                "#,##0;(#,##0)", std::nullopt, "0", 3, "", 12, true);
const Formatter kCurrency15 = G::initCurrencyFormatterFormatter("CurrencyFormatter", false, false, true, 0,
                                                                 "###0;(###0)", std::nullopt, "99999999", 3, "", 12, true);
const Formatter kMinusAmounts = G::initCurrencyFormatterFormatter("CurrencyFormatter", true, false, false, 2,
                                                                   "#,##0;-#,##0", std::nullopt, "0", 1, "/", 12, true);
const Formatter kNegativeOnly = G::initNumericFormatterFormatter("NumericFormatter", false, true, 0,
                                                                  "#,##0;(#,##0)", std::nullopt, "0", 3);
const Formatter kNumeric6 = G::initNumericFormatterFormatter("NumericFormatter", false, false, 4,
                                                              "###0.0000;(###0.0000)", std::nullopt, "99999", 3);
const Formatter kNumeric23 = G::initNumericFormatterFormatter("NumericFormatter", false, false, 2, "###0;-###0",
                                                               std::nullopt, "99", 3);
const Formatter kPercent2 = G::initPercentFormatterFormatter("PercentFormatter", 0, "#,##0;(#,##0)", 3);
const Formatter kPercent4 = G::initPercentFormatterFormatter("PercentFormatter", 2, "#,##0.00;(#,##0.00)", 2);
const Formatter kPercentPlain2 =
    G::initPercentWithoutSignFormatterFormatter("PercentWithoutSignFormatter", 2, "#,##0.00;(#,##0.00)", 2);
const Formatter kDate1 = G::initDateFormatterFormatter("DateFormatter", 1, "");
const Formatter kDate4 = G::initDateFormatterFormatter("DateFormatter", 1, "/");
const Formatter kDateYear = G::initDateYearFormatterFormatter("DateYearFormatter", 1);
const Formatter kYearMonth = G::initDateYearMonthFormatterFormatter("DateYearMonthFormatter", 1, "");
const Formatter kDateTime = G::initDateTimeFormatterFormatter("DateTimeFormatter", 1);
const Formatter kTelephone = G::initTelephoneFormatterFormatter("TelephoneFormatter", 1, "");
const Formatter kIntTelephone = G::initIntTelephoneFormatterFormatter("IntTelephoneFormatter", 2, "");
const Formatter kSin = G::initSINFormatterFormatter("SINFormatter", 2);
const Formatter kBusinessNumber = G::initFederalBusinessNumberFormatterFormatter("FederalBusinessNumberFormatter", 1);
const Formatter kAlbertaNumber = G::initAlbertaBusinessNumberFormatterFormatter("AlbertaBusinessNumberFormatter", 1);
const Formatter kName = G::initNameFormatterFormatter("NameFormatter", 1);
const Formatter kAlphaNumeric = G::initAlphaNumericFormatterFormatter("AlphaNumericFormatter", 1);
const Formatter kEmail = G::initEmailFormatterFormatter("EmailFormatter", 1);
const Formatter kCharity = G::initCharityNumberFormatterFormatter("CharityNumberFormatter", 1);
const Formatter kPostal = G::initCanadianPostalCodeFormatterFormatter("CanadianPostalCodeFormatter", 1, "");
const Formatter kUrl = G::initURLFormatterFormatter("URLFormatter", 1);
const Formatter kText2 = G::initTextFormatterFormatter("TextFormatter", "&&", 1);
const Formatter kTextAny = G::initTextFormatterFormatter("TextFormatter", std::nullopt, 1);
const Formatter kCode3 = G::initNumericTextFormatterFormatter("NumericTextFormatter", "999", 1);
const Formatter kDefault = G::initDefaultFormatterFormatter("DefaultFormatter", 1);

const FieldRules kZeroShownBlank{.zeroSuppress = true};
const FieldRules kDateLimits{.minDate = "2012/01/01", .maxDate = "2050/12/31"};

// What a keyed text should become.
struct Stored {
  enum class Kind { Blank, Amount, Text, Refused } kind;
  std::string text;  // amount or text
  EntryRefusal refusal;
};
Stored blank() { return {Stored::Kind::Blank, {}, {}}; }
Stored amount(std::string number) { return {Stored::Kind::Amount, std::move(number), {}}; }
Stored text(std::string text) { return {Stored::Kind::Text, std::move(text), {}}; }
Stored refused(RefusalReason reason, std::string limit = {}) {
  return {Stored::Kind::Refused, {}, {reason, std::move(limit)}};
}

struct EntryRow {
  const char* name;
  const Formatter* format;
  FieldRules rules;
  std::string keyed;
  Stored stored;
  std::string shown;  // what the field then shows; unchecked when refused
};

void expectStored(const EntryResult& result, const Stored& expected) {
  switch (expected.kind) {
    case Stored::Kind::Refused:
      ASSERT_FALSE(result.isAccepted());
      EXPECT_EQ(result.refusal(), expected.refusal);
      return;
    case Stored::Kind::Blank:
      ASSERT_TRUE(result.isAccepted());
      EXPECT_TRUE(result.value().isBlank());
      return;
    case Stored::Kind::Amount:
      ASSERT_TRUE(result.isAccepted()) << refusalMessage(result.refusal(), PageLanguage::English);
      ASSERT_TRUE(result.value().holdsDecimal());
      EXPECT_TRUE(result.value().asDecimal() == *Decimal::parse(expected.text))
          << result.value().asText() << " stored, " << expected.text << " expected";
      return;
    case Stored::Kind::Text:
      ASSERT_TRUE(result.isAccepted()) << refusalMessage(result.refusal(), PageLanguage::English);
      ASSERT_TRUE(result.value().holdsText());
      EXPECT_EQ(result.value().asText(), expected.text);
      return;
  }
}

TEST(FieldFormat, KeyedTextIsStoredOrRefusedThenShown) {
  using R = RefusalReason;
  // clang-format off
  const std::vector<EntryRow> rows = {
    // Amounts: the value keeps NDecimals, the pattern shows whole dollars.
    {"amount keeps cents, shows dollars",   &kCurrency1, kZeroShownBlank, "1234.567",  amount("1234.57"), "1,235"},
    {"amount with grouping and dollar",     &kCurrency1, kZeroShownBlank, "$ 1,000.5", amount("1000.50"), "1,001"},
    {"amount zero suppressed",              &kCurrency1, kZeroShownBlank, "0",         amount("0"),       ""},
    {"amount zero shown",                   &kCurrency1, {},              "0",         amount("0"),       "0"},
    {"emptied amount is blank",             &kCurrency1, kZeroShownBlank, "  ",        blank(),           ""},
    {"negative refused",                    &kCurrency1, {},              "-5",        refused(R::NegativeNotAllowed), ""},
    {"comma not between thousands",         &kCurrency1, {},              "12,34",     refused(R::NotANumber), ""},
    {"letters",                             &kCurrency1, {},              "12a",       refused(R::NotANumber), ""},
    {"thirteen digits exceed 12 chars",     &kCurrency1, {},              "1234567890123", refused(R::TooManyCharacters, "12"), ""},
    {"negative in parentheses",             &kCurrency9, {},              "(12)",      amount("-12"),     "(12)"},
    {"negative rounds away from zero",      &kCurrency9, {},              "-1234.5",   amount("-1235"),   "(1,235)"},
    {"minus-sign pattern",                  &kMinusAmounts, {},           "-1234",     amount("-1234"),   "-1,234"},
    {"largest accepted",                    &kCurrency15, {},             "99999999",  amount("99999999"), "99999999"},
    {"above the run of nines",              &kCurrency15, {},             "123456789", refused(R::AboveMaximum, "99999999"), ""},
    {"only negatives: positive refused",    &kNegativeOnly, {},           "5",         refused(R::MustBeNegative), ""},
    {"only negatives: negative kept",       &kNegativeOnly, {},           "-5",        amount("-5"),      "(5)"},
    {"four decimals kept and shown",        &kNumeric6,  {},              "3.14159",   amount("3.1416"),  "3.1416"},
    {"numeric above bound",                 &kNumeric6,  {},              "100000",    refused(R::AboveMaximum, "99999"), ""},
    {"rounded value above bound",           &kNumeric23, {},              "99.996",    refused(R::AboveMaximum, "99"), ""},
    {"rounded to two, shown whole",         &kNumeric23, {},              "12.345",    amount("12.35"),   "12"},
    // Percentages: with sign a fraction of 1, without sign the percentage.
    {"percent stored as fraction",          &kPercent4,  {},              "12.5",      amount("0.125"),   "12.50%"},
    {"percent sign accepted",               &kPercent4,  {},              "30%",       amount("0.3"),     "30.00%"},
    {"percent rounded before dividing",     &kPercent2,  {},              "12.5",      amount("0.13"),    "13%"},
    {"negative percent refused",            &kPercent4,  {},              "-3",        refused(R::NegativeNotAllowed), ""},
    {"percent without sign",                &kPercentPlain2, {},          "60",        amount("60"),      "60.00"},
    // Dates hold date values.
    {"date without separator",              &kDate1,     {},              "2025/01/31", amount("2025.031"), "20250131"},
    {"date with slashes",                   &kDate4,     {},              "20250131",  amount("2025.031"), "2025/01/31"},
    {"date with dashes",                    &kDate4,     {},              "2024-12-31", amount("2024.366"), "2024/12/31"},
    {"impossible day",                      &kDate4,     {},              "2025/02/30", refused(R::NotADate), ""},
    {"month thirteen",                      &kDate4,     {},              "2025-13-01", refused(R::NotADate), ""},
    {"before the earliest date",            &kDate4,     kDateLimits,     "2011/12/31", refused(R::DateBeforeMinimum, "2012/01/01"), ""},
    {"after the latest date",               &kDate4,     kDateLimits,     "2051/01/01", refused(R::DateAfterMaximum, "2050/12/31"), ""},
    {"on the earliest date",                &kDate4,     kDateLimits,     "2012/01/01", amount("2012.001"), "2012/01/01"},
    {"year",                                &kDateYear,  {},              "2025",      amount("2025"),    "2025"},
    {"two-digit year",                      &kDateYear,  {},              "25",        refused(R::NotAYear), ""},
    {"year and month: first of the month",  &kYearMonth, {},              "2025/03",   amount("2025.060"), "202503"},
    {"month thirteen of a year",            &kYearMonth, {},              "2025/13",   refused(R::NotAYearMonth), ""},
    {"date and time as text",               &kDateTime,  {},              "2025/07/01 14:30", text("2025.182-14:30"), "2025/07/01 14:30"},
    {"date without time",                   &kDateTime,  {},              "2025/07/01", text("2025.182"), "2025/07/01"},
    {"hour 25",                             &kDateTime,  {},              "2025/07/01 25:00", refused(R::NotADateTime), ""},
    // Numbers and codes are stored bare.
    {"telephone with dashes",               &kTelephone, {},              "613-555-1234", text("6135551234"), "(613) 555-1234"},
    {"telephone with country code",         &kTelephone, {},              "1 (613) 555 1234", text("6135551234"), "(613) 555-1234"},
    {"telephone too short",                 &kTelephone, {},              "555-1234",  refused(R::NotATelephoneNumber), ""},
    {"international number",                &kIntTelephone, {},           "+44 20 7946 0958", text("+442079460958"), "+442079460958"},
    {"international, ten digits",           &kIntTelephone, {},           "613.555.1234", text("6135551234"), "(613)555-1234"},
    {"international too short",             &kIntTelephone, {},           "12345",     refused(R::NotAnInternationalTelephoneNumber), ""},
    {"social insurance number",             &kSin,       {},              "046 454 286", text("046454286"), "046454286"},
    {"social insurance number short",       &kSin,       {},              "12345678",  refused(R::NotASocialInsuranceNumber), ""},
    {"business number in full",             &kBusinessNumber, {},         "123456789 rc 0001", text("123456789RC0001"), "123456789RC0001"},
    {"business number of nine digits",      &kBusinessNumber, {},         "123456789", text("123456789"), "123456789"},
    {"business number short a digit",       &kBusinessNumber, {},         "12345678RC0001", refused(R::NotABusinessNumber), ""},
    {"business number of zeros",            &kBusinessNumber, {},         "000 000 000", refused(R::NotABusinessNumber), ""},
    {"business number of zeros in full",    &kBusinessNumber, {},         "000000000RC0001", refused(R::NotABusinessNumber), ""},
    {"Alberta account number",              &kAlbertaNumber, {},          "123-456-789", text("123456789"), "123456789"},
    {"Alberta account number short",        &kAlbertaNumber, {},          "1234567",   refused(R::NotAnAlbertaAccountNumber), ""},
    {"charity number",                      &kCharity,   {},              "123456789rr0001", text("123456789RR0001"), "123456789RR0001"},
    {"charity number with RC",              &kCharity,   {},              "123456789RC0001", refused(R::NotACharityNumber), ""},
    {"postal code",                         &kPostal,    {},              "k1a 0b1",   text("K1A0B1"),    "K1A 0B1"},
    {"postal code with D",                  &kPostal,    {},              "D1A 0B1",   refused(R::NotAPostalCode), ""},
    {"zip code refused",                    &kPostal,    {},              "12345",     refused(R::NotAPostalCode), ""},
    {"code of three digits",                &kCode3,     {},              "001",       text("001"),       "001"},
    {"code short a digit",                  &kCode3,     {},              "01",        refused(R::WrongDigitCount, "3"), ""},
    {"code with a letter",                  &kCode3,     {},              "0a1",       refused(R::WrongDigitCount, "3"), ""},
    // Texts.
    {"name with hyphen and apostrophe",     &kName,      {},              "Jean-Luc O'Neil Jr.", text("Jean-Luc O'Neil Jr."), "Jean-Luc O'Neil Jr."},
    {"accented name",                       &kName,      {},              "Émilie Côté", text("Émilie Côté"), "Émilie Côté"},
    {"name with a digit",                   &kName,      {},              "Anne2",     refused(R::NotAName), ""},
    {"alphanumeric with signs",             &kAlphaNumeric, {},           "Smith & Co. (2024) #1", text("Smith & Co. (2024) #1"), "Smith & Co. (2024) #1"},
    {"alphanumeric with markup",            &kAlphaNumeric, {},           "a<b",       refused(R::NotAlphaNumeric), ""},
    {"e-mail address",                      &kEmail,     {},              " name@example.com ", text("name@example.com"), "name@example.com"},
    {"e-mail without dot in domain",        &kEmail,     {},              "name@example", refused(R::NotAnEmailAddress), ""},
    {"e-mail with a space",                 &kEmail,     {},              "a b@c.com", refused(R::NotAnEmailAddress), ""},
    {"e-mail with two @",                   &kEmail,     {},              "a@@b.com",  refused(R::NotAnEmailAddress), ""},
    {"web address",                         &kUrl,       {},              "www.example.com", text("www.example.com"), "www.example.com"},
    {"web address with scheme and path",    &kUrl,       {},              "https://cra.gc.ca/path", text("https://cra.gc.ca/path"), "https://cra.gc.ca/path"},
    {"script address refused",              &kUrl,       {},              "javascript:alert(1)", refused(R::NotAWebAddress), ""},
    {"other scheme refused",                &kUrl,       {},              "ftp://x.com", refused(R::NotAWebAddress), ""},
    {"host without dot",                    &kUrl,       {},              "localhost", refused(R::NotAWebAddress), ""},
    {"text at its length",                  &kText2,     {},              "AB",        text("AB"),        "AB"},
    {"text counts characters, not bytes",   &kText2,     {},              "Éa",        text("Éa"),        "Éa"},
    {"text too long",                       &kText2,     {},              "ABC",       refused(R::TooManyCharacters, "2"), ""},
    {"text of any length",                  &kTextAny,   {},              std::string(300, 'x'), text(std::string(300, 'x')), std::string(300, 'x')},
    {"default keeps any text",              &kDefault,   {},              "anything 1", text("anything 1"), "anything 1"},
  };
  // clang-format on
  for (const EntryRow& row : rows) {
    SCOPED_TRACE(row.name);
    const FieldFormat format(row.format, row.rules);
    const EntryResult result = format.parse(row.keyed);
    expectStored(result, row.stored);
    if (result.isAccepted()) {
      EXPECT_EQ(format.displayText(result.value()), row.shown);
    }
  }
}

struct DisplayRow {
  const char* name;
  const Formatter* format;
  FieldRules rules;
  Value stored;
  std::string shown;
  std::string edited;
};

TEST(FieldFormat, StoredValuesShowAndOpenForEditing) {
  // clang-format off
  const std::vector<DisplayRow> rows = {
    {"blank amount",                 &kCurrency1, {},              Value(),                        "",          ""},
    {"amount opens without grouping", &kCurrency1, {},             Value(*Decimal::parse("1234.50")), "1,235",  "1234.5"},
    {"fraction opens as percentage", &kPercent4,  {},              Value(*Decimal::parse("0.125")), "12.50%",   "12.5"},
    {"date opens as shown",          &kDate4,     {},              Value(*Decimal::parse("2025.031")), "2025/01/31", "2025/01/31"},
    {"date zero shows blank",        &kDate4,     {},              Value(Decimal(0)),              "",          ""},
    {"year of a date value",         &kDateYear,  {},              Value(*Decimal::parse("2025.365")), "2025",  "2025"},
    {"text zero suppressed",         &kAlbertaNumber, kZeroShownBlank, Value("0"),                 "",          ""},
    {"zip code shown as stored",     &kPostal,    {},              Value("90210"),                 "90210",     "90210"},
    {"date and time held by amount", &kDateTime,  {},              Value(Decimal::fromText("2025.182-14:30")), "2025/07/01 14:30", "2025/07/01 14:30"},
    {"text kept by an amount field", &kCurrency1, {},              Value(Decimal::fromText("n/a")), "n/a",      "n/a"},
  };
  // clang-format on
  for (const DisplayRow& row : rows) {
    SCOPED_TRACE(row.name);
    const FieldFormat format(row.format, row.rules);
    EXPECT_EQ(format.displayText(row.stored), row.shown);
    EXPECT_EQ(format.editText(row.stored), row.edited);
  }
}

TEST(FieldFormat, EditorLengthFollowsTheFormatString) {
  EXPECT_EQ(FieldFormat(&kText2).maxLength(), 2);
  EXPECT_EQ(FieldFormat(&kTextAny).maxLength(), 0);
  EXPECT_EQ(FieldFormat(&kCurrency1).maxLength(), 0);
}

TEST(FieldFormat, RefusalsReadAsWholeSentencesInBothLanguages) {
  const EntryRefusal tooLarge{RefusalReason::AboveMaximum, "99"};
  EXPECT_EQ(refusalMessage(tooLarge, PageLanguage::English), "The amount cannot be greater than 99.");
  EXPECT_EQ(refusalMessage(tooLarge, PageLanguage::French), "Le montant ne peut pas dépasser 99.");
}

}  // namespace
}  // namespace morvane::views
