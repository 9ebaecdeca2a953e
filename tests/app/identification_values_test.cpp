// The identification tab writes what the forms read: each field's system
// values, the recalculation after an edit, and the normalizing load.
#include <QComboBox>

#include "identification_fixture.h"
#include "kelsira/kelsira.h"
#include "kelsira/preference_options.h"

namespace orvanta::testing {
namespace {

struct FieldCase {
  const char* field;
  QString typed;
  std::vector<std::pair<const char*, QString>> stored;
};

TEST_F(IdentificationTest, TypedFieldsLandUnderTheKeysTheFormsRead) {
  const std::vector<FieldCase> cases = {
      {"corpName", "Maple Ltd.", {{"CompanyName", "Maple Ltd."}}},
      {"addressLine1", "1 Main St", {{"CoAddress1", "1 Main St"}}},
      {"addressLine2", "Suite 4", {{"CoAddressLine", "Suite 4"}}},  // key differs from the field's name
      {"city", "Ottawa", {{"CoCity", "Ottawa"}}},
      {"postalCode", "K1A 0B1", {{"CorpPostalCode", "K1A 0B1"}, {"PCode", "K1A 0B1"}}},
      {"phone", "613-555-0100", {{"CorpPhoneNumber", "613-555-0100"}}},
      {"fax", "613-555-0101", {{"CorpFaxNumber", "613-555-0101"}}},
      {"email", " info@maple.ca ", {{"CorpEmail", "info@maple.ca"}}},
      {"federalBusNoMain", "123456782", {{"FedCorpNumber", "123456782"}, {"BN", "123456782"}}},
      {"federalBusNoRC", "0002", {{"RCAccountNumber", "0002"}}},
      {"ontarioCTN", "1234567", {{"OntarioCTNNumber", "1234567"}}},
      // Whichever provincial number was entered last is the account number.
      {"albertaCAN", "2012345678", {{"AlbertaCAN", "2012345678"}, {"ProvAccountNo", "2012345678"}}},
      {"quebecNEQ", "1143456789", {{"QuebecNEQ", "1143456789"}, {"ProvAccountNo", "1143456789"}}},
  };
  for (const FieldCase& c : cases) {
    type(c.field, c.typed);
    for (const auto& [key, expected] : c.stored) EXPECT_EQ(value(key), expected) << c.field << " -> " << key;
  }
}

TEST_F(IdentificationTest, ChoicesAndFlagsWriteTheirCodes) {
  id->setCorpTypeRetSelectedItem(item(id->lists().companyTypeItems(), "Other Private"));
  id->setProvinceSelectedItem(item(id->lists().provinceAndStatesItems(), "British Columbia"));
  chooseJurisdiction("Alberta");
  id->setIsCorpNameChanged(true);
  id->setIsCorpAmended(true);
  id->setIsItTaxPlanner(false);
  id->setIsLangOfRetEnglish(false);
  const std::vector<std::pair<const char*, QString>> expected = {
      {"CorpType", "Other Private"}, {"CompanyType", "2"},       {"CorpProvince", "BC"},
      {"ProvRes", "British Columbia"}, {"Prov", "BC"},           {"POProv", "BC"},
      {"Province", "8"},             {"PROVINCE", "ALBERTA"},    {"ProvinceText", "Alberta"},
      {"POProvince", "AB"},          {"bCorpNameChanged", "1"},  {"bAmendedCorp", "1"},
      {"bPlanningVer", "0"},         {"LanguageOfReturn", "1"},
  };
  for (const auto& [key, stored] : expected) EXPECT_EQ(value(key), stored) << key;
  EXPECT_FALSE(id->hideAlbertaNumber());
  EXPECT_TRUE(id->hideOntarioNumber());
}

TEST_F(IdentificationTest, ANewReturnIsInCanadaAndTheZipCodeFollowsAForeignCountry) {
  EXPECT_EQ(value("CountryCode"), "CA");
  EXPECT_TRUE(id->isPostalCodeEnabled());
  type("postalCode", "K1A 0B1");
  id->setCountrySelectedItem(QString("USA"));
  EXPECT_EQ(value("CountryCode"), "US");
  EXPECT_FALSE(value("CountryCode_T1135").isEmpty());
  EXPECT_FALSE(id->isPostalCodeEnabled());
  EXPECT_EQ(value("CorpPostalCode"), "");
  type("zipCode", "90210");
  EXPECT_EQ(value("CorpZipCode"), "90210");
  EXPECT_EQ(value("PCode"), "90210");
}

TEST_F(IdentificationTest, ChoosingAJurisdictionReloadsTheFormsAndQuebecIsAnnounced) {
  int reloads = 0;
  QObject::connect(workspace, &TaxReturnViewController::jurisdictionChanged, [&] { ++reloads; });
  chooseJurisdiction("Quebec");
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(value("Province"), "13");
  EXPECT_EQ(value("ProvinceText"), "Quebec");
  ASSERT_EQ(messages->shown.size(), 1u);
  EXPECT_EQ(messages->shown.back().text, TaxMessageBox::textForMessageID("QuebecAsProvinceOfReturnMess"));
}

TEST_F(IdentificationTest, AnEditIsCalculatedIntoTheForms) {
  auto nameOnJacket = [&]() -> std::string {
    const morvane::PageInstance* page = document->findPage("T2_1");
    const morvane::Cell* cell = page ? page->cell("seeCalc453", 0) : nullptr;
    return cell ? cell->value.asText() : "(none)";
  };
  ASSERT_NE(document->findPage("T2_1"), nullptr);
  type("corpName", "Maple Leaf Holdings Ltd.");
  EXPECT_EQ(nameOnJacket(), "Maple Leaf Holdings Ltd.");
}

TEST_F(IdentificationTest, AnEditMarksTheReturnChangedAndLoadingTheTabDoesNot) {
  morvane::ReturnDocuments& returns = documents->collection();
  returns.setDirty(*document, false);
  workspace->loadIdentification(document);
  EXPECT_FALSE(returns.isDocumentDirty(*document));
  type("city", "Ottawa");
  EXPECT_TRUE(returns.isDocumentDirty(*document));
}

TEST_F(IdentificationTest, EachEditRecalculatesTheReturnOnce) {
  int calculations = 0;
  tab->setTaxDocument(document, [&](bool) { ++calculations; });
  calculations = 0;
  type("postalCode", "K1A 0B1");  // two keys and "T2IDErrors" in one edit
  EXPECT_EQ(calculations, 1);
  type("addressLine2", "Suite 4");
  EXPECT_EQ(calculations, 2);
}

TEST_F(IdentificationTest, EntryFieldsWearTheDataEntryShadeOfThePreferences) {
  const QColor before = kelsira::PreferenceOptions::dataEntryCellBackColor();
  auto* city = tab->findChild<QLineEdit*>("city");
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->palette().color(QPalette::Base), before);
  kelsira::PreferenceOptions::setDataEntryCellBackColor(QColor(250, 240, 200));
  kelsira::Kelsira::saveOptions();
  EXPECT_EQ(city->palette().color(QPalette::Base), QColor(250, 240, 200));
  EXPECT_EQ(tab->findChild<QLineEdit*>("fromFiscal")->palette().color(QPalette::Base), QColor(250, 240, 200));
  kelsira::PreferenceOptions::setDataEntryCellBackColor(before);
  kelsira::Kelsira::saveOptions();
}

TEST_F(IdentificationTest, LoadingTheTabNormalizesWhatTheReturnHolds) {
  fillComplete();
  document->setSystemValue("BN", morvane::Value(std::string("stale")));
  document->setSystemValue("RCAccountNumber", morvane::Value(std::string("")));
  tab->setTaxDocument(document, {});
  EXPECT_EQ(value("BN"), "123456782");
  EXPECT_EQ(value("RCAccountNumber"), "0001");
  // The stored type is the one the tab starts with; it still counts as chosen.
  EXPECT_EQ(errors(), "0");

  document->setSystemValue("FYStart", morvane::Value(std::string("2020.001")));  // before the date window
  tab->setTaxDocument(document, {});
  EXPECT_EQ(value("FYStart"), "0.0");
  EXPECT_EQ(errors(), "1");
}

}  // namespace
}  // namespace orvanta::testing
