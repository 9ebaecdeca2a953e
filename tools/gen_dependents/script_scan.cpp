// The scan of one source file: function definitions found by a scope walk,
// then each body's context reads, helper calls and builder elements.
#include "script_scan.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "row_tables.h"
#include "source_tokens.h"
#include "token_range.h"

namespace gen_dependents {
namespace {

// Words that precede "(" without naming a function being defined or called.
bool isKeyword(std::string_view word) {
  static const std::set<std::string_view> kWords = {
      "if",       "for",      "while",    "switch",        "return",   "sizeof",    "alignof",
      "decltype", "alignas",  "noexcept", "static_assert", "operator", "catch",     "new",
      "delete",   "throw",    "typeid",   "requires",      "co_await", "co_return", "co_yield"};
  return kWords.contains(word);
}

// Words allowed between a function's ")" and its body.
bool isFunctionQualifier(std::string_view word) {
  return word == "const" || word == "override" || word == "final" || word == "volatile" || word == "mutable";
}

// Which argument is the page and which the field of a value read, by the
// operation's name and number of arguments; false when it is no value read.
struct FieldArguments {
  std::size_t page;
  std::size_t field;
};
std::vector<FieldArguments> fieldArguments(std::string_view operation, std::size_t count) {
  static const std::set<std::string_view> kPlainOrByCopy = {"GetValue", "GetValueStr", "GetValueBool"};
  static const std::set<std::string_view> kPlain = {
      "GetRelatedValue", "GetRelatedValueStr", "GetRelatedValueBool", "GetPrevious",
      "GetPreviousStr",  "GetPreviousBool",    "MultiPageRef",        "MultiPageRefStr"};
  if (kPlainOrByCopy.contains(operation)) return {{0, count >= 3 ? std::size_t{2} : std::size_t{1}}};
  if (kPlain.contains(operation)) return {{0, 1}};
  // The sum over copies reads the summed field and the condition field.
  if (operation == "SumAllCondionally") return {{0, 1}, {0, 2}};
  return {};
}

bool isAssignment(std::string_view operation) {
  return operation == "Assign" || operation == "AssignBool" || operation == "AssignStr" || operation == "AssignNum";
}

// Where a function's tokens lie: its parameter list's "(" and its body's braces.
struct FunctionTokens {
  std::size_t parameters = 0;
  std::size_t bodyOpen = 0;
  std::size_t bodyClose = 0;
};

class BodyReader {
 public:
  BodyReader(const TokenView& view, ScannedFunction& function, std::size_t functionIndex, FileScan& scan)
      : view_(view), function_(function), functionIndex_(functionIndex), scan_(scan) {}

  void read(const FunctionTokens& where) {
    where_ = where;
    std::size_t i = where.bodyOpen + 1;
    while (i < where.bodyClose) i = step(i);
  }

 private:
  std::size_t step(std::size_t i) {
    const Token& token = view_.at(i);
    const bool afterMember = i > 0 && (view_.at(i - 1).is(".") || view_.at(i - 1).is("->"));
    if ((token.is(".") || token.is("->")) && view_.at(i + 1).isIdentifier() && view_.at(i + 2).is("(")) {
      readCall(view_.at(i + 1).text, i + 2, view_.at(i + 1).line);
    } else if (token.isIdentifier() && view_.at(i + 1).is("(") && !isKeyword(token.text) && !afterMember) {
      function_.callees.push_back(calledName(i));
    } else if (token.is("{") && view_.at(i + 1).is(".") && view_.at(i + 2).isIdentifier() &&
               view_.at(i + 3).is("=")) {
      readElement(i);
    } else if ((token.isIdentifier("struct") || token.isIdentifier("class")) && view_.at(i + 1).isIdentifier() &&
               view_.at(i + 2).is("{")) {
      scan_.structs.push_back({view_.at(i + 1).text, true, structMembers(view_, i + 2)});
    } else if (!afterMember) {
      if (std::optional<ReadTable> table = readRowTable(view_, i)) {
        table->table.local = true;
        scan_.tables.push_back(std::move(table->table));
        return table->end;
      }
    }
    return i + 1;
  }

  // The name a call at `i` writes, with the qualifiers before it.
  CalledName calledName(std::size_t i) const {
    CalledName called;
    called.name = view_.at(i).text;
    std::size_t k = i;
    while (k >= 2 && view_.at(k - 1).is("::") && view_.at(k - 2).isIdentifier()) {
      called.qualifier.insert(called.qualifier.begin(), view_.at(k - 2).text);
      k -= 2;
    }
    called.global = k >= 1 && view_.at(k - 1).is("::");
    return called;
  }

  void add(ReadKind kind, const std::string& operation, int line, Spelling page, Spelling field = {}) {
    ScannedRead read;
    read.kind = kind;
    read.operation = operation;
    read.line = line;
    read.page = std::move(page);
    read.field = std::move(field);
    function_.reads.push_back(std::move(read));
  }

  Spelling argument(const std::vector<TokenRange>& args, std::size_t index) const {
    return index < args.size() ? view_.spell(args[index]) : Spelling::unknown();
  }

  void readCall(const std::string& operation, std::size_t open, int line) {
    const std::vector<TokenRange> args = view_.arguments(open);
    for (const FieldArguments& positions : fieldArguments(operation, args.size())) {
      Spelling field = argument(args, positions.field);
      // An empty condition field means the sum has no condition.
      if (field.isLiteral() && field.literals() == std::vector<std::string>{""}) continue;
      add(ReadKind::Field, operation, line, argument(args, positions.page), std::move(field));
    }
    if (isAssignment(operation)) {
      function_.assignments.push_back({operation, line, argument(args, 0), argument(args, 1)});
    } else if (operation == "GetFunctionValueDouble" || operation == "GetFunctionValueString") {
      readFunctionCall(operation, args, line);
    } else if (operation == "GetSchValue" || operation == "GetSchText") {
      add(ReadKind::ScheduleList, operation, line, argument(args, 0));
    } else if (operation == "IfForm") {
      add(ReadKind::PagePresence, operation, line, argument(args, 0));
    } else if (operation == "IncludePage" || operation == "IncludePageNum") {
      readInclusion(operation, args, 1, line);
    } else if (operation == "IncludeMultiples") {
      readInclusion(operation, args, 0, line);
    }
  }

  void readFunctionCall(const std::string& operation, const std::vector<TokenRange>& args, int line) {
    ScannedRead read;
    read.kind = ReadKind::PageFunction;
    read.operation = operation;
    read.line = line;
    read.page = argument(args, 0);
    read.field = argument(args, 1);
    if (operation == "GetFunctionValueDouble") {
      // The arguments travel as one braced list.
      if (args.size() >= 3 && view_.at(args[2].begin).is("{")) {
        for (const TokenRange& item : view_.arguments(args[2].begin)) read.arguments.push_back(view_.spell(item));
      }
    } else {
      for (std::size_t i = 2; i < args.size(); ++i) read.arguments.push_back(view_.spell(args[i]));
    }
    function_.reads.push_back(std::move(read));
  }

  // A page named by its text is no page test; a page named by its number is.
  void readInclusion(const std::string& operation, const std::vector<TokenRange>& args, std::size_t target,
                     int line) {
    const Spelling name = argument(args, target);
    if (name.isLiteral()) return;
    ScannedRead read;
    read.kind = ReadKind::PageNumber;
    read.operation = operation;
    read.line = line;
    if (target < args.size()) {
      if (const std::optional<std::vector<int>> numbers = view_.numbers(args[target])) read.pageNumbers = *numbers;
    }
    function_.reads.push_back(std::move(read));
  }

  // `row.field` or `row->field` filling the whole value: the member read.
  std::optional<std::pair<std::string, std::string>> memberValue(TokenRange value) const {
    if (value.end - value.begin != 3 || !view_.at(value.begin).isIdentifier() ||
        !(view_.at(value.begin + 1).is(".") || view_.at(value.begin + 1).is("->")) ||
        !view_.at(value.begin + 2).isIdentifier()) {
      return std::nullopt;
    }
    return std::make_pair(view_.at(value.begin).text, view_.at(value.begin + 2).text);
  }

  // Takes `.designator = row.member` as a value from a row; false when the
  // value is not such a member or names another variable than the others.
  bool takeMember(ScannedElement& element, TokenRange value, std::string& member, std::size_t at) const {
    const auto read = memberValue(value);
    if (!read) return false;
    if (!element.rowVariable.empty() && element.rowVariable != read->first) return false;
    if (element.rowVariable.empty()) {
      element.rowVariable = read->first;
      declareRowType(element, at);
    }
    member = read->second;
    return true;
  }

  // The declared type of the element's row variable: the last declaration
  // `Type [const] [&] name` before the element, among the parameters and
  // the body ("" for `auto` or when none is found).
  void declareRowType(ScannedElement& element, std::size_t at) const {
    for (std::size_t i = at; i-- > where_.parameters;) {
      if (!view_.at(i).isIdentifier(element.rowVariable)) continue;
      const Token& next = view_.at(i + 1);
      if (!(next.is(":") || next.is(",") || next.is(")") || next.is("=") || next.is(";") || next.is("{"))) continue;
      std::size_t k = i;
      while (k > where_.parameters + 1 &&
             (view_.at(k - 1).is("&") || view_.at(k - 1).is("*") || view_.at(k - 1).isIdentifier("const"))) {
        --k;
      }
      const Token& type = view_.at(k - 1);
      if (k <= where_.parameters || !type.isIdentifier() || isKeyword(type.text)) continue;
      element.rowType = type.text == "auto" ? std::string() : type.text;
      element.rowIsParameter = i < where_.bodyOpen;
      return;
    }
  }

  // `{.name = "Line100", ..., .script = &Page_Line100_Script, .jump = "ID.Line950"}`;
  // a page's description, `{.Name = "ID", .Title = ...}`, is no element.
  void readElement(std::size_t open) {
    if (describesPage(open)) return;
    ScannedElement element;
    element.className = function_.className;
    element.function = functionIndex_;
    element.line = view_.at(open).line;
    bool named = false;
    for (const TokenRange& item : view_.arguments(open)) {
      if (!view_.at(item.begin).is(".") || !view_.at(item.begin + 1).isIdentifier() ||
          !view_.at(item.begin + 2).is("=")) {
        continue;
      }
      const std::string& designator = view_.at(item.begin + 1).text;
      const TokenRange value{item.begin + 3, item.end};
      if (designator == "name" || designator == "Name") {
        const Spelling name = view_.spell(value);
        if (name.isLiteral() && name.choices.size() == 1) {
          element.name = name.literals().front();
          element.line = view_.at(item.begin).line;
          named = true;
        } else if (!takeMember(element, value, element.nameMember, open)) {
          element.namedAtRunTime = true;
          element.namePrefix = literalPrefix(value, open);
        }
      } else if (designator == "script" || designator == "Script" || designator == "ScriptSel" ||
                 designator == "FrScriptSel") {
        if (!takeMember(element, value, element.scriptMember, open)) addScripts(element, value);
      } else if (designator == "jump" || designator == "JumpPageName" || designator == "copyOf" ||
                 designator == "CopyOf") {
        if (value.end - value.begin == 1 && view_.at(value.begin).isIdentifier()) {
          const std::string& word = view_.at(value.begin).text;
          if (word == "nullopt" || word == "nullptr") continue;
        }
        // `.jump = row.jump`: the rows give the target.
        if (designator == "jump") takeMember(element, value, element.jumpMember, open);
        // A declared copy reads its source: like a jump target's element, the
        // element stands in the row of the field it names.
        addTarget(element, view_.spell(value), view_.at(item.begin).line);
      }
    }
    // A jump target whose element has no literal name is kept too, so that
    // it can be reported rather than lost.
    if (named || element.hasJump || !element.nameMember.empty() || element.namedAtRunTime) {
      scan_.elements.push_back(std::move(element));
    }
  }

  // The literal a name built at run time starts with: `"Sched_" + number`,
  // directly or through a variable initialised so before `at`; "" for none.
  std::string literalPrefix(TokenRange value, std::size_t at) const {
    if (value.end - value.begin == 1 && view_.at(value.begin).isIdentifier()) {
      const std::string& variable = view_.at(value.begin).text;
      for (std::size_t i = at; i-- > where_.bodyOpen;) {
        if (view_.at(i).isIdentifier(variable) && view_.at(i + 1).is("=") && i > 0 && !view_.at(i - 1).is(".") &&
            !view_.at(i - 1).is("->")) {
          return literalPrefix({i + 2, i + 3}, i);
        }
      }
      return {};
    }
    const Token& first = view_.at(value.begin);
    if (first.kind == Token::Kind::String && view_.at(value.begin + 1).is("+")) return first.text;
    return {};
  }

  // Whether the list sets a member only a page's description has.
  bool describesPage(std::size_t open) const {
    static const std::set<std::string_view> kPageOnly = {"PrintSelector", "Title",  "FTitle",  "Tooltip",
                                                          "FTooltip",      "PrnDepth", "SplitPage", "HelpID"};
    for (const TokenRange& item : view_.arguments(open)) {
      if (view_.at(item.begin).is(".") && kPageOnly.contains(view_.at(item.begin + 1).text)) return true;
    }
    return false;
  }

  // A jump target or copy source; an element with both stands in the rows of each.
  static void addTarget(ScannedElement& element, Spelling target, int line) {
    if (!element.hasJump) {
      element.hasJump = true;
      element.jump = std::move(target);
      element.jumpLine = line;
      return;
    }
    element.jump.known = element.jump.known && target.known;
    for (NameSpelling& choice : target.choices) element.jump.choices.push_back(std::move(choice));
  }

  // The functions a script value names by address: `&S1_X_Script`,
  // `&S1T22025::S1_X_Script`, or inside a selector `{"S1_X_Script:", &...}`.
  void addScripts(ScannedElement& element, TokenRange value) const {
    for (std::size_t i = value.begin; i < value.end; ++i) {
      if (!view_.at(i).is("&") || !view_.at(i + 1).isIdentifier()) continue;
      std::size_t last = i + 1;
      while (view_.at(last + 1).is("::") && view_.at(last + 2).isIdentifier()) last += 2;
      element.scripts.push_back(view_.at(last).text);
    }
  }

  const TokenView& view_;
  ScannedFunction& function_;
  std::size_t functionIndex_;
  FileScan& scan_;
  FunctionTokens where_;
};

// The walk over namespace and class scopes.
class DefinitionWalker {
 public:
  DefinitionWalker(const TokenView& view, FileScan& scan) : view_(view), scan_(scan) {}

  void run() {
    std::size_t i = 0;
    while (i < view_.size()) i = step(i);
  }

 private:
  enum class ScopeKind { Namespace, Class, Other };
  struct Scope {
    ScopeKind kind;
    std::vector<std::string> names;  // "a::b" opens two names at once
    std::vector<std::vector<std::string>> usingNames;
    std::vector<std::vector<std::string>> usingNamespaces;
  };

  bool atDeclarationScope() const { return scopes_.empty() || scopes_.back().kind != ScopeKind::Other; }
  bool atClassScope() const { return !scopes_.empty() && scopes_.back().kind == ScopeKind::Class; }
  bool isLocal() const {
    return std::any_of(scopes_.begin(), scopes_.end(), [](const Scope& scope) {
      return scope.kind == ScopeKind::Other ||
             (scope.kind == ScopeKind::Namespace && scope.names.size() == 1 && scope.names[0] == kAnonymousNamespace);
    });
  }

  std::string enclosingClass() const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
      if (it->kind == ScopeKind::Class) return it->names.empty() ? std::string() : it->names.back();
      if (it->kind == ScopeKind::Namespace) return {};
    }
    return {};
  }

  std::vector<std::string> enclosingNames() const {
    std::vector<std::string> names;
    for (const Scope& scope : scopes_) names.insert(names.end(), scope.names.begin(), scope.names.end());
    return names;
  }

  std::size_t step(std::size_t i) {
    const Token& token = view_.at(i);
    if (token.isIdentifier("namespace")) return openNamespace(i);
    if (token.isIdentifier("using") && atDeclarationScope()) return readUsing(i);
    if (token.isIdentifier("struct") || token.isIdentifier("class") || token.isIdentifier("union")) {
      return openClass(i);
    }
    if (token.isIdentifier("enum")) return skipEnum(i);
    if (token.is("{")) {
      scopes_.push_back({ScopeKind::Other, {}, {}, {}});
      return i + 1;
    }
    if (token.is("}")) {
      if (!scopes_.empty()) scopes_.pop_back();
      return i + 1;
    }
    if (atClassScope() && token.isIdentifier(kDesignatedSourceMember)) return readDesignated(i);
    if (atDeclarationScope()) {
      if (std::optional<ReadTable> table = readRowTable(view_, i)) {
        table->table.local = isLocal();
        scan_.tables.push_back(std::move(table->table));
        return table->end;
      }
    }
    if (token.is("(") && atDeclarationScope()) return maybeFunction(i);
    return i + 1;
  }

  std::size_t openNamespace(std::size_t i) {
    std::size_t j = i + 1;
    std::vector<std::string> names;
    while (j < view_.size() && !view_.at(j).is("{") && !view_.at(j).is(";") && !view_.at(j).is("=")) {
      if (view_.at(j).isIdentifier() && !view_.at(j).isIdentifier("inline")) names.push_back(view_.at(j).text);
      ++j;
    }
    if (!view_.at(j).is("{")) return j + 1;
    if (names.empty()) names.emplace_back(kAnonymousNamespace);
    scopes_.push_back({ScopeKind::Namespace, names, {}, {}});
    return j + 1;
  }

  // `using a::f;` and `using namespace a;` are kept for the scope's
  // functions; `using T = ...;` declares a type and is passed.
  std::size_t readUsing(std::size_t i) {
    std::size_t j = i + 1;
    const bool directive = view_.at(j).isIdentifier("namespace");
    if (directive) ++j;
    std::vector<std::string> path;
    while (view_.at(j).isIdentifier() || view_.at(j).is("::")) {
      if (view_.at(j).isIdentifier()) path.push_back(view_.at(j).text);
      ++j;
    }
    if (!view_.at(j).is(";") || path.empty()) return i + 1;
    if (!scopes_.empty()) {
      (directive ? scopes_.back().usingNamespaces : scopes_.back().usingNames).push_back(path);
    } else {
      (directive ? fileUsingNamespaces_ : fileUsingNames_).push_back(path);
    }
    return j + 1;
  }

  // "struct Name [final] [: bases] {" opens a class; anything else passes.
  std::size_t openClass(std::size_t i) {
    std::size_t j = i + 1;
    std::string name;
    while (view_.at(j).isIdentifier() || view_.at(j).is("::")) {
      if (view_.at(j).isIdentifier() && view_.at(j).text != "final") name = view_.at(j).text;
      ++j;
    }
    if (view_.at(j).is(":")) {
      while (j < view_.size() && !view_.at(j).is("{") && !view_.at(j).is(";")) ++j;
    }
    if (!view_.at(j).is("{")) return i + 1;
    if (!name.empty()) scan_.structs.push_back({name, isLocal(), structMembers(view_, j)});
    scopes_.push_back({ScopeKind::Class, {name}, {}, {}});
    return j + 1;
  }

  std::size_t skipEnum(std::size_t i) {
    std::size_t j = i + 1;
    while (j < view_.size() && !view_.at(j).is("{") && !view_.at(j).is(";")) ++j;
    return view_.at(j).is("{") ? view_.closing(j) + 1 : j + 1;
  }

  // `designatedSourceField = "Field"` or `designatedSourceField{"Field"}`.
  std::size_t readDesignated(std::size_t i) {
    std::size_t value = i + 1;
    if (view_.at(value).is("=")) ++value;
    if (view_.at(value).is("{")) ++value;
    if (view_.at(value).kind == Token::Kind::String) {
      scan_.designated.push_back({enclosingClass(), view_.at(value).text, view_.at(i).line});
    }
    return i + 1;
  }

  // At "(" in a declaration scope: a function definition when a name comes
  // before it and a body after it.
  std::size_t maybeFunction(std::size_t open) {
    if (open == 0 || !view_.at(open - 1).isIdentifier() || isKeyword(view_.at(open - 1).text)) return open + 1;
    const std::size_t nameIndex = open - 1;
    std::vector<std::string> qualifiers;
    for (std::size_t k = nameIndex; k >= 2 && view_.at(k - 1).is("::") && view_.at(k - 2).isIdentifier(); k -= 2) {
      qualifiers.insert(qualifiers.begin(), view_.at(k - 2).text);
    }
    const std::size_t close = view_.closing(open);
    const std::optional<std::size_t> body = bodyAfter(close + 1);
    if (!body) return open + 1;
    ScannedFunction function;
    function.className = qualifiers.empty() ? enclosingClass() : qualifiers.back();
    function.scope = enclosingNames();
    function.scope.insert(function.scope.end(), qualifiers.begin(), qualifiers.end());
    function.name = view_.at(nameIndex).text;
    function.line = view_.at(nameIndex).line;
    function.usingNames = fileUsingNames_;
    function.usingNamespaces = fileUsingNamespaces_;
    for (const Scope& scope : scopes_) {
      function.usingNames.insert(function.usingNames.end(), scope.usingNames.begin(), scope.usingNames.end());
      function.usingNamespaces.insert(function.usingNamespaces.end(), scope.usingNamespaces.begin(),
                                      scope.usingNamespaces.end());
    }
    const std::size_t end = view_.closing(*body);
    const std::size_t index = scan_.functions.size();
    BodyReader(view_, function, index, scan_).read({open, *body, end});
    scan_.functions.push_back(std::move(function));
    return end + 1;
  }

  // The "{" of the body that follows a parameter list, past qualifiers, a
  // trailing return type and a constructor's initialisers; nullopt for a
  // declaration or anything else.
  std::optional<std::size_t> bodyAfter(std::size_t i) const {
    while (i < view_.size()) {
      const Token& token = view_.at(i);
      if (token.is("{")) return i;
      if (token.isIdentifier() && isFunctionQualifier(token.text)) {
        ++i;
      } else if (token.is("&") || token.is("&&")) {
        ++i;
      } else if (token.isIdentifier("noexcept")) {
        i = view_.at(i + 1).is("(") ? view_.closing(i + 1) + 1 : i + 1;
      } else if (token.is("[") && view_.at(i + 1).is("[")) {
        i = view_.closing(i) + 1;
      } else if (token.is("->")) {
        ++i;
        while (i < view_.size() && !view_.at(i).is("{") && !view_.at(i).is(";") && !view_.at(i).is("=")) ++i;
      } else if (token.is(":")) {
        return initialisersEnd(i + 1);
      } else {
        return std::nullopt;
      }
    }
    return std::nullopt;
  }

  // Past `member(args), other{args}` to the body's "{".
  std::optional<std::size_t> initialisersEnd(std::size_t i) const {
    while (i < view_.size()) {
      while (view_.at(i).isIdentifier() || view_.at(i).is("::") || view_.at(i).is("<") || view_.at(i).is(">")) ++i;
      if (!view_.at(i).is("(") && !view_.at(i).is("{")) return std::nullopt;
      i = view_.closing(i) + 1;
      if (view_.at(i).is(",")) {
        ++i;
        continue;
      }
      return view_.at(i).is("{") ? std::optional<std::size_t>(i) : std::nullopt;
    }
    return std::nullopt;
  }

  const TokenView& view_;
  FileScan& scan_;
  std::vector<Scope> scopes_;
  std::vector<std::vector<std::string>> fileUsingNames_;
  std::vector<std::vector<std::string>> fileUsingNamespaces_;
};

}  // namespace

FileScan scanSource(std::string_view text) {
  const std::vector<Token> tokens = tokenize(text);
  const TokenView view(tokens);
  FileScan scan;
  DefinitionWalker(view, scan).run();
  return scan;
}

std::vector<PageNumberRow> scanPageNumbers(std::string_view text) {
  const std::vector<Token> tokens = tokenize(text);
  const TokenView view(tokens);
  std::vector<PageNumberRow> rows;
  for (std::size_t i = 0; i + 4 < tokens.size(); ++i) {
    if (view.at(i).is("{") && view.at(i + 1).kind == Token::Kind::Number && view.at(i + 2).is(",") &&
        view.at(i + 3).kind == Token::Kind::String && view.at(i + 4).is("}")) {
      rows.push_back({std::stoi(view.at(i + 1).text), view.at(i + 3).text});
    }
  }
  return rows;
}

}  // namespace gen_dependents
