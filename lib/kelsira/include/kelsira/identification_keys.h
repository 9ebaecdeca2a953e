// Key constants of the corporation's identification whose texts equal the
// system-value keys that the forms read.
#pragma once

#include <string_view>

namespace kelsira::keys {

inline constexpr std::string_view T2CoAddress1 = "CoAddress1";
inline constexpr std::string_view T2CorpAddressLine2 = "CoAddressLine";
inline constexpr std::string_view T2CoCity = "CoCity";
inline constexpr std::string_view T2CorpPostalCode = "CorpPostalCode";
inline constexpr std::string_view T2PCode = "PCode";
inline constexpr std::string_view T2CorpZipCode = "CorpZipCode";
inline constexpr std::string_view T2CorpProvince = "CorpProvince";
inline constexpr std::string_view T2ProvRes = "ProvRes";
inline constexpr std::string_view T2Prov = "Prov";
inline constexpr std::string_view T2POProv = "POProv";
inline constexpr std::string_view T2CountryCode = "CountryCode";
inline constexpr std::string_view T2CountryCode_T1135 = "CountryCode_T1135";
inline constexpr std::string_view T2CorpPhoneNumber = "CorpPhoneNumber";
inline constexpr std::string_view T2CorpFaxNumber = "CorpFaxNumber";
inline constexpr std::string_view T2IDCorpEmail = "CorpEmail";
inline constexpr std::string_view T2Province = "Province";
inline constexpr std::string_view T2PROVINCE = "PROVINCE";
inline constexpr std::string_view T2ProvinceText = "ProvinceText";
inline constexpr std::string_view T2POProvince = "POProvince";
inline constexpr std::string_view T2CorpType = "CorpType";
inline constexpr std::string_view T2CompanyType = "CompanyType";
inline constexpr std::string_view T2bCorpNameChanged = "bCorpNameChanged";
inline constexpr std::string_view T2bAmendedCorp = "bAmendedCorp";
inline constexpr std::string_view T2bPlanningVer = "bPlanningVer";
inline constexpr std::string_view T2FedCorpNumber = "FedCorpNumber";
inline constexpr std::string_view T2BN = "BN";
inline constexpr std::string_view T2RCAccountNumber = "RCAccountNumber";
inline constexpr std::string_view T2AlbertaCAN = "AlbertaCAN";
inline constexpr std::string_view T2ProvAccountNo = "ProvAccountNo";
inline constexpr std::string_view T2OntarioCTNNumber = "OntarioCTNNumber";
inline constexpr std::string_view T2QuebecNEQ = "QuebecNEQ";
inline constexpr std::string_view T2FYStart = "FYStart";
inline constexpr std::string_view T2FY = "FY";
inline constexpr std::string_view T2FYStartTime = "FYStartTime";
inline constexpr std::string_view T2FYEnd = "FYEnd";
inline constexpr std::string_view T2fFYEnd = "fFYEnd";
inline constexpr std::string_view T2DOB = "DOB";
inline constexpr std::string_view T2FYEndTime = "FYEndTime";
inline constexpr std::string_view T2DaysinFY = "DaysinFY";
inline constexpr std::string_view T2bFYisLeap = "bFYisLeap";
inline constexpr std::string_view T2FiscalYear = "FiscalYear";
inline constexpr std::string_view T2LanguageOfReturn = "LanguageOfReturn";

}  // namespace kelsira::keys
