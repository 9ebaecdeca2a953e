// Types of corporation by code, with their English (neutral) and French texts.
#include "kelsira/company_type_mapping.h"

namespace kelsira {
namespace {

struct CompanyTypeRow {
  int code;
  const char* english;
  const char* french;
};

// clang-format off
constexpr CompanyTypeRow kCompanyTypes[] = {
  // code  English (neutral)             French
  {  1, "Canadian Private",            "Société privée sous contrôle canadien"},
  {  2, "Other Private",               "Autre société privée"},
  {  3, "Public",                      "Société publique"},
  {  4, "Other",                       "Autre société"},
  {  5, "Other - Public Controlled",   "Autre - contrôlée par une société publique"},
  {  6, "Alberta Professional Corp",   "Société professionnelle de l'Alberta"},
};
// clang-format on

const CompanyTypeRow* rowOf(const QString& typeText) {
  for (const CompanyTypeRow& row : kCompanyTypes)
    if (typeText == QString::fromUtf8(row.english) || typeText == QString::fromUtf8(row.french)) return &row;
  return nullptr;
}

}  // namespace

int CompanyTypeMapping::companyTypeCodeFromCoType(const QString& typeText) {
  const CompanyTypeRow* row = rowOf(typeText);
  return row ? row->code : 0;
}

QString CompanyTypeMapping::companyTypeNeutralValue(const QString& typeText) {
  const CompanyTypeRow* row = rowOf(typeText);
  return row ? QString::fromUtf8(row->english) : typeText;
}

}  // namespace kelsira
