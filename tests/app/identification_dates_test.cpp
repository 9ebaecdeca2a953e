// The fiscal period: date values (year + day/1000) and the period's values,
// the date test and the window of accepted dates.
#include <QApplication>

#include "identification/date_field.h"
#include "identification/identification_checks.h"
#include "kelsira/kelsira.h"
#include "workspace/identification_tab.h"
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
  const char* message;
};

const RefusedDate kRefusedDates[] = {
    {"2025/13/01", "month 13", "Enter a real date as YYYYMMDD, for example 20251231."},
    {"20251301", "month 13 typed as digits", "Enter a real date as YYYYMMDD, for example 20251231."},
    {"20250230", "no 30 February", "Enter a real date as YYYYMMDD, for example 20251231."},
    {"20250229", "no 29 February in 2025", "Enter a real date as YYYYMMDD, for example 20251231."},
    {"1799/01/01", "year before 1800", "Enter a real date as YYYYMMDD, for example 20251231."},
    {"2025", "shorter than 8 characters", "Enter a real date as YYYYMMDD, for example 20251231."},
    {"20221231", "before 1 January of the tax year minus 2", "Enter a date from 20230101 to 20260531."},
    {"20260601", "after 31 May of the tax year plus 1", "Enter a date from 20230101 to 20260531."},
};

TEST_F(IdentificationTest, ARefusedDateIsExplainedAndKeepsTheTypedTextAndTheStoredDate) {
  QList<QPair<QString, QString>> refusals;
  QObject::connect(tab, &IdentificationTab::entryRefused, tab,
                   [&refusals](const QString& field, const QString& message) { refusals.append({field, message}); });
  auto* field = tab->findChild<QLineEdit*>("fromFiscal");
  for (const RefusedDate& c : kRefusedDates) {
    type("fromFiscal", "20250101");
    ASSERT_EQ(value("FYStart"), "2025.001");
    refusals.clear();
    type("fromFiscal", c.typed);
    ASSERT_EQ(refusals.size(), 1) << c.why;
    EXPECT_EQ(refusals[0].first, "fromFiscal");
    EXPECT_EQ(refusals[0].second, c.message) << c.why;
    EXPECT_EQ(field->text(), c.typed) << c.why << ": the typed text stays to be corrected";
    EXPECT_EQ(value("FYStart"), "2025.001") << c.why << ": nothing is stored";
  }
  kelsira::Kelsira::setLanguage("French");
  refusals.clear();
  type("fromTo", "20250230");
  kelsira::Kelsira::setLanguage("English");
  ASSERT_EQ(refusals.size(), 1);
  EXPECT_EQ(refusals[0].second, "Entrez une date réelle au format AAAAMMJJ, par exemple 20251231.");
}

TEST_F(IdentificationTest, ARefusedDateTakesTheFocusBackAndLeavingItAgainShowsTheStoredDate) {
  window->show();
  QApplication::setActiveWindow(window.get());
  auto* field = tab->findChild<QLineEdit*>("fromFiscal");
  auto* other = tab->findChild<QLineEdit*>("city");
  type("fromFiscal", "20250101");
  field->setFocus();
  field->setText("20251301");
  field->setModified(true);
  other->setFocus();  // leaving the field ends the edit
  emit field->editingFinished();
  QApplication::processEvents();
  EXPECT_TRUE(field->hasFocus());
  EXPECT_EQ(field->text(), "20251301");
  other->setFocus();  // left again, uncorrected
  QApplication::processEvents();
  EXPECT_EQ(field->text(), "20250101");
  EXPECT_EQ(value("FYStart"), "2025.001");
}

// Past the tab's own check, the identification still never keeps a refused date.
TEST_F(IdentificationTest, TheIdentificationClearsADateItRefuses) {
  for (const RefusedDate& c : kRefusedDates) {
    id->setFromFiscal("20250101");
    ASSERT_EQ(value("FYStart"), "2025.001");
    id->setFromFiscal(c.typed);
    EXPECT_EQ(value("FYStart"), "0.0") << c.why;
    EXPECT_EQ(id->fromDoubleDate(), 0.0) << c.why;
    EXPECT_FALSE(id->flags().isFinancialYearValid) << c.why;
  }
  id->setFromFiscal("20250101");
  id->setFromTo("20251231");
  // Failing the date test leaves the stored end as it was but the period invalid.
  id->setFromTo("2025/13/01");
  EXPECT_EQ(value("FYEnd"), "2025.365");
  EXPECT_EQ(id->toDoubleDate(), 0.0);
  EXPECT_EQ(errors(), "1");
  // Outside the window: cleared.
  id->setFromTo("20260601");
  EXPECT_EQ(value("FYEnd"), "0.0");
}

TEST_F(IdentificationTest, APlanningReturnAcceptsLaterDates) {
  id->setIsItTaxPlanner(true);
  type("fromTo", "20281231");
  EXPECT_EQ(value("FYEnd"), "2028.366");
  type("fromTo", "20290101");
  EXPECT_EQ(value("FYEnd"), "2028.366") << "refused: the window ends 31 December of the tax year plus 3";
}

TEST_F(IdentificationTest, ABusinessNumberOfZerosIsRefused) {
  QStringList messages;
  QObject::connect(tab, &IdentificationTab::entryRefused, tab,
                   [&messages](const QString&, const QString& message) { messages << message; });
  type("federalBusNoMain", "123456782");
  for (const char* zeros : {"000000000", "000 000 000", "000000000RC0001"}) {
    messages.clear();
    type("federalBusNoMain", zeros);
    EXPECT_EQ(messages, QStringList{"A business number cannot be all zeros."}) << zeros;
    EXPECT_EQ(value("FedCorpNumber"), "123456782") << zeros;
  }
  // A number of zeros already in a return (from a file) is marked as wrong.
  EXPECT_FALSE(IdentificationChecks::businessNumberValid("000000000"));
  EXPECT_TRUE(IdentificationChecks::businessNumberValid("123456782"));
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
