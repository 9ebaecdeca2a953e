// The fiscal period: date values (year + day/1000) and the period's values,
// the date test and the window of accepted dates.
#include <QApplication>

#include "identification/date_field.h"
#include "identification_fixture.h"

namespace orvanta::testing {
namespace {

TEST_F(IdentificationTest, APeriodStoresItsDateValuesAndDayCount) {
  type("fromTo", "20251231");
  EXPECT_EQ(value("FYEnd"), "2025.365");
  EXPECT_EQ(value("fFYEnd"), "2025 12 31");
  EXPECT_EQ(value("DOB"), "2025/12/31");
  EXPECT_EQ(value("FiscalYear"), "2025");
  type("fromFiscal", "2025/01/01");
  EXPECT_EQ(value("FYStart"), "2025.001");
  EXPECT_EQ(value("FY"), "2025");
  EXPECT_EQ(value("DaysinFY"), "365");
  EXPECT_EQ(value("bFYisLeap"), "0");
  type("fromFiscal", "20240101");  // holds 29 February 2024, which the flag does not test
  EXPECT_EQ(value("DaysinFY"), "731");
  EXPECT_EQ(value("bFYisLeap"), "0");
}

TEST_F(IdentificationTest, ATimeAfterTheDateIsKeptApart) {
  type("fromTo", "202512311430");
  EXPECT_EQ(value("FYEnd"), "2025.365");
  EXPECT_EQ(value("FYEndTime"), "14:30");
  EXPECT_EQ(id->fromTo(), "202512311430");
  type("fromTo", "202512310000");
  EXPECT_EQ(value("FYEndTime"), "");
}

struct RefusedDate {
  const char* typed;
  const char* why;
};

TEST_F(IdentificationTest, RefusedStartDatesClearTheStart) {
  const RefusedDate cases[] = {
      {"2025/13/01", "month 13"},
      {"1799/01/01", "year before 1800"},
      {"20221231", "before 1 January of the tax year minus 2"},
      {"20260601", "after 31 May of the tax year plus 1"},
      {"2025/02/30", "no such day"},
      {"2025", "shorter than 8 characters"},
  };
  for (const RefusedDate& c : cases) {
    type("fromFiscal", "20250101");
    ASSERT_EQ(value("FYStart"), "2025.001");
    type("fromFiscal", c.typed);
    EXPECT_EQ(value("FYStart"), "0.0") << c.why;
    EXPECT_EQ(id->fromDoubleDate(), 0.0) << c.why;
    EXPECT_FALSE(id->flags().isFinancialYearValid) << c.why;
  }
}

TEST_F(IdentificationTest, RefusedEndDates) {
  type("fromFiscal", "20250101");
  type("fromTo", "20251231");
  // Failing the date test leaves the stored end as it was but the period invalid.
  type("fromTo", "2025/13/01");
  EXPECT_EQ(value("FYEnd"), "2025.365");
  EXPECT_EQ(id->toDoubleDate(), 0.0);
  EXPECT_EQ(errors(), "1");
  // Outside the window: cleared, and the field shows nothing.
  type("fromTo", "20260601");
  EXPECT_EQ(value("FYEnd"), "0.0");
  EXPECT_EQ(tab->findChild<QLineEdit*>("fromTo")->text(), "");
}

TEST_F(IdentificationTest, APlanningReturnAcceptsLaterDates) {
  id->setIsItTaxPlanner(true);
  type("fromTo", "20281231");
  EXPECT_EQ(value("FYEnd"), "2028.366");
  type("fromTo", "20290101");
  EXPECT_EQ(value("FYEnd"), "0.0");
}

}  // namespace
}  // namespace orvanta::testing

namespace orvanta::testing {
namespace {

TEST(DateFieldTest, ThePlaceholderShowsOnlyWhenEmptyAndWithoutFocus) {
  QWidget window;
  auto* field = new DateField("YYYYMMDD", &window);
  auto* other = new QLineEdit(&window);
  window.show();
  QApplication::setActiveWindow(&window);
  other->setFocus();
  EXPECT_TRUE(field->showsPlaceholder());
  field->setFocus();
  ASSERT_TRUE(field->hasFocus());
  EXPECT_FALSE(field->showsPlaceholder());
  other->setFocus();
  field->setText("2025");
  EXPECT_FALSE(field->showsPlaceholder());
}

}  // namespace
}  // namespace orvanta::testing
