// The 175 application constants: name, type ("String", "Numeric",
// "Application" or "Script") and default text, or for a script constant the
// selector of its script in ConstantScriptsT22025.
#include "application_constants.h"

#include <string_view>

#include "morvane/script/genhelper.h"

namespace forms::package {
namespace {

struct ConstantRow {
  std::string_view name;
  std::string_view type;
  /// The default text, or for type "Script" the selector of the script.
  std::string_view valueOrScript;
};

constexpr std::string_view kScriptType = "Script";

// In the order the constants are made: by name, case aside, but for
// T2_Rollforward_FLAG right after AFRInd. Defaults are texts, numbers too.
// clang-format off
constexpr ConstantRow kConstants[] = {
    // name                            type           default or script
    {"$86",                            "String",      ""},
    {"ABHProvRate",                    "Numeric",     ""},
    {"AccountNo",                      "String",      ""},
    {"Address",                        "String",      ""},
    {"AFRInd",                         "Application", ""},
    {"T2_Rollforward_FLAG",            "Application", ""},
    {"AlbertaApprovalNo",              "Application", ""},
    {"AlbertaCAN",                     "Application", ""},
    {"albertacertified",               "Numeric",     "1"},
    {"AlbertaWebserviceVersion",       "Application", ""},
    {"ApplicationLanguage",            "Application", ""},
    {"AT1_NETFILE",                    "Application", ""},
    {"AuthorizedEmailId",              "Application", ""},
    {"bAmendedCorp",                   "Application", ""},
    {"bAmendedReturn",                 "Numeric",     ""},
    {"bCorpNameChanged",               "Application", ""},
    {"BCRate",                         "Numeric",     "0.12"},
    {"bDynFormatsExist",               "Numeric",     ""},
    {"bEFileMandatories",              "Numeric",     ""},
    {"bEFileNegatives",                "Numeric",     ""},
    {"bFYisLeap",                      "Application", ""},
    {"bGIFIFileData",                  "Numeric",     ""},
    {"bGIFILongNonFarming",            "Application", ""},
    {"bGIFIShortNonFarming",           "Application", ""},
    {"bModified",                      "Numeric",     ""},
    {"BN",                             "Application", ""},
    {"bNameChanged",                   "Numeric",     ""},
    {"bPlanning",                      "Numeric",     ""},
    {"bPlanningVer",                   "Application", ""},
    {"bProfessional",                  "Application", ""},
    {"bReturnChosen",                  "Numeric",     "1"},
    {"bRSIChosen",                     "Numeric",     ""},
    {"bSRandEDExpenses",               "Application", ""},
    {"City",                           "String",      ""},
    {"CoAddress1",                     "Application", ""},
    {"CoAddress4",                     "String",      ""},
    {"CoAddressLine",                  "Application", ""},
    {"CoCity",                         "Application", ""},
    {"CompanyName",                    "Application", ""},
    {"CompanyType",                    "Application", ""},
    {"CorpEmail",                      "Application", ""},
    {"CorpFaxNumber",                  "Application", ""},
    {"CorpPhoneNumber",                "Application", ""},
    {"CorpPostalCode",                 "Application", ""},
    {"CorpProvince",                   "Application", ""},
    {"CorpProvinceOfReturn",           "Application", ""},
    {"CorpType",                       "Application", ""},
    {"CorpZipCode",                    "Application", ""},
    {"CountryCode",                    "Application", ""},
    {"CountryCode_T1135",              "Application", ""},
    {"CPI2024",                        "Numeric",     "0.024"},
    {"CPI2025",                        "Numeric",     "0.023"},
    {"DateAfterjuly",                  "Script",      "ScrConstDateAfterjuly:"},
    {"DateAfterJune2010",              "Script",      "ScrConstDateAfterJune2010:"},
    {"DateBeforeJuly",                 "Script",      "ScrConstDateBeforeJuly:"},
    {"DateBeforejuly2010",             "Script",      "ScrConstDateBeforejuly2010:"},
    {"DaysinFY",                       "Application", ""},
    {"DaysinYOR",                      "Numeric",     "365"},
    {"DCN",                            "Application", ""},
    {"DisclaimerTxt",                  "String",      ""},
    {"DOB",                            "Application", ""},
    {"DocumentID",                     "Application", ""},
    {"EDIStatus",                      "Numeric",     ""},
    {"FedCorpNumber",                  "Application", ""},
    {"FederalApprovalNo",              "Application", ""},
    {"fFYEnd",                         "Application", ""},
    {"FileName",                       "Application", ""},
    {"FileSize",                       "Numeric",     ""},
    {"FiscalYear",                     "Application", ""},
    {"FormsBuild",                     "Application", ""},
    {"FormsVersion",                   "Application", ""},
    {"FreeMem",                        "Numeric",     ""},
    {"FY",                             "Application", ""},
    {"FYEnd",                          "Application", ""},
    {"FYEndTime",                      "Application", ""},
    {"FYStart",                        "Application", ""},
    {"FYStartTime",                    "Application", ""},
    {"FYStartYYYYMMDD",                "String",      ""},
    {"GSTProvinces",                   "Script",      "ScrConstGSTProvinces:"},
    {"hdrEFileStatus",                 "Application", ""},
    {"hdrLastModified",                "Application", ""},
    {"hdrT1013Status",                 "Application", ""},
    {"HSTProvinces",                   "Script",      "ScrConstHSTProvinces:"},
    {"IDInvalid",                      "Application", ""},
    {"IllegtimateOverridenCellsCount", "Application", ""},
    {"IsEmailAuthorized",              "Application", ""},
    {"IsLeapYear",                     "Script",      "ScrConstIsLeapYear:"},
    {"IsMac",                          "Application", ""},
    {"JulianDate",                     "Application", ""},
    {"Language",                       "Numeric",     ""},
    {"LanguageOfReturn",               "Application", ""},
    {"LastEditedElement",              "String",      "T5_Box10"},
    {"LastSelectedForm",               "Application", ""},
    {"LevelOfAuthorization",           "String",      ""},
    {"MemoryUsed",                     "Numeric",     ""},
    {"nBCDSegments",                   "Numeric",     ""},
    {"nBCDSymbols",                    "Numeric",     ""},
    {"nCautions",                      "Numeric",     ""},
    {"nDiagnostics",                   "Numeric",     ""},
    {"nErrors",                        "Numeric",     ""},
    {"nModifiedFormulas",              "Numeric",     ""},
    {"nPages",                         "Numeric",     ""},
    {"nTotalOverrides",                "Numeric",     ""},
    {"nWarnings",                      "Numeric",     ""},
    {"OntarioCTN",                     "String",      ""},
    {"OntarioCTNNumber",               "Application", ""},
    {"Paddr1",                         "String",      ""},
    {"Paddr2",                         "String",      ""},
    {"PCity",                          "String",      ""},
    {"PCode",                          "Application", ""},
    {"PFaxPhone",                      "String",      ""},
    {"PhoneNo",                        "String",      ""},
    {"PName",                          "String",      ""},
    {"POProv",                         "Application", ""},
    {"POProvince",                     "Application", ""},
    {"PPCode",                         "String",      ""},
    {"PProvandPCode",                  "String",      ""},
    {"PreparerFirmName",               "Application", ""},
    {"PreparerT1013GroupID",           "Numeric",     ""},
    {"ProductCode",                    "String",      "OR20"},
    {"Prov",                           "Application", ""},
    {"ProvAccountNo",                  "Application", ""},
    {"Province",                       "Application", ""},
    {"PROVINCE",                       "Application", ""},
    {"ProvinceText",                   "Application", ""},
    {"ProvRes",                        "Application", ""},
    {"QuebecNEQ",                      "Application", ""},
    {"QuebecRN",                       "String",      ""},
    {"QuebecSN",                       "Application", ""},
    {"RCAccountNumber",                "Application", ""},
    {"RepBN",                          "String",      ""},
    {"RepID",                          "String",      ""},
    {"RepIdentity",                    "Numeric",     ""},
    {"S1",                             "Application", ""},
    {"S10",                            "Application", ""},
    {"S11",                            "Application", ""},
    {"S13",                            "Application", ""},
    {"S2",                             "Application", ""},
    {"S21",                            "Application", ""},
    {"S23",                            "Application", ""},
    {"S31",                            "Application", ""},
    {"S3A",                            "Application", ""},
    {"S3B",                            "Application", ""},
    {"S4",                             "Application", ""},
    {"S50",                            "Application", ""},
    {"S502",                           "Application", ""},
    {"S504",                           "Application", ""},
    {"S506",                           "Application", ""},
    {"S508",                           "Application", ""},
    {"S510",                           "Application", ""},
    {"S515",                           "Application", ""},
    {"S546",                           "Application", ""},
    {"S550",                           "Application", ""},
    {"S552",                           "Application", ""},
    {"S562",                           "Application", ""},
    {"S564",                           "Application", ""},
    {"S566",                           "Application", ""},
    {"S568",                           "Application", ""},
    {"S6",                             "Application", ""},
    {"S7",                             "Application", ""},
    {"S8",                             "Application", ""},
    {"S89DAC",                         "Application", ""},
    {"SIN",                            "Application", ""},
    {"SoftwareReleaseDate",            "Application", ""},
    {"Surname",                        "String",      ""},
    {"T2054DAC",                       "Application", ""},
    {"T2CIF",                          "Application", ""},
    {"T7B",                            "Application", ""},
    {"TheDate",                        "Application", ""},
    {"TheYear",                        "String",      "2006"},
    {"TransmitterID",                  "Application", ""},
    {"TransmitterPassword",            "Application", ""},
    {"Web_NoUseAFRNLoss",              "Application", ""},
    {"YBYOR",                          "String",      ""},
    {"YOR",                            "Application", ""},
};
// clang-format on

static_assert(std::size(kConstants) == kConstantCount);

morvane::ApplicationConstant makeConstant(const ConstantRow& row) {
  if (row.type == kScriptType) {
    return morvane::GenHelper::initApplicationConstant(row.name, row.type,
                                                       morvane::Selector{.name = std::string(row.valueOrScript)});
  }
  return morvane::GenHelper::initApplicationConstant(row.name, row.type, row.valueOrScript);
}

}  // namespace

void addApplicationConstants(morvane::ConstantCollection& constants) {
  for (const ConstantRow& row : kConstants) constants.insert_or_assign(std::string(row.name), makeConstant(row));
}

}  // namespace forms::package
