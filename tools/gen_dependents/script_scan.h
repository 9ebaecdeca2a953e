// What the dependents generator reads in one source file: functions with the
// reads, calls and page tests of their bodies, and the elements builders describe.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gen_dependents {

/// A piece of a name a script spells: literal text, or one of the text
/// arguments of the page function the script belongs to.
struct NamePart {
  std::string text;
  int argument = -1;  // >= 0: the text argument at that index (0 first)
  friend bool operator==(const NamePart&, const NamePart&) = default;
};
/// A name as a call spells it: its pieces, joined at run time.
using NameSpelling = std::vector<NamePart>;

/// The names an argument can spell (several where a condition picks one of
/// literal names), or unknown where the text is built at run time.
struct Spelling {
  bool known = false;
  std::vector<NameSpelling> choices;

  static Spelling unknown() { return {}; }
  static Spelling literal(std::string text) { return {true, {{{std::move(text), -1}}}}; }
  /// The literal texts, when every choice is a plain literal.
  bool isLiteral() const;
  std::vector<std::string> literals() const;
  friend bool operator==(const Spelling&, const Spelling&) = default;
};

enum class ReadKind {
  Field,         // a value read of a page's field
  PageFunction,  // a call of a page's function
  ScheduleList,  // an item of a GIFI schedule list, by the list's name
  PagePresence,  // a test whether a page is in the return
  PageNumber,    // a page switched on (or its copies set) by its number
};

struct ScannedRead {
  ReadKind kind = ReadKind::Field;
  std::string operation;  // the context operation, for messages
  int line = 0;
  Spelling page;   // the page id; the list name of a schedule-list read
  Spelling field;  // the field or page function; unused otherwise
  /// A page-number read: the numbers it may pass; empty when not literal.
  std::vector<int> pageNumbers;
  /// A page-function call: what it passes, first argument first.
  std::vector<Spelling> arguments;
};

struct ScannedFunction {
  std::string className;  // the qualifying or enclosing class; "" for none
  std::string name;
  int line = 0;
  std::vector<ScannedRead> reads;
  /// Functions the body calls by name without an object (helpers).
  std::vector<std::string> callees;
};

/// An element as a builder describes it in one designated-initialiser list.
struct ScannedElement {
  std::string className;  // the class of the builder function
  std::string name;  // "" when not written as a literal
  int line = 0;
  std::vector<std::string> scripts;  // bound script functions, by name
  bool hasJump = false;
  Spelling jump;  // the jump target text, and a declared copy's source
  int jumpLine = 0;
};

struct FileScan {
  std::vector<ScannedFunction> functions;
  std::vector<ScannedElement> elements;  // in the order the builders describe them
};

/// The functions and builder elements of one C++ source text.
FileScan scanSource(std::string_view text);

/// A row of the page-number table.
struct PageNumberRow {
  int number = 0;
  std::string pageId;
  friend bool operator==(const PageNumberRow&, const PageNumberRow&) = default;
};

/// The literal rows `{number, "page id"}` of a page-number table source.
std::vector<PageNumberRow> scanPageNumbers(std::string_view text);

}  // namespace gen_dependents
