// How a field shows its value and what it accepts when the user keys one in:
// one rule per formatter kind, applied with the element's own limits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "morvane/document/style.h"
#include "morvane/values/value.h"
#include "morvane/views/entry_refusal.h"

namespace morvane {
class Element;
}

namespace morvane::views {

/// What the element adds to its formatter.
struct FieldRules {
  /// A value that reads as zero shows blank.
  bool zeroSuppress = false;
  /// Earliest and latest date accepted, "yyyy/MM/dd"; none for no limit.
  std::optional<std::string> minDate;
  std::optional<std::string> maxDate;
};

/// What a keyed text became: the value to store, or why it was refused.
class EntryResult {
 public:
  static EntryResult accept(Value value) { return EntryResult(std::move(value), std::nullopt); }
  static EntryResult refuse(EntryRefusal refusal) { return EntryResult(Value(), std::move(refusal)); }

  bool isAccepted() const { return !refusal_.has_value(); }
  /// The value to store; blank (an emptied field) or, when refused, blank too.
  const Value& value() const { return value_; }
  /// The refusal; only meaningful when not accepted.
  const EntryRefusal& refusal() const { return *refusal_; }

 private:
  EntryResult(Value value, std::optional<EntryRefusal> refusal)
      : value_(std::move(value)), refusal_(std::move(refusal)) {}
  Value value_;
  std::optional<EntryRefusal> refusal_;
};

/// The display and entry rules of one field. Amounts are shown by their
/// display pattern; a percentage (PercentFormatter) holds a fraction (0.3 shows
/// "30.00%"), one without sign holds the percentage itself. Dates hold date
/// values (2025.031) and show "yyyy", "MM" and "dd" joined by the formatter's
/// separator; a date and time holds the text "2025.031-14:30". Codes and
/// numbers (telephone, social insurance, business, charity, postal) are
/// stored without spaces or dashes. Keying an empty text always clears the
/// field. A null formatter behaves as the default formatter: any text.
class FieldFormat {
 public:
  explicit FieldFormat(const Formatter* formatter, FieldRules rules = {});
  /// The element's formatter with the element's zero suppression and date
  /// limits (a visible field's own ZSuppress decides; other kinds follow
  /// their formatter's).
  static FieldFormat forElement(const Element& element);

  FormatterKind kind() const { return formatter_.kind; }
  const Formatter& formatter() const { return formatter_; }

  /// The text the field shows for a stored value; "" for blank and for a
  /// suppressed zero. A value the kind cannot show (a text in a date field)
  /// shows as its plain text.
  std::string displayText(const Value& value) const;
  /// The text offered when the user starts editing: amounts plain, without
  /// grouping or sign decorations; other kinds as displayed.
  std::string editText(const Value& value) const;
  /// Reads a keyed text: the value to store or a refusal; surrounding spaces
  /// are ignored except in free text.
  EntryResult parse(std::string_view keyed) const;
  /// Most characters the editor should take; 0 for no limit.
  int maxLength() const;

 private:
  Formatter formatter_;
  FieldRules rules_;
};

}  // namespace morvane::views
