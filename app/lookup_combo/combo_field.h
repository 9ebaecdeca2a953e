// The field a lookup combo shows and edits: the engine's combo field, seen
// through the few operations the control needs.
#pragma once

#include <QString>
#include <optional>

namespace morvane {
class Document;
struct ComboItem;
}  // namespace morvane

namespace orvanta {

class ComboField {
 public:
  virtual ~ComboField() = default;
  /// The field's current value as the text of its item; nullopt when none.
  virtual std::optional<QString> currentComboValue() const = 0;
  /// The column the field shows: 0, 1 or another value.
  virtual int displayIndex() const = 0;
  /// The text the field shows; nullopt when it has none.
  virtual std::optional<QString> displayString() const = 0;
  /// Stores the chosen item into the field (the field keeps the item's code).
  virtual void setMultiLevelValue(const morvane::ComboItem& item) = 0;
  /// What a change of the field is announced with.
  virtual morvane::Document* taxDocument() const = 0;
  virtual QString updatePageName() const = 0;
  virtual QString updateElementName() const = 0;
  virtual int instance() const = 0;
  /// The number of character boxes of the printed field; 0 for none.
  virtual int kerning() const = 0;
};

}  // namespace orvanta
