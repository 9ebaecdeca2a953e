// System values are stored as texts; raised changes are recalculated once
// the outermost edit ends, so a multi-key edit costs one calculation.
#include "identification/identification_values.h"

#include "morvane/document/document.h"

namespace orvanta {

IdentificationValues::IdentificationValues(morvane::Document& document, Recalculation recalculate)
    : document_(document), recalculate_(std::move(recalculate)) {}

QString IdentificationValues::systemText(const QString& key) const {
  return QString::fromStdString(document_.systemValue(key.toStdString()).asText());
}

double IdentificationValues::systemNumber(const QString& key) const {
  bool ok = false;
  const double number = systemText(key).trimmed().toDouble(&ok);
  return ok ? number : 0.0;
}

void IdentificationValues::setSystemValue(const QString& key, const QString& value) {
  document_.setSystemValue(key.toStdString(), morvane::Value(value.toStdString()));
}

void IdentificationValues::setSystemValueAndRaise(const QString& key, const QString& value) {
  setSystemValue(key, value);
  raised_ = true;
  recalculateWhenDue();
}

void IdentificationValues::recalculateWhenDue() {
  if (openEdits_ > 0 || !raised_) return;
  raised_ = false;
  if (recalculate_) recalculate_(!loading_);
}

IdentificationValues::Edit::Edit(IdentificationValues& values, Origin origin) : values_(values) {
  if (values_.openEdits_++ == 0) values_.loading_ = origin == Origin::load;
}

IdentificationValues::Edit::~Edit() {
  --values_.openEdits_;
  values_.recalculateWhenDue();
  if (values_.openEdits_ == 0) values_.loading_ = false;
}

}  // namespace orvanta
