// The system values of one return document, written with an update event.
#pragma once

#include "authorization/system_value_store.h"

namespace morvane {
class Document;
}

namespace orvanta {

class DocumentSystemValues : public SystemValueStore {
 public:
  /// The document must outlive this object.
  explicit DocumentSystemValues(morvane::Document& document) : document_(document) {}

  QString systemText(const QString& key) const override;
  void setSystemValueAndRaise(const QString& key, const QString& value) override;

 private:
  morvane::Document& document_;
};

}  // namespace orvanta
