// The corporation's identification of one return: every value is read from
// and written to the return's system values, each edit runs its checks and
// tells the forms through "T2IDErrors" whether the identification is complete.
#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

#include "identification/identification_flags.h"
#include "identification/identification_item_lists.h"
#include "identification/identification_values.h"

namespace morvane {
class Document;
}

namespace orvanta {

class OnlineMailAuthorization;

class T2IDController : public QObject {
  Q_OBJECT

 public:
  explicit T2IDController(IdentificationItemLists lists = IdentificationItemLists(), QObject* parent = nullptr);
  ~T2IDController() override;

  /// Gives the return; its values are normalized and all checks run.
  /// `recalculate` runs the full calculation and page functions after edits.
  void setTaxDocument(morvane::Document* document, IdentificationValues::Recalculation recalculate);
  bool hasDocument() const { return values_ != nullptr; }
  const IdentificationItemLists& lists() const { return lists_; }

  QString corpName() const;
  void setCorpName(const QString& name);
  QString addressLine1() const;
  void setAddressLine1(const QString& text);
  QString addressLine2() const;
  void setAddressLine2(const QString& text);
  QString city() const;
  void setCity(const QString& text);
  QString postalCode() const;
  void setPostalCode(const QString& text);
  QString zipCode() const;
  void setZipCode(const QString& text);
  QString phone() const;
  void setPhone(const QString& text);
  QString fax() const;
  void setFax(const QString& text);

  /// Province or state of the address, in the interface language.
  QString provinceAddress() const;
  void setProvinceAddress(const QString& neutralName);
  /// Jurisdiction of the return, in the interface language.
  QString provinceOfReturn() const;
  void setProvinceOfReturn(const QString& neutralName);
  QString companyType() const;
  void setCompanyType(const QString& neutralType);
  /// The two-letter country code ("CountryCode").
  QString country() const;
  void setCountry(const QString& code);

  const std::optional<morvane::ComboItem>& provinceSelectedItem() const { return provinceSelectedItem_; }
  void setProvinceSelectedItem(const morvane::ComboItem* item);
  const std::optional<morvane::ComboItem>& provinceOfRetSelectedItem() const { return provinceOfRetSelectedItem_; }
  void setProvinceOfRetSelectedItem(const morvane::ComboItem* item);
  const std::optional<morvane::ComboItem>& corpTypeRetSelectedItem() const { return corpTypeRetSelectedItem_; }
  void setCorpTypeRetSelectedItem(const morvane::ComboItem* item);
  const std::optional<QString>& countrySelectedItem() const { return countrySelectedItem_; }
  void setCountrySelectedItem(const std::optional<QString>& countryName);
  /// The Canadian postal code is entered; otherwise the zip code is.
  bool isPostalCodeEnabled() const { return postalCodeEnabled_; }

  QString federalBusNoMain() const;
  void setFederalBusNoMain(const QString& number);
  QString federalBusNoRC() const;
  void setFederalBusNoRC(const QString& suffix);
  QString albertaCAN() const;
  void setAlbertaCAN(const QString& number);
  QString ontarioCTN() const;
  void setOntarioCTN(const QString& number);
  QString quebecNEQ() const;
  void setQuebecNEQ(const QString& number);
  bool hideAlbertaNumber() const;
  bool hideOntarioNumber() const;

  /// The fiscal period's dates as the fields show them ("20251231", with
  /// "HHMM" appended when a time is kept).
  QString fromFiscal() const;
  void setFromFiscal(const QString& text);
  QString fromTo() const;
  void setFromTo(const QString& text);
  double fromDoubleDate() const { return fromDoubleDate_; }
  double toDoubleDate() const { return toDoubleDate_; }

  bool isLangOfRetEnglish();
  void setIsLangOfRetEnglish(bool english);
  bool isCorpNameChanged() const;
  void setIsCorpNameChanged(bool changed);
  bool isCorpAmended() const;
  void setIsCorpAmended(bool amended);
  bool isItTaxPlanner() const;
  void setIsItTaxPlanner(bool planner);

  QString email() const;
  void setEmail(const QString& text);
  /// Turning the authorization on asks the user to agree to the online-mail terms.
  void setIsEmailAuthorized(bool authorized);
  /// The online-mail authorization of the e-mail address; nullptr without a return.
  OnlineMailAuthorization* mailAuthorization() const { return mailAuthorization_.get(); }

  const IdentificationFlags& flags() const { return flags_; }

 signals:
  /// The user chose a jurisdiction while no return file is loading: the
  /// workspace reloads the return's forms for it.
  void jurisdictionChosen(const QString& neutralName);
  /// A check changed its flag.
  void flagsChanged();
  /// A refused date left the field to show the stored value again.
  void fromFiscalChanged();
  void fromToChanged();
  void provincialNumbersVisibilityChanged();
  /// The country switched between the postal-code and zip-code fields.
  void postalFieldsChanged();

 private:
  QString text(std::string_view key) const;
  void raise(std::string_view key, const QString& value);
  void set(std::string_view key, const QString& value);
  void setFlags(const IdentificationFlags& flags);
  void selectFromDocument();
  void initialize();
  void enableDisablePostalORZipCode(const QString& countryCode);
  void setFiscalYrVals();
  int jurisdictionCode() const;

  void validateName();
  void validateAddressField();
  void validateCity();
  void validateProvOfAddress();
  void validateProvOfRet();
  void vaildatePostalCode();
  void validateFinancialYr();
  void validateBusNo();
  void validateBusNoExt();
  void validateProvincialBusNo();
  void validateAll();

  IdentificationItemLists lists_;
  morvane::Document* document_ = nullptr;
  std::unique_ptr<IdentificationValues> values_;
  std::unique_ptr<OnlineMailAuthorization> mailAuthorization_;
  std::optional<morvane::ComboItem> provinceSelectedItem_;
  std::optional<morvane::ComboItem> provinceOfRetSelectedItem_;
  std::optional<morvane::ComboItem> corpTypeRetSelectedItem_;
  std::optional<QString> countrySelectedItem_;
  QString federalBusNoRC_ = "0001";
  double fromDoubleDate_ = 0.0;
  double toDoubleDate_ = 0.0;
  bool postalCodeEnabled_ = true;
  bool loadingDocument_ = false;
  IdentificationFlags flags_;
};

}  // namespace orvanta
