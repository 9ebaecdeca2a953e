// String tables are JSON objects in the resources, one per page and
// language ("MainController_English.json"), read once and kept.
#include "common/tax_localization.h"

#include <QFile>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include "kelsira/kelsira.h"

namespace orvanta {
namespace {

const QJsonObject& table(const QString& resourcePath) {
  static QHash<QString, QJsonObject> tables;
  auto found = tables.find(resourcePath);
  if (found == tables.end()) {
    QJsonObject loaded;
    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly)) loaded = QJsonDocument::fromJson(file.readAll()).object();
    found = tables.insert(resourcePath, loaded);
  }
  return *found;
}

QString lookUp(const QString& resourcePath, const QString& id) {
  const QJsonValue text = table(resourcePath).value(id);
  return text.isString() ? text.toString() : id;
}

}  // namespace

QString TaxLocalization::textForId(const QString& id, const QString& page) {
  return lookUp(QString(":/strings/%1_%2.json").arg(page, kelsira::Kelsira::language()), id);
}

QString TaxLocalization::textForMessageID(const QString& id) {
  return lookUp(QString(":/messages/TaxMessages_%1.json").arg(kelsira::Kelsira::language()), id);
}

QString TaxLocalization::substitute(const QString& format, const QStringList& arguments) {
  QString result;
  int next = 0;
  for (qsizetype i = 0; i < format.size(); ++i) {
    const bool isPlaceholder = format[i] == '%' && i + 1 < format.size() && format[i + 1] == '@';
    if (isPlaceholder && next < arguments.size()) {
      result += arguments[next++];
      ++i;
    } else {
      result += format[i];
    }
  }
  return result;
}

}  // namespace orvanta
