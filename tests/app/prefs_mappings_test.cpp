// The options store's jurisdiction, corporation-type and organization-type
// mappings, in both interface languages.
#include <gtest/gtest.h>

#include "kelsira/company_type_mapping.h"
#include "kelsira/kelsira.h"
#include "kelsira/province_code_mapping.h"
#include "kelsira/type_of_organization_mapping.h"

namespace {

using kelsira::ProvinceCodeMapping;

TEST(ProvinceCodeMapping, NamesInEitherLanguageGiveTheSameJurisdiction) {
  struct Case {
    const char* name;
    const char* given;
    const char* neutral;
    int code;
    const char* abbreviation;
  };
  const Case cases[] = {
      {"English province", "Alberta", "Alberta", 8, "AB"},
      {"French accented name", "Québec", "Quebec", 13, "QC"},
      {"English Quebec", "Quebec", "Quebec", 13, "QC"},
      {"multiple jurisdictions", "Multiple Jurisdiction", "Multiple Jurisdiction", 12, "MJ"},
      {"non-resident in French", "Résident à l'étranger", "Non-Resident", 15, "NR"},
      {"second French spelling", "Nouvelle Ecosse", "Nova Scotia", 2, "NS"},
      {"Ontario", "Ontario", "Ontario", 5, "ON"},
      {"US state", "Texas", "Texas", 151, "TX"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ProvinceCodeMapping::getNeutralProvinceName(c.given), c.neutral);
    EXPECT_EQ(ProvinceCodeMapping::getOurProvCodeFromProvName(c.given), c.code);
    EXPECT_EQ(ProvinceCodeMapping::getProvinceCode(c.given), c.abbreviation);
    EXPECT_EQ(ProvinceCodeMapping::getProvinceFullName(c.given), c.neutral);
    EXPECT_EQ(ProvinceCodeMapping::getFullProvNameFromOurCode(c.code), c.neutral);
  }
}

TEST(ProvinceCodeMapping, UnknownTextsPassThroughConversionsAndNameNoJurisdiction) {
  for (const QString& text : {QString(), QString("8"), QString("Atlantis")}) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(ProvinceCodeMapping::getNeutralProvinceName(text), text);
    EXPECT_EQ(ProvinceCodeMapping::getEngProvNameFromFrProvName(text), text);
    EXPECT_EQ(ProvinceCodeMapping::getFrProvNameFromEngProvName(text), text);
    EXPECT_EQ(ProvinceCodeMapping::getOurProvCodeFromProvName(text), 0);
    EXPECT_EQ(ProvinceCodeMapping::getProvinceCode(text), "");
  }
  EXPECT_EQ(ProvinceCodeMapping::getFullProvNameFromOurCode(14), "");
}

TEST(ProvinceCodeMapping, ConvertsBetweenLanguagesAndReadsAbbreviations) {
  EXPECT_EQ(ProvinceCodeMapping::getFrProvNameFromEngProvName("British Columbia"), "Colombie-Britannique");
  EXPECT_EQ(ProvinceCodeMapping::getEngProvNameFromFrProvName("Colombie-Britannique"), "British Columbia");
  EXPECT_EQ(ProvinceCodeMapping::getEngProvNameFromFrProvName("Columbie-Britannique"), "British Columbia");
  EXPECT_EQ(ProvinceCodeMapping::getProvinceFullName("PE"), "Prince Edward Island");
  // A French name given to the English-to-French conversion is left alone.
  EXPECT_EQ(ProvinceCodeMapping::getFrProvNameFromEngProvName("Québec"), "Québec");
}

TEST(CompanyTypeMapping, TypeTextsGiveCodesAndNeutralTexts) {
  struct Case {
    const char* text;
    int code;
    const char* neutral;
  };
  const Case cases[] = {
      {"Canadian Private", 1, "Canadian Private"},
      {"Other - Public Controlled", 5, "Other - Public Controlled"},
      {"Alberta Professional Corp", 6, "Alberta Professional Corp"},
      {"Société publique", 3, "Public"},
      {"", 0, ""},
      {"Select", 0, "Select"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kelsira::CompanyTypeMapping::companyTypeCodeFromCoType(QString::fromUtf8(c.text)), c.code);
    EXPECT_EQ(kelsira::CompanyTypeMapping::companyTypeNeutralValue(QString::fromUtf8(c.text)),
              QString::fromUtf8(c.neutral));
  }
}

TEST(TypeOfOrganizationMapping, OffersChoicesInTheInterfaceLanguageAndKeepsThemNeutral) {
  using kelsira::TypeOfOrganizationMapping;
  kelsira::Kelsira::setLanguage("French");
  const QStringList french = TypeOfOrganizationMapping::typesOfOrganizationOptions();
  kelsira::Kelsira::setLanguage("English");
  const QStringList english = TypeOfOrganizationMapping::typesOfOrganizationOptions();

  ASSERT_EQ(french.size(), english.size());
  for (int i = 0; i < english.size(); ++i) {
    EXPECT_EQ(TypeOfOrganizationMapping::organizationTypeNeutralValue(french[i]), english[i]);
    EXPECT_EQ(TypeOfOrganizationMapping::organizationTypeNeutralValue(english[i]), english[i]);
  }
  EXPECT_EQ(TypeOfOrganizationMapping::organizationTypeNeutralValue("Unlisted"), "Unlisted");
}

}  // namespace
