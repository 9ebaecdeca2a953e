// The data shapes of the combo lists: a row as a list table writes it, a
// definition (one language's rows and how they are stored) and a combo list.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace sabrenix::combos {

/// How a row's values are written in its definition.
enum class RowForm : std::uint8_t {
  Styled,  ///< in the definition's row style
  Plain,   ///< quoted values joined by a comma and a blank, whatever the style
  Stored,  ///< the content exactly as given (a row that departs from every style)
};

/// What a row stands for in a nested definition.
enum class RowKind : std::uint8_t {
  Item,       ///< an item row (in a flat list, or in the open group)
  Heading,    ///< opens a group with its one-value heading row and a sub-group
  LoneGroup,  ///< a group holding only this row (the placeholder group)
};

/// One row of a combo list, as the list tables write it: one, two or three
/// values ("code, text" or "code, abbreviation, text"), or a stored text.
/// Texts carry "&" as the character; the definition writes it as "&amp;".
struct ComboRow {
  std::string_view values[3] = {};
  std::uint8_t count = 0;
  RowForm form = RowForm::Styled;
  RowKind kind = RowKind::Item;
  std::string_view groupName = {};     // a heading's own group name, when not numbered
  std::string_view subGroupName = {};  // a heading's own sub-group name, when not numbered

  constexpr ComboRow(std::string_view only) : values{only}, count(1) {}
  constexpr ComboRow(std::string_view code, std::string_view text) : values{code, text}, count(2) {}
  constexpr ComboRow(std::string_view code, std::string_view abbreviation, std::string_view text)
      : values{code, abbreviation, text}, count(3) {}
};

/// A row written as quoted values joined by ", " whatever the list's style.
constexpr ComboRow plain(ComboRow row) {
  row.form = RowForm::Plain;
  return row;
}

/// A row whose content is stored exactly as given.
constexpr ComboRow stored(std::string_view content) {
  ComboRow row{content};
  row.form = RowForm::Stored;
  return row;
}

/// A group heading (one quoted value); the group and its sub-group take the
/// list's numbered names.
constexpr ComboRow heading(std::string_view title) {
  ComboRow row{title};
  row.kind = RowKind::Heading;
  return row;
}

/// A group heading stored exactly as given.
constexpr ComboRow storedHeading(std::string_view content) {
  ComboRow row = stored(content);
  row.kind = RowKind::Heading;
  return row;
}

/// A group heading with group and sub-group names of its own.
constexpr ComboRow namedHeading(std::string_view title, std::string_view group,
                                std::string_view subGroup) {
  ComboRow row = heading(title);
  row.groupName = group;
  row.subGroupName = subGroup;
  return row;
}

/// A group that holds only this row (the first group of a nested list).
constexpr ComboRow loneGroup(ComboRow row) {
  row.kind = RowKind::LoneGroup;
  return row;
}

/// The value of the root object's `type` attribute.
enum class ObjectType : std::uint8_t { Element, Item };

/// How the rows of a definition are written (RowForm::Styled rows).
enum class RowStyle : std::uint8_t {
  Plain,           ///< "code", "text"
  DoubledQuotes,   ///< ""code", "text"" (the first and the last quote doubled)
  TrailingBlank,   ///< "code", "text" followed by one blank
};

/// How a nested definition lays out its groups.
enum class NestedShape : std::uint8_t {
  Flat,             ///< no groups: every row is a child of the root
  Grouped,          ///< groups opened by Heading and LoneGroup rows
  GroupPerItem,     ///< one group per item row, headed by the item's text
};

/// One language's definition of a combo.
struct ComboDefinition {
  std::span<const ComboRow> rows = {};
  ObjectType type = ObjectType::Element;
  RowStyle style = RowStyle::Plain;
  NestedShape shape = NestedShape::Flat;
  std::string_view groupPrefix = {};              ///< "NAICS" -> "NAICS1", sub-group "NAICS11"
  std::string_view headingAttribute = "Text";     ///< the `name` of heading rows
};

/// A flat definition in the plain row style, root type "Element".
constexpr ComboDefinition flat(std::span<const ComboRow> rows) { return {.rows = rows}; }

/// A flat definition whose root type is "Item".
constexpr ComboDefinition items(std::span<const ComboRow> rows) {
  return {.rows = rows, .type = ObjectType::Item};
}

/// A flat definition whose rows are stored with doubled outer quotes.
constexpr ComboDefinition doubled(std::span<const ComboRow> rows) {
  return {.rows = rows, .style = RowStyle::DoubledQuotes};
}

/// A nested definition whose groups are numbered after `prefix`.
constexpr ComboDefinition grouped(std::span<const ComboRow> rows, std::string_view prefix) {
  return {.rows = rows, .shape = NestedShape::Grouped, .groupPrefix = prefix};
}

/// Which French definition a combo has.
enum class FrenchVariant : std::uint8_t {
  None,            ///< asked for in French, the combo yields ""
  Own,             ///< a definition of its own
  SameAsEnglish,   ///< the English text itself
  Empty,           ///< the empty definition (no rows)
};

/// A combo list: its name and its definitions. `hasEnglish` is false only
/// for a French-only list.
struct ComboList {
  std::string_view name;
  ComboDefinition english = {};
  FrenchVariant french = FrenchVariant::None;
  ComboDefinition frenchOwn = {};
  bool hasEnglish = true;
};

}  // namespace sabrenix::combos
