// The items of a combo list as the engine reads them from a combo definition:
// item rows (code, text, abbreviation) and groups with their entries.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morvane {

/// One entry of a combo list: an item row, or a group object with its
/// heading and its entries. Texts are as the row means them: quotes around
/// values removed, accented letters stored double-encoded repaired.
struct ComboItem {
  /// The row's values in order (one, two or three).
  std::vector<std::string> values;
  /// The first value; for a one-value row the number it starts with
  /// ("3500 Actions ordinaires" gives "3500"), "" when it starts with none.
  std::string code;
  /// The middle value of a three-value row ("AB" of "8", "AB", "Alberta").
  std::string abbreviation;
  /// The last value: the item's text, or a group's heading.
  std::string text;
  /// A group's entries; empty for an item row.
  std::vector<ComboItem> childeren;
  bool group = false;

  /// The values by position (code, description, third column); "" past the
  /// last value.
  const std::string& col1() const { return column(0); }
  const std::string& col2() const { return column(1); }
  const std::string& col3() const { return column(2); }
  /// The row as one text, its values joined by a blank: what a search of
  /// the list looks in.
  std::string complexValue() const;
  void setChilderen(std::vector<ComboItem> items) { childeren = std::move(items); }

  /// Orderings by the first, second and third column: numerically when
  /// both values are numbers, otherwise by their text.
  static bool compare1(const ComboItem& a, const ComboItem& b);
  static bool compare2(const ComboItem& a, const ComboItem& b);
  static bool compare3(const ComboItem& a, const ComboItem& b);

 private:
  const std::string& column(std::size_t index) const;
};

/// The values of a stored row. Values are quoted and separated by a comma;
/// the row forms the definitions hold are all read for what they mean:
/// blanks around the row or the separators, doubled outer quotes
/// (`""1779", "Text""`), a missing opening or closing quote, and a quotation
/// inside a text (`"2", "to be a "third corporation""` keeps the quoted
/// words in quotes).
std::vector<std::string> comboRowValues(std::string_view row);

/// The item a stored row stands for (see ComboItem).
ComboItem comboItemFromRow(std::string_view row);

/// A text whose accented letters were stored as the characters their UTF-8
/// bytes give when read as Windows-1252 ("QuÃ©bec"), restored ("Québec").
/// A text that is not such a text (plain ASCII, genuine accented letters)
/// comes back unchanged.
std::string repairDoubleEncodedText(std::string_view text);

/// A combo definition read into items, or why it could not be read.
struct ComboDefinition {
  std::vector<ComboItem> items;
  std::string error;  // "" when the definition was read
};

/// Reads a combo definition (an `Object` element of `Property` rows and
/// nested group objects). The XML is parsed without network access,
/// without a document type and without entity loading; a definition with a
/// document type, one larger than 8 MiB, or malformed XML gives no items
/// and an error. An empty text gives no items and no error.
ComboDefinition readComboDefinition(std::string_view xml);

}  // namespace morvane
