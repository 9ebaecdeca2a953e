// What the dependents generator reads in one source file: functions with the
// reads, calls and page tests of their bodies, and the elements builders describe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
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

/// A write of a field: `ctx.Assign("P", "F", copy, value)` and its kinds.
struct ScannedAssignment {
  std::string operation;
  int line = 0;
  Spelling page;
  Spelling field;
};

/// The scope component standing for an unnamed namespace, whose members only
/// the file that holds them sees.
inline constexpr std::string_view kAnonymousNamespace = "(anonymous)";

/// A name as a call writes it: `helper`, `detail::helper`, `::helper`.
struct CalledName {
  std::vector<std::string> qualifier;
  std::string name;
  bool global = false;  // written with a leading "::"
  friend bool operator==(const CalledName&, const CalledName&) = default;
};

struct ScannedFunction {
  std::string className;  // the qualifying or enclosing class; "" for none
  /// The enclosing namespaces and classes, then the qualifiers the
  /// definition is written with (`void T2_4T22025::X()` inside `namespace
  /// sabrenix` gives {"sabrenix", "T2_4T22025"}); kAnonymousNamespace for an
  /// unnamed namespace.
  std::vector<std::string> scope;
  std::string name;
  int line = 0;
  std::vector<ScannedRead> reads;
  std::vector<ScannedAssignment> assignments;
  /// Functions the body calls by name without an object (helpers).
  std::vector<CalledName> callees;
  /// The using-declarations (`using a::f;`) and using-directives (`using
  /// namespace a;`) of the enclosing scopes written before the definition.
  std::vector<std::vector<std::string>> usingNames;
  std::vector<std::vector<std::string>> usingNamespaces;
};

/// An element as a builder describes it in one designated-initialiser list.
struct ScannedElement {
  std::string className;  // the class of the describing function
  std::size_t function = 0;  // the describing function, in FileScan::functions
  std::string name;  // "" when not written as a literal
  int line = 0;
  std::vector<std::string> scripts;  // bound script functions, by name
  bool hasJump = false;
  Spelling jump;  // the jump target text, and a declared copy's source
  int jumpLine = 0;
  /// Values taken from a member of one variable, `.name = row.field`, as a
  /// loop over a table of rows writes them: the member each designator reads
  /// ("" for none), the variable and its declared type ("" when unknown).
  std::string nameMember;
  std::string scriptMember;
  std::string jumpMember;
  std::string rowVariable;
  std::string rowType;
  bool rowIsParameter = false;  // the variable is a parameter of the describing function
  bool takesRowMembers() const { return !rowVariable.empty(); }
  /// A name built at run time otherwise, and the literal it starts with
  /// (`"Sched_" + std::to_string(line)` starts with "Sched_"; "" for none).
  bool namedAtRunTime = false;
  std::string namePrefix;
};

/// A value of a row table: a literal text, script addresses, or neither.
struct RowItem {
  std::optional<std::string> text;
  std::vector<std::string> scripts;
};

/// One braced row of a row table: its values by position, or by designator.
struct TableRow {
  int line = 0;
  std::vector<RowItem> positional;
  std::vector<std::pair<std::string, RowItem>> designated;
};

/// An array of rows written out, `constexpr Row kRows[] = {{...}, {...}};`.
struct RowTable {
  std::string type;
  std::string name;
  bool local = false;  // in an unnamed namespace or a function: seen only in its file
  std::vector<TableRow> rows;
};

/// The data members of a struct, in declaration order.
struct StructShape {
  std::string name;
  bool local = false;
  std::vector<std::string> members;
};

/// A page's designated source field, declared in its page class:
/// `static constexpr std::string_view designatedSourceField = "ClientEmail";`.
struct DesignatedDeclaration {
  std::string className;
  std::string field;
  int line = 0;
};

/// The member a page class declares its designated source field in.
inline constexpr std::string_view kDesignatedSourceMember = "designatedSourceField";

struct FileScan {
  std::vector<ScannedFunction> functions;
  std::vector<ScannedElement> elements;  // in the order the builders describe them
  std::vector<StructShape> structs;
  std::vector<RowTable> tables;
  std::vector<DesignatedDeclaration> designated;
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
