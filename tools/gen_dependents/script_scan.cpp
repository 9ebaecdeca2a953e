// The scan of one source file: function definitions found by a scope walk,
// then each body's context reads, helper calls and builder elements.
#include "script_scan.h"

#include <set>
#include <string_view>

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

class BodyReader {
 public:
  BodyReader(const TokenView& view, ScannedFunction& function, std::vector<ScannedElement>& elements)
      : view_(view), function_(function), elements_(elements) {}

  void read(TokenRange body) {
    for (std::size_t i = body.begin; i < body.end; ++i) {
      const Token& token = view_.at(i);
      if ((token.is(".") || token.is("->")) && view_.at(i + 1).isIdentifier() && view_.at(i + 2).is("(")) {
        readCall(view_.at(i + 1).text, i + 2, view_.at(i + 1).line);
      } else if (token.isIdentifier() && view_.at(i + 1).is("(") && !isKeyword(token.text) &&
                 !(i > 0 && (view_.at(i - 1).is(".") || view_.at(i - 1).is("->")))) {
        function_.callees.push_back(token.text);
      } else if (token.is("{") && view_.at(i + 1).is(".") && view_.at(i + 2).isIdentifier() &&
                 view_.at(i + 3).is("=")) {
        readElement(i);
      }
    }
  }

 private:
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
    if (operation == "GetFunctionValueDouble" || operation == "GetFunctionValueString") {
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

  // `{.name = "Line100", ..., .script = &Page_Line100_Script, .jump = "ID.Line950"}`
  void readElement(std::size_t open) {
    ScannedElement element;
    element.className = function_.className;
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
        }
      } else if (designator == "script" || designator == "Script" || designator == "ScriptSel" ||
                 designator == "FrScriptSel") {
        addScripts(element, value);
      } else if (designator == "jump" || designator == "JumpPageName" || designator == "copyOf" ||
                 designator == "CopyOf") {
        if (value.end - value.begin == 1 && view_.at(value.begin).isIdentifier()) {
          const std::string& word = view_.at(value.begin).text;
          if (word == "nullopt" || word == "nullptr") continue;
        }
        // A declared copy reads its source: like a jump target's element, the
        // element stands in the row of the field it names.
        addTarget(element, view_.spell(value), view_.at(item.begin).line);
      }
    }
    // A jump target whose element has no literal name is kept too, so that
    // it can be reported rather than lost.
    if (named || element.hasJump) elements_.push_back(std::move(element));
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
  std::vector<ScannedElement>& elements_;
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
    std::string name;
  };

  bool atDeclarationScope() const { return scopes_.empty() || scopes_.back().kind != ScopeKind::Other; }

  std::string enclosingClass() const {
    for (auto it = scopes_.rbegin(); it != scopes_.rend(); ++it) {
      if (it->kind == ScopeKind::Class) return it->name;
      if (it->kind == ScopeKind::Namespace) return {};
    }
    return {};
  }

  std::size_t step(std::size_t i) {
    const Token& token = view_.at(i);
    if (token.isIdentifier("namespace")) return openNamespace(i);
    if (token.isIdentifier("struct") || token.isIdentifier("class") || token.isIdentifier("union")) {
      return openClass(i);
    }
    if (token.isIdentifier("enum")) return skipEnum(i);
    if (token.is("{")) {
      scopes_.push_back({ScopeKind::Other, {}});
      return i + 1;
    }
    if (token.is("}")) {
      if (!scopes_.empty()) scopes_.pop_back();
      return i + 1;
    }
    if (token.is("(") && atDeclarationScope()) return maybeFunction(i);
    return i + 1;
  }

  std::size_t openNamespace(std::size_t i) {
    std::size_t j = i + 1;
    while (j < view_.size() && !view_.at(j).is("{") && !view_.at(j).is(";") && !view_.at(j).is("=")) ++j;
    if (!view_.at(j).is("{")) return j + 1;
    scopes_.push_back({ScopeKind::Namespace, {}});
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
    scopes_.push_back({ScopeKind::Class, name});
    return j + 1;
  }

  std::size_t skipEnum(std::size_t i) {
    std::size_t j = i + 1;
    while (j < view_.size() && !view_.at(j).is("{") && !view_.at(j).is(";")) ++j;
    return view_.at(j).is("{") ? view_.closing(j) + 1 : j + 1;
  }

  // At "(" in a declaration scope: a function definition when a name comes
  // before it and a body after it.
  std::size_t maybeFunction(std::size_t open) {
    if (open == 0 || !view_.at(open - 1).isIdentifier() || isKeyword(view_.at(open - 1).text)) return open + 1;
    const std::size_t nameIndex = open - 1;
    std::string className;
    if (nameIndex >= 2 && view_.at(nameIndex - 1).is("::") && view_.at(nameIndex - 2).isIdentifier()) {
      className = view_.at(nameIndex - 2).text;
    } else {
      className = enclosingClass();
    }
    const std::size_t close = view_.closing(open);
    const std::optional<std::size_t> body = bodyAfter(close + 1);
    if (!body) return open + 1;
    ScannedFunction function;
    function.className = className;
    function.name = view_.at(nameIndex).text;
    function.line = view_.at(nameIndex).line;
    const std::size_t end = view_.closing(*body);
    BodyReader(view_, function, scan_.elements).read({*body + 1, end});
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
