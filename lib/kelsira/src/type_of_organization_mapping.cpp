// Types of organization with their English (neutral) and French texts.
#include "kelsira/type_of_organization_mapping.h"

#include "kelsira/kelsira.h"

namespace kelsira {
namespace {

struct OrganizationTypeRow {
  const char* english;
  const char* french;
};

// clang-format off
constexpr OrganizationTypeRow kOrganizationTypes[] = {
  // English (neutral)           French
  {"Accounting Firm",          "Cabinet comptable"},
  {"Law Firm",                 "Cabinet d'avocats"},
  {"Tax Preparation Service",  "Service de préparation de déclarations"},
  {"Corporation",              "Société"},
  {"Other",                    "Autre"},
};
// clang-format on

}  // namespace

QStringList TypeOfOrganizationMapping::typesOfOrganizationOptions() {
  const bool english = Kelsira::isEnglish();
  QStringList options;
  for (const OrganizationTypeRow& row : kOrganizationTypes)
    options << QString::fromUtf8(english ? row.english : row.french);
  return options;
}

QString TypeOfOrganizationMapping::organizationTypeNeutralValue(const QString& choice) {
  for (const OrganizationTypeRow& row : kOrganizationTypes)
    if (choice == QString::fromUtf8(row.english) || choice == QString::fromUtf8(row.french))
      return QString::fromUtf8(row.english);
  return choice;
}

}  // namespace kelsira
