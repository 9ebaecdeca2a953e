// Scanner of header text: a small tokenizer and a scope walk that knows
// namespaces, classes and the member declarations of the wanted classes.
#include "class_scanner.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace gen_registry {
namespace {

// --- Tokens: identifiers (and numbers), "::" and single punctuation
// characters. Comments, literals and preprocessor lines are dropped.

bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  std::vector<std::string> tokens() {
    std::vector<std::string> out;
    bool lineStart = true;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        lineStart = true;
        ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
      } else if (c == '#' && lineStart) {
        skipPreprocessorLine();
      } else if (startsWith("//")) {
        skipUntil("\n");
      } else if (startsWith("/*")) {
        pos_ += 2;
        skipUntil("*/");
        pos_ = std::min(pos_ + 2, text_.size());
      } else if (c == '"') {
        skipQuoted('"');
      } else if (c == '\'') {
        skipQuoted('\'');
      } else if (isIdentifierChar(c)) {
        lineStart = false;
        std::string word = readWord();
        if (isRawStringPrefix(word) && pos_ < text_.size() && text_[pos_] == '"') {
          skipRawString();
        } else {
          out.push_back(std::move(word));
        }
        continue;
      } else if (startsWith("::")) {
        out.emplace_back("::");
        pos_ += 2;
      } else {
        out.emplace_back(1, c);
        ++pos_;
      }
      if (c != '\n' && !std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    }
    return out;
  }

 private:
  bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

  void skipUntil(std::string_view end) {
    const std::size_t found = text_.find(end, pos_);
    pos_ = found == std::string_view::npos ? text_.size() : found;
  }

  void skipPreprocessorLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
      ++pos_;
    }
  }

  void skipQuoted(char quote) {
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != quote && text_[pos_] != '\n') {
      if (text_[pos_] == '\\') ++pos_;
      ++pos_;
    }
    ++pos_;
  }

  static bool isRawStringPrefix(std::string_view word) {
    return word == "R" || word == "u8R" || word == "uR" || word == "UR" || word == "LR";
  }

  void skipRawString() {
    const std::size_t open = text_.find('(', pos_);
    if (open == std::string_view::npos) {
      pos_ = text_.size();
      return;
    }
    const std::string close = ")" + std::string(text_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
    pos_ = open;
    skipUntil(close);
    pos_ = std::min(pos_ + close.size(), text_.size());
  }

  // An identifier or a number; a number may hold digit separators.
  std::string readWord() {
    const std::size_t start = pos_;
    const bool number = std::isdigit(static_cast<unsigned char>(text_[pos_]));
    while (pos_ < text_.size() && (isIdentifierChar(text_[pos_]) || (number && text_[pos_] == '\''))) {
      ++pos_;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

bool isIdentifier(const std::string& token) {
  return !token.empty() && (std::isalpha(static_cast<unsigned char>(token[0])) || token[0] == '_');
}

bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() > suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Words that precede "(" in declarations without naming a function.
bool isReservedWord(const std::string& word) {
  static const std::set<std::string, std::less<>> kWords = {
      "void", "bool", "char", "int", "long", "short", "float", "double", "auto", "unsigned",
      "signed", "operator", "decltype", "alignas", "noexcept", "static_assert", "sizeof"};
  return kWords.contains(word);
}

// --- The scope walk.

class Scanner {
 public:
  Scanner(std::vector<std::string> tokens, std::string_view suffix)
      : tokens_(std::move(tokens)), suffix_(suffix) {}

  std::vector<ScannedClass> run() {
    while (pos_ < tokens_.size()) scanNamespaceLevel();
    return std::move(classes_);
  }

 private:
  struct Scope {
    enum class Kind { Namespace, Other };
    Kind kind;
    std::string name;  // namespace name; "" for an anonymous namespace
  };

  const std::string& at(std::size_t i) const {
    static const std::string kEnd;
    return i < tokens_.size() ? tokens_[i] : kEnd;
  }

  // Index just past the bracket that closes the one at `open`.
  std::size_t skipBalanced(std::size_t open) const {
    const std::string& opening = at(open);
    const std::string closing = opening == "(" ? ")" : opening == "[" ? "]" : opening == "<" ? ">" : "}";
    int depth = 0;
    for (std::size_t i = open; i < tokens_.size(); ++i) {
      if (at(i) == opening) ++depth;
      if (at(i) == closing && --depth == 0) return i + 1;
    }
    return tokens_.size();
  }

  bool atNamespaceScope() const {
    return std::all_of(scopes_.begin(), scopes_.end(), [](const Scope& scope) {
      return scope.kind == Scope::Kind::Namespace && !scope.name.empty();
    });
  }

  std::string qualified(const std::string& name) const {
    std::string result;
    for (const Scope& scope : scopes_) result += scope.name + "::";
    return result + name;
  }

  void scanNamespaceLevel() {
    const std::string& token = at(pos_);
    if (token == "namespace") {
      openNamespace();
    } else if (token == "template") {
      // A class template cannot be registered: its body is skipped whole.
      pos_ = at(pos_ + 1) == "<" ? skipBalanced(pos_ + 1) : pos_ + 1;
      templateNext_ = true;
      return;
    } else if (token == "enum") {
      pos_ += (at(pos_ + 1) == "class" || at(pos_ + 1) == "struct") ? 2 : 1;
    } else if (token == "struct" || token == "class") {
      openClass(token == "struct");
    } else if (token == "{") {
      scopes_.push_back({Scope::Kind::Other, {}});
      ++pos_;
    } else if (token == "}") {
      if (!scopes_.empty()) scopes_.pop_back();
      ++pos_;
    } else {
      ++pos_;
    }
    if (token == ";" || token == "}") templateNext_ = false;
  }

  void openNamespace() {
    std::size_t i = pos_ + 1;
    std::string name;
    while (i < tokens_.size() && at(i) != "{" && at(i) != ";" && at(i) != "=") {
      if (isIdentifier(at(i)) && at(i) != "inline") name += (name.empty() ? "" : "::") + at(i);
      ++i;
    }
    if (at(i) == "{") {
      scopes_.push_back({Scope::Kind::Namespace, name});
      ++i;
    }
    pos_ = i;
  }

  // "struct Name [final] [: bases] {" defines a class; anything else (a
  // forward declaration, an elaborated type) is passed over.
  void openClass(bool publicByDefault) {
    std::size_t i = pos_ + 1;
    std::string name;
    while (i < tokens_.size()) {
      const std::string& token = at(i);
      if (token == "alignas" && at(i + 1) == "(") {
        i = skipBalanced(i + 1);
      } else if (token == "[" && at(i + 1) == "[") {
        i = skipBalanced(i);
      } else if (isIdentifier(token) || token == "::") {
        if (isIdentifier(token) && token != "final") name = token;
        ++i;
      } else {
        break;
      }
    }
    const bool isDefinition = at(i) == "{" || at(i) == ":";
    if (!isDefinition) {
      pos_ = i;
      return;
    }
    while (i < tokens_.size() && at(i) != "{") ++i;
    const bool wanted = !templateNext_ && atNamespaceScope() && endsWith(name, suffix_);
    templateNext_ = false;
    if (!wanted) {
      pos_ = skipBalanced(i);
      return;
    }
    ScannedClass scanned{name, qualified(name), {}};
    pos_ = i + 1;
    scanMembers(scanned, publicByDefault);
    classes_.push_back(std::move(scanned));
  }

  void scanMembers(ScannedClass& scanned, bool isPublic) {
    while (pos_ < tokens_.size() && at(pos_) != "}") {
      const std::string& token = at(pos_);
      if ((token == "public" || token == "private" || token == "protected") && at(pos_ + 1) == ":") {
        isPublic = token == "public";
        pos_ += 2;
        continue;
      }
      const std::vector<std::string> declaration = readMemberDeclaration();
      if (isPublic) addIfStaticFunction(scanned, declaration);
    }
    ++pos_;  // the class's closing brace
  }

  // Tokens of one member declaration up to its ";" or its body, which is
  // skipped; the position ends past both.
  std::vector<std::string> readMemberDeclaration() {
    std::vector<std::string> declaration;
    int parenDepth = 0;
    while (pos_ < tokens_.size()) {
      const std::string& token = at(pos_);
      if (token == "}" && parenDepth == 0) return declaration;  // end of the class
      if (token == ";" && parenDepth == 0) {
        ++pos_;
        return declaration;
      }
      if (token == "{" && parenDepth == 0) {
        pos_ = skipBalanced(pos_);
        if (at(pos_) == ";") ++pos_;
        return declaration;
      }
      if (token == "(") ++parenDepth;
      if (token == ")") --parenDepth;
      declaration.push_back(token);
      ++pos_;
    }
    return declaration;
  }

  void addIfStaticFunction(ScannedClass& scanned, const std::vector<std::string>& declaration) {
    std::size_t i = 0;
    bool isStatic = false;
    int angleDepth = 0;
    for (; i < declaration.size(); ++i) {
      const std::string& token = declaration[i];
      if (token == "template" || token == "friend" || token == "using" || token == "typedef") return;
      if (token == "=" && angleDepth == 0) return;  // a data member with its initialiser
      if (token == "static") isStatic = true;
      if (token == "<") ++angleDepth;
      if (token == ">") --angleDepth;
      if (token == "(" && angleDepth == 0) break;
    }
    if (!isStatic || i == 0 || i >= declaration.size()) return;
    const std::string& name = declaration[i - 1];
    if (!isIdentifier(name) || isReservedWord(name)) return;

    // Parameters: top-level commas between the parentheses.
    int depth = 0;
    int commas = 0;
    std::size_t close = i;
    for (std::size_t j = i; j < declaration.size(); ++j) {
      const std::string& token = declaration[j];
      if (token == "(" || token == "<" || token == "[" || token == "{") ++depth;
      if (token == ")" || token == ">" || token == "]" || token == "}") --depth;
      if (token == "," && depth == 1) ++commas;
      if (depth == 0) {
        close = j;
        break;
      }
    }
    if (close + 1 < declaration.size() && declaration[close + 1] == "(") return;  // a function pointer
    if (std::find(declaration.begin() + static_cast<std::ptrdiff_t>(close), declaration.end(), "delete") !=
        declaration.end()) {
      return;
    }
    const std::size_t inside = close - i - 1;
    const bool noParameters = inside == 0 || (inside == 1 && declaration[i + 1] == "void");
    const int parameterCount = noParameters ? 0 : commas + 1;

    const bool overloaded = std::any_of(scanned.functions.begin(), scanned.functions.end(),
                                        [&](const ScannedFunction& f) { return f.name == name; });
    if (overloaded) {
      throw ScanError("class " + scanned.qualifiedName + " declares the static function " + name +
                      " more than once; a selector must name one function");
    }
    scanned.functions.push_back({name, parameterCount});
  }

  std::vector<std::string> tokens_;
  std::string_view suffix_;
  std::size_t pos_ = 0;
  std::vector<Scope> scopes_;
  bool templateNext_ = false;
  std::vector<ScannedClass> classes_;
};

}  // namespace

std::vector<ScannedClass> scanClasses(std::string_view source, std::string_view suffix) {
  return Scanner(Tokenizer(source).tokens(), suffix).run();
}

const ScannedFunction* pageBuilderOf(const ScannedClass& scanned, std::string_view suffix) {
  if (!endsWith(scanned.name, suffix)) return nullptr;
  const std::string builderName = scanned.name.substr(0, scanned.name.size() - suffix.size()) + "_Func";
  for (const ScannedFunction& function : scanned.functions) {
    if (function.name == builderName && function.parameterCount == 1) return &function;
  }
  return nullptr;
}

std::string selectorOf(const ScannedFunction& function) {
  return function.name + std::string(static_cast<std::size_t>(function.parameterCount), ':');
}

}  // namespace gen_registry
