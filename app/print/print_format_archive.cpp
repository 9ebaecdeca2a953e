// Reading and writing the print formats archive. Every field is checked on
// reading, so a damaged or foreign file never half-loads.
#include "print/print_format_archive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace orvanta {
namespace {

constexpr const char* kKind = "OrvantaPrintFormats";
constexpr qint64 kMaxArchiveBytes = 16 * 1024 * 1024;

std::optional<QString> optionalText(const QJsonObject& object, const char* key, bool& valid) {
  const QJsonValue value = object.value(key);
  if (value.isUndefined() || value.isNull()) return std::nullopt;
  if (!value.isString()) valid = false;
  return value.toString();
}

std::optional<PrintFormatItem> readItem(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  if (!object.value("formName").isString() || !object.value("printChoice").isString()) return std::nullopt;
  bool valid = true;
  std::optional<QString> province = optionalText(object, "province", valid);
  std::optional<QString> copies = optionalText(object, "copies", valid);
  if (!valid) return std::nullopt;
  return PrintFormatItem(object.value("formName").toString(), std::move(province),
                         object.value("printChoice").toString(), std::move(copies));
}

std::optional<PrintFormat> readFormat(const QJsonValue& value) {
  if (!value.isObject()) return std::nullopt;
  const QJsonObject object = value.toObject();
  if (!object.value("formatName").isString() || !object.value("isUserDefined").isBool() ||
      !object.value("formatItems").isArray()) {
    return std::nullopt;
  }
  const QString name = object.value("formatName").toString();
  const bool userDefined = object.value("isUserDefined").toBool() && !isAlwaysPredefined(name);
  std::vector<PrintFormatItem> items;
  for (const QJsonValue& each : object.value("formatItems").toArray()) {
    std::optional<PrintFormatItem> item = readItem(each);
    if (!item) return std::nullopt;
    items.push_back(std::move(*item));
  }
  return PrintFormat(name, userDefined, std::move(items));
}

QJsonObject itemObject(const PrintFormatItem& item) {
  QJsonObject object{{"formName", item.formName()}, {"printChoice", item.printChoice()}};
  if (item.province()) object.insert("province", *item.province());
  if (item.copies()) object.insert("copies", *item.copies());
  return object;
}

QJsonObject formatObject(const PrintFormat& format) {
  QJsonArray items;
  for (const PrintFormatItem& item : format.formatItems()) items.append(itemObject(item));
  return {{"formatName", format.formatName()}, {"isUserDefined", format.isUserDefined()}, {"formatItems", items}};
}

}  // namespace

std::optional<std::vector<PrintFormat>> PrintFormatArchive::read(const QString& path) {
  QFile file(path);
  if (file.size() > kMaxArchiveBytes || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !document.isObject()) return std::nullopt;
  const QJsonObject root = document.object();
  if (root.value("kind").toString() != kKind || root.value("version").toInt(0) < 1 ||
      root.value("version").toInt(0) > kVersion || !root.value("formats").isArray()) {
    return std::nullopt;
  }
  std::vector<PrintFormat> formats;
  for (const QJsonValue& each : root.value("formats").toArray()) {
    std::optional<PrintFormat> format = readFormat(each);
    if (!format) return std::nullopt;
    formats.push_back(std::move(*format));
  }
  return formats;
}

bool PrintFormatArchive::write(const QString& path, const std::vector<const PrintFormat*>& formats) {
  const QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) return false;
  QJsonArray array;
  for (const PrintFormat* format : formats) array.append(formatObject(*format));
  const QJsonObject root{{"kind", kKind}, {"version", kVersion}, {"formats", array}};
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace orvanta
