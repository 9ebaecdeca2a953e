// The return's system values as the identification tab writes them: every
// raised change is followed by one recalculation of the return per edit.
#pragma once

#include <QString>
#include <functional>

#include "authorization/system_value_store.h"

namespace morvane {
class Document;
}

namespace orvanta {

class IdentificationValues : public SystemValueStore {
 public:
  /// Runs a full calculation and the page functions of the return and tells
  /// its views; called once after each edit that raised a value. `byUser`
  /// is false for the rewrite of the stored values when the tab loads, which
  /// is no change of the user's.
  using Recalculation = std::function<void(bool byUser)>;

  /// The document must outlive this object.
  IdentificationValues(morvane::Document& document, Recalculation recalculate);

  QString systemText(const QString& key) const override;
  /// The value read as a number; 0 for a blank or non-numeric text.
  double systemNumber(const QString& key) const;
  /// Stores the value and recalculates, at the end of the open edit if any.
  void setSystemValueAndRaise(const QString& key, const QString& value) override;
  /// Stores the value without recalculating.
  void setSystemValue(const QString& key, const QString& value);

  /// Groups the writes of one edit so that the return is recalculated once.
  class Edit {
   public:
    enum class Origin { user, load };
    /// The outermost edit decides whether the writes are the user's.
    explicit Edit(IdentificationValues& values, Origin origin = Origin::user);
    ~Edit();
    Edit(const Edit&) = delete;
    Edit& operator=(const Edit&) = delete;

   private:
    IdentificationValues& values_;
  };

 private:
  void recalculateWhenDue();

  morvane::Document& document_;
  Recalculation recalculate_;
  int openEdits_ = 0;
  bool raised_ = false;
  bool loading_ = false;
};

}  // namespace orvanta
