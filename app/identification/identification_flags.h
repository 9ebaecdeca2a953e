// One validity flag per identification check; the return can be filed only
// when the twelve flags that take part in the overall result all hold.
#pragma once

namespace orvanta {

struct IdentificationFlags {
  bool isNameValid = false;
  bool isAddressValid = false;
  bool isCityValid = false;
  bool isCorpTypeVaild = false;
  bool isFedBusNoValid = false;
  bool isFedBusNoExtValid = false;
  bool isFinancialYearValid = false;
  bool isPostalCodeVaild = false;
  bool isZipCodeVaild = false;
  bool isProvOfAddressValid = false;
  bool isProvOfRetValid = false;
  bool isOntarioBusNoValid = false;
  bool isAlbertaBusNoValid = false;
  bool isQuebecBusNoValid = false;
  bool isProvBusNoValid = false;

  /// The overall result; the separate Ontario, Alberta and Quebec flags and
  /// the e-mail check do not take part.
  bool allValid() const {
    return isNameValid && isCityValid && isAddressValid && isFinancialYearValid && isProvOfAddressValid &&
           isProvOfRetValid && isPostalCodeVaild && isZipCodeVaild && isFedBusNoValid && isCorpTypeVaild &&
           isProvBusNoValid && isFedBusNoExtValid;
  }
  friend bool operator==(const IdentificationFlags&, const IdentificationFlags&) = default;
};

}  // namespace orvanta
