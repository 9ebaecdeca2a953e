// "T2IDErrors" tells the forms whether the identification is complete; the
// tab's red-arrow markers show which field fails.
#include <functional>

#include "identification/id_error_view.h"
#include "identification/identification_error_messages.h"
#include "identification_fixture.h"

namespace orvanta::testing {
namespace {

TEST_F(IdentificationTest, ANewReturnIsIncompleteAndACompleteOneIsNot) {
  EXPECT_EQ(errors(), "1");
  fillComplete();
  EXPECT_EQ(errors(), "0");
  EXPECT_EQ(id->flags(), [] {
    IdentificationFlags all;
    for (bool* flag : {&all.isNameValid, &all.isAddressValid, &all.isCityValid, &all.isCorpTypeVaild,
                       &all.isFedBusNoValid, &all.isFedBusNoExtValid, &all.isFinancialYearValid,
                       &all.isPostalCodeVaild, &all.isZipCodeVaild, &all.isProvOfAddressValid, &all.isProvOfRetValid,
                       &all.isOntarioBusNoValid, &all.isAlbertaBusNoValid, &all.isQuebecBusNoValid,
                       &all.isProvBusNoValid})
      *flag = true;
    return all;
  }());
}

struct EditCase {
  const char* what;
  std::function<void(IdentificationTest&)> edit;
  const char* expected;  // "T2IDErrors" after the edit of a complete identification
};

TEST_F(IdentificationTest, EachEditOfACompleteIdentificationDecidesT2IDErrors) {
  const std::vector<EditCase> cases = {
      {"wrong check digit", [](auto& t) { t.type("federalBusNoMain", "123456789"); }, "1"},
      {"business number cleared", [](auto& t) { t.type("federalBusNoMain", ""); }, "1"},
      {"three-character suffix", [](auto& t) { t.type("federalBusNoRC", "001"); }, "1"},
      {"five-character suffix", [](auto& t) { t.type("federalBusNoRC", "00011"); }, "1"},
      {"end equal to start", [](auto& t) { t.type("fromTo", "20250101"); }, "1"},
      {"372-day period", [](auto& t) { t.type("fromTo", "20260107"); }, "1"},
      {"371-day period", [](auto& t) { t.type("fromTo", "20260106"); }, "0"},
      {"name cleared", [](auto& t) { t.type("corpName", ""); }, "1"},
      {"city cleared", [](auto& t) { t.type("city", ""); }, "1"},
      {"postal code cleared", [](auto& t) { t.type("postalCode", ""); }, "1"},
      {"Alberta without its number", [](auto& t) { t.chooseJurisdiction("Alberta"); }, "1"},
      {"Alberta with its number",
       [](auto& t) {
         t.chooseJurisdiction("Alberta");
         t.type("albertaCAN", "2012345678");
       },
       "0"},
      {"Ontario number is never required", [](auto& t) { t.type("ontarioCTN", ""); }, "0"},
      {"United States without a zip code", [](auto& t) { t.id->setCountrySelectedItem(QString("USA")); }, "1"},
      {"United States with a zip code",
       [](auto& t) {
         t.id->setCountrySelectedItem(QString("USA"));
         t.type("zipCode", "90210");
       },
       "0"},
      {"other country without a zip code", [](auto& t) { t.id->setCountrySelectedItem(QString("France")); }, "0"},
      {"invalid e-mail alone", [](auto& t) { t.type("email", "not an address"); }, "0"},
  };
  for (const EditCase& c : cases) {
    fillComplete();
    id->setCountrySelectedItem(QString("Canada"));
    type("postalCode", "K1A 0B1");
    ASSERT_EQ(errors(), "0") << "before: " << c.what;
    c.edit(*this);
    EXPECT_EQ(errors(), QString(c.expected)) << c.what;
  }
}

TEST_F(IdentificationTest, FailingFieldsShowTheirMarkersWithTheirMessages) {
  namespace m = identification_messages;
  const std::vector<std::pair<const char*, const char*>> markers = {
      {"errName", m::idErrorCorpName.english},        {"errAddressLine1", m::idErrorAddress.english},
      {"errCity", m::idErrorCity.english},            {"errPostalCode", m::idErrorPostalCode.english},
      {"errBusinessNo", m::idErrorFedBusNo.english},  {"errFiscalYear", m::idErrorFiscalYear.english},
  };
  auto marker = [&](const char* name) { return tab->findChild<IDErrorView*>(name); };
  for (const auto& [name, message] : markers) {
    ASSERT_NE(marker(name), nullptr) << name;
    EXPECT_FALSE(marker(name)->isHidden()) << "new return: " << name;
    EXPECT_EQ(marker(name)->toolTip(), message) << name;
  }
  fillComplete();
  for (const auto& [name, message] : markers) EXPECT_TRUE(marker(name)->isHidden()) << "complete: " << name;

  type("federalBusNoRC", "01");
  EXPECT_FALSE(marker("errBusinessNo")->isHidden());
  EXPECT_EQ(marker("errBusinessNo")->toolTip(), m::idErrorFedBusNoExt.english);
  type("federalBusNoMain", "123456789");
  type("fromTo", "20250101");
  EXPECT_EQ(marker("errBusinessNo")->toolTip(), m::idErrorFedBusNo.english);
  EXPECT_FALSE(marker("errFiscalYear")->isHidden());
  // A failing value is kept as entered.
  EXPECT_EQ(value("FedCorpNumber"), "123456789");
}

}  // namespace
}  // namespace orvanta::testing
