// Building the definition text and the lookup rows of a combo list from its
// rows: the one place that knows the stored layout and the row rule.
#include "combos/combo_text.h"

namespace sabrenix::combos {
namespace {

constexpr std::string_view kValueSeparator = "\", \"";

std::string quotedValues(const ComboRow& row) {
  std::string out = "\"";
  for (std::uint8_t i = 0; i < row.count; ++i) {
    if (i > 0) out += kValueSeparator;
    out += row.values[i];
  }
  out += '"';
  return out;
}

void appendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
}

// Writes the elements of one definition, keeping the blank layout: two
// blanks per nesting level plus two before each element inside the root.
class DefinitionWriter {
 public:
  DefinitionWriter(std::string_view name, const ComboDefinition& definition)
      : definition_(definition) {
    out_ = "<Object type=\"";
    out_ += definition.type == ObjectType::Item ? "Item" : "Element";
    out_ += "\" name=\"";
    out_ += name;
    out_ += '"';
  }

  std::string finish() && {
    if (definition_.rows.empty()) return std::move(out_) + " />";
    out_ += '>';
    for (const ComboRow& row : definition_.rows) write(row);
    closeGroup();
    out_ += "  </Object>";
    return std::move(out_);
  }

 private:
  void write(const ComboRow& row) {
    switch (row.kind) {
      case RowKind::LoneGroup:
        closeGroup();
        openObject(1, numberedGroup());
        property(2, "Text", rowContent(row, definition_.style));
        closeObject(1);
        return;
      case RowKind::Heading:
        openHeadedGroup(row, rowContent(row, RowStyle::Plain));
        return;
      case RowKind::Item:
        writeItem(row);
        return;
    }
  }

  void writeItem(const ComboRow& row) {
    const std::string content = rowContent(row, definition_.style);
    if (definition_.shape == NestedShape::GroupPerItem) {
      openHeadedGroup(row, quotedValues(ComboRow{row.values[row.count - 1]}));
      property(3, "Text", content);
      return;
    }
    property(groupOpen_ ? 3 : 1, "Text", content);
  }

  void openHeadedGroup(const ComboRow& row, const std::string& headingContent) {
    closeGroup();
    const std::string group = row.groupName.empty() ? numberedGroup() : std::string(row.groupName);
    const std::string subGroup = row.subGroupName.empty() ? group + "1" : std::string(row.subGroupName);
    openObject(1, group);
    property(2, definition_.headingAttribute, headingContent);
    openObject(2, subGroup);
    groupOpen_ = true;
  }

  void closeGroup() {
    if (!groupOpen_) return;
    closeObject(2);
    closeObject(1);
    groupOpen_ = false;
  }

  std::string numberedGroup() { return std::string(definition_.groupPrefix) + std::to_string(++groups_); }

  // Depth 1 is a child of the root (4 blanks), 2 a child of a group, 3 one further.
  void indent(int depth) { out_.append(static_cast<std::size_t>(2 * depth + 2), ' '); }

  void openObject(int depth, const std::string& name) {
    indent(depth);
    out_ += "<Object type=\"Item\" name=\"" + name + "\">";
  }

  void closeObject(int depth) {
    indent(depth);
    out_ += "</Object>";
  }

  void property(int depth, std::string_view attribute, std::string_view content) {
    indent(depth);
    out_ += "<Property name=\"";
    out_ += attribute;
    out_ += "\">";
    appendEscaped(out_, content);
    out_ += "</Property>";
  }

  const ComboDefinition& definition_;
  std::string out_;
  bool groupOpen_ = false;
  int groups_ = 0;
};

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string cleaned(std::string_view value) {
  std::string text(value);
  for (char& c : text) {
    if (c == '"') c = ' ';
  }
  return std::string(trimBlanks(text));
}

}  // namespace

std::string rowContent(const ComboRow& row, RowStyle style) {
  if (row.form == RowForm::Stored) return std::string(row.values[0]);
  if (row.form == RowForm::Plain) style = RowStyle::Plain;
  switch (style) {
    case RowStyle::Plain:
      return quotedValues(row);
    case RowStyle::DoubledQuotes:
      return '"' + quotedValues(row) + '"';
    case RowStyle::TrailingBlank:
      return quotedValues(row) + ' ';
  }
  return quotedValues(row);
}

std::string definitionText(std::string_view name, const ComboDefinition& definition) {
  return DefinitionWriter(name, definition).finish();
}

std::optional<LookupRow> lookupRowOf(std::string_view content) {
  const std::string_view inner = content.size() >= 2 ? content.substr(1, content.size() - 2) : "";
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t at = inner.find(kValueSeparator); at != std::string_view::npos;
       at = inner.find(kValueSeparator, start)) {
    pieces.push_back(inner.substr(start, at - start));
    start = at + kValueSeparator.size();
  }
  pieces.push_back(inner.substr(start));

  std::string_view code;
  std::string_view text;
  if (pieces.size() == 2) {
    code = pieces[0];
    text = pieces[1];
  } else if (pieces.size() == 3) {
    code = pieces[1].empty() ? pieces[0] : pieces[1];
    text = pieces[2];
  } else {
    return std::nullopt;
  }
  if (code.empty() || text.empty()) return std::nullopt;
  return LookupRow{cleaned(code), cleaned(text)};
}

std::vector<LookupRow> lookupRowsOf(const ComboDefinition& definition) {
  std::vector<LookupRow> rows;
  if (definition.shape != NestedShape::Flat) return rows;
  for (const ComboRow& row : definition.rows) {
    if (auto lookupRow = lookupRowOf(rowContent(row, definition.style))) rows.push_back(std::move(*lookupRow));
  }
  return rows;
}

}  // namespace sabrenix::combos
