// Tests of the application constants: names and types, default texts, and
// the script constants bound by the selector text of their scripts.
#include <gtest/gtest.h>

#include "package_fixture.h"

namespace forms {
namespace {

using testing::professionalLoader;

morvane::ConstantCollection loadConstants() {
  morvane::ConstantCollection constants;
  professionalLoader()->loadConstantCollection(constants);
  return constants;
}

TEST(ApplicationConstants, DeclareEachNameWithItsType) {
  struct Row {
    const char* type;
    std::vector<std::string> names;
  };
  // clang-format off
  const Row rows[] = {
      {"String", {
       "$86", "AccountNo", "Address", "City", "CoAddress4", "DisclaimerTxt", "FYStartYYYYMMDD",
       "LastEditedElement", "LevelOfAuthorization", "OntarioCTN", "Paddr1", "Paddr2", "PCity",
       "PFaxPhone", "PhoneNo", "PName", "PPCode", "PProvandPCode", "ProductCode", "QuebecRN", "RepBN",
       "RepID", "Surname", "TheYear", "YBYOR"}},
      {"Numeric", {
       "ABHProvRate", "albertacertified", "bAmendedReturn", "BCRate", "bDynFormatsExist",
       "bEFileMandatories", "bEFileNegatives", "bGIFIFileData", "bModified", "bNameChanged",
       "bPlanning", "bReturnChosen", "bRSIChosen", "CPI2024", "CPI2025", "DaysinYOR", "EDIStatus",
       "FileSize", "FreeMem", "Language", "MemoryUsed", "nBCDSegments", "nBCDSymbols", "nCautions",
       "nDiagnostics", "nErrors", "nModifiedFormulas", "nPages", "nTotalOverrides", "nWarnings",
       "PreparerT1013GroupID", "RepIdentity"}},
      {"Application", {
       "AFRInd", "T2_Rollforward_FLAG", "AlbertaApprovalNo", "AlbertaCAN", "AlbertaWebserviceVersion",
       "ApplicationLanguage", "AT1_NETFILE", "AuthorizedEmailId", "bAmendedCorp", "bCorpNameChanged",
       "bFYisLeap", "bGIFILongNonFarming", "bGIFIShortNonFarming", "BN", "bPlanningVer",
       "bProfessional", "bSRandEDExpenses", "CoAddress1", "CoAddressLine", "CoCity", "CompanyName",
       "CompanyType", "CorpEmail", "CorpFaxNumber", "CorpPhoneNumber", "CorpPostalCode", "CorpProvince",
       "CorpProvinceOfReturn", "CorpType", "CorpZipCode", "CountryCode", "CountryCode_T1135",
       "DaysinFY", "DCN", "DOB", "DocumentID", "FedCorpNumber", "FederalApprovalNo", "fFYEnd",
       "FileName", "FiscalYear", "FormsBuild", "FormsVersion", "FY", "FYEnd", "FYEndTime", "FYStart",
       "FYStartTime", "hdrEFileStatus", "hdrLastModified", "hdrT1013Status", "IDInvalid",
       "IllegtimateOverridenCellsCount", "IsEmailAuthorized", "IsMac", "JulianDate", "LanguageOfReturn",
       "LastSelectedForm", "OntarioCTNNumber", "PCode", "POProv", "POProvince", "PreparerFirmName",
       "Prov", "ProvAccountNo", "Province", "PROVINCE", "ProvinceText", "ProvRes", "QuebecNEQ",
       "QuebecSN", "RCAccountNumber", "S1", "S10", "S11", "S13", "S2", "S21", "S23", "S31", "S3A",
       "S3B", "S4", "S50", "S502", "S504", "S506", "S508", "S510", "S515", "S546", "S550", "S552",
       "S562", "S564", "S566", "S568", "S6", "S7", "S8", "S89DAC", "SIN", "SoftwareReleaseDate",
       "T2054DAC", "T2CIF", "T7B", "TheDate", "TransmitterID", "TransmitterPassword",
       "Web_NoUseAFRNLoss", "YOR"}},
      {"Script", {
       "DateAfterjuly", "DateAfterJune2010", "DateBeforeJuly", "DateBeforejuly2010", "GSTProvinces",
       "HSTProvinces", "IsLeapYear"}},
  };
  // clang-format on
  const morvane::ConstantCollection constants = loadConstants();
  ASSERT_EQ(constants.size(), 175u);
  std::size_t listed = 0;
  for (const Row& row : rows) {
    for (const std::string& name : row.names) {
      SCOPED_TRACE(name);
      ++listed;
      const auto it = constants.find(name);
      ASSERT_NE(it, constants.end());
      EXPECT_EQ(it->second.name, name);
      EXPECT_EQ(it->second.type, row.type);
    }
  }
  EXPECT_EQ(listed, 175u);
}

TEST(ApplicationConstants, DefaultsAreTextsAndEmptyButForNine) {
  struct Row {
    const char* name;
    const char* value;
  };
  // clang-format off
  const Row rows[] = {
      {"albertacertified",  "1"},
      {"BCRate",            "0.12"},
      {"bReturnChosen",     "1"},
      {"CPI2024",           "0.024"},
      {"CPI2025",           "0.023"},
      {"DaysinYOR",         "365"},
      {"LastEditedElement", "T5_Box10"},
      {"ProductCode",       "OR20"},
      {"TheYear",           "2006"},
  };
  // clang-format on
  morvane::ConstantCollection constants = loadConstants();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(constants[row.name].value, row.value);
    constants.erase(row.name);
  }
  for (const auto& [name, constant] : constants) {
    SCOPED_TRACE(name);
    EXPECT_EQ(constant.value, "");
    EXPECT_EQ(constant.script.name.empty(), constant.type != "Script");
  }
}

TEST(ApplicationConstants, ScriptConstantsNameTheirScriptsBySelectorText) {
  struct Row {
    const char* name;
    const char* selector;
  };
  // clang-format off
  const Row rows[] = {
      {"DateAfterjuly",      "ScrConstDateAfterjuly:"},
      {"DateAfterJune2010",  "ScrConstDateAfterJune2010:"},
      {"DateBeforeJuly",     "ScrConstDateBeforeJuly:"},
      {"DateBeforejuly2010", "ScrConstDateBeforejuly2010:"},
      {"GSTProvinces",       "ScrConstGSTProvinces:"},
      {"HSTProvinces",       "ScrConstHSTProvinces:"},
      {"IsLeapYear",         "ScrConstIsLeapYear:"},
  };
  // clang-format on
  const morvane::ConstantCollection constants = loadConstants();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const auto it = constants.find(row.name);
    ASSERT_NE(it, constants.end());
    EXPECT_EQ(it->second.type, "Script");
    EXPECT_EQ(it->second.script.name, row.selector);
  }
}

TEST(ApplicationConstants, ASecondCallReplacesEntriesOfTheSameNameAndKeepsOthers) {
  morvane::ConstantCollection constants;
  constants["BCRate"] = morvane::ApplicationConstant{.name = "BCRate", .type = "Numeric", .value = "9"};
  constants["Other"] = morvane::ApplicationConstant{.name = "Other", .type = "String", .value = "kept"};
  const auto loader = professionalLoader();
  loader->loadConstantCollection(constants);
  loader->loadConstantCollection(constants);
  EXPECT_EQ(constants.size(), 176u);
  EXPECT_EQ(constants["BCRate"].value, "0.12");
  EXPECT_EQ(constants["Other"].value, "kept");
  EXPECT_EQ(constants["Province"].name, "Province");
  EXPECT_EQ(constants["PROVINCE"].name, "PROVINCE");
}

}  // namespace
}  // namespace forms
