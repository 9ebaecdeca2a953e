// Every getter reads the return's system values again and every setter
// writes them straight back, so the tab never shows a stale copy. The keys
// are the options library's constants, whose texts are what the forms read.
#include "identification/t2_id_controller.h"

#include "authorization/online_mail_authorization.h"
#include "common/execution_state.h"
#include "common/tax_message_box.h"
#include "identification/fiscal_dates.h"
#include "identification/identification_checks.h"
#include "kelsira/company_type_mapping.h"
#include "kelsira/identification_keys.h"
#include "kelsira/kelsira.h"
#include "kelsira/option_keys.h"
#include "kelsira/province_code_mapping.h"

namespace orvanta {
namespace {

namespace keys = kelsira::keys;
using kelsira::ProvinceCodeMapping;
using Column = IdentificationItemLists::Column;

/// Tells the forms whether the identification is complete ("0") or not ("1").
constexpr std::string_view kIdErrorsKey = "T2IDErrors";
/// The language the pages are drawn and printed in: "0" English, "1" French.
constexpr std::string_view kPageLanguage = "Language";
constexpr int kQuebecCode = 13;
constexpr const char* kCanada = "Canada";

QString qKey(std::string_view key) { return QString::fromUtf8(key.data(), static_cast<int>(key.size())); }
QString flagText(bool on) { return on ? "1" : "0"; }

/// A province name in any language, in the interface language.
QString languageProvinceName(const QString& name) {
  const QString neutral = ProvinceCodeMapping::getNeutralProvinceName(name);
  return kelsira::Kelsira::isEnglish() ? ProvinceCodeMapping::getEngProvNameFromFrProvName(neutral)
                                       : ProvinceCodeMapping::getFrProvNameFromEngProvName(neutral);
}

/// The neutral name an item of a province list stands for; "" for the
/// "none" row (code 0) of the provinces-and-states list.
QString neutralProvinceOf(const morvane::ComboItem& item) {
  if (item.col1() == "0") return {};
  return ProvinceCodeMapping::getNeutralProvinceName(QString::fromStdString(item.col3()));
}

bool sameItem(const std::optional<morvane::ComboItem>& current, const morvane::ComboItem& item) {
  return current.has_value() && current->values == item.values;
}

std::optional<morvane::ComboItem> firstItemOf(const IdentificationItemLists::Items& items) {
  if (items.empty()) return std::nullopt;
  return items.front();
}

}  // namespace

T2IDController::T2IDController(IdentificationItemLists lists, QObject* parent)
    : QObject(parent),
      lists_(std::move(lists)),
      provinceSelectedItem_(firstItemOf(lists_.provinceAndStatesItems())),
      provinceOfRetSelectedItem_(firstItemOf(lists_.provinceItems())),
      corpTypeRetSelectedItem_(firstItemOf(lists_.companyTypeItems())) {}

T2IDController::~T2IDController() = default;

// --- Document ------------------------------------------------------------------

void T2IDController::setTaxDocument(morvane::Document* document, IdentificationValues::Recalculation recalculate) {
  mailAuthorization_.reset();
  values_.reset();
  document_ = document;
  if (document == nullptr) return;
  values_ = std::make_unique<IdentificationValues>(*document, std::move(recalculate));
  mailAuthorization_ = std::make_unique<OnlineMailAuthorization>(*values_);
  IdentificationValues::Edit edit(*values_, IdentificationValues::Edit::Origin::load);
  // The stored jurisdiction already chose the return's forms: selecting it
  // again while the tab loads neither reloads them nor shows its message.
  loadingDocument_ = true;
  selectFromDocument();
  validateAll();
  initialize();
  loadingDocument_ = false;
}

QString T2IDController::text(std::string_view key) const { return values_ ? values_->systemText(qKey(key)) : QString(); }

void T2IDController::raise(std::string_view key, const QString& value) {
  if (values_) values_->setSystemValueAndRaise(qKey(key), value);
}

void T2IDController::set(std::string_view key, const QString& value) {
  if (values_) values_->setSystemValue(qKey(key), value);
}

void T2IDController::selectFromDocument() {
  using Lists = IdentificationItemLists;
  setCorpTypeRetSelectedItem(Lists::itemFrom(lists_.companyTypeItems(), Column::col2, companyType()));
  setProvinceSelectedItem(Lists::itemFrom(lists_.provinceAndStatesItems(), Column::col3, provinceAddress()));
  setProvinceOfRetSelectedItem(Lists::itemFrom(lists_.provinceItems(), Column::col3, provinceOfReturn()));
  QString code = country();
  if (code.isEmpty()) {
    if (const auto* canada = Lists::itemFrom(lists_.countryItems(), Column::col3, kCanada)) {
      code = QString::fromStdString(canada->col2());
      set(keys::T2CountryCode, code);
    }
  }
  if (const auto* item = Lists::itemFrom(lists_.countryItems(), Column::col2, code)) {
    setCountrySelectedItem(QString::fromStdString(item->col3()));
  }
}

void T2IDController::initialize() {
  setFromFiscal(fromFiscal());
  setFromTo(fromTo());
  setFederalBusNoMain(text(keys::T2FedCorpNumber));
  const QString suffix = text(keys::T2RCAccountNumber);
  setFederalBusNoRC(suffix.isEmpty() ? federalBusNoRC_ : suffix);
  setProvinceAddress(text(keys::T2ProvRes));
  enableDisablePostalORZipCode(country());
  validateName();
  validateCity();
  validateAddressField();
  validateProvOfAddress();
  validateProvOfRet();
  vaildatePostalCode();
  validateFinancialYr();
  validateBusNo();
  // The type chosen when the tab was made is not written again for a
  // return that holds the same type, so its flag is computed here too.
  IdentificationFlags flags = flags_;
  flags.isCorpTypeVaild = kelsira::CompanyTypeMapping::companyTypeCodeFromCoType(companyType()) > 0;
  setFlags(flags);
  if (mailAuthorization_) mailAuthorization_->validateEMail();
  validateAll();
  // Reading the language stores its default; doing it here keeps that write
  // part of the load rather than a change of the user's.
  isLangOfRetEnglish();
}

// --- Plain values --------------------------------------------------------------

QString T2IDController::corpName() const { return text(keys::T2CompanyName); }
void T2IDController::setCorpName(const QString& name) {
  raise(keys::T2CompanyName, name.isNull() ? QString("") : name);
  validateName();
  validateAll();
}

QString T2IDController::addressLine1() const { return text(keys::T2CoAddress1); }
void T2IDController::setAddressLine1(const QString& value) {
  raise(keys::T2CoAddress1, value);
  validateAddressField();
  validateAll();
}

QString T2IDController::addressLine2() const { return text(keys::T2CorpAddressLine2); }
void T2IDController::setAddressLine2(const QString& value) { raise(keys::T2CorpAddressLine2, value); }

QString T2IDController::city() const { return text(keys::T2CoCity); }
void T2IDController::setCity(const QString& value) {
  raise(keys::T2CoCity, value);
  validateCity();
  validateAll();
}

QString T2IDController::phone() const { return text(keys::T2CorpPhoneNumber); }
void T2IDController::setPhone(const QString& value) { raise(keys::T2CorpPhoneNumber, value); }
QString T2IDController::fax() const { return text(keys::T2CorpFaxNumber); }
void T2IDController::setFax(const QString& value) { raise(keys::T2CorpFaxNumber, value); }

// --- Postal code and zip code ----------------------------------------------------

QString T2IDController::postalCode() const { return text(keys::T2CorpPostalCode); }
void T2IDController::setPostalCode(const QString& value) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  raise(keys::T2CorpPostalCode, value);
  // The code the forms print: the Canadian postal code, else the zip code.
  raise(keys::T2PCode, value.isEmpty() ? zipCode() : value);
  vaildatePostalCode();
  validateAll();
}

QString T2IDController::zipCode() const { return text(keys::T2CorpZipCode); }
void T2IDController::setZipCode(const QString& value) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  if (postalCode().isEmpty()) {
    raise(keys::T2CorpPostalCode, value);
    raise(keys::T2PCode, value);
    raise(keys::T2CorpZipCode, value);
  }
  vaildatePostalCode();
  validateAll();
}

// --- Province, jurisdiction, type and country --------------------------------------

QString T2IDController::provinceAddress() const { return languageProvinceName(text(keys::T2ProvRes)); }
void T2IDController::setProvinceAddress(const QString& neutralName) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  if (!neutralName.isEmpty()) {
    const QString code = ProvinceCodeMapping::getProvinceCode(neutralName);
    set(keys::T2CorpProvince, code);
    set(keys::T2ProvRes, ProvinceCodeMapping::getNeutralProvinceName(ProvinceCodeMapping::getProvinceFullName(neutralName)));
    set(keys::T2Prov, code);
    set(keys::T2POProv, code);
  } else {
    set(keys::T2ProvRes, "");
    set(keys::T2Prov, "0");
    set(keys::T2POProv, "0");
    raise(keys::T2CorpProvince, "0");
  }
  validateProvOfAddress();
  validateAll();
}

void T2IDController::setProvinceSelectedItem(const morvane::ComboItem* item) {
  if (item == nullptr) {
    provinceSelectedItem_.reset();
    return;
  }
  if (sameItem(provinceSelectedItem_, *item)) return;
  provinceSelectedItem_ = *item;
  setProvinceAddress(neutralProvinceOf(*item));
}

QString T2IDController::provinceOfReturn() const { return languageProvinceName(text(keys::T2ProvinceText)); }
void T2IDController::setProvinceOfReturn(const QString& neutralName) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  if (!neutralName.isEmpty()) {
    const int code = ProvinceCodeMapping::getOurProvCodeFromProvName(neutralName);
    const QString fullName =
        ProvinceCodeMapping::getNeutralProvinceName(ProvinceCodeMapping::getProvinceFullName(neutralName));
    raise(keys::T2Province, QString::number(code));
    raise(keys::T2PROVINCE, fullName.toUpper());
    raise(keys::T2ProvinceText, fullName);
    raise(keys::T2POProvince, ProvinceCodeMapping::getProvinceCode(neutralName));
    if (!loadingDocument_ && !ExecutionState::isCreatingNewHostFromFile()) emit jurisdictionChosen(fullName);
    if (!loadingDocument_ && code == kQuebecCode) TaxMessageBox::showMessage("QuebecAsProvinceOfReturnMess");
    emit provincialNumbersVisibilityChanged();
  } else {
    raise(keys::T2Province, "0");
    raise(keys::T2PROVINCE, "");
    raise(keys::T2ProvinceText, "");
  }
  validateProvOfRet();
  validateProvincialBusNo();
  validateAll();
}

void T2IDController::setProvinceOfRetSelectedItem(const morvane::ComboItem* item) {
  if (item == nullptr) {
    provinceOfRetSelectedItem_.reset();
    return;
  }
  if (sameItem(provinceOfRetSelectedItem_, *item)) return;
  provinceOfRetSelectedItem_ = *item;
  setProvinceOfReturn(neutralProvinceOf(*item));
}

bool T2IDController::hideAlbertaNumber() const {
  const QString code = languageProvinceName(text(keys::T2Province));
  return code != "8" && code != "12";
}

bool T2IDController::hideOntarioNumber() const {
  const QString code = languageProvinceName(text(keys::T2Province));
  return code != "5" && code != "12";
}

QString T2IDController::companyType() const { return text(keys::T2CorpType); }
void T2IDController::setCompanyType(const QString& neutralType) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  const int code = kelsira::CompanyTypeMapping::companyTypeCodeFromCoType(neutralType);
  raise(keys::T2CorpType, neutralType);
  raise(keys::T2CompanyType, QString::number(code));
  IdentificationFlags flags = flags_;
  flags.isCorpTypeVaild = code > 0;
  setFlags(flags);
  validateAll();
}

void T2IDController::setCorpTypeRetSelectedItem(const morvane::ComboItem* item) {
  if (item == nullptr) {
    corpTypeRetSelectedItem_.reset();
    return;
  }
  if (sameItem(corpTypeRetSelectedItem_, *item)) return;
  corpTypeRetSelectedItem_ = *item;
  setCompanyType(kelsira::CompanyTypeMapping::companyTypeNeutralValue(QString::fromStdString(item->col2())));
}

QString T2IDController::country() const { return text(keys::T2CountryCode); }
void T2IDController::setCountry(const QString& code) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  raise(keys::T2CountryCode, code);
  enableDisablePostalORZipCode(code);
  vaildatePostalCode();
  validateAll();
}

void T2IDController::setCountrySelectedItem(const std::optional<QString>& countryName) {
  if (countryName == countrySelectedItem_) return;
  countrySelectedItem_ = countryName;
  if (!countryName.has_value()) return;
  using Lists = IdentificationItemLists;
  std::optional<IdentificationValues::Edit> edit;
  if (values_) edit.emplace(*values_);
  if (const auto* item = Lists::itemFrom(lists_.countryItems(), Column::col3, *countryName)) {
    setCountry(QString::fromStdString(item->col2()));
  }
  if (const auto* item = Lists::itemFrom(lists_.countryItemsT1135(), Column::col2, *countryName)) {
    raise(keys::T2CountryCode_T1135, QString::fromStdString(item->col1()));
  }
}

void T2IDController::enableDisablePostalORZipCode(const QString& countryCode) {
  postalCodeEnabled_ = countryCode == "CA";
  if (postalCodeEnabled_) {
    setZipCode("");
  } else {
    setPostalCode("");
  }
  emit postalFieldsChanged();
}

// --- Business numbers ------------------------------------------------------------

QString T2IDController::federalBusNoMain() const { return text(keys::T2FedCorpNumber); }
void T2IDController::setFederalBusNoMain(const QString& number) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  raise(keys::T2FedCorpNumber, number);
  raise(keys::T2BN, number);
  validateBusNo();
  // Also after the number was cleared: "T2IDErrors" must not keep a stale "0".
  validateAll();
}

QString T2IDController::federalBusNoRC() const { return text(keys::T2RCAccountNumber); }
void T2IDController::setFederalBusNoRC(const QString& suffix) {
  raise(keys::T2RCAccountNumber, suffix);
  validateBusNoExt();
  validateAll();
}

QString T2IDController::albertaCAN() const { return text(keys::T2AlbertaCAN); }
void T2IDController::setAlbertaCAN(const QString& number) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  raise(keys::T2AlbertaCAN, number);
  if (!number.isEmpty()) raise(keys::T2ProvAccountNo, number);
  validateProvincialBusNo();
  validateAll();
}

QString T2IDController::ontarioCTN() const { return text(keys::T2OntarioCTNNumber); }
void T2IDController::setOntarioCTN(const QString& number) {
  raise(keys::T2OntarioCTNNumber, number);
  validateProvincialBusNo();
  validateAll();
}

QString T2IDController::quebecNEQ() const { return text(keys::T2QuebecNEQ); }
void T2IDController::setQuebecNEQ(const QString& number) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  raise(keys::T2QuebecNEQ, number);
  if (!number.isEmpty()) raise(keys::T2ProvAccountNo, number);
  validateProvincialBusNo();
}

// --- Fiscal period ---------------------------------------------------------------

QString T2IDController::fromFiscal() const {
  return FiscalDates::fieldText(values_ ? values_->systemNumber(qKey(keys::T2FYStart)) : 0.0, text(keys::T2FYStartTime));
}

void T2IDController::setFromFiscal(const QString& fieldText) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  fromDoubleDate_ = 0.0;
  const QString display = FiscalDates::displayText(fieldText);
  if (fieldText.size() >= 8 && FiscalDates::validateDate(display)) {
    fromDoubleDate_ = FiscalDates::acceptedValue(display, kelsira::Kelsira::yor(), isItTaxPlanner());
  }
  if (fromDoubleDate_ != 0.0) {
    raise(keys::T2FYStart, QString::asprintf("%.3f", fromDoubleDate_));
    raise(keys::T2FY, QString::asprintf("%.0f", fromDoubleDate_));
    setFiscalYrVals();
    raise(keys::T2FYStartTime, FiscalDates::timeOf(display));
  } else {
    raise(keys::T2FYStart, "0.0");
    emit fromFiscalChanged();
  }
  validateFinancialYr();
  validateAll();
}

QString T2IDController::fromTo() const {
  return FiscalDates::fieldText(values_ ? values_->systemNumber(qKey(keys::T2FYEnd)) : 0.0, text(keys::T2FYEndTime));
}

void T2IDController::setFromTo(const QString& fieldText) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  toDoubleDate_ = 0.0;
  const QString display = FiscalDates::displayText(fieldText);
  if (fieldText.size() < 8) {
    raise(keys::T2FYEnd, "0.0");
  } else if (FiscalDates::validateDate(display)) {
    toDoubleDate_ = FiscalDates::acceptedValue(display, kelsira::Kelsira::yor(), isItTaxPlanner());
    if (toDoubleDate_ == 0.0) {
      raise(keys::T2FYEnd, "0.0");
    } else {
      const QString date = display.left(10);
      raise(keys::T2FYEnd, QString::asprintf("%.3f", toDoubleDate_));
      raise(keys::T2fFYEnd, QString(date).replace('/', ' '));
      raise(keys::T2DOB, date);
      setFiscalYrVals();
      raise(keys::T2FYEndTime, FiscalDates::timeOf(display));
    }
  }
  if (toDoubleDate_ == 0.0) emit fromToChanged();
  validateFinancialYr();
  validateAll();
}

void T2IDController::setFiscalYrVals() {
  raise(keys::T2DaysinFY, QString::number(FiscalDates::daysInPeriod(fromDoubleDate_, toDoubleDate_)));
  raise(keys::T2bFYisLeap, flagText(FiscalDates::holdsTestedLeapDay(fromDoubleDate_, toDoubleDate_)));
  raise(keys::T2FiscalYear, QString::number(static_cast<int>(toDoubleDate_)));
}

// --- Language, flags and e-mail -------------------------------------------------------

bool T2IDController::isLangOfRetEnglish() {
  if (text(keys::T2LanguageOfReturn).isEmpty()) raise(keys::T2LanguageOfReturn, "0");
  const bool english = text(keys::T2LanguageOfReturn) == "0";
  // The pages show and print the layout of the system value "Language"; a
  // return kept without it (or with another one) takes the return's language.
  const QString pageLanguage = english ? "0" : "1";
  if (text(kPageLanguage) != pageLanguage) raise(kPageLanguage, pageLanguage);
  return english;
}
void T2IDController::setIsLangOfRetEnglish(bool english) {
  if (!values_) return;
  IdentificationValues::Edit edit(*values_);
  raise(keys::T2LanguageOfReturn, english ? "0" : "1");
  raise(kPageLanguage, english ? "0" : "1");
}

bool T2IDController::isCorpNameChanged() const { return text(keys::T2bCorpNameChanged) == "1"; }
void T2IDController::setIsCorpNameChanged(bool changed) { raise(keys::T2bCorpNameChanged, flagText(changed)); }
bool T2IDController::isCorpAmended() const { return text(keys::T2bAmendedCorp) == "1"; }
void T2IDController::setIsCorpAmended(bool amended) { raise(keys::T2bAmendedCorp, flagText(amended)); }
bool T2IDController::isItTaxPlanner() const { return text(keys::T2bPlanningVer) == "1"; }
void T2IDController::setIsItTaxPlanner(bool planner) { raise(keys::T2bPlanningVer, flagText(planner)); }

QString T2IDController::email() const { return mailAuthorization_ ? mailAuthorization_->email() : QString(); }
void T2IDController::setEmail(const QString& value) {
  if (!mailAuthorization_) return;
  IdentificationValues::Edit edit(*values_);
  mailAuthorization_->setEmail(value);
}

void T2IDController::setIsEmailAuthorized(bool authorized) {
  if (!mailAuthorization_) return;
  IdentificationValues::Edit edit(*values_);
  mailAuthorization_->setIsEmailAuthorized(authorized);
  if (authorized) mailAuthorization_->emailAuthorization();
}

// --- Checks ------------------------------------------------------------------------

void T2IDController::setFlags(const IdentificationFlags& flags) {
  if (flags == flags_) return;
  flags_ = flags;
  emit flagsChanged();
}

int T2IDController::jurisdictionCode() const {
  return ProvinceCodeMapping::getOurProvCodeFromProvName(text(keys::T2ProvinceText));
}

void T2IDController::validateName() {
  IdentificationFlags flags = flags_;
  flags.isNameValid = IdentificationChecks::isPresent(corpName());
  setFlags(flags);
}

void T2IDController::validateAddressField() {
  IdentificationFlags flags = flags_;
  flags.isAddressValid = IdentificationChecks::isPresent(addressLine1());
  setFlags(flags);
}

void T2IDController::validateCity() {
  IdentificationFlags flags = flags_;
  flags.isCityValid = IdentificationChecks::isPresent(city());
  setFlags(flags);
}

void T2IDController::validateProvOfAddress() {
  IdentificationFlags flags = flags_;
  flags.isProvOfAddressValid = IdentificationChecks::namesProvince(provinceAddress());
  setFlags(flags);
}

void T2IDController::validateProvOfRet() {
  IdentificationFlags flags = flags_;
  flags.isProvOfRetValid = IdentificationChecks::namesProvince(text(keys::T2ProvinceText));
  setFlags(flags);
}

void T2IDController::vaildatePostalCode() {
  IdentificationFlags flags = flags_;
  if (postalCodeEnabled_) {
    flags.isPostalCodeVaild = IdentificationChecks::isPresent(postalCode());
    flags.isZipCodeVaild = true;
  } else {
    flags.isZipCodeVaild = IdentificationChecks::zipCodeValid(country(), zipCode());
    flags.isPostalCodeVaild = true;
  }
  setFlags(flags);
}

void T2IDController::validateFinancialYr() {
  IdentificationFlags flags = flags_;
  flags.isFinancialYearValid = IdentificationChecks::fiscalYearValid(fromDoubleDate_, toDoubleDate_);
  setFlags(flags);
}

void T2IDController::validateBusNo() {
  IdentificationFlags flags = flags_;
  flags.isFedBusNoValid = IdentificationChecks::businessNumberValid(federalBusNoMain());
  setFlags(flags);
  validateProvincialBusNo();
}

void T2IDController::validateBusNoExt() {
  IdentificationFlags flags = flags_;
  flags.isFedBusNoExtValid = IdentificationChecks::suffixValid(federalBusNoRC());
  setFlags(flags);
}

void T2IDController::validateProvincialBusNo() {
  IdentificationFlags flags = flags_;
  flags.isOntarioBusNoValid = true;
  flags.isQuebecBusNoValid = true;
  flags.isAlbertaBusNoValid = IdentificationChecks::provincialNumbersValid(jurisdictionCode(), albertaCAN());
  flags.isProvBusNoValid = flags.isAlbertaBusNoValid;
  setFlags(flags);
}

void T2IDController::validateAll() { raise(kIdErrorsKey, flags_.allValid() ? "0" : "1"); }

}  // namespace orvanta
