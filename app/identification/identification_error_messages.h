// The fixed messages shown beside identification fields that fail their
// check; the tab shows them in English whatever the interface language.
#pragma once

namespace orvanta::identification_messages {

inline constexpr const char* idErrorCorpName = "Corporation name is either invalid or missing.";
inline constexpr const char* idErrorAddress = "Address Line 1 is either invalid or missing.";
inline constexpr const char* idErrorCity = "City name is either invalid or missing.";
inline constexpr const char* idErrorCorpType = "Corporation Type selected is either invalid or missing.";
inline constexpr const char* idErrorFedBusNo = "Federal Bussiness number is either invlaid or missing.";
inline constexpr const char* idErrorFedBusNoExt = "Federal Bussiness number Extention is either invlaid or missing.";
inline constexpr const char* idErrorFiscalYear = "Fiscal year is either invalid or some date is missing.";
inline constexpr const char* idErrorPostalCode = "Postal code either invlaid or missing.";
inline constexpr const char* idErrorProvOfAddress = "Selected Province of address is invalid or missing.";
inline constexpr const char* idErrorProvOfRet = "Selected Province of return is invalid or missing.";
inline constexpr const char* idErrorOntarioBusNo = "Ontario Corporation number(MGS) is missing.";
inline constexpr const char* idErrorAlbertaBusNo = "Alberta Corporation number is missing.";
inline constexpr const char* idErrorQuebecBusNo = "Quebec Corporation number is missing.";

}  // namespace orvanta::identification_messages
