// A small C++ tokenizer: enough of the language to find calls, their literal
// arguments and the braces around them, with line numbers for messages.
#include "source_tokens.h"

#include <algorithm>
#include <cctype>

namespace gen_dependents {
namespace {

bool isIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)); }

bool isStringPrefix(std::string_view word) {
  return word == "L" || word == "u" || word == "U" || word == "u8";
}
bool isRawStringPrefix(std::string_view word) {
  return word == "R" || word == "LR" || word == "uR" || word == "UR" || word == "u8R";
}

class Tokenizer {
 public:
  explicit Tokenizer(std::string_view text) : text_(text) {}

  std::vector<Token> run() {
    bool lineStart = true;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '\n') {
        ++line_;
        ++pos_;
        lineStart = true;
        continue;
      }
      if (std::isspace(static_cast<unsigned char>(c))) {
        ++pos_;
        continue;
      }
      if (c == '#' && lineStart) {
        skipPreprocessorLine();
        continue;
      }
      lineStart = false;
      tokenLine_ = line_;
      if (startsWith("//")) {
        skipLineComment();
      } else if (startsWith("/*")) {
        skipBlockComment();
      } else if (c == '"') {
        addString(readQuoted('"'));
      } else if (c == '\'') {
        add(Token::Kind::Character, readQuoted('\''));
      } else if (isIdentifierStart(c)) {
        readWord();
      } else if (isDigit(c) || (c == '.' && pos_ + 1 < text_.size() && isDigit(text_[pos_ + 1]))) {
        add(Token::Kind::Number, readNumber());
      } else if (startsWith("::") || startsWith("->")) {
        add(Token::Kind::Punctuation, std::string(text_.substr(pos_, 2)));
        pos_ += 2;
      } else {
        add(Token::Kind::Punctuation, std::string(1, c));
        ++pos_;
      }
    }
    return std::move(tokens_);
  }

 private:
  bool startsWith(std::string_view prefix) const { return text_.substr(pos_, prefix.size()) == prefix; }

  void add(Token::Kind kind, std::string text) {
    joinsPrevious_ = false;
    tokens_.push_back({kind, std::move(text), tokenLine_});
  }

  // Adjacent string literals are one literal, as the compiler joins them.
  void addString(std::string text) {
    if (joinsPrevious_) {
      tokens_.back().text += text;
      return;
    }
    add(Token::Kind::String, std::move(text));
    joinsPrevious_ = true;
  }

  // Advances over `count` characters, counting the lines they hold.
  void advance(std::size_t count) {
    const std::size_t end = std::min(pos_ + count, text_.size());
    line_ += static_cast<int>(std::count(text_.begin() + static_cast<std::ptrdiff_t>(pos_),
                                         text_.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
    pos_ = end;
  }

  void skipPreprocessorLine() {
    while (pos_ < text_.size() && text_[pos_] != '\n') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') {
        ++line_;
        ++pos_;
      } else if (startsWith("/*")) {
        skipBlockComment();
        continue;
      }
      ++pos_;
    }
  }

  void skipLineComment() {
    while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
  }

  void skipBlockComment() {
    const std::size_t end = text_.find("*/", pos_ + 2);
    advance(end == std::string_view::npos ? text_.size() - pos_ : end + 2 - pos_);
  }

  // A quoted literal from its opening quote; simple escapes are undone.
  std::string readQuoted(char quote) {
    std::string value;
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != quote && text_[pos_] != '\n') {
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) {
        const char escaped = text_[pos_ + 1];
        value += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        pos_ += 2;
        continue;
      }
      value += text_[pos_++];
    }
    if (pos_ < text_.size() && text_[pos_] == quote) ++pos_;
    return value;
  }

  std::string readRawString() {
    const std::size_t open = text_.find('(', pos_);
    if (open == std::string_view::npos) {
      advance(text_.size() - pos_);
      return {};
    }
    const std::string close = ")" + std::string(text_.substr(pos_ + 1, open - pos_ - 1)) + "\"";
    const std::size_t end = text_.find(close, open);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    std::string value(text_.substr(open + 1, stop - open - 1));
    advance(std::min(stop + close.size(), text_.size()) - pos_);
    return value;
  }

  void readWord() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isIdentifierChar(text_[pos_])) ++pos_;
    const std::string_view word = text_.substr(start, pos_ - start);
    const bool quoteFollows = pos_ < text_.size() && text_[pos_] == '"';
    if (quoteFollows && isRawStringPrefix(word)) {
      addString(readRawString());
      return;
    }
    if (quoteFollows && isStringPrefix(word)) {
      addString(readQuoted('"'));
      return;
    }
    add(Token::Kind::Identifier, std::string(word));
  }

  // Digits, digit separators, a decimal point, an exponent with its sign
  // and suffixes: "10", "0.09", "1'000", "1e-3", "10.0f".
  std::string readNumber() {
    const std::size_t start = pos_;
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      const bool exponentSign = (c == '+' || c == '-') && pos_ > start &&
                                (text_[pos_ - 1] == 'e' || text_[pos_ - 1] == 'E') &&
                                text_.substr(start, 2) != "0x";
      if (!isIdentifierChar(c) && c != '.' && c != '\'' && !exponentSign) break;
      ++pos_;
    }
    return std::string(text_.substr(start, pos_ - start));
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int tokenLine_ = 1;
  bool joinsPrevious_ = false;
  std::vector<Token> tokens_;
};

}  // namespace

std::vector<Token> tokenize(std::string_view source) { return Tokenizer(source).run(); }

}  // namespace gen_dependents
