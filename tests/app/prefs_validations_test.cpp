// The utilities' business-number (check-digit) and e-mail checks, and the
// date values of the forms.
#include <gtest/gtest.h>

#include "brassik/date_conversions.h"
#include "brassik/email_validation.h"
#include "brassik/sin_validation.h"

namespace {

using brassik::DateConversions;

TEST(SINValidation, NineDigitsPassingTheLuhnRule) {
  struct Case {
    const char* number;
    bool valid;
  };
  const Case cases[] = {
      {"046454286", true},    // a worked Luhn example
      {"123456782", true},    // check digit 2
      {"123456789", false},   // wrong check digit
      {"12345678", false},    // eight digits
      {"1234567820", false},  // ten digits
      {"12345678A", false},   // not a digit
      {"123 456 782", false}, // separators are not read
      {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    EXPECT_EQ(brassik::SINValidation::ValidateSIN(c.number), c.valid);
  }
}

TEST(EmailValidation, AcceptsPlainAddressesOnly) {
  struct Case {
    const char* address;
    bool valid;
  };
  const Case cases[] = {
      {"info@example.ca", true},
      {"first.last+tax@mail.example.com", true},
      {"", false},
      {"info", false},
      {"info@example", false},     // no top-level domain
      {"in fo@example.ca", false}, // blank inside
      {"info@@example.ca", false},
      {".info@example.ca", false},
      {"info@-example.ca", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    EXPECT_EQ(brassik::EmailValidation::validateEmail(c.address), c.valid);
  }
  EXPECT_FALSE(brassik::EmailValidation::validateEmail(QString(250, 'a') + "@example.ca"));
}

TEST(DateConversions, TextsAndDateValuesConvertBothWays) {
  struct Case {
    const char* text;
    double value;
  };
  const Case cases[] = {
      {"2025/01/01", 2025.001},
      {"2025/12/31", 2025.365},
      {"2024/12/31", 2024.366},  // leap year
      {"2024/02/29", 2024.060},
      {"2017/01/01", 2017.001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(DateConversions::yearMMDDToYearNoOfDays(c.text), c.value);
    EXPECT_EQ(DateConversions::yearNoOfDaysToYYYYMMDD(c.value), c.text);
  }
  for (const char* bad : {"2025/13/01", "2025/02/29", "2025-01-01", "", "2025/01"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(DateConversions::yearMMDDToYearNoOfDays(bad), 0);
  }
  EXPECT_EQ(DateConversions::yearNoOfDaysToYYYYMMDD(0), "");
  EXPECT_EQ(DateConversions::yearNoOfDaysToYYYYMMDD(2025.366), "");  // 2025 has 365 days
}

TEST(DateConversions, CountsDaysInclusivelyAndComparesDates) {
  EXPECT_EQ(DateConversions::inclusiveDayCount(2025.001, 2025.365), 365);
  EXPECT_EQ(DateConversions::inclusiveDayCount(2024.001, 2025.365), 731);
  EXPECT_EQ(DateConversions::inclusiveDayCount(2025.100, 2025.100), 1);
  EXPECT_EQ(DateConversions::inclusiveDayCount(0, 2025.365), 0);
  const QDate first = DateConversions::dateFromYearMonthDay(2025, 1, 1);
  const QDate last = DateConversions::dateFromYearMonthDay(2025, 12, 31);
  EXPECT_EQ(DateConversions::compareDate(first, last), -1);
  EXPECT_EQ(DateConversions::compareDate(last, first), 1);
  EXPECT_EQ(DateConversions::compareDate(first, first), 0);
  EXPECT_DOUBLE_EQ(DateConversions::dateToYearNoOfDays(last), 2025.365);
  EXPECT_FALSE(DateConversions::dateFromYearMonthDay(2025, 2, 30).isValid());
}

}  // namespace
