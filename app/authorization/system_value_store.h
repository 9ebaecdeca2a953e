// The return's system values as the identification tab reads and writes
// them: read as text, written with the engine's update raised.
#pragma once

#include <QString>

namespace orvanta {

class SystemValueStore {
 public:
  virtual ~SystemValueStore() = default;
  /// The value's text; "" when it is not set.
  virtual QString systemText(const QString& key) const = 0;
  /// Stores the value and tells the views of the return that it changed.
  virtual void setSystemValueAndRaise(const QString& key, const QString& value) = 0;
};

}  // namespace orvanta
