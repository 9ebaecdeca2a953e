// Look-ups over the jurisdiction table; a text that names no jurisdiction is
// passed through by the name conversions and gives 0 or "" otherwise.
#include "kelsira/province_code_mapping.h"

#include "province_rows.h"

namespace kelsira {
namespace {

bool isFrenchName(const ProvinceRow& row, const QString& name) {
  return name == QString::fromUtf8(row.french) ||
         (row.frenchVariant[0] != '\0' && name == QString::fromUtf8(row.frenchVariant));
}

bool isNamed(const ProvinceRow& row, const QString& name) {
  return !name.isEmpty() && (name == QString::fromUtf8(row.english) || isFrenchName(row, name));
}

const ProvinceRow* rowNamed(const QString& name) {
  for (const ProvinceRow& row : provinceRows())
    if (isNamed(row, name)) return &row;
  return nullptr;
}

}  // namespace

QString ProvinceCodeMapping::getNeutralProvinceName(const QString& name) {
  const ProvinceRow* row = rowNamed(name);
  return row ? QString::fromUtf8(row->english) : name;
}

QString ProvinceCodeMapping::getEngProvNameFromFrProvName(const QString& name) {
  for (const ProvinceRow& row : provinceRows())
    if (isFrenchName(row, name)) return QString::fromUtf8(row.english);
  return name;
}

QString ProvinceCodeMapping::getFrProvNameFromEngProvName(const QString& name) {
  for (const ProvinceRow& row : provinceRows())
    if (name == QString::fromUtf8(row.english)) return QString::fromUtf8(row.french);
  return name;
}

int ProvinceCodeMapping::getOurProvCodeFromProvName(const QString& name) {
  const ProvinceRow* row = rowNamed(name);
  return row ? row->code : 0;
}

QString ProvinceCodeMapping::getProvinceFullName(const QString& nameOrAbbreviation) {
  if (const ProvinceRow* row = rowNamed(nameOrAbbreviation)) return QString::fromUtf8(row->english);
  for (const ProvinceRow& row : provinceRows())
    if (nameOrAbbreviation == QLatin1String(row.abbreviation)) return QString::fromUtf8(row.english);
  return {};
}

QString ProvinceCodeMapping::getProvinceCode(const QString& name) {
  const ProvinceRow* row = rowNamed(name);
  return row ? QString::fromLatin1(row->abbreviation) : QString();
}

QString ProvinceCodeMapping::getFullProvNameFromOurCode(int code) {
  for (const ProvinceRow& row : provinceRows())
    if (row.code == code) return QString::fromUtf8(row.english);
  return {};
}

}  // namespace kelsira
