// Key constants of the options store whose texts equal the system-value keys
// that the forms read.
#pragma once

#include <string_view>

namespace kelsira::keys {

inline constexpr std::string_view AuthorizedEmailId = "AuthorizedEmailId";
inline constexpr std::string_view EmailAlreadyReported = "EmailAlreadyReported";
inline constexpr std::string_view IsEmailAlreadyReported = "IsEmailAlreadyReported";
inline constexpr std::string_view Email = "Email";
inline constexpr std::string_view IsEmailAuthorized = "IsEmailAuthorized";
inline constexpr std::string_view IsOptimized = "IsOptimized";
inline constexpr std::string_view ProvinceText = "ProvinceText";
inline constexpr std::string_view NonResiProvinceText = "NonResiProvinceText";
inline constexpr std::string_view T2CompanyName = "CompanyName";

}  // namespace kelsira::keys
